// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "fixtures.h"
#include "gb2312.h"
#include "library.h"
#include "sources.h"

#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QtTest>

#include <map>

using namespace dotmatrix;

namespace {
// GNU Unifont's own bitmaps: "4F60:0880…", rows of 8 or 16 pixels, 16 rows.
std::map<char32_t, QByteArray> readHex(const QString &path)
{
    std::map<char32_t, QByteArray> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    while (!f.atEnd()) {
        const QByteArray line = f.readLine().trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            out.emplace(char32_t(line.left(colon).toUInt(nullptr, 16)), QByteArray::fromHex(line.mid(colon + 1)));
    }
    return out;
}

TextStyle unifont(int width)
{
    TextStyle s;
    s.family = QStringLiteral("Unifont");
    s.pixelSize = 16;
    s.width = width;
    s.height = 16;
    return s;
}

std::vector<std::uint8_t> bytesOfHex(const QByteArray &b) { return {b.begin(), b.end()}; }
} // namespace

class TestRender : public QObject {
    Q_OBJECT
    std::map<char32_t, QByteArray> hex_;

private slots:
    void initTestCase()
    {
        QVERIFY2(QFontDatabase::addApplicationFont(QStringLiteral(UNIFONT_OTF)) >= 0, UNIFONT_OTF);
        hex_ = readHex(QStringLiteral(UNIFONT_HEX));
        QVERIFY2(hex_.size() > 50000, UNIFONT_HEX);
    }

    // GNU Unifont at its native 16 px gives exactly its own bitmaps, read
    // in 逐行 顺向: the half-width glyphs in 8 × 16 cells, the others in 16 × 16.
    void unifontExact_data()
    {
        QTest::addColumn<QString>("sample");
        QTest::newRow("Latin") << QStringLiteral("Ag@~#%&0QWéß");
        QTest::newRow("CJK") << QStringLiteral("你好中文字模取龍鬱齉");
        QTest::newRow("symbols and kana") << QStringLiteral("、。あア①→■");
    }
    void unifontExact()
    {
        QFETCH(QString, sample);
        const Layout rowMsb{Scan::Row, BitOrder::MsbFirst};
        for (char32_t c : characters(sample)) {
            const QByteArray &bits = hex_.at(c);
            TextRenderer r(unifont(bits.size() == 16 ? 8 : 16));
            QCOMPARE(encode(r.glyph(c), rowMsb), bytesOfHex(bits));
        }
    }

    // A GB2312 library holds each character's glyph at its 区位 slot.
    void gb2312Offsets()
    {
        const Layout rowMsb{Scan::Row, BitOrder::MsbFirst};
        const std::optional<Sheet> sheet = renderSheet(gb2312Slots(), unifont(16), rowMsb);
        QVERIFY(sheet);
        QCOMPARE(sheet->perGlyph, 32u);
        QCOMPARE(sheet->bytes.size(), std::size_t(gb2312::slotCount()) * 32);
        for (char32_t c : characters(QStringLiteral("啊你好齄、Ａ"))) {
            const std::uint16_t code = *gb2312::code(c);
            const std::size_t at = std::size_t(((code >> 8) - 0xA1) * 94 + ((code & 0xFF) - 0xA1)) * 32;
            const std::vector<std::uint8_t> stored(sheet->bytes.begin() + qsizetype(at), sheet->bytes.begin() + qsizetype(at) + 32);
            QCOMPARE(stored, bytesOfHex(hex_.at(c)));
        }
        const std::size_t empty = std::size_t(gb2312::slot(10, 1)) * 32;
        QCOMPARE(std::count(sheet->bytes.begin() + qsizetype(empty), sheet->bytes.begin() + qsizetype(empty) + 32, 0), 32);
    }

    void progressAndCancel()
    {
        const std::u32string chars(600, U'字');
        std::vector<std::size_t> seen;
        QVERIFY(renderSheet(chars, unifont(16), {}, [&](std::size_t done, std::size_t total) {
            seen.push_back(done);
            return total == 600;
        }));
        QCOMPARE(seen, (std::vector<std::size_t>{0, 256, 512, 600}));
        int calls = 0;
        QVERIFY(!renderSheet(chars, unifont(16), {}, [&](std::size_t, std::size_t) { return ++calls < 2; }));
        QCOMPARE(calls, 2);
    }

    // Dark pixels are lit; the threshold, the inversion, transparency.
    void threshold()
    {
        QImage img(4, 1, QImage::Format_ARGB32);
        img.setPixel(0, 0, qRgb(0, 0, 0));
        img.setPixel(1, 0, qRgb(100, 100, 100));
        img.setPixel(2, 0, qRgb(200, 200, 200));
        img.setPixel(3, 0, qRgba(0, 0, 0, 0));
        QCOMPARE(toBitmap(img, {}).rows(), (std::vector<std::string>{"##.."}));
        PictureStyle low;
        low.threshold = 50;
        QCOMPARE(toBitmap(img, low).rows(), (std::vector<std::string>{"#..."}));
        PictureStyle inverted;
        inverted.invert = true;
        QCOMPARE(toBitmap(img, inverted).rows(), (std::vector<std::string>{"..##"}));
    }

    // A mid grey dithers to about half its pixels lit, spread out; a plain
    // threshold lights none of it.
    void dither()
    {
        QImage grey(16, 16, QImage::Format_RGB32);
        grey.fill(qRgb(140, 140, 140));
        PictureStyle s;
        s.dither = true;
        const Bitmap b = toBitmap(grey, s);
        int lit = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                lit += b.at(x, y) ? 1 : 0;
        QVERIFY2(lit > 256 * 35 / 100 && lit < 256 * 50 / 100, QByteArray::number(lit));
        for (int y = 0; y < 16; ++y)
            QVERIFY(b.rows()[std::size_t(y)] != std::string(16, '#'));
        QCOMPARE(toBitmap(grey, {}), Bitmap(16, 16));
    }

    void resize()
    {
        const Bitmap checker = picture({"#.", ".#"});
        PictureStyle nearest{4, 4, Resize::Nearest};
        QCOMPARE(toBitmap(toImage(checker), nearest).rows(), (std::vector<std::string>{"##..", "##..", "..##", "..##"}));
        PictureStyle keep{3, 1, Resize::Keep};
        QCOMPARE(toBitmap(toImage(checker), keep).rows(), (std::vector<std::string>{"#.."}));
        PictureStyle smooth{1, 1, Resize::Smooth};
        QCOMPARE(toColour(toImage(checker, 8), smooth).width, 1);
        QCOMPARE(toBitmap(toImage(arrow(), 3), PictureStyle{8, 8, Resize::Smooth}), arrow());
    }
};

QTEST_MAIN(TestRender)
#include "tst_render.moc"
