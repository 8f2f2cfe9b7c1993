#include "gomokugame.h"

namespace gomoku {

int GomokuGame::lineScore(int r, int k, int16_t v) const
{
    struct Line {
        int dr, dc;
    };
    static constexpr std::array<Line, 4> lines{{{0, 1}, {1, 0}, {1, 1}, {-1, 1}}};

    int best = 1;
    for (const Line &l : lines) {
        int count = 1; // the stone on the point itself
        for (const int sign : {1, -1}) {
            int rr = r;
            int kk = k;
            for (int step = 0; step < 4; ++step) {
                rr += sign * l.dr;
                kk += sign * l.dc;
                if (!onBoard(rr) || !onBoard(kk) || qipan[rr][kk] != v)
                    break;
                ++count;
            }
        }
        if (count > best)
            best = count;
    }
    return best;
}

// Visits each point once, ring by ring from the centre, each ring by column
// and then by row. Only a strictly greater score replaces the best point, so
// this keeps the same point as scanning every whole square again.
Candidate GomokuGame::scan(int16_t v) const
{
    Candidate best;
    const auto visit = [&](int r, int k) {
        if (qipan[r][k] != Empty)
            return;
        const int s = lineScore(r, k, v);
        if (s > best.score) {
            best.score = s;
            best.pos = PosXY{static_cast<int16_t>(k), static_cast<int16_t>(r)};
        }
    };
    const int c = (MaxNum + 1) / 2;
    for (int lo = c, hi = c; lo >= 1 && hi <= MaxNum; --lo, ++hi) {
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

std::optional<PosXY> GomokuGame::computerChoice() const
{
    const Candidate attack = scan(White);
    const Candidate defence = scan(Black);
    if (attack.score < defence.score)
        return defence.pos;
    // Every empty point of a board with stones touches one of them, so
    // attack.pos is empty only on a full board.
    return attack.pos;
}

} // namespace gomoku
