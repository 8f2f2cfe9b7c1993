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
    return Board[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] != 0;
}

void BlocksGame::Get4XY()
{
    for (std::size_t k = 1; k <= 4; ++k)
        CellXY[k] = CellPos{};
    PieceX = static_cast<int16_t>(PieceLeft + 1);
    const Orientation &o = current();
    for (std::size_t k = 1; k <= 4; ++k) {
        const PieceCell &c = o.cells[k - 1];
        CellXY[k].X = static_cast<int16_t>(PieceX + c.dx);
        CellXY[k].Y = static_cast<int16_t>(PieceTop + 1 + c.dy);
        CellXY[k].IsBottom = c.bottom ? -1 : 0;
    }
}

int16_t BlocksGame::widenCount(bool sideways, int direction, int16_t nWid) const
{
    const Orientation &o = current();
    int16_t count = 0;
    for (int i = 1; i < nWid; ++i) {
        int empty = 0;
        if (sideways) {
            const int x = direction < 0 ? MinX - i : MaxX + i;
            for (int y = MinY; y <= MaxY; ++y)
                empty += !filled(x, y);
        } else {
            const int y = direction < 0 ? MinY - i : MaxY + i;
            for (int x = MinX; x <= MaxX; ++x)
                empty += !filled(x, y);
        }
        if (empty < o.width || empty < o.height)
            break;
        ++count;
    }
    return count;
}

bool BlocksGame::GetValue(int16_t nType, int16_t nWid)
{
    Get4XY();
    MinX = MaxX = CellXY[1].X;
    MinY = MaxY = CellXY[1].Y;
    for (std::size_t k = 2; k <= 4; ++k) {
        MinX = std::min(MinX, CellXY[k].X);
        MaxX = std::max(MaxX, CellXY[k].X);
        MinY = std::min(MinY, CellXY[k].Y);
        MaxY = std::max(MaxY, CellXY[k].Y);
    }
    // The whole box, not only the piece's cells, must be empty.
    for (int x = MinX; x <= MaxX; ++x)
        for (int y = MinY; y <= MaxY; ++y)
            if (filled(x, y))
                return false;

    if (nType != 0) {
        MinX = static_cast<int16_t>(std::max(1, MinX - widenCount(true, -1, nWid)));
        MaxX = static_cast<int16_t>(std::min(Columns, MaxX + widenCount(true, +1, nWid)));
    } else {
        MinY = static_cast<int16_t>(std::max(1, MinY - widenCount(false, -1, nWid)));
        MaxY = static_cast<int16_t>(std::min(Rows, MaxY + widenCount(false, +1, nWid)));
    }
    return true;
}

bool BlocksGame::GetXVal()
{
    if (!GetValue(1, 2) || MaxX - MinX <= 1)
        return false;
    NewLeft = MaxX - PieceX > 1 ? static_cast<int16_t>(PieceX - 1) : static_cast<int16_t>(MaxX - 3);
    return true;
}

bool BlocksGame::Get_Y_Value()
{
    if (!GetValue(0, 2) || MaxY - MinY <= 1)
        return false;
    NewTop = MaxY - (PieceTop + 1) > 1 ? PieceTop : static_cast<int16_t>(MinY - 1);
    return true;
}

} // namespace blocks
