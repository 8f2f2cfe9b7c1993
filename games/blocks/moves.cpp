// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// Sideways moves, the drop step and the turn of the falling piece.
#include "blocksgame.h"

namespace blocks {

namespace {
// A multiple of every orientation count, below the 16-bit limit: counting
// turns modulo it keeps the orientation and never overflows.
constexpr int TurnWrap = 32764;
static_assert(TurnWrap % 4 == 0);
} // namespace

bool BlocksGame::IsMoveLeft()
{
    Get4XY();
    for (std::size_t k = 1; k <= 4; ++k)
        if (filled(CellXY[k].X - 1, CellXY[k].Y))
            return false;
    return true;
}

bool BlocksGame::IsMoveRight()
{
    Get4XY();
    for (std::size_t k = 1; k <= 4; ++k)
        if (CellXY[k].X == Columns || filled(CellXY[k].X + 1, CellXY[k].Y))
            return false;
    return true;
}

void BlocksGame::IsMoveDown()
{
    Get4XY();
    for (std::size_t k = 1; k <= 4; ++k) {
        const CellPos &c = CellXY[k];
        if (c.IsBottom && (c.Y == Rows || filled(c.X, c.Y + 1))) {
            Land();
            return;
        }
    }
}

void BlocksGame::sideMove(int d)
{
    PieceLeft = static_cast<int16_t>(PieceLeft + d);
    view_.placeSprite(PieceLeft, PieceTop, SpriteLook::Blended);
}

void BlocksGame::MoveLeft()
{
    if (PieceLeft - 1 < 0 || !IsMoveLeft())
        return;
    sideMove(-1);
}

void BlocksGame::MoveRight()
{
    if (PieceLeft + current().width >= Columns || !IsMoveRight())
        return;
    sideMove(+1);
}

void BlocksGame::DropStep()
{
    IsMoveDown();
    // After a landing this is the new piece, which starts falling at once.
    PieceTop = static_cast<int16_t>(PieceTop + 1);
    view_.placeSprite(PieceLeft, PieceTop, SpriteLook::Blended);
    if (!view_.processPendingEvents())
        return; // the window went away meanwhile, and the game with it
    if (PieceTop + current().height > Rows)
        Init();
}

bool BlocksGame::IsXuanZhuan()
{
    const Orientation &o = current();
    if (PieceType == 7)
        return false;
    if (PieceType != 1)
        return o.tall() ? GetXVal() : Get_Y_Value();
    if (!o.tall()) { // lying: stand in the second column, up to three rows higher
        if (!GetValue(0, 4) || MaxY - MinY <= 2)
            return false;
        NewTop = static_cast<int16_t>(MinY - 1);
        return true;
    }
    if (!GetValue(1, 4) || MaxX - MinX <= 2)
        return false;
    if (MaxX - PieceX > 2)
        NewLeft = static_cast<int16_t>(MinX != PieceX ? PieceX - 2 : PieceX - 1);
    else
        NewLeft = static_cast<int16_t>(MaxX - 4);
    return true;
}

void BlocksGame::Turn()
{
    if (!IsXuanZhuan())
        return;
    TurnCount = static_cast<int16_t>((TurnCount + 1) % TurnWrap);
    const Orientation &now = current();
    if (PieceType == 1 && now.tall()) {
        PieceTop = NewTop;
        PieceLeft = static_cast<int16_t>(PieceLeft + 1);
    } else if (PieceType == 1) {
        PieceTop = static_cast<int16_t>(PieceTop + 3);
        PieceLeft = NewLeft;
    } else if (now.tall()) {
        PieceTop = NewTop;
    } else {
        PieceTop = static_cast<int16_t>(PieceTop + 1);
        PieceLeft = NewLeft;
    }
    view_.loadSprite(now.picture);
    view_.placeSprite(PieceLeft, PieceTop, SpriteLook::Opaque);
}

} // namespace blocks
