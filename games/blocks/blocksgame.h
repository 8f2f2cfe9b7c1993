// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The rules of the falling-blocks game: the grid, the falling piece, its
// moves and turns, landing, full rows, speed and game over. The window owns
// one game, forwards keys and ticks to it and draws what it is told.
#include "blocksview.h"
#include "pieces.h"

#include <array>
#include <cstdint>

namespace platform {
class RandomSource;
}

namespace blocks {

struct CellPos {
    int16_t X = 0;
    int16_t Y = 0;
    int16_t IsBottom = 0; // -1 when the cell below is not one of the piece's
};

// Board[x][y], columns 0..10 and rows 0..20; column 0 and row 0 lie outside
// the play area and always read empty. -1 is filled, 0 empty.
using Grid = std::array<std::array<int16_t, Rows + 1>, Columns + 1>;

class BlocksGame {
public:
    // The drop timer's interval before the first landing of a window.
    static constexpr int32_t DesignInterval = 800;

    BlocksGame(BlocksView &view, platform::RandomSource &random);

    // --- state, in the open for the window and for tests ---
    Grid Board{};
    int16_t PieceType = 1;
    int16_t NextType = 1;
    int16_t TurnCount = 0;
    int16_t PieceLeft = 0;
    int16_t PieceTop = 0;
    std::array<CellPos, 5> CellXY{}; // entries 1..4 hold the piece's cells
    int16_t PieceX = 0;
    // The free window: the box widened across wholly empty lines.
    int16_t MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
    int16_t NewLeft = 0, NewTop = 0;
    int32_t RowCount = 0;
    int32_t DropInterval = DesignInterval;
    bool PieceShown = false;

    const Orientation &current() const { return orientation(PieceType, TurnCount); }
    // Shown in the caption: 11 - DropInterval / 100, rounded half to even.
    int16_t level() const;
    bool filled(int x, int y) const;

    // --- geometry ---
    void Get4XY();
    // nType 0 widens up and down, any other value left and right, across at
    // most nWid - 1 lines on each side. False when the box covers a filled cell.
    bool GetValue(int16_t nType, int16_t nWid);
    bool GetXVal();
    bool Get_Y_Value();

    // --- moves and turns ---
    bool IsMoveLeft();
    bool IsMoveRight();
    // Lands the piece when a bottom cell rests on the floor or the heap.
    void IsMoveDown();
    bool IsXuanZhuan();
    void MoveLeft();
    void MoveRight();
    void Turn();
    // One tick of the drop timer, or one Down key. Yields to window events
    // once, after the piece has moved down.
    void DropStep();

    // --- landing, rows and the game's course ---
    void Land();
    void PanDuanMan();
    // The window's load: the design interval, no rows, a new game, and the
    // row label and caption to match.
    void Load();
    void NewGame();
    void Init();
    void NewInit();
    void Sel_Next();
    // The difficulty chosen as a level 1..10.
    void SetDifficulty(int16_t chosenLevel);

private:
    void sideMove(int d);
    int16_t widenCount(bool sideways, int direction, int16_t nWid) const;
    bool rowFull(int y) const;
    void removeRow(int y);
    void adjustSpeed();

    BlocksView &view_;
    platform::RandomSource &random_;
};

} // namespace blocks
