// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "digitshape.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QTransform>

namespace segstudio {

namespace {

using segcalc::DigitKind;

constexpr double Bar = 12;   // a bar's thickness
constexpr double Left = 10, Right = 102, Top = 6, Middle = 90, Bottom = 174;
constexpr double Centre = (Left + Right) / 2;

// A horizontal bar with pointed ends, from x0 to x1 at height y.
QPainterPath across(double x0, double x1, double y)
{
    QPainterPath p;
    const double h = Bar / 2;
    p.moveTo(x0, y);
    p.lineTo(x0 + h, y - h);
    p.lineTo(x1 - h, y - h);
    p.lineTo(x1, y);
    p.lineTo(x1 - h, y + h);
    p.lineTo(x0 + h, y + h);
    p.closeSubpath();
    return p;
}

// A vertical bar with pointed ends, from y0 to y1 at x.
QPainterPath down(double x, double y0, double y1)
{
    return QTransform(0, 1, 1, 0, 0, 0).map(across(y0, y1, x));
}

// A diagonal stroke between two points.
QPainterPath slant(QPointF from, QPointF to)
{
    QPainterPath line(from);
    line.lineTo(to);
    QPainterPathStroker stroker;
    stroker.setWidth(Bar * 0.8);
    stroker.setCapStyle(Qt::FlatCap);
    return stroker.createStroke(line);
}

QPainterPath point()
{
    QPainterPath p;
    p.addEllipse(QPointF(Right + 14, Bottom - 2), 6, 6);
    return p;
}

std::vector<QPainterPath> build(DigitKind kind)
{
    const double g = 2; // the gap between neighbouring segments
    const QPainterPath b = down(Right, Top + g, Middle - g), c = down(Right, Middle + g, Bottom - g);
    const QPainterPath e = down(Left, Middle + g, Bottom - g), f = down(Left, Top + g, Middle - g);
    if (kind == DigitKind::Seven)
        return {across(Left + g, Right - g, Top), b, c, across(Left + g, Right - g, Bottom), e, f,
                across(Left + g, Right - g, Middle), point()};
    const double in = Bar / 2 + 3;
    std::vector<QPainterPath> inner{
        across(Left + g, Centre - g, Middle), across(Centre + g, Right - g, Middle),          // g1 g2
        slant({Left + in, Top + in}, {Centre - in / 2, Middle - in}),                          // h
        down(Centre, Top + g + 2, Middle - g - 2),                                             // i
        slant({Right - in, Top + in}, {Centre + in / 2, Middle - in}),                         // j
        slant({Centre - in / 2, Middle + in}, {Left + in, Bottom - in}),                       // k
        down(Centre, Middle + g + 2, Bottom - g - 2),                                          // l
        slant({Centre + in / 2, Middle + in}, {Right - in, Bottom - in}),                      // m
    };
    std::vector<QPainterPath> out;
    if (kind == DigitKind::Fourteen) {
        out = {across(Left + g, Right - g, Top), b, c, across(Left + g, Right - g, Bottom), e, f};
    } else {
        out = {across(Left + g, Centre - g, Top), across(Centre + g, Right - g, Top), b, c,
               across(Left + g, Centre - g, Bottom), across(Centre + g, Right - g, Bottom), e, f};
    }
    out.insert(out.end(), inner.begin(), inner.end());
    out.push_back(point());
    // LED digits lean forward by about 8 degrees.
    const QTransform lean(1, 0, -0.14, 1, 0.14 * Bottom / 2, 0);
    for (QPainterPath &p : out)
        p = lean.map(p);
    return out;
}

} // namespace

const std::vector<QPainterPath> &segmentPaths(DigitKind kind)
{
    static const std::vector<QPainterPath> seven = build(DigitKind::Seven);
    static const std::vector<QPainterPath> fourteen = build(DigitKind::Fourteen);
    static const std::vector<QPainterPath> sixteen = build(DigitKind::Sixteen);
    return kind == DigitKind::Fourteen ? fourteen : kind == DigitKind::Sixteen ? sixteen : seven;
}

QColor litColour() { return QColor(230, 0, 0); }

QColor unlitColour(const QPalette &palette)
{
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    // A sixth of the way from the window's colour to the text's: visible as a
    // shape, never as bright as a lit segment on a dark window.
    return QColor((window.red() * 5 + text.red()) / 6, (window.green() * 5 + text.green()) / 6,
                  (window.blue() * 5 + text.blue()) / 6);
}

void paintDigit(QPainter &p, const QRectF &target, DigitKind kind, segcalc::Mask mask, const QPalette &palette)
{
    const double scale = std::min(target.width() / DigitBox.width(), target.height() / DigitBox.height());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(target.center() - QPointF(DigitBox.width() * scale / 2, DigitBox.height() * scale / 2));
    p.scale(scale, scale);
    p.setPen(Qt::NoPen);
    const std::vector<QPainterPath> &paths = segmentPaths(kind);
    for (std::size_t k = 0; k < paths.size(); ++k)
        p.fillPath(paths[k], (mask >> k) & 1 ? litColour() : unlitColour(palette));
    p.restore();
}

} // namespace segstudio
