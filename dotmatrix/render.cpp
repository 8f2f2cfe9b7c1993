// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "render.h"

#include <QFontMetrics>
#include <QPainter>

#include <vector>

namespace dotmatrix {

TextRenderer::TextRenderer(const TextStyle &style)
    : style_(style), canvas_(std::max(1, style.width), std::max(1, style.height), QImage::Format_RGB32)
{
    font_.setFamily(style.family);
    font_.setPixelSize(std::max(1, style.pixelSize));
    font_.setBold(style.bold);
    font_.setStyleStrategy(style.antialias ? QFont::PreferAntialias : QFont::NoAntialias);
    const QFontMetrics metrics(font_);
    baseline_ = (style.height - metrics.height()) / 2 + metrics.ascent() + style.dy;
}

Bitmap TextRenderer::glyph(char32_t c)
{
    Bitmap out(style_.width, style_.height);
    if (c == 0 || out.empty())
        return out;
    canvas_.fill(Qt::black);
    {
        QPainter p(&canvas_);
        p.setFont(font_);
        p.setPen(Qt::white);
        p.drawText(QPointF(style_.dx, baseline_), QString::fromUcs4(&c, 1));
    }
    for (int y = 0; y < out.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(canvas_.constScanLine(y));
        for (int x = 0; x < out.width(); ++x)
            out.set(x, y, qGray(row[x]) >= style_.threshold);
    }
    return out;
}

namespace {

// The picture on white, at the style's size, as 32-bit RGB.
QImage prepared(const QImage &image, const PictureStyle &style)
{
    QImage rgb(image.size(), QImage::Format_RGB32);
    rgb.fill(Qt::white);
    {
        QPainter p(&rgb);
        p.drawImage(0, 0, image);
    }
    const int w = style.width > 0 ? style.width : rgb.width();
    const int h = style.height > 0 ? style.height : rgb.height();
    if (style.resize == Resize::Keep || (w == rgb.width() && h == rgb.height())) {
        QImage framed(w, h, QImage::Format_RGB32);
        framed.fill(Qt::white);
        QPainter p(&framed);
        p.drawImage(0, 0, rgb);
        p.end();
        return framed;
    }
    return rgb.scaled(w, h, Qt::IgnoreAspectRatio,
                      style.resize == Resize::Smooth ? Qt::SmoothTransformation : Qt::FastTransformation);
}

void ditherRow(std::vector<float> &grey, int w, int h, int y)
{
    for (int x = 0; x < w; ++x) {
        float &v = grey[std::size_t(y * w + x)];
        const float chosen = v < 128 ? 0.0f : 255.0f;
        const float error = v - chosen;
        v = chosen;
        auto spread = [&](int dx, int dy, float share) {
            if (x + dx >= 0 && x + dx < w && y + dy < h)
                grey[std::size_t((y + dy) * w + x + dx)] += error * share;
        };
        spread(1, 0, 7.0f / 16);
        spread(-1, 1, 3.0f / 16);
        spread(0, 1, 5.0f / 16);
        spread(1, 1, 1.0f / 16);
    }
}

} // namespace

Bitmap toBitmap(const QImage &image, const PictureStyle &style)
{
    if (image.isNull())
        return {};
    const QImage rgb = prepared(image, style);
    const int w = rgb.width();
    const int h = rgb.height();
    std::vector<float> grey(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < w; ++x)
            grey[std::size_t(y * w + x)] = float(qGray(row[x]));
    }
    Bitmap out(w, h);
    for (int y = 0; y < h; ++y) {
        if (style.dither)
            ditherRow(grey, w, h, y);
        for (int x = 0; x < w; ++x)
            out.set(x, y, (grey[std::size_t(y * w + x)] < float(style.dither ? 128 : style.threshold)) != style.invert);
    }
    return out;
}

ColourPicture toColour(const QImage &image, const PictureStyle &style)
{
    if (image.isNull())
        return {};
    const QImage rgb = prepared(image, style);
    ColourPicture out{rgb.width(), rgb.height(), {}};
    out.rgb.reserve(std::size_t(out.width) * std::size_t(out.height));
    for (int y = 0; y < out.height; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < out.width; ++x)
            out.rgb.push_back(row[x] & 0xFFFFFFu);
    }
    return out;
}

QImage toImage(const Bitmap &bitmap, int zoom)
{
    zoom = std::max(1, zoom);
    QImage out(std::max(1, bitmap.width() * zoom), std::max(1, bitmap.height() * zoom), QImage::Format_RGB32);
    out.fill(Qt::white);
    for (int y = 0; y < out.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if (bitmap.at(x / zoom, y / zoom))
                row[x] = qRgb(0, 0, 0);
    }
    return out;
}

QImage toImage(const ColourPicture &picture)
{
    QImage out(std::max(1, picture.width), std::max(1, picture.height), QImage::Format_RGB32);
    out.fill(Qt::black);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            out.setPixel(x, y, 0xFF000000u | picture.rgb[std::size_t(y * picture.width + x)]);
    return out;
}

QImage sheetImage(const std::vector<Bitmap> &glyphs, int columns, int zoom)
{
    if (glyphs.empty())
        return toImage(Bitmap{}, zoom);
    columns = std::clamp(columns, 1, int(glyphs.size()));
    zoom = std::max(1, zoom);
    const int w = std::max(1, glyphs.front().width()) * zoom;
    const int h = std::max(1, glyphs.front().height()) * zoom;
    const int rows = (int(glyphs.size()) + columns - 1) / columns;
    QImage out(columns * w, rows * h, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        p.drawImage(int(i) % columns * w, int(i) / columns * h, toImage(glyphs[i], zoom));
    return out;
}

} // namespace dotmatrix
