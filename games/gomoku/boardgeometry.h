// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// Where the board's intersections lie on the board picture, in twips: the
// grid spacing and the stone radius from the picture's side, the point of a
// position, and the intersection nearest a point.
#include "gomokugame.h"

namespace gomoku {

// A point of the board picture in twips.
struct TwipsPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(TwipsPoint, TwipsPoint) = default;
};

class BoardGeometry {
public:
    BoardGeometry() = default;
    // A square picture of that side for a board of that many lines. Wide
    // integers: the side derives from the screen and exceeds 16 bits on tall ones.
    BoardGeometry(int side, int size);

    // The side of the board picture for a screen of that height in twips.
    static int sideFor(double screenHeightTwips, int size);

    int side() const { return side_; }
    int spacing() const { return spacing_; }
    int stoneRadius() const { return stoneRadius_; }

    TwipsPoint pointOf(int row, int col) const { return {(col + 1) * spacing_, (row + 1) * spacing_}; }
    TwipsPoint pointOf(PosXY p) const { return pointOf(p.y, p.x); }
    // The intersection nearest to a point of the picture, kept on the board.
    PosXY posAt(int x, int y) const;

private:
    int side_ = 0;
    int size_ = MaxBoard;
    int spacing_ = 0;
    int stoneRadius_ = 0;
};

} // namespace gomoku
