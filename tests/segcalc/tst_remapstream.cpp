// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The re-map as a stream gives what the whole-text reader and the dialects'
// writers give, whatever the pieces the text comes in.
#include "remapstream.h"
#include "tablestream.h"
#include "tablewriter.h"

#include <QtTest>

#include <random>

using namespace segcalc;

namespace {

std::vector<std::uint8_t> bytesFrom(std::size_t size)
{
    std::vector<std::uint8_t> out(size);
    for (std::size_t i = 0; i < size; ++i)
        out[i] = std::uint8_t(i * 91 + 7);
    return out;
}

TableRead readInPieces(const QString &text, qsizetype piece)
{
    TableStream stream;
    for (qsizetype i = 0; i < text.size(); i += piece)
        stream.feed(QStringView(text).mid(i, piece));
    return stream.finish();
}

} // namespace

class TestRemapStream : public QObject {
    Q_OBJECT
private slots:
    void readsAsTheWholeReader_data()
    {
        QTest::addColumn<QString>("text");
        for (const Dialect &d : dialects())
            QTest::newRow(d.key) << d.write(bytesFrom(40));
        QTest::newRow("hex dump holding DB") << "3F DB 06\n5B DB";
        QTest::newRow("decimal bytes") << "63, 6, 91\n79";
        QTest::newRow("bare tokens, not a dump") << "10 20 0x30";
        QTest::newRow("DB lines with labels") << "led: DB 3FH, 06H ; digits\n     DB 5BH";
        QTest::newRow("brace after a Verilog-like line") << "x: y = 3;\nchar t[] = {1, 2};";
        QTest::newRow("comments") << "/* {9} */ const char t[] = { // {8}\n 0x3F, /* 7 */ 0x06 };";
        QTest::newRow("block comment inside a line comment") << "// a /* b\n c */ 0x3F\n0x06";
        QTest::newRow("slashes around a block comment") << "//*x*// 0x3F\n0x06";
        QTest::newRow("line comment inside a block comment") << "/* // */ 0x3F";
        QTest::newRow("unclosed block comment") << "0x3F /* 0x06 // x\n0x5B";
        QTest::newRow("unclosed brace") << "t[] = {0x3F, 0x06";
        QTest::newRow("byte over 255") << "{0x3F, 0x1FF}";
        QTest::newRow("not a number") << "0x3F zz";
        QTest::newRow("no number") << "/* none */";
        QTest::newRow("empty braces") << "led[] = {};";
        QTest::newRow("a lone slash") << "0x3F /";
        QTest::newRow("a no-break space inside a token") << QStringLiteral("0x3F 0x\u00A006");
    }
    void readsAsTheWholeReader()
    {
        QFETCH(QString, text);
        const TableRead whole = readTable(text);
        for (qsizetype piece : {1, 2, 3, 7, 4096}) {
            const TableRead read = readInPieces(text, piece);
            QCOMPARE(read.fault, whole.fault);
            QCOMPARE(read.bytes, whole.bytes);
        }
    }

    // Texts made of the pieces that steer the reader (comment marks, braces,
    // separators, DB words, Verilog marks, good and bad bytes) read alike.
    void readsMixedTextsAsTheWholeReader()
    {
        static const QStringList parts = {"/*", "*/", "//", "/", "*", "\n", " ", "{", "}", ",", ";", ":", "=",
                                          "DB ", "db", ".byte ", "0x3F", "3F", "06", "63", "1FF", "8'h5B", "x",
                                          "0b101", "7FH", "\t"};
        std::mt19937 random(2026);
        for (int round = 0; round < 3000; ++round) {
            QString text;
            const int length = int(random() % 24);
            for (int i = 0; i < length; ++i)
                text += parts[qsizetype(random() % parts.size())];
            const TableRead whole = readTable(text);
            const TableRead read = readInPieces(text, qsizetype(1 + random() % 5));
            QVERIFY2(read.fault == whole.fault && read.bytes == whole.bytes, qPrintable(text));
        }
    }

    // Each dialect's table comes out as its writer gives it whole; all but
    // the Verilog case, whose labels grow with the table, come in pieces.
    void writesAsTheDialect_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {1, 2, 16, 17, 1000, 70000})
            QTest::addRow("%d bytes", size) << size;
    }
    void writesAsTheDialect()
    {
        QFETCH(int, size);
        const std::vector<std::uint8_t> bytes = bytesFrom(std::size_t(size));
        for (const Dialect &d : dialects()) {
            const TableWriter writer(d);
            QCOMPARE(writer.inPieces(), std::string_view(d.key) != "verilog");
            QString out;
            int pieces = 0;
            writer.write(bytes, [&](QStringView piece) {
                out += piece;
                ++pieces;
            });
            QVERIFY2(out == d.write(bytes), d.key);
            if (writer.inPieces() && size == 70000)
                QVERIFY2(pieces > 2, d.key);
        }
    }

    // A table read in pieces gives the same new table as one read whole; a
    // bad one gives its fault and writes nothing.
    void remapsAsAStream()
    {
        const Wiring from;
        const Wiring to{*parseLines(QStringLiteral("31204567")), Polarity::CommonAnode};
        QString text = dialect(QStringLiteral("keil"))->write(bytesFrom(3000));
        std::vector<std::uint8_t> expected = bytesFrom(3000);
        for (std::uint8_t &b : expected)
            b = remap(b, from, to);
        for (qsizetype wholeLimit : {qsizetype(0), qsizetype(1 << 20)}) {
            QTextStream in(&text, QIODevice::ReadOnly);
            QString written;
            QTextStream out(&written);
            QCOMPARE(remapStream(in, out, from, to, *dialect(QStringLiteral("table")), {}, wholeLimit).fault, QString());
            out.flush();
            QCOMPARE(written, dialect(QStringLiteral("table"))->write(expected) + u'\n');
        }
        QString bad = QStringLiteral("{0x3F, 0x1FF}");
        QTextStream in(&bad, QIODevice::ReadOnly);
        QString written;
        QTextStream out(&written);
        QCOMPARE(remapStream(in, out, from, to, *dialect(QStringLiteral("c")), {}, 0).fault, QStringLiteral("大于 255: 0x1FF"));
        out.flush();
        QCOMPARE(written, QString());
    }
};

QTEST_GUILESS_MAIN(TestRemapStream)
#include "tst_remapstream.moc"
