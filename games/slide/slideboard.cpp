// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "slideboard.h"

#include "randomsource.h"

#include <algorithm>

namespace slide {

SlideBoard::SlideBoard(platform::RandomSource &random) : random_(random) { Reset(3); }

void SlideBoard::Reset(int n)
{
    BoardSize_ = static_cast<std::int16_t>(std::clamp(n, MinBoardSize, MaxBoardSize));
    const int last = squareCount() - 1;
    Tiles_.fill(0);
    for (int p = 0; p < last; ++p)
        Tiles_[p] = static_cast<std::int16_t>(p + 1);
    BlankIndex_ = static_cast<std::int16_t>(last);
    InOrder_ = true;
}

void SlideBoard::Shuffle()
{
    do
        walkBlank();
    while (CheckOrder());
}

void SlideBoard::walkBlank()
{
    const int n = BoardSize_;
    const int moves = n * n * n * n;
    int br = BlankIndex_ / n;
    int bc = BlankIndex_ % n;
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
    InOrder_ = false;
}

void SlideBoard::moveBlankTo(int q)
{
    Tiles_[BlankIndex_] = Tiles_[q];
    Tiles_[q] = 0;
    BlankIndex_ = static_cast<std::int16_t>(q);
}

bool SlideBoard::bordersBlank(int p) const
{
    const int n = BoardSize_;
    if (p < 0 || p >= squareCount())
        return false;
    const int pr = p / n, pc = p % n;
    const int br = BlankIndex_ / n, bc = BlankIndex_ % n;
    return (pr == br && (pc == bc + 1 || bc == pc + 1))
        || (pc == bc && (pr == br + 1 || br == pr + 1));
}

bool SlideBoard::TryMove(int p)
{
    if (!bordersBlank(p))
        return false;
    moveBlankTo(p);
    return true;
}

bool SlideBoard::CheckOrder()
{
    const int last = squareCount() - 1;
    InOrder_ = true;
    for (int p = 0; p < last && InOrder_; ++p)
        InOrder_ = Tiles_[p] == p + 1;
    return InOrder_;
}

} // namespace slide
