// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "input.h"

#include <QTemporaryFile>
#include <QtTest>

using namespace checksum;

namespace {
QByteArray asHex(const std::vector<std::uint8_t> &b)
{
    return QByteArray(reinterpret_cast<const char *>(b.data()), qsizetype(b.size())).toHex(' ').toUpper();
}
} // namespace

class TestInput : public QObject {
    Q_OBJECT
private slots:
    void hex_data();
    void hex();
    void text_data();
    void text();
    void range_data();
    void range();
    void fileInChunks();
};

void TestInput::hex_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes"); // empty: a fault
    QTest::newRow("spaces") << "01 03 00 0A" << QByteArray("01 03 00 0A");
    QTest::newRow("commas, lower case") << "01,03,0a" << QByteArray("01 03 0A");
    QTest::newRow("one run") << "0103000A" << QByteArray("01 03 00 0A");
    QTest::newRow("single digits") << "1 3 A" << QByteArray("01 03 0A");
    QTest::newRow("0x prefixes") << "0x01, 0x03, 0xE4" << QByteArray("01 03 E4");
    QTest::newRow("H suffixes") << "01H 03H 0E4H" << QByteArray("01 03 E4");
    QTest::newRow("C array") << "unsigned char f[] = {0x01, 0x03, 0x0A}; /* frame */" << QByteArray("01 03 0A");
    QTest::newRow("odd run") << "010" << QByteArray();
    QTest::newRow("not hex") << "01 zz" << QByteArray();
    QTest::newRow("nothing") << "  " << QByteArray();
}

void TestInput::hex()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    const Parsed p = parseHex(text);
    if (bytes.isEmpty()) {
        QVERIFY(!p.fault.isEmpty());
        QVERIFY(!p.fault.en.isEmpty());
    } else {
        QVERIFY2(p.fault.isEmpty(), qPrintable(p.fault.en));
        QCOMPARE(asHex(p.bytes), bytes);
    }
}

void TestInput::text_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QByteArray>("bytes"); // empty: a fault
    const int utf8 = int(TextEncoding::Utf8), gb = int(TextEncoding::Gb2312), ascii = int(TextEncoding::Ascii);
    QTest::newRow("ascii with CR LF") << "AT\\r\\n" << ascii << QByteArray("41 54 0D 0A");
    QTest::newRow("escape ESC") << "\\x1B[0m" << ascii << QByteArray("1B 5B 30 6D");
    QTest::newRow("one-digit \\x") << "\\x7" << ascii << QByteArray("07");
    QTest::newRow("backslash") << "a\\\\b" << ascii << QByteArray("61 5C 62");
    QTest::newRow("utf-8") << QString::fromUtf8("\xE4\xB8\xAD") << utf8 << QByteArray("E4 B8 AD");
    QTest::newRow("gb2312") << QString::fromUtf8("\xE4\xB8\xAD") << gb << QByteArray("D6 D0");
    QTest::newRow("not in gb2312") << QString::fromUtf8("\xF0\x9F\x98\x80") << gb << QByteArray();
    QTest::newRow("not ascii") << QString::fromUtf8("\xC3\xA9") << ascii << QByteArray();
    QTest::newRow("unknown escape") << "\\q" << ascii << QByteArray();
    QTest::newRow("\\x without digits") << "\\xg" << ascii << QByteArray();
}

void TestInput::text()
{
    QFETCH(QString, text);
    QFETCH(int, encoding);
    QFETCH(QByteArray, bytes);
    const Parsed p = parseText(text, TextEncoding(encoding));
    if (bytes.isEmpty()) {
        QVERIFY(!p.fault.isEmpty());
    } else {
        QVERIFY2(p.fault.isEmpty(), qPrintable(p.fault.en));
        QCOMPARE(asHex(p.bytes), bytes);
    }
}

void TestInput::range_data()
{
    QTest::addColumn<int>("skip");
    QTest::addColumn<int>("stop");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("whole") << 0 << 0 << QByteArray("01 02 03 04");
    QTest::newRow("skip one, stop before two") << 1 << 2 << QByteArray("02");
    QTest::newRow("all cut") << 2 << 2 << QByteArray("");
    QTest::newRow("beyond") << 3 << 2 << QByteArray("fault");
}

void TestInput::range()
{
    QFETCH(int, skip);
    QFETCH(int, stop);
    QFETCH(QByteArray, bytes);
    const Parsed p = applyRange({1, 2, 3, 4}, {std::uint64_t(skip), std::uint64_t(stop)});
    if (bytes == "fault")
        QVERIFY(!p.fault.isEmpty());
    else
        QCOMPARE(asHex(p.bytes), bytes);
}

// A file is fed in pieces with its progress; the range cuts its ends.
void TestInput::fileInChunks()
{
    QTemporaryFile f;
    QVERIFY(f.open());
    QByteArray data(3 * 1024 * 1024 + 17, '\0');
    for (qsizetype i = 0; i < data.size(); ++i)
        data[i] = char(i * 7);
    QCOMPARE(f.write(data), data.size());
    f.flush();
    QByteArray seen;
    int calls = 0;
    std::uint64_t last = 0;
    const InputFault fault = readFileChunks(
        f.fileName(), {5, 9}, [&](ByteSpan s) { seen.append(reinterpret_cast<const char *>(s.data()), qsizetype(s.size())); ++calls; },
        [&](std::uint64_t done, std::uint64_t total) { last = total; return done <= total; });
    QVERIFY(fault.isEmpty());
    QCOMPARE(seen, data.mid(5, data.size() - 14));
    QVERIFY(calls >= 4);
    QCOMPARE(last, std::uint64_t(data.size() - 14));
    QVERIFY(!readFileChunks(f.fileName() + QStringLiteral(".none"), {}, [](ByteSpan) {}).isEmpty());
    QVERIFY(!readFileChunks(f.fileName(), {std::uint64_t(data.size()), 1}, [](ByteSpan) {}).isEmpty());
}

QTEST_GUILESS_MAIN(TestInput)
#include "tst_input.moc"
