#include "settingsstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryFile>

#include <cstdio>
#include <map>
#include <optional>
#include <unistd.h>

namespace platform {

namespace {

// The text form of a store:
//   [section]
//   key=value
// in UTF-8. A backslash escapes the next character; "\n" and "\r" stand for
// line breaks. Keys escape "=", "[", ";" and "#", section names "]", so any
// text survives. Lines starting with ";" or "#" are comments; lines that mean
// nothing are passed over.
using IniSection = std::map<QString, QString>;
using IniValues = std::map<QString, IniSection>;

QString escaped(const QString &text, QStringView special)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\n')
            out += QLatin1String("\\n");
        else if (c == u'\r')
            out += QLatin1String("\\r");
        else if (c == u'\\' || special.contains(c))
            out += QLatin1Char('\\') + c;
        else
            out += c;
    }
    return out;
}

QString unescaped(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text[i];
        if (c == u'\\' && i + 1 < text.size()) {
            c = text[++i];
            if (c == u'n')
                c = u'\n';
            else if (c == u'r')
                c = u'\r';
        }
        out += c;
    }
    return out;
}

// The first `mark` that no backslash escapes, or -1.
qsizetype findUnescaped(QStringView text, QChar mark)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\')
            ++i;
        else if (text[i] == mark)
            return i;
    }
    return -1;
}

constexpr QStringView KeySpecials = u"=[;#";
constexpr QStringView SectionSpecials = u"]";

IniValues parseIni(const QByteArray &bytes)
{
    IniValues values;
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    IniSection *section = nullptr;
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.front() == u';' || line.front() == u'#')
            continue;
        if (line.front() == u'[') {
            const qsizetype end = findUnescaped(line, u']');
            section = end < 0 ? nullptr : &values[unescaped(line.mid(1, end - 1))];
            continue;
        }
        const qsizetype eq = findUnescaped(line, u'=');
        if (section && eq >= 0)
            (*section)[unescaped(line.left(eq))] = unescaped(line.mid(eq + 1));
    }
    return values;
}

QByteArray writeIni(const IniValues &values)
{
    QString text;
    for (const auto &[name, section] : values) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += QLatin1Char('[') + escaped(name, SectionSpecials) + QLatin1String("]\n");
        for (const auto &[key, value] : section)
            text += escaped(key, KeySpecials) + QLatin1Char('=') + escaped(value, {}) + QLatin1Char('\n');
    }
    return text.toUtf8();
}

QString &folderOverride()
{
    static QString folder;
    return folder;
}

// The values of the file; an absent file holds none. nullopt when the file
// exists but cannot be read.
std::optional<IniValues> readStore(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return IniValues{};
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return parseIni(bytes);
}

// Writes the whole file beside the store and moves it into place, so a
// reader sees either the old store or the new one and a failed write
// leaves the old one.
bool replaceStore(const QString &path, const QByteArray &bytes)
{
    QTemporaryFile staging(path + QLatin1String(".XXXXXX"));
    if (!staging.open())
        return false;
    // flush() reports a short write (a full disk), which a buffered write alone hides.
    if (staging.write(bytes) != bytes.size() || !staging.flush() || ::fsync(staging.handle()) != 0)
        return false;
    staging.close();
    if (staging.error() != QFileDevice::NoError)
        return false;
    // rename(2) replaces the old file in one step; QFile::rename would refuse.
    if (std::rename(QFile::encodeName(staging.fileName()).constData(),
                    QFile::encodeName(path).constData()) != 0)
        return false;
    staging.setAutoRemove(false);
    return true;
}

// Waits this long for another program that is writing the same store.
constexpr int LockWaitMs = 5000;

} // namespace

void setSettingsFolder(const QString &folder) { folderOverride() = folder; }

QString settingsFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QLatin1String("/tovu-toolbox");
}

QString settingsFile(const QString &app)
{
    QString name = app;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return settingsFolder() + QLatin1Char('/') + name + QLatin1String(".ini");
}

QString GetSetting(const QString &app, const QString &section, const QString &key,
                   const QString &defaultValue)
{
    const std::optional<IniValues> values = readStore(settingsFile(app));
    if (!values)
        return defaultValue;
    const auto s = values->find(section);
    if (s == values->end())
        return defaultValue;
    const auto v = s->second.find(key);
    return v == s->second.end() ? defaultValue : v->second;
}

bool SaveSetting(const QString &app, const QString &section, const QString &key,
                 const QString &value)
{
    const QString path = settingsFile(app);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // Read, change and replace under the lock, so two programs writing at
    // once each keep the other's values.
    QLockFile lock(path + QLatin1String(".lock"));
    if (!lock.tryLock(LockWaitMs))
        return false;
    std::optional<IniValues> values = readStore(path);
    if (!values)
        return false; // never replace a store that cannot be read
    (*values)[section][key] = value;
    return replaceStore(path, writeIni(*values));
}

} // namespace platform
