// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// What the studio's controls do: the working glyph set and its editing, the
// text on the module, the bytes it becomes, the preview and the table check.
#include "frmsegfont.h"

#include "dialects.h"
#include "digiteditor.h"
#include "segfonttexts.h"
#include "segtext.h"
#include "units.h"
#include "wiring.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace segstudio;
using segcalc::DigitKind;
using segcalc::Mask;

namespace {

QString glyphCaption(const segcalc::UserGlyph &g, DigitKind kind)
{
    const QString shown = g.ch == U' ' ? QStringLiteral("␠") : QString::fromUcs4(&g.ch, 1);
    return QStringLiteral("%1    %2").arg(shown, segcalc::segmentList(kind, g.mask));
}

// Keeps `count` small digits in a box, making or dropping the difference.
void resizeViews(QWidget *box, std::vector<DigitView *> &views, std::size_t count, int columns)
{
    auto *grid = qobject_cast<QGridLayout *>(box->layout());
    while (views.size() > count) {
        delete views.back();
        views.pop_back();
    }
    while (views.size() < count) {
        auto *v = new DigitView(box);
        const int i = int(views.size());
        if (grid)
            grid->addWidget(v, i / columns, i % columns);
        else
            box->layout()->addWidget(v);
        views.push_back(v);
    }
}

void note(QLabel *label, const QString &text)
{
    label->setText(text);
    QPalette p = label->palette();
    // The warning red, lightened where the window is dark, as the main
    // window's status line is.
    p.setColor(QPalette::WindowText, text.isEmpty() ? label->parentWidget()->palette().color(QPalette::WindowText)
                                   : platform::lightenedOnDark(p.color(QPalette::Window), QColor(190, 0, 0)));
    label->setPalette(p);
}

} // namespace

void frmSegFont::chooseKind()
{
    fillSets();
    fillDrivers();
    chooseSet();
}

void frmSegFont::chooseSet()
{
    const auto sets = segcalc::glyphSets();
    const int index = ui.set->currentData().toInt();
    if (index < 0 || std::size_t(index) >= sets.size())
        return;
    const segcalc::GlyphSet &set = sets[std::size_t(index)];
    working_ = {set.kind, {}};
    ownGlyphs_.assign(set.glyphs.begin(), set.glyphs.end());
    for (const segcalc::FontGlyph &g : set.glyphs)
        working_.glyphs.push_back({g.ch, g.mask});
    ui.editor->setKind(set.kind);
    showGlyphList();
    update();
}

void frmSegFont::showGlyphList()
{
    const QSignalBlocker quiet(ui.glyphs);
    const int row = std::max(0, ui.glyphs->currentRow());
    ui.glyphs->clear();
    for (const segcalc::UserGlyph &g : working_.glyphs)
        ui.glyphs->addItem(glyphCaption(g, working_.kind));
    ui.glyphs->setCurrentRow(std::min(row, ui.glyphs->count() - 1));
    chooseGlyph();
}

void frmSegFont::chooseGlyph()
{
    const int row = ui.glyphs->currentRow();
    if (row < 0 || std::size_t(row) >= working_.glyphs.size())
        return;
    const segcalc::UserGlyph &g = working_.glyphs[std::size_t(row)];
    {
        const QSignalBlocker quiet(ui.editor);
        ui.editor->setMask(g.mask);
    }
    const QSignalBlocker quiet(ui.variant);
    ui.variant->clear();
    ui.variant->addItem(texts::ownForm, QVariant::fromValue(uint(ownGlyphs_[std::size_t(row)].mask)));
    const auto sets = segcalc::glyphSets();
    const segcalc::GlyphSet &set = sets[std::size_t(ui.set->currentData().toInt())];
    for (const segcalc::GlyphVariant &v : set.variants)
        if (v.ch == g.ch)
            ui.variant->addItem(QString::fromUtf16(v.name.data(), qsizetype(v.name.size())), QVariant::fromValue(uint(v.mask)));
    ui.variant->setEnabled(ui.variant->count() > 1);
    ui.variant->setCurrentIndex(std::max(0, ui.variant->findData(QVariant::fromValue(uint(g.mask)))));
    const Mask own = ownGlyphs_[std::size_t(row)].mask;
    const char32_t same = ownGlyphs_[std::size_t(row)].sameAs;
    ui.variantNote->setText(g.mask == own ? (same ? texts::sameAs.arg(QString::fromUcs4(&same, 1)) : QString())
                                          : segcalc::segmentList(working_.kind, g.mask ^ own));
}

