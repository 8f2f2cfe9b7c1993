// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The controls of the sliding-number window in their design state, made
// anew at every load of the window.
#include "slideboard.h"

#include <QPushButton>

#include <array>

class QComboBox;
class QLabel;

namespace slide {

// Client area in twips, below the menu bar.
inline constexpr int ClientWidth = 4425;
inline constexpr int ClientHeight = 4455;

// A tile: reports any mouse button as soon as it goes down, and the keys
// that press a button (space, Enter) as they go down.
class TileButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    // The square the button stands on, row and column from 1.
    void setSquare(int row, int column);
    // Shows a tile number, or nothing for the blank. A screen reader hears
    // the number and the square.
    void setTile(const QString &number);

signals:
    void mouseDown(Qt::MouseButton button);
    void keyDown();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void rename();

    // Kept apart, as a shuffle renames every tile and the squares stay.
    QString squareName_;
};

struct SlideControls {
    QWidget *root = nullptr; // the client area; board positions are pixels in it
    QLabel *lblSize = nullptr;
    QComboBox *cmbSize = nullptr;
    QPushButton *cmdXiPai = nullptr;
    QLabel *Label1 = nullptr;
    // In square order, which is reading order and the order of the Tab key.
    std::array<TileButton *, MaxSquares> cmdButton{};

    // Makes every control in a new root, a child of form.
    void build(QWidget *form);
};

} // namespace slide
