// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "frmtiming.h"

#include "escape.h"

#include "code.h"
#include "fonts.h"
#include "timingtexts.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QVBoxLayout>

using timing::Core;

namespace {

QString text(std::u16string_view t)
{
    return QString::fromUtf16(t.data(), qsizetype(t.size()));
}

// A new style sheet polishes the widget again, which costs more than the
// whole calculation: set it only when it changes.
void setSheet(QWidget *w, const QString &sheet)
{
    if (w->styleSheet() != sheet)
        w->setStyleSheet(sheet);
}

void addCores(QComboBox *box, std::initializer_list<Core> cores)
{
    for (Core c : cores)
        box->addItem(timing::coreTitle(c), int(c));
}

} // namespace

frmTiming::frmTiming(platform::Services &services, QWidget *parent) : Form(parent), services_(services)
{
    setWindowTitle(text(timing::texts::Caption));
    platform::closeOnEscape(this);
    setFont(platform::songTi(9));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    resize(860, 680);
}

void frmTiming::formLoad()
{
    rebuildControls(ui);
    layout()->addWidget(ui.root);
    fillChoices();
    connectControls();
    timerCoreChanged();
    baudCoreChanged();
    recomputeDelay();
}

void frmTiming::fillChoices()
{
    const auto all = {Core::Classic12T, Core::Classic6T, Core::Stc1T, Core::Stc12T, Core::Avr, Core::Stm32};
    addCores(ui.timerCore, all);
    addCores(ui.baudCore, all);
    addCores(ui.delayCore, {Core::Classic12T, Core::Classic6T, Core::Stc1T, Core::Stc12T});
    ui.baudRate->addItem(QStringLiteral("9600"));
    for (std::int64_t rate : timing::StandardRates)
        if (rate != 9600)
            ui.baudRate->addItem(QString::number(rate));
    ui.delayClock->addItems(presetClocks(Core::Classic12T));
    ui.delayClock->setCurrentText(QStringLiteral("12 MHz"));
    for (timing::Dialect d : timing::dialectsFor(Core::Classic12T))
        ui.delayCode.dialect->addItem(timing::dialectKey(d), int(d));
}

QStringList frmTiming::presetClocks(Core core)
{
    switch (core) {
    case Core::Avr: return {QStringLiteral("16 MHz"), QStringLiteral("8 MHz")};
    case Core::Stm32: return {QStringLiteral("72 MHz"), QStringLiteral("84 MHz"), QStringLiteral("168 MHz")};
    default:
        return {QStringLiteral("6 MHz"), QStringLiteral("11.0592 MHz"), QStringLiteral("12 MHz"),
                QStringLiteral("18.432 MHz"), QStringLiteral("22.1184 MHz"), QStringLiteral("24 MHz"),
                QStringLiteral("24.576 MHz"), QStringLiteral("30 MHz"), QStringLiteral("33.1776 MHz"),
                QStringLiteral("35 MHz"), QStringLiteral("40 MHz"), QStringLiteral("48 MHz")};
    }
}

void frmTiming::setPresets(QComboBox *clock, Core core)
{
    const QStringList presets = presetClocks(core);
    const QString typed = clock->currentText();
    const QSignalBlocker block(clock);
    clock->clear();
    clock->addItems(presets);
    // A typed clock stays when it is a clock of this family.
    clock->setCurrentText(presets.contains(typed) ? typed : presets.value(timing::is8051(core) ? 2 : 0));
}

void frmTiming::setDialects(timing::CodeBox &box, Core core)
{
    const QSignalBlocker block(box.dialect);
    const QString was = box.dialect->currentText();
    box.dialect->clear();
    for (timing::Dialect d : timing::dialectsFor(core))
        box.dialect->addItem(timing::dialectKey(d), int(d));
    const int again = box.dialect->findText(was);
    box.dialect->setCurrentIndex(again >= 0 ? again : 0);
}

