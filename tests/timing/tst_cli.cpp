// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "timingcli.h"

#include <QJsonDocument>
#include <QJsonObject>
#include "subcommandrun.h"

#include <QtTest>

namespace {
using Run = SubcommandRun;

Run run(const QString &line) { return runSubcommand(timing::subcommands(), line.split(u' ', Qt::SkipEmptyParts)); }
} // namespace

class TestCli : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { platform::cli::setChinese(false); }

    void table()
    {
        const Run r = run(QStringLiteral("timer --clock 12MHz --interval 1ms"));
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QStringLiteral("TMOD              0x01\nTH0               0xFC\nTL0               0x18\n"
                                       "TCON              0x10\nIE                0x82\ncounts            1000 × 12T\n"
                                       "interval reached  1 ms\nerror             0.00 %\nlongest interval  65.536 ms\n"));
    }

    // What each subcommand prints contains the figures that matter.
    void outputs_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("contains");
        QTest::newRow("11.0592 MHz 50 ms") << "timer --clock 11.0592 --interval 50ms"
                                           << QStringList{"TH0               0x4C", "TL0               0x00"};
        QTest::newRow("split in Keil C") << "timer --clock 12MHz --interval 1s --format keil"
                                         << QStringList{"every 1 s = 50 ms x 20", "if (++ticks >= 20)", "interrupt 1",
                                                        "TH0 = 0x3C;", "error 0.00 %"};
        QTest::newRow("SDCC names") << "timer --clock 12MHz --interval 1ms --format sdcc"
                                    << QStringList{"#include <8051.h>", "__interrupt(1)"};
        QTest::newRow("STC Timer 2 in SDCC") << "timer --clock 11.0592MHz --interval 1ms --core 1T --timer 2 --format sdcc"
                                             << QStringList{"__sfr __at(0xD6) T2H;", "T2L = 0xCD;", "__interrupt(12)"};
        QTest::newRow("avr-gcc ISR") << "timer --clock 16MHz --interval 1ms --core avr --timer 1 --format avr"
                                     << QStringList{"ISR(TIMER1_COMPA_vect)", "TCCR1B = (1 << WGM12) | (1 << CS10);",
                                                    "OCR1A = 15999;"};
        QTest::newRow("STM32 CMSIS") << "timer --clock 72MHz --interval 1s --core stm32 --format stm32"
                                     << QStringList{"TIM2->PSC = 1124;", "TIM2->ARR = 63999;", "TIM2_IRQHandler"};
        QTest::newRow("reverse") << "timer --clock 12MHz --reverse TH0=0xFC,TL0=0x18"
                                 << QStringList{"T0 mode 1", "1000 × 12", "1 ms"};
        QTest::newRow("baud with alternatives") << "baud --clock 12MHz --baud 9600"
                                                << QStringList{"TH1             0xFD", "+8.51 %",
                                                               "better: a 11.0592 MHz crystal"};
        QTest::newRow("baud STC 1T 115200") << "baud --clock 22.1184MHz --baud 115200 --core 1T"
                                            << QStringList{"TH1             0xFF", "TL1             0xD0"};
        QTest::newRow("standard rates") << "baud --clock 11.0592MHz --rates"
                                        << QStringList{"   1200  SCON = 0x50, TMOD = 0x20, TH1 = 0xE8",
                                                       " 921600  baud rate too high for this clock"};
        QTest::newRow("AVR UART code") << "baud --clock 16MHz --baud 9600 --core avr --format avr"
                                       << QStringList{"UBRR0L = 103;", "error +0.16 %"};
        QTest::newRow("STM32 BRR code") << "baud --clock 72MHz --baud 115200 --core stm32 --format stm32"
                                        << QStringList{"USART1->BRR = 0x0271;"};
        QTest::newRow("delay SDCC") << "delay --clock 12MHz --time 1ms --format sdcc"
                                    << QStringList{"__naked", "mov     r7,#0x05", "1000 machine cycles"};
        QTest::newRow("delay Keil with _nop_") << "delay --clock 12MHz --time 6us --format keil"
                                               << QStringList{"#include <intrins.h>", "_nop_();", "6 machine cycles"};
    }
    void outputs()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, contains);
        const Run r = run(line);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, 0);
        for (const QString &c : contains)
            QVERIFY2(r.out.contains(c), qPrintable(c + QStringLiteral("\n---\n") + r.out));
    }

    void json()
    {
        const Run r = run(QStringLiteral("baud --clock 16MHz --baud 115200 --core avr --format json"));
        QCOMPARE(r.status, 0);
        const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
        QCOMPARE(o.value(u"registers").toObject().value(u"UBRR0L").toString(), QStringLiteral("0x08"));
        QVERIFY(std::abs(o.value(u"error_percent").toDouble() + 3.5494) < 0.0001);
        QCOMPARE(o.value(u"clock_hz").toDouble(), 16e6);
        const Run t = run(QStringLiteral("timer --clock 12MHz --interval 1ms --format json"));
        const QJsonObject to = QJsonDocument::fromJson(t.out.toUtf8()).object();
        QCOMPARE(to.value(u"period_clocks").toDouble(), 12000.0);
        QCOMPARE(to.value(u"registers").toObject().value(u"TH0").toString(), QStringLiteral("0xFC"));
    }

    // Bad input: one line on standard error, status 2, nothing on standard output.
    void badInput_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("message");
        QTest::newRow("unit") << "timer --clock 12MHz --interval 1x"
                              << "tovu-toolbox timer: --interval \"1x\": unknown unit \"x\"\n";
        QTest::newRow("no clock") << "baud --baud 9600" << "tovu-toolbox baud: the option --clock is required\n";
        QTest::newRow("core") << "delay --clock 12 --time 1ms --core z80"
                              << "tovu-toolbox delay: --core \"z80\": unknown core (12T, 6T, 1T, stc12T, avr, stm32)\n";
        QTest::newRow("dialect of another core") << "timer --clock 12 --interval 1ms --format avr"
                                                 << "tovu-toolbox timer: the avr format does not fit this core\n";
        QTest::newRow("delay on STC") << "delay --clock 12 --time 1ms --core 1T"
                                      << "tovu-toolbox delay: no delay for STC cores: no documented cycle table for them is at hand\n";
        QTest::newRow("rate out of reach") << "baud --clock 11.0592 --baud 921600"
                                           << "tovu-toolbox baud: baud rate too high for this clock\n";
        QTest::newRow("reverse unreadable") << "timer --clock 12 --reverse nonsense"
                                            << "tovu-toolbox timer: --reverse \"nonsense\": no reload value or register assignment found\n";
        QTest::newRow("operand") << "timer --clock 12 --interval 1ms extra"
                                 << "tovu-toolbox timer: unexpected argument: \"extra\"\n";
    }
    void badInput()
    {
        QFETCH(QString, line);
        QFETCH(QString, message);
        const Run r = run(line);
        QCOMPARE(r.status, 2);
        QCOMPARE(r.out, QString());
        QCOMPARE(r.err, message);
    }

    void helpInBothLanguages()
    {
        const Run en = run(QStringLiteral("timer --help"));
        QVERIFY(en.out.startsWith(QLatin1String("usage: tovu-toolbox timer")));
        QVERIFY(en.out.contains(QLatin1String("--core C")));
        platform::cli::setChinese(true);
        const Run zh = run(QStringLiteral("baud -h"));
        const Run fault = run(QStringLiteral("baud --clock 12 --baud 9600 --smod x"));
        platform::cli::setChinese(false);
        QVERIFY(zh.out.startsWith(QStringLiteral("用法: tovu-toolbox baud")));
        QVERIFY(zh.out.contains(QStringLiteral("时钟")));
        QCOMPARE(fault.err, QStringLiteral("tovu-toolbox baud: --smod \"x\": 应是一个小的整数\n"));
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
