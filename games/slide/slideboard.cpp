// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "slideboard.h"

#include "randomsource.h"

#include <algorithm>

namespace slide {

SlideBoard::SlideBoard(platform::RandomSource &random) : random_(random) { reset(3); }

void SlideBoard::reset(int n)
{
    boardSize_ = static_cast<std::int16_t>(std::clamp(n, MinBoardSize, MaxBoardSize));
    const int last = squareCount() - 1;
    tiles_.fill(0);
    for (int p = 0; p < last; ++p)
        tiles_[p] = static_cast<std::int16_t>(p + 1);
    blankIndex_ = static_cast<std::int16_t>(last);
    inOrder_ = true;
}

void SlideBoard::shuffle()
{
    do
        walkBlank();
    while (checkOrder());
}

void SlideBoard::walkBlank()
{
    const int n = boardSize_;
    const int moves = n * n * n * n;
    int br = blankIndex_ / n;
    int bc = blankIndex_ % n;
    for (int k = 0; k < moves;) {
        switch (random_.below(4)) {
        case 0:
            if (bc == 0)
                continue;
            --bc;
            break;
        case 1:
            if (bc == n - 1)
                continue;
            ++bc;
            break;
        case 2:
            if (br == 0)
                continue;
            --br;
            break;
        default:
            if (br == n - 1)
                continue;
            ++br;
            break;
        }
        moveBlankTo(br * n + bc);
        ++k;
    }
    inOrder_ = false;
}

void SlideBoard::moveBlankTo(int q)
{
    tiles_[blankIndex_] = tiles_[q];
    tiles_[q] = 0;
    blankIndex_ = static_cast<std::int16_t>(q);
}

bool SlideBoard::bordersBlank(int p) const
{
    const int n = boardSize_;
    if (p < 0 || p >= squareCount())
        return false;
    const int pr = p / n, pc = p % n;
    const int br = blankIndex_ / n, bc = blankIndex_ % n;
    return (pr == br && (pc == bc + 1 || bc == pc + 1))
        || (pc == bc && (pr == br + 1 || br == pr + 1));
}

bool SlideBoard::tryMove(int p)
{
    if (!bordersBlank(p))
        return false;
    moveBlankTo(p);
    return true;
}

bool SlideBoard::checkOrder()
{
    const int last = squareCount() - 1;
    inOrder_ = true;
    for (int p = 0; p < last && inOrder_; ++p)
        inOrder_ = tiles_[p] == p + 1;
    return inOrder_;
}

} // namespace slide
