// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "quantity.h"

#include <QtTest>

using namespace timing;

class TestQuantity : public QObject {
    Q_OBJECT
private slots:
    void frequencies_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("num");
        QTest::addColumn<qint64>("den");
        QTest::newRow("bare MHz") << "11.0592" << qint64(11059200) << qint64(1);
        QTest::newRow("MHz glued") << "11.0592MHz" << qint64(11059200) << qint64(1);
        QTest::newRow("M with a space") << "11.0592 M" << qint64(11059200) << qint64(1);
        QTest::newRow("Hz") << "32768Hz" << qint64(32768) << qint64(1);
        QTest::newRow("bare large number is Hz") << "32768" << qint64(32768) << qint64(1);
        QTest::newRow("kHz, lower case") << "32.768khz" << qint64(32768) << qint64(1);
        QTest::newRow("fraction of a hertz stays exact") << "0.5Hz" << qint64(1) << qint64(2);
        QTest::newRow("spaces around") << "  24 MHz " << qint64(24000000) << qint64(1);
    }
    void frequencies()
    {
        QFETCH(QString, text);
        QFETCH(qint64, num);
        QFETCH(qint64, den);
        const Reading r = parseFrequency(text);
        QVERIFY2(r.value, qPrintable(r.fault.en));
        QCOMPARE(r.value->num, num);
        QCOMPARE(r.value->den, den);
    }

    void times_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("num");
        QTest::addColumn<qint64>("den");
        QTest::newRow("ms") << "1ms" << qint64(1) << qint64(1000);
        QTest::newRow("us") << "500us" << qint64(1) << qint64(2000);
        QTest::newRow("micro sign") << "500µs" << qint64(1) << qint64(2000);
        QTest::newRow("Greek mu") << "500μs" << qint64(1) << qint64(2000);
        QTest::newRow("seconds with a space") << "0.5 s" << qint64(1) << qint64(2);
        QTest::newRow("bare is ms") << "50" << qint64(1) << qint64(20);
        QTest::newRow("ns") << "100ns" << qint64(1) << qint64(10000000);
    }
    void times()
    {
        QFETCH(QString, text);
        QFETCH(qint64, num);
        QFETCH(qint64, den);
        const Reading r = parseTime(text);
        QVERIFY2(r.value, qPrintable(r.fault.en));
        QCOMPARE(r.value->num, num);
        QCOMPARE(r.value->den, den);
    }

    // Every bad input is refused with a one-line reason in both languages.
    void badInput_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty clock") << 0 << "" << "enter the clock";
        QTest::newRow("unit unknown") << 0 << "12 parsecs" << "unknown unit \"parsecs\"";
        QTest::newRow("no number") << 1 << "ms" << "the time must begin with a number";
        QTest::newRow("zero time") << 1 << "0 ms" << "the time must be above 0";
        QTest::newRow("two points") << 1 << "1.2.3ms" << "unknown unit \".3ms\"";
        QTest::newRow("fractional baud") << 2 << "9600.5" << "the baud rate must be a whole number";
        QTest::newRow("huge number") << 0 << "99999999999999999999999" << "the number is too long";
        QTest::newRow("control characters are quoted") << 1 << "1m\ns" << "unknown unit \"m\\ns\"";
    }
    void badInput()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QString, reason);
        const Reading r = kind == 0 ? parseFrequency(text) : kind == 1 ? parseTime(text) : parseBaud(text);
        QVERIFY(!r.value);
        QCOMPARE(r.fault.en, reason);
        QVERIFY(!r.fault.zh.isEmpty());
        QVERIFY(!r.fault.zh.contains(u'\n'));
    }

    void bauds()
    {
        QCOMPARE(parseBaud(u"115200").value->num, 115200);
        QCOMPARE(parseBaud(u"115.2k").value->num, 115200);
        QCOMPARE(parseBaud(u"9600 bps").value->num, 9600);
    }

    void texts()
    {
        QCOMPARE(frequencyText(Rational{11059200}), QStringLiteral("11.0592 MHz"));
        QCOMPARE(timeText(Rational{1, 1000}), QStringLiteral("1 ms"));
        QCOMPARE(timeText(Rational{1, 16}), QStringLiteral("62.5 ms"));
        QCOMPARE(percentText(-3.549), QStringLiteral("−3.55 %"));
        QCOMPARE(percentText(0.001), QStringLiteral("0.00 %"));
    }
};

QTEST_GUILESS_MAIN(TestQuantity)
#include "tst_quantity.moc"
