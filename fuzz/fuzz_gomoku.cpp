// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// Five in a row driven as its window drives it: mouse presses anywhere on the
// board picture, player two's keys, undo, the status timer, the mode and size
// menus, closing and opening the window, and the answers to the end-of-game
// questions. After every operation the game's turn must be the one the rules
// give, the stones must match the moves made, a move must win exactly when
// a plain count of its line finds five, and the computer must take the point
// a plain greedy search names.
#include "fuzzcheck.h"
#include "fuzzinput.h"

#include "boardgeometry.h"
#include "gomokugame.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <tuple>
#include <vector>

using namespace gomoku;
using fuzz::require;

namespace {

struct Stone {
    int row, col;
    int16_t colour;
};

class Harness final {
public:
    explicit Harness(fuzz::FuzzInput &in) : in_(in) {}

    void run()
    {
        open();
        while (!in_.done()) {
            operate();
            checkAll();
        }
    }

private:
    void open()
    {
        loaded_ = true;
        screenHeight_ = in_.between(0, 70000);
        playnewgame();
    }

    void playnewgame()
    {
        if (playtimes_++ == 0) {
            modeTmp_ = GameMode::Computer;
            maxTmp_ = 19;
        }
        mode_ = modeTmp_;
        g_.newGame(maxTmp_, mode_);
        geometry_ = BoardGeometry(BoardGeometry::sideFor(screenHeight_, g_.size()), g_.size());
        turn_ = Turn::PlayerOne;
        stones_.clear();
        require(g_.moveCount() == 0 && g_.winner() == 0 && g_.undosUsed() == 0, "a new game starts with no counts");
        require(g_.computerLast() == PosXY{-1, -1}, "a new game forgets the computer's last point");
    }

    // The end-of-game question: Yes plays on (the window decides how), No closes.
    bool askAgain()
    {
        const bool yes = in_.flag();
        if (!yes)
            loaded_ = false;
        return yes;
    }

    void operate()
    {
        if (!loaded_) {
            if (in_.below(4) == 0)
                open();
            return;
        }
        switch (in_.below(9)) {
        case 0:
        case 1: press(); break;
        case 2: player2Key(); break;
        case 3: undo(); break;
        case 4: break; // the status timer only shows the game
        case 5: {
            static constexpr std::array<int, 3> sizes = {15, 17, 19};
            maxTmp_ = sizes[std::size_t(in_.below(3))];
            playnewgame();
            break;
        }
        case 6:
            modeTmp_ = in_.flag() ? GameMode::Computer : GameMode::TwoPlayers;
            playnewgame();
            break;
        case 7:
            if (in_.flag())
                playnewgame();
            else
                loaded_ = false;
            break;
        default: probePoint(int16_t(in_.word()), int16_t(in_.word())); break;
        }
    }

    // --- geometry ---
    PosXY probePoint(int px, int py)
    {
        const PosXY p = geometry_.posAt(px, py);
        require(p.x >= 1 && p.x <= g_.size() && p.y >= 1 && p.y <= g_.size(), "a point maps onto the board");
        const int s = geometry_.spacing();
        if (s <= 0)
            return p;
        // Away from a cell's centre lines the nearest intersection is taken.
        const auto nearest = [&](int v) -> std::optional<int> {
            const int lie = int(std::floor(double(v) / s)) - 1;
            const double mid = (lie + 1.5) * s;
            if (std::abs(v - mid) <= 1)
                return std::nullopt;
            return std::clamp(v < mid ? lie : lie + 1, 1, g_.size());
        };
        const std::optional<int> col = nearest(px), row = nearest(py);
        if (col && row)
            require(p.x == *col && p.y == *row, "a point maps to its nearest intersection");
        return p;
    }

