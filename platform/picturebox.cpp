#include "picturebox.h"

#include "units.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPalette>
#include <QRegion>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace platform {

namespace {

// Coordinates further than this from the image are clipped before they are
// rasterised, so a wild coordinate costs no more than an ordinary one.
constexpr double ClipMargin = 4.0;
constexpr int CoordLimit = 1 << 24;

int toPixel(double v)
{
    if (!std::isfinite(v))
        return v < 0 ? -CoordLimit : CoordLimit;
    return int(std::clamp(std::floor(v + 0.5), double(-CoordLimit), double(CoordLimit)));
}

QRgb opaque(const QColor &c) { return c.rgb() | 0xFF000000u; }

// A client extent of the given pixels in the scale's units.
double extentIn(ScaleMode mode, int pixels, double user)
{
    switch (mode) {
    case ScaleMode::Pixels: return pixels;
    case ScaleMode::Twips: return double(pixels) * TwipsPerPixel;
    case ScaleMode::User: return user;
    }
    return pixels;
}

int borderWidth(BorderStyle s)
{
    switch (s) {
    case BorderStyle::None: return 0;
    case BorderStyle::Single: return 1;
    case BorderStyle::Sunken: return 2;
    }
    return 0;
}

// Writes single pixels of one colour into an RGB32 surface, clipped to it,
// and keeps the bounding rectangle of what it touched. Coordinates are the
// persistent image's; the surface covers the part of it at its origin.
class Raster {
public:
    Raster(const Surface &s, QRgb colour)
        : bits_(s.image->bits()), stride_(s.image->bytesPerLine()), x0_(s.origin.x()),
          y0_(s.origin.y()), x1_(x0_ + s.image->width() - 1), y1_(y0_ + s.image->height() - 1),
          colour_(colour)
    {
    }

    void plot(int x, int y)
    {
        if (x < x0_ || y < y0_ || x > x1_ || y > y1_)
            return;
        row(y)[x - x0_] = colour_;
        touch(x, y, x, y);
    }

    // Fills the inclusive rectangle x1..x2, y1..y2 (in any order).
    void fill(int x1, int y1, int x2, int y2)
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

    // Bresenham from (x1, y1) to (x2, y2), both end points included.
    void line(int x1, int y1, int x2, int y2)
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

    void setColour(QRgb c) { colour_ = c; }
    QRect dirty() const
    {
        return left_ > right_ ? QRect() : QRect(QPoint(left_, top_), QPoint(right_, bottom_));
    }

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

// Copies src into dst with its top-left pixel at `at`; both RGB32, src
// within dst.
void blit(QImage &dst, QPoint at, const QImage &src)
{
    for (int y = 0; y < src.height(); ++y)
        std::copy_n(reinterpret_cast<const QRgb *>(src.constScanLine(y)), src.width(),
                    reinterpret_cast<QRgb *>(dst.scanLine(at.y() + y)) + at.x());
}

// Liang-Barsky: clips the segment a-b to r; false when nothing is left.
bool clipSegment(QPointF &a, QPointF &b, const QRectF &r)
{
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const QPointF a0 = a;
    a = a0 + t0 * QPointF(dx, dy);
    b = a0 + t1 * QPointF(dx, dy);
    return true;
}

// The offsets (dx, dy) of a midpoint circle of radius r, with for each row
// the widest |dx| on it, so a fill can stop just inside the outline.
struct CircleShape {
    std::vector<QPoint> outline;
    std::vector<int> rowExtent; // index dy + r
};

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

} // namespace

struct PictureBox::Private {
    QImage image{1, 1, QImage::Format_RGB32};
    // What the screen shows, where it differs from the image, over the part
    // of the image at screenOrigin that screen-only drawing has reached;
    // null while the screen shows just the image.
    QImage screen;
    QPoint screenOrigin;
    QRect screenDirty;

    ScaleMode mode = ScaleMode::Twips;
    double userLeft = 0, userTop = 0, userWidth = 1, userHeight = 1;

