// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The falling-blocks game driven as its window drives it: arrow keys, the
// drop timer, the new-game and difficulty menus, closing and opening the
// window, key presses handled while a drop step yields, and Yes or No at
// game over. A shadow grid, kept from the landings and the row removals the
// game reports, must match the game's board at every step.
#include "fuzzcheck.h"
#include "fuzzinput.h"
#include "fuzzrandom.h"

#include "blocksgame.h"

#include <optional>
#include <vector>

using namespace blocks;
using fuzz::require;

namespace {

using Shadow = std::array<std::array<bool, Rows + 2>, Columns + 2>;

struct Cell {
    int x, y;
};

std::array<Cell, 4> cellsOf(const Orientation &o, int left, int top)
{
    std::array<Cell, 4> out{};
    for (std::size_t k = 0; k < 4; ++k)
        out[k] = {left + 1 + o.cells[k].dx, top + 1 + o.cells[k].dy};
    return out;
}

bool inPiece(const std::array<Cell, 4> &cells, int x, int y)
{
    for (const Cell &c : cells)
        if (c.x == x && c.y == y)
            return true;
    return false;
}

bool boxInside(const Orientation &o, int left, int top)
{
    return left >= 0 && left + o.width <= Columns && top >= 0 && top + o.height <= Rows;
}

// What a drop step looked like when it started, to judge its plain move down.
struct DropFrame {
    int left, top, overlap;
    long long landings;
    bool judged = false;
};

class Harness final : public BlocksView {
public:
    explicit Harness(fuzz::FuzzInput &in) : in_(in), random_(in.hash()), game_(*this, random_) {}

    void run()
    {
        open();
        while (!in_.done()) {
            operate(0);
            checkAll();
        }
    }

    // --- BlocksView ---
    void paintLanded(int16_t picture, int16_t left, int16_t top) override
    {
        settleLanding();
        const Orientation &o = game_.current();
        require(picture == o.picture && left == game_.PieceLeft && top == game_.PieceTop,
                "the landed picture is the falling piece at its place");
        require(boxInside(o, left, top), "a piece lands inside the play area");
        const std::array<Cell, 4> cells = cellsOf(o, left, top);
        bool resting = false;
        for (const Cell &c : cells)
            if (!inPiece(cells, c.x, c.y + 1) && (c.y == Rows || shadow_[c.x][c.y + 1]))
                resting = true;
        require(resting, "a piece lands only when a bottom cell rests on the floor or the heap");
        for (const Cell &c : cells)
            shadow_[c.x][c.y] = true;
        checkBoard();
        ++landings_;
        landingTop_ = top;
        asked_ = false;
    }
    void shiftRowsDown(int16_t row) override
    {
        require(row >= 1 && row <= Rows, "a removed row lies in the play area");
        for (int x = 1; x <= Columns; ++x)
            require(shadow_[x][row], "only a full row is removed");
        for (int y = row; y >= 1; --y)
            for (int x = 1; x <= Columns; ++x)
                shadow_[x][y] = shadow_[x][y - 1];
        ++rowsRemoved_;
    }
    void clearBoardImage() override {}
    void setRowLabel(int32_t rowCount) override
    {
        require(rowCount == game_.RowCount && rowCount == rowsRemoved_, "the row label counts the rows removed");
    }
    void setCaption(int16_t) override {}
    bool askTryAgain() override
    {
        require(landingTop_ && *landingTop_ <= 1, "game over only for a piece that landed in row 1 or 2");
        asked_ = true;
        const bool yes = in_.flag();
        if (yes) { // the new game clears the board and the row count
            shadow_ = {};
            rowsRemoved_ = 0;
        }
        random_.script(in_, 2);
        return yes;
    }
    void loadSprite(int16_t picture) override
    {
        require(picture >= FirstPicture && picture <= LastPicture, "sprite pictures are 11..29");
        sprite_ = picture;
    }
    void placeSprite(int16_t left, int16_t top, SpriteLook) override { place_ = {left, top}; }
    void setPieceShown(bool shown) override { shown_ = shown; }
    void setDropInterval(int32_t ms) override
    {
        require(ms > 0, "the drop timer gets a positive interval");
        interval_ = ms;
    }
    void showNext(std::optional<int16_t> picture) override { next_ = picture; }
    bool processPendingEvents() override
    {
        judgeDrop();
        checkAll();
        const long long load = loads_;
        if (depth_ < 3) {
            ++depth_;
            for (int n = in_.below(3); n > 0 && loaded_ && loads_ == load; --n) {
                operate(depth_);
                checkAll();
            }
            --depth_;
        }
        return loaded_ && loads_ == load;
    }

private:
    void open()
    {
        random_.script(in_, 2);
        shadow_ = {};
        rowsRemoved_ = 0;
        landingTop_.reset();
        loaded_ = true;
        ++loads_;
        game_.Load();
    }

    int overlap() const
    {
        int n = 0;
        for (const Cell &c : cellsOf(game_.current(), game_.PieceLeft, game_.PieceTop))
            n += c.x >= 0 && c.x <= Columns + 1 && c.y >= 0 && c.y <= Rows + 1 && shadow_[c.x][c.y];
        return n;
    }

    bool boxEmpty(const Orientation &o, int left, int top) const
    {
        for (int x = left + 1; x <= left + o.width; ++x)
            for (int y = top + 1; y <= top + o.height; ++y)
                if (shadow_[x][y])
                    return false;
        return true;
    }

