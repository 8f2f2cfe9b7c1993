// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "cli.h"

#include "subcommandrun.h"

#include <QtTest>

using namespace segcalc;

namespace {
using Run = SubcommandRun;

Run runWords(const QStringList &words, const QString &input = {}) { return runSubcommand(subcommands(), words, input); }

Run run(const QString &args, const QString &input = {})
{
    return runWords(args.split(u' ', Qt::SkipEmptyParts), input);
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

    void init() { platform::cli::setChinese(true); }
    void cleanup() { platform::cli::setChinese(std::nullopt); }

    void emptyGlyphStringIsAFault()
    {
        const Run r = runWords({QStringLiteral("segcode"), QString()});
        QCOMPARE(r.status, 2);
        QCOMPARE(r.err, QStringLiteral("tovu-toolbox segcode: 缺少字形\n"));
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
        QTest::newRow("unknown glyph") << "segcode 12x" << "" << "tovu-toolbox segcode: 不认识的字形: \"x\"\n";
        QTest::newRow("unknown format") << "segcode --format pdf" << "" << "tovu-toolbox segcode: 不认识的格式: \"pdf\"\n";
        QTest::newRow("wiring not a permutation") << "segcode --wiring 01234566" << ""
                                                  << "tovu-toolbox segcode: --wiring 不是 0～7 的一个排列: \"01234566\"\n";
        QTest::newRow("wiring too short") << "segdecode --wiring 0123 1" << ""
                                          << "tovu-toolbox segdecode: --wiring 不是 0～7 的一个排列: \"0123\"\n";
        QTest::newRow("wiring without value") << "segcode --wiring" << "" << "tovu-toolbox segcode: --wiring 后面缺少值\n";
        QTest::newRow("byte over 255") << "segdecode 0x3F 256" << "" << "tovu-toolbox segdecode: 大于 255: \"256\"\n";
        QTest::newRow("byte not a number") << "segdecode zz" << "" << "tovu-toolbox segdecode: 不是数字: \"zz\"\n";
        QTest::newRow("no byte on input") << "segdecode" << "" << "tovu-toolbox segdecode: 没有找到数字\n";
        QTest::newRow("unknown option") << "segdecode --cathode 1" << "" << "tovu-toolbox segdecode: 不认识的选项: \"--cathode\"\n";
        QTest::newRow("segmap without --to") << "segmap --from 01234567 1" << "" << "tovu-toolbox segmap: 缺少选项 --to\n";
        QTest::newRow("segmap bad target wiring") << "segmap --from 01234567 --to 11234567 1" << ""
                                                  << "tovu-toolbox segmap: --to 不是 0～7 的一个排列: \"11234567\"\n";
        QTest::newRow("segmap byte over 255 on input") << "segmap --from 01234567 --to 01234567" << "{1, 300}"
                                                       << "tovu-toolbox segmap: 大于 255: \"300\"\n";
        QTest::newRow("segmap no number on input") << "segmap --from 01234567 --to 01234567" << "  \n"
                                                   << "tovu-toolbox segmap: 没有找到数字\n";
        QTest::newRow("input is quoted with its control characters escaped")
            << "segmap --from 01234567 --to 01234567" << "{1, x\x1b[2J\n}" << "tovu-toolbox segmap: 不是数字: \"x\\x1B[2J\"\n";
        QTest::newRow("a long token is cut") << ("segdecode " + QString(100, u'9')) << ""
            << "tovu-toolbox segdecode: 大于 255: \"" + QString(40, u'9') + "\"…\n";
        QTest::newRow("a character the set cannot show") << "segcode --preset tm1637 --text HWX" << ""
            << "tovu-toolbox segcode: 这些字符显示不了: \"WX\"\n";
        QTest::newRow("a decoder's font lacks a glyph") << "segcode --preset cd4511 --text 1A" << ""
            << "tovu-toolbox segcode: cd4511 的字库没有第 2 位的字形\n";
        QTest::newRow("unknown chip") << "segcode --preset tm9999" << ""
            << "tovu-toolbox segcode: 不认识的驱动芯片: \"tm9999\"（可选: tm1637 tm1650 tm1638 tm1638-ca max7219 "
               "max7219-codeb ht16k33 74hc595 cd4511 74ls47）\n";
        QTest::newRow("wire order not a permutation") << "segcode --preset tm1637 --digits 4 --order 0012 --text 1234" << ""
            << "tovu-toolbox segcode: --order 不是 4 位数字的一个排列: \"0012\"\n";
        QTest::newRow("--name must be a C name") << "segcode --name 1x" << ""
            << "tovu-toolbox segcode: --name 不是 C 的名字: \"1x\"\n";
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

    // Messages follow the locale, each whole.
    void englishMessages_data()
    {
        QTest::addColumn<QString>("args");
        QTest::addColumn<QString>("err");
        QTest::newRow("unknown glyph") << "segcode 12x" << "tovu-toolbox segcode: unknown glyph: \"x\"\n";
        QTest::newRow("missing option") << "segmap --from 01234567 1" << "tovu-toolbox segmap: the option --to is required\n";
        QTest::newRow("missing value") << "segcode --wiring" << "tovu-toolbox segcode: --wiring needs a value\n";
        QTest::newRow("over 255") << "segdecode 0x1FF" << "tovu-toolbox segdecode: greater than 255: \"0x1FF\"\n";
    }
    void englishMessages()
    {
        platform::cli::setChinese(false);
        QFETCH(QString, args);
        QFETCH(QString, err);
        const Run r = run(args);
        QCOMPARE(r.status, 2);
        QCOMPARE(r.err, err);
    }

    // Build scripts pass words as a shell splits them.
    void argumentsAsScriptsPassThem_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("out");
        QTest::newRow("glyphs as separate arguments") << QStringList{"segcode", "--format", "hex", "1", "2", "A."} << ""
                                                      << "06 5B F7\n";
        QTest::newRow("-- ends the options") << QStringList{"segdecode", "--", "0x3F"} << "" << "0\n";
        QTest::newRow("segdecode reads a table from input") << QStringList{"segdecode"}
                                                            << "const unsigned char led[] = {0x3F, 0x86};" << "0\n1.\n";
        QTest::newRow("--name and --type") << QStringList{"segcode", "--format", "c", "--name", "digits", "--type", "uint8_t", "01"}
                                           << "" << "const uint8_t digits[] = {0x3F, 0x06};\n";
        QTest::newRow("--comments") << QStringList{"segcode", "--format", "keil", "--comments", "0A."} << ""
                                    << "unsigned char code led[] = {\n    0x3F, /* 0 */\n    0xF7, /* A. */\n};\n";
        QTest::newRow("segmap keeps the table's own name")
            << QStringList{"segmap", "--from", "01234567", "--to", "01234567", "--to-anode", "--format", "sdcc"}
            << "unsigned char code tab[2] = {0x3F, 0x06};" << "__code unsigned char tab[] = {0xC0, 0xF9};\n";
        QTest::newRow("14 segments on an HT16K33, low byte first")
            << QStringList{"segcode", "--segments", "14", "--preset", "ht16k33", "--text", "HELLO"} << ""
            << "F6 00 79 00 38 00 38 00 3F 00\n";
        QTest::newRow("16-bit words whole")
            << QStringList{"segcode", "--segments", "14", "--preset", "ht16k33", "--words", "--format", "c", "--text", "0."}
            << "" << "const uint16_t led[] = {0x4C3F};\n";
        QTest::newRow("a six-digit module wired 2-1-0-5-4-3")
            << QStringList{"segcode", "--preset", "tm1637", "--digits", "6", "--order", "210543", "--text", "123456"} << ""
            << "4F 5B 06 7D 6D 66\n";
        QTest::newRow("the MAX7219 digits as C") << QStringList{"segcode", "--preset", "max7219", "--set", "digits", "--format", "c"}
            << "" << "const unsigned char led[] = {0x7E, 0x30, 0x6D, 0x79, 0x33, 0x5B, 0x5F, 0x70, 0x7F, 0x7B};\n";
        QTest::newRow("segdecode in a chip's order") << QStringList{"segdecode", "--preset", "max7219", "0x7E", "0xF0"} << ""
                                                     << "0\n7.\n";
        QTest::newRow("segdecode 16-bit words") << QStringList{"segdecode", "--preset", "ht16k33", "--segments", "14", "0x4C3F"}
                                                << "" << "0.\n";
        QTest::newRow("segmap from one chip's order to another's")
            << QStringList{"segmap", "--from-preset", "tm1637", "--to-preset", "max7219"} << "{0x3F, 0x06, 0xDB}"
            << "7E 30 ED\n";
        QTest::newRow("verilog: a whole case, default blank on the anode")
            << QStringList{"segcode", "--anode", "--format", "verilog", "01"} << ""
            << "case (digit)\n    4'h0: seg = 8'hC0;\n    4'h1: seg = 8'hF9;\n    default: seg = 8'hFF;\nendcase\n";
    }
    void argumentsAsScriptsPassThem()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, input);
        QFETCH(QString, out);
        const Run r = runWords(words, input);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.out, out);
        QCOMPARE(r.status, 0);
    }

    // Every subcommand answers -h and --help with its own help, whole.
    void helpOfEachSubcommand()
    {
        for (const platform::cli::Subcommand &row : subcommands()) {
            const QString name = QString::fromUtf16(row.name.data(), qsizetype(row.name.size()));
            for (const char *flag : {"-h", "--help"}) {
                const Run r = runWords({name, QString::fromLatin1(flag)});
                QCOMPARE(r.status, 0);
                QCOMPARE(r.out, row.help.tr());
                QVERIFY(r.out.startsWith(QStringLiteral("用法: tovu-toolbox ") + name));
            }
            platform::cli::setChinese(false);
            QVERIFY(runWords({name, QStringLiteral("--help")}).out.startsWith(QStringLiteral("Usage: tovu-toolbox ") + name));
            platform::cli::setChinese(true);
        }
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
