// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "segmentlabel.h"

#include "units.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int ChosenRingWidth = 2;

// The focus ring: two pixels wide, in a colour that reads on the fill.
void drawFocusRing(QPainter &p, const QRect &inside, const QColor &fill)
{
    QPen pen(platform::readableOn(fill, QColor(255, 255, 255)), 1, Qt::DotLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(inside.adjusted(0, 0, -1, -1));
}

} // namespace

SegmentLabel::SegmentLabel(QWidget *parent) : QLabel(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void SegmentLabel::mousePressEvent(QMouseEvent *event)
{
    emit mouseDown(event->button());
    event->accept();
}

void SegmentLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A click is a left press and release over the label.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    event->accept();
}

void SegmentLabel::keyPressEvent(QKeyEvent *event)
{
    const bool menuKey = event->key() == Qt::Key_Menu
        || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        emit mouseDown(Qt::LeftButton);
        emit clicked();
    } else if (menuKey) {
        emit mouseDown(Qt::RightButton);
    } else {
        QLabel::keyPressEvent(event);
        return;
    }
    event->accept();
}

void SegmentLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter p(this);
    drawFocusRing(p, rect().adjusted(2, 2, -2, -2), palette().color(backgroundRole()));
}

FlatColourButton::FlatColourButton(const QString &caption, const QColor &face, QWidget *parent)
    : QPushButton(caption, parent), face_(face)
{
}

QColor FlatColourButton::captionColour() const
{
    const QColor text = platform::readableOn(face_, palette().color(QPalette::Active, QPalette::ButtonText));
    if (isEnabled())
        return text;
    // Halfway to the face, unless that loses the contrast.
    const QColor dim((text.red() + face_.red()) / 2, (text.green() + face_.green()) / 2,
                     (text.blue() + face_.blue()) / 2);
    const bool readable = platform::contrastRatio(dim, face_) >= platform::ReadableContrast;
    if (readable)
        return dim;
    const QColor nearer((text.red() * 3 + face_.red()) / 4, (text.green() * 3 + face_.green()) / 4,
                        (text.blue() * 3 + face_.blue()) / 4);
    return platform::contrastRatio(nearer, face_) >= platform::ReadableContrast ? nearer : text;
}

void FlatColourButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, face_);
    // Raised while not chosen, sunken while chosen: light and dark edges of
    // the face's own colour, the face itself flat.
    const QColor light = face_.lighter(150), dark = face_.darker(250);
    const bool down = isChecked() || isDown();
    p.setPen(down ? dark : light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(down ? light : dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    if (down) {
        p.setPen(dark);
        p.drawRect(r.adjusted(1, 1, -2, -2));
    }
    // The chosen button of the pair wears a ring in its caption's colour,
    // which reads on the face in every palette, as the bevel alone does not.
    if (isChecked()) {
        p.setPen(QPen(captionColour(), ChosenRingWidth));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(r).adjusted(2 + ChosenRingWidth / 2.0, 2 + ChosenRingWidth / 2.0,
                                      -2 - ChosenRingWidth / 2.0, -2 - ChosenRingWidth / 2.0));
    }
    p.setPen(captionColour());
    p.setFont(font());
    const QRect textArea = down ? r.translated(1, 1) : r;
    p.drawText(textArea, Qt::AlignCenter | Qt::TextShowMnemonic, text());
    if (hasFocus())
        drawFocusRing(p, r.adjusted(4, 4, -4, -4), face_);
}

void CheckEntryDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const QColor base = option.palette.color(QPalette::Base);
    const QColor text = option.palette.color(QPalette::Text);
    if (!index.data(Qt::CheckStateRole).isValid() || text.lightnessF() <= base.lightnessF())
        return;
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget *view = option.widget;
    const QStyle *style = view ? view->style() : nullptr;
    if (!style)
        return;
    const QRect box = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, view);
    painter->save();
    painter->setPen(text);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(box.adjusted(0, 0, -1, -1));
    painter->restore();
}
