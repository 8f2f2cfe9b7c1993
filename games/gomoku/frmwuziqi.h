// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The five-in-a-row window: player one on the mouse (or the board's keys)
// plays black, the computer or player two on the keyboard plays white. The
// game holds the rules and whose turn it is; the window draws what each
// move did and asks the players what comes next.
#include "boardgeometry.h"
#include "form.h"
#include "gomokucontrols.h"
#include "gomokugame.h"
#include "services.h"

#include <QPointF>
#include <QString>

class QAction;
class QKeyEvent;
class QMenuBar;
class QTimer;

class frmWuZiQi : public platform::Form {
    Q_OBJECT
public:
    explicit frmWuZiQi(platform::Services &services, QWidget *parent = nullptr);
    ~frmWuZiQi() override;

    const gomoku::GomokuGame &game() const { return game_; }
    // For setting up positions in tests.
    gomoku::GomokuGame &game() { return game_; }
    // Where the board's points lie on the board picture.
    const gomoku::BoardGeometry &geometry() const { return geometry_; }
    gomoku::GameMode gameMode() const { return game_.mode(); }
    bool playerOneToMove() const { return game_.turn() == gomoku::Turn::PlayerOne; }
    bool playerTwoToMove() const { return game_.turn() == gomoku::Turn::PlayerTwo; }
    gomoku::PosXY cursor() const { return {posx, posy}; }

    // The timer handlers, public so tests can tick them: the cursor rings
    // (frmwuziqi_board.cpp), the status panel and the clock (frmwuziqi_play.cpp).
    void posTimeTick();
    void user2posTimeTick();
    void sysrefreshtimeTick();
    void showTimeTick();

    void playnewgame();

protected:
    void formLoad() override;
    void formUnload() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Menus, timers and new games (frmwuziqi.cpp).
    void buildMenu();
    void connectMenu();
    void buildTimers();
    void connectControls();
    void chooseMode(gomoku::GameMode mode);
    void chooseSize(int size);
    void applyMenuChecks();
    void applyGeometry();
    void askNames();
    void closeWindow();

    // Turns (frmwuziqi_play.cpp). A handler whose window closed returns at once.
    void backpicMouseDown(Qt::MouseButton button, QPointF pos);
    void backpicKeyDown(QKeyEvent *event);
    bool playerOneKey(int key);
    void keepCursorOnBoard();
    void playerOneMove();
    void computerdo1();
    void playuser2do();
    void refuseOccupied(QTimer *cursorTimer);
    void countMove(const gomoku::Move &move, const QString &mover);
    bool afterWhiteMove(const gomoku::Move &move, const QString &text, const QString &title, bool computer);
    void endInADraw();
    bool askAgain(const QString &text, const QString &title, bool question);
    QString resultTitle() const;
    void backchess();
    QString timeText() const;

    // Drawing (frmwuziqi_board.cpp).
    void drawGrid();
    void placeLabels();
    void placeStone(const gomoku::Move &move);
    void mendFreed(const gomoku::TakeBack &undo);
    void drawRing(int row, int col, bool shown);
    void eraseRing(int row, int col);
    void cursorToPointer();
    void showCursor();

    platform::Services &services_;
    gomoku::GomokuGame game_;
    gomoku::BoardGeometry geometry_;
    gomoku::GomokuControls ui;

    // Menus and timers live across loads.
    QMenuBar *menu = nullptr;
    QAction *newgame = nullptr, *backchessAction = nullptr, *model1game = nullptr, *model2game = nullptr;
    QAction *size19 = nullptr, *size17 = nullptr, *size15 = nullptr, *exitgame = nullptr;
    QTimer *user2posTime = nullptr, *showTime = nullptr, *sysrefreshtime = nullptr, *posTime = nullptr;

    // Kept for the life of the object, across closing and opening again.
    int16_t playtimes = 0;
    QString playusername1;
    QString playusername2;

    // Twips; wide enough for any screen.
    int px = 0, py = 0, lastpx = 0, lastpy = 0;
    int16_t posx = 1, posy = 1, lastposx = 1, lastposy = 1;
    bool callpostimefirst = false;
    bool calluser2postimefirst = false;
    int blinkphase = -1;
};
