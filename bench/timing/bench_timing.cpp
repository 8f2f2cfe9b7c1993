// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// What one page of the calculator computes when an input changes: the
// result, its figures and its code; for the baud page also the ranked
// alternatives and the twelve standard rates. The slow cases are the ones
// with the most searching: an STM32 interval whose ticks have no exact
// PSC/ARR pair and a delay of many cycles with no exact two-loop fit.
#include "timingcli.h"
#include "code.h"
#include "figures.h"

#include <benchmark/benchmark.h>

using namespace timing;

namespace {

void timerPage(benchmark::State &state, TimerRequest q, Dialect d)
{
    for (auto _ : state) {
        const TimerResult r = computeTimer(q);
        benchmark::DoNotOptimize(timerFigures(q, r));
        benchmark::DoNotOptimize(timerCode(q, r, d));
    }
}
BENCHMARK_CAPTURE(timerPage, classic_1ms, TimerRequest{Core::Classic12T, 0, 1, Rational{12000000}, Rational{1, 1000}},
                  Dialect::Keil)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(timerPage, classic_1s_split, TimerRequest{Core::Classic12T, 0, 1, Rational{11059200}, Rational{1}},
                  Dialect::Sdcc)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(timerPage, avr_timer2, TimerRequest{Core::Avr, 2, 0, Rational{16000000}, Rational{7, 1000}}, Dialect::Avr)
    ->Unit(benchmark::kMicrosecond);
// 1.0000007 s at 168 MHz: 168000117.6 ticks, no exact pair, every PSC tried.
BENCHMARK_CAPTURE(timerPage, stm32_no_exact_pair,
                  TimerRequest{Core::Stm32, 2, 0, Rational{168000000}, Rational{10000007, 10000000}}, Dialect::Stm32)
    ->Unit(benchmark::kMicrosecond);

void baudPage(benchmark::State &state, BaudRequest q)
{
    for (auto _ : state) {
        const BaudResult r = computeBaud(q);
        benchmark::DoNotOptimize(baudFigures(q, r));
        benchmark::DoNotOptimize(alternatives(q));
        benchmark::DoNotOptimize(standardTable(q));
        benchmark::DoNotOptimize(baudCode(q, r, is8051(q.core) ? Dialect::Keil : Dialect::Avr));
    }
}
BENCHMARK_CAPTURE(baudPage, classic_12MHz_9600, BaudRequest{Core::Classic12T, 1, 2, false, false, false, Rational{12000000}, 9600})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(baudPage, avr_16MHz_115200, BaudRequest{Core::Avr, 1, 2, false, false, false, Rational{16000000}, 115200})
    ->Unit(benchmark::kMicrosecond);

void delayPage(benchmark::State &state, DelayRequest q)
{
    for (auto _ : state) {
        const DelayResult r = computeDelay(q);
        benchmark::DoNotOptimize(delayFigures(q, r));
        benchmark::DoNotOptimize(delayCode(q, r, Dialect::Keil));
    }
}
BENCHMARK_CAPTURE(delayPage, ms10_12MHz, DelayRequest{Core::Classic12T, Rational{12000000}, Rational{1, 100}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(delayPage, s10_33MHz, DelayRequest{Core::Classic12T, Rational{33177600}, Rational{10}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(delayPage, prime_cycles, DelayRequest{Core::Classic12T, Rational{12000000}, Rational{7919, 1000}})
    ->Unit(benchmark::kMicrosecond);

// A whole subcommand as the program runs it, from its words to its output
// (the program's start is not in it).
void subcommand(benchmark::State &state, const char *line)
{
    QStringList words = QString::fromLatin1(line).split(u' ');
    const platform::cli::Subcommand *row = platform::cli::find(subcommands(), words.takeFirst());
    for (auto _ : state) {
        QString in;
        QString out;
        QString err;
        QTextStream i(&in);
        QTextStream o(&out);
        QTextStream e(&err);
        platform::cli::Streams io{i, o, e};
        benchmark::DoNotOptimize(platform::cli::run(*row, words, io));
    }
}
BENCHMARK_CAPTURE(subcommand, timer_keil, "timer --clock 11.0592MHz --interval 1s --format keil")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(subcommand, baud_rates_json, "baud --clock 11.0592MHz --rates --format json")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(subcommand, baud_with_alternatives, "baud --clock 12MHz --baud 9600")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(subcommand, delay_sdcc, "delay --clock 33.1776MHz --time 10s --format sdcc")
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
