// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "raster.h"

#include <QColor>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr QRgb Opaque = 0xFF000000u;
constexpr int CoordLimit = 1 << 24;
// Coordinates further than this from the image are clipped before they are
// rasterised, so a wild coordinate costs no more than an ordinary one.
constexpr double ClipMargin = 4.0;

// One row, with the operation chosen once for it, so the loop is plain
// enough for the compiler to vectorise.
template <typename Op>
void combineRow(const QRgb *from, QRgb *to, int w, Op op)
{
    for (int x = 0; x < w; ++x)
        to[x] = op(from[x], to[x]) | Opaque;
}

void combineRow(RasterOp op, const QRgb *from, QRgb *to, int w)
{
    switch (op) {
    case RasterOp::SrcCopy: std::copy_n(from, w, to); return;
    case RasterOp::SrcAnd: return combineRow(from, to, w, [](QRgb s, QRgb d) { return s & d; });
    case RasterOp::SrcPaint: return combineRow(from, to, w, [](QRgb s, QRgb d) { return s | d; });
    case RasterOp::SrcInvert: return combineRow(from, to, w, [](QRgb s, QRgb d) { return s ^ d; });
    case RasterOp::SrcErase: return combineRow(from, to, w, [](QRgb s, QRgb d) { return s & ~d; });
    case RasterOp::NotSrcCopy: return combineRow(from, to, w, [](QRgb s, QRgb) { return ~s; });
    case RasterOp::NotSrcErase: return combineRow(from, to, w, [](QRgb s, QRgb d) { return ~(s | d); });
    case RasterOp::DstInvert: return combineRow(from, to, w, [](QRgb, QRgb d) { return ~d; });
    case RasterOp::Blackness: return combineRow(from, to, w, [](QRgb, QRgb) { return QRgb(0); });
    case RasterOp::Whiteness: return combineRow(from, to, w, [](QRgb, QRgb) { return ~QRgb(0); });
    }
}

} // namespace

// --- block transfers -----------------------------------------------------------

bool bitBlt(QImage &dst, int dx, int dy, int w, int h, const QImage &src, int sx, int sy,
            RasterOp op)
{
    if (dst.format() != QImage::Format_RGB32 || src.format() != QImage::Format_RGB32)
        return false;
    // Clip the source to its image, then the destination to its own, moving
    // the other rectangle along.
    if (sx < 0) { w += sx; dx -= sx; sx = 0; }
    if (sy < 0) { h += sy; dy -= sy; sy = 0; }
    if (dx < 0) { w += dx; sx -= dx; dx = 0; }
    if (dy < 0) { h += dy; sy -= dy; dy = 0; }
    w = std::min({w, src.width() - sx, dst.width() - dx});
    h = std::min({h, src.height() - sy, dst.height() - dy});
    if (w <= 0 || h <= 0)
        return true;

    // A transfer within one image reads from a copy of the source rows.
    const bool sameImage = &src == &dst || src.constBits() == dst.constBits();
    std::vector<QRgb> copy;
    if (sameImage) {
        copy.resize(std::size_t(w) * std::size_t(h));
        for (int y = 0; y < h; ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(src.constScanLine(sy + y)) + sx;
            std::copy_n(row, w, copy.begin() + std::ptrdiff_t(y) * w);
        }
    }
    for (int y = 0; y < h; ++y) {
        const QRgb *from = sameImage
            ? copy.data() + std::ptrdiff_t(y) * w
            : reinterpret_cast<const QRgb *>(src.constScanLine(sy + y)) + sx;
        combineRow(op, from, reinterpret_cast<QRgb *>(dst.scanLine(dy + y)) + dx, w);
    }
    return true;
}

void copyInto(QImage &dst, QPoint at, const QImage &src)
{
    for (int y = 0; y < src.height(); ++y)
        std::copy_n(reinterpret_cast<const QRgb *>(src.constScanLine(y)), src.width(),
                    reinterpret_cast<QRgb *>(dst.scanLine(at.y() + y)) + at.x());
}

