// The clicks on the tiles and the pause while the window is minimised.
#include "frmpinshu.h"

#include "pinshucontrols.h"

#include <QEvent>
#include <QShowEvent>
#include <QTimer>

void frmPinShu::tileMouseDown(int p)
{
    const int blank = board_.BlankIndex();
    if (board_.TryMove(p))
        MoveTile(p, blank);
    // Runs after every click, so a click on a solved board ends the game too.
    if (board_.CheckOrder()) {
        ui->Timer1->stop();
        RecordBest();
        Seconds = 0;
        ui->cmdXiPai->setText(QStringLiteral("开始"));
        ui->cmdXiPai->setFocus();
    } else {
        ui->cmdXiPai->setText(QStringLiteral("新游戏"));
    }
}

void frmPinShu::MoveTile(int p, int b)
{
    slide::TileButton *to = ui->cmdButton[b];
    slide::TileButton *from = ui->cmdButton[p];
    to->setText(from->text());
    to->show();
    to->setFocus();
    from->hide();
    from->setText(QString());
}

void frmPinShu::FormResize()
{
    if (!ui)
        return;
    ui->cmdXiPai->setFocus();
    if (isMinimized()) {
        TimerWasOn = ui->Timer1->isActive();
        ui->Timer1->stop();
    } else if (TimerWasOn) {
        ui->Timer1->start();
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
