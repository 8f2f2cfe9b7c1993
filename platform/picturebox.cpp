// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "picturebox.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPalette>
#include <QRegion>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

QRgb opaque(const QColor &c) { return c.rgb() | 0xFF000000u; }

int borderWidth(BorderStyle s)
{
    switch (s) {
    case BorderStyle::None: return 0;
    case BorderStyle::Single: return 1;
    case BorderStyle::Sunken: return 2;
    }
    return 0;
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

    Scale scale;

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
    sizedImage();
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

QImage &PictureBox::sizedImage() const
{
    const QSize want = clientSize().expandedTo(QSize(1, 1));
    if (d->image.size() != want) {
        QImage grown(want, QImage::Format_RGB32);
        grown.fill(d->back);
        copyInto(grown, QPoint(), d->image.copy(d->image.rect().intersected(grown.rect())));
        d->image = std::move(grown);
        dropScreenLayer();
    }
    return d->image;
}

void PictureBox::setScaleMode(ScaleMode mode) { d->scale.setMode(mode, clientSize()); }
ScaleMode PictureBox::scaleMode() const { return d->scale.mode(); }

void PictureBox::setUserScale(double left, double top, double width, double height)
{
    d->scale.setUser(left, top, width, height);
}

double PictureBox::scaleWidth() const { return d->scale.width(clientSize()); }
double PictureBox::scaleHeight() const { return d->scale.height(clientSize()); }
QPointF PictureBox::toPixels(QPointF p) const { return d->scale.toPixels(p, clientSize()); }
QPointF PictureBox::fromPixels(QPointF p) const { return d->scale.fromPixels(p, clientSize()); }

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
    sizedImage();
    repaintAll();
}

BorderStyle PictureBox::borderStyle() const { return d->border; }

// --- layers ----------------------------------------------------------------------

void PictureBox::dropScreenLayer() const
{
    d->screen = QImage();
    d->screenDirty = QRect();
}

void PictureBox::imageReplaced()
{
    dropScreenLayer();
    repaintAll();
}

