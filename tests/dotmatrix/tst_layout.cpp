// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "fixtures.h"
#include "layout.h"

#include <QtTest>

using namespace dotmatrix;

Q_DECLARE_METATYPE(dotmatrix::Layout)
Q_DECLARE_METATYPE(dotmatrix::Bitmap)

namespace {

std::vector<Bitmap> oddPictures()
{
    return {
        picture({"#...#", ".#.#.", "..#..", "..#..", ".#.#.", "#...#", "#####"}),
        picture({"############", "#..........#", "#.##....##.#", "#.##....##.#", "#..........#", "#....##....#",
                 "#....##....#", "#..........#", "#.#......#.#", "#..######..#", "#..........#", "###########."}),
        picture({"#............", ".#..........#", "..#........#.", "...#......#..", "....#....#...", ".....#..#....",
                 "......##.....", "#...........#", "##.#.#.#.#.##"}),
        arrow(),
    };
}
} // namespace

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    // Every layout gives bytes that decode to the same picture, the odd
    // sizes' padding included.
    void roundTrip_data()
    {
        QTest::addColumn<Layout>("layout");
        for (const ScanName &scan : ScanNames)
            for (BitOrder bits : {BitOrder::MsbFirst, BitOrder::LsbFirst})
                for (bool bottomUp : {false, true})
                    for (bool rightToLeft : {false, true})
                        for (Polarity p : {Polarity::LitIsOne, Polarity::LitIsZero}) {
                            const Layout l{scan.value, bits, bottomUp, rightToLeft, p};
                            QTest::newRow(describe(l).toUtf8().constData()) << l;
                        }
    }
    void roundTrip()
    {
        QFETCH(Layout, layout);
        for (const Bitmap &b : oddPictures()) {
            const std::vector<std::uint8_t> bytes = encode(b, layout);
            QCOMPARE(bytes.size(), bytesPerGlyph(layout, b.width(), b.height()));
            QCOMPARE(decode(bytes, b.width(), b.height(), layout).rows(), b.rows());
        }
    }

    // Known bytes, worked out by hand from the pictures.
    void knownBytes_data()
    {
        QTest::addColumn<Bitmap>("bitmap");
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<QString>("bytes");
        QTest::newRow("arrow, 逐行 顺向") << arrow() << Layout{Scan::Row, BitOrder::MsbFirst} << "10 08 04 FF 04 08 10 00";
        QTest::newRow("arrow, 逐行 逆向 (XBM)") << arrow() << Layout{Scan::Row, BitOrder::LsbFirst} << "08 10 20 FF 20 10 08 00";
        QTest::newRow("arrow, 列行 逆向 (SSD1306)") << arrow() << Layout{Scan::Page, BitOrder::LsbFirst} << "08 08 08 49 2A 1C 08 08";
        QTest::newRow("arrow, 逐列 顺向") << arrow() << Layout{Scan::Column, BitOrder::MsbFirst} << "10 10 10 92 54 38 10 10";
        QTest::newRow("arrow, 逐行 顺向 阳码")
            << arrow() << Layout{Scan::Row, BitOrder::MsbFirst, false, false, Polarity::LitIsZero} << "EF F7 FB 00 FB F7 EF FF";
        QTest::newRow("arrow, 逐行 顺向 从下到上") << arrow() << Layout{Scan::Row, BitOrder::MsbFirst, true} << "00 10 08 04 FF 04 08 10";
        QTest::newRow("arrow, 逐行 顺向 从右到左") << arrow() << Layout{Scan::Row, BitOrder::MsbFirst, false, true} << "08 10 20 FF 20 10 08 00";
        QTest::newRow("arrow, 列行 逆向 从下到上") << arrow() << Layout{Scan::Page, BitOrder::LsbFirst, true} << "10 10 10 92 54 38 10 10";
        const Bitmap wide = picture({"#.......#", "........."});
        QTest::newRow("9 x 2, 逐行: rows padded") << wide << Layout{Scan::Row} << "80 80 00 00";
        QTest::newRow("9 x 2, 行列: left band first") << wide << Layout{Scan::RowBand} << "80 00 80 00";
        QTest::newRow("9 x 2, 逐行 阳码: padding is dark")
            << wide << Layout{Scan::Row, BitOrder::MsbFirst, false, false, Polarity::LitIsZero} << "7F 7F FF FF";
        const Bitmap tall = picture({"#.", "#.", "#.", "#.", "#.", "#.", "#.", "#.", "#."});
        QTest::newRow("2 x 9, 逐列 逆向: down each column") << tall << Layout{Scan::Column, BitOrder::LsbFirst} << "FF 01 00 00";
        QTest::newRow("2 x 9, 列行 逆向: top band first") << tall << Layout{Scan::Page, BitOrder::LsbFirst} << "FF 00 01 00";
        QTest::newRow("2 x 9, 列行 逆向 从下到上") << tall << Layout{Scan::Page, BitOrder::LsbFirst, true} << "FF 00 01 00";
        QTest::newRow("2 x 9, 列行 顺向 从右到左") << tall << Layout{Scan::Page, BitOrder::MsbFirst, false, true} << "00 FF 00 80";
    }
    void knownBytes()
    {
        QFETCH(Bitmap, bitmap);
        QFETCH(Layout, layout);
        QFETCH(QString, bytes);
        QCOMPARE(encode(bitmap, layout), hexBytes(bytes));
    }

    // A table of glyphs decodes glyph by glyph; a cut last glyph keeps what it has.
    void decodeGlyphs()
    {
        const Layout l{Scan::Page, BitOrder::LsbFirst};
        std::vector<std::uint8_t> bytes = encode(arrow(), l);
        const std::vector<std::uint8_t> second = encode(arrow().mirrored(), l);
        bytes.insert(bytes.end(), second.begin(), second.begin() + 4);
        const std::vector<Bitmap> glyphs = dotmatrix::decodeGlyphs(bytes, 8, 8, l);
        QCOMPARE(glyphs.size(), 2u);
        QCOMPARE(glyphs[0], arrow());
        QCOMPARE(glyphs[1].rows(), (picture({"........", "...#....", "..#.....", "####....", "..#.....", "...#....",
                                             "........", "........"}).rows()));
    }

    void edits_data()
    {
        QTest::addColumn<Bitmap>("result");
        QTest::addColumn<Bitmap>("expected");
        const Bitmap b = picture({"##.", "#.."});
        QTest::newRow("shift right") << b.shifted(1, 0) << picture({".##", ".#."});
        QTest::newRow("shift up") << b.shifted(0, -1) << picture({"#..", "..."});
        QTest::newRow("mirror") << b.mirrored() << picture({".##", "..#"});
        QTest::newRow("flip") << b.flipped() << picture({"#..", "##."});
        QTest::newRow("rotate clockwise") << b.rotated() << picture({"##", ".#", ".."});
        QTest::newRow("invert") << b.inverted() << picture({"..#", ".##"});
        QTest::newRow("crop and widen") << b.cropped(4, 1) << picture({"##.."});
    }
    void edits()
    {
        QFETCH(Bitmap, result);
        QFETCH(Bitmap, expected);
        QCOMPARE(result.rows(), expected.rows());
    }

    void badRows()
    {
        const std::vector<std::string_view> ragged{"##", "#"};
        QVERIFY(!Bitmap::fromRows(ragged));
        const std::vector<std::string_view> foreign{"#x"};
        QVERIFY(!Bitmap::fromRows(foreign));
    }
};

QTEST_GUILESS_MAIN(TestLayout)
#include "tst_layout.moc"
