// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The services a shell window takes, scripted: a clock the test sets, boxes
// the test answers and reads, the real random source and a recorded bell.
#include "recordingbeeps.h"
#include "scriptedclock.h"
#include "scripteddialogs.h"
#include "services.h"

struct ScriptedServices {
    ScriptedClock clock{QTime(12, 34, 56)};
    ScriptedDialogs dialogs;
    RecordingBeeps beeps;
    platform::SystemRandom random{clock};
    platform::Services services{clock, random, dialogs, beeps};
};
