// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "gomokugame.h"

namespace gomoku {

namespace {

struct Line {
    int dr, dc;
};
constexpr std::array<Line, 4> lines{{{0, 1}, {1, 0}, {1, 1}, {-1, 1}}};

} // namespace

// Both colours in one walk: a direction counts for the colour of the point's
// first neighbour there. The border around the board is empty, so a walk
// stops on it before it could leave the array.
GomokuGame::Scores GomokuGame::lineScores(int r, int k) const
{
    Scores best;
    for (const Line &l : lines) {
        int white = 1; // the stone on the point itself
        int black = 1;
        for (const int sign : {1, -1}) {
            const int dr = sign * l.dr;
            const int dc = sign * l.dc;
            const int16_t first = board_[r + dr][k + dc];
            if (first == Empty)
                continue;
            int run = 1;
            while (run < 4 && board_[r + (run + 1) * dr][k + (run + 1) * dc] == first)
                ++run;
            (first == White ? white : black) += run;
        }
        best.white = std::max(best.white, white);
        best.black = std::max(best.black, black);
    }
    return best;
}

int GomokuGame::lineScore(int r, int k, int16_t v) const
{
    const Scores s = lineScores(r, k);
    return v == White ? s.white : s.black;
}

// Visits each point once, ring by ring from the centre, each ring by column
// and then by row. Only a strictly greater score replaces the best point, so
// this keeps the same point as scanning every whole square again.
GomokuGame::Passes GomokuGame::scanBoth() const
{
    Passes best;
    const auto keep = [](Candidate &c, int score, int r, int k) {
        if (score > c.score) {
            c.score = score;
            c.pos = PosXY{static_cast<int16_t>(k), static_cast<int16_t>(r)};
        }
    };
    const auto visit = [&](int r, int k) {
        if (board_[r][k] != Empty)
            return;
        const Scores s = lineScores(r, k);
        keep(best.attack, s.white, r, k);
        keep(best.defence, s.black, r, k);
    };
    const int c = (size_ + 1) / 2;
    for (int lo = c, hi = c; lo >= 1 && hi <= size_; --lo, ++hi) {
        for (int k = lo; k <= hi; ++k) {
            if (k == lo || k == hi) {
                for (int r = lo; r <= hi; ++r)
                    visit(r, k);
            } else {
                visit(lo, k);
                if (hi != lo)
                    visit(hi, k);
            }
        }
    }
    return best;
}

Candidate GomokuGame::scan(int16_t v) const
{
    const Passes p = scanBoth();
    return v == White ? p.attack : p.defence;
}

std::optional<PosXY> GomokuGame::computerChoice() const
{
    const Passes p = scanBoth();
    if (p.attack.score < p.defence.score)
        return p.defence.pos;
    // Every empty point of a board with stones touches one of them, so
    // attack.pos is empty only on a full board.
    return p.attack.pos;
}

} // namespace gomoku
