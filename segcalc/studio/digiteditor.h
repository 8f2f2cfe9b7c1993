// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// One digit drawn large, a button a segment: a click or Space toggles the
// segment, Tab and the arrow keys move between segments, and each segment
// tells a screen reader its name and whether it is lit.
#include "segshapes.h"

#include <QAbstractButton>
#include <QWidget>

#include <vector>

namespace segstudio {

class SegmentButton : public QAbstractButton {
    Q_OBJECT
public:
    SegmentButton(segcalc::DigitKind kind, int index, QWidget *parent);
    // Places the button over its segment for a digit drawn at `scale`.
    void place(double scale, QPointF origin);
    QSize sizeHint() const override { return size(); }
    // Tells screen readers the segment's state after a quiet change.
    void refresh();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    segcalc::DigitKind kind_;
    int index_;
    double scale_ = 1;
};

class DigitEditor : public QWidget {
    Q_OBJECT
public:
    explicit DigitEditor(QWidget *parent = nullptr);

    void setKind(segcalc::DigitKind kind);
    segcalc::DigitKind kind() const { return kind_; }
    void setMask(segcalc::Mask mask);
    segcalc::Mask mask() const;
    SegmentButton *segment(int index) const { return buttons_.at(std::size_t(index)); }
    QSize sizeHint() const override { return {150, 222}; }

signals:
    void maskChanged(segcalc::Mask mask);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void placeButtons();

    segcalc::DigitKind kind_ = segcalc::DigitKind::Seven;
    std::vector<SegmentButton *> buttons_;
};

// A small digit that only shows a glyph: the previews and the table check.
class DigitView : public QWidget {
    Q_OBJECT
public:
    explicit DigitView(QWidget *parent = nullptr);
    void show(segcalc::DigitKind kind, segcalc::Mask mask);
    QSize sizeHint() const override { return {31, 46}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    segcalc::DigitKind kind_ = segcalc::DigitKind::Seven;
    segcalc::Mask mask_ = 0;
};

} // namespace segstudio
