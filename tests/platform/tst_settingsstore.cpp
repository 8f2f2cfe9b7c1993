// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "filesizelimit.h"
#include "settingsstore.h"
#include "storefixtures.h"
#include "temporarystore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <iostream>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

using platform::GetSetting;
using platform::SaveSetting;

namespace {
const QString App = QStringLiteral("呵呵，Tovu");
const QString Section = QStringLiteral("移动数字");
const QString Absent = QStringLiteral("<absent>");
constexpr int WriterKeys = 40;

int entries(const char *folder)
{
    return int(QDir(QString::fromLatin1(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size());
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

class TestSettingsStore : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void roundTrip_data();
    void roundTrip();
    void absentKeyGivesDefault();
    void writeKeepsEveryOtherValue();
    void twoProgramsWritingAtOnce();
    void badStore_data();
    void badStore();
    void fullDiskLeavesTheStoreAsItWas();
    void fullTmpfsLeavesTheStoreAsItWas();
    void rewriteKeepsEveryOtherLine_data();
    void rewriteKeepsEveryOtherLine();
    void storesItDoesNotReplace_data();
    void storesItDoesNotReplace();
    void replaceKeepsModeOwnerAndLinks_data();
    void replaceKeepsModeOwnerAndLinks();
    void readOnlyForAnUnprivilegedUser();
    void lockOfAnotherProgram_data();
    void lockOfAnotherProgram();
    void lockWaitWhereItsSignalIsTaken_data();
    void lockWaitWhereItsSignalIsTaken();

private:
    std::unique_ptr<TemporaryStore> store_;
};

void TestSettingsStore::init()
{
    store_ = std::make_unique<TemporaryStore>();
    QVERIFY(store_->isValid());
}

void TestSettingsStore::cleanup() { store_.reset(); }

void TestSettingsStore::roundTrip_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("digits") << "3" << "37";
    QTest::newRow("Chinese key and value") << "玩家3" << "张三";
    QTest::newRow("empty value") << "玩家4" << "";
    QTest::newRow("spaces around the value") << "k" << "  x  ";
    QTest::newRow("commas, quotes and semicolons") << "k" << "a, \"b\"; c";
    QTest::newRow("looks like a typed value") << "k" << "@Invalid()";
    QTest::newRow("backslashes, tab and line break") << "k" << "a\\b\tc\nd";
    QTest::newRow("equals sign and brackets") << "k" << "[x]=y";
    QTest::newRow("a NUL") << "k" << QString(QChar(0)) + "x\\0";
}

void TestSettingsStore::roundTrip()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QVERIFY(SaveSetting(App, Section, key, value));
    QCOMPARE(GetSetting(App, Section, key, Absent), value);
    QVERIFY(QFile::exists(platform::settingsFile(App)));
    QVERIFY(platform::settingsFile(App).startsWith(store_->folder()));
}

void TestSettingsStore::absentKeyGivesDefault()
{
    QCOMPARE(GetSetting(App, Section, QStringLiteral("3"), QStringLiteral("9999")), QStringLiteral("9999"));
    QVERIFY(SaveSetting(App, Section, QStringLiteral("4"), QStringLiteral("12")));
    QCOMPARE(GetSetting(App, Section, QStringLiteral("3"), QStringLiteral("9999")), QStringLiteral("9999"));
    QCOMPARE(GetSetting(App, QStringLiteral("other"), QStringLiteral("4"), Absent), Absent);
    QCOMPARE(GetSetting(QStringLiteral("other"), Section, QStringLiteral("4"), Absent), Absent);
}

void TestSettingsStore::writeKeepsEveryOtherValue()
{
    QVERIFY(SaveSetting(App, Section, QStringLiteral("3"), QStringLiteral("37")));
    QVERIFY(SaveSetting(App, Section, QStringLiteral("玩家3"), QStringLiteral("张三")));
    QVERIFY(SaveSetting(App, QStringLiteral("other"), QStringLiteral("3"), QStringLiteral("x")));
    QVERIFY(SaveSetting(QStringLiteral("another app"), Section, QStringLiteral("3"), QStringLiteral("y")));
    QVERIFY(SaveSetting(App, Section, QStringLiteral("3"), QStringLiteral("36")));
    QCOMPARE(GetSetting(App, Section, QStringLiteral("3")), QStringLiteral("36"));
    QCOMPARE(GetSetting(App, Section, QStringLiteral("玩家3")), QStringLiteral("张三"));
    QCOMPARE(GetSetting(App, QStringLiteral("other"), QStringLiteral("3")), QStringLiteral("x"));
    QCOMPARE(GetSetting(QStringLiteral("another app"), Section, QStringLiteral("3")), QStringLiteral("y"));
}

// Two programs that save at the same time each keep the other's values.
void TestSettingsStore::twoProgramsWritingAtOnce()
{
    QList<QProcess *> writers;
    for (const QString &prefix : {QStringLiteral("a"), QStringLiteral("b")}) {
        auto *p = new QProcess(this);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--write-keys"), platform::settingsFolder(), prefix});
        writers << p;
    }
    for (QProcess *p : writers) {
        QVERIFY(p->waitForFinished(60000));
        QCOMPARE(p->exitCode(), 0);
    }
    for (int i = 0; i < WriterKeys; ++i)
        for (const QString &prefix : {QStringLiteral("a"), QStringLiteral("b")})
            QCOMPARE(GetSetting(App, Section, prefix + QString::number(i)), QString::number(i));
}

void TestSettingsStore::badStore_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("writable");
    // Bytes that are no UTF-8 text may be values it cannot see: kept, not replaced.
    QTest::newRow("garbage bytes in the file") << "garbage" << false;
    QTest::newRow("a folder where the file belongs") << "folder" << false;
    QTest::newRow("the store's folder below a regular file") << "below file" << false;
}

