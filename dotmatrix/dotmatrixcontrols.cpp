// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "dotmatrixcontrols.h"

#include "colour.h"
#include "dotmatrixtexts.h"
#include "placement.h"
#include "layout.h"
#include "pixeleditor.h"
#include "presets.h"
#include "scandiagram.h"
#include "sources.h"
#include "writer.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>

#include <tuple>

namespace dotmatrix {

namespace {

using platform::toQString;

template <typename W>
W *named(W *w, const char *objectName, std::u16string_view accessible = {})
{
    w->setObjectName(QLatin1String(objectName));
    if (!accessible.empty())
        w->setAccessibleName(toQString(accessible));
    return w;
}

QPushButton *button(const char *name, std::u16string_view caption)
{
    return named(new QPushButton(toQString(caption)), name, caption);
}

QSpinBox *spin(const char *name, int least, int most, int value, std::u16string_view accessible)
{
    auto *s = named(new QSpinBox, name, accessible);
    s->setRange(least, most);
    s->setValue(value);
    // The box's editor hands its focus to the box: the Tab key stops once.
    if (auto *edit = s->findChild<QLineEdit *>())
        edit->setFocusPolicy(Qt::NoFocus);
    return s;
}

template <typename Names>
QComboBox *combo(const char *name, std::u16string_view accessible, const Names &names)
{
    auto *c = named(new QComboBox, name, accessible);
    for (const auto &n : names)
        c->addItem(QString::fromUtf16(n.caption));
    return c;
}

// A row of widgets for a form's field.
QWidget *row(std::initializer_list<QWidget *> widgets)
{
    auto *w = new QWidget;
    auto *box = new QHBoxLayout(w);
    box->setContentsMargins(0, 0, 0, 0);
    for (QWidget *child : widgets)
        box->addWidget(child);
    box->addStretch();
    return w;
}

struct Option {
    const char *name;
    std::u16string_view caption;
};
// Two option buttons that exclude each other, the first one chosen.
std::pair<QRadioButton *, QRadioButton *> choicePair(QWidget *owner, const Option &first, const Option &second)
{
    auto *group = new QButtonGroup(owner);
    auto *a = named(new QRadioButton(toQString(first.caption)), first.name);
    auto *b = named(new QRadioButton(toQString(second.caption)), second.name);
    group->addButton(a);
    group->addButton(b);
    a->setChecked(true);
    return {a, b};
}

// Strips the trailing colon of a label caption for an accessible name.
std::u16string_view bare(std::u16string_view label) { return label.substr(0, label.size() - 1); }

} // namespace

void DotMatrixControls::build(QWidget *form)
{
    root = named(new QWidget(form), "root");
    // The form keeps its layout from load to load; each load puts a new root in it.
    QLayout *outer = form->layout();
    if (!outer) {
        outer = new QVBoxLayout(form);
        outer->setContentsMargins(0, 0, 0, 0);
    }
    outer->addWidget(root);
    auto *main = new QGridLayout(root);
    tabs = named(new QTabWidget, "tabs", texts::TabsName);
    main->addWidget(tabs, 0, 0);

    auto *make = new QWidget;
    auto *makeGrid = new QGridLayout(make);
    makeGrid->addWidget(buildSource(), 0, 0);
    makeGrid->addWidget(buildEditor(), 0, 1);
    makeGrid->setColumnStretch(1, 1);
    buildOutput(makeGrid);
    tabs->addTab(make, toQString(texts::MakeTab));
    buildBack();
    buildLayoutOptions(main);
    lblStatus = named(new QLabel, "lblStatus", texts::StatusName);
    main->addWidget(lblStatus, 1, 0, 1, 2);
}

QGroupBox *DotMatrixControls::buildSource()
{
    auto *source = named(new QGroupBox(toQString(texts::SourceGroup)), "fraSource");
    auto *sourceForm = new QFormLayout(source);
    std::tie(optText, optPicture) = choicePair(source, {"optText", texts::FromText}, {"optPicture", texts::FromPicture});
    sourceForm->addRow(row({optText, optPicture}));
    txtText = named(new QLineEdit(QStringLiteral("字模")), "txtText", u"要取模的文字");
    sourceForm->addRow(toQString(texts::TextLabel), txtText);
    cboFont = named(new QFontComboBox, "cboFont", bare(texts::FontLabel));
    cboFont->setEditable(false);
    sourceForm->addRow(toQString(texts::FontLabel), cboFont);
    spnSize = spin("spnSize", 4, 256, 16, u"字号");
    sourceForm->addRow(toQString(texts::SizeLabel), spnSize);
    spnWidth = spin("spnWidth", 1, 256, 16, texts::CellWidthName);
    spnHeight = spin("spnHeight", 1, 256, 16, texts::CellHeightName);
    sourceForm->addRow(toQString(texts::CellLabel), row({spnWidth, spnHeight}));
    spnDx = spin("spnDx", -64, 64, 0, texts::OffsetXName);
    spnDy = spin("spnDy", -64, 64, 0, texts::OffsetYName);
    sourceForm->addRow(toQString(texts::OffsetLabel), row({spnDx, spnDy}));
    chkBold = named(new QCheckBox(toQString(texts::Bold)), "chkBold");
    chkSmooth = named(new QCheckBox(toQString(texts::Smooth)), "chkSmooth");
    sourceForm->addRow(row({chkBold, chkSmooth}));
    txtPicture = named(new QLineEdit, "txtPicture", texts::PictureName);
    cmdBrowse = named(new QPushButton(toQString(texts::Browse)), "cmdBrowse", texts::BrowseName);
    sourceForm->addRow(toQString(texts::PictureLabel), row({txtPicture, cmdBrowse}));
    spnThreshold = spin("spnThreshold", 1, 255, 128, bare(texts::ThresholdLabel));
    sourceForm->addRow(toQString(texts::ThresholdLabel), spnThreshold);
    chkDither = named(new QCheckBox(toQString(texts::Dither)), "chkDither");
    chkPictureInvert = named(new QCheckBox(toQString(texts::PictureInvert)), "chkPictureInvert");
    sourceForm->addRow(row({chkDither, chkPictureInvert}));
    cboResize = named(new QComboBox, "cboResize", bare(texts::ResizeLabel));
    cboResize->addItems({toQString(texts::ResizeSmooth), toQString(texts::ResizeNearest), toQString(texts::ResizeKeep)});
    sourceForm->addRow(toQString(texts::ResizeLabel), cboResize);

    return source;
}

QGroupBox *DotMatrixControls::buildEditor()
{
    auto *editor = named(new QGroupBox(toQString(texts::EditorGroup)), "fraEditor");
    auto *editorGrid = new QGridLayout(editor);
    lstGlyphs = named(new QListWidget, "lstGlyphs", texts::GlyphList);
    lstGlyphs->setMinimumWidth(lstGlyphs->fontMetrics().horizontalAdvance(QStringLiteral("你  \"你\" GB2312 0xC4E3")) + 24);
    lstGlyphs->setMaximumWidth(lstGlyphs->minimumWidth() * 3 / 2);
    picEditor = named(new PixelEditor, "picEditor", texts::EditorGroup);
    editorGrid->addWidget(lstGlyphs, 0, 0);
    editorGrid->addWidget(picEditor, 0, 1);
    auto *edits = new QGridLayout;
    const std::array<std::pair<const char *, std::u16string_view>, 9> editButtons{{
        {"cmdShiftLeft", texts::ShiftLeft}, {"cmdShiftRight", texts::ShiftRight}, {"cmdShiftUp", texts::ShiftUp},
        {"cmdShiftDown", texts::ShiftDown}, {"cmdMirror", texts::Mirror}, {"cmdFlip", texts::Flip},
        {"cmdRotate", texts::Rotate}, {"cmdInvert", texts::Invert}, {"cmdClear", texts::Clear},
    }};
    for (std::size_t i = 0; i < editButtons.size(); ++i) {
        cmdEdit[i] = button(editButtons[i].first, editButtons[i].second);
        edits->addWidget(cmdEdit[i], int(i) / 5, int(i) % 5);
    }
    editorGrid->addLayout(edits, 1, 0, 1, 2);

    return editor;
}

void DotMatrixControls::buildLayoutOptions(QGridLayout *main)
{
    auto *group = named(new QGroupBox(toQString(texts::LayoutGroup)), "fraLayout");
    auto *box = new QVBoxLayout(group);
    box->addWidget(new QLabel(toQString(texts::PresetLabel)));
    cboPreset = named(new QComboBox, "cboPreset", bare(texts::PresetLabel));
    cboPreset->addItem(toQString(texts::NoPreset));
    for (const Preset &p : Presets)
        cboPreset->addItem(QString::fromUtf16(p.caption));
    box->addWidget(cboPreset);
    auto *scans = new QButtonGroup(group);
    for (std::size_t i = 0; i < ScanNames.size(); ++i) {
        optScan[i] = named(new QRadioButton(QString::fromUtf16(ScanNames[i].caption)), "optScan");
        optScan[i]->setObjectName(QStringLiteral("optScan(%1)").arg(i));
        optScan[i]->setIcon(QIcon(scanDiagram(ScanNames[i].value, group->palette(), group->font())));
        optScan[i]->setIconSize(QSize(56, 56));
        scans->addButton(optScan[i]);
        box->addWidget(optScan[i]);
    }
    optScan[0]->setChecked(true);
    std::tie(optMsb, optLsb) = choicePair(group, {"optMsb", texts::MsbFirst}, {"optLsb", texts::LsbFirst});
    chkBottomUp = named(new QCheckBox(toQString(texts::BottomUp)), "chkBottomUp");
    chkRightToLeft = named(new QCheckBox(toQString(texts::RightToLeft)), "chkRightToLeft");
    std::tie(optLitOne, optLitZero) = choicePair(group, {"optLitOne", texts::LitIsOne}, {"optLitZero", texts::LitIsZero});
    for (QWidget *w : std::initializer_list<QWidget *>{optMsb, optLsb, chkBottomUp, chkRightToLeft, optLitOne, optLitZero})
        box->addWidget(w);
    box->addWidget(new QLabel(toQString(texts::ColourLabel)));
    cboColour = combo("cboColour", bare(texts::ColourLabel), ColourNames);
    box->addWidget(cboColour);
    box->addStretch();
    main->addWidget(group, 0, 1);
}

void DotMatrixControls::buildOutput(QGridLayout *grid)
{
    auto *output = named(new QGroupBox(toQString(texts::OutputGroup)), "fraOutput");
    auto *box = new QVBoxLayout(output);
    cboFormat = combo("cboFormat", bare(texts::FormatLabel), FormatNames);
    cboIndex = combo("cboIndex", bare(texts::IndexLabel), IndexNames);
    txtName = named(new QLineEdit(QStringLiteral("font")), "txtName", bare(texts::NameLabel));
    cmdCopy = button("cmdCopy", texts::Copy);
    cmdSave = button("cmdSave", texts::Save);
    box->addWidget(row({new QLabel(toQString(texts::FormatLabel)), cboFormat, new QLabel(toQString(texts::IndexLabel)), cboIndex,
                        new QLabel(toQString(texts::NameLabel)), txtName, cmdCopy, cmdSave}));
    txtOutput = named(new QPlainTextEdit, "txtOutput", texts::OutputName);
    txtOutput->setReadOnly(true);
    txtOutput->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtOutput->setMinimumHeight(txtOutput->fontMetrics().lineSpacing() * 8);
    box->addWidget(txtOutput);
    grid->addWidget(output, 1, 0, 1, 2);

    auto *library = named(new QGroupBox(toQString(texts::LibraryGroup)), "fraLibrary");
    auto *form = new QFormLayout(library);
    cboCharset = named(new QComboBox, "cboCharset", bare(texts::CharsetLabel));
    cboCharset->addItems({toQString(texts::CharsetAscii), toQString(texts::CharsetGb2312), toQString(texts::CharsetText), toQString(texts::CharsetSources)});
    cboEncoding = combo("cboEncoding", bare(texts::EncodingLabel), EncodingNames);
    form->addRow(toQString(texts::CharsetLabel), row({cboCharset, new QLabel(toQString(texts::EncodingLabel)), cboEncoding}));
    txtSources = named(new QLineEdit, "txtSources", texts::SourcesName);
    cmdSources = named(new QPushButton(toQString(texts::ChooseSources)), "cmdSources", texts::ChooseSourcesName);
    form->addRow(toQString(texts::SourcesLabel), row({txtSources, cmdSources}));
    cmdLibrary = button("cmdLibrary", texts::WriteLibrary);
    barProgress = named(new QProgressBar, "barProgress", texts::Progress);
    cmdCancel = button("cmdCancel", texts::Cancel);
    cmdCancel->setEnabled(false);
    form->addRow(row({cmdLibrary, barProgress, cmdCancel}));
    grid->addWidget(library, 2, 0, 1, 2);
}

void DotMatrixControls::buildBack()
{
    auto *back = new QWidget;
    auto *grid = new QGridLayout(back);
    grid->addWidget(new QLabel(toQString(texts::ArrayLabel)), 0, 0);
    txtArray = named(new QPlainTextEdit, "txtArray", texts::ArrayName);
    grid->addWidget(txtArray, 1, 0);
    cmdOpenBinary = button("cmdOpenBinary", texts::OpenBinary);
    spnBackWidth = spin("spnBackWidth", 1, 1024, 16, texts::BackWidthName);
    spnBackHeight = spin("spnBackHeight", 1, 1024, 16, texts::BackHeightName);
    cmdDecode = button("cmdDecode", texts::Decode);
    cmdSavePng = button("cmdSavePng", texts::SavePng);
    grid->addWidget(row({cmdOpenBinary, new QLabel(toQString(texts::BackCellLabel)), spnBackWidth, spnBackHeight, cmdDecode, cmdSavePng}), 2, 0);
    picDecoded = named(new QLabel, "picDecoded");
    scrDecoded = named(new QScrollArea, "scrDecoded", texts::DecodedName);
    scrDecoded->setWidget(picDecoded);
    scrDecoded->setWidgetResizable(false);
    grid->addWidget(scrDecoded, 3, 0);
    grid->setRowStretch(1, 1);
    grid->setRowStretch(3, 2);
    tabs->addTab(back, toQString(texts::BackTab));
}

} // namespace dotmatrix
