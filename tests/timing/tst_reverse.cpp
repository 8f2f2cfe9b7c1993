// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "reverse.h"

#include <QtTest>

using namespace timing;

class TestReverse : public QObject {
    Q_OBJECT
private slots:
    void intervals_data()
    {
        QTest::addColumn<int>("core");
        QTest::addColumn<int>("mode");
        QTest::addColumn<qint64>("clock");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("counts");
        QTest::addColumn<qint64>("clocksPerCount");
        const int c12 = int(Core::Classic12T);
        QTest::newRow("pasted C") << c12 << 2 << qint64(12000000) << "TMOD = 0x01; TH0 = 0xFC; TL0 = 0x18;"
                                  << qint64(1000) << qint64(12);
        QTest::newRow("command-line pairs") << c12 << 1 << qint64(12000000) << "TH0=0xFC,TL0=0x18" << qint64(1000) << qint64(12);
        QTest::newRow("bare reload") << c12 << 1 << qint64(12000000) << "0xFC18" << qint64(1000) << qint64(12);
        QTest::newRow("assembler hex, mode 2 from TMOD") << c12 << 1 << qint64(12000000)
                                                         << "MOV TMOD,#02H\nTMOD = 02H; TH0 = 06H;" << qint64(250) << qint64(12);
        QTest::newRow("mode 0: TL has 5 bits") << c12 << 0 << qint64(12000000) << "TH0 = 0xE0; TL0 = 0x18;"
                                               << qint64(1000) << qint64(12);
        QTest::newRow("Timer 1 in the high nibble, comments") << c12 << 0 << qint64(12000000)
                                                              << "TMOD |= 0x10; /* T1 mode 1 */ TH1 = 0x4C; // 50 ms\nTL1 = 0x00;"
                                                              << qint64(46080) << qint64(12);
        QTest::newRow("STC mode 0 is 16 bits") << int(Core::Stc1T) << 0 << qint64(11059200) << "TL0 = 0xCD; TH0 = 0xD4;"
                                               << qint64(11059) << qint64(1);
        QTest::newRow("8052 RCAP2") << c12 << 1 << qint64(12000000) << "RCAP2H = 0xD8; RCAP2L = 0xF0;" << qint64(10000)
                                    << qint64(12);
        QTest::newRow("AVR OCR and CS bits") << int(Core::Avr) << 0 << qint64(16000000)
                                             << "TCCR0A = 0x02; TCCR0B = 0x03; OCR0A = 249;" << qint64(250) << qint64(64);
        QTest::newRow("STM32 registers through a pointer") << int(Core::Stm32) << 0 << qint64(72000000)
                                                           << "TIM2->PSC = 71; TIM2->ARR = 999;" << qint64(1000) << qint64(72);
    }
    void intervals()
    {
        QFETCH(int, core);
        QFETCH(int, mode);
        QFETCH(qint64, clock);
        QFETCH(QString, text);
        QFETCH(qint64, counts);
        QFETCH(qint64, clocksPerCount);
        TimerRequest q;
        q.core = Core(core);
        q.mode = mode;
        q.clock = Rational{clock};
        const ReverseResult r = reverseTimer(q, text);
        QVERIFY2(r.ok(), qPrintable(r.fault.en));
        QCOMPARE(r.counts, counts);
        QCOMPARE(r.clocksPerCount, clocksPerCount);
        QCOMPARE(r.interval, Rational{counts * clocksPerCount} / Rational{clock});
    }

    void faults_data()
    {
        QTest::addColumn<int>("core");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing to read") << int(Core::Classic12T) << "hello";
        QTest::newRow("AVR without its prescaler") << int(Core::Avr) << "OCR1A = 249;";
        QTest::newRow("8051 registers on AVR") << int(Core::Avr) << "TH0 = 0xFC;";
        QTest::newRow("no reload register") << int(Core::Classic12T) << "TMOD = 0x01; EA = 1;";
        QTest::newRow("mode 3") << int(Core::Classic12T) << "TMOD = 0x03; TH0 = 0;";
    }
    void faults()
    {
        QFETCH(int, core);
        QFETCH(QString, text);
        TimerRequest q;
        q.core = Core(core);
        const ReverseResult r = reverseTimer(q, text);
        QVERIFY(!r.ok());
        QVERIFY(!r.fault.en.contains(u'\n'));
    }

    void numbers()
    {
        QCOMPARE(readNumber(u"0xFC"), 0xFCu);
        QCOMPARE(readNumber(u"0FCH"), 0xFCu);
        QCOMPARE(readNumber(u"252"), 252u);
        QCOMPARE(readNumber(u"0b1010"), 10u);
        QCOMPARE(readNumber(u"1000u"), 1000u);
        QVERIFY(!readNumber(u"0xFFFFFFFFF"));
        QVERIFY(!readNumber(u"(1 << CS01)"));
    }
};

QTEST_GUILESS_MAIN(TestReverse)
#include "tst_reverse.moc"
