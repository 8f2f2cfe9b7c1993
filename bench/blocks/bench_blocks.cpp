// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The falling-blocks window's two heaviest moments: one drop step with its
// blend and the window's repaint, and one landing that removes four rows.
#include "frmeluosi.h"
#include "picturebox.h"
#include "randomsource.h"
#include "services.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// The window's services, with the benchmark's own random source.
platform::Services services(platform::RandomSource &random)
{
    const platform::Services &real = platform::systemServices();
    return {real.clock, random, real.dialogs, real.beep};
}

// One drop step as the window runs it: the step drawn, the events behind
// it (the repaint among them), then its second half.
void dropStepDrawn(frmELuoSi &w)
{
    blocks::BlocksGame &g = w.game();
    w.draw(g.dropStep());
    QCoreApplication::processEvents();
    w.draw(g.settle());
}

void dropStep(benchmark::State &state)
{
    platform::SystemRandom random(platform::systemClock(), 7);
    platform::Services s = services(random);
    frmELuoSi w(s);
    w.showModeless();
    blocks::BlocksGame &g = w.game();
    for (auto _ : state) {
        // Keep the piece falling through the open middle of the board.
        if (g.state().pieceTop >= 14) {
            blocks::BlocksState moved = g.state();
            moved.pieceTop = 2;
            moved.pieceLeft = 3;
            g.restore(moved);
        }
        dropStepDrawn(w);
        benchmark::DoNotOptimize(w.picPictureNow->screenImage().constBits());
    }
}
BENCHMARK(dropStep)->Unit(benchmark::kMicrosecond);

// Rows 17..20 full but for column 10, where a standing straight piece lands.
void landingRemovesFourRows(benchmark::State &state)
{
    platform::SystemRandom random(platform::systemClock(), 7);
    platform::Services s = services(random);
    frmELuoSi w(s);
    w.showModeless();
    blocks::BlocksGame &g = w.game();
    for (auto _ : state) {
        blocks::BlocksState shaft = g.state();
        for (std::size_t y = 17; y <= 20; ++y)
            for (std::size_t x = 1; x <= 9; ++x)
                shaft.board[x][y] = -1;
        shaft.pieceType = 1;
        shaft.turnCount = 0;
        shaft.pieceLeft = 9;
        shaft.pieceTop = 16;
        g.restore(shaft);
        w.draw(g.landIfResting());
        benchmark::DoNotOptimize(w.picBackGround->image().constBits());
    }
    if (g.state().rowCount != 4 * static_cast<int32_t>(state.iterations()))
        state.SkipWithError("the landing did not remove four rows");
}
BENCHMARK(landingRemovesFourRows)->Unit(benchmark::kMicrosecond);

} // namespace
