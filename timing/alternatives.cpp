// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "baud.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

namespace timing {

namespace {

// Crystals chosen for their baud rates, and the usual ones of each family.
constexpr std::array<std::int64_t, 12> Crystals8051 = {
    6000000, 11059200, 12000000, 18432000, 22118400, 24000000,
    24576000, 30000000, 33177600, 35000000, 40000000, 48000000};
constexpr std::array<std::int64_t, 8> CrystalsAvr = {
    1843200, 3686400, 7372800, 8000000, 11059200, 14745600, 16000000, 18432000};

// The settings worth trying for this request, with what each changes.
std::vector<std::pair<BaudRequest, Reason>> variants(const BaudRequest &q)
{
    std::vector<std::pair<BaudRequest, Reason>> out;
    auto add = [&](BaudRequest v, Reason what) {
        if (!(v == q))
            out.emplace_back(v, std::move(what));
    };
    BaudRequest v = q;
    switch (q.core) {
    case Core::Avr:
        v.u2x = !q.u2x;
        add(v, v.u2x ? reason(u"打开 U2X", u"set U2X") : reason(u"关掉 U2X", u"clear U2X"));
        break;
    case Core::Stm32:
        v.over8 = !q.over8;
        add(v, v.over8 ? reason(u"8 倍过采样", u"oversampling by 8") : reason(u"16 倍过采样", u"oversampling by 16"));
        break;
    default:
        if (q.timer == 1 && !(isStc(q.core) && q.mode == 0)) {
            v.smod = !q.smod;
            add(v, v.smod ? reason(u"SMOD=1（波特率加倍）", u"SMOD=1 (double rate)") : reason(u"SMOD=0", u"SMOD=0"));
        }
        v = q;
        v.timer = q.timer == 1 ? 2 : 1;
        v.mode = isStc(q.core) ? 0 : 2;
        v.smod = false;
        add(v, v.timer == 2 ? reason(u"改用定时器 2", u"use Timer 2") : reason(u"改用定时器 1", u"use Timer 1"));
        if (q.core != Core::Stc1T) {
            v = q;
            v.core = Core::Stc1T;
            v.timer = 1;
            v.mode = 0;
            v.smod = false;
            add(v, reason(u"STC 1T 定时器 1 16 位自动重装", u"STC 1T, Timer 1 16-bit auto-reload"));
        }
        break;
    }
    return out;
}

// The nearest crystal of the family at which the request's settings give 0 %.
std::optional<Alternative> exactCrystal(const BaudRequest &q)
{
    const std::span<const std::int64_t> list =
        q.core == Core::Avr ? std::span<const std::int64_t>(CrystalsAvr) : std::span<const std::int64_t>(Crystals8051);
    std::optional<Alternative> best;
    for (const std::int64_t hz : list) {
        BaudRequest v = q;
        v.clock = Rational{hz};
        if (v.clock == q.clock)
            continue;
        const BaudResult r = computeBaud(v);
        if (!r.ok() || r.actual != Rational{q.baud})
            continue;
        const Rational distance = (v.clock - q.clock).abs();
        if (!best || distance < (best->request.clock - q.clock).abs())
            best = Alternative{v, r, reason(u"换 %1 MHz 晶振", u"a %1 MHz crystal", QString::number(double(hz) / 1e6, 'g', 8))};
    }
    return best;
}

} // namespace

std::vector<Alternative> alternatives(const BaudRequest &q)
{
    const BaudResult now = computeBaud(q);
    const double worst = now.ok() ? std::fabs(now.errorPercent) : 1e300;
    std::vector<Alternative> out;
    for (auto &[v, what] : variants(q)) {
        BaudResult r = computeBaud(v);
        if (r.ok() && std::fabs(r.errorPercent) < worst)
            out.push_back({v, std::move(r), std::move(what)});
    }
    if (q.core != Core::Stm32 && worst > 0)
        if (std::optional<Alternative> c = exactCrystal(q))
            out.push_back(std::move(*c));
    std::stable_sort(out.begin(), out.end(), [](const Alternative &a, const Alternative &b) {
        return std::fabs(a.result.errorPercent) < std::fabs(b.result.errorPercent);
    });
    return out;
}

} // namespace timing
