// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// UART baud rates: the 8051's Timer 1 in mode 2 (SMOD 0 or 1), the 8052's
// Timer 2 as baud generator, STC's Timer 1 or Timer 2 in 16-bit auto-reload
// (or Timer 1 in mode 2), AVR's UBRR (normal or U2X) and STM32's USART BRR
// (oversampling by 16 or 8). Every rate is worked out exactly and rounded
// to the divisor with the smallest error.
#include "core.h"
#include "rational.h"
#include "reason.h"

#include <array>
#include <vector>

namespace timing {

struct BaudRequest {
    Core core = Core::Classic12T;
    int timer = 1;  // 8051: 1 or 2
    int mode = 2;   // STC Timer 1: 2 (8-bit auto-reload) or 0 (16-bit auto-reload)
    bool smod = false;
    bool u2x = false;
    bool over8 = false;
    Rational clock{11059200};
    std::int64_t baud = 9600;

    bool operator==(const BaudRequest &) const = default;
};

struct BaudResult {
    Reason fault;
    std::vector<Register> registers; // in the order the init code writes them
    std::int64_t divisor = 0;        // 256 - TH1, 65536 - RCAP2, UBRR + 1, USARTDIV
    Rational actual;                 // bits per second
    double errorPercent = 0;

    bool ok() const { return fault.isEmpty(); }
};

BaudResult computeBaud(const BaudRequest &request);
// What the request uses, in a few words ("Timer 1 方式 2, SMOD=1").
Reason generatorText(const BaudRequest &request);

// How an error is marked: past ±2 % red, past ±1 % yellow.
enum class Mark { Good, Warn, Bad };
Mark markOf(double errorPercent);

// Settings that reach the rate with a smaller error than the request: the
// other SMOD, the other timer, a 1T core, U2X, the other oversampling and the
// nearest standard crystal that gives 0 %; best first.
struct Alternative {
    BaudRequest request;
    BaudResult result;
    Reason what;
};
std::vector<Alternative> alternatives(const BaudRequest &request);

inline constexpr std::array<std::int64_t, 12> StandardRates = {
    1200, 2400, 4800, 9600, 14400, 19200, 38400, 57600, 115200, 230400, 460800, 921600};

struct RateRow {
    std::int64_t baud;
    BaudResult result;
};
// Every standard rate at the request's clock and settings.
std::vector<RateRow> standardTable(const BaudRequest &request);

} // namespace timing
