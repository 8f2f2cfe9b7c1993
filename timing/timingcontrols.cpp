// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "timingcontrols.h"

#include "timingtexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace timing {

namespace {

QString text(std::u16string_view t)
{
    return QString::fromUtf16(t.data(), qsizetype(t.size()));
}

// Every focusable control has a name of its own for screen readers: the
// page's name, then the control's.
template <typename W>
W *named(W *w, std::u16string_view page, std::u16string_view what, const char *objectName)
{
    w->setObjectName(QLatin1String(objectName));
    w->setAccessibleName(text(page) + u' ' + text(what));
    return w;
}

QComboBox *choice(std::u16string_view page, std::u16string_view what, const char *objectName, bool editable = false)
{
    auto *c = named(new QComboBox, page, what, objectName);
    c->setEditable(editable);
    if (editable)
        c->lineEdit()->setAccessibleName(c->accessibleName());
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

QTableWidget *resultTable(std::u16string_view page, const char *objectName, const QStringList &headers)
{
    auto *t = named(new QTableWidget(0, int(headers.size())), page, texts::Results, objectName);
    t->setHorizontalHeaderLabels(headers);
    t->verticalHeader()->hide();
    // Rows of one line: a fixed height from the font measures nothing per change.
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setTabKeyNavigation(false);
    t->horizontalHeader()->setStretchLastSection(true);
    t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
    t->horizontalHeader()->setDefaultSectionSize(t->fontMetrics().horizontalAdvance(QStringLiteral("实际波特率XX")));
    return t;
}

QLabel *faultLabel(const char *objectName)
{
    auto *l = new QLabel;
    l->setObjectName(QLatin1String(objectName));
    l->setWordWrap(true);
    return l;
}

// The code below a page: the dialect, 复制 and the read-only text.
QWidget *codeBox(CodeBox &box, std::u16string_view page, const char *prefix)
{
    auto *group = new QGroupBox(text(texts::Code));
    const QByteArray p(prefix);
    box.dialect = choice(page, texts::Dialect, (p + "Dialect").constData());
    // The dialects follow the core: one width for all of them, so a change
    // of core or of theme moves nothing.
    box.dialect->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box.dialect->setMinimumContentsLength(6);
    box.copy = named(new QPushButton(text(texts::Copy)), page, texts::Copy, (p + "Copy").constData());
    box.text = named(new QPlainTextEdit, page, texts::Code, (p + "Code").constData());
    box.text->setReadOnly(true);
    box.text->setTabChangesFocus(true);
    box.text->setLineWrapMode(QPlainTextEdit::NoWrap);
    box.text->setMinimumHeight(150);
    auto *bar = new QHBoxLayout;
    auto *dialectLabel = new QLabel(text(texts::Dialect));
    dialectLabel->setBuddy(box.dialect);
    bar->addWidget(dialectLabel);
    bar->addWidget(box.dialect);
    bar->addStretch();
    bar->addWidget(box.copy);
    auto *v = new QVBoxLayout(group);
    v->addLayout(bar);
    v->addWidget(box.text);
    return group;
}

// Inputs on the left, results on the right, code below.
QWidget *page(QFormLayout *inputs, QWidget *results, QWidget *code)
{
    auto *w = new QWidget;
    auto *top = new QHBoxLayout;
    auto *left = new QWidget;
    left->setLayout(inputs);
    top->addWidget(left, 2);
    top->addWidget(results, 3);
    auto *v = new QVBoxLayout(w);
    v->addLayout(top, 1);
    v->addWidget(code, 1);
    return w;
}

void addRow(QFormLayout *form, std::u16string_view label, QWidget *field)
{
    auto *l = new QLabel(text(label));
    l->setBuddy(field);
    form->addRow(l, field);
}

QWidget *timerPage(TimingControls &c)
{
    const std::u16string_view p = texts::TimerPage;
    c.timerCore = choice(p, texts::Core, "timerCore");
    c.timerNumber = choice(p, texts::Timer, "timerNumber");
    c.timerMode = choice(p, texts::Mode, "timerMode");
    c.timerModeNote = new QLabel;
    c.timerModeNote->setObjectName(QStringLiteral("timerModeNote"));
    c.timerModeNote->setWordWrap(true);
    c.timerClock = choice(p, texts::Clock, "timerClock", true);
    c.timerInterval = named(new QLineEdit(QStringLiteral("1ms")), p, texts::Interval, "timerInterval");
    c.timerReverse = named(new QLineEdit, p, texts::Reverse, "timerReverse");
    c.timerReverse->setPlaceholderText(text(texts::ReverseHint));
    c.timerFault = faultLabel("timerFault");
    auto *form = new QFormLayout;
    addRow(form, texts::Core, c.timerCore);
    addRow(form, texts::Timer, c.timerNumber);
    addRow(form, texts::Mode, c.timerMode);
    form->addRow(QString(), c.timerModeNote);
    addRow(form, texts::Clock, c.timerClock);
    addRow(form, texts::Interval, c.timerInterval);
    addRow(form, texts::Reverse, c.timerReverse);
    form->addRow(c.timerFault);
    c.timerResults = resultTable(p, "timerResults", {text(texts::Item), text(texts::Value)});
    return page(form, c.timerResults, codeBox(c.timerCode, p, "timer"));
}

QWidget *baudResults(TimingControls &c)
{
    const std::u16string_view p = texts::BaudPage;
    c.baudResults = resultTable(p, "baudResults", {text(texts::Item), text(texts::Value)});
    c.baudMark = new QLabel;
    c.baudMark->setObjectName(QStringLiteral("baudMark"));
    c.baudMark->setMargin(3);
    c.baudBetter = named(new QListWidget, p, texts::Better, "baudBetter");
    c.baudRates = resultTable(p, "baudRates",
                              {text(texts::Baud), text(texts::RegistersColumn), text(texts::ErrorColumn)});
    c.baudRates->setAccessibleName(text(p) + u' ' + text(texts::Rates));
    c.baudCopyRates = named(new QPushButton(text(texts::CopyRates)), p, texts::CopyRates, "baudCopyRates");
    auto *tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("baudResultPages"));
    tabs->setAccessibleName(text(p) + u' ' + text(texts::Results) + QStringLiteral("页"));
    auto *now = new QWidget;
    auto *nv = new QVBoxLayout(now);
    nv->addWidget(c.baudResults, 3);
    nv->addWidget(c.baudMark);
    auto *betterLabel = new QLabel(text(texts::Better));
    betterLabel->setBuddy(c.baudBetter);
    nv->addWidget(betterLabel);
    nv->addWidget(c.baudBetter, 2);
    auto *rates = new QWidget;
    auto *rv = new QVBoxLayout(rates);
    rv->addWidget(c.baudRates);
    rv->addWidget(c.baudCopyRates, 0, Qt::AlignRight);
    tabs->addTab(now, text(texts::Results));
    tabs->addTab(rates, text(texts::Rates));
    return tabs;
}

QWidget *baudPage(TimingControls &c)
{
    const std::u16string_view p = texts::BaudPage;
    c.baudCore = choice(p, texts::Core, "baudCore");
    c.baudTimer = choice(p, texts::Timer, "baudTimer");
    c.baudMode = choice(p, texts::Mode, "baudMode");
    c.baudSmod = named(new QCheckBox(text(texts::Smod)), p, texts::Smod, "baudSmod");
    c.baudU2x = named(new QCheckBox(text(texts::U2x)), p, texts::U2x, "baudU2x");
    c.baudOver8 = named(new QCheckBox(text(texts::Over8)), p, texts::Over8, "baudOver8");
    c.baudClock = choice(p, texts::Clock, "baudClock", true);
    c.baudRate = choice(p, texts::Baud, "baudRate", true);
    c.baudFault = faultLabel("baudFault");
    auto *form = new QFormLayout;
    addRow(form, texts::Core, c.baudCore);
    addRow(form, texts::Timer, c.baudTimer);
    addRow(form, texts::Mode, c.baudMode);
    form->addRow(QString(), c.baudSmod);
    form->addRow(QString(), c.baudU2x);
    form->addRow(QString(), c.baudOver8);
    addRow(form, texts::Clock, c.baudClock);
    addRow(form, texts::Baud, c.baudRate);
    form->addRow(c.baudFault);
    return page(form, baudResults(c), codeBox(c.baudCode, p, "baud"));
}

QWidget *delayPage(TimingControls &c)
{
    const std::u16string_view p = texts::DelayPage;
    c.delayCore = choice(p, texts::Core, "delayCore");
    c.delayClock = choice(p, texts::Clock, "delayClock", true);
    c.delayTime = named(new QLineEdit(QStringLiteral("10ms")), p, texts::Time, "delayTime");
    c.delayFault = faultLabel("delayFault");
    auto *form = new QFormLayout;
    addRow(form, texts::Core, c.delayCore);
    addRow(form, texts::Clock, c.delayClock);
    addRow(form, texts::Time, c.delayTime);
    form->addRow(c.delayFault);
    c.delayResults = resultTable(p, "delayResults", {text(texts::Item), text(texts::Value)});
    return page(form, c.delayResults, codeBox(c.delayCode, p, "delay"));
}

} // namespace

void TimingControls::build(QWidget *form)
{
    root = new QWidget(form);
    root->setObjectName(QStringLiteral("root"));
    pages = new QTabWidget;
    pages->setObjectName(QStringLiteral("pages"));
    pages->setAccessibleName(text(texts::Caption));
    pages->addTab(timerPage(*this), text(texts::TimerPage));
    pages->addTab(baudPage(*this), text(texts::BaudPage));
    pages->addTab(delayPage(*this), text(texts::DelayPage));
    auto *v = new QVBoxLayout(root);
    v->addWidget(pages);
}

} // namespace timing