    PosXY pointerTarget()
    {
        if (in_.flag())
            return probePoint(int16_t(in_.word()), int16_t(in_.word()));
        // Aim at an intersection, a little off.
        const int row = 1 + in_.below(g_.size()), col = 1 + in_.below(g_.size());
        const TwipsPoint at = geometry_.pointOf(row, col);
        const int wobble = geometry_.spacing() / 2 + 1;
        return probePoint(at.x + in_.between(-wobble, wobble), at.y + in_.between(-wobble, wobble));
    }

    // --- turns ---
    void press()
    {
        const PosXY p = pointerTarget();
        pos_ = p;
        if (turn_ != Turn::PlayerOne)
            return;
        if (refusedAsOccupied(p))
            return;
        const MoveResult r = place(p.y, p.x, Black);
        if (r == MoveResult::Won) {
            askAgain(); // Yes leaves the finished board with player one to move
            return;
        }
        if (drawn(r))
            return;
        if (mode_ == GameMode::Computer) {
            turn_ = Turn::Computer;
            // Nobody else may move while the computer is to.
            require(g_.play(1 + in_.below(g_.size()), 1 + in_.below(g_.size())).result == MoveResult::Refused,
                    "no stone is played out of turn");
            checkStones();
            computerTurn();
        } else {
            turn_ = Turn::PlayerTwo;
        }
    }

    // The same player keeps the turn on an occupied point.
    bool refusedAsOccupied(PosXY p)
    {
        if (g_.stoneAt(p.y, p.x) == Empty)
            return false;
        const int before = g_.moveCount();
        require(g_.play(p.y, p.x).result == MoveResult::Occupied, "a taken point is refused as occupied");
        require(g_.moveCount() == before && g_.turn() == turn_, "a refused move changes nothing");
        return true;
    }

    void player2Key()
    {
        if (turn_ != Turn::PlayerTwo)
            return;
        switch (in_.below(5)) {
        case 0: --pos_.x; break;
        case 1: ++pos_.x; break;
        case 2: --pos_.y; break;
        case 3: ++pos_.y; break;
        default: player2Move(); break;
        }
        pos_.x = int16_t(std::clamp<int>(pos_.x, 1, g_.size()));
        pos_.y = int16_t(std::clamp<int>(pos_.y, 1, g_.size()));
    }

    void player2Move()
    {
        if (refusedAsOccupied(pos_))
            return;
        if (whiteEnded(place(pos_.y, pos_.x, White)))
            return;
        turn_ = Turn::PlayerOne;
    }

    // After a white stone: whether the game ended, by a win (the winner
    // keeps the turn while the question is open; Yes starts anew) or by a
    // full board.
    bool whiteEnded(MoveResult r)
    {
        if (r == MoveResult::Won) {
            require(g_.turn() == turn_, "a winner keeps the turn");
            if (askAgain())
                playnewgame();
            return true;
        }
        return drawn(r);
    }

    void computerTurn()
    {
        const std::optional<PosXY> want = greedyChoice();
        require(want.has_value(), "the computer finds a point on a board that is not full");
        const Move m = g_.computerMove();
        require(m.stone == White && m.pos == *want, "the computer takes the best attack unless the defence is better");
        require(g_.computerLast() == *want, "the computer's point is its last point");
        if (whiteEnded(placed(m, want->y, want->x, White)))
            return;
        turn_ = Turn::PlayerOne;
    }

    // A stone of the side to move on an empty point; gives what it did.
    MoveResult place(int row, int col, int16_t colour)
    {
        const Move m = g_.play(row, col);
        require(m.stone == colour, "the side to move plays its own colour");
        return placed(m, row, col, colour);
    }

