// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The generated SDCC code compiled with sdcc and run in s51: the cycles from
// the call of a delay to its return, and the clocks between two interrupts
// of a timer, are what the calculator states. s51 simulates the classic
// 8051 and 8052 (12 clocks per machine cycle), so the 6T rows run the same
// code and compare machine cycles; STC, AVR and STM32 are checked by their
// formulas in the other tests.
#include "code.h"
#include "quantity.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace timing;

namespace {

constexpr int SimClocksPerCycle = 12;

QString run(const QString &program, const QStringList &args, const QString &dir, const QString &input = {})
{
    QProcess p;
    p.setWorkingDirectory(dir);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    p.write(input.toUtf8());
    p.closeWriteChannel();
    if (!p.waitForFinished(60000))
        return QStringLiteral("timed out");
    const QString out = QString::fromUtf8(p.readAll());
    return p.exitCode() == 0 ? out : QStringLiteral("exit %1: %2").arg(p.exitCode()).arg(out);
}

// Compiles main.c in dir; returns the address of a symbol of the map, or -1.
int compile(const QString &dir, const QString &source, const QString &symbol, QString *log)
{
    QFile f(dir + QStringLiteral("/main.c"));
    if (!f.open(QIODevice::WriteOnly) || f.write(source.toUtf8()) != source.toUtf8().size())
        return -1;
    f.close();
    *log = run(QStringLiteral(TOOLBOX_SDCC), {QStringLiteral("-mmcs51"), QStringLiteral("main.c")}, dir);
    QFile map(dir + QStringLiteral("/main.map"));
    if (!map.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression line(QStringLiteral(R"(([0-9A-F]{8})\s+%1\s)").arg(QRegularExpression::escape(symbol)));
    const QRegularExpressionMatch m = line.match(QString::fromLatin1(map.readAll()));
    return m.hasMatch() ? m.captured(1).toInt(nullptr, 16) : -1;
}

// Runs main.ihx in s51 with `breaks` stops and returns the clock count at each.
QList<qint64> clocksAtStops(const QString &dir, const QString &cpu, const QList<int> &breakpoints, int stops, QString *log)
{
    QString script;
    for (int b : breakpoints)
        script += QStringLiteral("break 0x%1\n").arg(b, 4, 16, QLatin1Char('0'));
    for (int i = 0; i < stops; ++i)
        script += QStringLiteral("run\nstate\n");
    script += QStringLiteral("quit\n");
    *log = run(QStringLiteral(TOOLBOX_S51), {QStringLiteral("-t"), cpu, QStringLiteral("main.ihx")}, dir, script);
    QList<qint64> clocks;
    static const QRegularExpression total(QStringLiteral(R"(Total time since last reset=\s*\S+ sec \((\d+) clks\))"));
    for (auto it = total.globalMatch(*log); it.hasNext();)
        clocks << it.next().captured(1).toLongLong();
    return clocks;
}

} // namespace

class TestSimulator : public QObject {
    Q_OBJECT
private slots:
    void delayCall_data()
    {
        QTest::addColumn<int>("core");
        QTest::addColumn<QString>("clock");
        QTest::addColumn<QString>("time");
        const int c12 = int(Core::Classic12T);
        QTest::newRow("12 MHz 1 ms") << c12 << "12MHz" << "1ms";
        QTest::newRow("12 MHz 10 ms") << c12 << "12MHz" << "10ms";
        QTest::newRow("11.0592 MHz 1 ms") << c12 << "11.0592MHz" << "1ms";
        QTest::newRow("11.0592 MHz 50 ms") << c12 << "11.0592MHz" << "50ms";
        QTest::newRow("12 MHz 6 us: NOPs only") << c12 << "12MHz" << "6us";
        QTest::newRow("24 MHz 100 us") << c12 << "24MHz" << "100us";
        QTest::newRow("33.1776 MHz 0.5 s with a tail loop") << c12 << "33.1776MHz" << "0.5 s";
        QTest::newRow("6T, 22.1184 MHz 1 ms") << int(Core::Classic6T) << "22.1184MHz" << "1ms";
        QTest::newRow("6T, 40 MHz 20 ms") << int(Core::Classic6T) << "40MHz" << "20ms";
    }
    void delayCall()
    {
        QFETCH(int, core);
        QFETCH(QString, clock);
        QFETCH(QString, time);
        const DelayRequest q{Core(core), *parseFrequency(clock).value, *parseTime(time).value};
        const DelayResult r = computeDelay(q);
        QVERIFY2(r.ok(), qPrintable(r.fault.en));
        const Code code = delayCode(q, r, Dialect::Sdcc);
        const QString name = code.text.section(QStringLiteral("void "), 1, 1).section(u'(', 0, 0);
        const QString source = code.text + QStringLiteral("\nvoid main(void)\n{\n    __asm\n_before::\n        lcall   _%1\n"
                                                          "_after::\n        sjmp    _after\n    __endasm;\n}\n").arg(name);
        QTemporaryDir dir;
        QString log;
        const int before = compile(dir.path(), source, QStringLiteral("_before"), &log);
        const int after = compile(dir.path(), source, QStringLiteral("_after"), &log);
        QVERIFY2(before >= 0 && after >= 0, qPrintable(log));
        const QList<qint64> clocks = clocksAtStops(dir.path(), QStringLiteral("8051"), {before, after}, 2, &log);
        QVERIFY2(clocks.size() == 2, qPrintable(log));
        QCOMPARE((clocks[1] - clocks[0]) / SimClocksPerCycle, r.cycles);
        QCOMPARE((clocks[1] - clocks[0]) % SimClocksPerCycle, 0);
    }

