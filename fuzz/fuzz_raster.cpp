// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The picture box's pixel work on bare images of any size, 0 x 0 included:
// lines, boxes, circles, points, pictures and block transfers at any
// coordinates, through any scale, in any raster operation, into the whole
// image or a part of it as the screen layer takes. One-pixel drawing must
// give exactly the pixels of the plain rasteriser and report exactly what
// it touched; wide strokes must stay inside the reach that is repainted.
#include "fuzzcheck.h"
#include "fuzzinput.h"

#include "raster.h"
#include "rasterreference.h"
#include "scale.h"

#include <QColor>
#include <QPainter>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

using fuzz::FuzzInput;
using fuzz::require;
using platform::PixelWriter;
using platform::RasterOp;
using platform::Surface;

namespace {

constexpr int MaxSide = 40;
constexpr int MaxOps = 24;
constexpr int RasterOps = int(RasterOp::Whiteness) + 1;

QRgb colour(FuzzInput &in) { return 0xFF000000u | (in.dword() & 0xFFFFFFu); }

// Ordinary coordinates mostly, and now and then the ones that break naive
// code: huge, infinite, not a number, any bit pattern.
double coordinate(FuzzInput &in)
{
    switch (in.below(8)) {
    case 0: return (in.flag() ? 1 : -1) * std::ldexp(1.0 + in.byte() / 256.0, in.between(0, 1023));
    case 1: return in.flag() ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
    case 2: return std::numeric_limits<double>::quiet_NaN();
    case 3: return std::bit_cast<double>(std::uint64_t(in.dword()) << 32 | in.dword());
    default: return (in.between(0, 800) - 400) / 4.0;
    }
}

QPointF point(FuzzInput &in)
{
    const double x = coordinate(in);
    return {x, coordinate(in)};
}

platform::Scale scale(FuzzInput &in, QSize client)
{
    platform::Scale s;
    switch (in.below(3)) {
    case 0: s.setMode(platform::ScaleMode::Pixels, client); break;
    case 1: break; // twips
    default:
        if (!s.setUser(coordinate(in), coordinate(in), coordinate(in), coordinate(in)))
            s.setMode(platform::ScaleMode::User, client);
    }
    return s;
}

QPoint pixelOf(const platform::Scale &s, QPointF p, QSize client)
{
    const QPointF q = s.toPixels(p, client);
    return {platform::toPixel(q.x()), platform::toPixel(q.y())};
}

// Where the drawing of one operation goes: the whole image or a part of it.
struct Target {
    QImage part;
    QPoint origin;
    bool whole = false;
};

Target target(FuzzInput &in, const QImage &image)
{
    if (in.flag() || image.isNull())
        return {image, {}, true};
    const int x = in.below(image.width()), y = in.below(image.height());
    const QRect r(x, y, 1 + in.below(image.width() - x), 1 + in.below(image.height() - y));
    return {image.copy(r), r.topLeft(), false};
}

// Draws with `draw` into the target and the same shape with the plain
// rasteriser into a copy of what the target held; both must agree.
template <typename Draw, typename Reference>
void compare(Target &t, Draw draw, Reference reference, const char *what)
{
    QImage expected = t.part.copy();
    const QRect touched = reference(expected);
    const QRect dirty = draw(Surface{&t.part, t.origin});
    require(t.part == expected, what);
    require(dirty == touched, "the touched area is reported exactly");
}

void line(FuzzInput &in, Target &t, const platform::Scale &s, QSize size, QRgb ink)
{
    const QPointF a = s.toPixels(point(in), size), b = s.toPixels(point(in), size);
    const std::optional<QLine> l = platform::lineInImage(a, b, size);
    if (!l)
        return;
    const QRect near = QRect(QPoint(), size).adjusted(-5, -5, 5, 5);
    require(near.contains(l->p1()) && near.contains(l->p2()), "a clipped line ends near the image");
    const QRectF unclipped = QRectF(QRect(QPoint(), size)).adjusted(-4, -4, 4, 4);
    if (unclipped.contains(a) && unclipped.contains(b))
        require(*l == QLine(std::lround(std::floor(a.x() + 0.5)), std::lround(std::floor(a.y() + 0.5)),
                            std::lround(std::floor(b.x() + 0.5)), std::lround(std::floor(b.y() + 0.5))),
                "a line near the image is only rounded");
    compare(t, [&](const Surface &sf) {
        PixelWriter w(sf, ink);
        w.line(l->x1(), l->y1(), l->x2(), l->y2());
        return w.dirty();
    }, [&](QImage &e) {
        return rasterref::paint(e, t.origin, ink, [&](QPoint p) { return rasterref::onLine(l->p1(), l->p2(), p); });
    }, "lines");
}

void box(FuzzInput &in, Target &t, const platform::Scale &s, QSize size, QRgb ink)
{
    const QPoint a = pixelOf(s, point(in), size), b = pixelOf(s, point(in), size);
    const QRect r(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                  QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
    const QRgb fill = colour(in);
    const bool solid = in.flag(), filledBox = in.flag();
    compare(t, [&](const Surface &sf) {
        PixelWriter w(sf, filledBox ? ink : fill);
        if (filledBox) {
            w.fill(a.x(), a.y(), b.x(), b.y());
            return w.dirty();
        }
        if (solid)
            w.fillInside(r);
        w.setColour(ink);
        w.frame(r);
        return w.dirty();
    }, [&](QImage &e) {
        const auto strictlyInside = [&](QPoint p) {
            return p.x() > r.left() && p.x() < r.right() && p.y() > r.top() && p.y() < r.bottom();
        };
        const auto edge = [&](QPoint p) { return r.contains(p) && (filledBox || !strictlyInside(p)); };
        QRect touched = rasterref::paint(e, t.origin, ink, edge);
        if (solid && !filledBox)
            touched |= rasterref::paint(e, t.origin, fill, strictlyInside);
        return touched;
    }, "boxes");
}

void circle(FuzzInput &in, Target &t, const platform::Scale &s, QSize size, QRgb ink)
{
    const QPoint m = pixelOf(s, point(in), size);
    const double scaleX = s.toPixels(QPointF(1, 0), size).x() - s.toPixels(QPointF(0, 0), size).x();
    const double rp = std::abs(coordinate(in) * scaleX);
    if (!std::isfinite(rp))
        return;
    const int r = platform::toPixel(rp);
    if (!platform::circleWorthDrawing(m, r, size))
        return;
    const bool solid = in.flag();
    const QRgb fill = colour(in);
    compare(t, [&](const Surface &sf) {
        PixelWriter w(sf, ink);
        w.circle(m, r, solid ? std::optional(fill) : std::nullopt);
        return w.dirty();
    }, [&](QImage &e) {
        const auto on = [&](QPoint p) { return rasterref::onCircle(r, p.x() - m.x(), p.y() - m.y()); };
        QRect touched = rasterref::paint(e, t.origin, ink, on);
        if (solid)
            touched |= rasterref::paint(e, t.origin, fill, [&](QPoint p) {
                return !on(p) && std::abs(p.y() - m.y()) <= r
                    && rasterref::insideCircle(r, p.x() - m.x(), p.y() - m.y());
            });
        return touched;
    }, "circles");
}

void pset(FuzzInput &in, Target &t, const platform::Scale &s, QSize size, QRgb ink)
{
    const QPoint q = pixelOf(s, point(in), size);
    compare(t, [&](const Surface &sf) {
        PixelWriter w(sf, ink);
        w.plot(q.x(), q.y());
        return w.dirty();
    }, [&](QImage &e) { return rasterref::paint(e, t.origin, ink, [&](QPoint p) { return p == q; }); },
            "points");
}

QImage picture(FuzzInput &in)
{
    static constexpr QImage::Format formats[] = {QImage::Format_RGB32, QImage::Format_ARGB32,
                                                 QImage::Format_ARGB32_Premultiplied,
                                                 QImage::Format_RGB16, QImage::Format_RGB888};
    QImage p(in.below(12), in.below(12), formats[in.below(5)]);
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            p.setPixel(x, y, in.dword());
    return p;
}

void paintPicture(FuzzInput &in, Target &t, const platform::Scale &s, QSize size)
{
    const QImage pic = picture(in);
    const QPoint at = pixelOf(s, point(in), size);
    const auto op = RasterOp(in.below(RasterOps));
    const QImage src = pic.convertToFormat(QImage::Format_RGB32);
    compare(t, [&](const Surface &sf) { return platform::drawPicture(sf, at, pic, op); },
            [&](QImage &e) {
                QRect covered;
                for (int y = 0; y < e.height(); ++y)
                    for (int x = 0; x < e.width(); ++x) {
                        const QPoint p = t.origin + QPoint(x, y);
                        if (!QRect(at, src.size()).contains(p))
                            continue;
                        e.setPixel(x, y, rasterref::combine(op, src.pixel(p - at), e.pixel(x, y)));
                        covered |= QRect(p, p);
                    }
                return covered;
            }, "pictures");
}

// Block transfers, also of an image onto itself, at any offsets in the
// range the picture box's pixels take.
void blit(FuzzInput &in, QImage &image)
{
    const bool self = in.flag();
    const QImage other = picture(in).convertToFormat(QImage::Format_RGB32);
    const QImage &src = self ? image : other;
    const QImage before = src.copy(), dstBefore = image.copy();
    const auto value = [&] { return in.flag() ? in.between(-60, 60) : int(std::int32_t(in.dword()) >> 7); };
    const int dx = value(), dy = value(), w = value(), h = value(), sx = value(), sy = value();
    const auto op = RasterOp(in.below(RasterOps));
    // An empty image has no format; the transfer refuses it and changes nothing.
    const bool done = platform::bitBlt(image, dx, dy, w, h, src, sx, sy, op);
    require(done == (!image.isNull() && !src.isNull()), "RGB32 transfers go through");
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const std::int64_t u = std::int64_t(x) - dx, v = std::int64_t(y) - dy;
            const bool moved = u >= 0 && v >= 0 && u < w && v < h
                && QRect(QPoint(), before.size()).contains(int(sx + u), int(sy + v));
            const QRgb want = moved ? rasterref::combine(op, before.pixel(int(sx + u), int(sy + v)),
                                                         dstBefore.pixel(x, y))
                                    : dstBefore.pixel(x, y);
            require(image.pixel(x, y) == want, "block transfers");
        }
}

void wide(FuzzInput &in, Target &t, const platform::Scale &s, QSize size, QRgb ink)
{
    const int width = 2 + in.below(in.flag() ? 16 : 300);
    const QPoint a = pixelOf(s, point(in), size), b = pixelOf(s, point(in), size);
    const int r = in.below(60);
    const int kind = in.below(4);
    const QRect bounds = kind == 3 ? QRect(a - QPoint(r, r), a + QPoint(r, r)) : QRect(a, kind == 1 ? a : b).normalized();
    const int grow = platform::strokeGrow(width);
    const QRect reach = bounds.adjusted(-grow, -grow, grow, grow);
    const QImage before = t.part.copy();
    platform::paintWide(Surface{&t.part, t.origin}, width, QColor::fromRgb(ink), [&](QPainter &p) {
        switch (kind) {
        case 0: p.drawLine(a, b); break;
        case 1: p.drawPoint(a); break;
        case 2: p.drawRect(QRectF(bounds.topLeft(), bounds.bottomRight())); break;
        default:
            p.setBrush(QColor::fromRgb(colour(in)));
            p.drawEllipse(QPointF(a), r, r);
        }
    });
    for (int y = 0; y < t.part.height(); ++y)
        for (int x = 0; x < t.part.width(); ++x)
            if (t.part.pixel(x, y) != before.pixel(x, y))
                require(reach.contains(t.origin + QPoint(x, y)), "wide strokes stay in their reach");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    const QSize imageSize(in.below(MaxSide + 1), in.below(MaxSide + 1));
    QImage image(imageSize, QImage::Format_RGB32);
    image.fill(colour(in));
    const platform::Scale s = scale(in, imageSize);
    for (int n = 0; n < MaxOps && !in.done(); ++n) {
        const int op = in.below(8);
        if (op == 6) {
            blit(in, image);
            continue;
        }
        Target t = target(in, image);
        const QRgb ink = colour(in);
        switch (op) {
        case 0: line(in, t, s, imageSize, ink); break;
        case 1: box(in, t, s, imageSize, ink); break;
        case 2: circle(in, t, s, imageSize, ink); break;
        case 3: pset(in, t, s, imageSize, ink); break;
        case 4: paintPicture(in, t, s, imageSize); break;
        default: wide(in, t, s, imageSize, ink); break;
        }
        // The part goes back as the screen shows it over the image.
        if (t.whole)
            image = t.part;
        else if (!t.part.isNull())
            platform::copyInto(image, t.origin, t.part);
    }
    return 0;
}
