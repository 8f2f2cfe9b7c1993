// The game clock and the best times.
#include "frmpinshu.h"

#include "dialogs.h"
#include "numbers.h"
#include "windowtitle.h"

void frmPinShu::Timer1Timer()
{
    ++Seconds;
    platform::setPlainWindowTitle(this, QStringLiteral("时间:") + QStringLiteral(" ")
                                            + platform::decimal(Seconds) + QStringLiteral(" s"));
}

void frmPinShu::RecordBest()
{
    slide::RecordBest(N, Seconds, *this);
}

QString frmPinShu::askName()
{
    return platform::inputBox(this, QStringLiteral("输入你的大名:"), QStringLiteral("高分"), QString());
}

void frmPinShu::recordNotSaved()
{
    platform::msgBox(this, QStringLiteral("无法保存这次的最好成绩：设置文件无法写入。"),
                     platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, QStringLiteral("高分"));
}

void frmPinShu::mnuHighScoreClick()
{
    platform::msgBox(this, slide::HighScoreText(), platform::MsgButtons::Ok, platform::MsgIcon::None,
                     QStringLiteral("高分"));
}
