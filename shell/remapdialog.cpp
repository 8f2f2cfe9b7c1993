// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "remapdialog.h"

#include "dialects.h"
#include "remaptable.h"

#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

QComboBox *polarityBox(QWidget *parent, const QString &name)
{
    auto *box = new QComboBox(parent);
    box->addItem(QStringLiteral("共阴"), int(segcalc::Polarity::CommonCathode));
    box->addItem(QStringLiteral("共阳"), int(segcalc::Polarity::CommonAnode));
    box->setAccessibleName(name);
    return box;
}

QLineEdit *linesBox(QWidget *parent, const QString &name)
{
    auto *box = new QLineEdit(QStringLiteral("01234567"), parent);
    // Eight port lines; whether they form a permutation is told as a fault.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,8}")), box));
    box->setToolTip(QStringLiteral("a b c d e f g dp 的口线号，与 P(0)～P(7) 上的数字相同"));
    box->setAccessibleName(name);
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

segcalc::Polarity polarityOf(const QComboBox *box) { return segcalc::Polarity(box->currentData().toInt()); }

} // namespace

RemapDialog::RemapDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RemapDialog"));
    setWindowTitle(QStringLiteral("转换码表"));

    table_ = new QPlainTextEdit(this);
    table_->setAccessibleName(QStringLiteral("原码表"));
    table_->setPlaceholderText(QStringLiteral("粘贴码表：C、Keil、SDCC、avr-gcc、汇编 DB、Verilog，或十六进制、十进制、二进制的字节"));
    fromLines_ = linesBox(this, QStringLiteral("原接线"));
    fromPolarity_ = polarityBox(this, QStringLiteral("原极性"));
    toLines_ = linesBox(this, QStringLiteral("新接线"));
    toPolarity_ = polarityBox(this, QStringLiteral("新极性"));
    dialect_ = new QComboBox(this);
    dialect_->setAccessibleName(QStringLiteral("格式"));
    for (const segcalc::Dialect &d : segcalc::dialects())
        if (d.caption)
            dialect_->addItem(QString::fromUtf16(d.caption), QString::fromLatin1(d.key));
    result_ = new QPlainTextEdit(this);
    result_->setReadOnly(true);
    result_->setAccessibleName(QStringLiteral("新码表"));
    shows_ = new QPlainTextEdit(this);
    shows_->setReadOnly(true);
    shows_->setAccessibleName(QStringLiteral("显示"));
    fault_ = new QLabel(this);
    fault_->setAccessibleName(QStringLiteral("错误"));
    QPalette pal = fault_->palette();
    pal.setColor(QPalette::WindowText, Qt::red);
    fault_->setPalette(pal);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("原码表(&T):"), table_);
    form->addRow(QStringLiteral("原接线(&F):"), wiringRow(this, fromLines_, fromPolarity_));
    form->addRow(QStringLiteral("新接线(&N):"), wiringRow(this, toLines_, toPolarity_));
    form->addRow(QStringLiteral("格式(&D):"), dialect_);
    form->addRow(QStringLiteral("新码表(&R):"), result_);
    form->addRow(QStringLiteral("显示(&S):"), shows_);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *copy = buttons->addButton(QStringLiteral("复制(&C)"), QDialogButtonBox::ActionRole);
    buttons->addButton(QStringLiteral("关闭"), QDialogButtonBox::RejectRole);
    connect(copy, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(result()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(fault_);
    layout->addWidget(buttons);
    resize(560, 460);

    connect(table_, &QPlainTextEdit::textChanged, this, &RemapDialog::update);
    for (QLineEdit *lines : {fromLines_, toLines_})
        connect(lines, &QLineEdit::textChanged, this, &RemapDialog::update);
    for (QComboBox *box : {fromPolarity_, toPolarity_, dialect_})
        connect(box, &QComboBox::currentIndexChanged, this, &RemapDialog::update);
}

void RemapDialog::start(const QString &table, const segcalc::Wiring &target)
{
    toLines_->setText(segcalc::linesText(target.lines));
    toPolarity_->setCurrentIndex(toPolarity_->findData(int(target.polarity)));
    table_->setPlainText(table);
    update();
    show();
    raise();
    activateWindow();
}

QString RemapDialog::result() const { return result_->toPlainText(); }
QString RemapDialog::shows() const { return shows_->toPlainText(); }
QString RemapDialog::fault() const { return fault_->text(); }

void RemapDialog::update()
{
    segcalc::RemapRequest request;
    request.table = table_->toPlainText();
    request.fromLines = fromLines_->text();
    request.fromPolarity = polarityOf(fromPolarity_);
    request.toLines = toLines_->text();
    request.toPolarity = polarityOf(toPolarity_);
    request.dialect = dialect_->currentData().toString();
    const segcalc::RemapResult out = segcalc::remapTable(request);
    fault_->setText(out.fault);
    if (!out.fault.isEmpty())
        return;
    result_->setPlainText(out.text);
    shows_->setPlainText(out.shows.join(u'\n'));
}
