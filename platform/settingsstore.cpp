// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "settingsstore.h"

#include "configfolder.h"

namespace platform {

namespace {

QString &folderOverride()
{
    static QString folder;
    return folder;
}

struct ReadStore {
    StoreProblem problem = StoreProblem::None;
    std::optional<IniDocument> doc;
    qsizetype size = 0;
};

ReadStore readStore(const QString &path)
{
    StoreBytes file = readStoreFile(path);
    if (file.problem != StoreProblem::None)
        return {file.problem, std::nullopt, 0};
    std::optional<IniDocument> doc = IniDocument::parse(file.bytes);
    if (!doc)
        return {StoreProblem::Unreadable, std::nullopt, file.bytes.size()};
    return {StoreProblem::None, std::move(doc), file.bytes.size()};
}

} // namespace

void setSettingsFolder(const QString &folder) { folderOverride() = folder; }

QString settingsFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    const QString config = userConfigFolder();
    return config.isEmpty() ? QString() : config + QLatin1String("/tovu-toolbox");
}

QString settingsFile(const QString &app)
{
    const QString folder = settingsFolder();
    if (folder.isEmpty())
        return {};
    QString name = app;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return folder + QLatin1Char('/') + name + QLatin1String(".ini");
}

SettingsSnapshot readSettings(const QString &app)
{
    ReadStore store = readStore(settingsFile(app));
    return {store.problem, std::move(store.doc)};
}

StoreStatus updateSettings(const QString &app,
                           const std::function<std::vector<SettingChange>(const SettingsSnapshot &)> &decide)
{
    const QString path = settingsFile(app);
    if (const StoreProblem p = replaceBlocked(path); p != StoreProblem::None)
        return {p, path};
    // Read, decide and replace under the lock, so two programs writing at
    // once each keep the other's values and decide on what is stored.
    const StoreLock lock(path);
    if (lock.problem() != StoreProblem::None)
        return {lock.problem(), path};
    ReadStore store = readStore(path);
    if (!store.doc)
        return {store.problem, path};
    const std::vector<SettingChange> changes = decide(SettingsSnapshot(StoreProblem::None, store.doc));
    if (changes.empty())
        return {StoreProblem::None, path};
    for (const SettingChange &c : changes)
        store.doc->set(c.section, c.key, c.value);
    const QByteArray bytes = store.doc->bytes();
    if (bytes.size() > MaxStoreBytes)
        return {StoreProblem::TooLarge, path};
    return {replaceStoreFile(path, bytes), path};
}

StoreStatus checkWritable(const QString &app, qsizetype extraBytes)
{
    const QString path = settingsFile(app);
    const ReadStore store = readStore(path);
    if (!store.doc)
        return {store.problem, path};
    if (store.size + extraBytes > MaxStoreBytes)
        return {StoreProblem::TooLarge, path};
    return {probeStoreSpace(path, store.size + extraBytes), path};
}

QString GetSetting(const QString &app, const QString &section, const QString &key,
                   const QString &defaultValue)
{
    return readSettings(app).value(section, key, defaultValue);
}

bool SaveSetting(const QString &app, const QString &section, const QString &key,
                 const QString &value)
{
    return updateSettings(app, [&](const SettingsSnapshot &) {
               return std::vector<SettingChange>{{section, key, value}};
           }).ok();
}

} // namespace platform
