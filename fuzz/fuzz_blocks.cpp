// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The falling-blocks game driven as its window drives it: arrow keys, the
// drop timer, the new-game and difficulty menus, closing and opening the
// window, key presses handled between the two halves of a drop step, and
// Yes or No at game over, asked once the events behind the landing have run. A shadow grid, kept from the landings and the row removals the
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

class Harness final {
public:
    explicit Harness(fuzz::FuzzInput &in) : in_(in), random_(in.hash()), game_(random_) {}

    void run()
    {
        open();
        while (!in_.done()) {
            operate(0);
            checkAll();
        }
    }

    // --- what the window does with each change ---
    void paintLanded(int16_t picture, int16_t left, int16_t top)
    {
        settleLanding();
        const Orientation &o = byPicture(picture);
        require(falling_ && picture == falling_->picture && left == falling_->left && top == falling_->top,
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
        ++landings_;
        landingTop_ = top;
        asked_ = false;
    }
    void shiftRowsDown(int16_t row)
    {
        require(row >= 1 && row <= Rows, "a removed row lies in the play area");
        for (int x = 1; x <= Columns; ++x)
            require(shadow_[x][row], "only a full row is removed");
        for (int y = row; y >= 1; --y)
            for (int x = 1; x <= Columns; ++x)
                shadow_[x][y] = shadow_[x][y - 1];
        ++rowsRemoved_;
    }
    void setRowLabel(int32_t rowCount)
    {
        require(rowCount == game_.state().rowCount && rowCount == rowsRemoved_, "the row label counts the rows removed");
    }
    void show(const Step &step)
    {
        for (const Change &change : step.changes) {
            if (const auto *c = std::get_if<Landed>(&change))
                paintLanded(c->picture, c->left, c->top);
            else if (const auto *c = std::get_if<RowRemoved>(&change))
                shiftRowsDown(c->row);
            else if (const auto *c = std::get_if<RowCountShown>(&change))
                setRowLabel(c->rowCount);
            else if (const auto *c = std::get_if<SpriteLoaded>(&change))
                loadSprite(c->picture);
            else if (const auto *c = std::get_if<SpritePlaced>(&change))
                place_ = {c->left, c->top};
            else if (const auto *c = std::get_if<PieceShown>(&change))
                shown_ = c->shown;
            else if (const auto *c = std::get_if<IntervalChanged>(&change))
                setDropInterval(c->milliseconds);
            else if (const auto *c = std::get_if<NextShown>(&change))
                next_ = c->picture;
        }
    }
    bool askTryAgain()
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
    void loadSprite(int16_t picture)
    {
        require(picture >= FirstPicture && picture <= LastPicture, "sprite pictures are 11..29");
        sprite_ = picture;
    }
    void setDropInterval(int32_t ms)
    {
        require(ms > 0, "the drop timer gets a positive interval");
        interval_ = ms;
    }
    bool processPendingEvents()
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
        show(game_.load());
    }

    int overlap() const
    {
        int n = 0;
        for (const Cell &c : cellsOf(game_.current(), game_.state().pieceLeft, game_.state().pieceTop))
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

    // One thing the window does. Between the halves of a drop step, nesting > 0.
    void operate(int nesting)
    {
        if (!loaded_) {
            if (in_.below(4) == 0)
                open();
            return;
        }
        const int op = in_.below(nesting ? 9 : 10);
        // Keys and ticks reach the game only while a piece is falling, and
        // nothing moves while a game over waits for its answer.
        if (op <= 4 && (!game_.state().pieceShown || game_.state().awaitingAnswer))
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
            landingTop_.reset();
            show(game_.newGame());
            break;
        case 6: show(game_.setDifficulty(int16_t(in_.between(1, 10)))); break;
        case 7: loaded_ = false; break; // closed
        case 8: open(); break;           // closed and opened again
        default: random_.script(in_, 4); break; // the types to come
        }
    }

