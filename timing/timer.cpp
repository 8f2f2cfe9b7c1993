// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "timer.h"

#include <algorithm>
#include <array>
#include <span>

namespace timing {

namespace {

constexpr std::int64_t MaxSoftwareCount = 65535;

struct Prescaler {
    int divide;
    unsigned cs; // the clock-select bits
};
constexpr std::array<Prescaler, 5> AvrPrescalers = {{{1, 1}, {8, 2}, {64, 3}, {256, 4}, {1024, 5}}};
constexpr std::array<Prescaler, 7> AvrTimer2Prescalers = {
    {{1, 1}, {8, 2}, {32, 3}, {64, 4}, {128, 5}, {256, 6}, {1024, 7}}};

// Counts of a hardware period of the 8051 timer and mode.
std::int64_t counts8051(Core core, int timer, int mode)
{
    if (timer == 2 || mode == 1 || (mode == 0 && isStc(core)))
        return 65536;
    return mode == 0 ? 8192 : 256;
}

TimerResult failed(Reason why)
{
    TimerResult r;
    r.fault = std::move(why);
    return r;
}

void finish(TimerResult &r, const Rational &clock, const Rational &wanted)
{
    r.period = Rational{r.counts * r.clocksPerCount} / clock;
    r.actual = r.period * Rational{r.softwareCount};
    r.errorPercent = errorPercent(r.actual, wanted);
}

Reason tooLong(const Rational &longest)
{
    return reason(u"时间超出软件计数的范围（硬件周期最长 %1，最多 65535 次）",
                  u"interval beyond the software count (hardware period at most %1, 65535 times)",
                  QString::number(longest.toDouble() * 1e3, 'g', 6) + QStringLiteral(" ms"));
}

void reload8051(TimerResult &r, const TimerRequest &q)
{
    const int t = q.timer;
    const std::int64_t max = counts8051(q.core, t, q.mode);
    const unsigned reload = unsigned(max - r.counts);
    const QString n = QString::number(t);
    if (t == 2 && !isStc(q.core)) {
        r.registers = {{QStringLiteral("RCAP2H"), reload >> 8}, {QStringLiteral("RCAP2L"), reload & 0xFF},
                       {QStringLiteral("T2CON"), 0x04}, {QStringLiteral("IE"), 0xA0}};
        r.autoReload = true;
        return;
    }
    if (t == 2) { // STC Timer 2: always 16-bit auto-reload, run by AUXR
        r.registers = {{QStringLiteral("T2H"), reload >> 8}, {QStringLiteral("T2L"), reload & 0xFF},
                       {QStringLiteral("AUXR"), q.core == Core::Stc1T ? 0x14u : 0x10u},
                       {QStringLiteral("IE2"), 0x04}, {QStringLiteral("IE"), 0x80}};
        r.autoReload = true;
        return;
    }
    unsigned th = reload >> 8;
    unsigned tl = reload & 0xFF;
    if (q.mode == 0 && !isStc(q.core)) {
        th = reload >> 5;
        tl = reload & 0x1F;
    } else if (q.mode == 2) {
        th = tl = reload;
    }
    r.registers = {{QStringLiteral("TMOD"), unsigned(q.mode) << (4 * t)},
                   {QStringLiteral("TH") + n, th}, {QStringLiteral("TL") + n, tl}};
    if (isStc(q.core))
        r.registers.push_back({QStringLiteral("AUXR"), q.core == Core::Stc1T ? (t == 0 ? 0x80u : 0x40u) : 0x00u});
    r.registers.push_back({QStringLiteral("TCON"), t == 0 ? 0x10u : 0x40u});
    r.registers.push_back({QStringLiteral("IE"), t == 0 ? 0x82u : 0x88u});
    r.autoReload = q.mode == 2 || (q.mode == 0 && isStc(q.core));
}

TimerResult timer8051(const TimerRequest &q)
{
    TimerResult r;
    if (q.timer < 0 || q.timer > 2)
        return failed(reason(u"8051 的定时器是 0、1 或 2", u"an 8051 timer is 0, 1 or 2"));
    if (q.timer != 2 && (q.mode < 0 || q.mode > 2))
        return failed(reason(u"方式应是 0、1 或 2", u"the mode must be 0, 1 or 2"));
    r.clocksPerCount = clocksPerCount(q.core);
    const std::int64_t max = counts8051(q.core, q.timer, q.mode);
    const Rational countRate = q.clock / Rational{r.clocksPerCount};
    r.longest = Rational{max} / countRate;
    const Split s = splitCounts(q.interval * countRate, max, countRate);
    if (s.counts == 0)
        return failed(tooLong(r.longest));
    r.counts = s.counts;
    r.softwareCount = s.times;
    reload8051(r, q);
    finish(r, q.clock, q.interval);
    return r;
}

TimerResult timerAvr(const TimerRequest &q)
{
    if (q.timer < 0 || q.timer > 2)
        return failed(reason(u"AVR 的定时器是 0、1 或 2", u"an AVR timer is 0, 1 or 2"));
    const std::int64_t max = q.timer == 1 ? 65536 : 256;
    const std::span<const Prescaler> list =
        q.timer == 2 ? std::span<const Prescaler>(AvrTimer2Prescalers) : std::span<const Prescaler>(AvrPrescalers);
    TimerResult best;
    Rational bestError{-1};
    for (const Prescaler &p : list) {
        const Rational rate = q.clock / Rational{p.divide};
        const Split s = splitCounts(q.interval * rate, max, rate);
        if (s.counts == 0)
            continue;
        const Rational error = (Rational{s.counts * s.times} / rate - q.interval).abs();
        const bool better = bestError.num < 0 || error < bestError ||
                            (error == bestError && s.times < best.softwareCount);
        if (!better)
            continue;
        bestError = error;
        best.counts = s.counts;
        best.softwareCount = s.times;
        best.clocksPerCount = p.divide;
        best.prescaler = p.divide;
        const unsigned ocr = unsigned(s.counts - 1);
        const QString n = QString::number(q.timer);
        const unsigned wgm = q.timer == 1 ? 0x08 : 0x00; // WGM12 in TCCR1B; WGMn1 in TCCRnA
        best.registers = {{QStringLiteral("TCCR") + n + u'A', q.timer == 1 ? 0x00u : 0x02u},
                          {QStringLiteral("TCCR") + n + u'B', wgm | p.cs},
                          {QStringLiteral("OCR") + n + u'A', ocr, q.timer == 1 ? 16 : 8},
                          {QStringLiteral("TIMSK") + n, 0x02}};
    }
    const std::span<const Prescaler> all = list;
    best.longest = Rational{max * all.back().divide} / q.clock;
    if (bestError.num < 0)
        return failed(tooLong(best.longest));
    best.autoReload = true;
    finish(best, q.clock, q.interval);
    return best;
}

TimerResult timerStm32(const TimerRequest &q)
{
    if (q.timer < 2 || q.timer > 5)
        return failed(reason(u"STM32 通用定时器是 TIM2～TIM5", u"an STM32 general timer is TIM2 to TIM5"));
    constexpr std::int64_t most = std::int64_t(65536) * 65536;
    TimerResult r;
    r.longest = Rational{most} / q.clock;
    const Split s = splitCounts(q.interval * q.clock, most, q.clock);
    if (s.counts == 0)
        return failed(tooLong(r.longest));
    // The pair with the smallest error; ties go to the smallest PSC. With the
    // ticks as a/b, the error of (PSC+1)(ARR+1) is |(PSC+1)(ARR+1)b - a| / b,
    // so the numerators compare alone.
    const Rational ticks = q.interval * q.clock / Rational{s.times};
    const __int128 a = ticks.num;
    const __int128 b = ticks.den;
    const std::int64_t firstPsc = std::max<std::int64_t>(0, (ticks / Rational{65536}).ceil() - 1);
    std::int64_t bestPsc = 0;
    std::int64_t bestArr = 0;
    __int128 bestError = -1;
    for (std::int64_t psc = firstPsc; psc < 65536; ++psc) {
        const __int128 step = b * (psc + 1);
        const std::int64_t arr = std::clamp<std::int64_t>(std::int64_t((2 * a + step) / (2 * step)), 1, 65536);
        __int128 error = step * arr - a;
        if (error < 0)
            error = -error;
        if (bestError < 0 || error < bestError) {
            bestError = error;
            bestPsc = psc;
            bestArr = arr;
            if (error == 0)
                break;
        }
    }
    r.counts = bestArr;
    r.clocksPerCount = bestPsc + 1;
    r.prescaler = int(bestPsc + 1);
    r.softwareCount = s.times;
    r.autoReload = true;
    r.registers = {{QStringLiteral("PSC"), unsigned(bestPsc), 16}, {QStringLiteral("ARR"), unsigned(bestArr - 1), 16}};
    finish(r, q.clock, q.interval);
    return r;
}

} // namespace

Split splitCounts(const Rational &counts, std::int64_t most, const Rational &countsPerSecond)
{
    const std::int64_t whole = counts.rounded();
    if (whole <= most)
        return {std::max<std::int64_t>(whole, 1), 1};
    const std::int64_t first = (counts / Rational{most}).ceil();
    if (first > MaxSoftwareCount)
        return {0, 0};
    // With counts = a/b and a millisecond of c/d counts, the error of n·k is
    // |n·k·b - a| / b and n counts are whole milliseconds when n·d/c is
    // whole: integer work only.
    const __int128 a = counts.num;
    const __int128 b = counts.den;
    const Rational perMs = countsPerSecond / Rational{1000};
    const __int128 c = perMs.num;
    const __int128 d = perMs.den;
    Split best{0, 0};
    __int128 bestError = -1;
    bool bestWholeMs = false;
    const std::int64_t last = std::min(MaxSoftwareCount, first * 4 + 256);
    for (std::int64_t k = first; k <= last; ++k) {
        const __int128 step = b * k;
        const std::int64_t n = std::min<std::int64_t>(std::int64_t((2 * a + step) / (2 * step)), most);
        __int128 error = step * n - a;
        if (error < 0)
            error = -error;
        const bool wholeMs = (__int128(n) * d) % c == 0;
        if (bestError < 0 || error < bestError || (error == bestError && wholeMs && !bestWholeMs)) {
            best = {n, k};
            bestError = error;
            bestWholeMs = wholeMs;
        }
        if (bestError == 0 && bestWholeMs)
            break;
    }
    return best;
}

QString modeNote(Core core, int mode)
{
    if (isStc(core) && mode == 0)
        return QStringLiteral("STC: 方式 0 是 16 位自动重装");
    switch (mode) {
    case 0: return QStringLiteral("13 位：TH 为高 8 位，TL 为低 5 位");
    case 1: return QStringLiteral("16 位，中断里重装 TH/TL");
    default: return QStringLiteral("8 位自动重装，TH = TL");
    }
}

TimerResult computeTimer(const TimerRequest &q)
{
    if (q.clock.num <= 0 || q.interval.num <= 0)
        return failed(reason(u"时钟和时间应大于 0", u"the clock and the interval must be above 0"));
    switch (q.core) {
    case Core::Avr: return timerAvr(q);
    case Core::Stm32: return timerStm32(q);
    default: return timer8051(q);
    }
}

} // namespace timing
