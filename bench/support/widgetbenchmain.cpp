// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The main of the benchmarks that need widgets: an application object on the
// offscreen platform unless another is asked for, with the program's fonts,
// then Google Benchmark.
#include "fonts.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Text costs what the program's own fonts make it cost.
    platform::installFontSubstitutions();
    QApplication::setFont(platform::songTi(9));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
