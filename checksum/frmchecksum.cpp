// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "frmchecksum.h"

#include "escape.h"

#include "checksumtexts.h"
#include "fonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

frmChecksum::frmChecksum(platform::Services &services, QWidget *parent) : platform::Form(parent), services_(services)
{
    setObjectName(QStringLiteral("frmChecksum"));
    setWindowTitle(QString::fromUtf16(checksumtexts::caption.data(), qsizetype(checksumtexts::caption.size())));
    platform::closeOnEscape(this);
    setFont(platform::songTi(9));
    setAcceptDrops(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

frmChecksum::~frmChecksum() { stopJob(); }

void frmChecksum::formLoad()
{
    rebuildControls(ui);
    connectControls();
    ui.lstAlgorithm->setCurrentRow(0);
    if (const auto items = ui.lstAlgorithm->findItems(QStringLiteral("CRC-16/MODBUS"), Qt::MatchExactly); !items.isEmpty())
        ui.lstAlgorithm->setCurrentItem(items.first());
    ui.txtInput->setPlainText(QStringLiteral("01 03 00 0A 00 02"));
    algorithmChanged();
    resize(sizeHint().expandedTo(QSize(760, 560)));
}

void frmChecksum::formUnload() { stopJob(); }

void frmChecksum::connectControls()
{
    connect(ui.txtInput, &QPlainTextEdit::textChanged, this, &frmChecksum::recompute);
    connect(ui.cboInputKind, &QComboBox::currentIndexChanged, this, &frmChecksum::recompute);
    connect(ui.txtFile, &QLineEdit::editingFinished, this, &frmChecksum::recompute);
    connect(ui.cmdBrowse, &QPushButton::clicked, this, &frmChecksum::browse);
    for (QSpinBox *spin : {ui.spnSkip, ui.spnStopBefore, ui.spnWidth})
        connect(spin, &QSpinBox::valueChanged, this, &frmChecksum::recompute);
    for (QLineEdit *edit : {ui.txtPoly, ui.txtInit, ui.txtXorout})
        connect(edit, &QLineEdit::textChanged, this, &frmChecksum::recompute);
    for (QCheckBox *box : {ui.chkRefin, ui.chkRefout})
        connect(box, &QCheckBox::toggled, this, &frmChecksum::recompute);
    connect(ui.txtSearch, &QLineEdit::textChanged, this, &frmChecksum::filterAlgorithms);
    connect(ui.lstAlgorithm, &QListWidget::currentRowChanged, this, &frmChecksum::algorithmChanged);
    connect(ui.cmdCopyFrame, &QPushButton::clicked, this, [this] { copy(ui.txtFrame->text()); });
    connect(ui.cmdVerify, &QPushButton::clicked, this, &frmChecksum::verifyInput);
    connect(ui.cmdIdentify, &QPushButton::clicked, this, &frmChecksum::startIdentify);
    connect(ui.cmdCancel, &QPushButton::clicked, this, [this] { cancel_ = true; });
    connect(ui.cmdUseMatch, &QPushButton::clicked, this, &frmChecksum::useMatch);
    connect(ui.lstMatches, &QListWidget::itemActivated, this, &frmChecksum::useMatch);
    connect(ui.cboDialect, &QComboBox::currentIndexChanged, this, &frmChecksum::showCode);
    connect(ui.cboStyle, &QComboBox::currentIndexChanged, this, &frmChecksum::showCode);
    connect(ui.cmdCopyCode, &QPushButton::clicked, this, [this] { copy(ui.txtCode->toPlainText()); });
}

void frmChecksum::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls() && event->mimeData()->urls().constFirst().isLocalFile())
        event->acceptProposedAction();
}

void frmChecksum::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.constFirst().isLocalFile())
        return;
    ui.txtFile->setText(urls.constFirst().toLocalFile());
    ui.cboInputKind->setCurrentIndex(ui.cboInputKind->count() - 1);
    recompute();
    event->acceptProposedAction();
}

void frmChecksum::startJob(std::function<void()> job)
{
    stopJob();
    cancel_ = false;
    done_ = false;
    worker_ = std::thread([this, job = std::move(job)] {
        job();
        done_ = true;
    });
}

void frmChecksum::stopJob()
{
    cancel_ = true;
    if (worker_.joinable())
        worker_.join();
    ++generation_;
    // A search stopped here never reports: its buttons go back at once.
    if (ui.cmdIdentify) {
        ui.cmdIdentify->setEnabled(true);
        ui.cmdCancel->setEnabled(false);
    }
}

void frmChecksum::post(std::function<void()> onWindow)
{
    const unsigned generation = generation_;
    QMetaObject::invokeMethod(
        this, [this, generation, onWindow = std::move(onWindow)] {
            if (generation == generation_)
                onWindow();
        },
        Qt::QueuedConnection);
}
