// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "delay.h"

#include <QtTest>

using namespace timing;

class TestDelay : public QObject {
    Q_OBJECT
private slots:
    // The routine's cycles, LCALL and RET included, are the wanted time in
    // machine cycles, rounded: no cycle is lost to the loop structure.
    void exactToTheCycle_data()
    {
        QTest::addColumn<int>("core");
        QTest::addColumn<qint64>("clock");
        QTest::addColumn<qint64>("num");
        QTest::addColumn<qint64>("den");
        QTest::addColumn<qint64>("cycles");
        const int c12 = int(Core::Classic12T);
        QTest::newRow("12 MHz 1 ms") << c12 << qint64(12000000) << qint64(1) << qint64(1000) << qint64(1000);
        QTest::newRow("11.0592 MHz 10 ms") << c12 << qint64(11059200) << qint64(1) << qint64(100) << qint64(9216);
        QTest::newRow("11.0592 MHz 1 ms rounds 921.6") << c12 << qint64(11059200) << qint64(1) << qint64(1000) << qint64(922);
        QTest::newRow("12 MHz 10 us") << c12 << qint64(12000000) << qint64(1) << qint64(100000) << qint64(10);
        QTest::newRow("12 MHz 1 s needs three loops") << c12 << qint64(12000000) << qint64(1) << qint64(1) << qint64(1000000);
        QTest::newRow("6T 24 MHz 500 us") << int(Core::Classic6T) << qint64(24000000) << qint64(1) << qint64(2000)
                                          << qint64(2000);
        QTest::newRow("prime count at 12 MHz 997 us") << c12 << qint64(12000000) << qint64(997) << qint64(1000000)
                                                      << qint64(997);
        QTest::newRow("33.1776 MHz 10 s") << c12 << qint64(33177600) << qint64(10) << qint64(1) << qint64(27648000);
    }
    void exactToTheCycle()
    {
        QFETCH(int, core);
        QFETCH(qint64, clock);
        QFETCH(qint64, num);
        QFETCH(qint64, den);
        QFETCH(qint64, cycles);
        const DelayResult r = computeDelay({Core(core), Rational{clock}, Rational{num, den}});
        QVERIFY2(r.ok(), qPrintable(r.fault.en));
        QCOMPARE(r.cycles, cycles);
        QCOMPARE(delayCycles(r.loops, r.nops, r.tail), cycles);
        QVERIFY(r.tail >= 0 && r.tail <= 255);
        QVERIFY2(r.nops <= 2, qPrintable(QString::number(r.nops)));
        for (int loop : r.loops)
            QVERIFY(loop >= 1 && loop <= 255);
        QCOMPARE(r.actual, Rational{cycles * r.clocksPerCycle} / Rational{clock});
    }

    void oneMillisecondAtTwelveMegahertz()
    {
        const DelayResult r = computeDelay({Core::Classic12T, Rational{12000000}, Rational{1, 1000}});
        QCOMPARE(r.loops, (std::vector<int>{5, 98}));
        QCOMPARE(r.nops, 0);
        QCOMPARE(r.remainder, Rational{0});
    }

    void cycleCountOfTheStructure()
    {
        QCOMPARE(delayCycles({}, 0), 4);          // LCALL + RET
        QCOMPARE(delayCycles({}, 3), 7);
        QCOMPARE(delayCycles({10}, 0), 4 + 1 + 20);
        QCOMPARE(delayCycles({2, 3}, 1), 4 + 1 + 2 * (1 + 6 + 2) + 1);
        QCOMPARE(delayCycles({1, 1, 1}, 0), 4 + 1 + (1 + (1 + 2 + 2) + 2));
        QCOMPARE(delayCycles({}, 1, 7), 4 + 1 + 14 + 1);
    }

    void refusals()
    {
        QVERIFY(!computeDelay({Core::Stc1T, Rational{12000000}, Rational{1, 1000}}).ok());
        QVERIFY(!computeDelay({Core::Avr, Rational{16000000}, Rational{1, 1000}}).ok());
        QVERIFY(!computeDelay({Core::Classic12T, Rational{12000000}, Rational{1, 1000000}}).ok());
        const DelayResult tooLong = computeDelay({Core::Classic12T, Rational{12000000}, Rational{60}});
        QVERIFY(!tooLong.ok());
        QVERIFY(tooLong.fault.en.startsWith(QLatin1String("too long")));
    }
};

QTEST_GUILESS_MAIN(TestDelay)
#include "tst_delay.moc"
