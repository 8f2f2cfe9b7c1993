// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "checksumcontrols.h"

#include "catalogue.h"
#include "checksumtexts.h"
#include "codegen.h"
#include "sums.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QAbstractSpinBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace t = checksumtexts;

namespace {

QString s(std::u16string_view v) { return QString::fromUtf16(v.data(), qsizetype(v.size())); }

template <typename W>
W *named(W *w, const char *objectName, std::u16string_view accessible)
{
    w->setObjectName(QLatin1String(objectName));
    w->setAccessibleName(s(accessible));
    // A spin box takes the Tab stop and hands the focus to its edit, so the
    // edit is no second stop of the same name.
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
        if (auto *edit = spin->template findChild<QLineEdit *>()) {
            edit->setAccessibleName(s(accessible));
            edit->setFocusPolicy(Qt::NoFocus);
            spin->setFocusPolicy(Qt::WheelFocus);
        }
    return w;
}

QLineEdit *readOnly(QWidget *parent, const char *objectName, const QString &accessible)
{
    auto *e = new QLineEdit(parent);
    e->setReadOnly(true);
    e->setObjectName(QLatin1String(objectName));
    e->setAccessibleName(accessible);
    return e;
}

QLabel *buddyLabel(std::u16string_view text, QWidget *buddy, QWidget *parent)
{
    auto *l = new QLabel(s(text), parent);
    l->setBuddy(buddy);
    return l;
}

QWidget *row(QWidget *parent, std::initializer_list<QWidget *> widgets)
{
    auto *w = new QWidget(parent);
    auto *layout = new QHBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *x : widgets)
        layout->addWidget(x, x == *widgets.begin() ? 1 : 0);
    return w;
}

QString noColon(std::u16string_view v) { return s(v).remove(u':'); }

} // namespace

void ChecksumControls::build(QWidget *form)
{
    root = new QWidget(form);
    root->setObjectName(QStringLiteral("root"));
    tabs = named(new QTabWidget(root), "tabs", u"页");
    tabs->addTab(buildCompute(tabs), s(t::tabCompute));
    tabs->addTab(buildIdentify(tabs), s(t::tabIdentify));
    tabs->addTab(buildCode(tabs), s(t::tabCode));
    auto *layout = new QVBoxLayout(root);
    layout->addWidget(tabs);
    auto *outer = qobject_cast<QVBoxLayout *>(form->layout());
    if (!outer) {
        outer = new QVBoxLayout(form);
        outer->setContentsMargins(0, 0, 0, 0);
    }
    outer->addWidget(root);
}

QWidget *ChecksumControls::buildCompute(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QHBoxLayout(page);
    auto *left = new QVBoxLayout;
    left->addWidget(buildInput(page), 1);
    left->addWidget(buildOutput(page));
    layout->addLayout(left, 3);
    layout->addWidget(buildAlgorithm(page), 2);
    return page;
}

QWidget *ChecksumControls::buildInput(QWidget *parent)
{
    auto *box = new QGroupBox(noColon(t::inputKind).remove(QStringLiteral("(&N)")), parent);
    cboInputKind = named(new QComboBox(box), "cboInputKind", u"输入的种类");
    for (auto k : {t::kindHex, t::kindUtf8, t::kindGb2312, t::kindAscii, t::kindFile})
        cboInputKind->addItem(s(k));
    txtInput = named(new QPlainTextEdit(box), "txtInput", t::inputBox);
    txtInput->setPlaceholderText(s(t::inputHint));
    txtInput->setTabChangesFocus(true);
    txtFile = named(new QLineEdit(box), "txtFile", t::fileBox);
    cmdBrowse = named(new QPushButton(s(t::browse), box), "cmdBrowse", t::browse);
    cmdBrowse->setAccessibleName(QStringLiteral("浏览"));
    prgFile = named(new QProgressBar(box), "prgFile", t::fileProgress);
    spnSkip = named(new QSpinBox(box), "spnSkip", t::skipBox);
    spnStopBefore = named(new QSpinBox(box), "spnStopBefore", t::stopBox);
    for (QSpinBox *spin : {spnSkip, spnStopBefore}) {
        spin->setRange(0, 1 << 30);
        spin->setSuffix(s(t::bytesUnit));
    }
    lblFault = named(new QLabel(box), "lblFault", u"输入的错误");
    lblFault->setWordWrap(true);

    auto *form = new QFormLayout(box);
    form->addRow(buddyLabel(t::inputKind, cboInputKind, box), cboInputKind);
    form->addRow(txtInput);
    form->addRow(buddyLabel(t::fileLabel, txtFile, box), row(box, {txtFile, cmdBrowse}));
    form->addRow(prgFile);
    form->addRow(buddyLabel(t::skipLabel, spnSkip, box), spnSkip);
    form->addRow(buddyLabel(t::stopLabel, spnStopBefore, box), spnStopBefore);
    form->addRow(lblFault);
    return box;
}

