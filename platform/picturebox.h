// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// A drawing surface with a persistent image. Drawing goes either into the
// image (autoRedraw on), which the widget repaints from, or onto the screen
// only (autoRedraw off), which the next repaint of the widget removes.
// Coordinates are in the current scale: pixels, twips or a user scale.
#include "raster.h"
#include "scale.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QWidget>

#include <functional>
#include <memory>

namespace platform {

enum class FillStyle { Solid, Transparent };
// None: the client area is the whole widget; Single: a 1-px frame;
// Sunken: a 2-px three-dimensional frame.
enum class BorderStyle { None, Single, Sunken };

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    // --- scale -----------------------------------------------------------
    void setScaleMode(ScaleMode mode);
    ScaleMode scaleMode() const;
    // A user scale: the client area spans left..left+width, top..top+height.
    void setUserScale(double left, double top, double width, double height);
    double scaleWidth() const;
    double scaleHeight() const;
    // Converts between the current scale and pixels of the client area.
    QPointF toPixels(QPointF p) const;
    QPointF fromPixels(QPointF p) const;

    // --- state -----------------------------------------------------------
    void setAutoRedraw(bool on);
    bool autoRedraw() const;
    void setBackColor(const QColor &c); // also clears, as a new background does
    QColor backColor() const;
    void setForeColor(const QColor &c);
    QColor foreColor() const;
    void setFillStyle(FillStyle s);
    void setFillColor(const QColor &c);
    FillStyle fillStyle() const;
    QColor fillColor() const;
    void setDrawWidth(int pixels);
    int drawWidth() const;
    // The client area, which the image covers, lies inside the border.
    void setBorderStyle(BorderStyle s);
    BorderStyle borderStyle() const;
    QSize clientSize() const;
    // Where the client area starts in the widget: children of the box are
    // placed from its outer corner.
    QPoint clientOrigin() const;

    // --- drawing (in the current scale) ----------------------------------
    // Fills the persistent image with the background colour and repaints.
    void cls();
    // Both end points are drawn, as a cosmetic pen does; no antialiasing.
    void line(QPointF from, QPointF to, const QColor &c);
    void line(QPointF from, QPointF to) { line(from, to, foreColor()); }
    // A rectangle outline in c, filled per fill style and fill colour.
    void box(QPointF corner1, QPointF corner2, const QColor &c);
    // A rectangle filled with c (outline and inside).
    void filledBox(QPointF corner1, QPointF corner2, const QColor &c);
    // A circle of the given radius (in the x units of the scale) outlined
    // in c and filled per fill style and fill colour.
    void circle(QPointF centre, double radius, const QColor &c);
    void pset(QPointF p, const QColor &c);
    // Paints a picture with its top-left corner at p (pixels of the picture
    // 1:1), combining source and destination with the raster operation.
    // Any format goes in as opaque RGB32, keeping its colour bits.
    void paintPicture(const QImage &picture, QPointF p, RasterOp rop = RasterOp::SrcCopy);

    // --- the persistent image --------------------------------------------
    // RGB32, opaque, one pixel per client pixel at device pixel ratio 1;
    // resized with the widget, keeping what it holds.
    const QImage &image() const;
    // Replaces what the image holds (any format goes in as RGB32); the
    // image keeps the client size, cut or filled with the background.
    void setImage(const QImage &picture);
    // Combines the `from` rectangle of src into the image with its top-left
    // pixel at `at` (pixels of the image), clipped to both; src may be this
    // box's own image. Returns false, changing nothing, unless src is RGB32.
    bool blit(QPoint at, const QImage &src, const QRect &from, RasterOp op = RasterOp::SrcCopy);
    // What the screen shows now: the image plus screen-only drawing.
    QImage screenImage() const;

    // A repaint from the persistent image, removing screen-only drawing.
    void refresh();

signals:
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers mods, QPointF pos);
    void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods, QPointF pos);
    void mouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers mods, QPointF pos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

public:
    ~PictureBox() override;

private:
    // The persistent image, brought to the client size first: a hidden
    // widget receives its resize event only when shown, but drawing may come
    // first. Every access goes through here.
    QImage &sizedImage() const;
    // The screen shows just the image again (after its repaint).
    void dropScreenLayer() const;
    // The image changed in ways strokes do not track: all of it repaints.
    void imageReplaced();
    QPoint pixelOf(QPointF p) const;
    // Where drawing that reaches `reach` (pixels of the image) goes: the
    // image, or the screen-only layer grown to cover it. No image when the
    // reach lies wholly outside.
    Surface target(const QRect &reach);
    void drawn(const QRect &dirty);
    void repaintAll();
    void repaintArea(const QRect &area);
    void wideStroke(const std::function<void(QPainter &)> &paint, const QRectF &bounds,
                    const QColor &c);
    QPointF scalePos(const QMouseEvent *event) const;

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace platform
