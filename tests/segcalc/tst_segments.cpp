// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "glyphs.h"
#include "segments.h"

#include <QtTest>

using namespace segcalc;

namespace {
// "abcdefgp": the segments lit, in any order; p is the decimal point.
SegmentModel modelWith(const QString &lit, Polarity p = Polarity::CommonCathode)
{
    SegmentModel m;
    for (QChar c : lit)
        m.setLit(c == u'p' ? DecimalPoint : c.unicode() - u'a', true);
    m.setPolarity(p);
    return m;
}
} // namespace

class TestSegments : public QObject {
    Q_OBJECT
private slots:
    void codes_data()
    {
        QTest::addColumn<QString>("lit");
        QTest::addColumn<bool>("anode");
        QTest::addColumn<QString>("swap"); // "k=n": give segment k the line n first
        QTest::addColumn<QString>("bin");
        QTest::newRow("all unlit, cathode") << "" << false << "" << "00000000";
        QTest::newRow("all unlit, anode") << "" << true << "" << "11111111";
        QTest::newRow("point only, cathode") << "p" << false << "" << "10000000";
        QTest::newRow("digit 0, cathode") << "abcdef" << false << "" << "00111111";
        QTest::newRow("digit 0, anode") << "abcdef" << true << "" << "11000000";
        QTest::newRow("a on line 3 after swap with d") << "a" << false << "0=3" << "00001000";
        QTest::newRow("d on line 0 after swap with a") << "d" << false << "0=3" << "00000001";
        QTest::newRow("point on line 0, anode") << "p" << true << "7=0" << "11111110";
    }
    void codes()
    {
        QFETCH(QString, lit);
        QFETCH(bool, anode);
        QFETCH(QString, swap);
        QFETCH(QString, bin);
        SegmentModel m = modelWith(lit, anode ? Polarity::CommonAnode : Polarity::CommonCathode);
        if (!swap.isEmpty())
            QVERIFY(m.assignLine(swap.section('=', 0, 0).toInt(), swap.section('=', 1)));
        QCOMPARE(m.GetBinCode(), bin);
    }

    void codeTextHasFiveLines()
    {
        SegmentModel m = modelWith("abcdef");
        m.setCodeTitle(QStringLiteral("数字:0"));
        QCOMPARE(m.codeText(), QStringLiteral("/*  数字:0\r\n二进制: 00111111\r\n十进制: 63\r\n"
                                              "16进制: 0x3F\r\n*/"));
        QCOMPARE(SegmentModel().codeText(),
                 QStringLiteral("/*  \r\n二进制: 00000000\r\n十进制: 0\r\n16进制: 0x0\r\n*/"));
    }

    void rejectedLinesChangeNothing_data()
    {
        QTest::addColumn<QString>("answer");
        for (const char *a : {"8", "9", "07", " 3", "", "-1", "x", "1.5"})
            QTest::newRow(a[0] ? a : "empty or cancelled") << QString::fromLatin1(a);
    }
    void rejectedLinesChangeNothing()
    {
        QFETCH(QString, answer);
        SegmentModel m;
        QVERIFY(!m.assignLine(2, answer));
        for (int k = 0; k < SegmentCount; ++k)
            QCOMPARE(m.line(k), k);
    }

    void ownLineChangesNothing()
    {
        SegmentModel m;
        QVERIFY(m.assignLine(4, "4"));
        for (int k = 0; k < SegmentCount; ++k)
            QCOMPARE(m.line(k), k);
    }

    void binToByte_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("byte");
        QTest::newRow("eight bits") << "10000000" << 128;
        QTest::newRow("blanks trimmed") << "  11 " << 3;
        QTest::newRow("nine characters") << "000000001" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void binToByte()
    {
        QFETCH(QString, text);
        QFETCH(int, byte);
        QCOMPARE(int(BinToByte(text)), byte);
    }

