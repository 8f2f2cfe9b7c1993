// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "clioptions.h"
#include "figures.h"
#include "quantity.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace timing {

using platform::cli::Streams;

namespace {

// Columns on a terminal: CJK characters take two.
qsizetype columns(const QString &text)
{
    qsizetype n = 0;
    for (QChar c : text)
        n += c.unicode() >= 0x1100 ? 2 : 1;
    return n;
}

void printFigures(Streams &io, const std::vector<Figure> &figures)
{
    const bool zh = platform::cli::chinese();
    qsizetype width = 0;
    for (const Figure &f : figures)
        width = std::max(width, columns(f.label.text(zh)));
    for (const Figure &f : figures) {
        const QString label = f.label.text(zh);
        io.out << label << QString(width + 2 - columns(label), u' ') << f.value.text(zh) << '\n';
    }
}

QJsonObject registersJson(const std::vector<Register> &registers)
{
    QJsonObject o;
    for (const Register &r : registers)
        o.insert(r.name, hex(r));
    return o;
}

void printJson(Streams &io, const QJsonObject &o)
{
    io.out << QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented));
}

QJsonObject baudJson(const BaudRequest &q, const BaudResult &r)
{
    return {{QStringLiteral("baud"), double(q.baud)},
            {QStringLiteral("generator"), generatorText(q).en},
            {QStringLiteral("registers"), registersJson(r.registers)},
            {QStringLiteral("divisor"), double(r.divisor)},
            {QStringLiteral("real_baud"), r.actual.toDouble()},
            {QStringLiteral("error_percent"), r.errorPercent}};
}

} // namespace

void printCode(Streams &io, const Code &code)
{
    if (!code.fault.isEmpty())
        throw platform::cli::Fault{say(code.fault)};
    io.out << code.text;
}

void printTimer(Streams &io, const TimerRequest &q, const TimerResult &r, bool json)
{
    if (!json)
        return printFigures(io, timerFigures(q, r));
    printJson(io, {{QStringLiteral("core"), coreKey(q.core)},
                   {QStringLiteral("timer"), q.timer},
                   {QStringLiteral("mode"), q.mode},
                   {QStringLiteral("clock_hz"), q.clock.toDouble()},
                   {QStringLiteral("interval_s"), q.interval.toDouble()},
                   {QStringLiteral("registers"), registersJson(r.registers)},
                   {QStringLiteral("counts"), double(r.counts)},
                   {QStringLiteral("clocks_per_count"), double(r.clocksPerCount)},
                   {QStringLiteral("period_clocks"), double(r.periodClocks())},
                   {QStringLiteral("software_count"), double(r.softwareCount)},
                   {QStringLiteral("period_s"), r.period.toDouble()},
                   {QStringLiteral("actual_s"), r.actual.toDouble()},
                   {QStringLiteral("error_percent"), r.errorPercent},
                   {QStringLiteral("longest_s"), r.longest.toDouble()},
                   {QStringLiteral("auto_reload"), r.autoReload}});
}

void printReverse(Streams &io, const TimerRequest &q, const ReverseResult &r, bool json)
{
    if (!json)
        return printFigures(io, reverseFigures(q, r));
    printJson(io, {{QStringLiteral("read"), r.timer},
                   {QStringLiteral("clock_hz"), q.clock.toDouble()},
                   {QStringLiteral("counts"), double(r.counts)},
                   {QStringLiteral("clocks_per_count"), double(r.clocksPerCount)},
                   {QStringLiteral("interval_s"), r.interval.toDouble()}});
}

void printBaud(Streams &io, const BaudRequest &q, const BaudResult &r, bool json)
{
    const std::vector<Alternative> better = alternatives(q);
    if (json) {
        QJsonObject o = baudJson(q, r);
        o.insert(QStringLiteral("core"), coreKey(q.core));
        o.insert(QStringLiteral("clock_hz"), q.clock.toDouble());
        QJsonArray list;
        for (const Alternative &a : better) {
            QJsonObject alt = baudJson(a.request, a.result);
            alt.insert(QStringLiteral("change"), a.what.en);
            alt.insert(QStringLiteral("core"), coreKey(a.request.core));
            alt.insert(QStringLiteral("clock_hz"), a.request.clock.toDouble());
            list.append(alt);
        }
        o.insert(QStringLiteral("better"), list);
        return printJson(io, o);
    }
    printFigures(io, baudFigures(q, r));
    const bool zh = platform::cli::chinese();
    for (const Alternative &a : better)
        io.out << platform::cli::tr(u"更好: %1  %2  %3", u"better: %1  %2  %3")
                      .arg(a.what.text(zh), registersLine(a.result.registers), percentText(a.result.errorPercent))
               << '\n';
}

void printRates(Streams &io, const BaudRequest &q, bool json)
{
    const std::vector<RateRow> rows = standardTable(q);
    const bool zh = platform::cli::chinese();
    if (json) {
        QJsonArray list;
        for (const RateRow &row : rows) {
            BaudRequest at = q;
            at.baud = row.baud;
            list.append(row.result.ok() ? QJsonValue(baudJson(at, row.result))
                                        : QJsonValue(QJsonObject{{QStringLiteral("baud"), double(row.baud)},
                                                                 {QStringLiteral("fault"), row.result.fault.en}}));
        }
        return printJson(io, {{QStringLiteral("clock_hz"), q.clock.toDouble()}, {QStringLiteral("rates"), list}});
    }
    for (const RateRow &row : rows) {
        io.out << QString::number(row.baud).rightJustified(7, u' ') << "  ";
        if (row.result.ok())
            io.out << registersLine(row.result.registers) << "  " << percentText(row.result.errorPercent) << '\n';
        else
            io.out << row.result.fault.text(zh) << '\n';
    }
}

void printDelay(Streams &io, const DelayRequest &q, const DelayResult &r, bool json)
{
    if (!json)
        return printFigures(io, delayFigures(q, r));
    QJsonArray loops;
    for (int l : r.loops)
        loops.append(l);
    printJson(io, {{QStringLiteral("core"), coreKey(q.core)},
                   {QStringLiteral("clock_hz"), q.clock.toDouble()},
                   {QStringLiteral("time_s"), q.time.toDouble()},
                   {QStringLiteral("loops"), loops},
                   {QStringLiteral("tail"), r.tail},
                   {QStringLiteral("nops"), r.nops},
                   {QStringLiteral("machine_cycles"), double(r.cycles)},
                   {QStringLiteral("clocks_per_cycle"), double(r.clocksPerCycle)},
                   {QStringLiteral("actual_s"), r.actual.toDouble()},
                   {QStringLiteral("remainder_s"), r.remainder.toDouble()}});
}

} // namespace timing
