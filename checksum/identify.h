// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// Which CRC made these frames: the catalogue models and byte orders that
// fit every frame, and where none does, a search of the parameters.
#include "check.h"

#include <atomic>
#include <functional>
#include <vector>

namespace checksum {

using Frame = std::vector<std::uint8_t>;

struct Match {
    Algorithm algorithm;
    ByteOrder order;
    // The frames fix neither init nor xorout alone (frames of one length):
    // init is given as 0 and xorout fits it.
    bool ambiguous = false;
};

// Every catalogue model and simple sum that fits all frames, in each byte
// order that fits (one order for a one-byte check).
std::vector<Match> identifyKnown(const std::vector<Frame> &frames);

struct SearchControl {
    std::function<void(int percent)> progress; // may be empty
    const std::atomic<bool> *cancel = nullptr;
};
struct SearchResult {
    std::vector<Match> matches;
    bool cancelled = false;
    bool needsThreeFrames = false;
};

// Every poly with its x^0 term, both reflections of input and output and
// both byte orders, for widths maxWidth (at most 16) down to 3, the widest
// first. Init and xorout follow from the frames, a CRC being affine in them:
// they take two frames' worth of equations, so only a third frame tells
// polys apart, and three frames are needed (four leave hardly a chance fit).
SearchResult searchParameters(const std::vector<Frame> &frames, int maxWidth = 16, const SearchControl &control = {});

} // namespace checksum
