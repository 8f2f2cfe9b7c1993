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

bool BlocksGame::canMoveLeft()
{
    locateCells();
    for (std::size_t k = 1; k <= 4; ++k)
        if (filled(s_.cells[k].x - 1, s_.cells[k].y))
            return false;
    return true;
}

bool BlocksGame::canMoveRight()
{
    locateCells();
    for (std::size_t k = 1; k <= 4; ++k)
        if (s_.cells[k].x == Columns || filled(s_.cells[k].x + 1, s_.cells[k].y))
            return false;
    return true;
}

Step BlocksGame::landIfResting()
{
    Step out;
    locateCells();
    for (std::size_t k = 1; k <= 4; ++k) {
        const CellPos &c = s_.cells[k];
        if (c.bottom && (c.y == Rows || filled(c.x, c.y + 1))) {
            land(out);
            break;
        }
    }
    return out;
}

void BlocksGame::sideMove(int d, Step &out)
{
    s_.pieceLeft = static_cast<int16_t>(s_.pieceLeft + d);
    out.add(SpritePlaced{s_.pieceLeft, s_.pieceTop, SpriteLook::Blended});
}

Step BlocksGame::moveLeft()
{
    Step out;
    if (!s_.awaitingAnswer && s_.pieceLeft - 1 >= 0 && canMoveLeft())
        sideMove(-1, out);
    return out;
}

Step BlocksGame::moveRight()
{
    Step out;
    if (!s_.awaitingAnswer && s_.pieceLeft + current().width < Columns && canMoveRight())
        sideMove(+1, out);
    return out;
}

void BlocksGame::moveDownOne(Step &out)
{
    // After a landing this is the new piece, which starts falling at once.
    s_.pieceTop = static_cast<int16_t>(s_.pieceTop + 1);
    out.add(SpritePlaced{s_.pieceLeft, s_.pieceTop, SpriteLook::Blended});
}

Step BlocksGame::dropStep()
{
    if (s_.awaitingAnswer)
        return {};
    Step out = landIfResting();
    if (!s_.awaitingAnswer)
        moveDownOne(out);
    return out;
}

Step BlocksGame::settle()
{
    Step out;
    if (!s_.awaitingAnswer && s_.pieceTop + current().height > Rows)
        startPiece(out);
    return out;
}

bool BlocksGame::canTurn()
{
    const Orientation &o = current();
    if (s_.pieceType == 7)
        return false;
    if (s_.pieceType != 1)
        return o.tall() ? findNewLeft() : findNewTop();
    if (!o.tall()) { // lying: stand in the second column, up to three rows higher
        if (!widenFreeBox(0, 4) || s_.maxY - s_.minY <= 2)
            return false;
        s_.newTop = static_cast<int16_t>(s_.minY - 1);
        return true;
    }
    if (!widenFreeBox(1, 4) || s_.maxX - s_.minX <= 2)
        return false;
    if (s_.maxX - s_.pieceX > 2)
        s_.newLeft = static_cast<int16_t>(s_.minX != s_.pieceX ? s_.pieceX - 2 : s_.pieceX - 1);
    else
        s_.newLeft = static_cast<int16_t>(s_.maxX - 4);
    return true;
}

Step BlocksGame::turn()
{
    Step out;
    if (s_.awaitingAnswer || !canTurn())
        return out;
    s_.turnCount = static_cast<int16_t>((s_.turnCount + 1) % TurnWrap);
    const Orientation &now = current();
    if (s_.pieceType == 1 && now.tall()) {
        s_.pieceTop = s_.newTop;
        s_.pieceLeft = static_cast<int16_t>(s_.pieceLeft + 1);
    } else if (s_.pieceType == 1) {
        s_.pieceTop = static_cast<int16_t>(s_.pieceTop + 3);
        s_.pieceLeft = s_.newLeft;
    } else if (now.tall()) {
        s_.pieceTop = s_.newTop;
    } else {
        s_.pieceTop = static_cast<int16_t>(s_.pieceTop + 1);
        s_.pieceLeft = s_.newLeft;
    }
    out.add(SpriteLoaded{now.picture});
    out.add(SpritePlaced{s_.pieceLeft, s_.pieceTop, SpriteLook::Opaque});
    return out;
}

} // namespace blocks
