// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The game's course: load, new game, the next piece and stopping.
#include "blocksgame.h"

#include "numbers.h"
#include "randomsource.h"

#include <algorithm>
#include <cmath>

namespace blocks {

BlocksGame::BlocksGame(platform::RandomSource &random) : random_(random) {}

int16_t BlocksGame::level() const { return platform::toInt16(11.0 - s_.dropInterval / 100.0); }

Step BlocksGame::load()
{
    Step out;
    s_.dropInterval = DesignInterval;
    out.add(IntervalChanged{s_.dropInterval});
    s_.rowCount = 0;
    startGame(out);
    out.add(RowCountShown{s_.rowCount});
    out.add(LevelShown{level()});
    return out;
}

Step BlocksGame::newGame()
{
    Step out;
    startGame(out);
    return out;
}

void BlocksGame::startGame(Step &out)
{
    s_.awaitingAnswer = false;
    for (std::size_t x = 1; x <= Columns; ++x)
        s_.board[x].fill(0);
    s_.pieceX = 0;
    out.add(BoardCleared{});
    drawNext(out);
    startPiece(out);
}

void BlocksGame::showPiece(bool shown, Step &out)
{
    s_.pieceShown = shown;
    out.add(PieceShown{shown});
}

void BlocksGame::startPiece(Step &out)
{
    showPiece(false, out);
    s_.pieceType = s_.nextType;
    out.add(SpriteLoaded{firstPicture(s_.pieceType)});
    drawNext(out);
    s_.turnCount = 0;
    s_.pieceLeft = 4;
    s_.pieceTop = 0;
    out.add(SpritePlaced{s_.pieceLeft, s_.pieceTop, SpriteLook::Opaque});
    showPiece(true, out);
}

void BlocksGame::drawNext(Step &out)
{
    random_.stirClock();
    const double u = random_.next();
    // A source that broke its [0, 1) promise still yields a valid type.
    s_.nextType = static_cast<int16_t>(std::clamp(std::floor(PieceTypes * u + 1), 1.0, double(PieceTypes)));
    out.add(NextShown{firstPicture(s_.nextType)});
}

void BlocksGame::stopGame(Step &out)
{
    out.add(BoardCleared{});
    out.add(NextShown{std::nullopt});
    showPiece(false, out);
}

Step BlocksGame::answerTryAgain(bool yes)
{
    Step out;
    if (!s_.awaitingAnswer)
        return out;
    s_.awaitingAnswer = false;
    if (yes) {
        s_.rowCount = 0;
        startGame(out);
    } else {
        stopGame(out);
    }
    // After Yes the new game has started a piece already; it is replaced at once.
    if (s_.pieceShown)
        startPiece(out);
    moveDownOne(out);
    return out;
}

Step BlocksGame::setDifficulty(int16_t chosenLevel)
{
    Step out;
    s_.dropInterval = 1100 - 100 * chosenLevel;
    out.add(IntervalChanged{s_.dropInterval});
    out.add(LevelShown{level()});
    return out;
}

} // namespace blocks
