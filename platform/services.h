// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The services a window uses: the clock, the random source, the message and
// input boxes and the bell. Every form takes one Services in its constructor;
// the program passes the real ones, tests pass scripted ones.
#include "beep.h"
#include "clock.h"
#include "dialogs.h"
#include "randomsource.h"

namespace platform {

struct Services {
    const Clock &clock;
    RandomSource &random;
    DialogService &dialogs;
    BeepService &beep;
};

// The system's clock, a random source seeded from the system, the real
// boxes and the real bell: the program's one set, made at the first call.
Services &systemServices();

} // namespace platform
