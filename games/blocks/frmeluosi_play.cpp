// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// Keys, the drop timer, the texts and the game-over question.
#include "frmeluosi.h"

#include "blockstexts.h"
#include "dialogs.h"
#include "keycodes.h"
#include "picturebox.h"
#include "windowtitle.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QPointer>
#include <QTimer>

namespace {

enum Key : int { Space = 32, Left = 37, Up = 38, Right = 39, Down = 40 };

} // namespace

void frmELuoSi::keyPressEvent(QKeyEvent *event)
{
    if (!gameKey(platform::virtualKey(*event)))
        platform::Form::keyPressEvent(event);
}

// The window sees the keys before its button does: the game's keys stay the
// game's while the button has the focus, and Return or Enter press it.
bool frmELuoSi::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != cmdDisplay || event->type() != QEvent::KeyPress)
        return platform::Form::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        cmdDisplay->click();
        return true;
    }
    return gameKey(platform::virtualKey(*key));
}

// Runs the game's action for one of its five keys; false for any other key.
bool frmELuoSi::gameKey(int key)
{
    if (key != Space && key != Left && key != Up && key != Right && key != Down)
        return false;
    // A stopped game keeps its landed piece hidden; keys must not move it
    // into the board. While the question is open nothing reaches the game.
    if (!game_.PieceShown || asking_)
        return true;
    switch (key) {
    case Left: game_.MoveLeft(); break;
    case Right: game_.MoveRight(); break;
    case Down: game_.DropStep(); break; // the window may be gone after this
    default: game_.Turn(); break;
    }
    return true;
}

void frmELuoSi::onDropTimer()
{
    if (asking_)
        return;
    game_.DropStep();
}

bool frmELuoSi::processPendingEvents()
{
    const quint64 load = loads_;
    const QPointer<frmELuoSi> self(this);
    QCoreApplication::processEvents();
    return self && isLoaded() && loads_ == load;
}

bool frmELuoSi::askTryAgain()
{
    const QPointer<frmELuoSi> self(this);
    asking_ = true;
    const platform::MsgResult answer = platform::msgBox(
        this, blocks::TryAgainText.toString(), platform::MsgButtons::YesNo, platform::MsgIcon::Question, QString());
    if (self)
        asking_ = false;
    return answer == platform::MsgResult::Yes;
}

void frmELuoSi::setRowLabel(int32_t rowCount) { Label1->setText(blocks::rowLabelText(rowCount)); }

void frmELuoSi::setCaption(int16_t level)
{
    platform::setPlainWindowTitle(this, blocks::captionText(level));
}

void frmELuoSi::setPieceShown(bool shown)
{
    picPictureNow->setVisible(shown);
    // A window closed while the question was open starts no timer.
    if (shown && isLoaded())
        tmrDrop->start();
    else
        tmrDrop->stop();
}

void frmELuoSi::setDropInterval(int32_t milliseconds) { tmrDrop->setInterval(milliseconds); }
