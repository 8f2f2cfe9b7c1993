// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// A segment bar of the calculator: a bordered label that reports a left click
// and any button press. From the keyboard, Space is a left click and the menu
// key or Shift+F10 a right press; the focus shows as a ring inside the border.
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>

class SegmentLabel : public QLabel {
    Q_OBJECT
public:
    explicit SegmentLabel(QWidget *parent = nullptr);

signals:
    void clicked();
    void mouseDown(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

// A polarity button of the calculator, Yin or Yang: a push button drawn flat
// in the one colour that its window gives it, sunken while chosen, with a
// caption that reads on that colour enabled or not.
class FlatColourButton : public QPushButton {
    Q_OBJECT
public:
    FlatColourButton(const QString &caption, const QColor &face, QWidget *parent = nullptr);

    QColor face() const { return face_; }
    // The caption's colour: the palette's button text where it reads on the
    // face, else black or white; dimmed but still readable while disabled.
    QColor captionColour() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor face_;
};

// The entries of the calculator's lists. On a dark palette the style draws a
// check box's frame in a shade of the window's colour that all but vanishes
// on the dark list; the frame is drawn again in the text's colour there.
class CheckEntryDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};
