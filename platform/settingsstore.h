#pragma once
// The per-user settings store: text values by application, section and key,
// one INI file per application under the user's configuration folder.
// Every call reads the file afresh, so programs sharing the store see each
// other's writes, and a write keeps every value it did not change.
#include <QString>

namespace platform {

// The folder that holds the stores. An empty folder restores the default,
// "tovu-toolbox" in the user's configuration folder. Tests point it at a
// temporary folder.
void setSettingsFolder(const QString &folder);
QString settingsFolder();

// The file that keeps the values of one application.
QString settingsFile(const QString &app);

// The stored text, or defaultValue when the key is absent or the store
// cannot be read.
QString GetSetting(const QString &app, const QString &section, const QString &key,
                   const QString &defaultValue = {});

// Stores the text; false when it could not be written (no folder, a full
// disk, a store that cannot be read back). A failed write leaves the file
// as it was.
bool SaveSetting(const QString &app, const QString &section, const QString &key,
                 const QString &value);

} // namespace platform
