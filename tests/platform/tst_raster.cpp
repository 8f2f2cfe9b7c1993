// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// Pixel work on bare images: line stepping and clipping, circles, fills,
// pictures with raster operations, wide strokes and the coordinate scale.
#include "raster.h"
#include "rasterreference.h"
#include "scale.h"

#include <QPainter>
#include <QtTest>

#include <cmath>
#include <limits>

using platform::PixelWriter;
using platform::RasterOp;
using platform::Scale;
using platform::ScaleMode;
using platform::Surface;

namespace {

// Checks drawing pixel by pixel on small images in memory. Lines, circles and fills go through a
// PixelWriter onto one image, while rasterref paints the expected shape onto an equal one from a
// predicate on points; pixels and reported area must then agree. A Surface pairs an image with the
// drawing coordinate of its top left pixel, so a small image can stand for a part of a larger one.
// Other tests cover pictures, wide strokes and the number work around drawing: rounding, clipping
// and Scale conversions.
constexpr QRgb Back = 0xFF102030, Ink = 0xFFF0E0D0, Fill = 0xFF00FF00;

// Format_RGB32 pixels read back through pixel() with alpha 0xFF. The colour constants carry that
// alpha too; without it, a test such as pixel() != Back would hold for untouched pixels.
QImage filled(QSize size, QRgb c)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// The first pixel where two images differ, for a readable failure.
QString firstDifference(const QImage &got, const QImage &want, QPoint origin)
{
    // Walks want's size, so got must be at least as large. Adding origin reports drawing
    // coordinates: image pixel (0, 0) with origin (-2, -1) is named (-2, -1). Equal images give an
    // empty string.
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            if (got.pixel(x, y) != want.pixel(x, y))
                return QStringLiteral("pixel (%1, %2): %3, not %4")
                    .arg(x + origin.x()).arg(y + origin.y())
                    .arg(got.pixel(x, y), 8, 16).arg(want.pixel(x, y), 8, 16);
    return {};
}

} // namespace

// The slots share no state: each builds its own images, so they can run alone or in any order.
class TestRaster : public QObject {
    Q_OBJECT
private slots:
    // Every line between the points of a small grid, into a part of an
    // image that cuts most of them: the pixels of the plain rasteriser where
    // the part lies, nothing else, and the touched area exactly.
    void linesMatchThePlainRasteriser()
    {
        // With 5 x 4 pixels the part covers x -2..2 and y -1..2, inside the -4..4 grid of end
        // points. The loops make 9^4 = 6561 lines, including both directions of each and single
        // points where a equals b.
        const QPoint origin(-2, -1);
        for (int ax = -4; ax <= 4; ++ax)
            for (int ay = -4; ay <= 4; ++ay)
                for (int bx = -4; bx <= 4; ++bx)
                    for (int by = -4; by <= 4; ++by) {
                        // Both images start afresh for each line, so pixels left by an earlier one
                        // can't hide a missing pixel.
                        QImage part = filled({5, 4}, Back), want = part;
                        PixelWriter w(Surface{&part, origin}, Ink);
                        w.line(ax, ay, bx, by);
                        const QPoint a(ax, ay), b(bx, by);
                        const QRect touched = rasterref::paint(want, origin, Ink, [&](QPoint p) {
                            return rasterref::onLine(a, b, p);
                        });
                        const QString where = QStringLiteral("(%1, %2)-(%3, %4) ").arg(ax).arg(ay).arg(bx).arg(by);
                        QVERIFY2(part == want, qPrintable(where + firstDifference(part, want, origin)));
                        QCOMPARE(w.dirty(), touched);
                    }
    }

