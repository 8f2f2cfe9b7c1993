// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The pseudo-random source of the games: reals uniform in [0, 1), with the
// current time stirred in on demand. Games take it by reference so tests can
// script the draws.
#include <cstdint>
#include <functional>
#include <random>

namespace platform {

class Clock;

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // The next real in [0, 1).
    virtual double next() = 0;
    // Mixes the current time into the state. The sequence goes on from where
    // it is; it does not restart.
    virtual void stirClock() = 0;

    // A whole number in [0, n) from next(); n > 0.
    int below(int n) { return static_cast<int>(next() * n); }
};

// Stirs in the steady count of its clock, so a test that gives it a scripted
// clock reproduces the draws. The clock must outlive the source.
class SystemRandom final : public RandomSource {
public:
    explicit SystemRandom(const Clock &clock, std::uint64_t seed = std::random_device{}());

    double next() override;
    void stirClock() override;

private:
    const Clock &clock_;
    std::mt19937_64 engine_;
};

} // namespace platform
