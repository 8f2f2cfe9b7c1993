// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// Landing, full rows, the speed rule and the end of a game.
#include "blocksgame.h"

namespace blocks {

void BlocksGame::land(Step &out)
{
    for (std::size_t k = 1; k <= 4; ++k)
        s_.board[static_cast<std::size_t>(s_.cells[k].x)][static_cast<std::size_t>(s_.cells[k].y)] = -1;
    out.add(Landed{current().picture, s_.pieceLeft, s_.pieceTop});
    removeFullRows(out);
    // After Yes the answer starts the new game's piece.
    if (!s_.awaitingAnswer && s_.pieceShown)
        startPiece(out);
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
            s_.board[x][static_cast<std::size_t>(yy)] = s_.board[x][static_cast<std::size_t>(yy - 1)];
}

void BlocksGame::adjustSpeed(Step &out)
{
    if (s_.dropInterval <= 100) {
        s_.dropInterval = 100;
    } else {
        const long long next = 1000 - 10LL * s_.rowCount;
        // Only a chosen difficulty keeps the interval above 100 ms long enough
        // for this to reach zero; a timer needs a positive interval.
        s_.dropInterval = next > 0 ? static_cast<int32_t>(next) : 100;
    }
    out.add(IntervalChanged{s_.dropInterval});
}

void BlocksGame::removeFullRows(Step &out)
{
    const int top = s_.pieceTop + 1;
    for (int r = s_.pieceTop + current().height; r >= top; --r) {
        if (!rowFull(r))
            continue;
        ++s_.rowCount;
        out.add(RowRemoved{static_cast<int16_t>(r)});
        removeRow(r);
        ++r; // the row that moved into r is tested next
    }
    out.add(RowCountShown{s_.rowCount});
    // The level under which the landed piece fell.
    out.add(LevelShown{level()});
    adjustSpeed(out);

    // Every piece after the first is at row 1 when first seen, so a box that
    // lands this high has not fallen at all.
    if (s_.pieceTop > 1)
        return;
    s_.awaitingAnswer = true;
    out.add(GameOver{});
}

} // namespace blocks
