// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The system bell. Every beep of the program goes through the BeepService
// that its window was given, so tests can count beeps as they answer boxes.

namespace platform {

class BeepService {
public:
    virtual ~BeepService() = default;
    virtual void beep() = 0;
};

// The real bell. Windows take theirs from their Services.
BeepService &systemBell();

} // namespace platform
