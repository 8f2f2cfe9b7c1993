// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The sliding-number board: N x N squares holding the tiles 1 to N*N - 1 and
// one blank (0). Square p is row p / N, column p % N, counted from the top
// left. The board only changes by sliding a tile into the blank, so every
// position it reaches can be solved.
#include <array>
#include <cstdint>

namespace platform {
class RandomSource;
}

namespace slide {

inline constexpr int MinBoardSize = 2;
inline constexpr int MaxBoardSize = 9;
inline constexpr int MaxSquares = MaxBoardSize * MaxBoardSize;

// The side of a tile button in pixels: 2 * floor(90 / N) + 10.
constexpr int tileSide(int n) { return 2 * (90 / n) + 10; }

class SlideBoard {
public:
    // The board starts ordered at 3 x 3; the random source must outlive it.
    explicit SlideBoard(platform::RandomSource &random);

    int boardSize() const { return boardSize_; }
    int squareCount() const { return boardSize_ * boardSize_; }
    const std::array<std::int16_t, MaxSquares> &tiles() const { return tiles_; }
    int blankIndex() const { return blankIndex_; }
    bool inOrder() const { return inOrder_; }

    // Lays out the ordered board of n x n with the blank bottom right.
    // n outside 2..9 is taken as the nearest size in range.
    void reset(int n);

    // Walks the blank N^4 counted steps at random; a draw that would leave
    // the board is discarded. A walk that happens to end in order is walked
    // again, so a shuffled board never starts solved.
    void shuffle();

    // Whether square p shares a side with the blank.
    bool bordersBlank(int p) const;

    // Slides the tile on p into the blank when p borders it.
    bool tryMove(int p);

    // Sets InOrder to whether the tiles run 1, 2, ... with the blank last.
    bool checkOrder();

private:
    void walkBlank();
    void moveBlankTo(int q);

    platform::RandomSource &random_;
    std::array<std::int16_t, MaxSquares> tiles_{};
    std::int16_t boardSize_ = 0;
    std::int16_t blankIndex_ = 0;
    bool inOrder_ = false;
};

} // namespace slide
