// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "gomokugame.h"

namespace gomoku {

void GomokuGame::newGame(int maxNum, GameMode mode)
{
    MaxNum = maxNum;
    mode_ = mode;
    turn_ = Turn::PlayerOne;
    qipan = {};
    totalstep = 0;
    winneris = 0;
    havetotalback = 0;
    comlastx = -1;
    comlasty = -1;
    maytotalback = maytotalbacktmp;
}

bool GomokuGame::recordMove(int row, int col, int16_t stone)
{
    if (!onBoard(row) || !onBoard(col) || totalstep >= HistorySize)
        return false;
    ++totalstep;
    stephistory[totalstep - 1] = {static_cast<int16_t>(col), static_cast<int16_t>(row)};
    qipan[row][col] = stone;
    return true;
}

Move GomokuGame::play(int row, int col)
{
    const PosXY pos{static_cast<int16_t>(col), static_cast<int16_t>(row)};
    if ((turn_ != Turn::PlayerOne && turn_ != Turn::PlayerTwo) || !onBoard(row) || !onBoard(col))
        return {MoveResult::Refused, pos};
    if (qipan[row][col] != Empty)
        return {MoveResult::Occupied, pos};
    return finishMove(row, col, turn_ == Turn::PlayerOne ? Black : White);
}

Move GomokuGame::computerMove()
{
    if (turn_ != Turn::Computer)
        return {};
    const std::optional<PosXY> choice = computerChoice();
    if (!choice) { // a full board, which the last stone already ended
        turn_ = Turn::Nobody;
        return {MoveResult::Draw};
    }
    comlastx = choice->x;
    comlasty = choice->y;
    return finishMove(choice->y, choice->x, White);
}

// Records the stone and tests it; the win test needs five stones on the board.
Move GomokuGame::finishMove(int row, int col, int16_t stone)
{
    const PosXY pos{static_cast<int16_t>(col), static_cast<int16_t>(row)};
    if (!recordMove(row, col, stone))
        return {MoveResult::Refused, pos};
    if (totalstep > 4 && IsShengLi(row, col) == stone)
        return {MoveResult::Won, pos, stone};
    if (boardFull()) {
        turn_ = Turn::Nobody;
        return {MoveResult::Draw, pos, stone};
    }
    turn_ = nextTurn();
    return {MoveResult::Placed, pos, stone};
}

Turn GomokuGame::nextTurn() const
{
    if (turn_ != Turn::PlayerOne)
        return Turn::PlayerOne;
    return mode_ == GameMode::Computer ? Turn::Computer : Turn::PlayerTwo;
}

int16_t GomokuGame::IsShengLi(int qpHang, int qpLie)
{
    struct Line {
        int dr, dc;
    };
    // Each line's first direction; the second is its opposite.
    static constexpr std::array<Line, 4> lines{{{0, 1}, {-1, 0}, {1, 1}, {-1, 1}}};

    winneris = 0;
    if (qpHang < 0 || qpHang >= GridSide || qpLie < 0 || qpLie >= GridSide)
        return 0;
    const int16_t s = qipan[qpHang][qpLie];
    const auto walk = [&](int dr, int dc) {
        int count = 0;
        int r = qpHang;
        int c = qpLie;
        for (int step = 0; step < 4; ++step) {
            r += dr;
            c += dc;
            if (r < 0 || r >= GridSide || c < 0 || c >= GridSide || qipan[r][c] != s)
                break;
            if ((dr != 0 && !onBoard(r)) || (dc != 0 && !onBoard(c)))
                break;
            ++count;
        }
        return count;
    };
    for (const Line &l : lines) {
        if (walk(l.dr, l.dc) + walk(-l.dr, -l.dc) > 3) {
            winneris = s == White ? White : Black;
            return winneris;
        }
    }
    return 0;
}

TakeBack GomokuGame::takeBack()
{
    if (turn_ != Turn::PlayerOne && mode_ != GameMode::TwoPlayers)
        return {UndoResult::NotYourTurn};
    if (maytotalback - havetotalback <= 0)
        return {UndoResult::AllowanceUsed};
    if (totalstep < 2)
        return {UndoResult::NothingToTakeBack};
    TakeBack undo{UndoResult::TookBack, {stephistory[totalstep - 1], stephistory[totalstep - 2]}};
    for (const PosXY p : undo.freed)
        qipan[p.y][p.x] = Empty;
    stephistory[totalstep - 1] = {};
    stephistory[totalstep - 2] = {};
    totalstep -= 2;
    ++havetotalback;
    return undo;
}

void redrawFreed(const GomokuGame &game, const std::array<PosXY, 2> &freed, BoardActions &view)
{
    const int r = game.chessrad;
    std::array<TwipsPoint, 2> at{};
    for (std::size_t i = 0; i < freed.size(); ++i) {
        at[i] = game.pointOf(freed[i]);
        view.eraseStone(at[i], r);
    }
    for (const TwipsPoint p : at) {
        view.drawLine({p.x, p.y - r}, {p.x, p.y + r}, Silver);
        view.drawLine({p.x - r, p.y}, {p.x + r, p.y}, Silver);
    }
    for (const TwipsPoint p : at)
        for (const TwipsPoint q : {TwipsPoint{p.x, p.y - r}, {p.x, p.y + r}, {p.x - r, p.y}, {p.x + r, p.y}})
            view.setPoint(q, Silver);
}

} // namespace gomoku