// A store that cannot be read reads as defaults; one that cannot be written
// says so.
void TestSettingsStore::badStore()
{
    QFETCH(QString, kind);
    QFETCH(bool, writable);
    if (kind == "garbage") {
        QVERIFY(QDir().mkpath(store_->folder()));
        writeFile(platform::settingsFile(App),
                  QByteArray("\x00\xff\xfe[[[=\n\x01garbage=\"open\n[\xe7\xa7\xbb\n3=5", 30));
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(platform::settingsFile(App)));
    } else {
        QVERIFY(store_->makeUnwritable());
    }
    QCOMPARE(GetSetting(App, Section, QStringLiteral("3"), QStringLiteral("9999")), QStringLiteral("9999"));
    QCOMPARE(SaveSetting(App, Section, QStringLiteral("3"), QStringLiteral("37")), writable);
    QCOMPARE(GetSetting(App, Section, QStringLiteral("3"), QStringLiteral("9999")),
             writable ? QStringLiteral("37") : QStringLiteral("9999"));
}

// A store that a full disk would cut short reports the failure and keeps
// the values it held.
void TestSettingsStore::fullDiskLeavesTheStoreAsItWas()
{
    for (int n = 2; n <= 9; ++n) {
        QVERIFY(SaveSetting(App, Section, QString::number(n), QString::number(n * 10)));
        QVERIFY(SaveSetting(App, Section, QStringLiteral("玩家%1").arg(n), QString(20, QChar(u'名'))));
    }
    const QString file = platform::settingsFile(App);
    QFile stored(file);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    const QByteArray before = stored.readAll();
    stored.close();
    QVERIFY(before.size() > 600);
    {
        FileSizeLimit full(400);
        QVERIFY(full.active());
        QVERIFY(!SaveSetting(App, Section, QStringLiteral("3"), QStringLiteral("1")));
    }
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QCOMPARE(stored.readAll(), before);
    QCOMPARE(GetSetting(App, Section, QStringLiteral("3")), QStringLiteral("30"));
    QCOMPARE(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files), QStringList{QFileInfo(file).fileName()});
}

