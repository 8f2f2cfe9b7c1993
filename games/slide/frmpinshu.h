// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The sliding-number puzzle: tile buttons over a SlideBoard, a one-second
// clock in the caption and the best time per board size.
#include "besttimes.h"
#include "dialogs.h"
#include "form.h"
#include "slideboard.h"
#include "slidecontrols.h"

#include <cstdint>

class QAction;
class QMenuBar;
class QTimer;

namespace platform {
struct Services;
}

class frmPinShu : public platform::Form {
    Q_OBJECT
public:
    // The services must outlive the window.
    explicit frmPinShu(platform::Services &services, QWidget *parent = nullptr);
    ~frmPinShu() override;

    const slide::SlideBoard &board() const { return board_; }
    const slide::SlideControls &controls() const { return ui; }
    int seconds() const { return Seconds; }

    void ResetBoard();
    void ShuffleBoard();
    // One tick of Timer1; public so tests can run the clock.
    void Timer1Timer();

protected:
    void formLoad() override;
    void formUnload() override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The menu, the clock and the load (frmpinshu.cpp).
    void createMenu();
    void connectControls();
    void fillSizeList();
    void centre();

    // Play (frmpinshu_play.cpp).
    void cmbSizeClick();
    void cmdXiPaiClick();
    void showTiles();
    void tileMouseDown(int p);
    void MoveTile(int p, int b);
    void FormResize();

    // Clock and best times (frmpinshu_scores.cpp).
    void RecordBest();
    void mnuHighScoreClick();
    void recordBox(const QString &text, platform::MsgIcon icon);
    QString askName();

    platform::Services &services_;
    slide::SlideBoard board_;
    slide::SlideControls ui;
    QMenuBar *menu_ = nullptr;
    QAction *mnuHighScore = nullptr;
    QAction *mnuExit = nullptr;
    QTimer *Timer1 = nullptr;
    std::int16_t N = 0;
    std::int32_t Seconds = 0;
    bool TimerWasOn = false;
};