    void glyphCodes_data()
    {
        QTest::addColumn<bool>("letter");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("lit"); // segments lit before the pattern
        QTest::addColumn<bool>("anode");
        QTest::addColumn<int>("byte");
        QTest::addColumn<QString>("title");
        QTest::newRow("letter A, point lit") << true << 0 << "p" << false << 0xF7 << "字母:A.";
        QTest::newRow("letter A, point unlit") << true << 0 << "g" << false << 0x77 << "字母:A";
        QTest::newRow("letter q") << true << 13 << "" << false << 0x67 << "字母:q";
        QTest::newRow("digit 5, point lit") << false << 5 << "p" << false << 0xED << "";
        QTest::newRow("digit 0, anode") << false << 0 << "" << true << 0xC0 << "";
        QTest::newRow("digit 1, anode") << false << 1 << "" << true << 0xF9 << "";
        QTest::newRow("digit 8, anode") << false << 8 << "abc" << true << 0x80 << "";
        QTest::newRow("digit out of range keeps segments") << false << 10 << "ab" << false << 0x03 << "";
        QTest::newRow("letter out of range keeps title") << true << 14 << "" << false << 0 << "";
    }
    void glyphCodes()
    {
        QFETCH(bool, letter);
        QFETCH(int, index);
        QFETCH(QString, lit);
        QFETCH(bool, anode);
        QFETCH(int, byte);
        QFETCH(QString, title);
        SegmentModel m = modelWith(lit, anode ? Polarity::CommonAnode : Polarity::CommonCathode);
        letter ? ZiMu(m, index) : SuJu(m, index);
        QCOMPARE(int(BinToByte(m.GetBinCode())), byte);
        QCOMPARE(m.codeTitle(), title);
    }

    void everyDigitMatchesItsCode()
    {
        const int codes[] = {63, 6, 91, 79, 102, 109, 125, 7, 127, 111};
        const int letterCodes[] = {119, 57, 121, 113, 118, 56, 124, 88, 94, 123, 116, 84, 115, 103};
        SegmentModel m;
        for (int i = 0; i < 10; ++i) {
            SuJu(m, i);
            QCOMPARE(int(BinToByte(m.GetBinCode())), codes[i]);
        }
        for (int i = 0; i < 14; ++i) {
            ZiMu(m, i);
            QCOMPARE(int(BinToByte(m.GetBinCode())), letterCodes[i]);
        }
    }

    void autoTable_data()
    {
        QTest::addColumn<QString>("lit");
        QTest::addColumn<bool>("anode");
        QTest::addColumn<QString>("swap");
        QTest::addColumn<QString>("table");
        QTest::newRow("cathode")
            << "" << false << ""
            << "十进制: unsigned char code led[]={63,6,91,79,102,109,125,7,127,111,};\r\n"
               "16进制: unsigned char code led[]={0x3F,0x6,0x5B,0x4F,0x66,0x6D,0x7D,0x7,0x7F,0x6F,};";
        QTest::newRow("anode")
            << "" << true << ""
            << "十进制: unsigned char code led[]={192,249,164,176,153,146,130,248,128,144,};\r\n"
               "16进制: unsigned char code led[]={0xC0,0xF9,0xA4,0xB0,0x99,0x92,0x82,0xF8,0x80,0x90,};";
        QTest::newRow("point lit, cathode")
            << "p" << false << ""
            << "十进制: unsigned char code led[]={191,134,219,207,230,237,253,135,255,239,};\r\n"
               "16进制: unsigned char code led[]={0xBF,0x86,0xDB,0xCF,0xE6,0xED,0xFD,0x87,0xFF,0xEF,};";
        QTest::newRow("a and d swapped")
            << "" << false << "0=3"
            << "十进制: unsigned char code led[]={63,6,91,79,102,109,125,14,127,111,};\r\n"
               "16进制: unsigned char code led[]={0x3F,0x6,0x5B,0x4F,0x66,0x6D,0x7D,0xE,0x7F,0x6F,};";
    }
    void autoTable()
    {
        QFETCH(QString, lit);
        QFETCH(bool, anode);
        QFETCH(QString, swap);
        QFETCH(QString, table);
        SegmentModel m = modelWith(lit, anode ? Polarity::CommonAnode : Polarity::CommonCathode);
        if (!swap.isEmpty())
            QVERIFY(m.assignLine(swap.section('=', 0, 0).toInt(), swap.section('=', 1)));
        m.setCodeTitle("kept");
        QCOMPARE(segcalc::autoTable(m), table);
        QCOMPARE(m.codeTitle(), QStringLiteral("kept"));
        SegmentModel nine = modelWith(lit);
        SuJu(nine, 9);
        for (int k = 0; k < 7; ++k)
            QCOMPARE(m.isLit(k), nine.isLit(k));
    }
};

QTEST_GUILESS_MAIN(TestSegments)
#include "tst_segments.moc"
