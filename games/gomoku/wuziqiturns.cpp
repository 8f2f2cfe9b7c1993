#include "frmwuziqi.h"

#include "beep.h"
#include "dialogs.h"
#include "picturebox.h"
#include "wuziqicontrols.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

using gomoku::GameMode;

namespace {

const QString Occupied = QStringLiteral("对不起，该位置已有棋子，请换个位置下子！");

} // namespace

void frmWuZiQi::backpicMouseDown(Qt::MouseButton button)
{
    if (button != Qt::LeftButton || !UserPlay || playuser2key)
        return;
    ui->posTime->stop();
    if (game_.qipan[posy][posx] != gomoku::Empty) {
        ui->messagetext->setText(Occupied);
        platform::beep();
        ui->posTime->start();
        return;
    }
    placeStone(posy, posx, gomoku::Black);
    countMove(posy, posx, gomoku::Black, playusername1);
    if (game_.totalstep > 4 && game_.IsShengLi(posy, posx) == gomoku::Black) {
        ui->showTime->stop();
        // Yes leaves the finished position on the board with player one to move.
        if (!askAgain(QStringLiteral("厉害，您赢了！向更高的级别挑战！"), resultTitle(), false))
            closeWindow();
        return;
    }
    if (boardFullDraw())
        return;
    UserPlay = false;
    ui->posTime->stop();
    if (GameModel == GameMode::Computer) {
        playuser2key = false;
        ui->user2posTime->stop();
        computerdo1();
        return;
    }
    playuser2key = true;
    ui->user2posTime->start();
    ui->messagetext->setText(QStringLiteral("轮到") + playusername2 + QStringLiteral("下子!"));
}

void frmWuZiQi::computerdo1()
{
    ui->messagetext->setText(QStringLiteral("计算机正在考虑下子的位置。。。。"));
    const std::optional<gomoku::PosXY> choice = game_.computerChoice();
    if (!choice) { // only on a full board, which boardFullDraw ends first
        boardFullDraw();
        return;
    }
    placeStone(choice->y, choice->x, gomoku::White);
    countMove(choice->y, choice->x, gomoku::White, QStringLiteral("Computer"));
    game_.comlastx = choice->x;
    game_.comlasty = choice->y;
    if (!afterWhiteMove(choice->y, choice->x, QStringLiteral("我赢了，再试一盘吧？ "), resultTitle(), true))
        return;
    UserPlay = true;
    ui->posTime->start();
    ui->Label9->setText(QStringLiteral("计算机上一步棋是(%1,%2)！").arg(game_.comlastx).arg(game_.comlasty));
    ui->messagetext->setText(QStringLiteral("轮到您下棋子了，请选择位置落子吧！要考虑好哟！"));
}

void frmWuZiQi::backpicKeyDown(QKeyEvent *event)
{
    if (!playuser2key)
        return;
    switch (event->key()) {
    case Qt::Key_Left: platform::beep(); --posx; break;
    case Qt::Key_Right: platform::beep(); ++posx; break;
    case Qt::Key_Up: platform::beep(); --posy; break;
    case Qt::Key_Down: platform::beep(); ++posy; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        platform::beep();
        playuser2do();
        break;
    default: break;
    }
    keepCursorOnBoard();
}

void frmWuZiQi::keepCursorOnBoard()
{
    const auto clamp = [this](int16_t v) { return int16_t(v < 1 ? 1 : v > game_.MaxNum ? game_.MaxNum : v); };
    posx = clamp(posx);
    posy = clamp(posy);
}

void frmWuZiQi::playuser2do()
{
    if (game_.qipan[posy][posx] != gomoku::Empty) {
        ui->messagetext->setText(Occupied);
        platform::beep();
        ui->user2posTime->start();
        playuser2key = true;
        return;
    }
    placeStone(posy, posx, gomoku::White);
    countMove(posy, posx, gomoku::White, playusername2);
    if (!afterWhiteMove(posy, posx, playusername2 + QStringLiteral("已经取胜！你俩再拼一盘？"),
                        playusername1 + QStringLiteral("和") + playusername2 + QStringLiteral("血战！"), false))
        return;
    UserPlay = true;
    ui->posTime->start();
    ui->user2posTime->stop();
    playuser2key = false;
    ui->Label9->setText(QStringLiteral("上一步棋是(%1,%2)！").arg(posx).arg(posy));
    ui->messagetext->setText(QStringLiteral("轮到") + playusername1 + QStringLiteral("下棋子了，请选择位置落子吧！"));
}

// Records a stone already drawn: the counters, the clock from the first
// stone, and a line at the top of the move record.
void frmWuZiQi::countMove(int16_t row, int16_t col, int16_t stone, const QString &mover)
{
    game_.recordMove(row, col, stone);
    ui->Label3->setText(QStringLiteral("共下了%1步！").arg(game_.totalstep));
    if (game_.totalstep == 1) {
        ui->Label14->setText(timeText());
        ui->Label15->setText(timeText());
        ui->showTime->start();
    }
    // One pass of arg, so a name holding "%3" stays as typed.
    const QString line = QStringLiteral("\n%1.%2：(%3.%4)\n")
                             .arg(QString::number(game_.totalstep), mover, QString::number(col), QString::number(row));
    ui->Text1->setPlainText(line + ui->Text1->toPlainText());
}

// After a white stone: a win asks for another game, which Yes starts and No
// answers by closing the window; a full board ends in a draw. False when the
// turn must end here.
bool frmWuZiQi::afterWhiteMove(int row, int col, const QString &text, const QString &title, bool computer)
{
    if (game_.totalstep > 4 && game_.IsShengLi(row, col) == gomoku::White) {
        // Against the computer the clock runs on until the new game stops it.
        if (!computer)
            ui->showTime->stop();
        if (!askAgain(text, title, computer)) {
            closeWindow();
            return false;
        }
        playnewgame();
        return true;
    }
    return !boardFullDraw();
}

// With no empty point left nobody can win: the game ends as a draw.
bool frmWuZiQi::boardFullDraw()
{
    if (!game_.boardFull())
        return false;
    ui->showTime->stop();
    UserPlay = false;
    playuser2key = false;
    ui->posTime->stop();
    ui->user2posTime->stop();
    const QString title = GameModel == GameMode::Computer
        ? QStringLiteral("不分胜负（在计算机和") + playusername1 + QStringLiteral("之间）")
        : playusername1 + QStringLiteral("和") + playusername2 + QStringLiteral("血战！");
    if (askAgain(QStringLiteral("棋盘已经下满了，双方不分胜负！再下一盘吧？"), title, false))
        playnewgame();
    else
        closeWindow();
    return true;
}

bool frmWuZiQi::askAgain(const QString &text, const QString &title, bool question)
{
    const auto icon = question ? platform::MsgIcon::Question : platform::MsgIcon::Information;
    return platform::msgBox(this, text, platform::MsgButtons::YesNo, icon, title) == platform::MsgResult::Yes;
}

QString frmWuZiQi::resultTitle() const
{
    return QStringLiteral("已分胜负（在计算机和") + playusername1 + QStringLiteral("之间）");
}
