// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "dotmatrixcli.h"
#include "fixtures.h"
#include "gb2312.h"
#include "layout.h"
#include "presets.h"
#include "render.h"

#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>
#include "subcommandrun.h"

#include <QtTest>

#include <map>

using namespace dotmatrix;

Q_DECLARE_METATYPE(dotmatrix::Layout)

namespace {
using Run = SubcommandRun;

Run run(const QStringList &words, const QString &input = {}) { return runSubcommand(subcommands(), words, input); }


// The same bitmap in a 16 × 16 cell.
Bitmap unifontGlyph(char32_t c)
{
    const QByteArray bits = unifontBits(c);
    const int width = bits.size() == 16 ? 8 : 16;
    return decode(Bytes(reinterpret_cast<const std::uint8_t *>(bits.data()), std::size_t(bits.size())), width, 16, Layout{})
        .cropped(16, 16);
}

} // namespace

class TestCli : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString path(const QString &name) const { return dir_.filePath(name); }

private slots:
    void initTestCase()
    {
        platform::cli::setChinese(false);
        QVERIFY(QFontDatabase::addApplicationFont(QStringLiteral(UNIFONT_OTF)) >= 0);
        QVERIFY(toImage(arrow()).save(path(QStringLiteral("arrow.png"))));
    }

    // The text's glyphs in the layout asked for, by a preset or by options.
    void glyphBytes_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<Layout>("layout");
        QTest::newRow("逐行 顺向") << "--layout row --bits msb" << Layout{};
        QTest::newRow("SSD1306 preset") << "--preset ssd1306" << PageLsb;
        QTest::newRow("preset changed by options") << "--preset ssd1306 --bits msb --lit 0 --bottom-up"
                                                    << Layout{Scan::Page, BitOrder::MsbFirst, true, false, Polarity::LitIsZero};
    }
    void glyphBytes()
    {
        QFETCH(QString, options);
        QFETCH(Layout, layout);
        const QString out = path(QStringLiteral("glyphs.bin"));
        const Run r = run(QStringList{"glyph", "--font", "Unifont", "--format", "bin", "-o", out}
                          + options.split(u' ') + QStringList{"你g"});
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, 0);
        QCOMPARE(fileBytes(out), bytesOf(encode(unifontGlyph(U'你'), layout)) + bytesOf(encode(unifontGlyph(U'g'), layout)));
    }

    void gb2312Library()
    {
        const QString out = path(QStringLiteral("hzk16.bin"));
        QCOMPARE(run({"glyph", "--font", "Unifont", "--charset", "gb2312", "--format", "bin", "-o", out}).status, 0);
        const QByteArray lib = fileBytes(out);
        QCOMPARE(lib.size(), gb2312::slotCount() * 32);
        const qsizetype at = ((0xC4 - 0xA1) * 94 + (0xE3 - 0xA1)) * 32;
        QCOMPARE(lib.mid(at, 32), unifontBits(U'你'));
    }

    // The characters of the sources, once each in order of first use, one
    // commented glyph apiece, and their index.
    void fromSources()
    {
        QFile gb(path(QStringLiteral("menu.c")));
        QVERIFY(gb.open(QIODevice::WriteOnly));
        gb.write("lcd_puts(\"\xC4\xE3\xBA\xC3\"); /* \xC4\xE3 */\n");
        gb.close();
        QFile utf8(path(QStringLiteral("main.c")));
        QVERIFY(utf8.open(QIODevice::WriteOnly));
        utf8.write("lcd_puts(\"好字\");\n");
        utf8.close();
        const Run r = run({"glyph", "--font", "Unifont", "--index", "unicode", "--from-sources", gb.fileName(), utf8.fileName()});
        QCOMPARE(r.status, 0);
        const QStringList comments = r.out.split(u'\n').filter(QStringLiteral("/* \""));
        QCOMPARE(comments, (QStringList{"    /* \"你\" GB2312 0xC4E3 */", "    /* \"好\" GB2312 0xBAC3 */",
                                        "    /* \"字\" GB2312 0xD7D6 */"}));
        QVERIFY(r.out.startsWith(QStringLiteral("/* width 16, height 16, 96 bytes, 3 glyphs of 32 bytes; 逐行式 顺向 阴码 */\n")));
        QVERIFY(r.out.contains(QStringLiteral("const unsigned short font_index[3] = {0x4F60, 0x597D, 0x5B57};")));
    }

    // A list file's characters, once each, line breaks aside.
    void list()
    {
        QFile list(path(QStringLiteral("list.txt")));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write("\xC4\xE3\xBA\xC3\r\nA\xC4\xE3\n");
        list.close();
        const Run r = run({"glyph", "--font", "Unifont", "--cell", "16x16", "--list", list.fileName()});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out.split(u'\n').filter(QStringLiteral("/* \"")),
                 (QStringList{"    /* \"你\" GB2312 0xC4E3 */", "    /* \"好\" GB2312 0xBAC3 */", "    /* \"A\" ASCII 0x41 */"}));
    }

    void picture()
    {
        const Run mono = run({"image", path(QStringLiteral("arrow.png")), "--preset", "ssd1306", "--name", "arrow"});
        QCOMPARE(mono.status, 0);
        QVERIFY2(mono.out.contains(QStringLiteral("const unsigned char arrow[8] = {\n    0x08, 0x08, 0x08, 0x49, 0x2A, 0x1C, 0x08, 0x08,\n};")),
                 qPrintable(mono.out));
        const QString out = path(QStringLiteral("arrow.rgb"));
        QCOMPARE(run({"image", path(QStringLiteral("arrow.png")), "--preset", "st7735", "--format", "bin", "-o", out}).status, 0);
        const QByteArray rgb = fileBytes(out);
        QCOMPARE(rgb.size(), 8 * 8 * 2);
        QCOMPARE(rgb.left(8), QByteArray("\xFF\xFF\xFF\xFF\xFF\xFF\x00\x00", 8));
    }

    // An array in any dialect comes back as the picture it was made from.
    void decodeToPng_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("C") << "const unsigned char a[] = {0x08, 0x08, 0x08, 0x49, 0x2A, 0x1C, 0x08, 0x08};";
        QTest::newRow("assembler") << "a:\nDB 08H, 08H, 08H, 49H\nDB 2AH, 1CH, 08H, 08H\n";
        QTest::newRow("hex dump") << "08 08 08 49 2A 1C 08 08";
    }
    void decodeToPng()
    {
        QFETCH(QString, table);
        const QString out = path(QStringLiteral("back.png"));
        const Run r = run({"image", "--decode", "--cell", "8x8", "--layout", "page", "--bits", "lsb", "-o", out}, table);
        QCOMPARE(r.err, QString());
        QCOMPARE(toBitmap(QImage(out), {}), arrow());
    }

    void badInput_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown preset") << "glyph --preset oled A" << "tovu-toolbox glyph: unknown preset: \"oled\" (known: ssd1306 ks0108 pcd8544 st7920 st7735 xbm adafruit)\n";
        QTest::newRow("bad cell") << "glyph --cell 0x16 A" << "tovu-toolbox glyph: --cell takes WIDTHxHEIGHT, each from 1 to 256: \"0x16\"\n";
        QTest::newRow("unknown font") << "glyph --font NoSuchFace A" << "tovu-toolbox glyph: no such font family: \"NoSuchFace\"\n";
        QTest::newRow("text and charset") << "glyph --charset ascii A" << "tovu-toolbox glyph: give one of a text, --charset, --list and --from-sources\n";
        QTest::newRow("list and sources") << "glyph --list a.txt --from-sources b.c" << "tovu-toolbox glyph: give one of a text, --charset, --list and --from-sources\n";
        QTest::newRow("no text") << "glyph" << "tovu-toolbox glyph: no text given\n";
        QTest::newRow("bad layout") << "glyph --layout zigzag A" << "tovu-toolbox glyph: --layout does not know \"zigzag\" (known: row column page rowband)\n";
        QTest::newRow("bad name") << "glyph --name 1st A" << "tovu-toolbox glyph: --name takes a C identifier: \"1st\"\n";
        QTest::newRow("no picture") << "image" << "tovu-toolbox image: no picture file given\n";
        QTest::newRow("decode without cell") << "image --decode" << "tovu-toolbox image: --decode needs --cell\n";
        QTest::newRow("bad threshold") << "image --threshold 300 x.png" << "tovu-toolbox image: --threshold takes a whole number from 1 to 255: \"300\"\n";
    }
    void badInput()
    {
        QFETCH(QString, words);
        QFETCH(QString, message);
        const Run r = run(words.split(u' '));
        QCOMPARE(r.status, 2);
        QCOMPARE(r.err, message);
    }

    void unreadablePicture()
    {
        const Run r = run({"image", path(QStringLiteral("missing.png"))});
        QCOMPARE(r.status, 2);
        QVERIFY(r.err.startsWith(QStringLiteral("tovu-toolbox image: cannot read the picture \"")));
        QCOMPARE(r.err.count(u'\n'), 1);
    }

    void failedWrite()
    {
        const QString out = path(QStringLiteral("no/such/dir/font.c"));
        const Run r = run({"glyph", "--font", "Unifont", "-o", out, "A"});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.startsWith(QStringLiteral("tovu-toolbox glyph: cannot write to ") + out), qPrintable(r.err));
    }
};

QTEST_MAIN(TestCli)
#include "tst_cli.moc"
