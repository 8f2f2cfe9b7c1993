// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// Font libraries, written off the window's thread.
#include "frmdotmatrix.h"

#include "dotmatrixtexts.h"
#include "placement.h"
#include "fileprompt.h"
#include "libraryjob.h"
#include "sources.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

using namespace dotmatrix;

namespace {
using platform::toQString;
enum Charset { Ascii, Gb2312, TextBox, Sources };
} // namespace

void frmDotMatrix::chooseSources()
{
    const QStringList files = files_->openMany(this, toQString(texts::SourcesTitle), toQString(texts::SourcesFilter));
    if (files.isEmpty())
        return;
    ui.txtSources->setText(files.join(u';'));
    ui.cboCharset->setCurrentIndex(Sources);
}

std::optional<std::u32string> frmDotMatrix::libraryCharacters()
{
    switch (ui.cboCharset->currentIndex()) {
    case Ascii: return asciiSlots();
    case Gb2312: return gb2312Slots();
    case TextBox: return chars_;
    default: break;
    }
    const SourceEncoding encoding = EncodingNames[std::size_t(std::max(0, ui.cboEncoding->currentIndex()))].value;
    QStringList texts;
    for (const QString &name : ui.txtSources->text().split(u';', Qt::SkipEmptyParts)) {
        QFile f(name);
        if (!f.open(QIODevice::ReadOnly)) {
            tell(toQString(texts::CannotRead).arg(name, f.errorString()));
            return std::nullopt;
        }
        texts << decodeSource(f.readAll(), encoding);
    }
    return usedCharacters(texts);
}

void frmDotMatrix::writeLibrary()
{
    if (job_)
        return;
    const std::optional<std::u32string> chars = libraryCharacters();
    if (!chars)
        return;
    if (chars->empty()) {
        tell(toQString(texts::NoCharacters));
        return;
    }
    libraryFile_ = files_->save(this, toQString(texts::LibraryTitle), toQString(texts::AnyFilter));
    if (libraryFile_.isEmpty())
        return;
    job_ = std::make_unique<LibraryJob>(*chars, textStyle(), layout());
    ui.barProgress->setRange(0, int(chars->size()));
    ui.barProgress->setValue(0);
    connect(job_.get(), &LibraryJob::progress, this, [this](int done, int) { ui.barProgress->setValue(done); });
    connect(job_.get(), &LibraryJob::finished, this, [this](const std::optional<Sheet> &sheet) { libraryFinished(sheet); });
    ui.cmdLibrary->setEnabled(false);
    ui.cmdCancel->setEnabled(true);
}

void frmDotMatrix::libraryFinished(const std::optional<Sheet> &sheet)
{
    // The job is done; it goes once control is back in the event loop.
    job_.release()->deleteLater();
    ui.cmdLibrary->setEnabled(true);
    ui.cmdCancel->setEnabled(false);
    if (!sheet) {
        ui.barProgress->setValue(0);
        tell(toQString(texts::Cancelled));
        return;
    }
    saveBytes(libraryFile_, write(*sheet, writeOptions()));
}
