// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The dialog "转换码表": a code table pasted in any dialect, carried from its
// old wiring and polarity to new ones, written in the chosen dialect, with
// what each byte shows. Bad input shows its fault and keeps the last table.
#include "wiring.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

class RemapDialog : public QDialog {
    Q_OBJECT
public:
    explicit RemapDialog(QWidget *parent = nullptr);

    // Opens the dialog with a table, the new wiring preset to `target`.
    void start(const QString &table, const segcalc::Wiring &target);

    QPlainTextEdit *tableBox() const { return table_; }
    QLineEdit *fromLinesBox() const { return fromLines_; }
    QComboBox *fromPolarityBox() const { return fromPolarity_; }
    QLineEdit *toLinesBox() const { return toLines_; }
    QComboBox *toPolarityBox() const { return toPolarity_; }
    QComboBox *dialectBox() const { return dialect_; }
    QString result() const;
    QString shows() const;
    QString fault() const;

private:
    void update();

    QPlainTextEdit *table_;
    QLineEdit *fromLines_;
    QComboBox *fromPolarity_;
    QLineEdit *toLines_;
    QComboBox *toPolarity_;
    QComboBox *dialect_;
    QPlainTextEdit *result_;
    QPlainTextEdit *shows_;
    QLabel *fault_;
};
