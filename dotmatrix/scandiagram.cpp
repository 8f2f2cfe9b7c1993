// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "scandiagram.h"

#include <QPainter>

#include <array>

namespace dotmatrix {

namespace {

// Horizontal scans: 2 bands of bytes across, 3 rows down. Vertical scans:
// 3 columns across, 2 bands down. A byte's place in its grid, in order.
std::array<QPoint, 6> order(Scan scan)
{
    switch (scan) {
    case Scan::Row: return {{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}}};
    case Scan::RowBand: return {{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}};
    case Scan::Column: return {{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}};
    case Scan::Page: break;
    }
    return {{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}};
}

} // namespace

QPixmap scanDiagram(Scan scan, const QPalette &palette, const QFont &font, int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(palette.color(QPalette::Base));
    QPainter p(&pixmap);
    QFont small = font;
    small.setPixelSize(std::max(8, side / 5));
    p.setFont(small);
    const bool horizontal = scan == Scan::Row || scan == Scan::RowBand;
    const QSizeF cell = horizontal ? QSizeF(side / 2.0, side / 3.0) : QSizeF(side / 3.0, side / 2.0);
    const std::array<QPoint, 6> places = order(scan);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const QRectF bar = QRectF(QPointF(places[i].x() * cell.width(), places[i].y() * cell.height()), cell).adjusted(2, 2, -2, -2);
        p.setPen(palette.color(QPalette::Text));
        p.setBrush(Qt::NoBrush);
        p.drawRect(bar);
        // The byte's first pixel.
        const QRectF first = horizontal ? QRectF(bar.topLeft(), QSizeF(bar.width() / 8, bar.height()))
                                        : QRectF(bar.topLeft(), QSizeF(bar.width(), bar.height() / 8));
        p.fillRect(first, palette.color(QPalette::Highlight));
        p.drawText(bar, Qt::AlignCenter, QString::number(i + 1));
    }
    return pixmap;
}

} // namespace dotmatrix
