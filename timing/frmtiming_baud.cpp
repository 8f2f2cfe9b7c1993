// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "frmtiming.h"

#include "code.h"
#include "quantity.h"
#include "timingtexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace timing;

namespace {

// Red past ±2 %, yellow past ±1 %, each with a text colour of its own so it
// reads on any palette; below 1 % the palette's own colours. A palette, not
// a style sheet: changing it repaints the label without polishing the page.
void showMark(QLabel *label, Mark m)
{
    label->setAutoFillBackground(m != Mark::Good);
    if (m == Mark::Good) {
        label->setPalette(QPalette());
        return;
    }
    QPalette p = label->palette();
    p.setColor(QPalette::Window, m == Mark::Bad ? QColor(0xA0, 0x00, 0x00) : QColor(0xFF, 0xD0, 0x00));
    p.setColor(QPalette::WindowText, m == Mark::Bad ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x00, 0x00, 0x00));
    label->setPalette(p);
}

void markItem(QTableWidgetItem *item, Mark m)
{
    switch (m) {
    case Mark::Bad:
        item->setBackground(QColor(0xA0, 0x00, 0x00));
        item->setForeground(QColor(0xFF, 0xFF, 0xFF));
        break;
    case Mark::Warn:
        item->setBackground(QColor(0xFF, 0xD0, 0x00));
        item->setForeground(QColor(0x00, 0x00, 0x00));
        break;
    case Mark::Good:
        item->setData(Qt::BackgroundRole, QVariant());
        item->setData(Qt::ForegroundRole, QVariant());
        break;
    }
}

} // namespace

void frmTiming::baudCoreChanged()
{
    const Core core = Core(ui.baudCore->currentData().toInt());
    {
        const QSignalBlocker a(ui.baudTimer);
        const QSignalBlocker b(ui.baudMode);
        ui.baudTimer->clear();
        ui.baudMode->clear();
        if (is8051(core)) {
            ui.baudTimer->addItem(QStringLiteral("定时器 1"), 1);
            ui.baudTimer->addItem(isStc(core) ? QStringLiteral("定时器 2") : QStringLiteral("定时器 2 (8052)"), 2);
        } else {
            ui.baudTimer->addItem(core == Core::Avr ? QStringLiteral("USART0") : QStringLiteral("USART1"), 0);
        }
        if (isStc(core)) {
            ui.baudMode->addItem(QStringLiteral("0 (16 位自动重装)"), 0);
            ui.baudMode->addItem(QStringLiteral("2 (8 位自动重装)"), 2);
        } else {
            ui.baudMode->addItem(is8051(core) ? QStringLiteral("2 (8 位自动重装)") : QStringLiteral("—"), 2);
        }
    }
    ui.baudU2x->setEnabled(core == Core::Avr);
    ui.baudOver8->setEnabled(core == Core::Stm32);
    setPresets(ui.baudClock, core);
    if (core != Core::Avr && core != Core::Stm32 && !ui.baudClock->currentText().contains(QLatin1String("11.0592")))
        ui.baudClock->setCurrentText(QStringLiteral("11.0592 MHz"));
    setDialects(ui.baudCode, core);
    recomputeBaud();
}

void frmTiming::recomputeBaud()
{
    BaudRequest q;
    q.core = Core(ui.baudCore->currentData().toInt());
    q.timer = ui.baudTimer->currentData().toInt();
    q.mode = ui.baudMode->currentData().toInt();
    const bool timer1Mode2 = is8051(q.core) && q.timer == 1 && q.mode == 2;
    ui.baudSmod->setEnabled(timer1Mode2);
    ui.baudMode->setEnabled(isStc(q.core) && q.timer == 1);
    q.smod = timer1Mode2 && ui.baudSmod->isChecked();
    q.u2x = q.core == Core::Avr && ui.baudU2x->isChecked();
    q.over8 = q.core == Core::Stm32 && ui.baudOver8->isChecked();
    const auto fields = {static_cast<QWidget *>(ui.baudClock), static_cast<QWidget *>(ui.baudRate)};
    const auto results = {static_cast<QWidget *>(ui.baudResults), static_cast<QWidget *>(ui.baudBetter),
                          static_cast<QWidget *>(ui.baudMark), static_cast<QWidget *>(ui.baudRates),
                          static_cast<QWidget *>(ui.baudCode.text), static_cast<QWidget *>(ui.baudCode.copy),
                          static_cast<QWidget *>(ui.baudCopyRates)};
    const Reading clock = parseFrequency(ui.baudClock->currentText());
    if (!clock.value)
        return showFault(fields, ui.baudClock, ui.baudFault, clock.fault.zh, results);
    q.clock = *clock.value;
    const Reading rate = parseBaud(ui.baudRate->currentText());
    if (!rate.value)
        return showFault(fields, ui.baudRate, ui.baudFault, rate.fault.zh, results);
    q.baud = rate.value->num;
    showBaudRates(q);
    const BaudResult r = computeBaud(q);
    if (!r.ok())
        return showFault(fields, ui.baudRate, ui.baudFault, r.fault.zh, results);
    showFault(fields, nullptr, ui.baudFault, {}, results);
    fillTable(ui.baudResults, baudFigures(q, r));
    ui.baudMark->setText(QString::fromUtf16(texts::ErrorMark.data(), qsizetype(texts::ErrorMark.size())).arg(percentText(r.errorPercent)));
    showMark(ui.baudMark, markOf(r.errorPercent));
    ui.baudBetter->clear();
    for (const Alternative &a : alternatives(q))
        ui.baudBetter->addItem(QStringLiteral("%1  %2: %3").arg(percentText(a.result.errorPercent), a.what.zh,
                                                                registersLine(a.result.registers)));
    if (ui.baudBetter->count() == 0)
        ui.baudBetter->addItem(QString::fromUtf16(texts::NoBetter.data(), qsizetype(texts::NoBetter.size())));
    showCode(ui.baudCode, baudCode(q, r, dialectOf(ui.baudCode)));
}

void frmTiming::showBaudRates(const BaudRequest &q)
{
    const std::vector<RateRow> rows = standardTable(q);
    ui.baudRates->setRowCount(int(rows.size()));
    ratesText_ = QStringLiteral("/* %1, %2 */\n").arg(frequencyText(q.clock), generatorText(q).zh);
    for (int i = 0; i < int(rows.size()); ++i) {
        const RateRow &row = rows[i];
        const QString regs = row.result.ok() ? registersLine(row.result.registers) : row.result.fault.zh;
        const QString error = row.result.ok() ? percentText(row.result.errorPercent) : QString();
        setCell(ui.baudRates, i, 0, QString::number(row.baud));
        setCell(ui.baudRates, i, 1, regs);
        setCell(ui.baudRates, i, 2, error);
        markItem(ui.baudRates->item(i, 2), row.result.ok() ? markOf(row.result.errorPercent) : Mark::Good);
        ratesText_ += QStringLiteral("%1\t%2\t%3\n").arg(row.baud).arg(regs, error);
    }
}
