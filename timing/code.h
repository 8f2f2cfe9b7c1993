// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// Ready code for a timer, a UART or a delay: Keil C51, SDCC, avr-gcc, STM32
// CMSIS register writes and 8051 assembler. A comment at the top names the
// clock, the interval or rate and the error. The code is ASCII, so any
// compiler's source encoding takes it.
#include "baud.h"
#include "delay.h"
#include "timer.h"

#include <optional>

namespace timing {

enum class Dialect { Keil, Sdcc, Avr, Stm32, Asm };

// keil, sdcc, avr, stm32, asm.
std::optional<Dialect> dialectFromKey(QStringView key);
QString dialectKey(Dialect d);
// The dialects that fit a core, the usual one first.
std::vector<Dialect> dialectsFor(Core core);

struct Code {
    Reason fault;
    QString text;
};

Code timerCode(const TimerRequest &request, const TimerResult &result, Dialect dialect);
Code baudCode(const BaudRequest &request, const BaudResult &result, Dialect dialect);
Code delayCode(const DelayRequest &request, const DelayResult &result, Dialect dialect);

// A time for code comments, in ASCII ("1 ms", "62.5 us").
QString asciiTime(const Rational &seconds);

namespace detail {
// "0FCH" for the assembler, "0xFC" for C.
QString asmHex(unsigned value);
QString cHex(unsigned value, int bits = 8);
Reason misfit(Dialect d, Core core);
} // namespace detail

} // namespace timing