    void timerPeriod_data()
    {
        QTest::addColumn<int>("core");
        QTest::addColumn<int>("timer");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("clock");
        QTest::addColumn<QString>("interval");
        const int c12 = int(Core::Classic12T);
        const int c6 = int(Core::Classic6T);
        QTest::newRow("T0 mode 2, 12 MHz 250 us") << c12 << 0 << 2 << "12MHz" << "250us";
        QTest::newRow("T0 mode 2, 11.0592 MHz 100 us") << c12 << 0 << 2 << "11.0592MHz" << "100us";
        QTest::newRow("T1 mode 2, 24 MHz 50 us") << c12 << 1 << 2 << "24MHz" << "50us";
        QTest::newRow("8052 T2, 12 MHz 10 ms") << c12 << 2 << 1 << "12MHz" << "10ms";
        QTest::newRow("8052 T2, 11.0592 MHz 50 ms") << c12 << 2 << 1 << "11.0592MHz" << "50ms";
        QTest::newRow("8052 T2, 12 MHz 1 s in 50 ms steps") << c12 << 2 << 1 << "12MHz" << "1s";
        QTest::newRow("T0 mode 1, 12 MHz 1 ms") << c12 << 0 << 1 << "12MHz" << "1ms";
        QTest::newRow("T0 mode 1, 11.0592 MHz 50 ms") << c12 << 0 << 1 << "11.0592MHz" << "50ms";
        QTest::newRow("T1 mode 1, 12 MHz 1 s in 50 ms steps") << c12 << 1 << 1 << "12MHz" << "1s";
        QTest::newRow("T0 mode 0, 12 MHz 5 ms") << c12 << 0 << 0 << "12MHz" << "5ms";
        QTest::newRow("6T T0 mode 1, 24 MHz 1 ms") << c6 << 0 << 1 << "24MHz" << "1ms";
        QTest::newRow("6T T0 mode 2, 22.1184 MHz 50 us") << c6 << 0 << 2 << "22.1184MHz" << "50us";
        QTest::newRow("6T 8052 T2, 40 MHz 10 ms") << c6 << 2 << 1 << "40MHz" << "10ms";
    }
    // Auto-reload modes, and mode 1 with its compensated reload: four
    // periods between interrupts take four hardware periods exactly, and
    // each lies within one machine cycle of it (an interrupt is taken at an
    // instruction boundary). Mode 0, reloaded plainly by the interrupt
    // routine, adds the same few cycles from the overflow to the reload to
    // every period, which the generated code says; the test bounds them.
    void timerPeriod()
    {
        QFETCH(int, core);
        QFETCH(int, timer);
        QFETCH(int, mode);
        QFETCH(QString, clock);
        QFETCH(QString, interval);
        const TimerRequest q{Core(core), timer, mode, *parseFrequency(clock).value, *parseTime(interval).value};
        const TimerResult r = computeTimer(q);
        QVERIFY2(r.ok(), qPrintable(r.fault.en));
        const Code code = timerCode(q, r, Dialect::Sdcc);
        const QString source = code.text + QStringLiteral("\nvoid main(void)\n{\n    timer%1_init();\n    for (;;)\n        PCON |= 0x01;  /* idle: every interrupt is taken as soon as it comes */\n}\n").arg(timer);
        QTemporaryDir dir;
        QString log;
        const int isr = compile(dir.path(), source, QStringLiteral("_timer%1_isr").arg(timer), &log);
        QVERIFY2(isr >= 0, qPrintable(log));
        const QList<qint64> clocks =
            clocksAtStops(dir.path(), timer == 2 ? QStringLiteral("8052") : QStringLiteral("8051"), {isr}, 6, &log);
        QVERIFY2(clocks.size() == 6, qPrintable(log.right(2000)));
        // A count is one machine cycle on both cores; s51 runs 12 clocks to one.
        const qint64 period = r.counts * SimClocksPerCycle;
        const qint64 four = clocks[5] - clocks[1];
        if (r.autoReload || mode == 1) {
            QCOMPARE(four, 4 * period);
            for (int i = 2; i < 6; ++i)
                QVERIFY(std::abs(clocks[i] - clocks[i - 1] - period) <= SimClocksPerCycle);
        } else {
            const qint64 late = four - 4 * period;
            QCOMPARE(late % (4 * SimClocksPerCycle), 0);
            const qint64 cycles = late / (4 * SimClocksPerCycle);
            QVERIFY2(cycles >= 1 && cycles <= 12, qPrintable(QStringLiteral("reload late by %1 cycles").arg(cycles)));
            qInfo("the interrupt routine reloads %lld machine cycles after the overflow", cycles);
        }
    }
};

QTEST_GUILESS_MAIN(TestSimulator)
#include "tst_simulator.moc"
