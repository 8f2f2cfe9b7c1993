// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// Counts a window's beeps instead of sounding the bell.
#include "beep.h"

class RecordingBeeps final : public platform::BeepService {
public:
    RecordingBeeps() = default;
    RecordingBeeps(const RecordingBeeps &) = delete;
    RecordingBeeps &operator=(const RecordingBeeps &) = delete;

    void beep() override { ++count; }
    int count = 0;
};
