// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The falling-blocks window: the board with the falling piece's sprite, the
// preview of the next piece, the row label, the key help and the menu. It
// owns the game, forwards keys and ticks to it and draws what each returns.
#include "blockscontrols.h"
#include "blocksgame.h"
#include "form.h"

class QAction;
class QMenu;
class QMenuBar;
class QTimer;

namespace platform {
struct Services;
} // namespace platform

// The controls are public members under their design names (form.cmdDisplay);
// every load makes them anew.
class frmELuoSi : public platform::Form, public blocks::BlocksControls {
    Q_OBJECT
public:
    explicit frmELuoSi(platform::Services &services, QWidget *parent = nullptr);
    ~frmELuoSi() override;

    // Tests set up positions through the game; what they change is not drawn.
    blocks::BlocksGame &game() { return game_; }
    // Draws what one of the game's operations changed.
    void draw(const blocks::Step &step);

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

    // frmeluosi_play.cpp
    void onDisplayClicked();
    void onHardClicked();
    bool gameKey(int key);
    void dropStep();
    void finishStep();
    void draw(const blocks::Change &change);

    // frmeluosi_board.cpp
    void paintLanded(const blocks::Landed &landed);
    void shiftRowsDown(int16_t row);
    void loadSprite(int16_t picture);
    void placeSprite(const blocks::SpritePlaced &place);
    void setPieceShown(bool shown);
    void showNext(std::optional<int16_t> picture);

    platform::Services &services_;
    blocks::BlocksGame game_;
    // Zero-delay and single-shot: the second half of a drop step runs once
    // the events that waited behind the first have run.
    QTimer *tmrStepEnd_ = nullptr;
};
