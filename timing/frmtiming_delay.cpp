// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "frmtiming.h"

#include "code.h"
#include "quantity.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace timing;

void frmTiming::recomputeDelay()
{
    DelayRequest q;
    q.core = Core(ui.delayCore->currentData().toInt());
    const auto fields = {static_cast<QWidget *>(ui.delayCore), static_cast<QWidget *>(ui.delayClock),
                         static_cast<QWidget *>(ui.delayTime)};
    const auto results = {static_cast<QWidget *>(ui.delayResults), static_cast<QWidget *>(ui.delayCode.text),
                          static_cast<QWidget *>(ui.delayCode.copy)};
    if (const Reason no = delayOffered(q.core); !no.isEmpty())
        return showFault(fields, ui.delayCore, ui.delayFault, no.zh, results);
    const Reading clock = parseFrequency(ui.delayClock->currentText());
    if (!clock.value)
        return showFault(fields, ui.delayClock, ui.delayFault, clock.fault.zh, results);
    q.clock = *clock.value;
    const Reading time = parseTime(ui.delayTime->text());
    if (!time.value)
        return showFault(fields, ui.delayTime, ui.delayFault, time.fault.zh, results);
    q.time = *time.value;
    const DelayResult r = computeDelay(q);
    if (!r.ok())
        return showFault(fields, ui.delayTime, ui.delayFault, r.fault.zh, results);
    showFault(fields, nullptr, ui.delayFault, {}, results);
    fillTable(ui.delayResults, delayFigures(q, r));
    showCode(ui.delayCode, delayCode(q, r, dialectOf(ui.delayCode)));
}
