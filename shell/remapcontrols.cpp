// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "remapcontrols.h"

#include "dialects.h"
#include "placement.h"
#include "remaptexts.h"
#include "wiring.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTextCursor>

namespace remap {

namespace {

using platform::toQString;

// A new control with its object name and what a screen reader calls it.
template <typename W>
W *make(QWidget *parent, const char *object, std::u16string_view name)
{
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(object));
    w->setAccessibleName(toQString(name));
    return w;
}

QComboBox *polarityBox(QWidget *parent, const char *object, std::u16string_view name)
{
    auto *box = make<QComboBox>(parent, object, name);
    box->addItem(toQString(CommonCathode), int(segcalc::Polarity::CommonCathode));
    box->addItem(toQString(CommonAnode), int(segcalc::Polarity::CommonAnode));
    return box;
}

QLineEdit *linesBox(QWidget *parent, const char *object, std::u16string_view name)
{
    auto *box = make<QLineEdit>(parent, object, name);
    box->setText(QStringLiteral("01234567"));
    // Eight port lines; whether they form a permutation is told as a fault.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,8}")), box));
    box->setToolTip(toQString(LinesTip));
    return box;
}

// A result box: read-only, yet the keyboard reaches it and selects in it, so
// its text can be copied in part.
QPlainTextEdit *resultBox(QWidget *parent, const char *object, std::u16string_view name)
{
    auto *box = make<QPlainTextEdit>(parent, object, name);
    box->setReadOnly(true);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setFocusPolicy(Qt::StrongFocus);
    box->setTabChangesFocus(true);
    return box;
}

QWidget *wiringRow(QWidget *parent, QLineEdit *lines, QComboBox *polarity)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lines, 1);
    layout->addWidget(polarity);
    return row;
}

// A row label whose mnemonic gives the focus to `buddy`, the first control
// of its row.
void addRow(QFormLayout *form, std::u16string_view caption, QWidget *field, QWidget *buddy)
{
    auto *label = new QLabel(toQString(caption), field->parentWidget());
    label->setBuddy(buddy);
    form->addRow(label, field);
}

} // namespace

void TableBox::insertFromMimeData(const QMimeData *source)
{
    const QTextCursor cursor = textCursor();
    const qsizetype kept = document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart());
    const qsizetype length = kept + (source->hasText() ? source->text().size() : 0);
    if (length > TableLimit) {
        if (refused)
            refused(length);
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

void RemapControls::build(QDialog *dialog)
{
    buildInputs(dialog);
    buildResults(dialog);
    layOut(dialog);
    const std::array<QWidget *, 10> order{table,      fromLines, fromPolarity, toLines, toPolarity,
                                          dialect,    result,    shows,        copy,    close};
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void RemapControls::buildInputs(QDialog *dialog)
{
    table = make<TableBox>(dialog, "table", TableName);
    table->setPlaceholderText(toQString(TablePlaceholder));
    // A table holds no tabs worth typing; Tab leaves the box.
    table->setTabChangesFocus(true);
    fromLines = linesBox(dialog, "fromLines", FromLinesName);
    fromPolarity = polarityBox(dialog, "fromPolarity", FromPolarityName);
    toLines = linesBox(dialog, "toLines", ToLinesName);
    toPolarity = polarityBox(dialog, "toPolarity", ToPolarityName);
    dialect = make<QComboBox>(dialog, "dialect", DialectName);
    for (const segcalc::Dialect &d : segcalc::dialects())
        if (d.caption)
            dialect->addItem(QString::fromUtf16(d.caption), QString::fromLatin1(d.key));
}

void RemapControls::buildResults(QDialog *dialog)
{
    result = resultBox(dialog, "result", ResultName);
    shows = resultBox(dialog, "shows", ShowsName);
    fault = make<QLabel>(dialog, "fault", FaultName);
    QPalette pal = fault->palette();
    pal.setColor(QPalette::WindowText, Qt::red);
    fault->setPalette(pal);
}

void RemapControls::layOut(QDialog *dialog)
{
    auto *form = new QFormLayout;
    addRow(form, TableLabel, table, table);
    addRow(form, FromLabel, wiringRow(dialog, fromLines, fromPolarity), fromLines);
    addRow(form, ToLabel, wiringRow(dialog, toLines, toPolarity), toLines);
    addRow(form, DialectLabel, dialect, dialect);
    addRow(form, ResultLabel, result, result);
    addRow(form, ShowsLabel, shows, shows);

    auto *buttons = new QDialogButtonBox(dialog);
    copy = buttons->addButton(toQString(CopyCaption), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("copy"));
    close = buttons->addButton(toQString(CloseCaption), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("close"));
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);

    auto *layout = new QVBoxLayout(dialog);
    layout->addLayout(form);
    layout->addWidget(fault);
    layout->addWidget(buttons);
}

} // namespace remap