QWidget *ChecksumControls::buildAlgorithm(QWidget *parent)
{
    auto *box = new QGroupBox(noColon(t::searchLabel).remove(QStringLiteral("(&A)")), parent);
    txtSearch = named(new QLineEdit(box), "txtSearch", t::searchBox);
    txtSearch->setPlaceholderText(s(t::searchHint));
    txtSearch->setClearButtonEnabled(true);
    lstAlgorithm = named(new QListWidget(box), "lstAlgorithm", t::algorithmList);
    for (const checksum::CrcModel &m : checksum::catalogue()) {
        auto *item = new QListWidgetItem(QString::fromLatin1(m.name.data(), qsizetype(m.name.size())), lstAlgorithm);
        item->setData(Qt::UserRole, QString::fromLatin1(m.name.data(), qsizetype(m.name.size())));
        if (!m.aliases.empty())
            item->setToolTip(QString::fromLatin1(m.aliases.data(), qsizetype(m.aliases.size())));
    }
    (new QListWidgetItem(s(t::custom), lstAlgorithm))->setData(Qt::UserRole, QStringLiteral("custom"));
    for (const checksum::SumInfo &info : checksum::sumKinds())
        (new QListWidgetItem(QString::fromUtf16(info.caption), lstAlgorithm))->setData(Qt::UserRole, QStringLiteral("sum:") + QLatin1String(info.key));

    spnWidth = named(new QSpinBox(box), "spnWidth", u"宽度");
    spnWidth->setRange(1, 64);
    spnWidth->setValue(16);
    txtPoly = named(new QLineEdit(QStringLiteral("0x1021"), box), "txtPoly", u"多项式");
    txtInit = named(new QLineEdit(QStringLiteral("0xFFFF"), box), "txtInit", u"初值");
    txtXorout = named(new QLineEdit(QStringLiteral("0x0000"), box), "txtXorout", u"结果异或");
    chkRefin = named(new QCheckBox(s(t::refin), box), "chkRefin", u"输入反转");
    chkRefout = named(new QCheckBox(s(t::refout), box), "chkRefout", u"输出反转");

    auto *form = new QFormLayout(box);
    form->addRow(txtSearch);
    form->addRow(lstAlgorithm);
    form->addRow(buddyLabel(t::widthLabel, spnWidth, box), spnWidth);
    form->addRow(buddyLabel(t::polyLabel, txtPoly, box), txtPoly);
    form->addRow(buddyLabel(t::initLabel, txtInit, box), txtInit);
    form->addRow(buddyLabel(t::xoroutLabel, txtXorout, box), txtXorout);
    form->addRow(row(box, {chkRefin, chkRefout}));
    return box;
}

