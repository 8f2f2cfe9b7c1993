// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// One tick of the About window's selection sweep with the repaint it causes,
// over a whole sweep of the text (both halves).
#include "frmabout.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

void sweepTick(benchmark::State &state)
{
    QWidget mainWindow;
    frmAbout about(platform::systemServices());
    about.setMainWindow(&mainWindow);
    about.showModeless();
    QApplication::processEvents();
    for (auto _ : state) {
        about.tick();
        QApplication::processEvents();
    }
}
BENCHMARK(sweepTick)->Unit(benchmark::kMicrosecond);

} // namespace
