// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// One tick of the main window's clock: the whole caption redrawn into the
// 113 x 25 image of its picture box.
#include "mclcd.h"
#include "picturebox.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void captionRedraw(benchmark::State &state)
{
    platform::PictureBox picture;
    picture.resize(113, 25);
    mcLCD lcd;
    lcd.NewLCD(&picture);
    lcd.BackColor(0x00000000);
    lcd.ForeColor(0x0000FF00);
    const QString time = QStringLiteral("23:59:59");
    for (auto _ : state) {
        lcd.Caption(time);
        benchmark::DoNotOptimize(picture.image().constBits());
    }
}
BENCHMARK(captionRedraw);

} // namespace