QWidget *ChecksumControls::buildOutput(QWidget *parent)
{
    auto *box = new QGroupBox(QStringLiteral("结果"), parent);
    txtHex = readOnly(box, "txtHex", QStringLiteral("十六进制值"));
    txtDec = readOnly(box, "txtDec", QStringLiteral("十进制值"));
    txtBin = readOnly(box, "txtBin", QStringLiteral("二进制值"));
    lblLowFirst = new QLabel(s(t::lowFirst), box);
    lblLowFirst->setObjectName(QStringLiteral("lblLowFirst"));
    txtLowFirst = readOnly(box, "txtLowFirst", noColon(t::lowFirst));
    lblHighFirst = new QLabel(s(t::highFirst), box);
    lblHighFirst->setObjectName(QStringLiteral("lblHighFirst"));
    // Room for the protocol's mark, which moves between the two.
    for (QLabel *l : {lblLowFirst, lblHighFirst})
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(l->text() + s(t::protocolMark)) + 4);
    txtHighFirst = readOnly(box, "txtHighFirst", noColon(t::highFirst));
    txtFrame = readOnly(box, "txtFrame", noColon(t::frameLabel));
    cmdCopyFrame = named(new QPushButton(s(t::copyFrame), box), "cmdCopyFrame", u"复制帧");
    cmdVerify = named(new QPushButton(s(t::verify), box), "cmdVerify", u"校验收到的帧");
    lblVerify = named(new QLabel(box), "lblVerify", t::verifyResult);
    QFont bold = lblVerify->font();
    bold.setBold(true);
    lblVerify->setFont(bold);

    auto *form = new QFormLayout(box);
    form->addRow(s(t::hexLabel), txtHex);
    form->addRow(s(t::decLabel), txtDec);
    form->addRow(s(t::binLabel), txtBin);
    form->addRow(lblLowFirst, txtLowFirst);
    form->addRow(lblHighFirst, txtHighFirst);
    form->addRow(s(t::frameLabel), row(box, {txtFrame, cmdCopyFrame}));
    form->addRow(row(box, {lblVerify, cmdVerify}));
    return box;
}

QWidget *ChecksumControls::buildIdentify(QWidget *parent)
{
    auto *page = new QWidget(parent);
    txtFrames = named(new QPlainTextEdit(page), "txtFrames", t::framesBox);
    txtFrames->setTabChangesFocus(true);
    cmdIdentify = named(new QPushButton(s(t::identify), page), "cmdIdentify", u"识别");
    cmdCancel = named(new QPushButton(s(t::cancel), page), "cmdCancel", u"取消");
    cmdCancel->setEnabled(false);
    prgSearch = named(new QProgressBar(page), "prgSearch", t::searchProgress);
    lblSearch = new QLabel(page);
    lblSearch->setObjectName(QStringLiteral("lblSearch"));
    lblSearch->setWordWrap(true);
    lstMatches = named(new QListWidget(page), "lstMatches", t::matchesList);
    cmdUseMatch = named(new QPushButton(s(t::useMatch), page), "cmdUseMatch", u"用选中的算法");

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(buddyLabel(t::framesLabel, txtFrames, page));
    layout->addWidget(txtFrames, 1);
    layout->addWidget(row(page, {prgSearch, cmdIdentify, cmdCancel}));
    layout->addWidget(lblSearch);
    layout->addWidget(lstMatches, 2);
    layout->addWidget(row(page, {new QWidget(page), cmdUseMatch}));
    return page;
}

QWidget *ChecksumControls::buildCode(QWidget *parent)
{
    auto *page = new QWidget(parent);
    cboDialect = named(new QComboBox(page), "cboDialect", u"目标");
    for (const checksum::CodeDialectInfo &d : checksum::codeDialects())
        cboDialect->addItem(QString::fromUtf16(d.caption), QLatin1String(d.key));
    cboStyle = named(new QComboBox(page), "cboStyle", u"写法");
    cboStyle->addItem(s(t::styleTable));
    cboStyle->addItem(s(t::styleBitwise));
    txtCode = named(new QPlainTextEdit(page), "txtCode", t::codeBox);
    txtCode->setReadOnly(true);
    txtCode->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtCode->setTabChangesFocus(true);
    QFont mono(QStringLiteral("Fixedsys"), 9);
    mono.setStyleHint(QFont::TypeWriter);
    txtCode->setFont(mono);
    cmdCopyCode = named(new QPushButton(s(t::copyCode), page), "cmdCopyCode", u"复制代码");

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(row(page, {new QWidget(page), buddyLabel(t::dialectLabel, cboDialect, page), cboDialect,
                                 buddyLabel(t::styleLabel, cboStyle, page), cboStyle, cmdCopyCode}));
    layout->addWidget(txtCode, 1);
    return page;
}
