// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "boardgeometry.h"

#include "numbers.h"

#include <cmath>

namespace gomoku {

BoardGeometry::BoardGeometry(int side, int size)
    : side_(side), size_(size),
      spacing_(static_cast<int>(platform::roundHalfEven(static_cast<double>(side) / (size + 2)))),
      stoneRadius_(spacing_ / 2 - spacing_ / 8)
{
}

int BoardGeometry::sideFor(double screenHeightTwips, int size)
{
    double side = screenHeightTwips * 0.6;
    side -= static_cast<double>(static_cast<long long>(platform::roundHalfEven(side)) % (size + 3));
    return static_cast<int>(platform::roundHalfEven(side));
}

PosXY BoardGeometry::posAt(int px, int py) const
{
    if (spacing_ <= 0)
        return {1, 1};
    const int s = spacing_;
    const int lie = static_cast<int>(std::floor(static_cast<double>(px) / s)) - 1;
    const int hang = static_cast<int>(std::floor(static_cast<double>(py) / s)) - 1;
    const int x1 = (lie + 1) * s;
    const int x2 = (lie + 2) * s;
    const int y1 = (hang + 1) * s;
    const int y2 = (hang + 2) * s;
    // The centre lines unrounded: with an odd spacing they fall between
    // twips, and the rules on them never hold.
    const double midx = (x1 + x2) / 2.0;
    const double midy = (y1 + y2) / 2.0;
    const double dx = px - platform::roundHalfEven(midx);
    const double dy = py - platform::roundHalfEven(midy);
    const double h = s / 2.0;

    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    Corner c = Corner::UpperLeft;
    if (dx > 0 && dy < 0) {
        c = Corner::UpperRight;
    } else {
        // Later rules override earlier ones.
        if (dx < 0 && dy > 0)
            c = Corner::LowerLeft;
        if (dx > 0)
            c = Corner::LowerRight;
        if (dx == 0 && dy == 0)
            c = Corner::UpperLeft;
        if (dy == -h)
            c = midx > px ? Corner::UpperLeft : Corner::UpperRight;
        if (dy == h)
            c = midx > px ? Corner::LowerLeft : Corner::LowerRight;
        if (dx == -h)
            c = midy > py ? Corner::UpperLeft : Corner::LowerLeft;
        if (dx == h)
            c = midy > py ? Corner::UpperRight : Corner::LowerRight;
    }
    const bool right = c == Corner::UpperRight || c == Corner::LowerRight;
    const bool lower = c == Corner::LowerLeft || c == Corner::LowerRight;
    const auto clamp = [this](int v) { return static_cast<int16_t>(v <= 1 ? 1 : v > size_ ? size_ : v); };
    return {clamp(lie + (right ? 1 : 0)), clamp(hang + (lower ? 1 : 0))};
}

} // namespace gomoku
