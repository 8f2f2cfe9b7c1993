// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "picturebox.h"

#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

using platform::BorderStyle;
using platform::FillStyle;
using platform::PictureBox;
using platform::RasterOp;
using platform::ScaleMode;

namespace {

const QColor Black(0, 0, 0);
const QColor Red(255, 0, 0);
const QColor Green(0, 255, 0);
const QColor Blue(0, 0, 255);

// One character a pixel: '.' black, 'r' red, 'g' green, 'b' blue, '?' other.
QStringList ascii(const QImage &img)
{
    QStringList rows;
    for (int y = 0; y < img.height(); ++y) {
        QString row;
        for (int x = 0; x < img.width(); ++x) {
            switch (img.pixel(x, y)) {
            case 0xFF000000: row += '.'; break;
            case 0xFFFF0000: row += 'r'; break;
            case 0xFF00FF00: row += 'g'; break;
            case 0xFF0000FF: row += 'b'; break;
            default: row += '?';
            }
        }
        rows << row;
    }
    return rows;
}

// A hidden black box in pixels, drawing into its image.
std::unique_ptr<PictureBox> makeBox(int w, int h)
{
    auto box = std::make_unique<PictureBox>();
    box->resize(w, h);
    box->setScaleMode(ScaleMode::Pixels);
    box->setAutoRedraw(true);
    box->setBackColor(Black);
    return box;
}

using Draw = std::function<void(PictureBox &)>;

// What the window shows now: its backing store, not a fresh rendering.
QImage onScreen(QWidget *window)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    return window->screen()->grabWindow(window->winId()).toImage();
}

} // namespace

Q_DECLARE_METATYPE(Draw)

class TestPictureBox : public QObject {
    Q_OBJECT
private slots:
    void drawsExactPixels_data()
    {
        QTest::addColumn<Draw>("draw");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("horizontal line keeps both end points")
            << Draw([](PictureBox &b) { b.line({1, 1}, {5, 1}, Red); })
            << QStringList{"........", ".rrrrr..", "........", "........", "........", "........"};
        QTest::newRow("vertical line drawn upwards")
            << Draw([](PictureBox &b) { b.line({2, 4}, {2, 1}, Green); })
            << QStringList{"........", "..g.....", "..g.....", "..g.....", "..g.....", "........"};
        QTest::newRow("diagonal")
            << Draw([](PictureBox &b) { b.line({0, 0}, {3, 3}, Blue); })
            << QStringList{"b.......", ".b......", "..b.....", "...b....", "........", "........"};
        QTest::newRow("zero-length line is one point")
            << Draw([](PictureBox &b) { b.line({4, 2}, {4, 2}, Red); })
            << QStringList{"........", "........", "....r...", "........", "........", "........"};
        QTest::newRow("line running off the right edge is cut off")
            << Draw([](PictureBox &b) { b.line({5, 3}, {12, 3}, Red); })
            << QStringList{"........", "........", "........", ".....rrr", "........", "........"};
        QTest::newRow("line from far outside through the box")
            << Draw([](PictureBox &b) { b.line({-1e9, 2}, {1e9, 2}, Green); })
            << QStringList{"........", "........", "gggggggg", "........", "........", "........"};
        QTest::newRow("non-finite line draws nothing")
            << Draw([](PictureBox &b) { b.line({qQNaN(), 2}, {3, 2}, Green); })
            << QStringList{"........", "........", "........", "........", "........", "........"};
        QTest::newRow("box outline, transparent fill")
            << Draw([](PictureBox &b) { b.box({5, 4}, {1, 1}, Red); })
            << QStringList{"........", ".rrrrr..", ".r...r..", ".r...r..", ".rrrrr..", "........"};
        QTest::newRow("box outline with solid fill colour")
            << Draw([](PictureBox &b) {
                   b.setFillStyle(FillStyle::Solid);
                   b.setFillColor(Blue);
                   b.box({1, 1}, {5, 4}, Red);
               })
            << QStringList{"........", ".rrrrr..", ".rbbbr..", ".rbbbr..", ".rrrrr..", "........"};
        QTest::newRow("solid box one pixel wide fills nothing beside it")
            << Draw([](PictureBox &b) {
                   b.setFillStyle(FillStyle::Solid);
                   b.setFillColor(Blue);
                   b.box({2, 1}, {2, 4}, Red);
                   b.box({4, 5}, {7, 5}, Green);
               })
            << QStringList{"........", "..r.....", "..r.....", "..r.....", "..r.....", "....gggg"};
        QTest::newRow("filled box covers its corners")
            << Draw([](PictureBox &b) { b.filledBox({6, 5}, {3, 3}, Green); })
            << QStringList{"........", "........", "........", "...gggg.", "...gggg.", "...gggg."};
        QTest::newRow("filled box clipped at the edges")
            << Draw([](PictureBox &b) { b.filledBox({-3, -3}, {1, 1}, Green); })
            << QStringList{"gg......", "gg......", "........", "........", "........", "........"};
        QTest::newRow("points, one inside and one outside")
            << Draw([](PictureBox &b) {
                   b.pset({7, 5}, Blue);
                   b.pset({8, 5}, Red);
                   b.pset({-1, 0}, Red);
               })
            << QStringList{"........", "........", "........", "........", "........", ".......b"};
    }
    void drawsExactPixels()
    {
        QFETCH(Draw, draw);
        QFETCH(QStringList, expected);
        auto box = makeBox(8, 6);
        draw(*box);
        QCOMPARE(ascii(box->image()), expected);
    }