void frmTiming::connectControls()
{
    const auto onText = [this](QComboBox *box, void (frmTiming::*slot)()) {
        connect(box, &QComboBox::currentTextChanged, this, slot);
    };
    connect(ui.timerCore, &QComboBox::currentIndexChanged, this, &frmTiming::timerCoreChanged);
    onText(ui.timerNumber, &frmTiming::recomputeTimer);
    onText(ui.timerMode, &frmTiming::recomputeTimer);
    onText(ui.timerClock, &frmTiming::recomputeTimer);
    onText(ui.timerCode.dialect, &frmTiming::recomputeTimer);
    connect(ui.timerInterval, &QLineEdit::textChanged, this, &frmTiming::recomputeTimer);
    connect(ui.timerReverse, &QLineEdit::textChanged, this, &frmTiming::recomputeTimer);

    connect(ui.baudCore, &QComboBox::currentIndexChanged, this, &frmTiming::baudCoreChanged);
    for (QComboBox *box : {ui.baudTimer, ui.baudMode, ui.baudClock, ui.baudRate, ui.baudCode.dialect})
        onText(box, &frmTiming::recomputeBaud);
    for (QCheckBox *box : {ui.baudSmod, ui.baudU2x, ui.baudOver8})
        connect(box, &QCheckBox::toggled, this, &frmTiming::recomputeBaud);

    for (QComboBox *box : {ui.delayCore, ui.delayClock, ui.delayCode.dialect})
        onText(box, &frmTiming::recomputeDelay);
    connect(ui.delayTime, &QLineEdit::textChanged, this, &frmTiming::recomputeDelay);

    for (timing::CodeBox *box : {&ui.timerCode, &ui.baudCode, &ui.delayCode})
        connect(box->copy, &QPushButton::clicked, this, [this, box] { copy(box->text->toPlainText()); });
    connect(ui.baudCopyRates, &QPushButton::clicked, this, [this] { copy(ratesText_); });
}

void frmTiming::showFault(std::initializer_list<QWidget *> fields, QWidget *bad, QLabel *faultLabel,
                          const QString &reason, std::initializer_list<QWidget *> results)
{
    // A red frame reads on light and dark palettes alike; the reason keeps
    // the palette's own text colour.
    const QString marked = QStringLiteral("border: 2px solid #D01010; background: palette(base); color: palette(text);");
    for (QWidget *f : fields)
        setSheet(f, f == bad && !reason.isEmpty() ? marked : QString());
    const QString shown = reason.isEmpty() ? QString() : QStringLiteral("✗ ") + reason;
    if (faultLabel->text() != shown)
        faultLabel->setText(shown);
    for (QWidget *w : results)
        w->setEnabled(reason.isEmpty());
}

void frmTiming::setCell(QTableWidget *table, int row, int column, const QString &text)
{
    QTableWidgetItem *item = table->item(row, column);
    if (!item)
        table->setItem(row, column, new QTableWidgetItem(text));
    else if (item->text() != text)
        item->setText(text);
}

void frmTiming::fillTable(QTableWidget *table, const std::vector<timing::Figure> &figures)
{
    table->setRowCount(int(figures.size()));
    for (int row = 0; row < int(figures.size()); ++row) {
        setCell(table, row, 0, figures[row].label.zh);
        setCell(table, row, 1, figures[row].value.zh);
    }
}

void frmTiming::showCode(timing::CodeBox &box, const timing::Code &code)
{
    const QString &text = code.fault.isEmpty() ? code.text : code.fault.zh;
    if (box.text->toPlainText() != text)
        box.text->setPlainText(text);
}

timing::Dialect frmTiming::dialectOf(const timing::CodeBox &box)
{
    return timing::Dialect(box.dialect->currentData().toInt());
}

void frmTiming::copy(const QString &text)
{
    if (QClipboard *clipboard = QApplication::clipboard())
        clipboard->setText(text);
}
