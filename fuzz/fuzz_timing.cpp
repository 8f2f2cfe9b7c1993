// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The calculator's parsers fed any text, as the window's fields and the
// command line's options bring it: a clock, a time or a baud rate with its
// unit, and pasted init code. Each names a fault in one line or gives a
// value, and whatever it gives is then computed on without a crash: every
// register fits its width and every delay's count is its loops' count.
#include "fuzzcheck.h"

#include "baud.h"
#include "delay.h"
#include "quantity.h"
#include "reverse.h"
#include "timer.h"

#include <QString>

#include <array>

using namespace timing;
using fuzz::require;

namespace {

constexpr std::array<Core, 6> Cores = {Core::Classic12T, Core::Classic6T, Core::Stc1T, Core::Stc12T, Core::Avr, Core::Stm32};

void checkReading(const Reading &r)
{
    require(r.value.has_value() == r.fault.isEmpty(), "a value or a fault, never both");
    if (r.value) {
        require(r.value->num > 0 && r.value->den > 0, "a value is positive");
    } else {
        require(!r.fault.zh.contains(u'\n') && !r.fault.en.contains(u'\n'), "a fault is one line");
        require(!r.fault.en.isEmpty(), "a fault has its English text");
    }
}

void checkRegisters(const std::vector<Register> &registers)
{
    for (const Register &r : registers)
        require(r.bits >= 32 || r.value < (1u << r.bits), "a register value fits its width");
}

void computeOn(Core core, int timer, const Reading &clock, const Reading &time, const Reading &baud)
{
    if (clock.value && time.value) {
        const TimerResult t = computeTimer({core, timer, timer % 3, *clock.value, *time.value});
        if (t.ok()) {
            checkRegisters(t.registers);
            require(t.counts >= 1 && t.softwareCount >= 1, "a period has counts");
            require(t.actual.num > 0, "the interval reached is positive");
        }
        const DelayResult d = computeDelay({core, *clock.value, *time.value});
        if (d.ok())
            require(delayCycles(d.loops, d.nops, d.tail) == d.cycles, "a delay's cycles are its loops' cycles");
    }
    if (clock.value && baud.value) {
        BaudRequest q;
        q.core = core;
        q.timer = 1 + timer % 2;
        q.clock = *clock.value;
        q.baud = baud.value->num;
        const BaudResult b = computeBaud(q);
        if (b.ok())
            checkRegisters(b.registers);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0 || size > 4096)
        return 0;
    const Core core = Cores[data[0] % Cores.size()];
    const int timer = (data[0] >> 3) % 6;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const Reading clock = parseFrequency(text);
    const Reading time = parseTime(text);
    const Reading baud = parseBaud(text);
    checkReading(clock);
    checkReading(time);
    checkReading(baud);
    // The same text as clock, time and rate, and the first half as the
    // clock against the second as time and rate.
    computeOn(core, timer, clock, time, baud);
    const qsizetype half = text.size() / 2;
    computeOn(core, timer, parseFrequency(text.left(half)), parseTime(text.mid(half)), parseBaud(text.mid(half)));

    TimerRequest q;
    q.core = core;
    q.timer = core == Core::Stm32 ? 2 + timer % 4 : timer % 3;
    q.mode = timer % 3;
    q.clock = clock.value.value_or(Rational{12000000});
    const ReverseResult r = reverseTimer(q, text);
    require(r.ok() != !r.fault.isEmpty() || r.ok(), "a reverse gives a fault or a result");
    if (r.ok())
        require(r.counts >= 1 && r.clocksPerCount >= 1 && r.interval.num > 0, "a reverse has a positive interval");
    return 0;
}
