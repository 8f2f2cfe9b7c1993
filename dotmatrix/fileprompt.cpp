// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "fileprompt.h"

#include <QFileDialog>

namespace dotmatrix {

namespace {
class FileDialogs final : public FilePrompt {
public:
    QString open(QWidget *parent, const QString &title, const QString &filter) override
    {
        return QFileDialog::getOpenFileName(parent, title, {}, filter);
    }
    QStringList openMany(QWidget *parent, const QString &title, const QString &filter) override
    {
        return QFileDialog::getOpenFileNames(parent, title, {}, filter);
    }
    QString save(QWidget *parent, const QString &title, const QString &filter) override
    {
        return QFileDialog::getSaveFileName(parent, title, {}, filter);
    }
};
} // namespace

FilePrompt &fileDialogs()
{
    static FileDialogs dialogs;
    return dialogs;
}

} // namespace dotmatrix
