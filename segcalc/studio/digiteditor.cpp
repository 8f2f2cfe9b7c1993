// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "digiteditor.h"

#include "digitshape.h"
#include "segfonttexts.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>

namespace segstudio {

using segcalc::DigitKind;
using segcalc::Mask;

namespace {

QString segmentName(DigitKind kind, int index)
{
    const segcalc::DigitShape &s = segcalc::shape(kind);
    if (index == s.segments())
        return QStringLiteral("dp");
    const std::string_view n = s.names[std::size_t(index)];
    return QString::fromLatin1(n.data(), qsizetype(n.size()));
}

} // namespace

SegmentButton::SegmentButton(DigitKind kind, int index, QWidget *parent)
    : QAbstractButton(parent), kind_(kind), index_(index)
{
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setObjectName(QStringLiteral("segment_") + segmentName(kind, index));
    setToolTip(texts::segmentTip.arg(segmentName(kind, index)));
    connect(this, &QAbstractButton::toggled, this, &SegmentButton::refresh);
    refresh();
}

void SegmentButton::refresh()
{
    setAccessibleName(texts::segmentName.arg(segmentName(kind_, index_), isChecked() ? texts::lit : texts::unlit));
    update();
}

void SegmentButton::place(double scale, QPointF origin)
{
    scale_ = scale;
    const QRectF box = segmentPaths(kind_)[std::size_t(index_)].boundingRect();
    setGeometry(QRectF(origin + box.topLeft() * scale, box.size() * scale).toAlignedRect().adjusted(-2, -2, 2, 2));
}

// Only the segment itself takes a click; the rest of the box belongs to its
// neighbours.
bool SegmentButton::hitButton(const QPoint &pos) const
{
    const QRectF box = segmentPaths(kind_)[std::size_t(index_)].boundingRect();
    const QPointF unit = QPointF(pos + QPoint(-2, -2)) / scale_ + box.topLeft();
    QPainterPathStroker grow;
    grow.setWidth(4);
    const QPainterPath &path = segmentPaths(kind_)[std::size_t(index_)];
    return path.contains(unit) || grow.createStroke(path).contains(unit);
}

void SegmentButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = segmentPaths(kind_)[std::size_t(index_)].boundingRect();
    p.translate(2, 2);
    p.scale(scale_, scale_);
    p.translate(-box.topLeft());
    const QPainterPath &path = segmentPaths(kind_)[std::size_t(index_)];
    p.fillPath(path, isChecked() ? litColour() : unlitColour(palette()));
    if (hasFocus()) {
        QPen pen(palette().color(QPalette::Highlight), 2.5 / scale_, Qt::DashLine);
        p.strokePath(path, pen);
    }
}

DigitEditor::DigitEditor(QWidget *parent) : QWidget(parent)
{
    setKind(DigitKind::Seven);
}

void DigitEditor::setKind(DigitKind kind)
{
    const Mask keep = buttons_.empty() || kind != kind_ ? 0 : mask();
    kind_ = kind;
    for (SegmentButton *b : buttons_)
        delete b;
    buttons_.clear();
    const int count = segcalc::shape(kind).segments() + 1;
    for (int k = 0; k < count; ++k) {
        auto *b = new SegmentButton(kind, k, this);
        connect(b, &QAbstractButton::toggled, this, [this] { emit maskChanged(mask()); });
        buttons_.push_back(b);
        b->show();
    }
    setMask(keep);
    placeButtons();
}

void DigitEditor::setMask(Mask mask)
{
    for (std::size_t k = 0; k < buttons_.size(); ++k) {
        const QSignalBlocker quiet(buttons_[k]);
        buttons_[k]->setChecked((mask >> k) & 1);
        buttons_[k]->refresh();
    }
}

Mask DigitEditor::mask() const
{
    Mask m = 0;
    for (std::size_t k = 0; k < buttons_.size(); ++k)
        if (buttons_[k]->isChecked())
            m |= Mask(1) << k;
    return m;
}

void DigitEditor::placeButtons()
{
    const double scale = std::min(width() / DigitBox.width(), height() / DigitBox.height());
    const QPointF origin((width() - DigitBox.width() * scale) / 2, (height() - DigitBox.height() * scale) / 2);
    for (SegmentButton *b : buttons_)
        b->place(scale, origin);
}

void DigitEditor::resizeEvent(QResizeEvent *) { placeButtons(); }

void DigitEditor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
}

// The arrows move through the segments as Tab does, in segment order.
void DigitEditor::keyPressEvent(QKeyEvent *event)
{
    const int step = event->key() == Qt::Key_Right || event->key() == Qt::Key_Down ? 1
                   : event->key() == Qt::Key_Left || event->key() == Qt::Key_Up   ? -1
                                                                                   : 0;
    const auto focused = std::find(buttons_.begin(), buttons_.end(), focusWidget());
    if (!step || focused == buttons_.end())
        return QWidget::keyPressEvent(event);
    const int n = int(buttons_.size());
    buttons_[std::size_t(((focused - buttons_.begin()) + step + n) % n)]->setFocus(Qt::TabFocusReason);
}

DigitView::DigitView(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(sizeHint());
}

void DigitView::show(DigitKind kind, Mask mask)
{
    kind_ = kind;
    mask_ = mask;
    update();
}

void DigitView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintDigit(p, QRectF(rect()).adjusted(1, 1, -1, -1), kind_, mask_, palette());
}

} // namespace segstudio
