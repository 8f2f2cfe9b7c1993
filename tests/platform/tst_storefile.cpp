// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The store's file under attack: writers killed in the middle, links that
// lead nowhere or to another user's file, saves that wait on a lock held
// elsewhere, and environments without a usable configuration folder.
#include "settingsstore.h"
#include "storefixtures.h"
#include "temporarystore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <chrono>
#include <csignal>
#include <iostream>
#include <pwd.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {
const QString App = QStringLiteral("呵呵，Tovu");
const QString Section = QStringLiteral("移动数字");
const QString Absent = QStringLiteral("<absent>");

platform::StoreProblem save(const QString &key, const QString &value)
{
    return platform::updateSettings(App, [&](const platform::SettingsSnapshot &) {
               return std::vector<platform::SettingChange>{{Section, key, value}};
           }).problem;
}

// The named staging file a write falls back to where the file system has
// no unnamed files.
class NoUnnamedFiles final : public platform::StoreFaults {
public:
    int fault(platform::StoreStep step) override
    {
        return step == platform::StoreStep::CreateUnnamed ? EOPNOTSUPP : 0;
    }
};

QString homeOfUser()
{
    const passwd *pw = ::getpwuid(::geteuid());
    return pw ? QFile::decodeName(pw->pw_dir) : QString();
}

// Sets or (for a null value) removes an environment variable for its lifetime.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char *name, const QString &value)
        : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, QFile::encodeName(value));
    }
    ~EnvironmentVariable()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    EnvironmentVariable(const EnvironmentVariable &) = delete;
    EnvironmentVariable &operator=(const EnvironmentVariable &) = delete;

private:
    const char *name_;
    QByteArray old_;
    bool had_;
};
} // namespace

class TestStoreFile : public QObject {
    Q_OBJECT
private slots:
    void killedWritesLeaveNoFile_data();
    void killedWritesLeaveNoFile();
    void linksThatAreNotFollowed_data();
    void linksThatAreNotFollowed();
    void configurationFolder_data();
    void configurationFolder();
};

void TestStoreFile::killedWritesLeaveNoFile_data()
{
    QTest::addColumn<bool>("named");
    QTest::newRow("unnamed staging files") << false;
    QTest::newRow("named staging files, where unnamed ones are not supported") << true;
}

// A writer killed at any moment of a write leaves the store readable and no
// file of its own: an unnamed staging file vanishes with it, and a named one
// (or one killed right after naming its file) is gone after the next write.
// Other files beside the store stay.
void TestStoreFile::killedWritesLeaveNoFile()
{
    QFETCH(bool, named);
    const TemporaryStore store;
    QVERIFY(store.isValid());
    const QString file = platform::settingsFile(App);
    QVERIFY(putBytes(file, "[移动数字]\n3=40\n"));
    const QStringList others{QFileInfo(file).fileName() + ".backup", "." + QFileInfo(file).fileName() + ".tmp"};
    for (const QString &other : others)
        QVERIFY(putBytes(store.folder() + u'/' + other, "mine"));
    // What a writer killed between naming its file and the rename left.
    QVERIFY(putBytes(store.folder() + "/." + QFileInfo(file).fileName() + ".tmp.k1LLed", "[移动数字]\n3=1\n"));
    const QStringList mode{QStringLiteral("--write-loop"), platform::settingsFolder(),
                           named ? QStringLiteral("named") : QStringLiteral("unnamed")};
    constexpr int Kills = 60;
    for (int i = 0; i < Kills; ++i) {
        QProcess writer;
        writer.start(QCoreApplication::applicationFilePath(), mode);
        QVERIFY(writer.waitForReadyRead(30000));
        std::this_thread::sleep_for(std::chrono::microseconds(QRandomGenerator::global()->bounded(20000)));
        ::kill(pid_t(writer.processId()), SIGKILL);
        QVERIFY(writer.waitForFinished(30000));
        QCOMPARE(platform::readSettings(App).problem(), platform::StoreProblem::None);
    }
    QVERIFY(platform::GetSetting(App, Section, QStringLiteral("3"), Absent) != Absent);
    QCOMPARE(save(QStringLiteral("3"), QStringLiteral("1")), platform::StoreProblem::None);
    QStringList expected = others;
    expected.sort();
    QStringList stray = strayFiles(store.folder());
    stray.sort();
    QCOMPARE(stray, expected);
}

void TestStoreFile::linksThatAreNotFollowed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<platform::StoreProblem>("problem");
    using P = platform::StoreProblem;
    QTest::newRow("a link to a file in folders that do not exist") << "dangling" << P::DanglingLink;
    QTest::newRow("a link to a link to nothing") << "chain" << P::DanglingLink;
    QTest::newRow("a loop of links") << "loop" << P::DanglingLink;
    QTest::newRow("a link to a file owned by nobody") << "nobody" << P::ForeignLink;
}

