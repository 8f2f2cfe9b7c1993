// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "pixeleditor.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace dotmatrix {

PixelEditor::PixelEditor(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(160, 160);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PixelEditor::setBitmap(const Bitmap &bitmap)
{
    bitmap_ = bitmap;
    cursor_ = QPoint(std::clamp(cursor_.x(), 0, std::max(0, bitmap.width() - 1)),
                     std::clamp(cursor_.y(), 0, std::max(0, bitmap.height() - 1)));
    update();
}

int PixelEditor::zoom() const
{
    if (bitmap_.empty())
        return 2;
    return std::max(2, std::min((width() - 2) / bitmap_.width(), (height() - 2) / bitmap_.height()));
}

QSize PixelEditor::sizeHint() const { return {320, 320}; }

QPoint PixelEditor::origin() const
{
    const int z = zoom();
    return {std::max(0, (width() - bitmap_.width() * z) / 2), std::max(0, (height() - bitmap_.height() * z) / 2)};
}

void PixelEditor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int z = zoom();
    const QPoint o = origin();
    p.fillRect(rect(), palette().window());
    for (int y = 0; y < bitmap_.height(); ++y)
        for (int x = 0; x < bitmap_.width(); ++x)
            p.fillRect(o.x() + x * z, o.y() + y * z, z, z, bitmap_.at(x, y) ? palette().text() : palette().base());
    p.setPen(palette().color(QPalette::Mid));
    for (int x = 0; x <= bitmap_.width(); ++x)
        p.drawLine(o.x() + x * z, o.y(), o.x() + x * z, o.y() + bitmap_.height() * z);
    for (int y = 0; y <= bitmap_.height(); ++y)
        p.drawLine(o.x(), o.y() + y * z, o.x() + bitmap_.width() * z, o.y() + y * z);
    if (hasFocus() && !bitmap_.empty()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(o.x() + cursor_.x() * z + 1, o.y() + cursor_.y() * z + 1, z - 2, z - 2);
    }
}

void PixelEditor::toggle(QPoint cell)
{
    if (cell.x() < 0 || cell.y() < 0 || cell.x() >= bitmap_.width() || cell.y() >= bitmap_.height())
        return;
    cursor_ = cell;
    bitmap_.toggle(cell.x(), cell.y());
    update();
    emit edited(bitmap_);
}

void PixelEditor::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    const int z = zoom();
    const QPoint at = event->position().toPoint() - origin();
    if (at.x() >= 0 && at.y() >= 0)
        toggle(QPoint(at.x() / z, at.y() / z));
}

void PixelEditor::keyPressEvent(QKeyEvent *event)
{
    QPoint step;
    switch (event->key()) {
    case Qt::Key_Left: step = {-1, 0}; break;
    case Qt::Key_Right: step = {1, 0}; break;
    case Qt::Key_Up: step = {0, -1}; break;
    case Qt::Key_Down: step = {0, 1}; break;
    case Qt::Key_Space: toggle(cursor_); return;
    default: QWidget::keyPressEvent(event); return;
    }
    cursor_ = QPoint(std::clamp(cursor_.x() + step.x(), 0, std::max(0, bitmap_.width() - 1)),
                     std::clamp(cursor_.y() + step.y(), 0, std::max(0, bitmap_.height() - 1)));
    update();
}

} // namespace dotmatrix