void TestSettingsStore::fullTmpfsLeavesTheStoreAsItWas()
{
    SmallTmpfs disk(store_->folder(), 64);
    if (!disk.mounted())
        QSKIP("mounting a tmpfs is not allowed here");
    QVERIFY(SaveSetting(App, Section, QStringLiteral("3"), QStringLiteral("30")));
    const QByteArray before = fileBytes(platform::settingsFile(App));
    disk.fill();
    const platform::StoreStatus status = platform::updateSettings(App, [](const platform::SettingsSnapshot &) {
        return std::vector<platform::SettingChange>{{Section, QStringLiteral("3"), QStringLiteral("1")}};
    });
    QCOMPARE(status.problem, platform::StoreProblem::DiskFull);
    QCOMPARE(platform::checkWritable(App, 100).problem, platform::StoreProblem::DiskFull);
    QCOMPARE(fileBytes(platform::settingsFile(App)), before);
    QCOMPARE(strayFiles(store_->folder()), QStringList{"filler"});
}

void TestSettingsStore::rewriteKeepsEveryOtherLine_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QByteArray>("after");
    const QByteArray kept = "; a comment\r\n"
                            "outside=a key before any section\n"
                            "[其他]\n"
                            "x=1\n"
                            "a line that means nothing\n"
                            "[移动数字]\r\n"
                            "3=40\r\n"
                            "# note\n"
                            "3=99\n"
                            "[broken\n"
                            "[移动数字]\n"
                            "4=7";
    QTest::newRow("the first of two keys changes in place")
        << kept << "3" << "40"
        << QByteArray(kept).replace("3=40\r\n", "3=new\r\n");
    QTest::newRow("a new key goes after the first block's last entry")
        << kept << "5" << Absent
        << QByteArray(kept).replace("3=99\n", "3=99\n5=new\n");
    QTest::newRow("a key of a later repeated section changes there")
        << kept << "4" << "7" << QByteArray(kept).replace("4=7", "4=new");
    QTest::newRow("a new section goes at the end")
        << QByteArray("[其他]\nx=1") << "3" << Absent << QByteArray("[其他]\nx=1\n\n[移动数字]\n3=new\n");
    QTest::newRow("a byte order mark stays")
        << QByteArray("\xEF\xBB\xBF[移动数字]\n3=1\n") << "3" << "1" << QByteArray("\xEF\xBB\xBF[移动数字]\n3=new\n");
}

// A write changes the line of its key and nothing else, byte for byte; of
// repeated keys the first counts, for reading and writing.
void TestSettingsStore::rewriteKeepsEveryOtherLine()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, key);
    QFETCH(QString, read);
    QFETCH(QByteArray, after);
    const QString file = platform::settingsFile(App);
    QVERIFY(putBytes(file, before));
    QCOMPARE(GetSetting(App, Section, key, Absent), read);
    QVERIFY(SaveSetting(App, Section, key, QStringLiteral("new")));
    QCOMPARE(fileBytes(file), after);
    QCOMPARE(GetSetting(App, Section, key), QStringLiteral("new"));
}

void TestSettingsStore::storesItDoesNotReplace_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<platform::StoreProblem>("problem");
    using P = platform::StoreProblem;
    QTest::newRow("a UTF-16 copy") << "utf16" << P::Unreadable;
    QTest::newRow("a NUL among the lines") << "nul" << P::Unreadable;
    QTest::newRow("a Latin-1 byte in another section") << "latin1" << P::Unreadable;
    QTest::newRow("a character cut off at the end") << "cut" << P::Unreadable;
    QTest::newRow("text with no section or entry") << "prose" << P::Unreadable;
    QTest::newRow("over 1 MiB") << "large" << P::TooLarge;
    QTest::newRow("a FIFO") << "fifo" << P::Unreadable;
    QTest::newRow("a link to /dev/zero") << "zero" << P::Unreadable;
    QTest::newRow("read-only (0444)") << "0444" << P::ReadOnly;
}

