// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// Keys, the drop step in its two halves, the game-over question and the
// changes the game reports.
#include "frmeluosi.h"

#include "blockstexts.h"
#include "keycodes.h"
#include "picturebox.h"
#include "services.h"
#include "windowtitle.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

enum Key : int { Space = 32, Left = 37, Up = 38, Right = 39, Down = 40 };

template <typename... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <typename... F>
Overloaded(F...) -> Overloaded<F...>;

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
    // into the board.
    if (!game_.state().pieceShown)
        return true;
    switch (key) {
    case Left: draw(game_.moveLeft()); break;
    case Right: draw(game_.moveRight()); break;
    case Down: dropStep(); break;
    default: draw(game_.turn()); break;
    }
    return true;
}

void frmELuoSi::dropStep()
{
    draw(game_.dropStep());
    tmrStepEnd_->start();
}

// The events that waited behind the drop step have run, keys among them.
void frmELuoSi::finishStep()
{
    if (!game_.state().awaitingAnswer) {
        draw(game_.settle());
        return;
    }
    const QPointer<frmELuoSi> self(this);
    const platform::MsgResult answer = services_.dialogs.message(
        this, {blocks::TryAgainText.toString(), QString(), platform::MsgButtons::YesNo, platform::MsgIcon::Question});
    // A window closed while the question was open starts nothing.
    if (!self || !isLoaded())
        return;
    draw(game_.answerTryAgain(answer == platform::MsgResult::Yes));
    tmrStepEnd_->start();
}

void frmELuoSi::draw(const blocks::Step &step)
{
    for (const blocks::Change &change : step.changes)
        draw(change);
}

void frmELuoSi::draw(const blocks::Change &change)
{
    std::visit(Overloaded{
                   [this](const blocks::Landed &c) { paintLanded(c); },
                   [this](const blocks::RowRemoved &c) { shiftRowsDown(c.row); },
                   [this](const blocks::BoardCleared &) { picBackGround->cls(); },
                   [this](const blocks::RowCountShown &c) { Label1->setText(blocks::rowLabelText(c.rowCount)); },
                   [this](const blocks::LevelShown &c) {
                       platform::setPlainWindowTitle(this, blocks::captionText(c.level));
                   },
                   [this](const blocks::SpriteLoaded &c) { loadSprite(c.picture); },
                   [this](const blocks::SpritePlaced &c) { placeSprite(c); },
                   [this](const blocks::PieceShown &c) { setPieceShown(c.shown); },
                   [this](const blocks::IntervalChanged &c) { tmrDrop->setInterval(c.milliseconds); },
                   [this](const blocks::NextShown &c) { showNext(c.picture); },
                   // Ticks wait for the answer.
                   [this](const blocks::GameOver &) { tmrDrop->stop(); },
               },
               change);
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