    bool autoRedraw = false;
    QRgb back = 0xFFFFFFFF;
    QRgb fore = 0xFF000000;
    FillStyle fillStyle = FillStyle::Transparent;
    QRgb fill = 0xFF000000;
    int drawWidth = 1;
    BorderStyle border = BorderStyle::None;
    // A repaint of the whole box is on its way: the strokes drawn until it
    // comes (a caption after cls, say) need not ask for their areas.
    bool allRequested = false;
};

PictureBox::PictureBox(QWidget *parent) : QWidget(parent), d(std::make_unique<Private>())
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    d->back = opaque(palette().color(QPalette::Button));
    d->fore = opaque(palette().color(QPalette::WindowText));
    d->image.fill(d->back);
    syncSize();
}

PictureBox::~PictureBox() = default;

// --- geometry and scale -------------------------------------------------------

QSize PictureBox::clientSize() const
{
    const int b = borderWidth(d->border);
    return QSize(std::max(0, width() - 2 * b), std::max(0, height() - 2 * b));
}

QPoint PictureBox::clientOrigin() const
{
    const int b = borderWidth(d->border);
    return QPoint(b, b);
}

// A hidden widget receives its resize event only when shown, but drawing may
// come first (load handlers draw before the window appears): every access
// brings the image to the client size here.
void PictureBox::syncSize() const
{
    const QSize want = clientSize().expandedTo(QSize(1, 1));
    if (d->image.size() == want)
        return;
    QImage grown(want, QImage::Format_RGB32);
    grown.fill(d->back);
    const QRect keep = d->image.rect().intersected(grown.rect());
    for (int y = 0; y < keep.height(); ++y)
        std::copy_n(reinterpret_cast<const QRgb *>(d->image.constScanLine(y)), keep.width(),
                    reinterpret_cast<QRgb *>(grown.scanLine(y)));
    d->image = std::move(grown);
    d->screen = QImage();
    d->screenDirty = QRect();
}

void PictureBox::setScaleMode(ScaleMode mode)
{
    if (mode == ScaleMode::User && d->mode != ScaleMode::User) {
        // A user scale starts from the extent the old scale gave.
        d->userWidth = scaleWidth();
        d->userHeight = scaleHeight();
        d->userLeft = d->userTop = 0;
    }
    d->mode = mode;
}

ScaleMode PictureBox::scaleMode() const { return d->mode; }

void PictureBox::setUserScale(double left, double top, double width, double height)
{
    // A zero or non-finite extent would make the scale undefined: keep the old one.
    if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(width)
        || !std::isfinite(height) || width == 0 || height == 0)
        return;
    d->mode = ScaleMode::User;
    d->userLeft = left;
    d->userTop = top;
    d->userWidth = width;
    d->userHeight = height;
}

double PictureBox::scaleWidth() const
{
    return extentIn(d->mode, clientSize().width(), d->userWidth);
}

double PictureBox::scaleHeight() const
{
    return extentIn(d->mode, clientSize().height(), d->userHeight);
}

QPointF PictureBox::toPixels(QPointF p) const
{
    switch (d->mode) {
    case ScaleMode::Pixels: return p;
    case ScaleMode::Twips: return p / TwipsPerPixel;
    case ScaleMode::User: {
        const QSize c = clientSize();
        return QPointF((p.x() - d->userLeft) * c.width() / d->userWidth,
                       (p.y() - d->userTop) * c.height() / d->userHeight);
    }
    }
    return p;
}

QPointF PictureBox::fromPixels(QPointF p) const
{
    switch (d->mode) {
    case ScaleMode::Pixels: return p;
    case ScaleMode::Twips: return p * TwipsPerPixel;
    case ScaleMode::User: {
        const QSize c = clientSize();
        const double w = std::max(1, c.width()), h = std::max(1, c.height());
        return QPointF(d->userLeft + p.x() * d->userWidth / w,
                       d->userTop + p.y() * d->userHeight / h);
    }
    }
    return p;
}

QPoint PictureBox::pixelOf(QPointF p) const
{
    const QPointF q = toPixels(p);
    return QPoint(toPixel(q.x()), toPixel(q.y()));
}

// --- state ---------------------------------------------------------------------

void PictureBox::setAutoRedraw(bool on) { d->autoRedraw = on; }
bool PictureBox::autoRedraw() const { return d->autoRedraw; }

void PictureBox::setBackColor(const QColor &c)
{
    d->back = opaque(c);
    cls();
}

