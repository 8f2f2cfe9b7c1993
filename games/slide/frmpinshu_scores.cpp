// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The game clock and the best times.
#include "frmpinshu.h"

#include "dialogs.h"
#include "numbers.h"
#include "placement.h"
#include "services.h"
#include "slidetexts.h"
#include "windowtitle.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>

using platform::toQString;

void frmPinShu::Timer1Timer()
{
    ++Seconds;
    platform::setPlainWindowTitle(this, toQString(slide::ClockHead) + platform::decimal(Seconds)
                                            + toQString(slide::ClockTail));
}

void frmPinShu::RecordBest()
{
    slide::RecordOutcome outcome = slide::checkRecord(N, Seconds);
    if (outcome.result == slide::RecordResult::AskName)
        outcome = slide::saveRecord(N, Seconds, askName());
    if (outcome.notSaved)
        recordBox(slide::notSavedText(*outcome.notSaved), platform::MsgIcon::Exclamation);
    else if (outcome.result == slide::RecordResult::Overtaken)
        recordBox(outcome.overtaken, platform::MsgIcon::Information);
}

void frmPinShu::recordBox(const QString &text, platform::MsgIcon icon)
{
    services_.dialogs.message(this, {text, toQString(slide::RecordTitle), platform::MsgButtons::Ok, icon});
}

QString frmPinShu::askName()
{
    return services_.dialogs.input(this, {toQString(slide::NamePrompt), toQString(slide::RecordTitle), QString()});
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
    recordBox(slide::highScoreText(fitted), platform::MsgIcon::None);
}
