// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The random source of the fuzz targets: the values an operation scripts
// from the input come first; after them a small generator seeded from the
// input goes on, so loops that draw until they like the result still end.
#include "fuzzinput.h"
#include "randomsource.h"

#include <cmath>
#include <deque>

namespace fuzz {

class FuzzRandom final : public platform::RandomSource {
public:
    explicit FuzzRandom(std::uint64_t seed) : state_(seed) {}

    // A 16-bit draw spread over [0, 1); the top value is the largest double
    // below 1, so both ends of every range are reached.
    static double fromWord(std::uint16_t w)
    {
        return w == 0xFFFF ? std::nextafter(1.0, 0.0) : w / 65536.0;
    }

    void push(double v) { script_.push_back(v); }
    // Scripts up to maxCount draws from the input.
    void script(FuzzInput &in, int maxCount)
    {
        for (int n = in.below(maxCount + 1); n > 0; --n)
            push(fromWord(in.word()));
    }

    double next() override
    {
        ++draws;
        if (!script_.empty()) {
            const double v = script_.front();
            script_.pop_front();
            return v;
        }
        return double(step() >> 11) * 0x1.0p-53;
    }
    void stirClock() override
    {
        ++stirs;
        state_ ^= 0xd1b54a32d192ed03ULL; // the sequence goes on from a mixed state
    }

    long long draws = 0;
    long long stirs = 0;

private:
    std::uint64_t step() // splitmix64
    {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    std::deque<double> script_;
    std::uint64_t state_;
};

} // namespace fuzz
