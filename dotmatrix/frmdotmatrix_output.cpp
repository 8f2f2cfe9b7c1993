// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The layout options, the presets and the output.
#include "frmdotmatrix.h"

#include "dialects.h"
#include "dotmatrixtexts.h"
#include "placement.h"
#include "fileprompt.h"
#include "presets.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace dotmatrix;

namespace {
using platform::toQString;
} // namespace

Layout frmDotMatrix::layout() const
{
    Layout l;
    for (std::size_t i = 0; i < ui.optScan.size(); ++i)
        if (ui.optScan[i]->isChecked())
            l.scan = ScanNames[i].value;
    l.bits = ui.optLsb->isChecked() ? BitOrder::LsbFirst : BitOrder::MsbFirst;
    l.bottomUp = ui.chkBottomUp->isChecked();
    l.rightToLeft = ui.chkRightToLeft->isChecked();
    l.polarity = ui.optLitZero->isChecked() ? Polarity::LitIsZero : Polarity::LitIsOne;
    return l;
}

Colour frmDotMatrix::colour() const { return ColourNames[std::size_t(std::max(0, ui.cboColour->currentIndex()))].value; }

WriteOptions frmDotMatrix::writeOptions() const
{
    WriteOptions o;
    o.format = FormatNames[std::size_t(std::max(0, ui.cboFormat->currentIndex()))].value;
    o.index = IndexNames[std::size_t(std::max(0, ui.cboIndex->currentIndex()))].value;
    if (isIdentifier(ui.txtName->text()))
        o.name = ui.txtName->text();
    return o;
}

Sheet frmDotMatrix::sheet() const
{
    const Layout l = layout();
    if (ui.optPicture->isChecked() && colour() != Colour::Mono && !picture_.isNull()) {
        const ColourPicture c = toColour(picture_, pictureStyle());
        Sheet s{c.width, c.height, caption(colour()), 0, {}, encode(c, colour())};
        s.perGlyph = s.bytes.size();
        return s;
    }
    const int w = glyphs_.empty() ? 0 : glyphs_.front().width();
    const int h = glyphs_.empty() ? 0 : glyphs_.front().height();
    Sheet s{w, h, describe(l), bytesPerGlyph(l, w, h), chars_, {}};
    for (const Bitmap &b : glyphs_)
        encodeInto(b, l, s.bytes);
    return s;
}

void frmDotMatrix::applyPreset(int index)
{
    if (index <= 0 || std::size_t(index) > Presets.size())
        return;
    const Preset &p = Presets[std::size_t(index - 1)];
    applyingPreset_ = true;
    for (std::size_t i = 0; i < ScanNames.size(); ++i)
        ui.optScan[i]->setChecked(ScanNames[i].value == p.layout.scan);
    (p.layout.bits == BitOrder::MsbFirst ? ui.optMsb : ui.optLsb)->setChecked(true);
    ui.chkBottomUp->setChecked(p.layout.bottomUp);
    ui.chkRightToLeft->setChecked(p.layout.rightToLeft);
    (p.layout.polarity == Polarity::LitIsOne ? ui.optLitOne : ui.optLitZero)->setChecked(true);
    for (std::size_t i = 0; i < ColourNames.size(); ++i)
        if (ColourNames[i].value == p.picture)
            ui.cboColour->setCurrentIndex(int(i));
    applyingPreset_ = false;
    writeOutput();
}

// An option changed by hand leaves the preset.
void frmDotMatrix::optionChanged()
{
    if (applyingPreset_)
        return;
    ui.cboPreset->setCurrentIndex(0);
    writeOutput();
}

void frmDotMatrix::writeOutput()
{
    if (applyingPreset_)
        return;
    const Sheet s = sheet();
    const WriteOptions o = writeOptions();
    const QString text = o.format == Format::Binary ? segcalc::dialect(QStringLiteral("hex"))->write(s.bytes)
                                                    : QString::fromUtf8(write(s, o));
    ui.txtOutput->setPlainText(text);
}

void frmDotMatrix::copyOutput()
{
    QGuiApplication::clipboard()->setText(ui.txtOutput->toPlainText());
    tell(toQString(texts::Copied));
}

void frmDotMatrix::saveOutput()
{
    const QString file = files_->save(this, toQString(texts::SaveTitle), toQString(texts::AnyFilter));
    if (!file.isEmpty())
        saveBytes(file, write(sheet(), writeOptions()));
}

bool frmDotMatrix::saveBytes(const QString &file, const QByteArray &bytes)
{
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush()) {
        const QString message = toQString(texts::CannotWrite).arg(file, f.errorString());
        services_.dialogs.message(this, {message, toQString(texts::Caption), platform::MsgButtons::Ok, platform::MsgIcon::Exclamation});
        tell(message);
        return false;
    }
    tell(toQString(texts::Done).arg(file).arg(bytes.size()));
    return true;
}

void frmDotMatrix::tell(const QString &text) { ui.lblStatus->setText(text); }
