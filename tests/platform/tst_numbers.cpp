// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "numbers.h"

#include <QtTest>

using namespace platform;

class TestNumbers : public QObject {
    Q_OBJECT
private slots:
    void roundsHalfToEven_data()
    {
        QTest::addColumn<double>("in");
        QTest::addColumn<double>("out");
        QTest::newRow("0.5 down to 0") << 0.5 << 0.0;
        QTest::newRow("1.5 up to 2") << 1.5 << 2.0;
        QTest::newRow("2.5 down to 2") << 2.5 << 2.0;
        QTest::newRow("-2.5 to -2") << -2.5 << -2.0;
        QTest::newRow("2.6 to 3") << 2.6 << 3.0;
        QTest::newRow("-0.4 to 0") << -0.4 << 0.0;
    }
    void roundsHalfToEven()
    {
        QFETCH(double, in);
        QFETCH(double, out);
        QCOMPARE(roundHalfEven(in), out);
    }

    void int16Saturates()
    {
        QCOMPARE(toInt16(40000.0), int16_t(32767));
        QCOMPARE(toInt16(-40000.0), int16_t(-32768));
        QCOMPARE(toInt16(12.5), int16_t(12));
    }

    void numericTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "255" << true << 255.0;
        QTest::newRow("blanks around") << "  3 " << true << 3.0;
        QTest::newRow("sign") << "-1" << true << -1.0;
        QTest::newRow("fraction") << "1.5" << true << 1.5;
        QTest::newRow("exponent") << "1e2" << true << 100.0;
        QTest::newRow("leading dot") << ".5" << true << 0.5;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("blank only") << "  " << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        QTest::newRow("number then letters") << "12ab" << false << 12.0;
        QTest::newRow("sign alone") << "-" << false << 0.0;
        QTest::newRow("dangling exponent") << "2e" << false << 2.0;
        QTest::newRow("full-width digit") << QString::fromUtf8("\xef\xbc\x91") << false << 0.0;
    }
    void numericTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, numeric);
        QFETCH(double, value);
        QCOMPARE(isNumeric(text), numeric);
        QCOMPARE(leadingValue(text), value);
    }

    void hexTexts()
    {
        QVERIFY(isHexNumber(u"0ff"));
        QVERIFY(isHexNumber(u"FF"));
        QVERIFY(!isHexNumber(u""));
        QVERIFY(!isHexNumber(u"G"));
        QVERIFY(!isHexNumber(u" 1"));
        QCOMPARE(hexUpper(0), QStringLiteral("0"));
        QCOMPARE(hexUpper(0x3f), QStringLiteral("3F"));
        QCOMPARE(hexUpper(255), QStringLiteral("FF"));
    }
};

QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
