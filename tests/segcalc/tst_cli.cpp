// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "cli.h"

#include <QtTest>

using namespace segcalc;

namespace {
struct Run {
    int status;
    QString out;
    QString err;
};

Run run(const QString &args, const QString &input = {})
{
    QString inText = input;
    QString outText;
    QString errText;
    QTextStream in(&inText);
    QTextStream out(&outText);
    QTextStream err(&errText);
    const int status = cli::run(args.split(u' ', Qt::SkipEmptyParts), in, out, err);
    return {status, outText, errText};
}

const QString CathodeTable = QStringLiteral(
    "十进制: unsigned char code led[]={63,6,91,79,102,109,125,7,127,111,};\n"
    "16进制: unsigned char code led[]={0x3F,0x6,0x5B,0x4F,0x66,0x6D,0x7D,0x7,0x7F,0x6F,};\n");
} // namespace

class TestCli : public QObject {
    Q_OBJECT
private slots:
    void commands_data()
    {
        QTest::addColumn<QString>("args");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("out");
        QTest::newRow("segcode: the calculator's table") << "segcode" << "" << CathodeTable;
        QTest::newRow("segcode --anode")
            << "segcode --anode" << ""
            << "十进制: unsigned char code led[]={192,249,164,176,153,146,130,248,128,144,};\n"
               "16进制: unsigned char code led[]={0xC0,0xF9,0xA4,0xB0,0x99,0x92,0x82,0xF8,0x80,0x90,};\n";
        QTest::newRow("segcode avr")
            << "segcode --format avr" << ""
            << "#include <avr/pgmspace.h>\n\nconst uint8_t led[] PROGMEM = "
               "{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};\n";
        QTest::newRow("segcode glyphs with points, swapped wiring, option after operand")
            << "segcode A.7b --wiring 31204567 --format=hex" << "" << "FE 0E 75\n";
        QTest::newRow("segcode asm, anode letters")
            << "segcode --anode --format asm HL" << "" << "DB 89H, 0C7H\n";
        QTest::newRow("segdecode")
            << "segdecode 0x3F 0b11110111 124 0x00 0xC3" << "" << "0\nA.\nb\nblank\na b g dp\n";
        QTest::newRow("segdecode, anode and wiring")
            << "segdecode --anode --wiring 31204567 0F1H" << "" << "7\n";
        QTest::newRow("segmap bytes")
            << "segmap --from 01234567 --to 31204567 0x07 0x3F --format c" << ""
            << "const unsigned char led[] = {0x0E, 0x3F};\n";
        QTest::newRow("segmap to anode reads a Keil table from input")
            << "segmap --from 01234567 --to 01234567 --to-anode --format hex" << "unsigned char code led[] = {0x3F, 0x06};"
            << "C0 F9\n";
        QTest::newRow("segmap from anode, table out")
            << "segmap --from=01234567 --from-anode --to 01234567 0xC0 0xF9" << ""
            << "十进制: unsigned char code led[]={63,6,};\n16进制: unsigned char code led[]={0x3F,0x6,};\n";
    }
    void commands()
    {
        QFETCH(QString, args);
        QFETCH(QString, input);
        QFETCH(QString, out);
        const Run r = run(args, input);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.out, out);
        QCOMPARE(r.status, 0);
    }

    void emptyGlyphStringIsAFault()
    {
        QString in, out, err;
        QTextStream inStream(&in), outStream(&out), errStream(&err);
        QCOMPARE(cli::run({QStringLiteral("segcode"), QString()}, inStream, outStream, errStream), 2);
        QCOMPARE(err, QStringLiteral("segcode: 缺少字形\n"));
    }

    // From wiring A to B and back to A gives the input.
    void segmapThereAndBack()
    {
        const QString table = run(QStringLiteral("segcode --format sdcc 0123456789AbCd")).out;
        const Run there = run(QStringLiteral("segmap --from 01234567 --to 70615243 --to-anode --format verilog"), table);
        QCOMPARE(there.status, 0);
        QVERIFY(there.out != table);
        const Run back = run(QStringLiteral("segmap --from 70615243 --from-anode --to 01234567 --format sdcc"), there.out);
        QCOMPARE(back.status, 0);
        QCOMPARE(back.out, table);
    }

    // Bad input prints one line naming the fault, nothing else, and exits 2.
    void faults_data()
    {
        QTest::addColumn<QString>("args");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("err");
        QTest::newRow("unknown glyph") << "segcode 12x" << "" << "segcode: 不认识的字形: x\n";
        QTest::newRow("unknown format") << "segcode --format pdf" << "" << "segcode: 不认识的格式: pdf\n";
        QTest::newRow("wiring not a permutation") << "segcode --wiring 01234566" << ""
                                                  << "segcode: --wiring 不是 0～7 的一个排列: 01234566\n";
        QTest::newRow("wiring too short") << "segdecode --wiring 0123 1" << ""
                                          << "segdecode: --wiring 不是 0～7 的一个排列: 0123\n";
        QTest::newRow("wiring without value") << "segcode --wiring" << "" << "segcode: --wiring 缺少值\n";
        QTest::newRow("byte over 255") << "segdecode 0x3F 256" << "" << "segdecode: 大于 255: 256\n";
        QTest::newRow("byte not a number") << "segdecode zz" << "" << "segdecode: 不是数字: zz\n";
        QTest::newRow("no byte") << "segdecode" << "" << "segdecode: 缺少字节\n";
        QTest::newRow("unknown option") << "segdecode --cathode 1" << "" << "segdecode: 不认识的选项: --cathode\n";
        QTest::newRow("segmap without --to") << "segmap --from 01234567 1" << "" << "segmap: --to 缺少值\n";
        QTest::newRow("segmap bad target wiring") << "segmap --from 01234567 --to 11234567 1" << ""
                                                  << "segmap: --to 不是 0～7 的一个排列: 11234567\n";
        QTest::newRow("segmap byte over 255 on input") << "segmap --from 01234567 --to 01234567" << "{1, 300}"
                                                       << "segmap: 大于 255: 300\n";
        QTest::newRow("segmap no number on input") << "segmap --from 01234567 --to 01234567" << "  \n"
                                                   << "segmap: 没有找到数字\n";
        QTest::newRow("two glyph strings") << "segcode 12 34" << "" << "segcode: 多余的参数: 34\n";
        QTest::newRow("unknown command") << "segfoo" << "" << "segfoo: 不认识的命令: segfoo\n";
    }
    void faults()
    {
        QFETCH(QString, args);
        QFETCH(QString, input);
        QFETCH(QString, err);
        const Run r = run(args, input);
        QCOMPARE(r.status, 2);
        QCOMPARE(r.out, QString());
        QCOMPARE(r.err, err);
    }

    void commandsAndUsage()
    {
        for (const char *name : {"segcode", "segdecode", "segmap"}) {
            QVERIFY(cli::isCommand(QString::fromLatin1(name)));
            QVERIFY(cli::usage().contains(QString::fromLatin1(name) + u' '));
        }
        QVERIFY(!cli::isCommand(QStringLiteral("--help")));
        const Run help = run(QStringLiteral("segmap --help"));
        QCOMPARE(help.status, 0);
        QCOMPARE(help.out, cli::usage());
        QVERIFY(!cli::isCommand(QStringLiteral("segcodes")));
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
