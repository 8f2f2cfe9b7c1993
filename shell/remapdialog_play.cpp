// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The re-map dialog at work: each change of the input posts a job to the
// worker thread; its answer fills the result boxes or, for bad input,
// empties them and disables 复制.
#include "remapdialog.h"

#include "placement.h"
#include "remaptexts.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// How much of a long result the boxes show, so that laying them out stays
// quick; 复制 takes the whole table.
constexpr qsizetype ShownLines = 200;
constexpr qsizetype ShownCharacters = 4000;
// Changes this close together make one job: a burst of typing re-maps once.
constexpr int SettleMs = 30;

segcalc::Polarity polarityOf(const QComboBox *box) { return segcalc::Polarity(box->currentData().toInt()); }

// The first part of a long text, cut after a whole item where it can be, and
// the line "…".
QString shownPart(const QString &text)
{
    if (text.size() <= ShownCharacters)
        return text;
    QString part = text.left(ShownCharacters);
    if (const qsizetype cut = part.lastIndexOf(QRegularExpression(QStringLiteral("\\s"))); cut > 0)
        part.truncate(cut);
    return part + u'\n' + platform::toQString(remap::Elided);
}

} // namespace

void RemapDialog::connectControls()
{
    settle_.setSingleShot(true);
    settle_.setInterval(SettleMs);
    connect(&settle_, &QTimer::timeout, this, &RemapDialog::post);
    connect(ui.table, &QPlainTextEdit::textChanged, this, &RemapDialog::inputChanged);
    for (QLineEdit *lines : {ui.fromLines, ui.toLines})
        connect(lines, &QLineEdit::textChanged, this, &RemapDialog::inputChanged);
    for (QComboBox *box : {ui.fromPolarity, ui.toPolarity, ui.dialect})
        connect(box, &QComboBox::currentIndexChanged, this, &RemapDialog::inputChanged);
    ui.table->refused = [this](qsizetype length) { refusePaste(length); };
    connect(ui.copy, &QPushButton::clicked, this, &RemapDialog::copyResult);
}

segcalc::RemapRequest RemapDialog::request() const
{
    segcalc::RemapRequest r;
    r.table = ui.table->toPlainText();
    r.fromLines = ui.fromLines->text();
    r.fromPolarity = polarityOf(ui.fromPolarity);
    r.toLines = ui.toLines->text();
    r.toPolarity = polarityOf(ui.toPolarity);
    r.dialect = ui.dialect->currentData().toString();
    r.showLimit = ShownLines;
    return r;
}

void RemapDialog::inputChanged()
{
    refusal_.clear();
    latest_->store(++generation_);
    settle_.start();
}

// A table past the limit is not re-mapped: laying out its results would hold
// up the window.
std::optional<segcalc::RemapResult> RemapDialog::tooLarge() const
{
    const qsizetype length = ui.table->document()->characterCount() - 1;
    if (length <= remap::TableLimit)
        return std::nullopt;
    segcalc::RemapResult out;
    out.fault = platform::toQString(remap::TooLarge).arg(remap::TableLimit).arg(length);
    return out;
}

void RemapDialog::post()
{
    if (const auto refused = tooLarge()) {
        answer(*refused, generation_);
        return;
    }
    // The worker reads only its own copies; `this` is just where the answer goes.
    QMetaObject::invokeMethod(workerContext_, [this, request = request(), generation = generation_,
                                               latest = latest_] {
        if (latest->load() != generation)
            return;
        segcalc::RemapResult out = segcalc::remapTable(request);
        QMetaObject::invokeMethod(this, [this, out = std::move(out), generation] { answer(out, generation); });
    });
}

void RemapDialog::answer(const segcalc::RemapResult &out, quint64 generation)
{
    if (generation != generation_)
        return;
    shown_ = generation;
    result_ = out.fault.isEmpty() ? out.text : QString();
    ui.fault->setText(refusal_.isEmpty() ? out.fault : refusal_);
    ui.result->setPlainText(shownPart(result_));
    ui.shows->setPlainText(out.shows.join(u'\n'));
    ui.copy->setEnabled(out.fault.isEmpty());
}

// The paste is refused and the table stays as it was, and so do its results.
void RemapDialog::refusePaste(qsizetype length)
{
    refusal_ = platform::toQString(remap::TooLarge).arg(remap::TableLimit).arg(length);
    ui.fault->setText(refusal_);
}

void RemapDialog::copyResult()
{
    // Within the table limit a re-map takes milliseconds, so a click right
    // after a change waits for no worker: the window makes it itself.
    if (!isSettled()) {
        settle_.stop();
        const auto refused = tooLarge();
        answer(refused ? *refused : segcalc::remapTable(request()), generation_);
    }
    if (!result_.isEmpty())
        QGuiApplication::clipboard()->setText(result_);
}
