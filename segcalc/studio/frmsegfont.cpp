// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "frmsegfont.h"

#include "escape.h"

#include "digiteditor.h"
#include "segfonttexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace segstudio;

frmSegFont::frmSegFont(platform::Services &services, QWidget *parent)
    : platform::Form(parent), services_(services)
{
    setObjectName(QStringLiteral("frmSegFont"));
    setWindowTitle(texts::title);
    platform::closeOnEscape(this);
    connect(&player_, &QTimer::timeout, this, &frmSegFont::showFrame);
}

void frmSegFont::formLoad()
{
    rebuildControls(ui);
    fillSets();
    fillDrivers();
    connectControls();
    chooseSet();
    // Lays the controls out with everything chooseSet() added, before the
    // window first shows.
    ui.root->layout()->activate();
    layout()->activate();
    adjustSize();
}

void frmSegFont::formUnload() { player_.stop(); }

// The preview plays only while someone can see it.
void frmSegFont::hideEvent(QHideEvent *event)
{
    player_.stop();
    if (ui.play)
        ui.play->setChecked(false);
    platform::Form::hideEvent(event);
}

void frmSegFont::fillSets()
{
    const segcalc::DigitKind kind = segcalc::DigitKind(ui.kind->currentIndex());
    const QSignalBlocker quiet(ui.set);
    ui.set->clear();
    const auto sets = segcalc::glyphSets();
    for (std::size_t i = 0; i < sets.size(); ++i)
        if (sets[i].kind == kind)
            ui.set->addItem(QString::fromUtf16(sets[i].caption.data(), qsizetype(sets[i].caption.size())), int(i));
    ui.set->setCurrentIndex(ui.set->count() - 1);
}

void frmSegFont::fillDrivers()
{
    const segcalc::DigitKind kind = segcalc::DigitKind(ui.kind->currentIndex());
    const QSignalBlocker quiet(ui.driver);
    ui.driver->clear();
    ui.driver->addItem(texts::byWiring, -1);
    const auto presets = segcalc::driverPresets();
    for (std::size_t i = 0; i < presets.size(); ++i)
        if (presets[i].kind == kind)
            ui.driver->addItem(QString::fromUtf16(presets[i].caption.data(), qsizetype(presets[i].caption.size())),
                               int(i));
    ui.driver->setCurrentIndex(ui.driver->count() > 1 ? 1 : 0);
    ui.wiring->setEnabled(false);
}

void frmSegFont::connectControls()
{
    connect(ui.kind, &QComboBox::currentIndexChanged, this, &frmSegFont::chooseKind);
    connect(ui.set, &QComboBox::currentIndexChanged, this, &frmSegFont::chooseSet);
    connect(ui.glyphs, &QListWidget::currentRowChanged, this, &frmSegFont::chooseGlyph);
    connect(ui.variant, &QComboBox::activated, this, &frmSegFont::chooseVariant);
    connect(ui.editor, &DigitEditor::maskChanged, this, &frmSegFont::editGlyph);
    for (QComboBox *box : {ui.driver, ui.align, ui.frames, ui.format, ui.byteOrder})
        connect(box, &QComboBox::currentIndexChanged, this, &frmSegFont::update);
    for (QLineEdit *line : {ui.wiring, ui.text, ui.order})
        connect(line, &QLineEdit::textChanged, this, &frmSegFont::update);
    connect(ui.anode, &QCheckBox::toggled, this, &frmSegFont::update);
    connect(ui.digits, &QSpinBox::valueChanged, this, &frmSegFont::update);
    connect(ui.speed, &QSpinBox::valueChanged, this, [this](int ms) { player_.setInterval(ms); });
    connect(ui.play, &QPushButton::toggled, this, &frmSegFont::togglePlay);
    connect(ui.table, &QPlainTextEdit::textChanged, this, &frmSegFont::checkTable);
    connect(ui.copy, &QPushButton::clicked, this, &frmSegFont::copyOutput);
    connect(ui.openSet, &QPushButton::clicked, this, &frmSegFont::openSet);
    connect(ui.saveSet, &QPushButton::clicked, this, &frmSegFont::saveSet);
}
