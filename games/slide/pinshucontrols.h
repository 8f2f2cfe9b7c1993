#pragma once
// The controls of the sliding-number window in their design state. The
// window builds a fresh set each time it loads, as a form's controls are
// created anew when it is opened again.
#include "slideboard.h"

#include <QPushButton>

#include <array>

class QAction;
class QComboBox;
class QLabel;
class QMenuBar;
class QTimer;

namespace slide {

// Client area in twips, below the menu bar.
inline constexpr int ClientWidth = 4425;
inline constexpr int ClientHeight = 4455;

// A tile: reports any mouse button as soon as it goes down.
class TileButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

signals:
    void mouseDown(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

struct PinShuControls {
    // Builds every control as a child of root, which the form owns.
    explicit PinShuControls(QWidget *form);

    QWidget *root;
    QMenuBar *menu;
    QAction *mnuHighScore, *mnuExit;
    QWidget *client; // the form's client area; board positions are pixels in it
    QLabel *lblSize;
    QComboBox *cmbSize;
    QPushButton *cmdXiPai;
    QLabel *Label1;
    std::array<TileButton *, MaxSquares> cmdButton{};
    QTimer *Timer1;

    int menuHeight() const;
};

} // namespace slide
