// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// A busy-wait of a given time on the classic 8051 (12 or 6 clocks per
// machine cycle), exact to the machine cycle: up to three nested DJNZ loops
// and NOPs, counted from the LCALL that calls it to its RET.
//
//   LCALL delay        2     (the caller's)
//   MOV  R7,#a         1     only with loops
//   L1: MOV R6,#b      1     only with two or three loops
//   L2: MOV R5,#c      1     only with three loops
//   L3: DJNZ R5,L3     2
//       DJNZ R6,L2     2
//       DJNZ R7,L1     2
//   MOV  R5,#d         1     the tail: what the loops leave over, when
//   LT: DJNZ R5,LT     2d    that is more than two cycles
//   NOP                1     n times, at most 2
//   RET                2
//
// Cycle counts are those of the classic instruction set (Intel's MCS-51
// manual): MOV Rn,#data and NOP 1; DJNZ Rn,rel, LCALL and RET 2.
// STC's 1T cores have instruction timings of their own, which this
// calculator does not take from a documented table, so it offers no delay
// for them.
#include "core.h"
#include "rational.h"
#include "reason.h"

#include <vector>

namespace timing {

struct DelayRequest {
    Core core = Core::Classic12T;
    Rational clock{12000000};
    Rational time{1, 1000};
};

struct DelayResult {
    Reason fault;
    std::vector<int> loops;   // outermost first (R7, R6, R5); each 1..255
    int tail = 0;             // count of the closing loop, 0: none
    int nops = 0;
    std::int64_t cycles = 0;  // machine cycles from LCALL to the end of RET
    std::int64_t clocksPerCycle = 12;
    Rational actual;          // s
    Rational wanted;          // s
    Rational remainder;       // actual - wanted, s

    bool ok() const { return fault.isEmpty(); }
};

DelayResult computeDelay(const DelayRequest &request);

// Machine cycles of the routine with these loop counts and NOPs, LCALL and
// RET included.
std::int64_t delayCycles(const std::vector<int> &loops, int nops, int tail = 0);

// Whether the core has a delay; when not, why.
Reason delayOffered(Core core);

} // namespace timing
