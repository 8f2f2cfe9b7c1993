// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The cores the calculator knows, and what a hardware register holds.
#include <QString>

#include <optional>
#include <vector>

namespace timing {

enum class Core {
    Classic12T, // the classic 8051: one count every 12 clocks
    Classic6T,  // 6-clock (X2) parts
    Stc1T,      // STC cores with AUXR T0x12/T1x12/T2x12 set
    Stc12T,     // STC cores counting every 12 clocks
    Avr,
    Stm32,
};

constexpr bool is8051(Core c) { return c != Core::Avr && c != Core::Stm32; }
constexpr bool isStc(Core c) { return c == Core::Stc1T || c == Core::Stc12T; }
// Clocks per timer count of an 8051 core.
constexpr int clocksPerCount(Core c)
{
    switch (c) {
    case Core::Classic6T: return 6;
    case Core::Stc1T: return 1;
    default: return 12;
    }
}

// The command line's and the window's names: 12T, 6T, 1T, stc12T, avr, stm32.
QString coreKey(Core c);
std::optional<Core> coreFromKey(QStringView key);
// What the window's core list shows.
QString coreTitle(Core c);

struct Register {
    QString name;
    unsigned value = 0;
    int bits = 8;

    bool operator==(const Register &) const = default;
};

// "0x4C", "0x0271": the value with as many hex digits as the register has.
QString hex(const Register &r);
const Register *findRegister(const std::vector<Register> &registers, QStringView name);

} // namespace timing
