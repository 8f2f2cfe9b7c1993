// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "timer.h"

#include <QtTest>

using namespace timing;

namespace {
// "TH0=FC TL0=18": the named registers of a result, for compact rows.
QString registersText(const TimerResult &r, const QStringList &names)
{
    QStringList out;
    for (const QString &n : names) {
        const Register *reg = findRegister(r.registers, n);
        out << n + u'=' + (reg ? QString::number(reg->value, 16).toUpper() : QStringLiteral("?"));
    }
    return out.join(u' ');
}
} // namespace

class TestTimer : public QObject {
    Q_OBJECT
private slots:
    void knownReloads_data()
    {
        QTest::addColumn<int>("core");
        QTest::addColumn<int>("timer");
        QTest::addColumn<int>("mode");
        QTest::addColumn<qint64>("clock");
        QTest::addColumn<qint64>("microseconds");
        QTest::addColumn<QString>("registers");
        QTest::addColumn<double>("error");
        const int c12 = int(Core::Classic12T);
        QTest::newRow("12 MHz, 1 ms, mode 1, 12T") << c12 << 0 << 1 << qint64(12000000) << qint64(1000)
                                                  << "TH0=FC TL0=18 TMOD=1 TCON=10 IE=82" << 0.0;
        QTest::newRow("11.0592 MHz, 50 ms, mode 1") << c12 << 0 << 1 << qint64(11059200) << qint64(50000)
                                                   << "TH0=4C TL0=0" << 0.0;
        QTest::newRow("11.0592 MHz, 1 ms, mode 1: 922 counts") << c12 << 0 << 1 << qint64(11059200) << qint64(1000)
                                                              << "TH0=FC TL0=66" << 0.0434;
        QTest::newRow("12 MHz, 1 ms, mode 0: TL holds 5 bits") << c12 << 0 << 0 << qint64(12000000) << qint64(1000)
                                                              << "TH0=E0 TL0=18 TMOD=0" << 0.0;
        QTest::newRow("12 MHz, 250 us, mode 2: TH = TL") << c12 << 0 << 2 << qint64(12000000) << qint64(250)
                                                        << "TH0=6 TL0=6 TMOD=2" << 0.0;
        QTest::newRow("Timer 1, mode 1, TMOD high nibble") << c12 << 1 << 1 << qint64(12000000) << qint64(1000)
                                                          << "TMOD=10 TH1=FC TL1=18 TCON=40 IE=88" << 0.0;
        QTest::newRow("6T: 2000 counts for 1 ms at 12 MHz") << int(Core::Classic6T) << 0 << 1 << qint64(12000000)
                                                           << qint64(1000) << "TH0=F8 TL0=30" << 0.0;
        QTest::newRow("STC 1T, mode 0 is 16-bit auto-reload") << int(Core::Stc1T) << 0 << 0 << qint64(11059200)
                                                             << qint64(1000) << "TMOD=0 TH0=D4 TL0=CD AUXR=80" << -0.0018;
        QTest::newRow("STC 12T clears T0x12") << int(Core::Stc12T) << 0 << 0 << qint64(12000000) << qint64(1000)
                                             << "TH0=FC TL0=18 AUXR=0" << 0.0;
        QTest::newRow("STC 1T Timer 2") << int(Core::Stc1T) << 2 << 0 << qint64(11059200) << qint64(1000)
                                       << "T2H=D4 T2L=CD AUXR=14 IE2=4" << -0.0018;
        QTest::newRow("8052 Timer 2, 10 ms") << c12 << 2 << 0 << qint64(12000000) << qint64(10000)
                                            << "RCAP2H=D8 RCAP2L=F0 T2CON=4 IE=A0" << 0.0;
        QTest::newRow("AVR Timer0 16 MHz 1 ms: /64, OCR 249") << int(Core::Avr) << 0 << 0 << qint64(16000000)
                                                             << qint64(1000) << "TCCR0A=2 TCCR0B=3 OCR0A=F9 TIMSK0=2" << 0.0;
        QTest::newRow("AVR Timer1 16 MHz 1 ms: /1, OCR 15999") << int(Core::Avr) << 1 << 0 << qint64(16000000)
                                                              << qint64(1000) << "TCCR1A=0 TCCR1B=9 OCR1A=3E7F" << 0.0;
        QTest::newRow("AVR Timer2 16 MHz 2 ms: its own /128") << int(Core::Avr) << 2 << 0 << qint64(16000000)
                                                             << qint64(2000) << "TCCR2A=2 TCCR2B=5 OCR2A=F9" << 0.0;
        QTest::newRow("STM32 72 MHz 1 ms: smallest PSC") << int(Core::Stm32) << 2 << 0 << qint64(72000000)
                                                        << qint64(1000) << "PSC=1 ARR=8C9F" << 0.0;
        QTest::newRow("STM32 72 MHz 1 s: PSC 1124, ARR 63999") << int(Core::Stm32) << 3 << 0 << qint64(72000000)
                                                              << qint64(1000000) << "PSC=464 ARR=F9FF" << 0.0;
    }
    void knownReloads()
    {
        QFETCH(int, core);
        QFETCH(int, timer);
        QFETCH(int, mode);
        QFETCH(qint64, clock);
        QFETCH(qint64, microseconds);
        QFETCH(QString, registers);
        QFETCH(double, error);
        const TimerResult r = computeTimer({Core(core), timer, mode, Rational{clock}, Rational{microseconds, 1000000}});
        QVERIFY2(r.ok(), qPrintable(r.fault.en));
        QCOMPARE(registersText(r, registers.split(u' ').replaceInStrings(QRegularExpression(QStringLiteral("=.*")), {})),
                 registers);
        QVERIFY2(std::abs(r.errorPercent - error) < 0.00005, qPrintable(QString::number(r.errorPercent)));
        QCOMPARE(r.softwareCount, 1);
    }