    void circles_data()
    {
        QTest::addColumn<int>("fill");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("transparent fill leaves the inside")
            << int(FillStyle::Transparent)
            << QStringList{"...........", "....rrr....", "..rr...rr..", "..r.....r..", ".r.......r.",
                           ".r.......r.", ".r.......r.", "..r.....r..", "..rr...rr..", "....rrr....",
                           "..........."};
        QTest::newRow("solid fill in the fill colour, outline on top")
            << int(FillStyle::Solid)
            << QStringList{"...........", "....rrr....", "..rrbbbrr..", "..rbbbbbr..", ".rbbbbbbbr.",
                           ".rbbbbbbbr.", ".rbbbbbbbr.", "..rbbbbbr..", "..rrbbbrr..", "....rrr....",
                           "..........."};
    }
    void circles()
    {
        QFETCH(int, fill);
        QFETCH(QStringList, expected);
        auto box = makeBox(11, 11);
        box->setFillStyle(FillStyle(fill));
        box->setFillColor(Blue);
        box->circle({5, 5}, 4, Red);
        QCOMPARE(ascii(box->image()), expected);
    }

    // Erasing a stone redraws the same circle in the background colour; it
    // must cover every pixel the first drawing set.
    void circleRedrawnInBackgroundErasesIt()
    {
        auto box = makeBox(40, 40);
        box->setScaleMode(ScaleMode::User);
        box->setUserScale(0, 0, 4, 4);
        box->setFillStyle(FillStyle::Solid);
        box->setFillColor(Red);
        box->circle({2, 2}, 0.9, Red);
        QVERIFY(ascii(box->image()).join("").contains('r'));
        box->setFillColor(Black);
        box->circle({2, 2}, 0.9, Black);
        QVERIFY(!ascii(box->image()).join("").contains('r'));
    }

    void wideLinesCoverTheirWidth()
    {
        auto box = makeBox(10, 7);
        box->setDrawWidth(3);
        box->line({2, 3}, {7, 3}, Red);
        const QStringList rows = ascii(box->image());
        for (int y : {2, 3, 4})
            QCOMPARE(rows[y].mid(2, 6), QString("rrrrrr"));
        QCOMPARE(rows[0], QString(".........."));
        QCOMPARE(rows[6], QString(".........."));
    }

