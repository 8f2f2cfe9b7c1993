// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "dialects.h"
#include "fixtures.h"
#include "gb2312.h"
#include "layout.h"
#include "sources.h"
#include "writer.h"

#include <QtTest>

using namespace dotmatrix;

Q_DECLARE_METATYPE(dotmatrix::Format)
Q_DECLARE_METATYPE(dotmatrix::IndexKind)

namespace {
// "你" and "A" as 5 × 3 glyphs, 逐行 顺向.
Sheet twoGlyphs()
{
    const Layout l{Scan::Row};
    Sheet s{5, 3, describe(l), bytesPerGlyph(l, 5, 3), U"你A", {}};
    encodeInto(picture({"#...#", ".#.#.", "..#.."}), l, s.bytes);
    encodeInto(picture({"..#..", ".#.#.", "#####"}), l, s.bytes);
    return s;
}
} // namespace

class TestWriter : public QObject {
    Q_OBJECT
private slots:
    void texts_data()
    {
        QTest::addColumn<Format>("format");
        QTest::addColumn<IndexKind>("index");
        QTest::addColumn<QString>("text");
        const QString head = QStringLiteral("/* width 5, height 3, 6 bytes, 2 glyphs of 3 bytes; 逐行式 顺向 阴码 */\n");
        const QString glyphs = QStringLiteral("    /* \"你\" GB2312 0xC4E3 */\n    0x88, 0x50, 0x20,\n"
                                              "    /* \"A\" ASCII 0x41 */\n    0x20, 0x50, 0xF8,\n};\n");
        QTest::newRow("C, no index") << Format::C << IndexKind::None
                                     << head + "const unsigned char font[6] = {\n" + glyphs;
        QTest::newRow("C, the characters as a string")
            << Format::C << IndexKind::Characters
            << head + "const unsigned char font[6] = {\n" + glyphs + "const char font_index[5] = \"\\344\\275\\240A\";\n";
        QTest::newRow("Keil, GB2312 codes")
            << Format::Keil << IndexKind::Gb2312
            << head + "unsigned char code font[6] = {\n" + glyphs + "unsigned short code font_index[2] = {0xC4E3, 0x0041};\n";
        QTest::newRow("SDCC, Unicode codes")
            << Format::Sdcc << IndexKind::Unicode
            << head + "__code unsigned char font[6] = {\n" + glyphs + "__code unsigned short font_index[2] = {0x4F60, 0x0041};\n";
        QTest::newRow("avr-gcc")
            << Format::Avr << IndexKind::None
            << head + "#include <avr/pgmspace.h>\n\nconst uint8_t font[6] PROGMEM = {\n" + glyphs;
        QTest::newRow("assembler, GB2312 codes")
            << Format::Asm << IndexKind::Gb2312
            << "; width 5, height 3, 6 bytes, 2 glyphs of 3 bytes; 逐行式 顺向 阴码\nfont:\n"
               "; \"你\" GB2312 0xC4E3\nDB 88H, 50H, 20H\n; \"A\" ASCII 0x41\nDB 20H, 50H, 0F8H\n"
               "font_index:\nDW 0C4E3H, 0041H\n";
    }
    void texts()
    {
        QFETCH(Format, format);
        QFETCH(IndexKind, index);
        QFETCH(QString, text);
        QCOMPARE(QString::fromUtf8(write(twoGlyphs(), {format, index, QStringLiteral("font")})), text);
    }

    // What every text format writes, the table reader takes back, index and all.
    void readBack_data()
    {
        QTest::addColumn<Format>("format");
        for (const FormatName &f : FormatNames)
            if (f.value != Format::Binary)
                QTest::newRow(f.key) << f.value;
    }
    void readBack()
    {
        QFETCH(Format, format);
        const Layout l{Scan::Page, BitOrder::LsbFirst};
        Sheet s{8, 8, describe(l), 8, U"*/\"", {}};
        for (int i = 0; i < 3; ++i)
            encodeInto(arrow().shifted(i, 0), l, s.bytes);
        const segcalc::TableRead back = segcalc::readTable(QString::fromUtf8(write(s, {format, IndexKind::Characters, QStringLiteral("arrows")})));
        QCOMPARE(back.fault, QString());
        QCOMPARE(back.bytes, s.bytes);
    }

    void binaryIsTheBytes()
    {
        const Sheet s = twoGlyphs();
        const QByteArray bin = write(s, {Format::Binary});
        QCOMPARE(std::vector<std::uint8_t>(bin.begin(), bin.end()), s.bytes);
    }

    void identifiers()
    {
        QVERIFY(isIdentifier(QStringLiteral("hzk16_font")));
        QVERIFY(!isIdentifier(QStringLiteral("16font")));
        QVERIFY(!isIdentifier(QStringLiteral("a[1]={0};//")));
        QVERIFY(!isIdentifier(QString()));
    }

    void gb2312()
    {
        QCOMPARE(gb2312::usedSlots().size(), 7445u);
        QCOMPARE(gb2312::code(U'你'), std::optional<std::uint16_t>(0xC4E3));
        QCOMPARE(gb2312::at(gb2312::slot(16, 1)), std::optional<char32_t>(U'啊'));
        QCOMPARE(gb2312::at(gb2312::slot(1, 1)), std::optional<char32_t>(U'\u3000'));
        QVERIFY(!gb2312::at(gb2312::slot(10, 1)));
        QVERIFY(!gb2312::code(U'€'));
        QCOMPARE(gb2312::decode("a\xC4\xE3\xBA\xC3\xFF"), QStringLiteral("a你好\uFFFD"));
    }

    // Every character above ASCII once, in the order the sources first use it,
    // UTF-8 and GB2312 sources told apart by their bytes.
    void usedCharacters_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<QString>("used");
        QTest::newRow("UTF-8") << QByteArray("puts(\"你好\"); // 好的\n") << QByteArray("lcd(\"é你\");")
                               << QStringLiteral("你好的é");
        QTest::newRow("GB2312 and UTF-8") << QByteArray("show(\"\xC4\xE3\xBA\xC3\");") << QByteArray("/* 中文 */")
                                          << QStringLiteral("你好中文");
    }
    void usedCharacters()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(QString, used);
        const QStringList texts{decodeSource(first, SourceEncoding::Detect), decodeSource(second, SourceEncoding::Detect)};
        QCOMPARE(dotmatrix::usedCharacters(texts), characters(used));
    }

    void librarySlots()
    {
        const std::u32string table = gb2312Slots();
        QCOMPARE(table.size(), std::size_t(gb2312::slotCount()));
        QCOMPARE(table[std::size_t(gb2312::slot(0xC4 - 0xA0, 0xE3 - 0xA0))], U'你');
        QCOMPARE(asciiSlots()[0x41], U'A');
    }
};

QTEST_GUILESS_MAIN(TestWriter)
#include "tst_writer.moc"