QColor PictureBox::backColor() const { return QColor::fromRgb(d->back); }
void PictureBox::setForeColor(const QColor &c) { d->fore = opaque(c); }
QColor PictureBox::foreColor() const { return QColor::fromRgb(d->fore); }
void PictureBox::setFillStyle(FillStyle s) { d->fillStyle = s; }
FillStyle PictureBox::fillStyle() const { return d->fillStyle; }
void PictureBox::setFillColor(const QColor &c) { d->fill = opaque(c); }
QColor PictureBox::fillColor() const { return QColor::fromRgb(d->fill); }
void PictureBox::setDrawWidth(int pixels) { d->drawWidth = std::clamp(pixels, 1, 32767); }
int PictureBox::drawWidth() const { return d->drawWidth; }

void PictureBox::setBorderStyle(BorderStyle s)
{
    d->border = s;
    syncSize();
    repaintAll();
}

BorderStyle PictureBox::borderStyle() const { return d->border; }

// --- layers ----------------------------------------------------------------------

// Screen-only drawing goes into a copy of just the part of the image that it
// reaches, grown as later drawing reaches further: a cursor blinking on a
// large board keeps a few hundred pixels, not a second board.
Surface PictureBox::target(const QRect &reach)
{
    syncSize();
    if (d->autoRedraw)
        return {&d->image, QPoint()};
    const QRect want = reach.intersected(d->image.rect());
    if (want.isEmpty())
        return {};
    const QRect have(d->screenOrigin, d->screen.size());
    if (d->screen.isNull() || !have.contains(want)) {
        const QRect grown = d->screen.isNull() ? want : have.united(want);
        QImage layer = d->image.copy(grown);
        if (!d->screen.isNull())
            blit(layer, have.topLeft() - grown.topLeft(), d->screen);
        d->screen = std::move(layer);
        d->screenOrigin = grown.topLeft();
    }
    return {&d->screen, d->screenOrigin};
}

void PictureBox::drawn(const QRect &dirty)
{
    if (dirty.isEmpty())
        return;
    if (d->autoRedraw) {
        // A change of the image repaints from it, which removes screen-only drawing.
        const QRect stale = d->screenDirty;
        d->screen = QImage();
        d->screenDirty = QRect();
        repaintArea(dirty.united(stale).translated(clientOrigin()));
    } else {
        d->screenDirty = d->screenDirty.united(dirty);
        repaintArea(dirty.translated(clientOrigin()));
    }
}

// update() is ignored while the box is hidden or its updates are disabled;
// showing it or enabling them repaints all of it anyway.
void PictureBox::repaintAll()
{
    d->allRequested = true;
    update();
}

void PictureBox::repaintArea(const QRect &area)
{
    if (!d->allRequested)
        update(area);
}

const QImage &PictureBox::image() const
{
    syncSize();
    return d->image;
}

QImage &PictureBox::image()
{
    syncSize();
    return d->image;
}

void PictureBox::changed()
{
    syncSize();
    d->screen = QImage();
    d->screenDirty = QRect();
    repaintAll();
}

QImage PictureBox::screenImage() const
{
    syncSize();
    if (d->screen.isNull())
        return d->image;
    if (d->screen.size() == d->image.size())
        return d->screen;
    QImage shown = d->image.copy();
    blit(shown, d->screenOrigin, d->screen);
    return shown;
}

void PictureBox::refresh()
{
    syncSize();
    if (!d->screenDirty.isEmpty())
        repaintArea(d->screenDirty.translated(clientOrigin()));
    d->screen = QImage();
    d->screenDirty = QRect();
}

// --- drawing ---------------------------------------------------------------------

void PictureBox::cls()
{
    syncSize();
    d->image.fill(d->back);
    d->screen = QImage();
    d->screenDirty = QRect();
    repaintAll();
}

void PictureBox::line(QPointF from, QPointF to, const QColor &c)
{
    syncSize();
    if (d->drawWidth > 1) {
        const QPoint a = pixelOf(from), b = pixelOf(to);
        wideStroke([&](QPainter &p) { p.drawLine(a, b); }, QRectF(a, b).normalized(), c);
        return;
    }
    QPointF a = toPixels(from), b = toPixels(to);
    const QRectF bounds = QRectF(d->image.rect()).adjusted(-ClipMargin, -ClipMargin, ClipMargin, ClipMargin);
    if (!std::isfinite(a.x() + a.y() + b.x() + b.y()))
        return;
    if ((!bounds.contains(a) || !bounds.contains(b)) && !clipSegment(a, b, bounds))
        return;
    const QPoint p0(toPixel(a.x()), toPixel(a.y())), p1(toPixel(b.x()), toPixel(b.y()));
    const Surface s = target(QRect(p0, p1).normalized());
    if (!s.image)
        return;
    Raster r(s, opaque(c));
    r.line(p0.x(), p0.y(), p1.x(), p1.y());
    drawn(r.dirty());
}

