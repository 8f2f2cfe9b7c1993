// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The board's side of the window: size changes, reset and shuffle, the
// clicks on the tiles and the pause while the window is minimised.
#include "frmpinshu.h"

#include "numbers.h"
#include "placement.h"
#include "slidetexts.h"
#include "windowtitle.h"

#include <QComboBox>
#include <QEvent>
#include <QShowEvent>
#include <QTimer>

using platform::toQString;

void frmPinShu::cmbSizeClick()
{
    const auto n = platform::toInt16(platform::leadingValue(ui.cmbSize->currentText()));
    if (n == N)
        return;
    N = n;
    ResetBoard();
}

void frmPinShu::cmdXiPaiClick()
{
    if (board_.inOrder())
        ShuffleBoard();
    else
        ResetBoard();
}

void frmPinShu::ResetBoard()
{
    platform::setPlainWindowTitle(this, toQString(slide::BoardCaption));
    Seconds = 0;
    Timer1->stop();
    board_.reset(N);
    const int side = slide::tileSide(N);
    for (int p = 0; p < slide::MaxSquares; ++p) {
        ui.cmdButton[p]->hide();
        ui.cmdButton[p]->setTile(platform::decimal(p + 1));
    }
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c) {
            slide::TileButton *b = ui.cmdButton[r * N + c];
            b->setGeometry(side / 2 + side * c, side / 2 + side * r, side, side);
            b->setSquare(r + 1, c + 1);
            b->show();
        }
    ui.cmdButton[N * N - 1]->hide();
    ui.cmdXiPai->setText(toQString(slide::StartCaption));
}

void frmPinShu::ShuffleBoard()
{
    // Hidden while the blank walks, so thousands of moves repaint nothing.
    for (int p = 0; p < board_.squareCount(); ++p)
        ui.cmdButton[p]->hide();
    board_.shuffle();
    showTiles();
    ui.cmdXiPai->setText(toQString(slide::NewGameCaption));
    Timer1->start();
}

void frmPinShu::showTiles()
{
    for (int p = 0; p < board_.squareCount(); ++p) {
        const int tile = board_.tiles()[p];
        ui.cmdButton[p]->setTile(tile == 0 ? QString() : platform::decimal(tile));
        ui.cmdButton[p]->show();
    }
    ui.cmdButton[board_.blankIndex()]->hide();
}

void frmPinShu::tileMouseDown(int p)
{
    const int blank = board_.blankIndex();
    if (board_.tryMove(p))
        MoveTile(p, blank);
    // Runs after every click, so a click on a solved board ends the game too.
    if (board_.checkOrder()) {
        Timer1->stop();
        RecordBest();
        Seconds = 0;
        ui.cmdXiPai->setText(toQString(slide::StartCaption));
        ui.cmdXiPai->setFocus();
    } else {
        ui.cmdXiPai->setText(toQString(slide::NewGameCaption));
    }
}

void frmPinShu::MoveTile(int p, int b)
{
    slide::TileButton *to = ui.cmdButton[b];
    slide::TileButton *from = ui.cmdButton[p];
    to->setTile(from->text());
    to->show();
    to->setFocus();
    from->hide();
    from->setTile(QString());
}

void frmPinShu::FormResize()
{
    if (!ui.root)
        return;
    ui.cmdXiPai->setFocus();
    if (isMinimized()) {
        TimerWasOn = Timer1->isActive();
        Timer1->stop();
    } else if (TimerWasOn) {
        Timer1->start();
    }
}

void frmPinShu::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange)
        FormResize();
    platform::Form::changeEvent(event);
}

void frmPinShu::showEvent(QShowEvent *event)
{
    // The first show after loading sizes the window; a restore from the
    // task bar comes as a state change instead.
    if (!event->spontaneous())
        FormResize();
    platform::Form::showEvent(event);
}
