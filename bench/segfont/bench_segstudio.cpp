// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The display font studio opened and drawn once, as a click in the tools
// menu opens it: its controls made, filled, laid out and painted.
#include "frmsegfont.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

void openWindow(benchmark::State &state)
{
    for (auto _ : state) {
        frmSegFont w(platform::systemServices());
        w.showModeless();
        benchmark::DoNotOptimize(w.grab());
        w.unload();
        state.PauseTiming();
        QApplication::processEvents(); // the retired controls go here
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(openWindow)->Unit(benchmark::kMillisecond);
