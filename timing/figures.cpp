// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "figures.h"

#include "quantity.h"

#include <QStringList>

#include <array>

namespace timing {

namespace {

Reason same(const QString &text)
{
    return {text, text};
}

Figure error(double percent)
{
    return {reason(u"误差", u"error"), same(percentText(percent)), percent};
}

void addRegisters(std::vector<Figure> &out, const std::vector<Register> &registers)
{
    for (const Register &r : registers)
        out.push_back({same(r.name), same(hex(r)), {}});
}

} // namespace

QString registersLine(const std::vector<Register> &registers)
{
    QStringList parts;
    for (const Register &r : registers)
        parts << r.name + QStringLiteral(" = ") + hex(r);
    return parts.join(QStringLiteral(", "));
}

std::vector<Figure> timerFigures(const TimerRequest &q, const TimerResult &r)
{
    std::vector<Figure> out;
    addRegisters(out, r.registers);
    const QString per = q.core == Core::Avr || q.core == Core::Stm32 ? QStringLiteral(" / %1").arg(r.clocksPerCount)
                                                                     : QStringLiteral(" × %1T").arg(r.clocksPerCount);
    out.push_back({reason(u"计数", u"counts"), same(QString::number(r.counts) + per), {}});
    if (r.softwareCount > 1)
        out.push_back({reason(u"分成", u"split into"),
                       same(QStringLiteral("%1 × %2").arg(timeText(r.period)).arg(r.softwareCount)), {}});
    out.push_back({reason(u"实际定时", u"interval reached"), same(timeText(r.actual, 10)), {}});
    out.push_back(error(r.errorPercent));
    out.push_back({reason(u"最长定时", u"longest interval"), same(timeText(r.longest)), {}});
    return out;
}

std::vector<Figure> reverseFigures(const TimerRequest &, const ReverseResult &r)
{
    return {{reason(u"读到", u"read"), same(r.timer), {}},
            {reason(u"计数", u"counts"), same(QStringLiteral("%1 × %2").arg(r.counts).arg(r.clocksPerCount)), {}},
            {reason(u"定时", u"interval"), same(timeText(r.interval, 10)), {}},
            {reason(u"频率", u"rate"), same(QString::number((Rational{1} / r.interval).toDouble(), 'g', 10) + QStringLiteral(" Hz")), {}}};
}

std::vector<Figure> baudFigures(const BaudRequest &q, const BaudResult &r)
{
    std::vector<Figure> out;
    out.push_back({reason(u"发生器", u"generator"), generatorText(q), {}});
    addRegisters(out, r.registers);
    out.push_back({reason(u"实际波特率", u"real baud rate"), same(QString::number(r.actual.toDouble(), 'f', 2)), {}});
    out.push_back(error(r.errorPercent));
    return out;
}

std::vector<Figure> delayFigures(const DelayRequest &, const DelayResult &r)
{
    std::vector<Figure> out;
    static const std::array<const char *, 3> Registers = {"R7", "R6", "R5"};
    for (std::size_t i = 0; i < r.loops.size(); ++i)
        out.push_back({reason(u"循环 %1", u"loop %1", QLatin1String(Registers[i])), same(QString::number(r.loops[i])), {}});
    if (r.tail > 0)
        out.push_back({reason(u"尾循环 R5", u"tail loop R5"), same(QString::number(r.tail)), {}});
    out.push_back({reason(u"NOP", u"NOPs"), same(QString::number(r.nops)), {}});
    out.push_back({reason(u"机器周期", u"machine cycles"),
                   same(QStringLiteral("%1 × %2T").arg(r.cycles).arg(r.clocksPerCycle)), {}});
    out.push_back({reason(u"实际延时", u"delay reached"), same(timeText(r.actual, 10)), {}});
    out.push_back({reason(u"与要求差", u"off the request"), same(timeText(r.remainder, 6)), {}});
    return out;
}

} // namespace timing
