// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The rules of the falling-blocks game: the grid, the falling piece, its
// moves and turns, landing, full rows, speed and game over. The window owns
// one game, forwards keys and ticks to it and draws the Step each returns.
#include "pieces.h"
#include "step.h"

#include <array>
#include <cstdint>

namespace platform {
class RandomSource;
}

namespace blocks {

struct CellPos {
    int16_t x = 0;
    int16_t y = 0;
    bool bottom = false; // the cell below is not one of the piece's
};

// board[x][y], columns 0..10 and rows 0..20; column 0 and row 0 lie outside
// the play area and always read empty. -1 is filled, 0 empty.
using Grid = std::array<std::array<int16_t, Rows + 1>, Columns + 1>;

// Everything the game knows. Tests, benchmarks and the fuzzer set up a
// position by handing a changed copy to BlocksGame::restore.
struct BlocksState {
    Grid board{};
    int16_t pieceType = 1;
    int16_t nextType = 1;
    int16_t turnCount = 0;
    int16_t pieceLeft = 0;
    int16_t pieceTop = 0;
    std::array<CellPos, 5> cells{}; // entries 1..4 hold the piece's cells
    int16_t pieceX = 0;
    // The free window: the box widened across wholly empty lines.
    int16_t minX = 0, maxX = 0, minY = 0, maxY = 0;
    int16_t newLeft = 0, newTop = 0;
    int32_t rowCount = 0;
    int32_t dropInterval = 800;
    bool pieceShown = false;
    // A game over waits for the answer to "try again".
    bool awaitingAnswer = false;
};

class BlocksGame {
public:
    // The drop timer's interval before the first landing of a window.
    static constexpr int32_t DesignInterval = 800;

    explicit BlocksGame(platform::RandomSource &random);

    const BlocksState &state() const { return s_; }
    void restore(const BlocksState &state) { s_ = state; }
    const Orientation &current() const { return orientation(s_.pieceType, s_.turnCount); }
    // Shown in the caption: 11 - dropInterval / 100, rounded half to even.
    int16_t level() const;
    bool filled(int x, int y) const;

    // --- geometry ---
    void locateCells();
    // nType 0 widens up and down, any other value left and right, across at
    // most nWid - 1 lines on each side. False when the box covers a filled cell.
    bool widenFreeBox(int16_t nType, int16_t nWid);
    // Where a standing piece lies down (newLeft) or a lying one stands up
    // (newTop); false when there is no room.
    bool findNewLeft();
    bool findNewTop();

    // --- moves and turns; nothing moves while a game over awaits its answer ---
    bool canMoveLeft();
    bool canMoveRight();
    bool canTurn();
    Step moveLeft();
    Step moveRight();
    Step turn();
    // Lands the piece when a bottom cell rests on the floor or the heap: the
    // first half of a drop step.
    Step landIfResting();
    // One tick of the drop timer, or one Down key. The window lets waiting
    // events run and then calls settle(); after a GameOver it asks first and
    // hands the answer to answerTryAgain(), which finishes the step.
    Step dropStep();
    // The end of a drop step: a piece pushed below the floor is replaced.
    Step settle();
    Step answerTryAgain(bool yes);

    // --- the game's course ---
    // The window's load: the design interval, no rows, a new game, and the
    // row label and caption to match.
    Step load();
    Step newGame();
    // The difficulty chosen as a level 1..10.
    Step setDifficulty(int16_t chosenLevel);

private:
    void startGame(Step &out);
    void startPiece(Step &out);
    void drawNext(Step &out);
    void stopGame(Step &out);
    void land(Step &out);
    void removeFullRows(Step &out);
    void moveDownOne(Step &out);
    void showPiece(bool shown, Step &out);
    void sideMove(int d, Step &out);
    int16_t widenCount(bool sideways, int direction, int16_t nWid) const;
    bool rowFull(int y) const;
    void removeRow(int y);
    void adjustSpeed(Step &out);

    platform::RandomSource &random_;
    BlocksState s_;
};

} // namespace blocks