// A variant differs from the set's own form in the segments the note names.
void frmSegFont::chooseVariant()
{
    editGlyph(Mask(ui.variant->currentData().toUInt()));
    const QSignalBlocker quiet(ui.editor);
    ui.editor->setMask(Mask(ui.variant->currentData().toUInt()));
}

void frmSegFont::editGlyph(Mask mask)
{
    const int row = ui.glyphs->currentRow();
    if (row < 0 || std::size_t(row) >= working_.glyphs.size())
        return;
    segcalc::UserGlyph &g = working_.glyphs[std::size_t(row)];
    g.mask = mask;
    ui.glyphs->item(row)->setText(glyphCaption(g, working_.kind));
    chooseGlyph();
    update();
}


std::optional<segcalc::DriverPreset> frmSegFont::currentDriver(QString &fault) const
{
    const int index = ui.driver->currentData().toInt();
    ui.wiring->setEnabled(index < 0 && working_.kind == DigitKind::Seven);
    if (index >= 0)
        return segcalc::driverPresets()[std::size_t(index)];
    if (working_.kind != DigitKind::Seven)
        return segcalc::plainPreset(working_.kind);
    const auto lines = segcalc::parseLines(ui.wiring->text());
    if (!lines) {
        fault = texts::badWiring;
        return std::nullopt;
    }
    segcalc::Wiring w;
    w.lines = *lines;
    return segcalc::wiredPreset(w);
}

void frmSegFont::update()
{
    QString fault;
    const std::optional<segcalc::DriverPreset> driver = currentDriver(fault);
    std::vector<segcalc::FontGlyph> glyphs;
    for (const segcalc::UserGlyph &g : working_.glyphs)
        glyphs.push_back({g.ch, g.mask});
    const segcalc::GlyphSet set{u"working", u"", working_.kind, glyphs, {}};
    const int count = ui.digits->value();
    const bool still = ui.frames->currentIndex() == 0;
    const segcalc::TextLayout t = segcalc::layoutText(ui.text->text(), set, still ? count : 0,
                                                      ui.align->currentIndex() ? segcalc::Align::Right : segcalc::Align::Left);
    QString shown;
    for (qsizetype i : t.unknown)
        shown += ui.text->text().at(i);
    const std::vector<std::vector<Mask>> frames = still ? std::vector<std::vector<Mask>>{t.digits}
                                                : ui.frames->currentIndex() == 1 ? segcalc::scrollFrames(t.digits, count)
                                                                                 : segcalc::blinkFrames(t.digits);
    std::vector<int> order;
    if (!fault.isEmpty() || ui.order->text().isEmpty()) {
    } else if (const auto parsed = segcalc::parseOrder(ui.order->text(), frames.empty() ? 0 : int(frames.front().size()))) {
        order = *parsed;
    } else {
        fault = texts::badOrder.arg(frames.empty() ? 0 : frames.front().size());
    }
    std::vector<std::uint8_t> bytes;
    for (const std::vector<Mask> &frame : frames) {
        if (!fault.isEmpty() || !driver)
            break;
        const segcalc::WireWords w = segcalc::wireWords(*driver, frame, order, ui.anode->isChecked());
        if (w.tooManyDigits) {
            fault = texts::tooManyDigits.arg(QString::fromUtf16(driver->key.data(), qsizetype(driver->key.size()))).arg(driver->wordBits);
            break;
        }
        if (w.missing) {
            fault = texts::notShown.arg(QString::fromUtf16(driver->key.data(), qsizetype(driver->key.size()))).arg(*w.missing + 1);
            break;
        }
        const int byteOrder = ui.byteOrder->currentIndex();
        const std::vector<std::uint8_t> b = segcalc::wireBytes(*driver, w.words,
                                                               byteOrder ? std::optional<bool>(byteOrder == 1) : std::nullopt);
        bytes.insert(bytes.end(), b.begin(), b.end());
    }
    // Bad input leaves nothing to copy: no stale bytes are shown.
    const bool sound = fault.isEmpty();
    const segcalc::Dialect *dialect = segcalc::dialect(ui.format->currentData().toString());
    ui.output->setPlainText(sound && dialect ? dialect->write(bytes) : QString());
    ui.copy->setEnabled(sound && !bytes.empty());
    note(ui.textNote, !sound ? fault
                      : !shown.isEmpty() ? texts::cannotShow.arg(shown)
                      : t.tooLong ? texts::tooLong.arg(count) : QString());
    showFrames(frames);
    checkTable();
}

