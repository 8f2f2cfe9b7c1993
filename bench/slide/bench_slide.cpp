// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The 9 x 9 shuffle: the blank's 6561-step walk alone, and with the window's
// 81 tile buttons hidden during the walk and shown again after it.
#include "frmpinshu.h"
#include "randomsource.h"
#include "services.h"
#include "slideboard.h"
#include "slidecontrols.h"

#include <QApplication>
#include <QComboBox>

#include <benchmark/benchmark.h>

namespace {

void walk9x9(benchmark::State &state)
{
    platform::SystemRandom random(platform::systemClock(), 1);
    slide::SlideBoard board(random);
    board.reset(9);
    for (auto _ : state) {
        board.shuffle();
        benchmark::DoNotOptimize(board.tiles().data());
    }
}
BENCHMARK(walk9x9)->Unit(benchmark::kMicrosecond);

// With range 1 the buttons that the shuffle moved are repainted too.
void shuffleBoard9x9(benchmark::State &state)
{
    const bool paint = state.range(0) != 0;
    platform::SystemRandom random(platform::systemClock(), 1);
    const platform::Services &real = platform::systemServices();
    platform::Services services{real.clock, random, real.dialogs, real.beep};
    frmPinShu window(services);
    window.showModeless();
    window.controls().cmbSize->setCurrentIndex(7);
    for (auto _ : state) {
        window.ShuffleBoard();
        if (paint)
            QApplication::processEvents();
    }
}
BENCHMARK(shuffleBoard9x9)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
