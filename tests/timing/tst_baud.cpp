// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "baud.h"

#include <QtTest>

using namespace timing;

Q_DECLARE_METATYPE(timing::BaudRequest)

namespace {
BaudRequest request(Core core, qint64 clock, qint64 baud, int timer = 1, int mode = 2)
{
    BaudRequest q;
    q.core = core;
    q.clock = Rational{clock};
    q.baud = baud;
    q.timer = timer;
    q.mode = mode;
    return q;
}

QString registersText(const BaudResult &r, const QString &names)
{
    QStringList out;
    for (const QString &n : names.split(u' ')) {
        const Register *reg = findRegister(r.registers, n);
        out << n + u'=' + (reg ? QString::number(reg->value, 16).toUpper() : QStringLiteral("?"));
    }
    return out.join(u' ');
}
} // namespace

class TestBaud : public QObject {
    Q_OBJECT
private slots:
    void knownRates_data()
    {
        QTest::addColumn<BaudRequest>("q");
        QTest::addColumn<QString>("names");
        QTest::addColumn<QString>("registers");
        QTest::addColumn<double>("error");
        BaudRequest q = request(Core::Classic12T, 11059200, 9600);
        QTest::newRow("9600 at 11.0592 MHz, T1 mode 2, SMOD 0") << q << "TH1 TL1 TMOD PCON SCON"
                                                                << "TH1=FD TL1=FD TMOD=20 PCON=0 SCON=50" << 0.0;
        q.smod = true;
        QTest::newRow("9600 at 11.0592 MHz, SMOD 1") << q << "TH1 PCON" << "TH1=FA PCON=80" << 0.0;
        QTest::newRow("9600 at 12 MHz: +8.51 %") << request(Core::Classic12T, 12000000, 9600) << "TH1" << "TH1=FD" << 8.5069;
        QTest::newRow("6T doubles the rate of a reload") << request(Core::Classic6T, 11059200, 19200) << "TH1"
                                                         << "TH1=FD" << 0.0;
        QTest::newRow("8052 Timer 2, 9600 at 11.0592 MHz") << request(Core::Classic12T, 11059200, 9600, 2)
                                                           << "RCAP2H RCAP2L T2CON" << "RCAP2H=FF RCAP2L=DC T2CON=34" << 0.0;
        QTest::newRow("8052 Timer 2, 9600 at 12 MHz, as the datasheet's table")
            << request(Core::Classic12T, 12000000, 9600, 2) << "RCAP2H RCAP2L" << "RCAP2H=FF RCAP2L=D9" << 0.1603;
        // 312.5 counts: the datasheet's table truncates to 0xFEC8 (+0.1603 %);
        // 0xFEC7 (-0.1597 %) is the closer one.
        QTest::newRow("8052 Timer 2, 1200 at 12 MHz: the closer of two")
            << request(Core::Classic12T, 12000000, 1200, 2) << "RCAP2H RCAP2L" << "RCAP2H=FE RCAP2L=C7" << -0.1597;
        QTest::newRow("STC 1T T1 16-bit, 9600 at 11.0592 MHz") << request(Core::Stc1T, 11059200, 9600, 1, 0)
                                                               << "TH1 TL1 TMOD AUXR" << "TH1=FE TL1=E0 TMOD=0 AUXR=40" << 0.0;
        QTest::newRow("STC 1T T2, 115200 at 22.1184 MHz") << request(Core::Stc1T, 22118400, 115200, 2, 0)
                                                          << "T2H T2L AUXR" << "T2H=FF T2L=D0 AUXR=15" << 0.0;
        QTest::newRow("STC 1T T1 mode 2, 115200 at 22.1184 MHz") << request(Core::Stc1T, 22118400, 115200, 1, 2)
                                                                 << "TH1 AUXR" << "TH1=FA AUXR=40" << 0.0;
        QTest::newRow("AVR 16 MHz 9600: UBRR 103") << request(Core::Avr, 16000000, 9600) << "UBRR0H UBRR0L UCSR0A"
                                                   << "UBRR0H=0 UBRR0L=67 UCSR0A=0" << 0.1603;
        QTest::newRow("AVR 16 MHz 115200: UBRR 8") << request(Core::Avr, 16000000, 115200) << "UBRR0L" << "UBRR0L=8" << -3.5494;
        q = request(Core::Avr, 16000000, 115200);
        q.u2x = true;
        QTest::newRow("AVR 16 MHz 115200 U2X: UBRR 16") << q << "UBRR0L UCSR0A" << "UBRR0L=10 UCSR0A=2" << 2.1242;
        QTest::newRow("STM32 72 MHz 115200 over 16: BRR 0x271") << request(Core::Stm32, 72000000, 115200) << "BRR"
                                                                << "BRR=271" << 0.0;
        q = request(Core::Stm32, 72000000, 115200);
        q.over8 = true;
        QTest::newRow("STM32 over 8: fraction in bits 2..0") << q << "BRR" << "BRR=4E1" << 0.0;
    }
    void knownRates()
    {
        QFETCH(BaudRequest, q);
        QFETCH(QString, names);
        QFETCH(QString, registers);
        QFETCH(double, error);
        const BaudResult r = computeBaud(q);
        QVERIFY2(r.ok(), qPrintable(r.fault.en));
        QCOMPARE(registersText(r, names), registers);
        QVERIFY2(std::abs(r.errorPercent - error) < 0.00005, qPrintable(QString::number(r.errorPercent, 'f', 6)));
    }

