// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// Text and pictures into bitmaps: the pixel work, Qt Gui without widgets.
// Text needs a QGuiApplication (the offscreen platform will do); pictures
// need none. A renderer may live on any thread, one renderer per thread.
#include "bitmap.h"
#include "colour.h"

#include <QFont>
#include <QImage>
#include <QString>

namespace dotmatrix {

struct TextStyle {
    QString family;
    int pixelSize = 16;
    int width = 16; // of the cell
    int height = 16;
    bool bold = false;
    int dx = 0; // moves the text right
    int dy = 0; // moves the text down
    // Off: pixel fonts come out exactly as drawn. On: outline fonts are drawn
    // smooth and then cut at the threshold.
    bool antialias = false;
    int threshold = 128;
};

class TextRenderer {
public:
    explicit TextRenderer(const TextStyle &style);

    // The character in the cell: its left side at dx, the font's line box
    // centred in the cell's height and moved by dy. 0 gives a dark cell.
    Bitmap glyph(char32_t c);
    const TextStyle &style() const { return style_; }

private:
    TextStyle style_;
    QFont font_;
    QImage canvas_;
    int baseline_ = 0;
};

enum class Resize { Keep, Nearest, Smooth };

struct PictureStyle {
    int width = 0;  // of the result; 0 keeps the picture's own size
    int height = 0;
    Resize resize = Resize::Smooth;
    int threshold = 128; // a pixel darker than this is lit
    bool dither = false; // Floyd–Steinberg instead of the plain threshold
    bool invert = false;
};

// Dark pixels are lit; transparent ones count as white.
Bitmap toBitmap(const QImage &image, const PictureStyle &style);
// The picture's colours at the style's size (threshold, dither and invert
// aside).
ColourPicture toColour(const QImage &image, const PictureStyle &style);

// Lit pixels black on white, each pixel a zoom × zoom square.
QImage toImage(const Bitmap &bitmap, int zoom = 1);
QImage toImage(const ColourPicture &picture);
// Glyphs side by side, `columns` to a row, on white.
QImage sheetImage(const std::vector<Bitmap> &glyphs, int columns, int zoom = 1);

} // namespace dotmatrix
