// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "dialects.h"
#include "wiring.h"

#include <QtTest>

using namespace segcalc;

namespace {
std::vector<std::uint8_t> hexBytes(const QString &text)
{
    std::vector<std::uint8_t> out;
    for (const QString &t : text.split(u' ', Qt::SkipEmptyParts))
        out.push_back(std::uint8_t(t.toUInt(nullptr, 16)));
    return out;
}

std::vector<std::uint8_t> digitTable(const QString &lines, bool anode)
{
    const Wiring w{*parseLines(lines), anode ? Polarity::CommonAnode : Polarity::CommonCathode};
    std::vector<std::uint8_t> out;
    for (std::uint8_t m : digitMasks(false))
        out.push_back(encode(m, w));
    return out;
}

QString verilog(const QStringList &values)
{
    QStringList lines{QStringLiteral("case (digit)")};
    for (int i = 0; i < values.size(); ++i)
        lines << QStringLiteral("    4'h%1: seg = 8'h%2;").arg(i).arg(values[i]);
    lines << QStringLiteral("    default: seg = 8'h00;") << QStringLiteral("endcase");
    return lines.join(u'\n');
}
} // namespace

class TestDialects : public QObject {
    Q_OBJECT
private slots:
    // The digit table as the editor computes it, for the wiring and polarity.
    void digitTables_data()
    {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<bool>("anode");
        QTest::addColumn<QString>("bytes");
        QTest::newRow("design, cathode") << "01234567" << false << "3F 06 5B 4F 66 6D 7D 07 7F 6F";
        QTest::newRow("design, anode") << "01234567" << true << "C0 F9 A4 B0 99 92 82 F8 80 90";
        QTest::newRow("a<->d, cathode") << "31204567" << false << "3F 06 5B 4F 66 6D 7D 0E 7F 6F";
        QTest::newRow("a<->d, anode") << "31204567" << true << "C0 F9 A4 B0 99 92 82 F1 80 90";
        QTest::newRow("a<->dp, cathode") << "71234560" << false << "BE 06 DA CE 66 EC FC 86 FE EE";
        QTest::newRow("reversed, anode") << "76543210" << true << "03 9F 25 0D 99 49 41 1F 01 09";
    }
    void digitTables()
    {
        QFETCH(QString, lines);
        QFETCH(bool, anode);
        QFETCH(QString, bytes);
        QCOMPARE(digitTable(lines, anode), hexBytes(bytes));
    }

