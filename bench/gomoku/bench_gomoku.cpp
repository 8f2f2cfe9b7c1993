// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The computer's choice and the win test on a 19 x 19 board, the work done
// inside one press of player one. Aims: a choice under 10 us, a win test
// under 100 ns.
#include "gomokugame.h"

#include <benchmark/benchmark.h>

namespace {

using gomoku::GomokuGame;

// A filled board without five in a row: runs of two in every direction.
int16_t patternColour(int r, int c) { return ((c + 2 * r) / 2) % 2 ? gomoku::White : gomoku::Black; }

GomokuGame centreOpening()
{
    GomokuGame g;
    g.newGame(19);
    g.recordMove(10, 10, gomoku::Black);
    return g;
}

// Forty stones around the centre in the board's pattern.
GomokuGame midGame()
{
    GomokuGame g;
    g.newGame(19);
    for (int r = 7; r <= 13 && g.moveCount() < 40; ++r)
        for (int c = 6; c <= 14 && g.moveCount() < 40; ++c)
            if ((r * 7 + c * 3) % 5 != 0)
                g.recordMove(r, c, patternColour(r, c));
    return g;
}

GomokuGame nearlyFull()
{
    GomokuGame g;
    g.newGame(19);
    for (int r = 1; r <= 19; ++r)
        for (int c = 1; c <= 19; ++c)
            if (r % 6 != 0 || c % 6 != 0)
                g.recordMove(r, c, patternColour(r, c));
    return g;
}

void choice(benchmark::State &state, GomokuGame g)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(g.computerChoice());
}
BENCHMARK_CAPTURE(choice, centreOpening, centreOpening());
BENCHMARK_CAPTURE(choice, midGame, midGame());
BENCHMARK_CAPTURE(choice, nearlyFull, nearlyFull());

// One press of player one as the window makes it: black's stone and its test,
// the computer's answer, then the undo that takes both back.
void turn(benchmark::State &state)
{
    const GomokuGame start = midGame();
    GomokuGame g = start;
    for (auto _ : state) {
        benchmark::DoNotOptimize(g.play(3, 3));
        benchmark::DoNotOptimize(g.computerMove());
        benchmark::DoNotOptimize(g.takeBack());
        if (g.undosLeft() == 0) // the same position with the allowance back
            g = start;
    }
}
BENCHMARK(turn);

void winTest(benchmark::State &state, bool win)
{
    GomokuGame g;
    g.newGame(19);
    for (int c = 8; c <= 12; ++c)
        g.recordMove(10, c, win || c < 12 ? gomoku::Black : gomoku::White);
    for (auto _ : state)
        benchmark::DoNotOptimize(g.isWin(10, 10));
}
BENCHMARK_CAPTURE(winTest, five, true);
BENCHMARK_CAPTURE(winTest, fourOnly, false);

} // namespace

BENCHMARK_MAIN();
