// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// What people type for a clock, a time or a baud rate, read exactly:
// "11.0592", "11.0592MHz", "11.0592 M", "32768Hz", "1ms", "500us", "500µs",
// "0.5 s", "115200", "115.2k". A bare clock below 1000 is in MHz, otherwise
// in Hz; a bare time is in milliseconds. A value that cannot be read comes
// back with a one-line reason.
#include "rational.h"
#include "reason.h"

#include <QString>

#include <optional>

namespace timing {

struct Reading {
    std::optional<Rational> value;
    Reason fault; // empty when value is set
};

Reading parseFrequency(QStringView text); // Hz
Reading parseTime(QStringView text);      // seconds
Reading parseBaud(QStringView text);      // bits per second, a whole number

// A clock in MHz as people write it ("11.0592 MHz", "32.768 kHz", "8 MHz").
QString frequencyText(const Rational &hz);
// A time with the unit that keeps it short ("1 ms", "62.5 ms", "1.085 µs"),
// to `digits` significant figures.
QString timeText(const Rational &seconds, int digits = 7);
// An error in percent with its sign and two decimals ("+0.16 %", "0.00 %").
QString percentText(double percent);

} // namespace timing