    void outOfReach()
    {
        const BaudResult fast = computeBaud(request(Core::Classic12T, 11059200, 921600));
        QVERIFY(!fast.ok());
        QCOMPARE(fast.fault.en, QStringLiteral("baud rate too high for this clock"));
        QVERIFY(!computeBaud(request(Core::Classic12T, 48000000, 110)).ok());
    }

    void marks()
    {
        QCOMPARE(markOf(0.16), Mark::Good);
        QCOMPARE(markOf(-1.5), Mark::Warn);
        QCOMPARE(markOf(8.51), Mark::Bad);
        QCOMPARE(markOf(-2.01), Mark::Bad);
    }

    // At 12 MHz 9600 is 8.5 % off; what does better comes best first.
    void alternativesRankBetterSettings()
    {
        const std::vector<Alternative> list = alternatives(request(Core::Classic12T, 12000000, 9600));
        QVERIFY(list.size() >= 3);
        QCOMPARE(list.front().what.en, QStringLiteral("a 11.0592 MHz crystal"));
        QCOMPARE(list.front().result.errorPercent, 0.0);
        for (std::size_t i = 1; i < list.size(); ++i)
            QVERIFY(std::abs(list[i - 1].result.errorPercent) <= std::abs(list[i].result.errorPercent));
        for (const Alternative &a : list)
            QVERIFY(std::abs(a.result.errorPercent) < 8.5);
        const auto timer2 = std::find_if(list.begin(), list.end(), [](const Alternative &a) { return a.request.timer == 2; });
        QVERIFY(timer2 != list.end());
        QVERIFY(std::abs(timer2->result.errorPercent - 0.1603) < 0.0001);
    }

    void alternativesOfAvrOfferU2x()
    {
        const std::vector<Alternative> list = alternatives(request(Core::Avr, 16000000, 115200));
        QVERIFY(!list.empty());
        const bool u2x = std::any_of(list.begin(), list.end(), [](const Alternative &a) { return a.request.u2x; });
        QVERIFY(u2x);
        QVERIFY(alternatives(request(Core::Classic12T, 11059200, 9600)).empty());
    }

    void standardTableCoversEveryRate()
    {
        const std::vector<RateRow> rows = standardTable(request(Core::Classic12T, 11059200, 9600));
        QCOMPARE(rows.size(), StandardRates.size());
        QCOMPARE(rows.front().baud, 1200);
        QCOMPARE(rows.back().baud, 921600);
        QCOMPARE(rows[3].result.registers[2].value, 0xFDu);
        QVERIFY(!rows.back().result.ok());
        QVERIFY(rows[0].result.ok()); // 1200: TH1 0xE8
        QCOMPARE(findRegister(rows[0].result.registers, u"TH1")->value, 0xE8u);
    }
};

QTEST_GUILESS_MAIN(TestBaud)
#include "tst_baud.moc"
