// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// From reload values back to the interval: a bare reload ("0xFC18") for the
// chosen timer and mode, or pasted init code ("TMOD = 0x01; TH0 = 0xFC;
// TL0 = 0x18;", "TH0=0xFC,TL0=0x18", "OCR1A = 249; TCCR1B = 0x0B;",
// "TIM2->PSC = 71; TIM2->ARR = 999;"), whose registers say the timer, and
// TMOD or TCCRnB the mode or the prescaler.
#include "core.h"
#include "rational.h"
#include "reason.h"
#include "timer.h"

#include <optional>
#include <vector>

namespace timing {

// A number as C, Keil assembler or people write it: 0xFC, 0FCH, 252, 0b1010.
std::optional<std::uint32_t> readNumber(QStringView text);

struct InitCode {
    Reason fault;
    std::vector<Register> registers; // the last value of each register named
    std::optional<std::uint32_t> bare; // a text that is one number only
};
InitCode readInitCode(QStringView text);

struct ReverseResult {
    Reason fault;
    std::int64_t counts = 0;         // per hardware period
    std::int64_t clocksPerCount = 1;
    Rational interval;               // s
    QString timer;                   // what was read: "T0 方式 1", "Timer1 /64", "TIM PSC/ARR"

    bool ok() const { return fault.isEmpty(); }
};

// The interval at request.clock; request.core, .timer and .mode apply to a
// bare reload and wherever the code does not say them.
ReverseResult reverseTimer(const TimerRequest &request, QStringView text);

} // namespace timing
