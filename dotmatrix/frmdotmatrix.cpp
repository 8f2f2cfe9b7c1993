// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "frmdotmatrix.h"

#include "escape.h"

#include "dotmatrixtexts.h"
#include "fileprompt.h"
#include "fonts.h"
#include "libraryjob.h"
#include "placement.h"
#include "pixeleditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

using namespace dotmatrix;

frmDotMatrix::frmDotMatrix(platform::Services &services, QWidget *parent)
    : platform::Form(parent), services_(services), files_(&fileDialogs())
{
    // The window's own texts in the program's pinned face; the glyphs come
    // from the font the user chooses.
    setFont(platform::songTi(10));
    setWindowTitle(platform::toQString(texts::Caption));
    platform::closeOnEscape(this);
    resize(1100, 760);
}

frmDotMatrix::~frmDotMatrix() = default;

void frmDotMatrix::formLoad()
{
    rebuildControls(ui);
    connectSource();
    connectLayout();
    connectOutput();
    renderSource();
}

void frmDotMatrix::formUnload() { job_.reset(); }

void frmDotMatrix::connectSource()
{
    const auto render = [this] { renderSource(); };
    for (QRadioButton *b : {ui.optText, ui.optPicture})
        connect(b, &QRadioButton::toggled, this, render);
    connect(ui.txtText, &QLineEdit::textChanged, this, render);
    connect(ui.cboFont, &QFontComboBox::currentFontChanged, this, render);
    for (QSpinBox *s : {ui.spnSize, ui.spnWidth, ui.spnHeight, ui.spnDx, ui.spnDy, ui.spnThreshold})
        connect(s, &QSpinBox::valueChanged, this, render);
    for (QCheckBox *c : {ui.chkBold, ui.chkSmooth, ui.chkDither, ui.chkPictureInvert})
        connect(c, &QCheckBox::toggled, this, render);
    connect(ui.cboResize, &QComboBox::currentIndexChanged, this, render);
    connect(ui.txtPicture, &QLineEdit::editingFinished, this, [this] { loadPicture(); });
    connect(ui.cmdBrowse, &QPushButton::clicked, this, [this] { browsePicture(); });
    connect(ui.lstGlyphs, &QListWidget::currentRowChanged, this, [this] { showGlyph(); });
    connect(ui.picEditor, &PixelEditor::edited, this, [this](const Bitmap &b) { edited(b); });
    for (std::size_t i = 0; i < ui.cmdEdit.size(); ++i)
        connect(ui.cmdEdit[i], &QPushButton::clicked, this, [this, i] { applyEdit(i); });
}

void frmDotMatrix::connectLayout()
{
    connect(ui.cboPreset, &QComboBox::activated, this, [this](int index) { applyPreset(index); });
    const auto changed = [this] { optionChanged(); };
    for (QRadioButton *b : ui.optScan)
        connect(b, &QRadioButton::toggled, this, changed);
    for (QRadioButton *b : {ui.optMsb, ui.optLsb, ui.optLitOne, ui.optLitZero})
        connect(b, &QRadioButton::toggled, this, changed);
    for (QCheckBox *c : {ui.chkBottomUp, ui.chkRightToLeft})
        connect(c, &QCheckBox::toggled, this, changed);
    connect(ui.cboColour, &QComboBox::currentIndexChanged, this, changed);
}

void frmDotMatrix::connectOutput()
{
    const auto write = [this] { writeOutput(); };
    connect(ui.cboFormat, &QComboBox::currentIndexChanged, this, write);
    connect(ui.cboIndex, &QComboBox::currentIndexChanged, this, write);
    connect(ui.txtName, &QLineEdit::textChanged, this, write);
    connect(ui.cmdCopy, &QPushButton::clicked, this, [this] { copyOutput(); });
    connect(ui.cmdSave, &QPushButton::clicked, this, [this] { saveOutput(); });
    connect(ui.cmdSources, &QPushButton::clicked, this, [this] { chooseSources(); });
    connect(ui.cmdLibrary, &QPushButton::clicked, this, [this] { writeLibrary(); });
    connect(ui.cmdCancel, &QPushButton::clicked, this, [this] {
        if (job_)
            job_->cancel();
    });
    connect(ui.cmdOpenBinary, &QPushButton::clicked, this, [this] { openBinary(); });
    connect(ui.cmdDecode, &QPushButton::clicked, this, [this] { decodeArray(); });
    connect(ui.cmdSavePng, &QPushButton::clicked, this, [this] { savePng(); });
}
