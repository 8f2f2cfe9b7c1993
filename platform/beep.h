// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The system bell. Every beep of the program goes through one replaceable
// service, so tests can count beeps as they answer boxes.

namespace platform {

class BeepService {
public:
    virtual ~BeepService() = default;
    virtual void beep() = 0;
};

// The service in force: the real bell unless a test installed another.
BeepService &beeps();
// Installs a service (not owned); nullptr restores the real bell.
void setBeepService(BeepService *service);

// Sounds the bell through the service in force.
void beep();

} // namespace platform
