// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// Timer reloads for a wanted interval: the 8051's Timer 0/1 in modes 0, 1
// and 2 (on STC cores mode 0 is the 16-bit auto-reload), the 8052's Timer 2
// and STC's Timer 2 (16-bit auto-reload), AVR Timer0/1/2 in CTC mode and the
// STM32 general timers (PSC and ARR). An interval longer than the hardware
// reaches is split into a hardware period and a count in software.
#include "core.h"
#include "rational.h"
#include "reason.h"

#include <vector>

namespace timing {

struct TimerRequest {
    Core core = Core::Classic12T;
    int timer = 0; // 8051: 0, 1, 2; AVR: 0, 1, 2; STM32: TIM2..TIM5
    int mode = 1;  // 8051 Timer 0/1 mode 0, 1 or 2; ignored elsewhere
    Rational clock{12000000};
    Rational interval{1, 1000};
};

struct TimerResult {
    Reason fault; // set when the request cannot be met; nothing else is
    // Reload and control registers in the order the init code writes them.
    std::vector<Register> registers;
    std::int64_t counts = 0;        // timer counts in one hardware period
    std::int64_t clocksPerCount = 1; // 12, 6, 1 or the prescaler
    std::int64_t softwareCount = 1;  // hardware periods per interval (> 1: split)
    Rational period;                 // one hardware period, s
    Rational actual;                 // the interval reached, s
    double errorPercent = 0;
    Rational longest; // the longest hardware period of this timer and mode, s
    bool autoReload = false; // false: the interrupt routine reloads TH/TL
    int prescaler = 1;      // AVR and STM32 (PSC + 1)

    bool ok() const { return fault.isEmpty(); }
    // Clocks of one hardware period (what a simulator measures between interrupts).
    std::int64_t periodClocks() const { return counts * clocksPerCount; }
};

TimerResult computeTimer(const TimerRequest &request);

// A note for beside the mode choice ("STC: mode 0 is the 16-bit auto-reload").
QString modeNote(Core core, int mode);

// An interval of `counts` timer counts split into a hardware period of at
// most `most` counts and a whole software count, smallest error first, then
// a period of whole milliseconds (at the given count rate), then the
// fewest software counts.
struct Split {
    std::int64_t counts = 0;
    std::int64_t times = 1;
};
Split splitCounts(const Rational &counts, std::int64_t most, const Rational &countsPerSecond);

} // namespace timing
