// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// Arrays back to pictures.
#include "frmdotmatrix.h"

#include "dialects.h"
#include "dotmatrixtexts.h"
#include "placement.h"
#include "fileprompt.h"

#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>

using namespace dotmatrix;

namespace {
using platform::toQString;
constexpr int Columns = 16;
constexpr int ShownZoom = 4;
} // namespace

// A binary file comes in as a hex dump, which the table reader takes.
void frmDotMatrix::openBinary()
{
    const QString file = files_->open(this, toQString(texts::BinaryTitle), toQString(texts::AnyFilter));
    if (file.isEmpty())
        return;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        tell(toQString(texts::CannotRead).arg(file, f.errorString()));
        return;
    }
    const QByteArray bytes = f.readAll();
    ui.txtArray->setPlainText(segcalc::dialect(QStringLiteral("hex"))->write(
        segcalc::Bytes(reinterpret_cast<const std::uint8_t *>(bytes.data()), std::size_t(bytes.size()))));
    decodeArray();
}

void frmDotMatrix::decodeArray()
{
    const segcalc::TableRead t = segcalc::readTable(ui.txtArray->toPlainText());
    if (!t.fault.isEmpty()) {
        tell(t.fault);
        return;
    }
    const int w = ui.spnBackWidth->value();
    const int h = ui.spnBackHeight->value();
    std::size_t count = 1;
    if (colour() != Colour::Mono) {
        decoded_ = toImage(decode(t.bytes, w, h, colour()));
    } else {
        const std::vector<Bitmap> glyphs = decodeGlyphs(t.bytes, w, h, layout());
        count = glyphs.size();
        decoded_ = sheetImage(glyphs, Columns);
    }
    const QImage shown = decoded_.scaled(decoded_.size() * ShownZoom);
    ui.picDecoded->setPixmap(QPixmap::fromImage(shown));
    ui.picDecoded->resize(shown.size());
    tell(toQString(texts::Decoded).arg(t.bytes.size()).arg(count));
}

void frmDotMatrix::savePng()
{
    if (decoded_.isNull())
        decodeArray();
    if (decoded_.isNull())
        return;
    const QString file = files_->save(this, toQString(texts::PngTitle), toQString(texts::PngFilter));
    if (file.isEmpty())
        return;
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        decoded_.save(&buffer, "PNG");
    }
    saveBytes(file, png);
}