void frmSegFont::showFrames(const std::vector<std::vector<Mask>> &frames)
{
    frames_ = frames;
    frame_ = 0;
    showFrame();
}

void frmSegFont::showFrame()
{
    if (frames_.empty())
        return;
    const std::vector<Mask> &f = frames_[frame_ % frames_.size()];
    resizeViews(ui.previewRow, ui.preview, f.size(), int(f.size()));
    for (std::size_t i = 0; i < f.size(); ++i)
        ui.preview[i]->show(working_.kind, f[i]);
    frame_ = (frame_ + 1) % frames_.size();
}

void frmSegFont::togglePlay(bool on)
{
    ui.play->setText(on ? texts::stop : texts::play);
    if (on && isVisible()) {
        player_.start(ui.speed->value());
    } else {
        player_.stop();
        frame_ = 0;
        showFrame();
    }
}

void frmSegFont::checkTable()
{
    QString fault;
    const std::optional<segcalc::DriverPreset> driver = currentDriver(fault);
    const QString text = ui.table->toPlainText();
    std::vector<Mask> shown;
    if (!text.trimmed().isEmpty() && driver) {
        const segcalc::TableRead t = segcalc::readTable(text);
        fault = t.fault.isEmpty() ? QString() : texts::tableFault.arg(t.fault);
        const std::size_t width = std::size_t(std::max(1, driver->wordBits / 8));
        for (std::size_t i = 0; t.fault.isEmpty() && i + width <= t.bytes.size() && shown.size() < 256; i += width) {
            std::uint32_t w = 0;
            for (std::size_t b = 0; b < width; ++b)
                w |= std::uint32_t(t.bytes[i + b]) << (8 * (driver->lowByteFirst ? b : width - 1 - b));
            shown.push_back(segcalc::decodeWord(*driver, w, ui.anode->isChecked()));
        }
    }
    note(ui.tableNote, fault);
    resizeViews(ui.tableGrid, ui.tableViews, shown.size(), 16);
    for (std::size_t i = 0; i < shown.size(); ++i)
        ui.tableViews[i]->show(driver ? driver->kind : working_.kind, shown[i]);
}

void frmSegFont::copyOutput()
{
    QGuiApplication::clipboard()->setText(ui.output->toPlainText());
}

void frmSegFont::openSet()
{
    const QString name = QFileDialog::getOpenFileName(this, texts::openSet, {}, texts::setFiles);
    if (name.isEmpty())
        return;
    QFile file(name);
    const segcalc::UserSetRead read = file.open(QIODevice::ReadOnly)
                                          ? segcalc::readUserSet(QString::fromUtf8(file.read(1 << 20)))
                                          : segcalc::UserSetRead{{}, file.errorString()};
    if (!read.fault.isEmpty()) {
        note(ui.textNote, texts::fileFault.arg(read.fault));
        return;
    }
    ui.kind->setCurrentIndex(int(read.set.kind));
    working_ = read.set;
    ownGlyphs_.clear();
    for (const segcalc::UserGlyph &g : working_.glyphs)
        ownGlyphs_.push_back({g.ch, g.mask});
    ui.editor->setKind(working_.kind);
    showGlyphList();
    update();
}

void frmSegFont::saveSet()
{
    const QString name = QFileDialog::getSaveFileName(this, texts::saveSet, {}, texts::setFiles);
    if (name.isEmpty())
        return;
    QFile file(name);
    const QByteArray bytes = segcalc::writeUserSet(working_).toUtf8();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush())
        note(ui.textNote, texts::fileFault.arg(file.errorString()));
}
