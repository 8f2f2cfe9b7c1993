// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// A page of the timer and baud-rate window recomputed as a typed clock
// changes: the calculation, the result table, the code box and, on the baud
// page, the alternatives and the standard-rate table; and the same with the
// layout and the offscreen repaint that follow.
#include "frmtiming.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include <benchmark/benchmark.h>

namespace {

// repaint: whether the layout and the repaint that the change posts count,
// or run between the measured changes.
void page(benchmark::State &state, int index, QComboBox *timing::TimingControls::*clock, bool repaint)
{
    frmTiming w(platform::systemServices());
    w.showModeless();
    w.controls().pages->setCurrentIndex(index);
    QApplication::processEvents();
    QComboBox *box = w.controls().*clock;
    bool flip = false;
    for (auto _ : state) {
        box->setCurrentText(flip ? QStringLiteral("12 MHz") : QStringLiteral("11.0592 MHz"));
        flip = !flip;
        if (!repaint)
            state.PauseTiming();
        QApplication::processEvents();
        if (!repaint)
            state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(page, timer, 0, &timing::TimingControls::timerClock, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(page, baud_with_rate_table, 1, &timing::TimingControls::baudClock, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(page, delay, 2, &timing::TimingControls::delayClock, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(page, timer_repainted, 0, &timing::TimingControls::timerClock, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(page, baud_repainted, 1, &timing::TimingControls::baudClock, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(page, delay_repainted, 2, &timing::TimingControls::delayClock, true)->Unit(benchmark::kMicrosecond);

} // namespace
