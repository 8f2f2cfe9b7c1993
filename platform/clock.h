// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The time of day and a steady count. Every reading of the time goes through
// one replaceable service, so tests can set the clock as they answer boxes.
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

// The clock in force: the system's unless a test installed another.
const Clock &clock();
// Installs a clock (not owned); nullptr restores the system's.
void setClock(const Clock *clock);

} // namespace platform
