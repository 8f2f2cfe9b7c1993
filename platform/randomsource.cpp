#include "randomsource.h"

#include <chrono>

namespace platform {

namespace {
std::uint64_t steadyNanos()
{
    return static_cast<std::uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count());
}
} // namespace

SystemRandom::SystemRandom(std::uint64_t seed, Clock clock)
    : engine_(seed), clock_(clock ? std::move(clock) : Clock(steadyNanos))
{
}

double SystemRandom::next()
{
    // 53 random bits give every double in [0, 1) on a 2^-53 grid; never 1.0.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void SystemRandom::stirClock()
{
    // Mix the time into the running state instead of reseeding from it alone,
    // so two stirs in the same clock tick still give different sequences.
    const std::uint64_t mixed = engine_() ^ (clock_() * 0x9E3779B97F4A7C15ULL);
    engine_.seed(mixed);
}

RandomSource &defaultRandom()
{
    static SystemRandom source;
    return source;
}

} // namespace platform
