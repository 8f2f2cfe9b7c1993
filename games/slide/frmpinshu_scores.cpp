// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The game clock and the best times.
#include "frmpinshu.h"

#include "dialogs.h"
#include "numbers.h"
#include "windowtitle.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>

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

void frmPinShu::recordNotSaved(const platform::StoreStatus &why)
{
    platform::msgBox(this, slide::notSavedText(why), platform::MsgButtons::Ok, platform::MsgIcon::Exclamation,
                     QStringLiteral("高分"));
}

void frmPinShu::recordOvertaken(const QString &text)
{
    platform::msgBox(this, text, platform::MsgButtons::Ok, platform::MsgIcon::Information, QStringLiteral("高分"));
}

void frmPinShu::mnuHighScoreClick()
{
    // A message box wraps a line wider than half the screen (500 pixels at
    // most); an edited store may hold names of any length, so each column
    // is cut to fit one line and keeps no line break of its own.
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    const int line = s ? std::min(s->availableGeometry().width() / 2, 500) : 500;
    const QFontMetrics metrics(QApplication::font("QMessageBox"));
    const auto fitted = [&](const QString &text) {
        QString flat = text;
        flat.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        return metrics.elidedText(flat, Qt::ElideRight, line / 3);
    };
    platform::msgBox(this, slide::HighScoreText(fitted), platform::MsgButtons::Ok, platform::MsgIcon::None,
                     QStringLiteral("高分"));
}
