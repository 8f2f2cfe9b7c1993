// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The falling-blocks window's two heaviest moments: one drop step with its
// blend and the window's repaint, and one landing that removes four rows.
#include "frmeluosi.h"
#include "picturebox.h"
#include "randomsource.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void dropStep(benchmark::State &state)
{
    platform::SystemRandom random(7);
    frmELuoSi w(random);
    w.showModeless();
    blocks::BlocksGame &g = w.game();
    for (auto _ : state) {
        // Keep the piece falling through the open middle of the board.
        if (g.PieceTop >= 14) {
            g.PieceTop = 2;
            g.PieceLeft = 3;
        }
        g.DropStep();
        benchmark::DoNotOptimize(w.picPictureNow->screenImage().constBits());
    }
}
BENCHMARK(dropStep)->Unit(benchmark::kMicrosecond);

// Rows 17..20 full but for column 10, where a standing straight piece lands.
void landingRemovesFourRows(benchmark::State &state)
{
    platform::SystemRandom random(7);
    frmELuoSi w(random);
    w.showModeless();
    blocks::BlocksGame &g = w.game();
    for (auto _ : state) {
        for (std::size_t y = 17; y <= 20; ++y)
            for (std::size_t x = 1; x <= 9; ++x)
                g.Board[x][y] = -1;
        g.PieceType = 1;
        g.TurnCount = 0;
        g.PieceLeft = 9;
        g.PieceTop = 16;
        g.IsMoveDown();
        benchmark::DoNotOptimize(w.picBackGround->image().constBits());
    }
    if (g.RowCount != 4 * static_cast<int32_t>(state.iterations()))
        state.SkipWithError("the landing did not remove four rows");
}
BENCHMARK(landingRemovesFourRows)->Unit(benchmark::kMicrosecond);

} // namespace
