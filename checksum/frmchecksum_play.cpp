// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The window's handlers: what the user gives into the checksum library, what
// it gives back into the controls.
#include "frmchecksum.h"

#include "catalogue.h"
#include "checksumtexts.h"
#include "codegen.h"
#include "input.h"
#include "textout.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

using namespace checksum;
namespace t = checksumtexts;

namespace {

QString s(std::u16string_view v) { return QString::fromUtf16(v.data(), qsizetype(v.size())); }

enum InputKind { Hex, Utf8, Gb2312, Ascii, File };

} // namespace

std::optional<CrcParams> frmChecksum::customParams() const
{
    CrcParams p;
    p.width = ui.spnWidth->value();
    const auto poly = parseNumber(ui.txtPoly->text(), p.width);
    const auto init = parseNumber(ui.txtInit->text(), p.width);
    const auto xorout = parseNumber(ui.txtXorout->text(), p.width);
    if (!poly || (*poly & 1) == 0 || !init || !xorout)
        return std::nullopt;
    p.poly = *poly;
    p.init = *init;
    p.xorout = *xorout;
    p.refin = ui.chkRefin->isChecked();
    p.refout = ui.chkRefout->isChecked();
    return p;
}

std::optional<Algorithm> frmChecksum::algorithm()
{
    const QListWidgetItem *item = ui.lstAlgorithm->currentItem();
    if (!item)
        return std::nullopt;
    const QString key = item->data(Qt::UserRole).toString();
    if (key.startsWith(QLatin1String("sum:")))
        return Algorithm::sum(*sumKind(key.mid(4)));
    if (key != QLatin1String("custom"))
        return Algorithm::of(*findModel(key));
    const std::optional<CrcParams> p = customParams();
    if (!p) {
        showFault(QStringLiteral("多项式须为奇数, 各参数须在 %1 位以内").arg(ui.spnWidth->value()));
        return std::nullopt;
    }
    return Algorithm::crc(*p);
}

void frmChecksum::filterAlgorithms(const QString &text)
{
    QListWidgetItem *firstShown = nullptr;
    for (int i = 0; i < ui.lstAlgorithm->count(); ++i) {
        QListWidgetItem *item = ui.lstAlgorithm->item(i);
        const QString key = item->data(Qt::UserRole).toString();
        const CrcModel *m = findModel(key);
        const bool shown = text.isEmpty() || item->text().contains(text, Qt::CaseInsensitive) || (m && modelMatches(*m, text));
        item->setHidden(!shown);
        if (shown && !firstShown)
            firstShown = item;
    }
    if (firstShown && (!ui.lstAlgorithm->currentItem() || ui.lstAlgorithm->currentItem()->isHidden()))
        ui.lstAlgorithm->setCurrentItem(firstShown);
}

void frmChecksum::algorithmChanged()
{
    const QListWidgetItem *item = ui.lstAlgorithm->currentItem();
    const bool custom = item && item->data(Qt::UserRole).toString() == QLatin1String("custom");
    for (QWidget *w : std::initializer_list<QWidget *>{ui.spnWidth, ui.txtPoly, ui.txtInit, ui.txtXorout, ui.chkRefin, ui.chkRefout})
        w->setEnabled(custom);
    recompute();
}

std::optional<std::vector<std::uint8_t>> frmChecksum::inputBytes()
{
    const QString text = ui.txtInput->toPlainText();
    Parsed p;
    switch (ui.cboInputKind->currentIndex()) {
    case Hex: p = parseHex(text); break;
    case Utf8: p = parseText(text, TextEncoding::Utf8); break;
    case Gb2312: p = parseText(text, TextEncoding::Gb2312); break;
    default: p = parseText(text, TextEncoding::Ascii); break;
    }
    if (p.fault.isEmpty())
        p = applyRange(std::move(p.bytes), {std::uint64_t(ui.spnSkip->value()), std::uint64_t(ui.spnStopBefore->value())});
    if (!p.fault.isEmpty()) {
        showFault(p.fault.zh);
        return std::nullopt;
    }
    return std::move(p.bytes);
}

