// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "remapdialog.h"

#include "placement.h"
#include "remaptexts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

RemapDialog::RemapDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RemapDialog"));
    setWindowTitle(platform::toQString(remap::Caption));
    ui.build(this);
    resize(560, 460);

    workerContext_ = new QObject;
    workerContext_->moveToThread(&worker_);
    connect(&worker_, &QThread::finished, workerContext_, &QObject::deleteLater);
    worker_.start();
    connectControls();
}

RemapDialog::~RemapDialog()
{
    // Posted answers die with the dialog; a job still running finishes first.
    latest_->store(0);
    worker_.quit();
    worker_.wait();
}

void RemapDialog::start(const QString &table, const segcalc::Wiring &source)
{
    const QString lines = segcalc::linesText(source.lines);
    for (QLineEdit *box : {ui.fromLines, ui.toLines})
        box->setText(lines);
    for (QComboBox *box : {ui.fromPolarity, ui.toPolarity})
        box->setCurrentIndex(box->findData(int(source.polarity)));
    ui.table->setPlainText(table);
    show();
    raise();
    activateWindow();
}

QString RemapDialog::shows() const { return ui.shows->toPlainText(); }
QString RemapDialog::fault() const { return ui.fault->text(); }
