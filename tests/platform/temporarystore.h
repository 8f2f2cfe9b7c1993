// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// Points the settings store at a fresh temporary folder for its lifetime.
#include "settingsstore.h"

#include <QFile>
#include <QTemporaryDir>

class TemporaryStore {
public:
    TemporaryStore()
    {
        if (dir_.isValid())
            platform::setSettingsFolder(folder());
    }
    ~TemporaryStore() { platform::setSettingsFolder({}); }
    TemporaryStore(const TemporaryStore &) = delete;
    TemporaryStore &operator=(const TemporaryStore &) = delete;

    bool isValid() const { return dir_.isValid(); }
    // The store's folder; made by the first write.
    QString folder() const { return dir_.filePath(QStringLiteral("config")); }

    // Moves the store below a regular file, where no folder can be made:
    // every write fails, even for root.
    bool makeUnwritable()
    {
        const QString plain = dir_.filePath(QStringLiteral("plain"));
        QFile f(plain);
        if (!f.open(QIODevice::WriteOnly) || f.write("x") != 1)
            return false;
        platform::setSettingsFolder(plain + QStringLiteral("/config"));
        return true;
    }

private:
    QTemporaryDir dir_;
};