    // Checks a stone the game placed: where, what, and whether it won.
    MoveResult placed(const Move &m, int row, int col, int16_t colour)
    {
        require(m.pos == PosXY{int16_t(col), int16_t(row)}, "the move reports its point");
        require(m.result == MoveResult::Placed || m.result == MoveResult::Won || m.result == MoveResult::Draw,
                "a move on an empty point of the board is made");
        require(m.count == g_.moveCount(), "the move reports the stones on the board");
        stones_.push_back({row, col, colour});
        checkStones();
        const bool five = fiveThrough(row, col);
        require((m.result == MoveResult::Won) == five, "a move wins exactly when it makes five or more in a line");
        if (five)
            require(g_.winner() == colour, "the winner is the win test's result");
        else if (g_.moveCount() > 4)
            require(g_.winner() == 0, "the winner is the win test's result");
        require((m.result == MoveResult::Draw) == (!five && full()), "a move draws exactly when it fills the board");
        return m.result;
    }

    bool full() const { return int(stones_.size()) == g_.size() * g_.size(); }

    bool drawn(MoveResult r)
    {
        require(g_.boardFull() == full(), "the board is full when every point holds a stone");
        if (r != MoveResult::Draw)
            return false;
        turn_ = Turn::Nobody;
        require(g_.turn() == Turn::Nobody, "nobody moves after a draw");
        require(g_.play(1, 1).result == MoveResult::Refused && g_.computerMove().result == MoveResult::Refused,
                "nobody moves after a draw");
        if (askAgain())
            playnewgame();
        return true;
    }

    void undo()
    {
        const int before = g_.moveCount();
        const int used = g_.undosUsed();
        // Between two players undo has no limit.
        const bool counted = mode_ == GameMode::Computer;
        UndoResult want = UndoResult::TookBack;
        if (turn_ != Turn::PlayerOne && mode_ != GameMode::TwoPlayers)
            want = UndoResult::NotYourTurn;
        else if (counted && UndoAllowance - used <= 0)
            want = UndoResult::AllowanceUsed;
        else if (before < 2)
            want = UndoResult::NothingToTakeBack;
        const TakeBack t = g_.takeBack();
        require(t.result == want, "undo follows the turn, the allowance and the stones");
        require(g_.turn() == turn_, "undo leaves the turn as it was");
        if (want == UndoResult::TookBack) {
            for (std::size_t i = 0; i < 2; ++i) {
                const Stone &s = stones_[stones_.size() - 1 - i];
                require(t.freed[i] == PosXY{int16_t(s.col), int16_t(s.row)}, "undo frees the last stone, then the one before");
            }
            stones_.resize(stones_.size() - 2);
            require(g_.moveCount() == before - 2 && g_.undosUsed() == used + (counted ? 1 : 0),
                    "an undo takes back two stones");
        } else {
            require(g_.moveCount() == before && g_.undosUsed() == used, "a refused undo changes nothing");
        }
        checkStones();
    }

    // --- the independent rules ---
    int16_t at(int r, int c) const
    {
        return r >= 1 && r <= g_.size() && c >= 1 && c <= g_.size() ? g_.stoneAt(r, c) : Empty;
    }

    static constexpr std::array<std::pair<int, int>, 4> Lines{{{0, 1}, {1, 0}, {1, 1}, {1, -1}}};

    bool fiveThrough(int r, int c) const
    {
        const int16_t s = at(r, c);
        for (const auto &[dr, dc] : Lines) {
            int n = 1;
            for (int k = 1; at(r + k * dr, c + k * dc) == s; ++k)
                ++n;
            for (int k = 1; at(r - k * dr, c - k * dc) == s; ++k)
                ++n;
            if (n >= 5)
                return true;
        }
        return false;
    }

    // The longest line of colour v a stone on (r, c) would join, each side
    // counted up to four stones.
    int score(int r, int c, int16_t v) const
    {
        int best = 1;
        for (const auto &[dr, dc] : Lines) {
            int n = 1;
            for (int k = 1; k <= 4 && at(r + k * dr, c + k * dc) == v; ++k)
                ++n;
            for (int k = 1; k <= 4 && at(r - k * dr, c - k * dc) == v; ++k)
                ++n;
            best = std::max(best, n);
        }
        return best;
    }