    // Outline and fill of every radius up to 60, centred so that the part
    // cuts the circle on two sides.
    void circlesMatchThePlainRasteriser()
    {
        for (int r = 0; r <= 60; ++r)
            for (const bool solid : {false, true}) {
                // The part covers -r-1..r+1 both ways. The centre's shift pushes the circle over
                // the right edge from r = 4 and over the top edge from r = 6; smaller circles fit
                // whole. For r = 60 the part ends at 61 while the circle reaches x = 90.
                const QPoint m(r / 2, -r / 3), origin(-r - 1, -r - 1);
                QImage part = filled({2 * r + 3, 2 * r + 3}, Back), want = part;
                PixelWriter w(Surface{&part, origin}, Ink);
                w.circle(m, r, solid ? std::optional(Fill) : std::nullopt);
                QRect touched = rasterref::paint(want, origin, Ink, [&](QPoint p) {
                    return rasterref::onCircle(r, p.x() - m.x(), p.y() - m.y());
                });
                // The outline is left out of the fill predicate because its pixels must keep Ink.
                // The two areas are joined, as the writer reports one rectangle for both.
                if (solid)
                    touched |= rasterref::paint(want, origin, Fill, [&](QPoint p) {
                        return rasterref::insideCircle(r, p.x() - m.x(), p.y() - m.y())
                            && !rasterref::onCircle(r, p.x() - m.x(), p.y() - m.y());
                    });
                const QString which = QStringLiteral("r %1%2: ").arg(r).arg(solid ? " solid" : "");
                QVERIFY2(part == want, qPrintable(which + firstDifference(part, want, origin)));
                QCOMPARE(w.dirty(), touched);
            }
    }

    void circleShapeRows()
    {
        // The widest offset of each row of a radius-3 circle, top to bottom.
        const platform::CircleShape s = platform::circleShape(3);
        // There are 2r + 1 entries, one for each row from -r to r. The first entry, 1, means the
        // top row reaches from -1 to 1 around the centre. Radius 0 still has one row, a single
        // pixel.
        QCOMPARE(s.rowExtent, (std::vector<int>{1, 2, 3, 3, 3, 2, 1}));
        QCOMPARE(platform::circleShape(0).rowExtent, std::vector<int>{0});
    }

    void fillsAndFrames()
    {
        QImage img = filled({6, 5}, Back);
        PixelWriter w(Surface{&img, {}}, Ink);
        // QRect built from two points includes both, so this frame is 4 x 3 pixels and its
        // untouched inside is 2 x 1 at (2, 2).
        w.frame(QRect(QPoint(1, 1), QPoint(4, 3)));
        w.setColour(Fill);
        w.fill(8, 0, -3, 0); // corners in any order, clipped
        QImage want = filled({6, 5}, Back);
        rasterref::paint(want, {}, Ink, [](QPoint p) {
            return QRect(1, 1, 4, 3).contains(p) && !QRect(2, 2, 2, 1).contains(p);
        });
        rasterref::paint(want, {}, Fill, [](QPoint p) { return p.y() == 0; });
        QCOMPARE(img, want);
        // dirty() gathers all drawing since the writer was made, across the colour change: row 0
        // joined with the frame's rows 1 to 3 gives 6 x 4. The clipped parts of the fill don't
        // count.
        QCOMPARE(w.dirty(), QRect(0, 0, 6, 4));
        PixelWriter outside(Surface{&img, {}}, Ink);
        outside.fill(7, 7, 9, 9);
        outside.plot(-1, 2);
        QCOMPARE(outside.dirty(), QRect());
        QCOMPARE(img, want);
    }

