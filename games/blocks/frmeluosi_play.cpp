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
#include <QPointer>
#include <QTimer>

namespace {

enum Key : int { Space = 32, Left = 37, Up = 38, Right = 39, Down = 40 };

} // namespace

void frmELuoSi::keyPressEvent(QKeyEvent *event)
{
    // A stopped game keeps its landed piece hidden; keys must not move it
    // into the board. While the question is open nothing reaches the game.
    const int key = platform::virtualKey(*event);
    const bool gameKey = key == Space || key == Left || key == Up || key == Right || key == Down;
    if (!gameKey) {
        platform::Form::keyPressEvent(event);
        return;
    }
    if (!game_.PieceShown || asking_)
        return;
    switch (key) {
    case Left: game_.MoveLeft(); break;
    case Right: game_.MoveRight(); break;
    case Down: game_.DropStep(); break; // the window may be gone after this
    default: game_.Turn(); break;
    }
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
        this, blocks::TryAgainText, platform::MsgButtons::YesNo, platform::MsgIcon::Question, QString());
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
