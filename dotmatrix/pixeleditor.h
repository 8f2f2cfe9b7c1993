// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The zoomed pixel grid of one glyph. A click or Space toggles a pixel, the
// arrow keys move the cursor. Drawn in the palette's roles, so it reads in
// dark and high-contrast themes: lit pixels in the text colour on the base.
#include "bitmap.h"

#include <QPoint>
#include <QWidget>

namespace dotmatrix {

class PixelEditor : public QWidget {
    Q_OBJECT
public:
    explicit PixelEditor(QWidget *parent = nullptr);

    const Bitmap &bitmap() const { return bitmap_; }
    // Shows the bitmap; the cursor stays where it was, inside the picture.
    void setBitmap(const Bitmap &bitmap);
    QPoint cursor() const { return cursor_; }
    // The pixel size of a cell: the largest that fits, at least 2.
    int zoom() const;
    QSize sizeHint() const override;

signals:
    void edited(const dotmatrix::Bitmap &bitmap);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPoint origin() const;
    void toggle(QPoint cell);

    Bitmap bitmap_;
    QPoint cursor_;
};

} // namespace dotmatrix
