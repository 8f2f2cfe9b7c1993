// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// Helpers for tests of the settings store on real files: raw bytes, a small
// tmpfs that can fill up, and running a command as an unprivileged user.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <sys/mount.h>

inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

inline bool putBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The files in a store's folder other than the store and its lock: staging
// files a failed write must not leave behind.
inline QStringList strayFiles(const QString &folder)
{
    QStringList stray;
    for (const QString &f : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (!f.endsWith(QLatin1String(".ini")) && !f.endsWith(QLatin1String(".lock")))
            stray << f;
    return stray;
}

// A tmpfs of a few kilobytes at a folder, unmounted by the destructor.
// Mounting needs privileges a test may lack: check mounted().
class SmallTmpfs {
public:
    SmallTmpfs(const QString &folder, int kilobytes) : folder_(folder)
    {
        QDir().mkpath(folder);
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0777";
        mounted_ = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallTmpfs()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    }
    SmallTmpfs(const SmallTmpfs &) = delete;
    SmallTmpfs &operator=(const SmallTmpfs &) = delete;
    bool mounted() const { return mounted_; }
    // Writes a file that takes all the space left.
    void fill() const
    {
        QFile f(folder_ + QLatin1String("/filler"));
        if (!f.open(QIODevice::WriteOnly))
            return;
        const QByteArray block(1024, 'x');
        while (f.write(block) == block.size() && f.flush()) {
        }
    }

private:
    QString folder_;
    bool mounted_ = false;
};

// The command that runs a program as "nobody", or empty when this system
// has no way to (or the test is not root, so it runs unprivileged anyway).
inline QStringList asNobody()
{
    if (::geteuid() != 0)
        return {QStringLiteral("env")};
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (!setpriv.isEmpty())
        return {setpriv, QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                QStringLiteral("--clear-groups")};
    const QString runuser = QStandardPaths::findExecutable(QStringLiteral("runuser"));
    if (!runuser.isEmpty())
        return {runuser, QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--")};
    return {};
}
