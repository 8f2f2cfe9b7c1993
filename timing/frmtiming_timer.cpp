// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "frmtiming.h"

#include "code.h"
#include "quantity.h"
#include "reverse.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace timing;

void frmTiming::timerCoreChanged()
{
    const Core core = Core(ui.timerCore->currentData().toInt());
    {
        const QSignalBlocker a(ui.timerNumber);
        const QSignalBlocker b(ui.timerMode);
        ui.timerNumber->clear();
        ui.timerMode->clear();
        if (core == Core::Stm32) {
            for (int t = 2; t <= 5; ++t)
                ui.timerNumber->addItem(QStringLiteral("TIM%1").arg(t), t);
        } else {
            for (int t = 0; t <= 2; ++t)
                ui.timerNumber->addItem(QStringLiteral("定时器 %1").arg(t) +
                                            (t == 2 && !isStc(core) && core != Core::Avr ? QStringLiteral(" (8052)") : QString()),
                                        t);
        }
        if (is8051(core)) {
            for (int m = 0; m <= 2; ++m)
                ui.timerMode->addItem(QStringLiteral("方式 %1").arg(m), m);
            ui.timerMode->setCurrentIndex(isStc(core) ? 0 : 1);
        } else {
            ui.timerMode->addItem(core == Core::Avr ? QStringLiteral("CTC") : QStringLiteral("向上计数"), 0);
        }
        ui.timerMode->setEnabled(is8051(core));
    }
    setPresets(ui.timerClock, core);
    setDialects(ui.timerCode, core);
    recomputeTimer();
}

void frmTiming::recomputeTimer()
{
    TimerRequest q;
    q.core = Core(ui.timerCore->currentData().toInt());
    q.timer = ui.timerNumber->currentData().toInt();
    q.mode = ui.timerMode->currentData().toInt();
    const bool twoIs8052 = q.timer == 2 && is8051(q.core);
    ui.timerMode->setEnabled(is8051(q.core) && !twoIs8052);
    const QString note = !is8051(q.core) ? QString() : twoIs8052 ? QStringLiteral("16 位自动重装") : modeNote(q.core, q.mode);
    if (ui.timerModeNote->text() != note)
        ui.timerModeNote->setText(note);
    const auto fields = {static_cast<QWidget *>(ui.timerClock), static_cast<QWidget *>(ui.timerInterval),
                         static_cast<QWidget *>(ui.timerReverse)};
    const auto results = {static_cast<QWidget *>(ui.timerResults), static_cast<QWidget *>(ui.timerCode.text),
                          static_cast<QWidget *>(ui.timerCode.copy)};
    const Reading clock = parseFrequency(ui.timerClock->currentText());
    if (!clock.value)
        return showFault(fields, ui.timerClock, ui.timerFault, clock.fault.zh, results);
    q.clock = *clock.value;
    if (!ui.timerReverse->text().trimmed().isEmpty()) {
        const ReverseResult r = reverseTimer(q, ui.timerReverse->text());
        if (!r.ok())
            return showFault(fields, ui.timerReverse, ui.timerFault, r.fault.zh, results);
        showFault(fields, nullptr, ui.timerFault, {}, results);
        fillTable(ui.timerResults, reverseFigures(q, r));
        ui.timerCode.text->clear();
        ui.timerCode.copy->setEnabled(false);
        return;
    }
    const Reading interval = parseTime(ui.timerInterval->text());
    if (!interval.value)
        return showFault(fields, ui.timerInterval, ui.timerFault, interval.fault.zh, results);
    q.interval = *interval.value;
    const TimerResult r = computeTimer(q);
    if (!r.ok())
        return showFault(fields, ui.timerInterval, ui.timerFault, r.fault.zh, results);
    showFault(fields, nullptr, ui.timerFault, {}, results);
    fillTable(ui.timerResults, timerFigures(q, r));
    showCode(ui.timerCode, timerCode(q, r, dialectOf(ui.timerCode)));
}
