// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The figures of a result as the window shows them and the command line's
// table prints them: a label in both languages and its value as text.
#include "baud.h"
#include "delay.h"
#include "reverse.h"
#include "timer.h"

#include <vector>

namespace timing {

struct Figure {
    Reason label;
    Reason value; // most values read the same in both languages
    // Set for a figure that is an error against the request.
    std::optional<double> errorPercent;
};

std::vector<Figure> timerFigures(const TimerRequest &request, const TimerResult &result);
std::vector<Figure> reverseFigures(const TimerRequest &request, const ReverseResult &result);
std::vector<Figure> baudFigures(const BaudRequest &request, const BaudResult &result);
std::vector<Figure> delayFigures(const DelayRequest &request, const DelayResult &result);

// "TH0 = 0xFC, TL0 = 0x18": the registers of a result in one line.
QString registersLine(const std::vector<Register> &registers);

} // namespace timing
