// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "gomokugame.h"

namespace gomoku {

void GomokuGame::newGame(int size, GameMode mode)
{
    chosenSize_ = size;
    chosenMode_ = mode;
    size_ = size;
    mode_ = mode;
    turn_ = Turn::PlayerOne;
    board_ = {};
    moveCount_ = 0;
    winner_ = Empty;
    undosUsed_ = 0;
    computerLast_ = {-1, -1};
    undoAllowance_ = UndoAllowance;
}

int16_t GomokuGame::stoneAt(int row, int col) const
{
    if (row < 0 || row >= GridSide || col < 0 || col >= GridSide)
        return Empty;
    return board_[row][col];
}

bool GomokuGame::recordMove(int row, int col, int16_t stone)
{
    if (!onBoard(row) || !onBoard(col) || moveCount_ >= HistorySize)
        return false;
    ++moveCount_;
    history_[moveCount_ - 1] = {static_cast<int16_t>(col), static_cast<int16_t>(row)};
    board_[row][col] = stone;
    return true;
}

Move GomokuGame::play(int row, int col)
{
    const PosXY pos{static_cast<int16_t>(col), static_cast<int16_t>(row)};
    if ((turn_ != Turn::PlayerOne && turn_ != Turn::PlayerTwo) || !onBoard(row) || !onBoard(col))
        return {MoveResult::Refused, pos, Empty, moveCount_};
    if (board_[row][col] != Empty)
        return {MoveResult::Occupied, pos, Empty, moveCount_};
    return finishMove(row, col, turn_ == Turn::PlayerOne ? Black : White);
}

Move GomokuGame::computerMove()
{
    if (turn_ != Turn::Computer)
        return {MoveResult::Refused, {}, Empty, moveCount_};
    const std::optional<PosXY> choice = computerChoice();
    if (!choice) { // a full board, which the last stone already ended
        turn_ = Turn::Nobody;
        return {MoveResult::Draw, {}, Empty, moveCount_};
    }
    computerLast_ = *choice;
    return finishMove(choice->y, choice->x, White);
}

// Records the stone and tests it; the win test needs five stones on the board.
Move GomokuGame::finishMove(int row, int col, int16_t stone)
{
    const PosXY pos{static_cast<int16_t>(col), static_cast<int16_t>(row)};
    if (!recordMove(row, col, stone))
        return {MoveResult::Refused, pos, Empty, moveCount_};
    if (moveCount_ > 4) {
        winner_ = isWin(row, col) ? stone : Empty;
        if (winner_ != Empty)
            return {MoveResult::Won, pos, stone, moveCount_};
    }
    if (boardFull()) {
        turn_ = Turn::Nobody;
        return {MoveResult::Draw, pos, stone, moveCount_};
    }
    turn_ = nextTurn();
    return {MoveResult::Placed, pos, stone, moveCount_};
}

Turn GomokuGame::nextTurn() const
{
    if (turn_ != Turn::PlayerOne)
        return Turn::PlayerOne;
    return mode_ == GameMode::Computer ? Turn::Computer : Turn::PlayerTwo;
}

bool GomokuGame::isWin(int row, int col) const
{
    struct Line {
        int dr, dc;
    };
    // Each line's first direction; the second is its opposite.
    static constexpr std::array<Line, 4> lines{{{0, 1}, {-1, 0}, {1, 1}, {-1, 1}}};

    const int16_t s = stoneAt(row, col);
    if (s == Empty)
        return false;
    const auto walk = [&](int dr, int dc) {
        int count = 0;
        int r = row;
        int c = col;
        for (int step = 0; step < 4; ++step) {
            r += dr;
            c += dc;
            if (r < 0 || r >= GridSide || c < 0 || c >= GridSide || board_[r][c] != s)
                break;
            if ((dr != 0 && !onBoard(r)) || (dc != 0 && !onBoard(c)))
                break;
            ++count;
        }
        return count;
    };
    for (const Line &l : lines)
        if (walk(l.dr, l.dc) + walk(-l.dr, -l.dc) > 3)
            return true;
    return false;
}

TakeBack GomokuGame::takeBack()
{
    if (turn_ != Turn::PlayerOne && mode_ != GameMode::TwoPlayers)
        return {UndoResult::NotYourTurn};
    // Between two players the allowance never runs out.
    if (mode_ == GameMode::Computer && undosLeft() <= 0)
        return {UndoResult::AllowanceUsed};
    if (moveCount_ < 2)
        return {UndoResult::NothingToTakeBack};
    TakeBack undo{UndoResult::TookBack, {history_[moveCount_ - 1], history_[moveCount_ - 2]}};
    for (const PosXY p : undo.freed)
        board_[p.y][p.x] = Empty;
    history_[moveCount_ - 1] = {};
    history_[moveCount_ - 2] = {};
    moveCount_ -= 2;
    if (mode_ == GameMode::Computer)
        ++undosUsed_;
    return undo;
}

} // namespace gomoku
