// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// An oval peg with a solid fill, drawn to the size of the widget.
#include <QColor>
#include <QWidget>

class PegShape : public QWidget {
    Q_OBJECT
public:
    explicit PegShape(QWidget *parent = nullptr);

    QColor fillColor() const { return fill_; }
    void setFillColor(const QColor &c);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor fill_ = Qt::white;
};