    void sideways(int d)
    {
        const Orientation &o = game_.current();
        const int left = game_.state().pieceLeft, top = game_.state().pieceTop;
        bool free = d < 0 ? left >= 1 : left + o.width < Columns;
        for (const Cell &c : cellsOf(o, left, top))
            free = free && !shadow_[c.x + d][c.y];
        show(d < 0 ? game_.moveLeft() : game_.moveRight());
        require(game_.state().pieceLeft == (free ? left + d : left) && game_.state().pieceTop == top,
                "a sideways move goes exactly when the wall and the cells beside allow it");
        if (free)
            require(overlap() == 0, "a piece moved sideways covers no filled cell");
    }

    void turn()
    {
        const Orientation &o = game_.current();
        const int left = game_.state().pieceLeft, top = game_.state().pieceTop, turns = game_.state().turnCount;
        const bool boxFree = boxEmpty(o, left, top);
        show(game_.turn());
        const bool turned = game_.state().turnCount != turns;
        if (!turned) {
            require(game_.state().pieceLeft == left && game_.state().pieceTop == top, "a refused turn leaves the piece");
            return;
        }
        require(game_.state().pieceType != 7, "the square never turns");
        require(boxFree, "a piece whose box covers a filled cell never turns");
        const Orientation &now = game_.current();
        require(now.index == (o.index + 1) % orientationCount(o.type), "a turn moves on one orientation");
        require(boxInside(now, game_.state().pieceLeft, game_.state().pieceTop), "a turned box stays in the play area");
        require(boxEmpty(now, game_.state().pieceLeft, game_.state().pieceTop), "a turned box lies on empty cells");
    }

    void drop()
    {
        drops_.push_back({game_.state().pieceLeft, game_.state().pieceTop, overlap(), landings_});
        falling_ = Falling{game_.current().picture, game_.state().pieceLeft, game_.state().pieceTop};
        show(game_.dropStep());
        falling_.reset();
        bool stays = processPendingEvents();
        if (stays && game_.state().awaitingAnswer) {
            show(game_.answerTryAgain(askTryAgain()));
            stays = processPendingEvents();
        }
        if (stays)
            show(game_.settle());
        drops_.pop_back();
    }

    // Between the halves of a drop step, before any key that waited: without
    // a landing the piece has moved down one row and covers no more filled
    // cells than before.
    void judgeDrop()
    {
        if (drops_.empty() || drops_.back().judged)
            return;
        DropFrame &f = drops_.back();
        f.judged = true;
        if (landings_ != f.landings)
            return;
        require(game_.state().pieceLeft == f.left && game_.state().pieceTop == f.top + 1, "a drop step moves the piece down one row");
        require(overlap() <= f.overlap, "falling never covers a filled cell");
    }

    // After a landing, the game-over question came exactly for a piece in row 1 or 2.
    void settleLanding()
    {
        if (!landingTop_ || game_.state().awaitingAnswer)
            return;
        require(asked_ == (*landingTop_ <= 1), "the game-over question follows the landing row");
        landingTop_.reset();
    }

    void checkBoard() const
    {
        for (int x = 0; x <= Columns; ++x)
            for (int y = 0; y <= Rows; ++y) {
                const int16_t v = game_.state().board[x][y];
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
        require(game_.state().pieceType >= 1 && game_.state().pieceType <= PieceTypes, "the piece type is 1..7");
        require(game_.state().nextType >= 1 && game_.state().nextType <= PieceTypes, "the next type is 1..7");
        require(game_.state().turnCount >= 0, "the turn count is never negative");
        require(game_.state().rowCount == rowsRemoved_, "the row count is the number of rows removed");
        require(game_.state().dropInterval > 0 && game_.state().dropInterval == interval_, "the timer runs at the drop interval");
        if (!loaded_)
            return;
        require(shown_ == game_.state().pieceShown, "the sprite is shown exactly while a piece falls");
        if (game_.state().pieceShown) {
            const Orientation &o = game_.current();
            require(boxInside(o, game_.state().pieceLeft, game_.state().pieceTop), "the falling piece stays in the play area");
            require(sprite_ == o.picture, "the sprite shows the piece's orientation");
            require(place_ && place_->first == game_.state().pieceLeft && place_->second == game_.state().pieceTop,
                    "the sprite stands where the piece is");
            require(next_ == firstPicture(game_.state().nextType), "the preview shows the next type");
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
    // The piece as the drop step being shown found it.
    struct Falling {
        int picture, left, top;
    };
    std::optional<Falling> falling_;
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
