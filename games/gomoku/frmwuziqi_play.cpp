// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "frmwuziqi.h"

#include "gomokutexts.h"
#include "numbers.h"
#include "picturebox.h"
#include "placement.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QPlainTextEdit>
#include <QTimer>

using gomoku::GameMode;
using gomoku::MoveResult;
using gomoku::Turn;
namespace T = gomoku::texts;
using platform::toQString;

namespace {

// A panel text of one or two counts, formatted again only when a count
// differs from the last call's: the panel refresh runs ten times a second
// and nearly always finds the same counts.
class CountText {
public:
    explicit CountText(QString pattern)
        : pattern_(std::move(pattern)), counts_(pattern_.contains(QStringLiteral("%2")) ? 2 : 1)
    {
    }

    const QString &operator()(int a, int b = 0)
    {
        if (text_.isNull() || a != a_ || b != b_) {
            a_ = a;
            b_ = b;
            text_ = counts_ == 2 ? pattern_.arg(a).arg(b) : pattern_.arg(a);
        }
        return text_;
    }

private:
    QString pattern_;
    int counts_;
    QString text_;
    int a_ = 0, b_ = 0;
};

} // namespace

// The stone goes where the press is, wherever the ring stands: the ring
// follows the mouse only on its timer's next tick.
void frmWuZiQi::backpicMouseDown(Qt::MouseButton button, QPointF pos)
{
    if (button != Qt::LeftButton || !playerOneToMove())
        return;
    px = int(platform::roundHalfEven(pos.x()));
    py = int(platform::roundHalfEven(pos.y()));
    cursorToPointer();
    playerOneMove();
}

void frmWuZiQi::playerOneMove()
{
    posTime->stop();
    const gomoku::Move move = game_.play(posy, posx);
    if (move.result == MoveResult::Occupied || move.result == MoveResult::Refused) {
        refuseOccupied(posTime);
        return;
    }
    placeStone(move);
    countMove(move, playusername1);
    if (move.result == MoveResult::Won) {
        showTime->stop();
        // Yes leaves the finished position on the board with player one to move.
        if (!askAgain(toQString(T::PlayerOneWon), resultTitle(), false))
            closeWindow();
        return;
    }
    if (move.result == MoveResult::Draw) {
        endInADraw();
        return;
    }
    if (game_.turn() == Turn::Computer) {
        user2posTime->stop();
        computerdo1();
        return;
    }
    user2posTime->start();
    ui.messagetext->setText(toQString(T::TurnOf).arg(playusername2));
}

void frmWuZiQi::computerdo1()
{
    ui.messagetext->setText(toQString(T::Thinking));
    const gomoku::Move move = game_.computerMove();
    if (move.stone == gomoku::Empty) { // only on a full board, which the last stone ended first
        endInADraw();
        return;
    }
    placeStone(move);
    countMove(move, toQString(T::ComputerName));
    if (!afterWhiteMove(move, toQString(T::ComputerWon), resultTitle(), true))
        return;
    posTime->start();
    // After a new game this is the new game's "none", (-1,-1).
    ui.Label9->setText(toQString(T::ComputerLast).arg(game_.computerLast().x).arg(game_.computerLast().y));
    ui.messagetext->setText(toQString(T::YourTurn));
}

void frmWuZiQi::backpicKeyDown(QKeyEvent *event)
{
    if (playerOneToMove()) {
        if (playerOneKey(event->key()))
            showCursor();
        return;
    }
    if (!playerTwoToMove())
        return;
    switch (event->key()) {
    case Qt::Key_Left: services_.beep.beep(); --posx; break;
    case Qt::Key_Right: services_.beep.beep(); ++posx; break;
    case Qt::Key_Up: services_.beep.beep(); --posy; break;
    case Qt::Key_Down: services_.beep.beep(); ++posy; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        services_.beep.beep();
        playuser2do();
        break;
    default: break;
    }
    keepCursorOnBoard();
    showCursor();
}

// Player one on the keyboard: the arrows move the ring, which follows the
// mouse again once it moves, and Enter or Space plays as a left press does.
bool frmWuZiQi::playerOneKey(int key)
{
    switch (key) {
    case Qt::Key_Left: --posx; break;
    case Qt::Key_Right: ++posx; break;
    case Qt::Key_Up: --posy; break;
    case Qt::Key_Down: ++posy; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: playerOneMove(); return isLoaded();
    default: return false;
    }
    keepCursorOnBoard();
    ui.Text3->setText(QString::number(posx));
    ui.Text4->setText(QString::number(posy));
    return true;
}

void frmWuZiQi::keepCursorOnBoard()
{
    const int16_t size = int16_t(game_.size());
    const auto clamp = [size](int16_t v) { return int16_t(v < 1 ? 1 : v > size ? size : v); };
    posx = clamp(posx);
    posy = clamp(posy);
}

