// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "code.h"

#include "quantity.h"

#include <QStringList>

namespace timing {

using detail::asmHex;

namespace {

// "delay_10ms", "delay_62_5us": a C name from the requested time.
QString functionName(const Rational &time)
{
    QString t = asciiTime(time);
    t.remove(u' ');
    t.replace(u'.', u'_');
    return QStringLiteral("delay_") + t;
}

QString headline(const DelayRequest &q, const DelayResult &r)
{
    const double off = (r.remainder * q.clock / Rational{r.clocksPerCycle}).toDouble();
    return QStringLiteral("Delay %1 at %2, %3: %4 machine cycles from LCALL to RET = %5, %6 cycles off the request")
        .arg(asciiTime(q.time), frequencyText(q.clock), coreKey(q.core))
        .arg(r.cycles)
        .arg(asciiTime(r.actual))
        .arg(QString::number(off, 'f', 1));
}

// The routine in the assembler's syntax; labels and case as the dialect wants.
QStringList routine(const DelayResult &r, bool sdcc)
{
    static const std::array<const char *, 3> Registers = {"R7", "R6", "R5"};
    auto label = [&](int level) {
        return sdcc ? QStringLiteral("0000%1$").arg(level + 1) : QStringLiteral("DL%1").arg(level + 1);
    };
    // sdas takes hex as 0x05; Keil's and most 8051 assemblers as 05H.
    auto number = [&](int v) { return sdcc ? detail::cHex(unsigned(v)) : asmHex(unsigned(v)); };
    auto ins = [&](const QString &op, const QString &args) {
        const QString o = sdcc ? op.toLower() : op;
        return o.leftJustified(8, u' ') + (sdcc ? QString(args).replace(u'R', u'r') : args);
    };
    QStringList s;
    const int levels = int(r.loops.size());
    for (int i = 0; i < levels; ++i) {
        const QString mov = ins(QStringLiteral("MOV"), QStringLiteral("%1,#%2").arg(QLatin1String(Registers[i]), number(r.loops[i])));
        if (i == 0)
            s << mov;
        else
            s << label(i - 1) + u':' << mov;
    }
    if (levels > 0)
        s << label(levels - 1) + u':';
    for (int i = levels - 1; i >= 0; --i)
        s << ins(QStringLiteral("DJNZ"), QStringLiteral("%1,%2").arg(QLatin1String(Registers[i]), label(i)));
    if (r.tail > 0)
        s << ins(QStringLiteral("MOV"), QStringLiteral("R5,#%1").arg(number(r.tail))) << label(3) + u':'
          << ins(QStringLiteral("DJNZ"), QStringLiteral("R5,%1").arg(label(3)));
    for (int i = 0; i < r.nops; ++i)
        s << ins(QStringLiteral("NOP"), {});
    s << ins(QStringLiteral("RET"), {});
    return s;
}

QString indented(const QStringList &body, const QString &pad)
{
    QString s;
    for (const QString &l : body)
        s += (l.endsWith(u':') ? pad.left(pad.size() - 4) : pad) + l.trimmed() + u'\n';
    return s;
}

QString keil(const DelayRequest &q, const DelayResult &r)
{
    static const std::array<const char *, 3> Names = {"i", "j", "k"};
    const int levels = int(r.loops.size());
    QString s = QStringLiteral("/* %1 */\n").arg(headline(q, r));
    s += QStringLiteral("/* The count assumes that Keil C51 compiles this function, at its default\n"
                        "   optimisation, to the code below, the counters in registers (which ones\n"
                        "   does not change the count) and that the caller reaches it with LCALL:\n") +
         indented(routine(r, false), QStringLiteral("           ")) + QStringLiteral("*/\n");
    if (r.nops > 0)
        s += QStringLiteral("#include <intrins.h>\n");
    s += QStringLiteral("\nvoid %1(void)\n{\n").arg(functionName(q.time));
    if (levels > 0) {
        QStringList names;
        for (int i = 0; i < levels; ++i)
            names << QLatin1String(Names[i]);
        s += QStringLiteral("    unsigned char %1;\n").arg(names.join(QStringLiteral(", ")));
    }
    if (r.tail > 0)
        s += QStringLiteral("    unsigned char t;\n");
    if (levels > 0 || r.tail > 0)
        s += u'\n';
    QString pad = QStringLiteral("    ");
    for (int i = 0; i < levels; ++i) {
        s += pad + QStringLiteral("%1 = %2;\n").arg(QLatin1String(Names[i])).arg(r.loops[i]);
        if (i + 1 < levels) {
            s += pad + QStringLiteral("do {\n");
            pad += QStringLiteral("    ");
        }
    }
    if (levels > 0)
        s += pad + QStringLiteral("while (--%1)\n").arg(QLatin1String(Names[levels - 1])) + pad + QStringLiteral("    ;\n");
    for (int i = levels - 2; i >= 0; --i) {
        pad.chop(4);
        s += pad + QStringLiteral("} while (--%1);\n").arg(QLatin1String(Names[i]));
    }
    if (r.tail > 0)
        s += QStringLiteral("    t = %1;\n    while (--t)\n        ;\n").arg(r.tail);
    for (int i = 0; i < r.nops; ++i)
        s += QStringLiteral("    _nop_();\n");
    return s + QStringLiteral("}\n");
}

QString sdcc(const DelayRequest &q, const DelayResult &r)
{
    QString s = QStringLiteral("/* %1 */\n/* __naked: the function is the block below and nothing else, so the\n"
                               "   count is exact with the caller's LCALL. Uses R5 to R7. */\n")
                    .arg(headline(q, r));
    s += QStringLiteral("void %1(void) __naked\n{\n    __asm\n").arg(functionName(q.time));
    return s + indented(routine(r, true), QStringLiteral("        ")) + QStringLiteral("    __endasm;\n}\n");
}

QString assembler(const DelayRequest &q, const DelayResult &r)
{
    QString name = functionName(q.time).toUpper();
    return QStringLiteral("; %1\n; Uses R5 to R7. Call with LCALL %2.\n%2:\n").arg(headline(q, r), name) +
           indented(routine(r, false), QStringLiteral("        "));
}

} // namespace

Code delayCode(const DelayRequest &q, const DelayResult &r, Dialect d)
{
    if (!r.ok())
        return {r.fault, {}};
    switch (d) {
    case Dialect::Keil: return {{}, keil(q, r)};
    case Dialect::Sdcc: return {{}, sdcc(q, r)};
    case Dialect::Asm: return {{}, assembler(q, r)};
    default: return {detail::misfit(d, q.core), {}};
    }
}

} // namespace timing
