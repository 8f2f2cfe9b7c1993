// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The time of day and a steady count. Every reading of the time goes through
// a Clock that the window was given, so tests can set the clock as they
// answer boxes.
#include <QTime>

#include <cstdint>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QTime timeOfDay() const = 0;
    // Nanoseconds from an arbitrary start; never goes back.
    virtual std::uint64_t steadyNanos() const = 0;
};

// The system's clock. Windows take theirs from their Services.
const Clock &systemClock();

} // namespace platform
