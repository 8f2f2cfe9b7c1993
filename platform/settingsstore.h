// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The per-user settings store: text values by application, section and key,
// one INI file per application under the user's configuration folder.
// Every call reads the file afresh, so programs sharing the store see each
// other's writes. A write changes only the lines of its keys; a store it
// cannot read, a read-only one or one over 1 MiB is never replaced.
#include "inidocument.h"
#include "storefile.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace platform {

// The folder that holds the stores. An empty folder restores the default,
// "tovu-toolbox" in the user's configuration folder (userConfigFolder()),
// or none where the user has no home: then every read gives the defaults
// and every write fails. Tests point it at a temporary folder.
void setSettingsFolder(const QString &folder);
QString settingsFolder();

// The file that keeps the values of one application; empty without a folder.
QString settingsFile(const QString &app);

// One reading of a store.
class SettingsSnapshot {
public:
    SettingsSnapshot() = default;
    SettingsSnapshot(StoreProblem problem, std::optional<IniDocument> doc)
        : problem_(problem), doc_(std::move(doc)) {}
    // None, Unreadable or TooLarge; a store that cannot be read holds no values.
    StoreProblem problem() const { return problem_; }
    std::optional<QString> value(const QString &section, const QString &key) const
    {
        return doc_ ? doc_->value(section, key) : std::nullopt;
    }
    QString value(const QString &section, const QString &key, const QString &defaultValue) const
    {
        return value(section, key).value_or(defaultValue);
    }

private:
    StoreProblem problem_ = StoreProblem::None;
    std::optional<IniDocument> doc_ = IniDocument{};
};

SettingsSnapshot readSettings(const QString &app);

struct SettingChange {
    QString section;
    QString key;
    QString value;
};

// Under the store's lock: reads the store afresh, asks `decide` what to
// store given what it holds now, and writes all of it in one replace. An
// empty answer writes nothing and succeeds.
StoreStatus updateSettings(const QString &app,
                           const std::function<std::vector<SettingChange>(const SettingsSnapshot &)> &decide);

// Whether the store could take about `extraBytes` more than it holds now:
// readable, not read-only, room on the disk. Writes nothing to the store.
StoreStatus checkWritable(const QString &app, qsizetype extraBytes);

// The stored text, or defaultValue when the key is absent or the store
// cannot be read.
QString GetSetting(const QString &app, const QString &section, const QString &key,
                   const QString &defaultValue = {});

// Stores the text; false when it could not be written. A failed write
// leaves the file as it was.
bool SaveSetting(const QString &app, const QString &section, const QString &key,
                 const QString &value);

} // namespace platform
