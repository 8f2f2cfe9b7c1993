#include "rasterops.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

constexpr QRgb Opaque = 0xFF000000u;

QRgb combine(RasterOp op, QRgb s, QRgb d)
{
    switch (op) {
    case RasterOp::SrcCopy: return s;
    case RasterOp::SrcAnd: return s & d;
    case RasterOp::SrcPaint: return s | d;
    case RasterOp::SrcInvert: return s ^ d;
    case RasterOp::SrcErase: return s & ~d;
    case RasterOp::NotSrcCopy: return ~s;
    case RasterOp::NotSrcErase: return ~(s | d);
    case RasterOp::DstInvert: return ~d;
    case RasterOp::Blackness: return 0;
    case RasterOp::Whiteness: return ~QRgb(0);
    }
    return d;
}

} // namespace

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
        auto *to = reinterpret_cast<QRgb *>(dst.scanLine(dy + y)) + dx;
        if (op == RasterOp::SrcCopy) {
            std::copy_n(from, w, to);
            continue;
        }
        for (int x = 0; x < w; ++x)
            to[x] = combine(op, from[x], to[x]) | Opaque;
    }
    return true;
}

} // namespace platform
