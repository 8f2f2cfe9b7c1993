// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The falling piece's cells and the free window around its box.
#include "blocksgame.h"

#include <algorithm>

namespace blocks {

bool BlocksGame::filled(int x, int y) const
{
    // Cells beyond the array read empty, like column 0 and row 0.
    if (x < 0 || x > Columns || y < 0 || y > Rows)
        return false;
    return s_.board[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] != 0;
}

void BlocksGame::locateCells()
{
    for (std::size_t k = 1; k <= 4; ++k)
        s_.cells[k] = CellPos{};
    s_.pieceX = static_cast<int16_t>(s_.pieceLeft + 1);
    const Orientation &o = current();
    for (std::size_t k = 1; k <= 4; ++k) {
        const PieceCell &c = o.cells[k - 1];
        s_.cells[k].x = static_cast<int16_t>(s_.pieceX + c.dx);
        s_.cells[k].y = static_cast<int16_t>(s_.pieceTop + 1 + c.dy);
        s_.cells[k].bottom = c.bottom;
    }
}

int16_t BlocksGame::widenCount(bool sideways, int direction, int16_t nWid) const
{
    const Orientation &o = current();
    int16_t count = 0;
    for (int i = 1; i < nWid; ++i) {
        int empty = 0;
        if (sideways) {
            const int x = direction < 0 ? s_.minX - i : s_.maxX + i;
            for (int y = s_.minY; y <= s_.maxY; ++y)
                empty += !filled(x, y);
        } else {
            const int y = direction < 0 ? s_.minY - i : s_.maxY + i;
            for (int x = s_.minX; x <= s_.maxX; ++x)
                empty += !filled(x, y);
        }
        if (empty < o.width || empty < o.height)
            break;
        ++count;
    }
    return count;
}

bool BlocksGame::widenFreeBox(int16_t nType, int16_t nWid)
{
    locateCells();
    s_.minX = s_.maxX = s_.cells[1].x;
    s_.minY = s_.maxY = s_.cells[1].y;
    for (std::size_t k = 2; k <= 4; ++k) {
        s_.minX = std::min(s_.minX, s_.cells[k].x);
        s_.maxX = std::max(s_.maxX, s_.cells[k].x);
        s_.minY = std::min(s_.minY, s_.cells[k].y);
        s_.maxY = std::max(s_.maxY, s_.cells[k].y);
    }
    // The whole box, not only the piece's cells, must be empty.
    for (int x = s_.minX; x <= s_.maxX; ++x)
        for (int y = s_.minY; y <= s_.maxY; ++y)
            if (filled(x, y))
                return false;

    if (nType != 0) {
        s_.minX = static_cast<int16_t>(std::max(1, s_.minX - widenCount(true, -1, nWid)));
        s_.maxX = static_cast<int16_t>(std::min(Columns, s_.maxX + widenCount(true, +1, nWid)));
    } else {
        s_.minY = static_cast<int16_t>(std::max(1, s_.minY - widenCount(false, -1, nWid)));
        s_.maxY = static_cast<int16_t>(std::min(Rows, s_.maxY + widenCount(false, +1, nWid)));
    }
    return true;
}

bool BlocksGame::findNewLeft()
{
    if (!widenFreeBox(1, 2) || s_.maxX - s_.minX <= 1)
        return false;
    s_.newLeft = s_.maxX - s_.pieceX > 1 ? static_cast<int16_t>(s_.pieceX - 1) : static_cast<int16_t>(s_.maxX - 3);
    return true;
}

bool BlocksGame::findNewTop()
{
    if (!widenFreeBox(0, 2) || s_.maxY - s_.minY <= 1)
        return false;
    s_.newTop = s_.maxY - (s_.pieceTop + 1) > 1 ? s_.pieceTop : static_cast<int16_t>(s_.minY - 1);
    return true;
}

} // namespace blocks