QRect drawPicture(const Surface &s, QPoint at, const QImage &picture, RasterOp op)
{
    if (!s.image || picture.isNull())
        return {};
    const QImage src = picture.format() == QImage::Format_RGB32
        ? picture
        : picture.convertToFormat(QImage::Format_RGB32);
    const QPoint to = at - s.origin;
    bitBlt(*s.image, to.x(), to.y(), src.width(), src.height(), src, 0, 0, op);
    return QRect(at, src.size()).intersected(QRect(s.origin, s.image->size()));
}

// --- coordinates ---------------------------------------------------------------

int toPixel(double v)
{
    if (!std::isfinite(v))
        return v < 0 ? -CoordLimit : CoordLimit;
    return int(std::clamp(std::floor(v + 0.5), double(-CoordLimit), double(CoordLimit)));
}

namespace {

// Where the segment a-b crosses an edge of r (0 left, 1 right, 2 top,
// 3 bottom), interpolated from the end nearer the edge: from a far end the
// near end's digits would be lost.
QPointF onEdge(QPointF a, QPointF b, int edge, const QRectF &r)
{
    const double c = edge == 0 ? r.left() : edge == 1 ? r.right() : edge == 2 ? r.top() : r.bottom();
    if (edge < 2) {
        const QPointF n = std::abs(a.x() - c) <= std::abs(b.x() - c) ? a : b;
        return {c, n.y() + (c - n.x()) * ((b.y() / 2 - a.y() / 2) / (b.x() / 2 - a.x() / 2))};
    }
    const QPointF n = std::abs(a.y() - c) <= std::abs(b.y() - c) ? a : b;
    return {n.x() + (c - n.y()) * ((b.x() / 2 - a.x() / 2) / (b.y() / 2 - a.y() / 2)), c};
}

// Both ends beyond the same edge: nothing of the segment lies in r.
bool bothOutside(QPointF a, QPointF b, const QRectF &r)
{
    return (a.x() < r.left() && b.x() < r.left()) || (a.x() > r.right() && b.x() > r.right())
        || (a.y() < r.top() && b.y() < r.top()) || (a.y() > r.bottom() && b.y() > r.bottom());
}

bool clipOnce(QPointF &a, QPointF &b, const QRectF &r)
{
    double t0 = 0, t1 = 1;
    int edge0 = -1, edge1 = -1;
    // Half differences throughout, which cannot overflow (and halving is exact).
    const double dx = b.x() / 2 - a.x() / 2, dy = b.y() / 2 - a.y() / 2;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() / 2 - r.left() / 2, r.right() / 2 - a.x() / 2,
                         a.y() / 2 - r.top() / 2, r.bottom() / 2 - a.y() / 2};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0 && t > t0) {
            t0 = t;
            edge0 = i;
        } else if (p[i] > 0 && t < t1) {
            t1 = t;
            edge1 = i;
        }
        if (t0 > t1)
            return false;
    }
    const QPointF a0 = a, b0 = b;
    if (edge0 >= 0)
        a = onEdge(a0, b0, edge0, r);
    if (edge1 >= 0)
        b = onEdge(a0, b0, edge1, r);
    return true;
}

} // namespace

bool clipSegment(QPointF &a, QPointF &b, const QRectF &r)
{
    // From a far end, parameters of different edges can round alike and a
    // pass pick the wrong edge; each pass starts from ends nearer the box,
    // so a few passes bring both ends onto it, or show that none lies in it.
    for (int pass = 0; pass < 4; ++pass) {
        if (r.contains(a) && r.contains(b))
            return true;
        if (bothOutside(a, b, r) || !clipOnce(a, b, r))
            return false;
    }
    return r.contains(a) && r.contains(b);
}

