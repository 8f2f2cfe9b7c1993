// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// Pixel work on opaque Format_RGB32 images, with no widget: the stepping and
// clipping of lines, circle shapes, fills, copies and the classic raster
// operations. The picture box draws through these; they are tested and
// fuzzed on bare images.
#include <QImage>
#include <QPointF>
#include <QRect>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

class QColor;
class QPainter;

namespace platform {

enum class RasterOp {
    SrcCopy,    // S
    SrcAnd,     // S & D
    SrcPaint,   // S | D
    SrcInvert,  // S ^ D
    SrcErase,   // S & ~D
    NotSrcCopy, // ~S
    NotSrcErase, // ~(S | D)
    DstInvert,  // ~D
    Blackness,  // 0
    Whiteness,  // 1
};

// Combines the w x h pixels of src at (sx, sy) into dst at (dx, dy). The
// rectangle is clipped to both images; src may be dst itself, and overlapping
// areas then combine as if the source had been copied first. Returns false,
// changing nothing, when either image is not Format_RGB32.
bool bitBlt(QImage &dst, int dx, int dy, int w, int h, const QImage &src, int sx, int sy,
            RasterOp op);

// Part of an RGB32 image that drawing goes into: its pixel (0, 0) is the
// whole image's pixel at origin. Drawing below takes the whole image's
// coordinates and clips to the part.
struct Surface {
    QImage *image = nullptr;
    QPoint origin;
};

// The nearest pixel to a coordinate, halves rounding up; clamped to +-2^24,
// where non-finite values go too, by their sign.
int toPixel(double v);

// Copies src into dst with its top-left pixel at `at`; both RGB32, src
// within dst.
void copyInto(QImage &dst, QPoint at, const QImage &src);

// Liang-Barsky: clips the segment a-b to r; false when nothing is left.
// The new ends are exact to the precision of the nearer old end, however
// far the other lies.
bool clipSegment(QPointF &a, QPointF &b, const QRectF &r);

// The pixels of a one-pixel line between two points given in (fractional)
// pixels of an image of the given size: the segment clipped to just outside
// the image, then rounded. Nothing when no part of it comes near the image
// or a coordinate is not finite.
std::optional<QLine> lineInImage(QPointF a, QPointF b, QSize image);

// Writes single pixels of one colour into a surface, clipped to it, and
// keeps the bounding rectangle of what it touched.
class PixelWriter {
public:
    PixelWriter(const Surface &s, QRgb colour)
        : bits_(s.image->bits()), stride_(s.image->bytesPerLine()), x0_(s.origin.x()),
          y0_(s.origin.y()), x1_(x0_ + s.image->width() - 1), y1_(y0_ + s.image->height() - 1),
          colour_(colour)
    {
    }

    // Inline with touch(): the stepping loops spend their time here.
    void plot(int x, int y)
    {
        if (x < x0_ || y < y0_ || x > x1_ || y > y1_)
            return;
        row(y)[x - x0_] = colour_;
        touch(x, y, x, y);
    }
    // Fills the inclusive rectangle x1..x2, y1..y2 (in any order).
    void fill(int x1, int y1, int x2, int y2);
    // Bresenham from (x1, y1) to (x2, y2), both end points included.
    void line(int x1, int y1, int x2, int y2);
    // What lies strictly inside the inclusive rectangle r: nothing when r
    // is two pixels wide or high, or less.
    void fillInside(const QRect &r);
    // The outline of the inclusive rectangle r.
    void frame(const QRect &r);
    // A midpoint circle of radius r around m, its inside first filled in
    // `inside` when given (up to just inside the outline).
    void circle(QPoint m, int r, std::optional<QRgb> inside);

    void setColour(QRgb c) { colour_ = c; }
    QRect dirty() const;

private:
    QRgb *row(int y) { return reinterpret_cast<QRgb *>(bits_ + qsizetype(y - y0_) * stride_); }
    void touch(int l, int t, int r, int b)
    {
        left_ = std::min(left_, l);
        top_ = std::min(top_, t);
        right_ = std::max(right_, r);
        bottom_ = std::max(bottom_, b);
    }

    uchar *bits_;
    qsizetype stride_;
    int x0_, y0_, x1_, y1_;
    QRgb colour_;
    int left_ = std::numeric_limits<int>::max(), top_ = std::numeric_limits<int>::max();
    int right_ = std::numeric_limits<int>::min(), bottom_ = std::numeric_limits<int>::min();
};

// The offsets (dx, dy) of a midpoint circle of radius r, with for each row
// the widest |dx| on it, so a fill can stop just inside the outline.
struct CircleShape {
    std::vector<QPoint> outline;
    std::vector<int> rowExtent; // index dy + r
};
CircleShape circleShape(int r);

// Whether a circle of radius r around m may reach an image of the given
// size: not when it lies wholly outside, nor when it is so much larger than
// the image that drawing it would only cost time.
bool circleWorthDrawing(QPoint m, int r, QSize image);

// How far a stroke of the given width reaches past its geometry.
constexpr int strokeGrow(int width) { return width > 1 ? width / 2 + 2 : 0; }

// Strokes wider than a pixel, drawn by `paint` with a round pen of the width
// in c, without antialiasing; integer coordinates name pixel centres.
void paintWide(const Surface &s, int width, const QColor &c,
               const std::function<void(QPainter &)> &paint);

// Combines picture, its top-left pixel at `at`, into the surface with the
// raster operation; any picture format goes in as opaque RGB32, keeping its
// colour bits. Returns the area it covers, clipped to the surface.
QRect drawPicture(const Surface &s, QPoint at, const QImage &picture, RasterOp op);

} // namespace platform
