// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The sliding-number board driven as its window drives it: sizes 2 to 9 and
// beyond, shuffles with scripted draws, and clicks on any square.
#include "fuzzcheck.h"
#include "fuzzinput.h"
#include "fuzzrandom.h"

#include "slideboard.h"

#include <cstdlib>

using slide::SlideBoard;
using fuzz::require;

namespace {

// Whether the tiles can be slid back into order: the permutation's parity
// must equal the parity of the blank's distance from the bottom-right corner.
bool solvable(const SlideBoard &b)
{
    const int n = b.boardSize(), squares = n * n;
    std::array<int, slide::MaxSquares> at{}; // the value at each square, the blank as the last value
    for (int p = 0; p < squares; ++p)
        at[p] = b.tiles()[p] == 0 ? squares - 1 : b.tiles()[p] - 1;
    int swaps = 0;
    std::array<bool, slide::MaxSquares> seen{};
    for (int p = 0; p < squares; ++p) {
        int length = 0;
        for (int q = p; !seen[q]; q = at[q]) {
            seen[q] = true;
            ++length;
        }
        if (length > 0)
            swaps += length - 1;
    }
    const int blank = b.blankIndex();
    const int distance = (n - 1 - blank / n) + (n - 1 - blank % n);
    return swaps % 2 == distance % 2;
}

bool ordered(const SlideBoard &b)
{
    for (int p = 0; p + 1 < b.squareCount(); ++p)
        if (b.tiles()[p] != p + 1)
            return false;
    return true;
}

void checkBoard(const SlideBoard &b)
{
    const int n = b.boardSize();
    require(n >= slide::MinBoardSize && n <= slide::MaxBoardSize, "the size is 2..9");
    require(b.squareCount() == n * n, "the board has n * n squares");
    std::array<int, slide::MaxSquares> seen{};
    for (int p = 0; p < slide::MaxSquares; ++p) {
        const int t = b.tiles()[p];
        if (p >= n * n) {
            require(t == 0, "squares beyond the board stay empty");
            continue;
        }
        require(t >= 0 && t < n * n, "tiles are 0..n*n-1");
        ++seen[t];
    }
    for (int t = 0; t < n * n; ++t)
        require(seen[t] == 1, "the tiles are a permutation");
    require(b.blankIndex() >= 0 && b.blankIndex() < n * n && b.tiles()[b.blankIndex()] == 0,
            "the blank index is where the blank is");
    require(solvable(b), "every position can be solved");
}

bool borders(int p, int q, int n)
{
    return std::abs(p / n - q / n) + std::abs(p % n - q % n) == 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::FuzzInput in(data, size);
    fuzz::FuzzRandom random(in.hash());
    SlideBoard board(random);
    checkBoard(board);
    require(board.inOrder() && ordered(board), "a new board is ordered");

    while (!in.done()) {
        switch (in.below(4)) {
        case 0: { // the size menu, and sizes no menu offers
            const int n = in.flag() ? in.between(2, 9) : int(int16_t(in.word()));
            board.reset(n);
            require(board.boardSize() == std::clamp(n, 2, 9), "a size out of range is taken as the nearest");
            require(board.inOrder() && ordered(board), "a reset board is ordered");
            break;
        }
        case 1:
            random.script(in, 32);
            board.shuffle();
            require(!board.inOrder() && !ordered(board), "a shuffled board never starts solved");
            break;
        default: { // a click on a square, or on no square at all
            const int p = in.flag() ? in.below(board.squareCount()) : int(int16_t(in.word()));
            const auto before = board.tiles();
            const int blank = board.blankIndex();
            const bool next = p >= 0 && p < board.squareCount() && borders(p, blank, board.boardSize());
            require(board.bordersBlank(p) == next, "a square borders the blank when it shares a side");
            require(board.tryMove(p) == next, "only a tile beside the blank moves");
            auto want = before;
            if (next) {
                want[blank] = before[p];
                want[p] = 0;
            }
            require(board.tiles() == want, "a move slides exactly the clicked tile into the blank");
            require(board.checkOrder() == ordered(board) && board.inOrder() == ordered(board),
                    "the order check matches the tiles");
            break;
        }
        }
        checkBoard(board);
    }
    return 0;
}