// A link is followed only to a regular file of the user's own: a dangling
// one makes no folder, and another user's file keeps its bytes and owner.
void TestStoreFile::linksThatAreNotFollowed()
{
    QFETCH(QString, kind);
    QFETCH(platform::StoreProblem, problem);
    const TemporaryStore store;
    QVERIFY(store.isValid());
    const QString file = platform::settingsFile(App);
    const QString elsewhere = QFileInfo(store.folder()).absolutePath() + QStringLiteral("/elsewhere");
    QVERIFY(QDir().mkpath(store.folder()));
    const QByteArray link = QFile::encodeName(file);
    const QByteArray theirs = "[移动数字]\n3=40\n";
    if (kind == "dangling") {
        QCOMPARE(::symlink("../elsewhere/deep/store.ini", link.constData()), 0);
    } else if (kind == "chain") {
        QCOMPARE(::symlink("next.ini", link.constData()), 0);
        QCOMPARE(::symlink("../elsewhere/store.ini", QFile::encodeName(store.folder() + "/next.ini").constData()), 0);
    } else if (kind == "loop") {
        QCOMPARE(::symlink("next.ini", link.constData()), 0);
        QCOMPARE(::symlink(link.constData(), QFile::encodeName(store.folder() + "/next.ini").constData()), 0);
    } else {
        if (::geteuid() != 0)
            QSKIP("only root can give a file to another user");
        QVERIFY(putBytes(elsewhere + "/store.ini", theirs));
        const QByteArray target = QFile::encodeName(elsewhere + "/store.ini");
        QCOMPARE(::chown(target.constData(), 65534, 65534), 0);
        QCOMPARE(::chmod(target.constData(), 0666), 0);
        QCOMPARE(::symlink(target.constData(), link.constData()), 0);
    }
    QCOMPARE(save(QStringLiteral("3"), QStringLiteral("1")), problem);
    QCOMPARE(platform::checkWritable(App, 100).problem, problem);
    QVERIFY(!platform::SaveSetting(App, Section, QStringLiteral("4"), QStringLiteral("1")));
    QVERIFY(QFileInfo(file).isSymLink());
    if (kind == "nobody") {
        QCOMPARE(fileBytes(elsewhere + "/store.ini"), theirs);
        QCOMPARE(QFileInfo(elsewhere + "/store.ini").ownerId(), 65534u);
        QCOMPARE(QDir(elsewhere).entryList(QDir::Files | QDir::Hidden), QStringList{"store.ini"});
    } else {
        QVERIFY(!QFileInfo::exists(elsewhere));
    }
}

void TestStoreFile::configurationFolder_data()
{
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("configHome");
    QTest::addColumn<QString>("folder");
    const QString user = homeOfUser() + QStringLiteral("/.config/tovu-toolbox");
    QTest::newRow("XDG_CONFIG_HOME") << "/home/甲" << "/srv/配置" << "/srv/配置/tovu-toolbox";
    QTest::newRow("XDG_CONFIG_HOME unset") << "/home/甲" << QString() << "/home/甲/.config/tovu-toolbox";
    QTest::newRow("XDG_CONFIG_HOME empty") << "/home/甲" << "" << "/home/甲/.config/tovu-toolbox";
    QTest::newRow("a relative XDG_CONFIG_HOME is ignored") << "/home/甲" << "cfg" << "/home/甲/.config/tovu-toolbox";
    QTest::newRow("HOME unset: the password database's home") << QString() << QString() << user;
    QTest::newRow("HOME empty") << "" << QString() << user;
    QTest::newRow("a relative HOME") << "home" << "cfg" << user;
    QTest::newRow("HOME unset, XDG_CONFIG_HOME") << QString() << "/srv/配置" << "/srv/配置/tovu-toolbox";
}

// The store's folder by the XDG base-directory rules, never relative to the
// current folder.
void TestStoreFile::configurationFolder()
{
    QFETCH(QString, home);
    QFETCH(QString, configHome);
    QFETCH(QString, folder);
    QVERIFY(!homeOfUser().isEmpty());
    const EnvironmentVariable homeVariable("HOME", home);
    const EnvironmentVariable configVariable("XDG_CONFIG_HOME", configHome);
    platform::setSettingsFolder({});
    QCOMPARE(platform::settingsFolder(), folder);
    QCOMPARE(platform::settingsFile(App), folder + QStringLiteral("/呵呵，Tovu.ini"));
}

// With --write-loop FOLDER named|unnamed the test runs as a writer that
// prints "writing", then saves forever.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--write-loop")) {
        platform::setSettingsFolder(args[2]);
        NoUnnamedFiles noUnnamed;
        if (args[3] == QLatin1String("named"))
            platform::setStoreFaults(&noUnnamed);
        std::cout << "writing" << std::endl;
        // A value of a few kilobytes, so that a kill often falls inside a write.
        for (int i = 0;; ++i)
            save(QStringLiteral("玩家3"), QString(2000 + i % 1000, QChar(u'名')));
    }
    TestStoreFile test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_storefile.moc"