    void scaleConversion_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QRectF>("user");
        QTest::addColumn<QPointF>("scalePoint");
        QTest::addColumn<QPointF>("pixelPoint");
        QTest::addColumn<QSizeF>("extent");
        const QRectF none;
        QTest::newRow("pixels") << int(ScaleMode::Pixels) << none << QPointF(7, 9) << QPointF(7, 9)
                                << QSizeF(200, 400);
        QTest::newRow("twips, 15 to a pixel")
            << int(ScaleMode::Twips) << none << QPointF(300, 150) << QPointF(20, 10)
            << QSizeF(3000, 6000);
        QTest::newRow("user scale of one unit a cell")
            << int(ScaleMode::User) << QRectF(0, 0, 10, 20) << QPointF(1, 2) << QPointF(20, 40)
            << QSizeF(10, 20);
        QTest::newRow("user scale with an offset origin")
            << int(ScaleMode::User) << QRectF(-5, 10, 10, 40) << QPointF(0, 20) << QPointF(100, 100)
            << QSizeF(10, 40);
        QTest::newRow("user scale running upwards")
            << int(ScaleMode::User) << QRectF(0, 20, 10, -20) << QPointF(5, 15) << QPointF(100, 100)
            << QSizeF(10, -20);
    }
    void scaleConversion()
    {
        QFETCH(int, mode);
        QFETCH(QRectF, user);
        QFETCH(QPointF, scalePoint);
        QFETCH(QPointF, pixelPoint);
        QFETCH(QSizeF, extent);
        PictureBox box;
        box.resize(200, 400);
        box.setScaleMode(ScaleMode(mode));
        if (!user.isNull())
            box.setUserScale(user.x(), user.y(), user.width(), user.height());
        QCOMPARE(box.toPixels(scalePoint), pixelPoint);
        QCOMPARE(box.fromPixels(pixelPoint), scalePoint);
        QCOMPARE(box.scaleWidth(), extent.width());
        QCOMPARE(box.scaleHeight(), extent.height());
    }

    void userScaleDrawsWholeCells()
    {
        auto box = makeBox(40, 20);
        box->setUserScale(0, 0, 4, 2);
        box->filledBox({1, 0}, {2, 1}, Red);
        const QImage &img = box->image();
        QCOMPARE(img.pixel(10, 0), 0xFFFF0000u);
        QCOMPARE(img.pixel(20, 10), 0xFFFF0000u);
        QCOMPARE(img.pixel(9, 0), 0xFF000000u);
        QCOMPARE(img.pixel(21, 10), 0xFF000000u);
        QCOMPARE(img.pixel(10, 11), 0xFF000000u);
    }

    void zeroUserScaleKeepsTheOldOne()
    {
        PictureBox box;
        box.resize(100, 100);
        box.setUserScale(0, 0, 10, 10);
        box.setUserScale(0, 0, 0, 10);
        box.setUserScale(0, 0, qInf(), 10);
        QCOMPARE(box.toPixels({1, 1}), QPointF(10, 10));
    }

    void screenOnlyDrawingGoesOnRefresh()
    {
        auto box = makeBox(8, 4);
        box->line({0, 0}, {7, 0}, Red);
        box->setAutoRedraw(false);
        box->line({0, 2}, {7, 2}, Green);
        const QStringList both{"rrrrrrrr", "........", "gggggggg", "........"};
        const QStringList imageOnly{"rrrrrrrr", "........", "........", "........"};
        QCOMPARE(ascii(box->screenImage()), both);
        QCOMPARE(ascii(box->image()), imageOnly);
        QCOMPARE(ascii(box->grab().toImage().convertToFormat(QImage::Format_RGB32)), both);
        box->refresh();
        QCOMPARE(ascii(box->screenImage()), imageOnly);
        QCOMPARE(ascii(box->grab().toImage().convertToFormat(QImage::Format_RGB32)), imageOnly);
    }

    // The screen-only layer covers just what the drawing reached and grows
    // with it; what shows must be what the same drawing into the image gives,
    // and the image must keep none of it.
    void screenOnlyDrawingMatchesDrawingIntoTheImage()
    {
        const Draw scene = [](PictureBox &b) {
            b.pset({20, 12}, Red);                 // the layer starts as one pixel
            b.line({18, 10}, {22, 14}, Green);     // grows around it, overlapping
            b.circle({5, 5}, 3, Blue);             // up and to the left
            b.setDrawWidth(3);
            b.line({30, 20}, {38, 23}, Red);       // down and to the right, wide
            b.box({-4, 18}, {3, 30}, Green);       // partly outside the image
            b.setDrawWidth(1);
            QImage tile(2, 2, QImage::Format_RGB32);
            tile.fill(Blue);
            b.paintPicture(tile, {38, 0});         // the top-right corner
            b.pset({20, 12}, Green);               // over earlier screen-only drawing
        };
        auto intoImage = makeBox(40, 25);
        scene(*intoImage);
        auto onScreenOnly = makeBox(40, 25);
        const QStringList blank = ascii(onScreenOnly->image());
        onScreenOnly->setAutoRedraw(false);
        scene(*onScreenOnly);
        const QStringList expected = ascii(intoImage->image());
        QVERIFY(expected != blank);
        QCOMPARE(ascii(onScreenOnly->screenImage()), expected);
        QCOMPARE(ascii(onScreenOnly->grab().toImage().convertToFormat(QImage::Format_RGB32)), expected);
        QCOMPARE(ascii(onScreenOnly->image()), blank);
    }

    void drawingIntoTheImageRemovesScreenOnlyDrawing()
    {
        auto box = makeBox(8, 4);
        box->setAutoRedraw(false);
        box->line({0, 2}, {7, 2}, Green);
        box->setAutoRedraw(true);
        box->pset({0, 0}, Red);
        QCOMPARE(ascii(box->screenImage()), (QStringList{"r.......", "........", "........", "........"}));
    }

    void clsAndResize()
    {
        auto box = makeBox(4, 2);
        box->line({0, 0}, {3, 1}, Red);
        box->setBackColor(Blue);
        QCOMPARE(ascii(box->image()), (QStringList{"bbbb", "bbbb"}));
        box->pset({0, 0}, Green);
        box->resize(5, 3); // hidden: no resize event is delivered yet
        QCOMPARE(ascii(box->image()), (QStringList{"gbbbb", "bbbbb", "bbbbb"}));
        QCOMPARE(box->image().format(), QImage::Format_RGB32);
        box->setBackColor(Red);
        box->cls();
        QCOMPARE(ascii(box->image()), (QStringList{"rrrrr", "rrrrr", "rrrrr"}));
    }

    void paintPictureRasterOps_data()
    {
        QTest::addColumn<int>("rop");
        QTest::addColumn<QRgb>("source");
        QTest::addColumn<QRgb>("expected");
        // destination is 0x3C5AF0 everywhere
        QTest::newRow("copy") << int(RasterOp::SrcCopy) << QRgb(0xFF123456)
                              << QRgb(0xFF123456);
        QTest::newRow("and") << int(RasterOp::SrcAnd) << QRgb(0xFF0F0FFF)
                             << QRgb(0xFF0C0AF0);
        QTest::newRow("or") << int(RasterOp::SrcPaint) << QRgb(0xFF0F0F0F)
                            << QRgb(0xFF3F5FFF);
        QTest::newRow("xor") << int(RasterOp::SrcInvert) << QRgb(0xFFFFFFFF)
                             << QRgb(0xFFC3A50F);
        QTest::newRow("and with a transparent source keeps its colour bits")
            << int(RasterOp::SrcAnd) << QRgb(0x000F0FFF) << QRgb(0xFF0C0AF0);
    }
    void paintPictureRasterOps()
    {
        QFETCH(int, rop);
        QFETCH(QRgb, source);
        QFETCH(QRgb, expected);
        auto box = makeBox(6, 4);
        box->setBackColor(QColor::fromRgb(0x3C5AF0));
        QImage picture(2, 2, QImage::Format_ARGB32);
        picture.fill(source);
        box->paintPicture(picture, {3, 1}, RasterOp(rop));
        const QImage &img = box->image();
        QCOMPARE(img.pixel(3, 1), expected);
        QCOMPARE(img.pixel(4, 2), expected);
        QCOMPARE(img.pixel(2, 1), 0xFF3C5AF0u);
        QCOMPARE(img.pixel(5, 1), 0xFF3C5AF0u);
        QCOMPARE(img.pixel(3, 3), 0xFF3C5AF0u);
    }

    void borderShrinksTheClientArea()
    {
        auto box = makeBox(12, 10);
        box->setBorderStyle(BorderStyle::Single);
        QCOMPARE(box->clientSize(), QSize(10, 8));
        QCOMPARE(box->image().size(), QSize(10, 8));
        box->setBorderStyle(BorderStyle::Sunken);
        QCOMPARE(box->image().size(), QSize(8, 6));
        box->pset({0, 0}, Red);
        QCOMPARE(box->grab().toImage().pixel(2, 2), 0xFFFF0000u);
    }

    // A small drawing repaints only its own pixels; the frame around the
    // client area must stay on screen all the same.
    void partialRepaintKeepsTheFrame_data()
    {
        QTest::addColumn<BorderStyle>("border");
        QTest::addColumn<bool>("autoRedraw");
        QTest::newRow("sunken, into the image") << BorderStyle::Sunken << true;
        QTest::newRow("sunken, screen only") << BorderStyle::Sunken << false;
        QTest::newRow("single, screen only") << BorderStyle::Single << false;
        QTest::newRow("no frame, into the image") << BorderStyle::None << true;
    }
    void partialRepaintKeepsTheFrame()
    {
        QFETCH(BorderStyle, border);
        QFETCH(bool, autoRedraw);
        auto box = makeBox(40, 30);
        box->setBorderStyle(border);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        onScreen(box.get());
        box->setAutoRedraw(autoRedraw);
        const QSize c = box->clientSize();
        box->pset({0, 0}, Red);
        box->line({10, 10}, {14, 12}, Green);
        box->filledBox({double(c.width() - 2), double(c.height() - 2)},
                       {double(c.width() + 5), double(c.height() + 5)}, Blue);
        const QImage shown = onScreen(box.get());
        QCOMPARE(shown, box->grab().toImage().convertToFormat(shown.format()));
    }

    // Strokes after cls() ride on its repaint of the whole box until that
    // repaint has come; after it, and after a cls() while hidden, each stroke
    // must reach the screen on its own.
    void strokesAfterClsReachTheScreen_data()
    {
        QTest::addColumn<bool>("clsWhileHidden");
        QTest::addColumn<bool>("repaintBetween");
        QTest::newRow("before the repaint") << false << false;
        QTest::newRow("after the repaint") << false << true;
        QTest::newRow("cls while hidden") << true << true;
    }
    void strokesAfterClsReachTheScreen()
    {
        QFETCH(bool, clsWhileHidden);
        QFETCH(bool, repaintBetween);
        auto box = makeBox(40, 30);
        if (clsWhileHidden)
            box->cls();
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        onScreen(box.get());
        if (!clsWhileHidden)
            box->cls();
        box->line({2, 2}, {30, 2}, Red);
        if (repaintBetween)
            onScreen(box.get());
        box->line({5, 20}, {25, 8}, Green);
        box->pset({38, 28}, Blue);
        const QImage shown = onScreen(box.get());
        QCOMPARE(shown, box->grab().toImage().convertToFormat(shown.format()));
        QCOMPARE(shown.pixel(38, 28), 0xFF0000FFu);
    }

    void mouseSignalsInScaleUnits()
    {
        PictureBox box;
        box.resize(202, 402);
        box.setBorderStyle(BorderStyle::Single);
        box.setUserScale(0, 0, 10, 20);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QSignalSpy pressed(&box, &PictureBox::mousePressed);
        QSignalSpy released(&box, &PictureBox::mouseReleased);
        QTest::mousePress(&box, Qt::RightButton, Qt::ShiftModifier, QPoint(21, 41));
        QTest::mouseRelease(&box, Qt::RightButton, Qt::NoModifier, QPoint(51, 101));
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(pressed[0][0].value<Qt::MouseButton>(), Qt::RightButton);
        QCOMPARE(pressed[0][1].value<Qt::KeyboardModifiers>(), Qt::KeyboardModifiers(Qt::ShiftModifier));
        QCOMPARE(pressed[0][2].toPointF(), QPointF(1, 2));
        QCOMPARE(released[0][2].toPointF(), QPointF(2.5, 5));
    }
};

QTEST_MAIN(TestPictureBox)
#include "tst_picturebox.moc"
