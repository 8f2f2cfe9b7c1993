// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// A page of the timer and baud-rate window recomputed as a typed clock
// changes: the calculation, the result table, the code box and, on the baud
// page, the alternatives and the standard-rate table, with the layout and
// the repaint that follow.
#include "frmtiming.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include <benchmark/benchmark.h>

namespace {

void page(benchmark::State &state, int index, QComboBox *timing::TimingControls::*clock)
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
        // The layout and repaint requests the change posted, as the event
        // loop takes them.
        QApplication::processEvents();
    }
}
BENCHMARK_CAPTURE(page, timer, 0, &timing::TimingControls::timerClock)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(page, baud_with_rate_table, 1, &timing::TimingControls::baudClock)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(page, delay, 2, &timing::TimingControls::delayClock)->Unit(benchmark::kMicrosecond);

} // namespace
