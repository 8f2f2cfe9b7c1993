// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "segfontcontrols.h"

#include "dialects.h"
#include "digiteditor.h"
#include "segdrivers.h"
#include "segfonts.h"
#include "segfonttexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

namespace segstudio {

namespace {

QString plain(const QString &caption)
{
    QString t = caption;
    const qsizetype amp = t.indexOf(QLatin1String("(&"));
    return amp >= 0 ? t.left(amp) : t.remove(u'&');
}

template <typename W>
W *named(W *w, const char *name, const QString &accessible = {})
{
    w->setObjectName(QLatin1String(name));
    if (!accessible.isEmpty())
        w->setAccessibleName(plain(accessible));
    return w;
}

// A field with its label, which names it for screen readers and takes its
// mnemonic.
void addRow(QFormLayout *form, const QString &caption, QWidget *field)
{
    auto *label = new QLabel(caption);
    label->setBuddy(field);
    field->setAccessibleName(plain(caption));
    form->addRow(label, field);
}

QWidget *digitColumn(SegFontControls &c)
{
    auto *box = new QGroupBox(texts::digit);
    auto *form = new QFormLayout;
    c.kind = named(new QComboBox, "kind");
    for (const QString &k : texts::kinds)
        c.kind->addItem(k);
    addRow(form, texts::kind, c.kind);
    c.set = named(new QComboBox, "set");
    addRow(form, texts::set, c.set);
    c.glyphs = named(new QListWidget, "glyphs");
    c.glyphs->setMinimumHeight(120);
    addRow(form, texts::glyphs, c.glyphs);
    c.variant = named(new QComboBox, "variant");
    addRow(form, texts::variant, c.variant);
    c.variantNote = named(new QLabel, "variantNote");
    c.variantNote->setWordWrap(true);
    form->addRow(c.variantNote);
    c.editor = named(new DigitEditor, "editor", texts::digit);
    form->addRow(c.editor);
    auto *files = new QHBoxLayout;
    c.openSet = named(new QPushButton(texts::openSet), "openSet");
    c.saveSet = named(new QPushButton(texts::saveSet), "saveSet");
    files->addWidget(c.openSet);
    files->addWidget(c.saveSet);
    form->addRow(files);
    box->setLayout(form);
    return box;
}

QWidget *moduleColumn(SegFontControls &c)
{
    auto *box = new QGroupBox(texts::module);
    auto *form = new QFormLayout;
    c.driver = named(new QComboBox, "driver");
    addRow(form, texts::driver, c.driver);
    c.wiring = named(new QLineEdit(QStringLiteral("01234567")), "wiring");
    c.wiring->setToolTip(texts::wiringTip);
    addRow(form, texts::wiring, c.wiring);
    c.anode = named(new QCheckBox(texts::anode), "anode", texts::anode);
    form->addRow(c.anode);
    c.text = named(new QLineEdit(QStringLiteral("12.34")), "text");
    addRow(form, texts::text, c.text);
    c.digits = named(new QSpinBox, "digits");
    c.digits->setRange(1, 32);
    c.digits->setValue(4);
    addRow(form, texts::digits, c.digits);
    c.order = named(new QLineEdit, "order");
    c.order->setToolTip(texts::orderTip);
    addRow(form, texts::order, c.order);
    c.align = named(new QComboBox, "align");
    for (const QString &a : texts::aligns)
        c.align->addItem(a);
    addRow(form, texts::align, c.align);
    c.frames = named(new QComboBox, "frames");
    for (const QString &f : texts::frameKinds)
        c.frames->addItem(f);
    addRow(form, texts::frames, c.frames);
    c.speed = named(new QSpinBox, "speed");
    c.speed->setRange(50, 5000);
    c.speed->setSingleStep(50);
    c.speed->setValue(300);
    c.speed->setSuffix(texts::speedSuffix);
    addRow(form, texts::speed, c.speed);
    c.play = named(new QPushButton(texts::play), "play", texts::play);
    c.play->setCheckable(true);
    form->addRow(c.play);
    c.previewRow = named(new QWidget, "preview", texts::preview);
    c.previewRow->setLayout(new QHBoxLayout);
    c.previewRow->layout()->setContentsMargins(0, 0, 0, 0);
    c.previewRow->layout()->setSpacing(2);
    form->addRow(c.previewRow);
    c.textNote = named(new QLabel, "textNote");
    c.textNote->setWordWrap(true);
    form->addRow(c.textNote);
    box->setLayout(form);
    return box;
}

QWidget *outputRow(SegFontControls &c)
{
    auto *box = new QGroupBox(texts::output);
    auto *grid = new QGridLayout;
    auto *form = new QFormLayout;
    c.format = named(new QComboBox, "format");
    for (const segcalc::Dialect &d : segcalc::dialects())
        c.format->addItem(QString::fromLatin1(d.key), QString::fromLatin1(d.key));
    c.format->setCurrentIndex(c.format->findData(QStringLiteral("hex")));
    addRow(form, texts::format, c.format);
    c.byteOrder = named(new QComboBox, "byteOrder");
    for (const QString &b : texts::byteOrders)
        c.byteOrder->addItem(b);
    addRow(form, texts::byteOrder, c.byteOrder);
    grid->addLayout(form, 0, 0);
    c.copy = named(new QPushButton(texts::copy), "copy");
    grid->addWidget(c.copy, 1, 0, Qt::AlignTop);
    c.output = named(new QPlainTextEdit, "output", texts::output);
    c.output->setReadOnly(true);
    c.output->setTabChangesFocus(true);
    c.output->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    c.output->setMaximumHeight(90);
    grid->addWidget(c.output, 0, 1, 2, 1);
    box->setLayout(grid);
    return box;
}

QWidget *tableRow(SegFontControls &c)
{
    auto *box = new QGroupBox(texts::tableShown);
    auto *grid = new QGridLayout;
    auto *label = new QLabel(texts::table);
    c.table = named(new QPlainTextEdit, "table");
    c.table->setToolTip(texts::tableTip);
    c.table->setTabChangesFocus(true);
    c.table->setMaximumHeight(70);
    label->setBuddy(c.table);
    c.table->setAccessibleName(plain(texts::table));
    grid->addWidget(label, 0, 0, Qt::AlignTop);
    grid->addWidget(c.table, 0, 1);
    c.tableNote = named(new QLabel, "tableNote");
    grid->addWidget(c.tableNote, 1, 1);
    c.tableGrid = named(new QWidget, "tableGrid", texts::tableShown);
    c.tableGrid->setLayout(new QGridLayout);
    c.tableGrid->layout()->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(c.tableGrid, 2, 0, 1, 2);
    box->setLayout(grid);
    return box;
}

} // namespace

void SegFontControls::build(QWidget *form)
{
    root = new QWidget(form);
    // The lists of sets, drivers and variants change with the digit: each
    // keeps one width whatever it holds.
    root->setObjectName(QStringLiteral("controls"));
    auto *grid = new QGridLayout(root);
    grid->addWidget(digitColumn(*this), 0, 0, 2, 1);
    grid->addWidget(moduleColumn(*this), 0, 1);
    grid->addWidget(outputRow(*this), 2, 0, 1, 2);
    grid->addWidget(tableRow(*this), 3, 0, 1, 2);
    for (QComboBox *box : {set, driver, variant}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(16);
    }
    auto *outer = form->layout() ? form->layout() : new QHBoxLayout(form);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(root);
    root->show();
}

} // namespace segstudio