std::optional<QLine> lineInImage(QPointF a, QPointF b, QSize image)
{
    const QRectF bounds = QRectF(QRect(QPoint(), image))
                              .adjusted(-ClipMargin, -ClipMargin, ClipMargin, ClipMargin);
    if (!std::isfinite(a.x() + a.y() + b.x() + b.y()))
        return std::nullopt;
    if ((!bounds.contains(a) || !bounds.contains(b)) && !clipSegment(a, b, bounds))
        return std::nullopt;
    return QLine(toPixel(a.x()), toPixel(a.y()), toPixel(b.x()), toPixel(b.y()));
}

// --- circles -------------------------------------------------------------------

CircleShape circleShape(int r)
{
    CircleShape s;
    s.rowExtent.assign(std::size_t(2 * r + 1), -1);
    auto add = [&](int dx, int dy) {
        s.outline.emplace_back(dx, dy);
        int &e = s.rowExtent[std::size_t(dy + r)];
        e = std::max(e, std::abs(dx));
    };
    int x = r, y = 0, err = 1 - r;
    while (x >= y) {
        for (const auto &[px, py] : {std::pair{x, y}, {y, x}, {-y, x}, {-x, y},
                                     {-x, -y}, {-y, -x}, {y, -x}, {x, -y}})
            add(px, py);
        ++y;
        if (err < 0) {
            err += 2 * y + 1;
        } else {
            --x;
            err += 2 * (y - x) + 1;
        }
    }
    return s;
}

bool circleWorthDrawing(QPoint m, int r, QSize image)
{
    const QRect reach = QRect(QPoint(), image).adjusted(-r, -r, r, r);
    return reach.contains(m) && r <= 4 * std::max(image.width(), image.height()) + 64;
}

// --- single pixels -------------------------------------------------------------

void PixelWriter::fill(int x1, int y1, int x2, int y2)
{
    const int left = std::max(std::min(x1, x2), x0_);
    const int right = std::min(std::max(x1, x2), x1_);
    const int top = std::max(std::min(y1, y2), y0_);
    const int bottom = std::min(std::max(y1, y2), y1_);
    if (left > right || top > bottom)
        return;
    for (int y = top; y <= bottom; ++y)
        std::fill(row(y) + (left - x0_), row(y) + (right - x0_) + 1, colour_);
    touch(left, top, right, bottom);
}

void PixelWriter::line(int x1, int y1, int x2, int y2)
{
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        plot(x1, y1);
        if (x1 == x2 && y1 == y2)
            return;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

void PixelWriter::fillInside(const QRect &r)
{
    if (r.width() > 2 && r.height() > 2)
        fill(r.left() + 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
}

void PixelWriter::frame(const QRect &r)
{
    fill(r.left(), r.top(), r.right(), r.top());
    fill(r.left(), r.bottom(), r.right(), r.bottom());
    fill(r.left(), r.top(), r.left(), r.bottom());
    fill(r.right(), r.top(), r.right(), r.bottom());
}

void PixelWriter::circle(QPoint m, int r, std::optional<QRgb> inside)
{
    const CircleShape shape = circleShape(r);
    if (inside) {
        const QRgb outline = colour_;
        colour_ = *inside;
        for (int dy = -r; dy <= r; ++dy) {
            const int e = shape.rowExtent[std::size_t(dy + r)];
            if (e >= 1)
                fill(m.x() - e + 1, m.y() + dy, m.x() + e - 1, m.y() + dy);
        }
        colour_ = outline;
    }
    for (const QPoint &o : shape.outline)
        plot(m.x() + o.x(), m.y() + o.y());
}

QRect PixelWriter::dirty() const
{
    return left_ > right_ ? QRect() : QRect(QPoint(left_, top_), QPoint(right_, bottom_));
}

// --- wide strokes ----------------------------------------------------------------

void paintWide(const Surface &s, int width, const QColor &c,
               const std::function<void(QPainter &)> &paint)
{
    if (!s.image || s.image->isNull())
        return; // a painter cannot open an empty image
    QPainter p(s.image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.translate(QPointF(-s.origin) + QPointF(0.5, 0.5));
    paint(p);
}

} // namespace platform