    // The best point of a colour: the highest score above 1, then the point
    // nearest the centre by the larger distance, the smaller column, the smaller row.
    std::pair<int, std::optional<PosXY>> best(int16_t v) const
    {
        const int centre = (g_.size() + 1) / 2;
        int top = 1;
        std::optional<PosXY> pos;
        std::tuple<int, int, int> rank{};
        for (int r = 1; r <= g_.size(); ++r)
            for (int c = 1; c <= g_.size(); ++c) {
                if (at(r, c) != Empty)
                    continue;
                const int s = score(r, c, v);
                const std::tuple<int, int, int> here{std::max(std::abs(r - centre), std::abs(c - centre)), c, r};
                if (s > top || (s == top && pos && here < rank)) {
                    top = s;
                    pos = PosXY{int16_t(c), int16_t(r)};
                    rank = here;
                }
            }
        return {top, pos};
    }

    std::optional<PosXY> greedyChoice() const
    {
        const auto [attack, attackPos] = best(White);
        const auto [defence, defencePos] = best(Black);
        return attack < defence ? defencePos : attackPos;
    }

    // --- invariants ---
    void checkStones() const
    {
        require(g_.moveCount() == int(stones_.size()), "the move count counts the stones played and not taken back");
        int onBoard = 0;
        for (int r = 0; r < GridSide; ++r)
            for (int c = 0; c < GridSide; ++c) {
                const int16_t v = g_.board()[r][c];
                require(v == Empty || v == Black || v == White, "points hold -1, 0 or 1");
                if (v == Empty)
                    continue;
                require(r >= 1 && r <= g_.size() && c >= 1 && c <= g_.size(), "the border never holds a stone");
                ++onBoard;
            }
        require(onBoard == g_.moveCount(), "the stones on the board equal the moves counted");
        for (std::size_t i = 0; i < stones_.size(); ++i) {
            const PosXY h = g_.history()[i];
            require(h.x == stones_[i].col && h.y == stones_[i].row, "the history lists the moves in order");
            require(g_.stoneAt(h.y, h.x) == stones_[i].colour, "each move's stone stands on its point");
        }
    }

    void checkAll() const
    {
        checkStones();
        if (loaded_) {
            require(g_.turn() == turn_, "the game's turn is the one the rules give");
            require(g_.mode() == mode_, "the game plays the mode of its new game");
        }
        require(g_.turn() != Turn::PlayerTwo || g_.mode() == GameMode::TwoPlayers, "player two moves only in a game of two");
        require(g_.turn() != Turn::Computer || g_.mode() == GameMode::Computer, "the computer moves only against a player");
        const int n = g_.size();
        require(n == 15 || n == 17 || n == 19, "the board has 15, 17 or 19 lines");
        require(g_.moveCount() >= 0 && g_.moveCount() <= n * n, "the move count stays in range");
        require(g_.undoAllowance() == UndoAllowance, "every game allows five undos");
        require(g_.undosUsed() >= 0 && g_.undosUsed() <= UndoAllowance, "undos used stay within the allowance");
        require(g_.mode() == GameMode::Computer || g_.undosUsed() == 0, "undos between two players use no allowance");
        require(g_.winner() >= -1 && g_.winner() <= 1, "the winner is -1, 0 or 1");
        const PosXY last = g_.computerLast();
        require(last == PosXY{-1, -1} || (last.x >= 1 && last.x <= n && last.y >= 1 && last.y <= n),
                "the computer's last point is none or on the board");
    }

    fuzz::FuzzInput &in_;
    GomokuGame g_;
    BoardGeometry geometry_;
    std::vector<Stone> stones_;
    int screenHeight_ = 0;
    int playtimes_ = 0;
    int maxTmp_ = 19;
    GameMode mode_ = GameMode::Computer;
    GameMode modeTmp_ = GameMode::Computer;
    bool loaded_ = false;
    Turn turn_ = Turn::PlayerOne;
    PosXY pos_{1, 1};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::FuzzInput in(data, size);
    Harness(in).run();
    return 0;
}
