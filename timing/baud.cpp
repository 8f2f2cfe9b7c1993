// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "baud.h"

#include <algorithm>
#include <cmath>

namespace timing {

namespace {

// baud = rate / N for a whole N in [least, most].
struct Divider {
    Rational rate;
    std::int64_t least;
    std::int64_t most;
};

enum class Generator { Timer1Mode2, Timer2Of8052, Stc16Bit, Ubrr, Brr };

Generator generatorOf(const BaudRequest &q)
{
    if (q.core == Core::Avr)
        return Generator::Ubrr;
    if (q.core == Core::Stm32)
        return Generator::Brr;
    if (q.timer == 2)
        return isStc(q.core) ? Generator::Stc16Bit : Generator::Timer2Of8052;
    return isStc(q.core) && q.mode == 0 ? Generator::Stc16Bit : Generator::Timer1Mode2;
}

Divider dividerOf(const BaudRequest &q)
{
    const Rational cpc{clocksPerCount(q.core)};
    switch (generatorOf(q)) {
    case Generator::Timer1Mode2:
        return {q.clock * Rational{q.smod ? 2 : 1} / (Rational{32} * cpc), 1, 256};
    case Generator::Timer2Of8052: // counts at half the clock in 12T, the whole clock in 6T
        return {q.clock / Rational{q.core == Core::Classic6T ? 16 : 32}, 1, 65536};
    case Generator::Stc16Bit:
        return {q.clock / (Rational{4} * cpc), 1, 65536};
    case Generator::Ubrr:
        return {q.clock / Rational{q.u2x ? 8 : 16}, 1, 4096};
    case Generator::Brr:
        return {q.clock, q.over8 ? 8 : 16, q.over8 ? 32767 : 65535};
    }
    return {q.clock, 1, 1};
}

BaudResult failed(Reason why)
{
    BaudResult r;
    r.fault = std::move(why);
    return r;
}

void addRegisters(BaudResult &r, const BaudRequest &q)
{
    const std::int64_t n = r.divisor;
    const bool oneT = q.core == Core::Stc1T;
    switch (generatorOf(q)) {
    case Generator::Timer1Mode2: {
        const unsigned th = unsigned(256 - n) & 0xFF;
        r.registers = {{QStringLiteral("SCON"), 0x50}, {QStringLiteral("TMOD"), 0x20}, {QStringLiteral("TH1"), th},
                       {QStringLiteral("TL1"), th}, {QStringLiteral("PCON"), q.smod ? 0x80u : 0x00u}};
        if (isStc(q.core))
            r.registers.push_back({QStringLiteral("AUXR"), oneT ? 0x40u : 0x00u});
        r.registers.push_back({QStringLiteral("TCON"), 0x40});
        break;
    }
    case Generator::Timer2Of8052: {
        const unsigned v = unsigned(65536 - n) & 0xFFFF;
        r.registers = {{QStringLiteral("SCON"), 0x50}, {QStringLiteral("RCAP2H"), v >> 8},
                       {QStringLiteral("RCAP2L"), v & 0xFF}, {QStringLiteral("T2CON"), 0x34}};
        break;
    }
    case Generator::Stc16Bit: {
        const unsigned v = unsigned(65536 - n) & 0xFFFF;
        if (q.timer == 2) {
            r.registers = {{QStringLiteral("SCON"), 0x50}, {QStringLiteral("T2H"), v >> 8},
                           {QStringLiteral("T2L"), v & 0xFF}, {QStringLiteral("AUXR"), oneT ? 0x15u : 0x11u}};
        } else {
            r.registers = {{QStringLiteral("SCON"), 0x50}, {QStringLiteral("TMOD"), 0x00},
                           {QStringLiteral("TH1"), v >> 8}, {QStringLiteral("TL1"), v & 0xFF},
                           {QStringLiteral("AUXR"), oneT ? 0x40u : 0x00u}, {QStringLiteral("TCON"), 0x40}};
        }
        break;
    }
    case Generator::Ubrr: {
        const unsigned v = unsigned(n - 1);
        r.registers = {{QStringLiteral("UBRR0H"), v >> 8}, {QStringLiteral("UBRR0L"), v & 0xFF},
                       {QStringLiteral("UCSR0A"), q.u2x ? 0x02u : 0x00u}, {QStringLiteral("UCSR0B"), 0x18},
                       {QStringLiteral("UCSR0C"), 0x06}};
        break;
    }
    case Generator::Brr: {
        const unsigned v = q.over8 ? unsigned(((n >> 3) << 4) | (n & 7)) : unsigned(n);
        r.registers = {{QStringLiteral("BRR"), v, 16}};
        break;
    }
    }
}

} // namespace

BaudResult computeBaud(const BaudRequest &q)
{
    if (q.clock.num <= 0 || q.baud <= 0)
        return failed(reason(u"时钟和波特率应大于 0", u"the clock and the baud rate must be above 0"));
    if (is8051(q.core) && q.timer != 1 && q.timer != 2)
        return failed(reason(u"波特率发生器是定时器 1 或 2", u"the baud generator is Timer 1 or Timer 2"));
    const Divider d = dividerOf(q);
    const Rational exact = d.rate / Rational{q.baud};
    BaudResult best;
    Rational bestError{-1};
    // A divisor must round into the counter's range: the rate is then within
    // half a step of what the generator can reach.
    const std::int64_t nearest = exact.rounded();
    if (nearest < d.least)
        return failed(reason(u"波特率太高，这个时钟达不到", u"baud rate too high for this clock"));
    if (nearest > d.most)
        return failed(reason(u"波特率太低，计数器装不下", u"baud rate too low for the counter"));
    for (const std::int64_t n : {exact.floor(), exact.ceil()}) {
        if (n < d.least || n > d.most)
            continue;
        const Rational actual = d.rate / Rational{n};
        const Rational error = (actual - Rational{q.baud}).abs();
        if (bestError.num < 0 || error < bestError) {
            bestError = error;
            best.divisor = n;
            best.actual = actual;
        }
    }
    best.errorPercent = errorPercent(best.actual, Rational{q.baud});
    addRegisters(best, q);
    return best;
}

Reason generatorText(const BaudRequest &q)
{
    switch (generatorOf(q)) {
    case Generator::Timer1Mode2: {
        const QString smod = QStringLiteral(", SMOD=") + (q.smod ? u'1' : u'0');
        return {QStringLiteral("定时器 1 方式 2") + smod, QStringLiteral("Timer 1 mode 2") + smod};
    }
    case Generator::Timer2Of8052: return reason(u"8052 定时器 2 波特率发生器", u"8052 Timer 2 baud generator");
    case Generator::Stc16Bit:
        return q.timer == 2 ? reason(u"定时器 2 16 位自动重装", u"Timer 2 16-bit auto-reload")
                            : reason(u"定时器 1 16 位自动重装", u"Timer 1 16-bit auto-reload");
    case Generator::Ubrr: return q.u2x ? reason(u"UBRR, U2X=1", u"UBRR, U2X=1") : reason(u"UBRR, U2X=0", u"UBRR, U2X=0");
    case Generator::Brr:
        return q.over8 ? reason(u"BRR, 8 倍过采样", u"BRR, oversampling by 8")
                       : reason(u"BRR, 16 倍过采样", u"BRR, oversampling by 16");
    }
    return {};
}

Mark markOf(double errorPercent)
{
    const double a = std::fabs(errorPercent);
    return a > 2.0 ? Mark::Bad : a > 1.0 ? Mark::Warn : Mark::Good;
}

std::vector<RateRow> standardTable(const BaudRequest &request)
{
    std::vector<RateRow> rows;
    rows.reserve(StandardRates.size());
    BaudRequest q = request;
    for (const std::int64_t rate : StandardRates) {
        q.baud = rate;
        rows.push_back({rate, computeBaud(q)});
    }
    return rows;
}

} // namespace timing