void frmChecksum::recompute()
{
    if (!ui.root)
        return;
    const bool file = ui.cboInputKind->currentIndex() == File;
    ui.txtInput->setEnabled(!file);
    ui.txtFile->setEnabled(file);
    ui.cmdBrowse->setEnabled(file);
    ui.prgFile->setVisible(file);
    ui.cmdVerify->setEnabled(!file);
    ui.lblVerify->clear();
    showFault({});
    showCode();
    const std::optional<Algorithm> a = algorithm();
    if (!a)
        return clearValue();
    if (file)
        return startFile(*a);
    const auto bytes = inputBytes();
    if (!bytes)
        return clearValue();
    showValue(*a, compute(*a, *bytes), &*bytes);
}

void frmChecksum::showValue(const Algorithm &a, std::uint64_t value, const std::vector<std::uint8_t> *bytes)
{
    const int w = a.width();
    ui.txtHex->setText(hexValue(value, checkBytes(w) * 2));
    ui.txtDec->setText(QString::number(value));
    ui.txtBin->setText(binaryValue(value, w));
    const bool lowIsProtocol = a.wireOrder() == ByteOrder::LowFirst;
    ui.lblLowFirst->setText(s(t::lowFirst).chopped(1) + (lowIsProtocol ? s(t::protocolMark) : QString()) + u':');
    ui.lblHighFirst->setText(s(t::highFirst).chopped(1) + (!lowIsProtocol ? s(t::protocolMark) : QString()) + u':');
    ui.txtLowFirst->setText(hexBytes(checkBytesOf(a, value, ByteOrder::LowFirst)));
    ui.txtHighFirst->setText(hexBytes(checkBytesOf(a, value, ByteOrder::HighFirst)));
    ui.txtFrame->setText(bytes ? hexBytes(appendCheck(a, *bytes, a.wireOrder())) : QString());
}

void frmChecksum::clearValue()
{
    for (QLineEdit *e : {ui.txtHex, ui.txtDec, ui.txtBin, ui.txtLowFirst, ui.txtHighFirst, ui.txtFrame})
        e->clear();
}

void frmChecksum::showFault(const QString &fault)
{
    ui.lblFault->setText(fault.isEmpty() ? QString() : s(t::faultPrefix) + fault);
}

void frmChecksum::verifyInput()
{
    const std::optional<Algorithm> a = algorithm();
    const auto bytes = inputBytes();
    if (!a || !bytes)
        return;
    const Verification v = verifyFrame(*a, *bytes, a->wireOrder());
    if (!v.longEnough) {
        ui.lblVerify->setText(s(t::wrong) + QStringLiteral(": ") + s(t::tooShort));
        return;
    }
    const int digits = checkBytes(a->width()) * 2;
    QString text = v.matches ? s(t::right) : s(t::wrong) + QStringLiteral(": 收到 %1, 算得 %2").arg(hexValue(v.received, digits), hexValue(v.computed, digits));
    if (v.matches && v.residueMatches && *v.residueMatches)
        text += s(t::residueMatches);
    ui.lblVerify->setText(text);
}

void frmChecksum::startFile(const Algorithm &a)
{
    const QString path = ui.txtFile->text();
    clearValue();
    if (path.isEmpty())
        return;
    const Range range{std::uint64_t(ui.spnSkip->value()), std::uint64_t(ui.spnStopBefore->value())};
    ui.prgFile->setValue(0);
    startJob([this, a, path, range] {
        Checker c(a);
        int shown = -1;
        const InputFault f = readFileChunks(path, range, [&](ByteSpan bytes) { c.update(bytes); },
                                            [&](std::uint64_t done, std::uint64_t total) {
                                                const int percent = total ? int(done * 100 / total) : 100;
                                                if (percent != shown)
                                                    post([this, percent] { ui.prgFile->setValue(percent); });
                                                shown = percent;
                                                return !cancel_.load();
                                            });
        const std::uint64_t value = c.value();
        post([this, a, f, value] {
            ui.prgFile->setValue(100);
            if (!f.isEmpty())
                return showFault(f.zh);
            showValue(a, value, nullptr);
        });
    });
}

