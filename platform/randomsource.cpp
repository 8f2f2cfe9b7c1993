// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "randomsource.h"

#include "clock.h"

namespace platform {

SystemRandom::SystemRandom(const Clock &clock, std::uint64_t seed) : clock_(clock), engine_(seed) {}

double SystemRandom::next()
{
    // 53 random bits give every double in [0, 1) on a 2^-53 grid; never 1.0.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void SystemRandom::stirClock()
{
    // Mix the time into the running state instead of reseeding from it alone,
    // so two stirs in the same clock tick still give different sequences.
    const std::uint64_t mixed = engine_() ^ (clock_.steadyNanos() * 0x9E3779B97F4A7C15ULL);
    engine_.seed(mixed);
}

} // namespace platform
