// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// A random source that returns scripted values, then repeats the last one.
#include "randomsource.h"

#include <deque>
#include <initializer_list>
#include <stdexcept>

class ScriptedRandom final : public platform::RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<double> values) : values_(values) {}

    void push(double v) { values_.push_back(v); }
    // The value that draws k out of n (below(n) == k).
    void pushIndex(int k, int n) { values_.push_back((k + 0.5) / n); }

    double next() override
    {
        ++draws;
        if (!values_.empty()) {
            last_ = values_.front();
            values_.pop_front();
            started_ = true;
        } else if (!started_) {
            throw std::runtime_error("ScriptedRandom: nothing scripted");
        }
        return last_;
    }
    void stirClock() override { ++stirs; }

    // Values not drawn yet (the last one repeats once they are all drawn).
    std::size_t remaining() const { return values_.size(); }
    int draws = 0;
    int stirs = 0;

private:
    std::deque<double> values_;
    double last_ = 0;
    bool started_ = false;
};
