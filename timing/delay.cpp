// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "delay.h"

#include <algorithm>
#include <array>

namespace timing {

namespace {

constexpr int MaxLoop = 255;
constexpr std::int64_t CallAndReturn = 4; // LCALL 2 + RET 2
constexpr std::int64_t LoopSetup = 1;     // MOV R7,#a

DelayResult failed(Reason why)
{
    DelayResult r;
    r.fault = std::move(why);
    return r;
}

struct Fit {
    std::array<int, 3> loops{};
    int levels = 0;
    std::int64_t rest = -1; // cycles left for NOPs; -1: none fits
};

// The loop counts for `budget` cycles (what the loops and NOPs take beside
// the call and the return) leaving the fewest cycles over; fewer loops win
// a tie.
Fit fitLoops(std::int64_t budget)
{
    Fit best{{}, 0, budget};
    auto offer = [&](int levels, std::int64_t inner, int a, int b, int c) {
        const std::int64_t rest = budget - inner;
        if (rest >= 0 && rest < best.rest)
            best = {{a, b, c}, levels, rest};
    };
    if (budget < 3)
        return best;
    // One loop: 1 + 2a; two: 1 + a(3 + 2b); three: 1 + a(3 + b(3 + 2c)).
    const std::int64_t a1 = std::clamp<std::int64_t>((budget - LoopSetup) / 2, 1, MaxLoop);
    offer(1, 1 + 2 * a1, int(a1), 0, 0);
    for (int a = 1; a <= MaxLoop && best.rest > 0; ++a) {
        const std::int64_t b = std::min<std::int64_t>(((budget - LoopSetup) / a - 3) / 2, MaxLoop);
        if (b >= 1)
            offer(2, 1 + a * (3 + 2 * b), a, int(b), 0);
    }
    for (int a = 1; a <= MaxLoop && best.rest > 0; ++a) {
        const std::int64_t perA = (budget - LoopSetup) / a;
        for (int b = 1; b <= MaxLoop && perA - 3 >= b * 5 && best.rest > 0; ++b) {
            const std::int64_t c = std::min<std::int64_t>(((perA - 3) / b - 3) / 2, MaxLoop);
            offer(3, 1 + a * (3 + b * (3 + 2 * c)), a, b, int(c));
        }
    }
    return best;
}

} // namespace

std::int64_t delayCycles(const std::vector<int> &loops, int nops, int tail)
{
    // Innermost out: a DJNZ loop of count k around a body of `body` cycles
    // takes k(body + 2) and is set up by one MOV.
    std::int64_t inner = 0;
    for (auto it = loops.rbegin(); it != loops.rend(); ++it)
        inner = 1 + std::int64_t(*it) * (inner + 2);
    return CallAndReturn + inner + (tail > 0 ? 1 + 2 * std::int64_t(tail) : 0) + nops;
}

Reason delayOffered(Core core)
{
    if (core == Core::Classic12T || core == Core::Classic6T)
        return {};
    if (isStc(core))
        return reason(u"STC 1T/12T 内核没有可查证的指令周期表，不提供软件延时",
                      u"no delay for STC cores: no documented cycle table for them is at hand");
    return reason(u"软件延时只为经典 8051（12T、6T）计算", u"delays are worked out for the classic 8051 (12T, 6T) only");
}

DelayResult computeDelay(const DelayRequest &q)
{
    if (Reason no = delayOffered(q.core); !no.isEmpty())
        return failed(std::move(no));
    if (q.clock.num <= 0 || q.time.num <= 0)
        return failed(reason(u"时钟和时间应大于 0", u"the clock and the time must be above 0"));
    DelayResult r;
    r.clocksPerCycle = clocksPerCount(q.core);
    r.wanted = q.time;
    const Rational cycleRate = q.clock / Rational{r.clocksPerCycle};
    const std::int64_t want = (q.time * cycleRate).rounded();
    if (want < CallAndReturn)
        return failed(reason(u"时间太短：调用和返回就要 4 个机器周期", u"too short: the call and the return take 4 machine cycles"));
    const std::int64_t most = delayCycles({MaxLoop, MaxLoop, MaxLoop}, 0) + 8;
    if (want > most)
        return failed(reason(u"时间太长（最多 %1），请用定时器", u"too long (at most %1): use a timer",
                             QString::number((Rational{most} / cycleRate).toDouble(), 'g', 4) + QStringLiteral(" s")));
    const Fit fit = fitLoops(want - CallAndReturn);
    r.loops.assign(fit.loops.begin(), fit.loops.begin() + fit.levels);
    if (fit.rest > 2) {
        r.tail = int(std::min<std::int64_t>((fit.rest - 1) / 2, MaxLoop));
        r.nops = int(fit.rest - 1 - 2 * std::int64_t(r.tail));
    } else {
        r.nops = int(fit.rest);
    }
    r.cycles = delayCycles(r.loops, r.nops, r.tail);
    r.actual = Rational{r.cycles} / cycleRate;
    r.remainder = r.actual - r.wanted;
    return r;
}

} // namespace timing