    // One thing the window does. While a drop step yields, nesting > 0.
    void operate(int nesting)
    {
        if (!loaded_) {
            if (in_.below(4) == 0)
                open();
            return;
        }
        const int op = in_.below(nesting ? 9 : 10);
        // Keys and ticks reach the game only while a piece is falling.
        if (op <= 4 && !game_.PieceShown)
            return;
        switch (op) {
        case 0: sideways(-1); break;
        case 1: sideways(+1); break;
        case 2: turn(); break;
        case 3:
        case 4: drop(); break; // Down, or a tick of the timer
        case 5:
            random_.script(in_, 2);
            shadow_ = {};
            game_.NewGame();
            break;
        case 6: game_.SetDifficulty(int16_t(in_.between(1, 10))); break;
        case 7: loaded_ = false; break; // closed
        case 8: open(); break;           // closed and opened again
        default: random_.script(in_, 4); break; // the types to come
        }
    }

    void sideways(int d)
    {
        const Orientation &o = game_.current();
        const int left = game_.PieceLeft, top = game_.PieceTop;
        bool free = d < 0 ? left >= 1 : left + o.width < Columns;
        for (const Cell &c : cellsOf(o, left, top))
            free = free && !shadow_[c.x + d][c.y];
        d < 0 ? game_.MoveLeft() : game_.MoveRight();
        require(game_.PieceLeft == (free ? left + d : left) && game_.PieceTop == top,
                "a sideways move goes exactly when the wall and the cells beside allow it");
        if (free)
            require(overlap() == 0, "a piece moved sideways covers no filled cell");
    }

    void turn()
    {
        const Orientation &o = game_.current();
        const int left = game_.PieceLeft, top = game_.PieceTop, turns = game_.TurnCount;
        const bool boxFree = boxEmpty(o, left, top);
        game_.Turn();
        const bool turned = game_.TurnCount != turns;
        if (!turned) {
            require(game_.PieceLeft == left && game_.PieceTop == top, "a refused turn leaves the piece");
            return;
        }
        require(game_.PieceType != 7, "the square never turns");
        require(boxFree, "a piece whose box covers a filled cell never turns");
        const Orientation &now = game_.current();
        require(now.index == (o.index + 1) % orientationCount(o.type), "a turn moves on one orientation");
        require(boxInside(now, game_.PieceLeft, game_.PieceTop), "a turned box stays in the play area");
        require(boxEmpty(now, game_.PieceLeft, game_.PieceTop), "a turned box lies on empty cells");
    }

    void drop()
    {
        drops_.push_back({game_.PieceLeft, game_.PieceTop, overlap(), landings_});
        game_.DropStep();
        drops_.pop_back();
    }

    // Inside a drop step, before any key it yields to: without a landing the
    // piece has moved down one row and covers no more filled cells than before.
    void judgeDrop()
    {
        if (drops_.empty() || drops_.back().judged)
            return;
        DropFrame &f = drops_.back();
        f.judged = true;
        if (landings_ != f.landings)
            return;
        require(game_.PieceLeft == f.left && game_.PieceTop == f.top + 1, "a drop step moves the piece down one row");
        require(overlap() <= f.overlap, "falling never covers a filled cell");
    }

    // After a landing, the game-over question came exactly for a piece in row 1 or 2.
    void settleLanding()
    {
        if (!landingTop_)
            return;
        require(asked_ == (*landingTop_ <= 1), "the game-over question follows the landing row");
        landingTop_.reset();
    }

    void checkBoard() const
    {
        for (int x = 0; x <= Columns; ++x)
            for (int y = 0; y <= Rows; ++y) {
                const int16_t v = game_.Board[x][y];
                require(v == 0 || v == -1, "board cells are 0 or -1");
                require(v == (shadow_[x][y] ? -1 : 0), "the board holds exactly the landed cells less the removed rows");
            }
    }

    void checkAll()
    {
        settleLanding();
        checkBoard();
        for (int y = 1; y <= Rows; ++y) {
            bool full = true;
            for (int x = 1; x <= Columns; ++x)
                full = full && shadow_[x][y];
            require(!full, "no full row stays on the board");
        }
        require(game_.PieceType >= 1 && game_.PieceType <= PieceTypes, "the piece type is 1..7");
        require(game_.NextType >= 1 && game_.NextType <= PieceTypes, "the next type is 1..7");
        require(game_.TurnCount >= 0, "the turn count is never negative");
        require(game_.RowCount == rowsRemoved_, "the row count is the number of rows removed");
        require(game_.DropInterval > 0 && game_.DropInterval == interval_, "the timer runs at the drop interval");
        if (!loaded_)
            return;
        require(shown_ == game_.PieceShown, "the sprite is shown exactly while a piece falls");
        if (game_.PieceShown) {
            const Orientation &o = game_.current();
            require(boxInside(o, game_.PieceLeft, game_.PieceTop), "the falling piece stays in the play area");
            require(sprite_ == o.picture, "the sprite shows the piece's orientation");
            require(place_ && place_->first == game_.PieceLeft && place_->second == game_.PieceTop,
                    "the sprite stands where the piece is");
            require(next_ == firstPicture(game_.NextType), "the preview shows the next type");
        } else {
            require(!next_, "a stopped game shows no preview");
        }
    }

    fuzz::FuzzInput &in_;
    fuzz::FuzzRandom random_;
    BlocksGame game_;
    Shadow shadow_{};
    long long rowsRemoved_ = 0;
    long long landings_ = 0;
    long long loads_ = 0;
    std::optional<int> landingTop_;
    bool asked_ = false;
    bool loaded_ = false;
    int depth_ = 0;
    std::vector<DropFrame> drops_;
    int16_t sprite_ = 0;
    std::optional<std::pair<int, int>> place_;
    bool shown_ = false;
    int32_t interval_ = 0;
    std::optional<int16_t> next_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::FuzzInput in(data, size);
    Harness(in).run();
    return 0;
}
