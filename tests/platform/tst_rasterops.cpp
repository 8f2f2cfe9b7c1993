// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// Block transfers with raster operations.
#include "raster.h"

#include <QtTest>

using platform::RasterOp;

namespace {
// Checks bitBlt on small single-colour images, where each resulting pixel can be worked out by
// hand. One table gives the colour expected from each raster operation, another the number of
// pixels left after clipping against both images. Two further tests cover a copy within one image
// and a source in another format. bitBlt's result tells a refused format from a transfer that
// merely had nothing to copy.
QImage filled(int w, int h, QRgb c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}
} // namespace

class TestRasterOps : public QObject {
    Q_OBJECT
private slots:
    void operations_data()
    {
        // The red bytes 0x3C and 0xF0 hold all four pairings of source and destination bits, so
        // red alone differs for every operation. Erase, for example, is source and not
        // destination: 0x3C & 0x0F = 0x0C.
        QTest::addColumn<int>("op");
        QTest::addColumn<QRgb>("result"); // of source 0x3C5AF0 onto destination 0xF0A50F
        QTest::newRow("copy") << int(RasterOp::SrcCopy) << qRgb(0x3C, 0x5A, 0xF0);
        QTest::newRow("and") << int(RasterOp::SrcAnd) << qRgb(0x30, 0x00, 0x00);
        QTest::newRow("or") << int(RasterOp::SrcPaint) << qRgb(0xFC, 0xFF, 0xFF);
        QTest::newRow("xor") << int(RasterOp::SrcInvert) << qRgb(0xCC, 0xFF, 0xFF);
        QTest::newRow("erase") << int(RasterOp::SrcErase) << qRgb(0x0C, 0x5A, 0xF0);
        QTest::newRow("not source") << int(RasterOp::NotSrcCopy) << qRgb(0xC3, 0xA5, 0x0F);
        QTest::newRow("not either") << int(RasterOp::NotSrcErase) << qRgb(0x03, 0x00, 0x00);
        QTest::newRow("invert destination") << int(RasterOp::DstInvert) << qRgb(0x0F, 0x5A, 0xF0);
        QTest::newRow("black") << int(RasterOp::Blackness) << qRgb(0, 0, 0);
        QTest::newRow("white") << int(RasterOp::Whiteness) << qRgb(0xFF, 0xFF, 0xFF);
    }
    void operations()
    {
        QFETCH(int, op);
        QFETCH(QRgb, result);
        QImage dst = filled(4, 4, qRgb(0xF0, 0xA5, 0x0F));
        const QImage src = filled(4, 4, qRgb(0x3C, 0x5A, 0xF0));
        // The 2 x 2 block covers (1, 1) to (2, 2); the checks take its two opposite corners and
        // the pixels diagonally next to them.
        QVERIFY(platform::bitBlt(dst, 1, 1, 2, 2, src, 0, 0, RasterOp(op)));
        QCOMPARE(dst.pixel(1, 1), result);
        QCOMPARE(dst.pixel(2, 2), result);
        QCOMPARE(dst.pixel(0, 0), qRgb(0xF0, 0xA5, 0x0F)); // outside the rectangle
        QCOMPARE(dst.pixel(3, 3), qRgb(0xF0, 0xA5, 0x0F));
    }

    // A strip moved down within one image reads the rows as they were.
    void overlappingCopyWithinOneImage()
    {
        QImage img(1, 5, QImage::Format_RGB32);
        for (int y = 0; y < 5; ++y)
            img.setPixel(0, y, qRgb(y, y, y));
        QVERIFY(platform::bitBlt(img, 0, 1, 1, 3, img, 0, 0, RasterOp::SrcCopy));
        QList<int> values;
        for (int y = 0; y < 5; ++y)
            values << qRed(img.pixel(0, y));
        // Copying top down in place would read rows already overwritten and give 0, 0, 0, 0, 4.
        QCOMPARE(values, (QList<int>{0, 0, 1, 2, 4}));
    }

    void clipping_data()
    {
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("changed"); // pixels of the 4 x 4 destination that turn black
        QTest::newRow("inside") << QPoint(1, 1) << QPoint(0, 0) << QSize(2, 2) << 4;
        QTest::newRow("past the destination's corner") << QPoint(3, 3) << QPoint(0, 0) << QSize(3, 3) << 1;
        // Cutting the destination must move the source start too: column 0 receives source column
        // 1, and column 1 would need source column 2, which doesn't exist. The same holds for
        // rows, leaving one pixel.
        QTest::newRow("negative destination") << QPoint(-1, -1) << QPoint(0, 0) << QSize(3, 3) << 1;
        QTest::newRow("past the source's edge") << QPoint(0, 0) << QPoint(1, 1) << QSize(4, 4) << 1;
        // Source columns -2 and -1 don't exist, so only source column 0 is copied, to destination
        // column 2.
        QTest::newRow("negative source") << QPoint(0, 0) << QPoint(-2, 0) << QSize(3, 1) << 1;
        QTest::newRow("empty") << QPoint(0, 0) << QPoint(0, 0) << QSize(0, 5) << 0;
        QTest::newRow("far away") << QPoint(100, 100) << QPoint(0, 0) << QSize(2, 2) << 0;
    }
    void clipping()
    {
        QFETCH(QPoint, to);
        QFETCH(QPoint, from);
        QFETCH(QSize, size);
        QFETCH(int, changed);
        QImage dst = filled(4, 4, qRgb(255, 255, 255));
        const QImage src = filled(2, 2, qRgb(0, 0, 0));
        // The call succeeds even when clipping leaves nothing, as in the last two rows.
        QVERIFY(platform::bitBlt(dst, to.x(), to.y(), size.width(), size.height(), src, from.x(),
                                 from.y(), RasterOp::SrcCopy));
        int black = 0;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                black += dst.pixel(x, y) == qRgb(0, 0, 0);
        QCOMPARE(black, changed);
    }

    void otherFormatsAreRefused()
    {
        QImage dst = filled(2, 2, qRgb(255, 255, 255));
        QImage argb(2, 2, QImage::Format_ARGB32);
        // Black on a white destination, so a copy made despite the refusal would show.
        argb.fill(Qt::black);
        QVERIFY(!platform::bitBlt(dst, 0, 0, 2, 2, argb, 0, 0, RasterOp::SrcCopy));
        QCOMPARE(dst.pixel(0, 0), qRgb(255, 255, 255));
    }
};

QTEST_GUILESS_MAIN(TestRasterOps)
#include "tst_rasterops.moc"
