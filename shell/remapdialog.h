// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The dialog "转换码表": a code table pasted in any dialect, carried from its
// old wiring and polarity to new ones, written in the chosen dialect, with
// what each byte shows. The re-map runs on a worker thread, so a large paste
// never holds up the window; while the input is bad the results are empty
// and 复制 is disabled.
#include "remapcontrols.h"
#include "remaptable.h"

#include <QDialog>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>
#include <optional>

class RemapDialog : public QDialog {
    Q_OBJECT
public:
    explicit RemapDialog(QWidget *parent = nullptr);
    ~RemapDialog() override;

    // Opens the dialog with a table whose codes are in the wiring and
    // polarity `source`; the new wiring starts as the same.
    void start(const QString &table, const segcalc::Wiring &source);

    QPlainTextEdit *tableBox() const { return ui.table; }
    QLineEdit *fromLinesBox() const { return ui.fromLines; }
    QComboBox *fromPolarityBox() const { return ui.fromPolarity; }
    QLineEdit *toLinesBox() const { return ui.toLines; }
    QComboBox *toPolarityBox() const { return ui.toPolarity; }
    QComboBox *dialectBox() const { return ui.dialect; }
    // The whole new table, as 复制 copies it; empty while the input is bad.
    QString result() const { return result_; }
    // What the boxes 显示 and 错误 show.
    QString shows() const;
    QString fault() const;
    // Whether the results shown are those of the input as it stands.
    bool isSettled() const { return shown_ == generation_; }

private:
    // remapdialog_play.cpp: changes of the input, the worker's answers, the copy.
    void connectControls();
    void inputChanged();
    void post();
    void answer(const segcalc::RemapResult &out, quint64 generation);
    void refusePaste(qsizetype length);
    std::optional<segcalc::RemapResult> tooLarge() const;
    void copyResult();
    segcalc::RemapRequest request() const;

    remap::RemapControls ui;
    QString result_;
    QString refusal_; // why the last paste was refused, until the next change
    // Input changes are numbered; an answer counts only for the latest, and
    // the worker skips a job that a later change has made stale.
    quint64 generation_ = 0;
    quint64 shown_ = 0;
    std::shared_ptr<std::atomic<quint64>> latest_ = std::make_shared<std::atomic<quint64>>(0);
    QTimer settle_;
    QThread worker_;
    QObject *workerContext_ = nullptr;
};