    // The hardware period is exact: counts times clocks per count over the clock.
    void periodIsExact()
    {
        const TimerResult r = computeTimer({Core::Classic12T, 0, 1, Rational{11059200}, Rational{1, 1000}});
        QCOMPARE(r.counts, 922);
        QCOMPARE(r.periodClocks(), 922 * 12);
        QCOMPARE(r.actual, (Rational{922 * 12, 11059200}));
    }

    void longest_data()
    {
        QTest::addColumn<int>("core");
        QTest::addColumn<int>("timer");
        QTest::addColumn<int>("mode");
        QTest::addColumn<qint64>("clock");
        QTest::addColumn<qint64>("num");
        QTest::addColumn<qint64>("den");
        QTest::newRow("mode 1 at 12 MHz: 65.536 ms") << int(Core::Classic12T) << 0 << 1 << qint64(12000000)
                                                     << qint64(8192) << qint64(125000);
        QTest::newRow("mode 0 at 12 MHz: 8.192 ms") << int(Core::Classic12T) << 0 << 0 << qint64(12000000)
                                                    << qint64(1024) << qint64(125000);
        QTest::newRow("mode 2 at 12 MHz: 256 us") << int(Core::Classic12T) << 0 << 2 << qint64(12000000) << qint64(32)
                                                  << qint64(125000);
        QTest::newRow("AVR Timer1 at 16 MHz: 4.194304 s") << int(Core::Avr) << 1 << 0 << qint64(16000000)
                                                          << qint64(65536 * 1024) << qint64(16000000);
    }
    void longest()
    {
        QFETCH(int, core);
        QFETCH(int, timer);
        QFETCH(int, mode);
        QFETCH(qint64, clock);
        QFETCH(qint64, num);
        QFETCH(qint64, den);
        const TimerResult r = computeTimer({Core(core), timer, mode, Rational{clock}, Rational{1, 1000}});
        QCOMPARE(r.longest, (Rational{num, den}));
    }

    // An interval beyond the hardware becomes a round hardware period times a software count.
    void split_data()
    {
        QTest::addColumn<int>("core");
        QTest::addColumn<int>("timer");
        QTest::addColumn<qint64>("clock");
        QTest::addColumn<qint64>("milliseconds");
        QTest::addColumn<qint64>("counts");
        QTest::addColumn<qint64>("times");
        QTest::newRow("1 s at 12 MHz, mode 1: 50 ms x 20") << int(Core::Classic12T) << 0 << qint64(12000000)
                                                           << qint64(1000) << qint64(50000) << qint64(20);
        QTest::newRow("1 s at 11.0592 MHz: 50 ms x 20") << int(Core::Classic12T) << 0 << qint64(11059200)
                                                        << qint64(1000) << qint64(46080) << qint64(20);
        QTest::newRow("AVR Timer0 1 s at 16 MHz") << int(Core::Avr) << 0 << qint64(16000000) << qint64(1000)
                                                  << qint64(125) << qint64(125);
    }
    void split()
    {
        QFETCH(int, core);
        QFETCH(int, timer);
        QFETCH(qint64, clock);
        QFETCH(qint64, milliseconds);
        QFETCH(qint64, counts);
        QFETCH(qint64, times);
        const TimerResult r = computeTimer({Core(core), timer, 1, Rational{clock}, Rational{milliseconds, 1000}});
        QVERIFY2(r.ok(), qPrintable(r.fault.en));
        QCOMPARE(r.counts, counts);
        QCOMPARE(r.softwareCount, times);
        QCOMPARE(r.actual, (Rational{milliseconds, 1000}));
    }

    void faults()
    {
        QVERIFY(!computeTimer({Core::Classic12T, 0, 1, Rational{12000000}, Rational{10000}}).ok());
        QVERIFY(!computeTimer({Core::Classic12T, 3, 1, Rational{12000000}, Rational{1, 1000}}).ok());
        QVERIFY(!computeTimer({Core::Classic12T, 0, 3, Rational{12000000}, Rational{1, 1000}}).ok());
        QVERIFY(!computeTimer({Core::Stm32, 1, 0, Rational{72000000}, Rational{1, 1000}}).ok());
    }
};

QTEST_GUILESS_MAIN(TestTimer)
#include "tst_timer.moc"