// A store it cannot read, one over 1 MiB or one the user made read-only
// reads as defaults, without blocking, and is never replaced.
void TestSettingsStore::storesItDoesNotReplace()
{
    QFETCH(QString, kind);
    QFETCH(platform::StoreProblem, problem);
    const QString file = platform::settingsFile(App);
    QVERIFY(QDir().mkpath(store_->folder()));
    const QString utf16 = QStringLiteral("[移动数字]\r\n3=40\r\n");
    const QHash<QString, QByteArray> contents{
        {"utf16", QByteArray("\xff\xfe") + QByteArray(reinterpret_cast<const char *>(utf16.utf16()), utf16.size() * 2)},
        {"nul", QByteArray("[移动数字]\n3=40\n") + '\0' + "\n"},
        {"latin1", "[移动数字]\n3=40\n[other]\nname=J\xfcrgen\n"},
        {"prose", "these are not settings\n"},
        {"cut", "[移动数字]\n3=40\n\xe7"},
        {"large", "[移动数字]\n3=40\n" + QByteArray(platform::MaxStoreBytes, ';')},
        {"0444", "[移动数字]\n3=40\n"},
    };
    if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0644), 0);
    else if (kind == "zero")
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file));
    else
        QVERIFY(putBytes(file, contents[kind]));
    if (kind == "0444")
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    QCOMPARE(platform::readSettings(App).problem(), kind == "0444" ? platform::StoreProblem::None : problem);
    QCOMPARE(GetSetting(App, Section, QStringLiteral("3"), Absent), kind == "0444" ? QStringLiteral("40") : Absent);
    const platform::StoreStatus status = platform::updateSettings(App, [](const platform::SettingsSnapshot &) {
        return std::vector<platform::SettingChange>{{Section, QStringLiteral("3"), QStringLiteral("1")}};
    });
    QCOMPARE(status.problem, problem);
    QCOMPARE(status.file, file);
    QCOMPARE(platform::checkWritable(App, 100).problem, problem);
    if (contents.contains(kind))
        QCOMPARE(fileBytes(file), contents[kind]);
    QCOMPARE(QFileInfo(file).isSymLink(), kind == "zero");
    QCOMPARE(strayFiles(store_->folder()), QStringList());
}

void TestSettingsStore::replaceKeepsModeOwnerAndLinks_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<uint>("mode");
    QTest::newRow("0644") << "plain" << 0644u;
    QTest::newRow("0640") << "plain" << 0640u;
    QTest::newRow("0600") << "plain" << 0600u;
    QTest::newRow("owned by nobody") << "nobody" << 0664u;
    QTest::newRow("a relative link to the store") << "link" << 0644u;
}

// The new file has the old one's mode and owner; a link stays a link and
// its target gets the new text.
void TestSettingsStore::replaceKeepsModeOwnerAndLinks()
{
    QFETCH(QString, kind);
    QFETCH(uint, mode);
    const QString file = platform::settingsFile(App);
    QString target = file;
    if (kind == "link") {
        target = store_->folder() + QStringLiteral("/real/store.ini");
        QVERIFY(putBytes(target, "[移动数字]\n3=40\n"));
        QVERIFY(::symlink("real/store.ini", QFile::encodeName(file).constData()) == 0);
    } else {
        QVERIFY(putBytes(file, "[移动数字]\n3=40\n"));
    }
    const QByteArray native = QFile::encodeName(target);
    QCOMPARE(::chmod(native.constData(), mode), 0);
    if (kind == "nobody") {
        if (::geteuid() != 0)
            QSKIP("only root can give a file to another user");
        QCOMPARE(::chown(native.constData(), 65534, 65534), 0);
    }
    QVERIFY(SaveSetting(App, Section, QStringLiteral("3"), QStringLiteral("1")));
    struct stat st {};
    QCOMPARE(::stat(native.constData(), &st), 0);
    QCOMPARE(uint(st.st_mode & 07777), mode);
    QCOMPARE(st.st_uid, kind == "nobody" ? uid_t(65534) : ::geteuid());
    QCOMPARE(QFileInfo(file).isSymLink(), kind == "link");
    QCOMPARE(fileBytes(target), QByteArray("[移动数字]\n3=1\n"));
    QCOMPARE(strayFiles(QFileInfo(target).absolutePath()), QStringList());
}