void PictureBox::box(QPointF corner1, QPointF corner2, const QColor &c)
{
    syncSize();
    const QPoint a = pixelOf(corner1), b = pixelOf(corner2);
    const QRect r(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                  QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
    // The wide outline's reach too, so the surface stays put for it.
    const Surface s = target(r.adjusted(-strokeGrow(), -strokeGrow(), strokeGrow(), strokeGrow()));
    if (!s.image)
        return;
    Raster ras(s, d->fill);
    if (d->fillStyle == FillStyle::Solid)
        ras.fill(r.left() + 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
    if (d->drawWidth > 1) {
        drawn(ras.dirty());
        wideStroke([&](QPainter &p) { p.drawRect(QRectF(r.topLeft(), r.bottomRight())); },
                   QRectF(r), c);
        return;
    }
    ras.setColour(opaque(c));
    ras.fill(r.left(), r.top(), r.right(), r.top());
    ras.fill(r.left(), r.bottom(), r.right(), r.bottom());
    ras.fill(r.left(), r.top(), r.left(), r.bottom());
    ras.fill(r.right(), r.top(), r.right(), r.bottom());
    drawn(ras.dirty());
}

void PictureBox::filledBox(QPointF corner1, QPointF corner2, const QColor &c)
{
    syncSize();
    const QPoint a = pixelOf(corner1), b = pixelOf(corner2);
    const Surface s = target(QRect(a, b).normalized());
    if (!s.image)
        return;
    Raster ras(s, opaque(c));
    ras.fill(a.x(), a.y(), b.x(), b.y());
    drawn(ras.dirty());
}

void PictureBox::circle(QPointF centre, double radius, const QColor &c)
{
    syncSize();
    const QImage &img = d->image;
    const QPoint m = pixelOf(centre);
    const double scaleX = toPixels(QPointF(1, 0)).x() - toPixels(QPointF(0, 0)).x();
    const double rp = std::abs(radius * scaleX);
    if (!std::isfinite(rp))
        return;
    const int r = toPixel(rp);
    // A circle wholly outside the image draws nothing; one larger than the
    // image's reach would only cost time.
    const QRect reach = img.rect().adjusted(-r, -r, r, r);
    if (!reach.contains(m) || r > 4 * std::max(img.width(), img.height()) + 64)
        return;
    const QRectF bounds(m.x() - r, m.y() - r, 2 * r + 1, 2 * r + 1);
    if (d->drawWidth > 1) {
        wideStroke([&](QPainter &p) {
            if (d->fillStyle == FillStyle::Solid)
                p.setBrush(QColor::fromRgb(d->fill));
            p.drawEllipse(QPointF(m), r, r);
        }, bounds, c);
        return;
    }
    const Surface s = target(bounds.toAlignedRect());
    if (!s.image)
        return;
    const CircleShape shape = circleShape(r);
    Raster ras(s, d->fill);
    if (d->fillStyle == FillStyle::Solid) {
        for (int dy = -r; dy <= r; ++dy) {
            const int e = shape.rowExtent[std::size_t(dy + r)];
            if (e >= 1)
                ras.fill(m.x() - e + 1, m.y() + dy, m.x() + e - 1, m.y() + dy);
        }
    }
    ras.setColour(opaque(c));
    for (const QPoint &o : shape.outline)
        ras.plot(m.x() + o.x(), m.y() + o.y());
    drawn(ras.dirty());
}

void PictureBox::pset(QPointF p, const QColor &c)
{
    syncSize();
    const QPoint q = pixelOf(p);
    if (d->drawWidth > 1) {
        wideStroke([&](QPainter &pt) { pt.drawPoint(q); }, QRectF(q, q), c);
        return;
    }
    const Surface s = target(QRect(q, q));
    if (!s.image)
        return;
    Raster ras(s, opaque(c));
    ras.plot(q.x(), q.y());
    drawn(ras.dirty());
}

void PictureBox::paintPicture(const QImage &picture, QPointF p, QPainter::CompositionMode rop)
{
    if (picture.isNull())
        return;
    syncSize();
    const QPoint at = pixelOf(p);
    const QRect dirty = QRect(at, picture.size()).intersected(d->image.rect());
    if (dirty.isEmpty())
        return;
    const Surface s = target(dirty);
    // Raster operations combine colour bits; an alpha channel would only
    // disturb them, so the source goes in as opaque RGB32.
    const bool rasterOp = rop >= QPainter::RasterOp_SourceOrDestination;
    const QImage src = rasterOp && picture.format() != QImage::Format_RGB32
        ? picture.convertToFormat(QImage::Format_RGB32)
        : picture;
    {
        QPainter painter(s.image);
        painter.setCompositionMode(rop);
        painter.drawImage(at - s.origin, src);
    }
    drawn(dirty);
}

// How far a stroke of the drawing width reaches past its geometry.
int PictureBox::strokeGrow() const { return d->drawWidth > 1 ? d->drawWidth / 2 + 2 : 0; }

// Strokes wider than a pixel go through QPainter, still without antialiasing.
void PictureBox::wideStroke(const std::function<void(QPainter &)> &paint, const QRectF &bounds,
                            const QColor &c)
{
    const QRect reach = bounds.toAlignedRect().adjusted(-strokeGrow(), -strokeGrow(), strokeGrow(),
                                                        strokeGrow());
    const Surface s = target(reach);
    if (!s.image)
        return;
    {
        QPainter p(s.image);
        p.setRenderHint(QPainter::Antialiasing, false);
        QPen pen(c, d->drawWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.translate(QPointF(-s.origin) + QPointF(0.5, 0.5)); // integer coordinates name pixel centres
        paint(p);
    }
    drawn(reach.intersected(d->image.rect()));
}

// --- events ------------------------------------------------------------------------

void PictureBox::paintEvent(QPaintEvent *event)
{
    // Strokes ask for their own areas again; a repaint of the whole box that
    // is still to come after this one only repaints them twice.
    d->allRequested = false;
    syncSize();
    QPainter p(this);
    const QRect client(clientOrigin(), clientSize());
    const QRect area = event->rect().intersected(client);
    if (!area.isEmpty()) {
        // The layer where it lies, the image around it: each pixel once.
        const QRect layer = QRect(d->screenOrigin + clientOrigin(), d->screen.size()).intersected(area);
        for (const QRect &r : QRegion(area).subtracted(layer))
            p.drawImage(r, d->image, r.translated(-clientOrigin()));
        if (!layer.isEmpty())
            p.drawImage(layer, d->screen, layer.translated(-clientOrigin() - d->screenOrigin));
    }
    // Drawing shown on a board repaints a few pixels inside the frame.
    if (d->border == BorderStyle::None || client.contains(event->rect()))
        return;
    if (d->border == BorderStyle::Single) {
        p.setPen(palette().color(QPalette::WindowText));
        // A one-pixel pen outlines a rectangle one pixel wider and higher.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    // The outer and inner lines of the frame run along the widget's edge
    // pixels and the next ones in, outside the client area.
    const QRect outer = rect();
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(outer.topLeft(), outer.topRight());
    p.drawLine(outer.topLeft(), outer.bottomLeft());
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(outer.bottomLeft(), outer.bottomRight());
    p.drawLine(outer.topRight(), outer.bottomRight());
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    p.setPen(palette().color(QPalette::Shadow));
    p.drawLine(inner.topLeft(), inner.topRight());
    p.drawLine(inner.topLeft(), inner.bottomLeft());
    p.setPen(palette().color(QPalette::Midlight));
    p.drawLine(inner.bottomLeft(), inner.bottomRight());
    p.drawLine(inner.topRight(), inner.bottomRight());
}

void PictureBox::resizeEvent(QResizeEvent *event)
{
    syncSize();
    QWidget::resizeEvent(event);
}

void PictureBox::showEvent(QShowEvent *event)
{
    refresh();
    QWidget::showEvent(event);
}

QPointF PictureBox::scalePos(const QMouseEvent *event) const
{
    return fromPixels(event->position() - QPointF(clientOrigin()));
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    emit mousePressed(event->button(), event->modifiers(), scalePos(event));
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMoved(event->buttons(), event->modifiers(), scalePos(event));
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    emit mouseReleased(event->button(), event->modifiers(), scalePos(event));
}

} // namespace platform
