// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The rules and state of five in a row: the board, the moves made, the undo
// allowance, the win test, the computer's greedy choice and the geometry that
// links board positions to points of the board picture (in twips).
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
// Rows and columns 0 and MaxNum+1..20 stay empty, a border the walks may touch.
inline constexpr int GridSide = 21;
inline constexpr int HistorySize = MaxBoard * MaxBoard;
inline constexpr int UndoAllowance = 5;
inline constexpr std::uint32_t Silver = 0x00C0C0C0; // &H00BBGGRR&

struct PosXY {
    int16_t x = 0; // column
    int16_t y = 0; // row
    friend bool operator==(PosXY, PosXY) = default;
};

// A point of the board picture in twips.
struct TwipsPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(TwipsPoint, TwipsPoint) = default;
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
};

enum class UndoResult { NotYourTurn, AllowanceUsed, NothingToTakeBack, TookBack };

struct TakeBack {
    UndoResult result = UndoResult::NotYourTurn;
    // The points emptied, the last stone first; only with TookBack.
    std::array<PosXY, 2> freed{};
};

// The drawing a window does for the board picture; all of it goes to the
// board's persistent image.
class BoardActions {
public:
    virtual ~BoardActions() = default;
    // A filled circle in the picture's background colour.
    virtual void eraseStone(TwipsPoint centre, int radius) = 0;
    virtual void drawLine(TwipsPoint from, TwipsPoint to, std::uint32_t colour) = 0;
    virtual void setPoint(TwipsPoint p, std::uint32_t colour) = 0;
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

    // Clears the board and the counters for a game of maxNum lines (15, 17
    // or 19) in that mode, player one to move. The history is not cleared:
    // it is written as moves are made.
    void newGame(int maxNum, GameMode mode = GameMode::Computer);

    GameMode mode() const { return mode_; }
    Turn turn() const { return turn_; }

    // The stone of the player to move, player one's black or player two's
    // white, at (row, col). The turn passes on unless the point is taken or
    // the stone won: a winner keeps the turn, so player one may play on from
    // a won position. A full board ends the game with nobody to move.
    Move play(int row, int col);
    // The computer's white stone on its turn, at the point it chooses; it
    // becomes the computer's last point. The turn then passes as for play().
    Move computerMove();

    // The side of the square board picture for a screen of that height in
    // twips. Wide integers: tall screens exceed 16 bits.
    static int boardSide(double screenHeightTwips, int maxNum);
    // Sets subWidth and chessrad from the side of the board picture.
    void setBaseLength(int baseLegth);
    TwipsPoint pointOf(int row, int col) const;
    TwipsPoint pointOf(PosXY p) const { return pointOf(p.y, p.x); }

    // Sets up a position: the turn stays as it is. The caller makes sure the
    // point is empty. Refused (false, nothing written) off the board or with
    // the history full.
    bool recordMove(int row, int col, int16_t stone);
    bool boardFull() const { return totalstep >= MaxNum * MaxNum; }

    // The win test through the stone at (qpHang, qpLie), both in 0..20: its
    // value if it completes five or more in a row, else 0. Kept in winneris.
    int16_t IsShengLi(int qpHang, int qpLie);

    // Takes back the last two stones if the turn, the allowance and the board
    // allow it. The turn stays as it is. Against the computer only player one
    // may take back; between two players either may.
    TakeBack takeBack();

    // The intersection nearest to a point of the board picture (twips), kept
    // on the board.
    PosXY PointToPos(int px, int py) const;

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

    int MaxNum = MaxBoard;
    Board qipan{};
    int16_t totalstep = 0;
    std::array<PosXY, HistorySize> stephistory{};
    int16_t comlastx = -1;
    int16_t comlasty = -1;
    int16_t winneris = 0;
    int16_t maytotalback = UndoAllowance;
    int16_t maytotalbacktmp = UndoAllowance;
    int16_t havetotalback = 0;
    // Lengths in twips; int, since they derive from the screen size.
    int subWidth = 0;
    int chessrad = 0;

private:
    Move finishMove(int row, int col, int16_t stone);
    Turn nextTurn() const;

    GameMode mode_ = GameMode::Computer;
    Turn turn_ = Turn::PlayerOne;

    struct Scores {
        int white = 1;
        int black = 1;
    };
    Scores lineScores(int r, int k) const;
    bool onBoard(int i) const { return i >= 1 && i <= MaxNum; }
};

// Draws the board under the points an undo emptied, through the window:
// both stones erased, the last first, then the grid lines under them, then
// the lines' end points, which a line drawing leaves out.
void redrawFreed(const GomokuGame &game, const std::array<PosXY, 2> &freed, BoardActions &view);

} // namespace gomoku
