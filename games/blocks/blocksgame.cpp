// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The game's course: load, new game, the next piece and stopping.
#include "blocksgame.h"

#include "numbers.h"
#include "randomsource.h"

#include <algorithm>
#include <cmath>

namespace blocks {

BlocksGame::BlocksGame(BlocksView &view, platform::RandomSource &random)
    : view_(view), random_(random)
{
}

int16_t BlocksGame::level() const { return platform::toInt16(11.0 - DropInterval / 100.0); }

void BlocksGame::Load()
{
    DropInterval = DesignInterval;
    view_.setDropInterval(DropInterval);
    RowCount = 0;
    NewGame();
    view_.setRowLabel(RowCount);
    view_.setCaption(level());
}

void BlocksGame::NewGame()
{
    for (std::size_t x = 1; x <= Columns; ++x)
        Board[x].fill(0);
    PieceX = 0;
    view_.clearBoardImage();
    Sel_Next();
    Init();
}

void BlocksGame::Init()
{
    PieceShown = false;
    view_.setPieceShown(false);
    PieceType = NextType;
    view_.loadSprite(firstPicture(PieceType));
    Sel_Next();
    TurnCount = 0;
    PieceLeft = 4;
    PieceTop = 0;
    view_.placeSprite(PieceLeft, PieceTop, SpriteLook::Opaque);
    PieceShown = true;
    view_.setPieceShown(true);
}

void BlocksGame::Sel_Next()
{
    random_.stirClock();
    const double u = random_.next();
    // A source that broke its [0, 1) promise still yields a valid type.
    NextType = static_cast<int16_t>(std::clamp(std::floor(PieceTypes * u + 1), 1.0, double(PieceTypes)));
    view_.showNext(firstPicture(NextType));
}

void BlocksGame::NewInit()
{
    view_.clearBoardImage();
    view_.showNext(std::nullopt);
    PieceShown = false;
    view_.setPieceShown(false);
}

void BlocksGame::SetDifficulty(int16_t chosenLevel)
{
    DropInterval = 1100 - 100 * chosenLevel;
    view_.setDropInterval(DropInterval);
    view_.setCaption(level());
}

} // namespace blocks