// Screen-only drawing goes into a copy of just the part of the image that it
// reaches, grown as later drawing reaches further: a cursor blinking on a
// large board keeps a few hundred pixels, not a second board.
Surface PictureBox::target(const QRect &reach)
{
    QImage &image = sizedImage();
    if (d->autoRedraw)
        return {&image, QPoint()};
    const QRect want = reach.intersected(image.rect());
    if (want.isEmpty())
        return {};
    const QRect have(d->screenOrigin, d->screen.size());
    if (d->screen.isNull() || !have.contains(want)) {
        const QRect grown = d->screen.isNull() ? want : have.united(want);
        QImage layer = image.copy(grown);
        if (!d->screen.isNull())
            copyInto(layer, have.topLeft() - grown.topLeft(), d->screen);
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
        dropScreenLayer();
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

const QImage &PictureBox::image() const { return sizedImage(); }

void PictureBox::setImage(const QImage &picture)
{
    d->image = picture.format() == QImage::Format_RGB32
        ? picture
        : picture.convertToFormat(QImage::Format_RGB32);
    sizedImage();
    imageReplaced();
}

bool PictureBox::blit(QPoint at, const QImage &src, const QRect &from, RasterOp op)
{
    if (!bitBlt(sizedImage(), at.x(), at.y(), from.width(), from.height(), src, from.x(),
                from.y(), op))
        return false;
    imageReplaced();
    return true;
}

QImage PictureBox::screenImage() const
{
    const QImage &image = sizedImage();
    if (d->screen.isNull())
        return image;
    if (d->screen.size() == image.size())
        return d->screen;
    QImage shown = image.copy();
    copyInto(shown, d->screenOrigin, d->screen);
    return shown;
}

void PictureBox::refresh()
{
    sizedImage();
    if (!d->screenDirty.isEmpty())
        repaintArea(d->screenDirty.translated(clientOrigin()));
    dropScreenLayer();
}

// --- drawing ---------------------------------------------------------------------

void PictureBox::cls()
{
    sizedImage().fill(d->back);
    imageReplaced();
}

void PictureBox::line(QPointF from, QPointF to, const QColor &c)
{
    const QSize size = sizedImage().size();
    if (d->drawWidth > 1) {
        const QPoint a = pixelOf(from), b = pixelOf(to);
        wideStroke([&](QPainter &p) { p.drawLine(a, b); }, QRectF(a, b).normalized(), c);
        return;
    }
    const QSize client = clientSize();
    const std::optional<QLine> l = lineInImage(d->scale.toPixels(from, client),
                                               d->scale.toPixels(to, client), size);
    if (!l)
        return;
    const Surface s = target(QRect(l->p1(), l->p2()).normalized());
    if (!s.image)
        return;
    PixelWriter r(s, opaque(c));
    r.line(l->x1(), l->y1(), l->x2(), l->y2());
    drawn(r.dirty());
}

void PictureBox::box(QPointF corner1, QPointF corner2, const QColor &c)
{
    const QPoint a = pixelOf(corner1), b = pixelOf(corner2);
    const QRect r(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                  QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
    // The wide outline's reach too, so the surface stays put for it.
    const int grow = strokeGrow(d->drawWidth);
    const Surface s = target(r.adjusted(-grow, -grow, grow, grow));
    if (!s.image)
        return;
    PixelWriter ras(s, d->fill);
    if (d->fillStyle == FillStyle::Solid)
        ras.fillInside(r);
    if (d->drawWidth > 1) {
        drawn(ras.dirty());
        wideStroke([&](QPainter &p) { p.drawRect(QRectF(r.topLeft(), r.bottomRight())); },
                   QRectF(r), c);
        return;
    }
    ras.setColour(opaque(c));
    ras.frame(r);
    drawn(ras.dirty());
}

void PictureBox::filledBox(QPointF corner1, QPointF corner2, const QColor &c)
{
    const QPoint a = pixelOf(corner1), b = pixelOf(corner2);
    const Surface s = target(QRect(a, b).normalized());
    if (!s.image)
        return;
    PixelWriter ras(s, opaque(c));
    ras.fill(a.x(), a.y(), b.x(), b.y());
    drawn(ras.dirty());
}

void PictureBox::circle(QPointF centre, double radius, const QColor &c)
{
    const QSize size = sizedImage().size();
    const QPoint m = pixelOf(centre);
    const double scaleX = toPixels(QPointF(1, 0)).x() - toPixels(QPointF(0, 0)).x();
    const double rp = std::abs(radius * scaleX);
    if (!std::isfinite(rp))
        return;
    const int r = toPixel(rp);
    if (!circleWorthDrawing(m, r, size))
        return;
    const QRectF bounds(m.x() - r, m.y() - r, 2 * r + 1, 2 * r + 1);
    const bool solid = d->fillStyle == FillStyle::Solid;
    if (d->drawWidth > 1) {
        wideStroke([&](QPainter &p) {
            if (solid)
                p.setBrush(QColor::fromRgb(d->fill));
            p.drawEllipse(QPointF(m), r, r);
        }, bounds, c);
        return;
    }
    const Surface s = target(bounds.toAlignedRect());
    if (!s.image)
        return;
    PixelWriter ras(s, opaque(c));
    ras.circle(m, r, solid ? std::optional(d->fill) : std::nullopt);
    drawn(ras.dirty());
}

void PictureBox::pset(QPointF p, const QColor &c)
{
    const QPoint q = pixelOf(p);
    if (d->drawWidth > 1) {
        wideStroke([&](QPainter &pt) { pt.drawPoint(q); }, QRectF(q, q), c);
        return;
    }
    const Surface s = target(QRect(q, q));
    if (!s.image)
        return;
    PixelWriter ras(s, opaque(c));
    ras.plot(q.x(), q.y());
    drawn(ras.dirty());
}

void PictureBox::paintPicture(const QImage &picture, QPointF p, RasterOp rop)
{
    if (picture.isNull())
        return;
    const QPoint at = pixelOf(p);
    const QRect dirty = QRect(at, picture.size()).intersected(sizedImage().rect());
    if (dirty.isEmpty())
        return;
    drawPicture(target(dirty), at, picture, rop);
    drawn(dirty);
}

// Strokes wider than a pixel go through QPainter, still without antialiasing.
void PictureBox::wideStroke(const std::function<void(QPainter &)> &paint, const QRectF &bounds,
                            const QColor &c)
{
    const int grow = strokeGrow(d->drawWidth);
    const QRect reach = bounds.toAlignedRect().adjusted(-grow, -grow, grow, grow);
    const Surface s = target(reach);
    if (!s.image)
        return;
    paintWide(s, d->drawWidth, c, paint);
    drawn(reach.intersected(d->image.rect()));
}

// --- events ------------------------------------------------------------------------

void PictureBox::paintEvent(QPaintEvent *event)
{
    // Strokes ask for their own areas again; a repaint of the whole box that
    // is still to come after this one only repaints them twice.
    d->allRequested = false;
    const QImage &image = sizedImage();
    QPainter p(this);
    const QRect client(clientOrigin(), clientSize());
    const QRect area = event->rect().intersected(client);
    if (!area.isEmpty()) {
        // The layer where it lies, the image around it: each pixel once.
        const QRect layer = QRect(d->screenOrigin + clientOrigin(), d->screen.size()).intersected(area);
        for (const QRect &r : QRegion(area).subtracted(layer))
            p.drawImage(r, image, r.translated(-clientOrigin()));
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
    sizedImage();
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