    void lineInImage_data()
    {
        // The far rows show where clipping stops: 4 pixels beyond the image, at x -4 and 14 and at
        // y 12. Ends within that margin are only rounded, so -3.9 becomes -4.
        QTest::addColumn<QPointF>("a");
        QTest::addColumn<QPointF>("b");
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<QLine>("pixels");
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // The image is 10 x 8 pixels.
        QTest::newRow("inside, halves round up") << QPointF(1.5, -0.5) << QPointF(8.49, 7.5) << true
                                                 << QLine(2, 0, 8, 8);
        QTest::newRow("near the image, unclipped") << QPointF(-3.9, 2) << QPointF(13.9, 2) << true
                                                   << QLine(-4, 2, 14, 2);
        QTest::newRow("far across, clipped just outside") << QPointF(-1e12, 3) << QPointF(1e12, 3)
                                                          << true << QLine(-4, 3, 14, 3);
        QTest::newRow("far down, clipped") << QPointF(5, 1e300) << QPointF(5, 2) << true
                                           << QLine(5, 12, 5, 2);
        QTest::newRow("wholly outside") << QPointF(20, 0) << QPointF(30, 5) << false << QLine();
        // The bounding box of this line overlaps the image, but x + y is -15 all along it, so
        // comparing boxes alone would wrongly keep it.
        QTest::newRow("past a corner") << QPointF(-20, 5) << QPointF(5, -20) << false << QLine();
        // Along the diagonal the lower limit, y = 12, is met before x = 14, so both coordinates
        // stop at 12.
        QTest::newRow("from very far, diagonal") << QPointF(1e300, 1e300) << QPointF(2, 2) << true
                                                 << QLine(12, 12, 2, 2);
        // The difference of the ends, 3e308, is above the largest double (about 1.8e308) and would
        // overflow to infinity if computed directly.
        QTest::newRow("ends beyond the range of doubles' differences")
            << QPointF(-1.5e308, 6) << QPointF(1.5e308, 6) << true << QLine(-4, 6, 14, 6);
        QTest::newRow("not a number") << QPointF(nan, 1) << QPointF(2, 2) << false << QLine();
        QTest::newRow("infinite") << QPointF(1, 1) << QPointF(inf, 2) << false << QLine();
    }
    void lineInImage()
    {
        QFETCH(QPointF, a);
        QFETCH(QPointF, b);
        QFETCH(bool, drawn);
        QFETCH(QLine, pixels);
        const std::optional<QLine> l = platform::lineInImage(a, b, QSize(10, 8));
        // A mismatch here leaves the function, so l is read below only when a line was both
        // expected and returned. In rows that expect none, the pixels column is a mere filler.
        QCOMPARE(l.has_value(), drawn);
        if (l)
            QCOMPARE(*l, pixels);
    }