void frmWuZiQi::playuser2do()
{
    const gomoku::Move move = game_.play(posy, posx);
    if (move.result == MoveResult::Occupied || move.result == MoveResult::Refused) {
        refuseOccupied(user2posTime);
        return;
    }
    placeStone(move);
    countMove(move, playusername2);
    if (!afterWhiteMove(move, toQString(T::PlayerTwoWon).arg(playusername2),
                        toQString(T::DuelTitle).arg(playusername1, playusername2), false))
        return;
    posTime->start();
    user2posTime->stop();
    ui.Label9->setText(toQString(T::PlayerTwoLast).arg(posx).arg(posy));
    ui.messagetext->setText(toQString(T::TurnOfPlayerOne).arg(playusername1));
}

// The same player keeps the turn, with the cursor running again.
void frmWuZiQi::refuseOccupied(QTimer *cursorTimer)
{
    ui.messagetext->setText(toQString(T::Occupied));
    services_.beep.beep();
    cursorTimer->start();
}

// Shows a stone already drawn: the counters, the clock from the first
// stone, and a line at the top of the move record.
void frmWuZiQi::countMove(const gomoku::Move &move, const QString &mover)
{
    ui.Label3->setText(toQString(T::StepCount).arg(move.count));
    if (move.count == 1) {
        ui.Label14->setText(timeText());
        ui.Label15->setText(timeText());
        showTime->start();
    }
    const QString line = toQString(T::RecordLine)
                             .arg(QString::number(move.count), mover, QString::number(move.pos.x),
                                  QString::number(move.pos.y));
    ui.Text1->setPlainText(line + ui.Text1->toPlainText());
    showCursor();
}

// After a white stone: a win asks for another game, which Yes starts and No
// answers by closing the window; a full board ends in a draw. False when the
// turn must end here.
bool frmWuZiQi::afterWhiteMove(const gomoku::Move &move, const QString &text, const QString &title, bool computer)
{
    if (move.result == MoveResult::Won) {
        // Against the computer the clock runs on until the new game stops it.
        if (!computer)
            showTime->stop();
        if (!askAgain(text, title, computer)) {
            closeWindow();
            return false;
        }
        playnewgame();
        return true;
    }
    if (move.result == MoveResult::Draw) {
        endInADraw();
        return false;
    }
    return true;
}

// With no empty point left nobody can win: the game ends as a draw.
void frmWuZiQi::endInADraw()
{
    showTime->stop();
    posTime->stop();
    user2posTime->stop();
    const QString title = game_.mode() == GameMode::Computer
        ? toQString(T::DrawTitle).arg(playusername1)
        : toQString(T::DuelTitle).arg(playusername1, playusername2);
    if (askAgain(toQString(T::BoardFull), title, false))
        playnewgame();
    else
        closeWindow();
}

bool frmWuZiQi::askAgain(const QString &text, const QString &title, bool question)
{
    const auto icon = question ? platform::MsgIcon::Question : platform::MsgIcon::Information;
    const platform::MsgResult answer = services_.dialogs.message(this, {text, title, platform::MsgButtons::YesNo, icon});
    return answer == platform::MsgResult::Yes;
}

QString frmWuZiQi::resultTitle() const { return toQString(T::ResultTitle).arg(playusername1); }

// The game takes the stones back within its allowance; the window tells
// when there is nothing to take back and mends the board under the freed
// points.
void frmWuZiQi::backchess()
{
    const gomoku::TakeBack undo = game_.takeBack();
    if (undo.result == gomoku::UndoResult::NothingToTakeBack) {
        services_.dialogs.message(this, {toQString(T::NothingToTakeBack), toQString(T::Panel), platform::MsgButtons::Ok,
                                         platform::MsgIcon::Question});
        return;
    }
    if (undo.result != gomoku::UndoResult::TookBack)
        return;
    services_.beep.beep();
    mendFreed(undo);
    showCursor();
}

void frmWuZiQi::sysrefreshtimeTick()
{
    // start() on a running timer would restart its interval, and the ring
    // would never blink.
    if (playerTwoToMove() && !user2posTime->isActive())
        user2posTime->start();
    else if (!playerTwoToMove())
        user2posTime->stop();

    static CountText steps(toQString(T::StepCount));
    static CountText allowance(toQString(T::Allowance));
    static CountText remaining(toQString(T::Remaining));
    static CountText computerMove(toQString(T::ComputerLast));
    ui.Label3->setText(steps(game_.moveCount()));
    if (game_.mode() == GameMode::Computer) {
        const int left = game_.undosLeft();
        ui.Label6->setText(allowance(game_.undoAllowance()));
        ui.Label7->setText(remaining(left));
        ui.Label9->setText(computerMove(game_.computerLast().x, game_.computerLast().y));
        backchessAction->setEnabled(left > 0);
        return;
    }
    ui.Label6->setText(toQString(T::MouseHint));
    ui.Label7->setText(toQString(T::KeysHint));
    ui.Label8->clear();
    ui.Label8->hide();
}

void frmWuZiQi::showTimeTick() { ui.Label15->setText(timeText()); }

// The system's long time format without its time zone, worked out once:
// the clock shows it every second.
QString frmWuZiQi::timeText() const
{
    static const QLocale locale = QLocale::system();
    static const QString format = [] {
        QString f = locale.timeFormat(QLocale::LongFormat);
        f.remove(QRegularExpression(QStringLiteral("\\s*\\bt+\\b")));
        return f.trimmed();
    }();
    return locale.toString(services_.clock.timeOfDay(), format);
}
