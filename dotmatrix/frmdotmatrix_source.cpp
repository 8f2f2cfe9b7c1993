// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The source of the glyphs and the pixel editor.
#include "frmdotmatrix.h"

#include "dotmatrixtexts.h"
#include "placement.h"
#include "fileprompt.h"
#include "pixeleditor.h"
#include "sources.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFontComboBox>
#include <QImageReader>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>

using namespace dotmatrix;

namespace {
using platform::toQString;
} // namespace

TextStyle frmDotMatrix::textStyle() const
{
    TextStyle s;
    s.family = ui.cboFont->currentFont().family();
    s.pixelSize = ui.spnSize->value();
    s.width = ui.spnWidth->value();
    s.height = ui.spnHeight->value();
    s.bold = ui.chkBold->isChecked();
    s.dx = ui.spnDx->value();
    s.dy = ui.spnDy->value();
    s.antialias = ui.chkSmooth->isChecked();
    s.threshold = ui.spnThreshold->value();
    return s;
}

PictureStyle frmDotMatrix::pictureStyle() const
{
    PictureStyle s;
    s.width = ui.spnWidth->value();
    s.height = ui.spnHeight->value();
    constexpr std::array<Resize, 3> Resizes{Resize::Smooth, Resize::Nearest, Resize::Keep};
    s.resize = Resizes[std::size_t(std::clamp(ui.cboResize->currentIndex(), 0, 2))];
    s.threshold = ui.spnThreshold->value();
    s.dither = ui.chkDither->isChecked();
    s.invert = ui.chkPictureInvert->isChecked();
    return s;
}

// Glyphs anew from the source: one per character of the text, or the picture.
void frmDotMatrix::renderSource()
{
    const int keep = std::max(0, ui.lstGlyphs->currentRow());
    glyphs_.clear();
    chars_.clear();
    if (ui.optText->isChecked()) {
        chars_ = characters(ui.txtText->text());
        TextRenderer renderer(textStyle());
        for (char32_t c : chars_)
            glyphs_.push_back(renderer.glyph(c));
    } else if (!picture_.isNull()) {
        glyphs_.push_back(toBitmap(picture_, pictureStyle()));
    }
    const QSignalBlocker quiet(ui.lstGlyphs);
    ui.lstGlyphs->clear();
    for (std::size_t i = 0; i < glyphs_.size(); ++i)
        ui.lstGlyphs->addItem(i < chars_.size() ? QString::fromUcs4(&chars_[i], 1) + QStringLiteral("  ") + glyphLabel(chars_[i])
                                                : QFileInfo(ui.txtPicture->text()).fileName());
    ui.lstGlyphs->setCurrentRow(std::min(keep, int(glyphs_.size()) - 1));
    showGlyph();
    writeOutput();
}

void frmDotMatrix::browsePicture()
{
    const QString file = files_->open(this, toQString(texts::OpenPictureTitle), toQString(texts::PictureFilter));
    if (file.isEmpty())
        return;
    ui.txtPicture->setText(file);
    loadPicture();
}

void frmDotMatrix::loadPicture()
{
    const QString file = ui.txtPicture->text();
    if (file.isEmpty())
        return;
    QImageReader reader(file);
    const QImage image = reader.read();
    if (image.isNull()) {
        tell(toQString(texts::CannotRead).arg(file, reader.errorString()));
        return;
    }
    picture_ = image;
    ui.optPicture->setChecked(true);
    renderSource();
}

void frmDotMatrix::showGlyph()
{
    const int row = ui.lstGlyphs->currentRow();
    ui.picEditor->setBitmap(row >= 0 && std::size_t(row) < glyphs_.size() ? glyphs_[std::size_t(row)] : Bitmap{});
}

void frmDotMatrix::edited(const Bitmap &bitmap)
{
    const int row = ui.lstGlyphs->currentRow();
    if (row < 0 || std::size_t(row) >= glyphs_.size())
        return;
    glyphs_[std::size_t(row)] = bitmap;
    writeOutput();
}

// The edit buttons in their order: 左移 右移 上移 下移 水平翻转 垂直翻转 旋转 反色 清除.
void frmDotMatrix::applyEdit(std::size_t which)
{
    const Bitmap &b = ui.picEditor->bitmap();
    Bitmap out;
    switch (which) {
    case 0: out = b.shifted(-1, 0); break;
    case 1: out = b.shifted(1, 0); break;
    case 2: out = b.shifted(0, -1); break;
    case 3: out = b.shifted(0, 1); break;
    case 4: out = b.mirrored(); break;
    case 5: out = b.flipped(); break;
    // A turned glyph keeps the cell: what the turn moves outside is lost.
    case 6: out = b.rotated().cropped(b.width(), b.height()); break;
    case 7: out = b.inverted(); break;
    default: out = Bitmap(b.width(), b.height()); break;
    }
    ui.picEditor->setBitmap(out);
    edited(out);
}