    void toPixel_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<int>("pixel");
        // Results are held within 2^24 either way. Converting a double beyond int's range is
        // undefined, so huge and infinite values need a limit before the conversion.
        constexpr int limit = 1 << 24;
        QTest::newRow("half up") << 0.5 << 1;
        // Halves go towards positive infinity, as floor(v + 0.5) does: -0.5 gives 0, whereas
        // std::round would give -1.
        QTest::newRow("negative half up") << -0.5 << 0;
        QTest::newRow("below half") << 1.4999 << 1;
        QTest::newRow("negative") << -2.51 << -3;
        QTest::newRow("huge") << 1e30 << limit;
        QTest::newRow("huge negative") << -1e30 << -limit;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << limit;
        QTest::newRow("negative infinite") << -std::numeric_limits<double>::infinity() << -limit;
    }
    void toPixel()
    {
        QFETCH(double, v);
        QFETCH(int, pixel);
        QCOMPARE(platform::toPixel(v), pixel);
    }

    void circleWorthDrawing_data()
    {
        QTest::addColumn<QPoint>("centre");
        QTest::addColumn<int>("r");
        QTest::addColumn<QSize>("image");
        QTest::addColumn<bool>("worth");
        QTest::newRow("inside") << QPoint(5, 5) << 3 << QSize(10, 10) << true;
        // The circle's rightmost pixel is at -3 + 3 = 0, the first column. One pixel further left
        // it ends at -1 and misses the image.
        QTest::newRow("outside, reaching in") << QPoint(-3, 5) << 3 << QSize(10, 10) << true;
        QTest::newRow("outside, short of it") << QPoint(-4, 5) << 3 << QSize(10, 10) << false;
        // The outline passes far outside the image here, yet the answer is true: the function
        // isn't told whether the circle is filled, and a filled one would cover the image. The
        // next row pins the cutoff for this size between 104 and 105.
        QTest::newRow("around the image") << QPoint(5, 5) << 104 << QSize(10, 10) << true;
        QTest::newRow("far larger than the image") << QPoint(5, 5) << 105 << QSize(10, 10) << false;
        QTest::newRow("empty image") << QPoint(0, 0) << 0 << QSize(0, 0) << false;
    }
    void circleWorthDrawing()
    {
        QFETCH(QPoint, centre);
        QFETCH(int, r);
        QFETCH(QSize, image);
        QFETCH(bool, worth);
        QCOMPARE(platform::circleWorthDrawing(centre, r, image), worth);
    }

    // A picture partly outside a part of the image, in a format with alpha:
    // its colour bits combine where the part lies, and the area comes back.
    void picturesCombineIntoAPart_data()
    {
        QTest::addColumn<int>("op");
        for (const RasterOp op : {RasterOp::SrcCopy, RasterOp::SrcAnd, RasterOp::SrcInvert,
                                  RasterOp::NotSrcErase})
            QTest::addRow("op %d", int(op)) << int(op);
    }
    void picturesCombineIntoAPart()
    {
        QFETCH(int, op);
        QImage picture(4, 3, QImage::Format_ARGB32);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                picture.setPixel(x, y, qRgba(40 * x, 60 * y, 0x5A, x == 1 ? 0 : 0xFF));
        // The part covers x 3..7 and y 2..5, the picture x 1..4 and y 4..6, so they share 2 x 2
        // pixels at (3, 4).
        const QPoint origin(3, 2), at(1, 4);
        QImage part = filled({5, 4}, Back), want = part;
        const QRect area = platform::drawPicture(Surface{&part, origin}, at, picture, RasterOp(op));
        // Painted for the returned area alone; the loop below replaces the 0 in exactly these
        // pixels with the combined colour.
        const QRect covered = rasterref::paint(want, origin, 0, [&](QPoint p) {
            return QRect(at, picture.size()).contains(p);
        });
        for (int y = 0; y < want.height(); ++y)
            for (int x = 0; x < want.width(); ++x) {
                // Takes a part pixel to its place in the picture: (0, 2) becomes (3, 2) + (0, 2) -
                // (1, 4) = (2, 0).
                const QPoint p = origin + QPoint(x, y) - at;
                if (picture.rect().contains(p))
                    want.setPixel(x, y, rasterref::combine(RasterOp(op), picture.pixel(p), Back));
            }
        QCOMPARE(part, want);
        QCOMPARE(area, covered);
        QCOMPARE(platform::drawPicture(Surface{&part, origin}, {20, 0}, picture, RasterOp(op)), QRect());
    }

    // Wide strokes go through QPainter; what they change must stay inside
    // the reach the picture box repaints and layers for them.
    void wideStrokesStayWithinTheirReach_data()
    {
        QTest::addColumn<int>("width");
        for (const int w : {2, 3, 4, 7, 12, 25})
            QTest::addRow("width %d", w) << w;
    }
    void wideStrokesStayWithinTheirReach()
    {
        QFETCH(int, width);
        const int grow = platform::strokeGrow(width);
        // The image covers x -40..39 and y -30..29, leaving at least 15 pixels around each shape's
        // bounds, so paint beyond the reach can show up instead of being cut off.
        const QPoint origin(-40, -30);
        // bounds is the shape before its pen width is counted; the test grows it by
        // strokeGrow(width) to get the reach.
        struct Stroke {
            QRect bounds;
            std::function<void(QPainter &)> paint;
        };
        // b lies above a, so a QRect from a to b has negative height until normalized() swaps its
        // edges.
        const QPoint a(3, 4), b(17, -9);
        const Stroke strokes[] = {
            {QRect(a, b).normalized(), [&](QPainter &p) { p.drawLine(a, b); }},
            {QRect(a, a), [&](QPainter &p) { p.drawPoint(a); }},
            {QRect(a, b).normalized(), [&](QPainter &p) { p.drawRect(QRectF(QRect(a, b).normalized())); }},
            {QRect(b - QPoint(6, 6), b + QPoint(6, 6)), [&](QPainter &p) {
                 p.setBrush(QColor::fromRgb(Fill));
                 p.drawEllipse(QPointF(b), 6, 6);
             }},
        };
        for (const Stroke &s : strokes) {
            QImage img = filled({80, 60}, Back);
            platform::paintWide(Surface{&img, origin}, width, QColor::fromRgb(Ink), s.paint);
            const QRect reach = s.bounds.adjusted(-grow, -grow, grow, grow);
            int changed = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (img.pixel(x, y) != Back) {
                        ++changed;
                        QVERIFY2(reach.contains(origin + QPoint(x, y)),
                                 qPrintable(QStringLiteral("(%1, %2)").arg(x + origin.x()).arg(y + origin.y())));
                    }
            // Without a lower bound on changed pixels, a stroke that drew nothing would pass the
            // check above.
            QVERIFY(changed >= width);
        }
    }

    void scaleConverts_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QPointF>("pixels");
        // Client 200 x 100; the user scale spans -10..30 across, 5..-45 down.
        QTest::newRow("pixels") << int(ScaleMode::Pixels) << QPointF(7, -3) << QPointF(7, -3);
        QTest::newRow("twips") << int(ScaleMode::Twips) << QPointF(150, -45) << QPointF(10, -3);
        // The user scale gives 200 / 40 = 5 pixels per unit across and 100 / -50 = -2 down, so
        // (10, -20) in the next row becomes (20 * 5, -25 * -2) = (100, 50).
        QTest::newRow("user origin") << int(ScaleMode::User) << QPointF(-10, 5) << QPointF(0, 0);
        QTest::newRow("user, flipped height") << int(ScaleMode::User) << QPointF(10, -20) << QPointF(100, 50);
    }
    void scaleConverts()
    {
        QFETCH(int, mode);
        QFETCH(QPointF, point);
        QFETCH(QPointF, pixels);
        const QSize client(200, 100);
        Scale s;
        // Set before any mode is chosen: the pixel and twip rows must ignore it, and the user rows
        // must still find it after setMode.
        QVERIFY(s.setUser(-10, 5, 40, -50));
        s.setMode(ScaleMode(mode), client);
        QCOMPARE(s.toPixels(point, client), pixels);
        QCOMPARE(s.fromPixels(pixels, client), point);
    }

    void scaleKeepsAUsableUserScale()
    {
        const QSize client(30, 20);
        Scale s;
        QCOMPARE(s.width(client), 450.0); // twips to start with
        s.setMode(ScaleMode::User, client);
        // Switching to the user scale takes over the current measures: 30 * 15 = 450 and 20 * 15 =
        // 300.
        QCOMPARE(s.width(client), 450.0);
        QCOMPARE(s.height(client), 300.0);
        QVERIFY(s.setUser(1, 2, 3, 4));
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // A zero, NaN or infinite argument is refused and leaves the last good scale in place,
        // which the width of 3 below confirms.
        QVERIFY(!s.setUser(0, 0, 0, 4));
        QVERIFY(!s.setUser(0, 0, 3, nan));
        QVERIFY(!s.setUser(std::numeric_limits<double>::infinity(), 0, 3, 4));
        QCOMPARE(s.width(client), 3.0);
        // (4, 6) is the origin (1, 2) plus the size (3, 4), the far corner of the client area.
        QCOMPARE(s.toPixels({4, 6}, client), QPointF(30, 20));
        // Another change to the user scale keeps it; an empty client area
        // converts back as one pixel.
        s.setMode(ScaleMode::User, client);
        QCOMPARE(s.height(client), 4.0);
        // Counting the empty area as one pixel avoids a division by zero: 1 + 1 * 3 / 1 = 4 and 2
        // + 1 * 4 / 1 = 6.
        QCOMPARE(s.fromPixels({1, 1}, QSize(0, 0)), QPointF(4, 6));
        s.setMode(ScaleMode::Pixels, client);
        QCOMPARE(s.width(client), 30.0);
    }
};

QTEST_APPLESS_MAIN(TestRaster)
#include "tst_raster.moc"
