// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "quantity.h"

#include <subcommand.h>

#include <array>
#include <cmath>

namespace timing {

namespace {

struct Unit {
    std::u16string_view name;
    std::int64_t num;
    std::int64_t den;
};

// Units compared without case except where case is the difference
// (m for milli- and M for mega- never meet: a clock has no milli-).
constexpr std::array FrequencyUnits = {
    Unit{u"hz", 1, 1}, Unit{u"khz", 1000, 1}, Unit{u"k", 1000, 1},
    Unit{u"mhz", 1000000, 1}, Unit{u"m", 1000000, 1}, Unit{u"ghz", 1000000000, 1},
};
constexpr std::array TimeUnits = {
    Unit{u"s", 1, 1}, Unit{u"ms", 1, 1000}, Unit{u"us", 1, 1000000}, Unit{u"\u00b5s", 1, 1000000},
    Unit{u"\u03bcs", 1, 1000000}, Unit{u"ns", 1, 1000000000}, Unit{u"min", 60, 1},
};
constexpr std::array BaudUnits = {
    Unit{u"", 1, 1}, Unit{u"bps", 1, 1}, Unit{u"baud", 1, 1}, Unit{u"k", 1000, 1}, Unit{u"kbps", 1000, 1},
};

// A plain decimal number ("11.0592", "500", ".5") as an exact fraction;
// the number of characters read goes to *used.
std::optional<Rational> readDecimal(QStringView text, qsizetype *used)
{
    __int128 digits = 0;
    __int128 scale = 1;
    qsizetype i = 0;
    bool any = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'.' && !point) {
            point = true;
        } else if (c.isDigit() && c.unicode() < 128) {
            if (digits > (__int128(1) << 62) / 10 || scale > (__int128(1) << 62) / 10) {
                *used = i + 1;
                return std::nullopt;
            }
            digits = digits * 10 + (c.unicode() - u'0');
            if (point)
                scale *= 10;
            any = true;
        } else {
            break;
        }
    }
    *used = i;
    if (!any)
        return std::nullopt;
    return Rational{digits, scale};
}

template <std::size_t N>
const Unit *findUnit(QStringView name, const std::array<Unit, N> &units)
{
    for (const Unit &u : units)
        if (name.compare(QStringView(u.name), Qt::CaseInsensitive) == 0)
            return &u;
    return nullptr;
}

template <std::size_t N>
Reading read(QStringView text, const std::array<Unit, N> &units, const Unit &bare, const Reason &what)
{
    const QStringView t = text.trimmed();
    if (t.isEmpty())
        return {std::nullopt, {QStringLiteral("请输入") + what.zh, QStringLiteral("enter ") + what.en}};
    qsizetype used = 0;
    const std::optional<Rational> number = readDecimal(t, &used);
    if (!number && used > 0)
        return {std::nullopt, reason(u"数字太长", u"the number is too long")};
    if (!number)
        return {std::nullopt, {what.zh + QStringLiteral("应以数字开头"), what.en + QStringLiteral(" must begin with a number")}};
    const QStringView unitText = t.mid(used).trimmed();
    const Unit *unit = unitText.isEmpty() ? &bare : findUnit(unitText, units);
    if (!unit)
        return {std::nullopt, reason(u"不认识的单位 %1", u"unknown unit %1", platform::cli::quote(unitText))};
    const Rational value = *number * Rational{unit->num, unit->den};
    if (value.num <= 0)
        return {std::nullopt, {what.zh + QStringLiteral("应大于 0"), what.en + QStringLiteral(" must be above 0")}};
    return {value, {}};
}

} // namespace

Reading parseFrequency(QStringView text)
{
    static constexpr Unit Hz{u"", 1, 1};
    static constexpr Unit MHz{u"", 1000000, 1};
    qsizetype used = 0;
    const QStringView t = text.trimmed();
    const std::optional<Rational> bare = readDecimal(t, &used);
    const bool small = bare && used == t.size() && *bare < Rational{1000};
    Reading r = read(text, FrequencyUnits, small ? MHz : Hz, reason(u"频率", u"the clock"));
    if (r.value && (*r.value > Rational{10000000000LL}))
        return {std::nullopt, reason(u"频率太高（最多 10 GHz）", u"clock too high (10 GHz at most)")};
    return r;
}

Reading parseTime(QStringView text)
{
    static constexpr Unit Ms{u"", 1, 1000};
    Reading r = read(text, TimeUnits, Ms, reason(u"时间", u"the time"));
    if (r.value && (*r.value > Rational{100000}))
        return {std::nullopt, reason(u"时间太长（最多 100000 s）", u"time too long (100000 s at most)")};
    return r;
}

Reading parseBaud(QStringView text)
{
    Reading r = read(text, BaudUnits, BaudUnits[0], reason(u"波特率", u"the baud rate"));
    if (r.value && !r.value->isInteger())
        return {std::nullopt, reason(u"波特率应是整数", u"the baud rate must be a whole number")};
    if (r.value && (*r.value > Rational{100000000}))
        return {std::nullopt, reason(u"波特率太高", u"baud rate too high")};
    return r;
}

namespace {

QString significant(double v, int digits)
{
    QString s = QString::number(v, 'g', digits);
    if (s.contains(u'e'))
        s = QString::number(v, 'f', 3);
    return s;
}

} // namespace

QString frequencyText(const Rational &hz)
{
    const double v = hz.toDouble();
    if (v >= 1e6)
        return significant(v / 1e6, 10) + QStringLiteral(" MHz");
    if (v >= 1e3)
        return significant(v / 1e3, 10) + QStringLiteral(" kHz");
    return significant(v, 10) + QStringLiteral(" Hz");
}

QString timeText(const Rational &seconds, int digits)
{
    const double v = seconds.toDouble();
    const double a = std::fabs(v);
    if (a >= 1.0 || a == 0.0)
        return significant(v, digits) + QStringLiteral(" s");
    if (a >= 1e-3)
        return significant(v * 1e3, digits) + QStringLiteral(" ms");
    if (a >= 1e-6)
        return significant(v * 1e6, digits) + QStringLiteral(" µs");
    return significant(v * 1e9, digits) + QStringLiteral(" ns");
}

QString percentText(double percent)
{
    if (std::fabs(percent) < 0.005)
        return QStringLiteral("0.00 %");
    return (percent > 0 ? QStringLiteral("+") : QStringLiteral("−")) + QString::number(std::fabs(percent), 'f', 2) +
           QStringLiteral(" %");
}

} // namespace timing
