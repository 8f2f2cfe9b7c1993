// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// Counts the program's beeps instead of sounding the bell. Installed for the
// lifetime of the object.
#include "beep.h"

class RecordingBeeps final : public platform::BeepService {
public:
    RecordingBeeps() { platform::setBeepService(this); }
    ~RecordingBeeps() override { platform::setBeepService(nullptr); }
    RecordingBeeps(const RecordingBeeps &) = delete;
    RecordingBeeps &operator=(const RecordingBeeps &) = delete;

    void beep() override { ++count; }
    int count = 0;
};