// A user who may not write a store (someone else's 0644 file, or their
// own 0444 one) gets the read-only problem; one who may write another
// user's file (0666) but could replace it only as their own is told that
// it is another user's. The file stays as it was.
void TestSettingsStore::readOnlyForAnUnprivilegedUser()
{
    const QStringList runAs = asNobody();
    if (runAs.isEmpty())
        QSKIP("neither setpriv nor runuser is here to drop privileges");
    const QString file = platform::settingsFile(App);
    const QByteArray before = "[移动数字]\n3=40\n";
    QVERIFY(putBytes(file, before));
    // Nobody may enter the folders and write in the store's own.
    for (QString dir = store_->folder(); dir != QDir::rootPath() && dir.startsWith(QDir::tempPath() + u'/');
         dir = QFileInfo(dir).absolutePath())
        QCOMPARE(::chmod(QFile::encodeName(dir).constData(), 0777), 0);
    using P = platform::StoreProblem;
    const bool foreign = ::geteuid() == 0; // the file is then root's, not nobody's
    for (const auto &[mode, problem] : {std::pair{0644u, P::ReadOnly}, std::pair{0444u, P::ReadOnly},
                                        std::pair{0666u, foreign ? P::ForeignOwner : P::None}}) {
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), mode), 0);
        QProcess p;
        p.start(runAs.front(), runAs.mid(1) + QStringList{QCoreApplication::applicationFilePath(), "--save",
                                                          platform::settingsFolder(), "3", "40"});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), int(problem));
        QCOMPARE(fileBytes(file), before);
        QCOMPARE(QFileInfo(file).ownerId(), ::geteuid());
    }
    QCOMPARE(strayFiles(store_->folder()), QStringList());
}

void TestSettingsStore::lockOfAnotherProgram_data()
{
    QTest::addColumn<QString>("holder");
    QTest::newRow("held by a running program") << "running";
    QTest::newRow("held by a program that was killed") << "killed";
    QTest::newRow("let go while the write waits") << "letting go";
}

// A live holder makes a write give up after a short wait and change
// nothing, and leaves no thread or descriptor of the wait behind; a holder
// killed with its lock leaves nothing that blocks; a lock let go during the
// wait goes to the waiting write.
void TestSettingsStore::lockOfAnotherProgram()
{
    QFETCH(QString, holder);
    const bool alive = holder == "running";
    QVERIFY(SaveSetting(App, Section, QStringLiteral("3"), QStringLiteral("40")));
    // What an interrupted writer of an earlier version left beside the store.
    QVERIFY(putBytes(platform::settingsFile(App) + QStringLiteral(".lock"), {}));
    const QByteArray before = fileBytes(platform::settingsFile(App));
    QProcess process;
    QStringList mode{QStringLiteral("--hold-lock"), platform::settingsFolder()};
    if (holder == "letting go")
        mode << QStringLiteral("150");
    process.start(QCoreApplication::applicationFilePath(), mode);
    QVERIFY(process.waitForReadyRead(30000));
    QCOMPARE(process.readLine().trimmed(), QByteArray("held"));
    if (holder == "killed") {
        ::kill(pid_t(process.processId()), SIGKILL);
        QVERIFY(process.waitForFinished(30000));
    }
    const int threads = entries("/proc/self/task");
    const int descriptors = entries("/proc/self/fd");
    for (int i = 0; i < (alive ? 4 : 1); ++i) {
        const platform::StoreStatus status = platform::updateSettings(App, [](const platform::SettingsSnapshot &) {
            return std::vector<platform::SettingChange>{{Section, QStringLiteral("3"), QStringLiteral("1")}};
        });
        QCOMPARE(status.problem, alive ? platform::StoreProblem::Locked : platform::StoreProblem::None);
    }
    QCOMPARE(entries("/proc/self/task"), threads);
    QCOMPARE(entries("/proc/self/fd"), descriptors);
    QCOMPARE(GetSetting(App, Section, QStringLiteral("3")), alive ? QStringLiteral("40") : QStringLiteral("1"));
    if (alive) {
        QCOMPARE(fileBytes(platform::settingsFile(App)), before);
        process.kill();
    }
    QVERIFY(process.state() == QProcess::NotRunning || process.waitForFinished(30000));
    QVERIFY(SaveSetting(App, Section, QStringLiteral("3"), QStringLiteral("2")));
}