void frmChecksum::startIdentify()
{
    std::vector<Frame> frames;
    for (const QString &line : ui.txtFrames->toPlainText().split(u'\n', Qt::SkipEmptyParts)) {
        if (line.trimmed().isEmpty())
            continue;
        const Parsed p = parseHex(line);
        if (!p.fault.isEmpty())
            return ui.lblSearch->setText(s(t::faultPrefix) + p.fault.zh);
        frames.push_back(p.bytes);
    }
    if (frames.empty() || frames.size() > 4)
        return ui.lblSearch->setText(s(t::tooManyFrames));
    ui.lstMatches->clear();
    matches_.clear();
    ui.prgSearch->setValue(0);
    ui.lblSearch->clear();
    startJob([this, frames] {
        std::vector<Match> found = identifyKnown(frames);
        QString note;
        if (found.empty()) {
            post([this] { ui.lblSearch->setText(s(t::searching)); });
            const SearchResult r = searchParameters(frames, 16, {[this](int percent) { post([this, percent] { ui.prgSearch->setValue(percent); }); }, &cancel_});
            found = r.matches;
            note = r.cancelled ? s(t::cancelled) : r.needsThreeFrames ? s(t::needThree) : found.empty() ? s(t::noMatch) : QString();
        }
        post([this, found, note] { showMatches(found, note); });
    });
    // After startJob, which puts the buttons of a stopped search back.
    ui.cmdIdentify->setEnabled(false);
    ui.cmdCancel->setEnabled(true);
}

void frmChecksum::showMatches(const std::vector<Match> &matches, const QString &note)
{
    matches_ = matches;
    for (const Match &m : matches)
        ui.lstMatches->addItem(matchLine(m, true));
    if (!matches.empty())
        ui.lstMatches->setCurrentRow(0);
    ui.prgSearch->setValue(100);
    ui.lblSearch->setText(note);
    ui.cmdIdentify->setEnabled(true);
    ui.cmdCancel->setEnabled(false);
}

void frmChecksum::useMatch()
{
    const int row = ui.lstMatches->currentRow();
    if (row < 0 || row >= int(matches_.size()))
        return;
    const Algorithm &a = matches_[std::size_t(row)].algorithm;
    QString key = QStringLiteral("custom");
    if (a.model)
        key = QString::fromLatin1(a.model->name.data(), qsizetype(a.model->name.size()));
    else if (!a.crcParams())
        key = QStringLiteral("sum:") + QLatin1String(sumInfo(std::get<SumKind>(a.kind)).key);
    ui.txtSearch->clear();
    for (int i = 0; i < ui.lstAlgorithm->count(); ++i)
        if (ui.lstAlgorithm->item(i)->data(Qt::UserRole).toString() == key)
            ui.lstAlgorithm->setCurrentRow(i);
    if (const CrcParams *p = a.crcParams(); p && !a.model) {
        ui.spnWidth->setValue(p->width);
        ui.txtPoly->setText(hexValue(p->poly, (p->width + 3) / 4));
        ui.txtInit->setText(hexValue(p->init, (p->width + 3) / 4));
        ui.txtXorout->setText(hexValue(p->xorout, (p->width + 3) / 4));
        ui.chkRefin->setChecked(p->refin);
        ui.chkRefout->setChecked(p->refout);
    }
    ui.tabs->setCurrentIndex(0);
}

void frmChecksum::showCode()
{
    const QListWidgetItem *item = ui.lstAlgorithm->currentItem();
    if (!item)
        return;
    const QString key = item->data(Qt::UserRole).toString();
    std::optional<CrcParams> p;
    QString name = key;
    if (const CrcModel *m = findModel(key))
        p = m->params;
    else if (key == QLatin1String("custom") && (p = customParams()))
        name = Algorithm::crc(*p).name();
    if (!p)
        return ui.txtCode->setPlainText(s(t::codeOnlyCrc));
    const auto dialect = codeDialect(ui.cboDialect->currentData().toString()).value_or(CodeDialect::C99);
    ui.txtCode->setPlainText(generateCode(*p, name, dialect, ui.cboStyle->currentIndex() == 0 ? CodeStyle::Table : CodeStyle::Bitwise));
}

void frmChecksum::browse()
{
    const QString path = QFileDialog::getOpenFileName(this, s(t::chooseFile), ui.txtFile->text());
    if (path.isEmpty())
        return;
    ui.txtFile->setText(path);
    recompute();
}

void frmChecksum::copy(const QString &text)
{
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}
