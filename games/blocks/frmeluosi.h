// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The falling-blocks window: the board with the falling piece's sprite, the
// preview of the next piece, the row label, the key help and the menu. It
// owns the game, forwards keys and ticks to it and draws what it is told.
#include "blockscontrols.h"
#include "blocksgame.h"
#include "form.h"

class QAction;
class QMenu;
class QMenuBar;
class QTimer;

namespace platform {
class RandomSource;
} // namespace platform

// The controls are public members under their design names (form.cmdDisplay);
// every load makes them anew.
class frmELuoSi : public platform::Form, public blocks::BlocksControls, public blocks::BlocksView {
    Q_OBJECT
public:
    explicit frmELuoSi(QWidget *parent = nullptr);
    // Tests give the window their own random source.
    explicit frmELuoSi(platform::RandomSource &random, QWidget *parent = nullptr);
    frmELuoSi(QWidget *parent, platform::RandomSource &random) : frmELuoSi(random, parent) {}
    ~frmELuoSi() override;

    blocks::BlocksGame &game() { return game_; }

    // The menu and the timer live as long as the window object.
    QMenuBar *menuBar = nullptr;
    QMenu *mnuGame = nullptr;
    QAction *mnuGameNew = nullptr;
    QAction *mnuHard = nullptr;
    QAction *mnuGameExit = nullptr;
    QTimer *tmrDrop = nullptr;

protected:
    void formLoad() override;
    void formUnload() override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenu();
    void connectControls();
    void centreOnScreen();

    void onDisplayClicked();
    void onHardClicked();
    void onDropTimer();
    bool gameKey(int key);

    // What the game asks of the window (tests reach it through the base).
    void paintLanded(int16_t picture, int16_t left, int16_t top) override;
    void shiftRowsDown(int16_t row) override;
    void clearBoardImage() override;
    void setRowLabel(int32_t rowCount) override;
    void setCaption(int16_t level) override;
    bool askTryAgain() override;
    void loadSprite(int16_t picture) override;
    void placeSprite(int16_t left, int16_t top, blocks::SpriteLook look) override;
    void setPieceShown(bool shown) override;
    void setDropInterval(int32_t milliseconds) override;
    void showNext(std::optional<int16_t> picture) override;
    bool processPendingEvents() override;

    blocks::BlocksGame game_;
    // Raised by every load, so a drop step can tell that the window was
    // closed and opened again while it processed events.
    quint64 loads_ = 0;
    // The game-over question is open: ticks wait for the answer.
    bool asking_ = false;
};