    void writers_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("bytes");
        QTest::addColumn<QString>("text");
        const QString cathode = QStringLiteral("3F 06 5B 4F 66 6D 7D 07 7F 6F");
        const QString anode = QStringLiteral("C0 F9 A4 B0 99 92 82 F8 80 90");
        const QString cList = QStringLiteral("{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};");
        const QString aList = QStringLiteral("{0xC0, 0xF9, 0xA4, 0xB0, 0x99, 0x92, 0x82, 0xF8, 0x80, 0x90};");
        QTest::newRow("table, cathode") << "table" << cathode
            << QStringLiteral("十进制: unsigned char code led[]={63,6,91,79,102,109,125,7,127,111,};\n"
                              "16进制: unsigned char code led[]={0x3F,0x6,0x5B,0x4F,0x66,0x6D,0x7D,0x7,0x7F,0x6F,};");
        QTest::newRow("table, anode") << "table" << anode
            << QStringLiteral("十进制: unsigned char code led[]={192,249,164,176,153,146,130,248,128,144,};\n"
                              "16进制: unsigned char code led[]={0xC0,0xF9,0xA4,0xB0,0x99,0x92,0x82,0xF8,0x80,0x90,};");
        QTest::newRow("c, cathode") << "c" << cathode << "const unsigned char led[] = " + cList;
        QTest::newRow("c, anode") << "c" << anode << "const unsigned char led[] = " + aList;
        QTest::newRow("keil, cathode") << "keil" << cathode << "unsigned char code led[] = " + cList;
        QTest::newRow("keil, anode") << "keil" << anode << "unsigned char code led[] = " + aList;
        QTest::newRow("sdcc, cathode") << "sdcc" << cathode << "__code unsigned char led[] = " + cList;
        QTest::newRow("sdcc, anode") << "sdcc" << anode << "__code unsigned char led[] = " + aList;
        QTest::newRow("avr, cathode") << "avr" << cathode
            << "#include <avr/pgmspace.h>\n\nconst uint8_t led[] PROGMEM = " + cList;
        QTest::newRow("avr, anode") << "avr" << anode
            << "#include <avr/pgmspace.h>\n\nconst uint8_t led[] PROGMEM = " + aList;
        QTest::newRow("asm, cathode") << "asm" << cathode
            << QStringLiteral("DB 3FH, 06H, 5BH, 4FH, 66H, 6DH, 7DH, 07H, 7FH, 6FH");
        // An operand that begins with a letter would be a name, not a number.
        QTest::newRow("asm, anode") << "asm" << anode
            << QStringLiteral("DB 0C0H, 0F9H, 0A4H, 0B0H, 99H, 92H, 82H, 0F8H, 80H, 90H");
        QTest::newRow("verilog, cathode") << "verilog" << cathode << verilog(cathode.split(u' '));
        QTest::newRow("verilog, anode") << "verilog" << anode << verilog(anode.split(u' '));
        QTest::newRow("hex, cathode") << "hex" << cathode << cathode;
        QTest::newRow("hex, anode") << "hex" << anode << anode;
    }
    void writers()
    {
        QFETCH(QString, key);
        QFETCH(QString, bytes);
        QFETCH(QString, text);
        const Dialect *d = dialect(key);
        QVERIFY(d);
        QCOMPARE(d->write(hexBytes(bytes)), text);
    }

    void longTablesWrapAndWiden()
    {
        std::vector<std::uint8_t> bytes(20, 0xAB);
        const QStringList asmLines = dialect("asm")->write(bytes).split(u'\n');
        QCOMPARE(asmLines.size(), 2);
        QCOMPARE(asmLines[1], QStringLiteral("DB 0ABH, 0ABH, 0ABH, 0ABH"));
        const QStringList items = dialect("verilog")->write(bytes).split(u'\n');
        QCOMPARE(items.size(), 23);
        QCOMPARE(items.at(20), QStringLiteral("    8'h13: seg = 8'hAB;"));
    }

    // Every writer's output reads back to the bytes it was given.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("bytes");
        QTest::newRow("design, cathode") << "3F 06 5B 4F 66 6D 7D 07 7F 6F";
        QTest::newRow("design, anode") << "C0 F9 A4 B0 99 92 82 F8 80 90";
        QTest::newRow("a<->d, anode") << "C0 F9 A4 B0 99 92 82 F1 80 90";
        QTest::newRow("reversed, anode") << "03 9F 25 0D 99 49 41 1F 01 09";
        QTest::newRow("one byte") << "0E";
        QTest::newRow("lone blank byte") << "00";
        QTest::newRow("bytes with no letter or zero") << "10 20 30 40 50 60 70 80 90";
        QString all;
        for (int b = 0; b < 256; ++b)
            all += QStringLiteral("%1 ").arg(b, 2, 16, QChar(u'0'));
        QTest::newRow("all bytes") << all;
    }
    void roundTrip()
    {
        QFETCH(QString, bytes);
        const std::vector<std::uint8_t> want = hexBytes(bytes);
        for (const Dialect &d : dialects()) {
            const TableRead read = readTable(d.write(want));
            QVERIFY2(read.fault.isEmpty(), qPrintable(QString::fromLatin1(d.key) + u' ' + read.fault));
            QVERIFY2(read.bytes == want, d.key);
        }
    }

    void readsTablesAsSourcesHoldThem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("bytes");
        QTest::newRow("every byte form") << "0x3F, 63, 0b00111111, 3FH, 0c0h" << "3F 3F 3F 3F C0";
        QTest::newRow("bare decimal") << "63 6 91" << "3F 06 5B";
        QTest::newRow("bare decimal, two digits each") << "10, 20, 30" << "0A 14 1E";
        QTest::newRow("hex dump") << "3F 06 5B" << "3F 06 5B";
        QTest::newRow("hex dump of digits only") << "10 20\n30" << "10 20 30";
        QTest::newRow("C with size and comments")
            << "/* digits */ static const unsigned char led[10] = { // 0..1\n 0x3F, /* 1 */ 0x06 };" << "3F 06";
        QTest::newRow("unterminated braces") << "led[] = {1, 2," << "01 02";
        QTest::newRow("DB with label and comment") << "TAB: DB 3FH, 06H ; 0, 1\n     DB 0C0H\n" << "3F 06 C0";
        QTest::newRow(".db directive") << ".db 0x3F, 0x06" << "3F 06";
        QTest::newRow("verilog case block")
            << "case (d)\n  4'h0: seg = 8'h3F;\n  4'd1: seg = 8'b00000110;\n  default: seg = 8'h00;\nendcase"
            << "3F 06";
        QTest::newRow("calculator table reads its decimal line")
            << "十进制: unsigned char code led[]={63,6,};\r\n16进制: unsigned char code led[]={0x3F,0x6,};"
            << "3F 06";
    }
    void readsTablesAsSourcesHoldThem()
    {
        QFETCH(QString, text);
        QFETCH(QString, bytes);
        const TableRead read = readTable(text);
        QCOMPARE(read.fault, QString());
        QCOMPARE(read.bytes, hexBytes(bytes));
    }

    // A fault names what was wrong and yields no bytes.
    void readFaults_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fault");
        QTest::newRow("over 255") << "1, 2, 256" << "大于 255: 256";
        QTest::newRow("hex over 255") << "{0x3F, 0x100}" << "大于 255: 0x100";
        QTest::newRow("long run of digits") << "99999999999999999999999" << "大于 255: 99999999999999999999999";
        QTest::newRow("not a number") << "{0x3F, abc}" << "不是数字: abc";
        QTest::newRow("bad hex digit") << "0x3G" << "不是数字: 0x3G";
        QTest::newRow("negative") << "-1" << "不是数字: -1";
        QTest::newRow("empty") << "" << "没有找到数字";
        QTest::newRow("empty braces") << "led[] = {};" << "没有找到数字";
        QTest::newRow("comment only") << "/* nothing */" << "没有找到数字";
    }
    void readFaults()
    {
        QFETCH(QString, text);
        QFETCH(QString, fault);
        const TableRead read = readTable(text);
        QCOMPARE(read.fault, fault);
        QVERIFY(read.bytes.empty());
    }

    void readByteForms_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<int>("value"); // -1: rejected
        QTest::newRow("0x") << "0x3F" << 63;
        QTest::newRow("decimal") << "63" << 63;
        QTest::newRow("binary") << "0b00111111" << 63;
        QTest::newRow("H suffix") << "3FH" << 63;
        QTest::newRow("0B as hex") << "0BH" << 11;
        QTest::newRow("255") << "255" << 255;
        QTest::newRow("256") << "256" << -1;
        QTest::newRow("0x only") << "0x" << -1;
        QTest::newRow("binary digit 2") << "0b102" << -1;
        QTest::newRow("word") << "seg" << -1;
    }
    void readByteForms()
    {
        QFETCH(QString, token);
        QFETCH(int, value);
        const ByteRead b = readByte(token);
        QCOMPARE(b.value.has_value(), value >= 0);
        QCOMPARE(b.fault.isEmpty(), value >= 0);
        if (value >= 0)
            QCOMPARE(int(*b.value), value);
    }
};

QTEST_GUILESS_MAIN(TestDialects)
#include "tst_dialects.moc"
