// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "checksumcli.h"

#include <QTemporaryFile>
#include "subcommandrun.h"

#include <QtTest>

namespace {

using Run = SubcommandRun;

Run run(const QString &command, const QStringList &args, const QString &input = {})
{
    return runSubcommand(checksum::subcommands(), QStringList{command} + args, input);
}

} // namespace

class TestCli : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { platform::cli::setChinese(false); }
    void outputs_data();
    void outputs();
    void badInput_data();
    void badInput();
    void fileAndStandardInput();
    void identifyBySearch();
    void listHasEveryModel();
};

void TestCli::outputs_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("expected"); // a line the output holds
    QTest::newRow("modbus value") << "crc" << QStringList{"--model", "CRC-16/MODBUS", "01", "03", "00", "0A", "00", "02"}
                                  << "low byte first: E4 09 (as its protocol sends it)";
    QTest::newRow("modbus append") << "crc" << QStringList{"--model", "modbus", "--append", "01 03 00 00 00 0A"}
                                   << "01 03 00 00 00 0A C5 CD";
    QTest::newRow("append high first") << "crc" << QStringList{"--model", "modbus", "--order", "high", "--append", "0103000A0002"}
                                       << "01 03 00 0A 00 02 09 E4";
    QTest::newRow("custom parameters") << "crc" << QStringList{"--width", "16", "--poly", "0x1021", "--init", "0xFFFF", "--refin", "false",
                                                               "--refout", "false", "--xorout", "0", "--text", "123456789"}
                                       << "hex: 0x29B1";
    QTest::newRow("default crc-32") << "crc" << QStringList{"--text", "123456789"} << "hex: 0xCBF43926";
    QTest::newRow("skip and stop") << "crc" << QStringList{"--model", "crc-32", "--skip", "2", "--stop-before", "1", "--text", "xx123456789y"}
                                   << "hex: 0xCBF43926";
    QTest::newRow("verify correct") << "crc" << QStringList{"--model", "CRC-16/MODBUS", "--verify", "01 03 00 0A 00 02 E4 09"}
                                    << "correct: 0x09E4 (residue 0x0000 matches)";
    QTest::newRow("identify modbus") << "crc" << QStringList{"--identify", "0103000A0002E409"} << "CRC-16/MODBUS, low byte first";
    QTest::newRow("code sdcc") << "crc" << QStringList{"--code", "sdcc", "--model", "CRC-8/MAXIM-DOW"} << "static __code const unsigned char crc_table[256] = {";
    QTest::newRow("lrc") << "sum" << QStringList{"--kind", "lrc", "01", "03", "00", "00", "00", "01"} << "hex: 0xFB";
    QTest::newRow("bcc append") << "sum" << QStringList{"--kind", "xor", "--append", "02 31 32 03"} << "02 31 32 03 02";
}

void TestCli::outputs()
{
    QFETCH(QString, command);
    QFETCH(QStringList, args);
    QFETCH(QString, expected);
    const Run r = run(command, args);
    QVERIFY2(r.status == 0, qPrintable(r.err));
    QVERIFY(r.err.isEmpty());
    QVERIFY2(r.out.contains(expected) && !r.out.isEmpty(), qPrintable(r.out));
}

void TestCli::badInput_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("named"); // what the message names
    QTest::newRow("no such model") << "crc" << QStringList{"--model", "CRC-99/NONE", "01"} << "CRC-99/NONE";
    QTest::newRow("not hex") << "crc" << QStringList{"01", "zz"} << "zz";
    QTest::newRow("wrong frame") << "crc" << QStringList{"--model", "modbus", "--verify", "01 03 00 0A 00 02 E4 08"} << "wrong";
    QTest::newRow("poly too wide") << "crc" << QStringList{"--width", "8", "--poly", "0x107"} << "--poly";
    QTest::newRow("even poly") << "crc" << QStringList{"--width", "8", "--poly", "0x06"} << "x^0";
    QTest::newRow("range beyond") << "crc" << QStringList{"--skip", "5", "01 02"} << "range";
    QTest::newRow("unknown option") << "crc" << QStringList{"--frobnicate", "01"} << "--frobnicate";
    QTest::newRow("missing file") << "crc" << QStringList{"--file", "/nonexistent/firmware.bin"} << "firmware.bin";
    QTest::newRow("no such sum") << "sum" << QStringList{"--kind", "md5", "01"} << "md5";
    QTest::newRow("bad escape") << "crc" << QStringList{"--text", "\\q"} << "\\q";
    QTest::newRow("control characters quoted") << "crc" << QStringList{"--model", "a\x1b[2Jb"} << "\\x1B";
}

// One line on standard error naming the fault, status 2, nothing on output.
void TestCli::badInput()
{
    QFETCH(QString, command);
    QFETCH(QStringList, args);
    QFETCH(QString, named);
    const Run r = run(command, args);
    QCOMPARE(r.status, 2);
    QVERIFY(r.out.isEmpty());
    QCOMPARE(r.err.count(u'\n'), 1);
    QVERIFY2(r.err.startsWith(QStringLiteral("tovu-toolbox ") + command) && r.err.contains(named), qPrintable(r.err));
    QVERIFY(!r.err.contains(u'\x1b'));
}

void TestCli::fileAndStandardInput()
{
    QTemporaryFile f;
    QVERIFY(f.open());
    f.write("123456789");
    f.flush();
    QVERIFY(run("crc", {"--model", "CRC-32/ISCSI", "--file", f.fileName()}).out.contains("hex: 0xE3069283"));
    QVERIFY(run("sum", {"--kind", "sum8", "--file", f.fileName()}).out.contains("hex: 0xDD"));
    QVERIFY(run("crc", {"--model", "CRC-16/XMODEM"}, "31 32 33 34 35 36 37 38 39\n").out.contains("hex: 0x31C3"));
    const Run frames = run("crc", {"--identify"}, "0103000A0002E409\n01030000000AC5CD\n");
    QVERIFY2(frames.out.contains("CRC-16/MODBUS"), qPrintable(frames.err));
}

// Frames of a CRC outside the catalogue: the search names its parameters.
void TestCli::identifyBySearch()
{
    const QStringList custom{"--width", "8", "--poly", "0x2F", "--init", "0x12", "--xorout", "0x34", "--append"};
    const QString a = run("crc", custom + QStringList{"10 20 30 40"}).out.trimmed();
    const QString b = run("crc", custom + QStringList{"01 02 03 04 05 06 07"}).out.trimmed();
    const QString c = run("crc", custom + QStringList{"FF EE DD CC BB AA 99 88 77 66 55"}).out.trimmed();
    const Run r = run("crc", {"--identify", a, b, c});
    QVERIFY2(r.out.contains("CRC-8 poly=0x2f init=0x12 refin=false refout=false xorout=0x34"), qPrintable(r.out + r.err));
}

void TestCli::listHasEveryModel()
{
    const Run r = run("crc", {"--list"});
    QCOMPARE(r.status, 0);
    QVERIFY(r.out.contains("CRC-16/IBM-3740 width=16 poly=0x1021 init=0xFFFF refin=false refout=false xorout=0x0000 check=0x29B1"));
    QVERIFY(r.out.contains("alias=CRC-16/AUTOSAR CRC-16/CCITT-FALSE"));
    QVERIFY(run("crc", {"--help"}).out.contains("--identify"));
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
