// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The rules and state of five in a row: the board, the moves made, the undo
// allowance, the win test and the computer's greedy choice. Each operation
// returns what it did; the window draws that.
//
// Positions are (row, column), both counted from 1; records that store a
// position as x and y put the column in x and the row in y.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace gomoku {

inline constexpr int16_t Empty = 0;
inline constexpr int16_t Black = -1; // player one
inline constexpr int16_t White = 1;  // the computer or player two

inline constexpr int MaxBoard = 19;
// Rows and columns 0 and size()+1..20 stay empty, a border the walks may touch.
inline constexpr int GridSide = 21;
inline constexpr int HistorySize = MaxBoard * MaxBoard;
inline constexpr int UndoAllowance = 5;

struct PosXY {
    int16_t x = 0; // column
    int16_t y = 0; // row
    friend bool operator==(PosXY, PosXY) = default;
};

enum class GameMode : int16_t { Computer = 1, TwoPlayers = -1 };

// Whose stone comes next. Nobody moves once a full board has ended the game.
enum class Turn { PlayerOne, Computer, PlayerTwo, Nobody };

// What a move did. Refused: not that side's turn, or a point off the board.
enum class MoveResult { Placed, Won, Draw, Occupied, Refused };

struct Move {
    MoveResult result = MoveResult::Refused;
    PosXY pos{};           // the point played or refused
    int16_t stone = Empty; // the stone placed; Empty when none was
    int16_t count = 0;     // the stones on the board after the move
};

enum class UndoResult { NotYourTurn, AllowanceUsed, NothingToTakeBack, TookBack };

struct TakeBack {
    UndoResult result = UndoResult::NotYourTurn;
    // The points emptied, the last stone first; only with TookBack.
    std::array<PosXY, 2> freed{};
};

// The best point of one pass of the computer's choice; a pass only keeps a
// point that touches a stone of its colour, so pos is empty with score 1.
struct Candidate {
    int score = 1;
    std::optional<PosXY> pos;
};

class GomokuGame {
public:
    using Board = std::array<std::array<int16_t, GridSide>, GridSide>;
    using History = std::array<PosXY, HistorySize>;

    // Clears the board and the counters for a game of that many lines (15,
    // 17 or 19) in that mode, player one to move, with the full undo
    // allowance. The history is not cleared: it is written as moves are made.
    // Later new games keep that size and mode until another is chosen.
    void newGame(int size, GameMode mode = GameMode::Computer);
    // A new game of the size and mode chosen last.
    void newGame() { newGame(chosenSize_, chosenMode_); }
    // The size or mode of the next new game; the running game keeps its own.
    void chooseSize(int size) { chosenSize_ = size; }
    void chooseMode(GameMode mode) { chosenMode_ = mode; }

    int size() const { return size_; }
    GameMode mode() const { return mode_; }
    Turn turn() const { return turn_; }
    const Board &board() const { return board_; }
    // Empty off the 21 x 21 grid.
    int16_t stoneAt(int row, int col) const;
    int16_t moveCount() const { return moveCount_; }
    const History &history() const { return history_; }
    // The computer's last point; (-1, -1) before its first stone of the game.
    PosXY computerLast() const { return computerLast_; }
    // The stone that won at the last win test, or Empty.
    int16_t winner() const { return winner_; }
    int16_t undoAllowance() const { return undoAllowance_; }
    int16_t undosUsed() const { return undosUsed_; }
    int undosLeft() const { return undoAllowance_ - undosUsed_; }

    // The stone of the player to move, player one's black or player two's
    // white, at (row, col). The turn passes on unless the point is taken or
    // the stone won: a winner keeps the turn, so player one may play on from
    // a won position. A full board ends the game with nobody to move.
    Move play(int row, int col);
    // The computer's white stone on its turn, at the point it chooses; it
    // becomes the computer's last point. The turn then passes as for play().
    Move computerMove();

    // Takes back the last two stones if the turn, the allowance and the board
    // allow it. The turn stays as it is. Against the computer only player one
    // may take back, within the allowance; between two players either may,
    // any number of times.
    TakeBack takeBack();

    // Sets up a position: the turn stays as it is. The caller makes sure the
    // point is empty. Refused (false, nothing written) off the board or with
    // the history full.
    bool recordMove(int row, int col, int16_t stone);
    bool boardFull() const { return moveCount_ >= size_ * size_; }

    // Whether the stone at (row, col), both in 0..20, completes five or more
    // in a row of its colour.
    bool isWin(int row, int col) const;

    // The longest line of colour v that a stone on the empty point (r, k)
    // would join, 1..9.
    int lineScore(int r, int k, int16_t v) const;
    // One pass over the empty points in square rings from the centre.
    Candidate scan(int16_t v) const;
    struct Passes {
        Candidate attack;  // white
        Candidate defence; // black
    };
    // Both passes in one visit of the points.
    Passes scanBoth() const;
    // The computer's point: the best attack unless the best defence is
    // strictly better; none on a full board.
    std::optional<PosXY> computerChoice() const;

private:
    Move finishMove(int row, int col, int16_t stone);
    Turn nextTurn() const;

    struct Scores {
        int white = 1;
        int black = 1;
    };
    Scores lineScores(int r, int k) const;
    bool onBoard(int i) const { return i >= 1 && i <= size_; }

    int chosenSize_ = MaxBoard;
    GameMode chosenMode_ = GameMode::Computer;
    int size_ = MaxBoard;
    GameMode mode_ = GameMode::Computer;
    Turn turn_ = Turn::PlayerOne;
    Board board_{};
    int16_t moveCount_ = 0;
    History history_{};
    PosXY computerLast_{-1, -1};
    int16_t winner_ = Empty;
    int16_t undoAllowance_ = UndoAllowance;
    int16_t undosUsed_ = 0;
};

} // namespace gomoku
