// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// Landing, full rows, the speed rule and the end of a game.
#include "blocksgame.h"

namespace blocks {

void BlocksGame::Land()
{
    for (std::size_t k = 1; k <= 4; ++k)
        Board[static_cast<std::size_t>(CellXY[k].X)][static_cast<std::size_t>(CellXY[k].Y)] = -1;
    view_.paintLanded(current().picture, PieceLeft, PieceTop);
    PanDuanMan();
    // After Yes the new game has started a piece already; it is replaced at once.
    if (PieceShown)
        Init();
}

bool BlocksGame::rowFull(int y) const
{
    for (int x = 1; x <= Columns; ++x)
        if (!filled(x, y))
            return false;
    return true;
}

void BlocksGame::removeRow(int y)
{
    // Row 0 is always empty, so row 1 ends empty.
    for (int yy = y; yy >= 1; --yy)
        for (std::size_t x = 1; x <= Columns; ++x)
            Board[x][static_cast<std::size_t>(yy)] = Board[x][static_cast<std::size_t>(yy - 1)];
}

void BlocksGame::adjustSpeed()
{
    if (DropInterval <= 100) {
        DropInterval = 100;
    } else {
        const long long next = 1000 - 10LL * RowCount;
        // Only a chosen difficulty keeps the interval above 100 ms long enough
        // for this to reach zero; a timer needs a positive interval.
        DropInterval = next > 0 ? static_cast<int32_t>(next) : 100;
    }
    view_.setDropInterval(DropInterval);
}

void BlocksGame::PanDuanMan()
{
    const int top = PieceTop + 1;
    for (int r = PieceTop + current().height; r >= top; --r) {
        if (!rowFull(r))
            continue;
        ++RowCount;
        view_.shiftRowsDown(static_cast<int16_t>(r));
        removeRow(r);
        ++r; // the row that moved into r is tested next
    }
    view_.setRowLabel(RowCount);
    // The level under which the landed piece fell.
    view_.setCaption(level());
    adjustSpeed();

    // Every piece after the first is at row 1 when first seen, so a box that
    // lands this high has not fallen at all.
    if (PieceTop > 1)
        return;
    if (view_.askTryAgain()) {
        RowCount = 0;
        NewGame();
    } else {
        NewInit();
    }
}

} // namespace blocks
