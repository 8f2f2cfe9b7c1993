// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// A 1,000-character string to the bytes on the wire, for every driver
// preset: laid out on a module as long as the string, then encoded.
#include "segdrivers.h"
#include "segtext.h"

#include <benchmark/benchmark.h>

#include <QString>

using namespace segcalc;

namespace {

void encodeString(benchmark::State &state)
{
    const DriverPreset &p = driverPresets()[std::size_t(state.range(0))];
    QString text;
    while (text.size() < 1000)
        text += QStringLiteral("12.34 HELLO 5678-");
    text.truncate(1000);
    for (auto _ : state) {
        const TextLayout t = layoutText(text, textSet(p.kind), 0, Align::Left);
        const WireWords w = wireWords(p, t.digits, {});
        benchmark::DoNotOptimize(wireBytes(p, w.words));
    }
    state.SetLabel(QString::fromUtf16(p.key.data(), qsizetype(p.key.size())).toStdString());
}

} // namespace

BENCHMARK(encodeString)->DenseRange(0, std::int64_t(driverPresets().size()) - 1)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
