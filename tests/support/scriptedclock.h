// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// A clock that reads what the test sets.
#include "clock.h"

class ScriptedClock final : public platform::Clock {
public:
    explicit ScriptedClock(QTime time = QTime(0, 0), std::uint64_t nanos = 0) : time_(time), nanos_(nanos) {}
    ScriptedClock(const ScriptedClock &) = delete;
    ScriptedClock &operator=(const ScriptedClock &) = delete;

    void setTime(QTime time) { time_ = time; }
    void setNanos(std::uint64_t nanos) { nanos_ = nanos; }

    QTime timeOfDay() const override { return time_; }
    std::uint64_t steadyNanos() const override { return nanos_; }

private:
    QTime time_;
    std::uint64_t nanos_;
};
