// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// A deliberately plain rasteriser: each pixel asks by itself whether it
// belongs to a shape, by closed formulas, with no stepping. The raster code
// under test must give exactly these pixels.
#include "raster.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <cstdint>
#include <cstdlib>

namespace rasterref {

// Of a one-pixel line from a to b with both ends: per step along the longer
// axis, the pixel nearest the true line; a tie goes toward b.
inline bool onLine(QPoint a, QPoint b, QPoint p)
{
    const std::int64_t dx = std::abs(std::int64_t(b.x()) - a.x());
    const std::int64_t dy = std::abs(std::int64_t(b.y()) - a.y());
    const bool xMajor = dx >= dy;
    const std::int64_t major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    const int a0 = xMajor ? a.x() : a.y(), b0 = xMajor ? b.x() : b.y();
    const int a1 = xMajor ? a.y() : a.x(), b1 = xMajor ? b.y() : b.x();
    const int p0 = xMajor ? p.x() : p.y(), p1 = xMajor ? p.y() : p.x();
    if (p0 < std::min(a0, b0) || p0 > std::max(a0, b0))
        return false;
    if (major == 0)
        return p1 == a1;
    const std::int64_t n = std::abs(std::int64_t(p0) - a0);
    const std::int64_t offset = (2 * n * minor + major) / (2 * major);
    return std::int64_t(p1) == a1 + (b1 >= a1 ? offset : -offset);
}

// Of a circle of radius r around the origin: in each octant, the row's pixel
// whose left half lies inside the true circle and whose right half does not.
inline bool onCircle(int r, int x, int y)
{
    const std::int64_t a = std::max(std::abs(x), std::abs(y));
    const std::int64_t b = std::min(std::abs(x), std::abs(y));
    const std::int64_t rr = 4 * std::int64_t(r) * r;
    if (r == 0)
        return a == 0;
    return (2 * a - 1) * (2 * a - 1) + 4 * b * b < rr && (2 * a + 1) * (2 * a + 1) + 4 * b * b >= rr;
}

// Inside the outline: left of the outermost outline pixel on the row.
inline bool insideCircle(int r, int x, int y)
{
    for (int e = r; e > std::abs(x); --e)
        if (onCircle(r, e, y))
            return true;
    return false;
}

// What the classic raster operations make of one source and one
// destination bit, as truth tables indexed by (s << 1) | d.
inline unsigned truthTable(platform::RasterOp op)
{
    using platform::RasterOp;
    switch (op) {
    case RasterOp::SrcCopy: return 0b1100;
    case RasterOp::SrcAnd: return 0b1000;
    case RasterOp::SrcPaint: return 0b1110;
    case RasterOp::SrcInvert: return 0b0110;
    case RasterOp::SrcErase: return 0b0100;
    case RasterOp::NotSrcCopy: return 0b0011;
    case RasterOp::NotSrcErase: return 0b0001;
    case RasterOp::DstInvert: return 0b0101;
    case RasterOp::Blackness: return 0b0000;
    case RasterOp::Whiteness: return 0b1111;
    }
    return 0b1010;
}

inline QRgb combine(platform::RasterOp op, QRgb s, QRgb d)
{
    const unsigned table = truthTable(op);
    QRgb out = 0xFF000000u;
    for (int bit = 0; bit < 24; ++bit) {
        const unsigned i = ((s >> bit) & 1u) << 1 | ((d >> bit) & 1u);
        out |= QRgb((table >> i) & 1u) << bit;
    }
    return out;
}

// Where a shape test holds on the pixels of `part` (coordinates of the whole
// image), paints them into `expected` (which covers just the part) and
// returns their bounding rectangle.
template <typename InShape>
QRect paint(QImage &expected, QPoint origin, QRgb colour, InShape inShape)
{
    QRect touched;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QPoint p = origin + QPoint(x, y);
            if (!inShape(p))
                continue;
            expected.setPixel(x, y, colour);
            touched |= QRect(p, p);
        }
    return touched;
}

} // namespace rasterref