void TestSettingsStore::lockWaitWhereItsSignalIsTaken_data()
{
    QTest::addColumn<int>("holdMs");
    QTest::addColumn<platform::StoreProblem>("problem");
    QTest::newRow("held by a running program") << 0 << platform::StoreProblem::Locked;
    QTest::newRow("let go while the write waits") << 150 << platform::StoreProblem::None;
}

// A program that uses the signal which ends a lock wait for itself still
// waits for a lock held elsewhere, and for no longer.
void TestSettingsStore::lockWaitWhereItsSignalIsTaken()
{
    QFETCH(int, holdMs);
    QFETCH(platform::StoreProblem, problem);
    QVERIFY(SaveSetting(App, Section, QStringLiteral("3"), QStringLiteral("40")));
    QProcess holder;
    QStringList mode{QStringLiteral("--hold-lock"), platform::settingsFolder()};
    if (holdMs > 0)
        mode << QString::number(holdMs);
    holder.start(QCoreApplication::applicationFilePath(), mode);
    QVERIFY(holder.waitForReadyRead(30000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("held"));
    QProcess writer;
    writer.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--save-signal-taken"), platform::settingsFolder(), "3", "1"});
    QVERIFY(writer.waitForFinished(30000));
    QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(writer.exitCode(), int(problem));
    QCOMPARE(GetSetting(App, Section, QStringLiteral("3")), problem == platform::StoreProblem::None ? "1" : "40");
    holder.kill();
    holder.waitForFinished(30000);
}

// Modes for the test run as another program:
//   --write-keys FOLDER PREFIX  saves PREFIX0, PREFIX1, ... one by one;
//   --save FOLDER KEY VALUE     saves one value, exits with the StoreProblem;
//   --save-signal-taken ...     the same with every real-time signal handled
//                               by the program itself;
//   --hold-lock FOLDER [MS]     takes the store's lock, prints "held", and
//                               lets it go after MS ms or sleeps.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == QLatin1String("--save-signal-taken")) {
        struct sigaction own {};
        own.sa_handler = [](int) {};
        for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal)
            ::sigaction(signal, &own, nullptr);
    }
    if (args.size() == 5 && args[1].startsWith(QLatin1String("--save"))) {
        platform::setSettingsFolder(args[2]);
        return int(platform::updateSettings(App, [&](const platform::SettingsSnapshot &) {
                       return std::vector<platform::SettingChange>{{Section, args[3], args[4]}};
                   }).problem);
    }
    if (args.size() >= 3 && args[1] == QLatin1String("--hold-lock")) {
        platform::setSettingsFolder(args[2]);
        const platform::StoreLock lock(platform::settingsFile(App));
        std::cout << (lock.problem() == platform::StoreProblem::None ? "held" : "failed") << std::endl;
        std::this_thread::sleep_for(args.size() == 4 ? std::chrono::milliseconds(args[3].toInt())
                                                     : std::chrono::milliseconds(std::chrono::minutes(5)));
        return 0;
    }
    if (args.size() == 4 && args[1] == QLatin1String("--write-keys")) {
        platform::setSettingsFolder(args[2]);
        for (int i = 0; i < WriterKeys; ++i)
            if (!SaveSetting(App, Section, args[3] + QString::number(i), QString::number(i)))
                return 1;
        return 0;
    }
    TestSettingsStore test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_settingsstore.moc"
