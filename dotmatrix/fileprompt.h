// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The file choosers of the 字模提取 window, replaceable so that tests can
// answer them without a modal loop. An empty answer is a cancel.
#include <QString>
#include <QStringList>

class QWidget;

namespace dotmatrix {

class FilePrompt {
public:
    virtual ~FilePrompt() = default;
    virtual QString open(QWidget *parent, const QString &title, const QString &filter) = 0;
    virtual QStringList openMany(QWidget *parent, const QString &title, const QString &filter) = 0;
    virtual QString save(QWidget *parent, const QString &title, const QString &filter) = 0;
};

// Qt's file dialogs.
FilePrompt &fileDialogs();

} // namespace dotmatrix
