// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "besttimes.h"
#include "settingsstore.h"

#include "../../platform/filesizelimit.h"
#include "../../platform/storefixtures.h"
#include "../../platform/temporarystore.h"

#include <QTest>

#include <csignal>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using slide::RecordResult;

namespace {

const QString App = QStringLiteral("呵呵，Tovu");
const QString Section = QStringLiteral("移动数字");

// The window's side of a record: answers the name prompt, runs `whileAsked`
// while the box would be open, and keeps what it was told.
struct RecordingPrompts {
    QString answer;
    std::function<void()> whileAsked;
    int asked = 0;
    int notSaved = 0;
    platform::StoreStatus why;
    QString overtaken;
    QString askName()
    {
        ++asked;
        if (whileAsked)
            whileAsked();
        return answer;
    }
};

// A finished game's time through both halves of a record, as the window
// takes it.
RecordResult takeRecord(int size, int seconds, RecordingPrompts &prompts)
{
    slide::RecordOutcome outcome = slide::checkRecord(size, seconds);
    if (outcome.result == RecordResult::AskName)
        outcome = slide::saveRecord(size, seconds, prompts.askName());
    if (outcome.notSaved) {
        ++prompts.notSaved;
        prompts.why = *outcome.notSaved;
    }
    prompts.overtaken = outcome.overtaken;
    return outcome.result;
}

QString storePath() { return platform::settingsFile(App); }

// The test binary run as a second toolbox that records SECONDS on SIZE and
// takes the name from its standard input once it has printed "ask".
QProcess *startRecorder(QObject *parent, int size, int seconds)
{
    auto *p = new QProcess(parent);
    p->start(QCoreApplication::applicationFilePath(),
             {QStringLiteral("--record"), platform::settingsFolder(), QString::number(size), QString::number(seconds)});
    return p;
}

// Runs a second toolbox to its end; its exit code is its RecordResult.
int recordElsewhere(int size, int seconds, const QByteArray &name)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--record"), platform::settingsFolder(), QString::number(size), QString::number(seconds)});
    p.write(name + '\n');
    p.closeWriteChannel();
    if (!p.waitForFinished(30000))
        return -1;
    return p.exitCode();
}

// Eight records as another program would keep them in UTF-16.
QByteArray utf16Store()
{
    QString text = QStringLiteral("[移动数字]\r\n");
    for (int n = 2; n <= 9; ++n)
        text += QStringLiteral("%1=%2\r\n玩家%1=名%1\r\n").arg(n).arg(n * 10);
    QByteArray bytes("\xff\xfe");
    bytes.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    return bytes;
}

// Stores "key=value" entries.
void fillStore(const QStringList &entries)
{
    for (const QString &e : entries) {
        const qsizetype eq = e.indexOf(QLatin1Char('='));
        QVERIFY(platform::SaveSetting(App, Section, e.left(eq), e.mid(eq + 1)));
    }
}

// Every value present for the sizes 2 to 9, as "key=value", time then name.
QStringList storeContents()
{
    QStringList entries;
    const QString absent = QStringLiteral("\x01");
    for (int n = 2; n <= 9; ++n)
        for (const QString &key : {QString::number(n), QStringLiteral("玩家%1").arg(n)}) {
            const QString v = platform::GetSetting(App, Section, key, absent);
            if (v != absent)
                entries << key + QLatin1Char('=') + v;
        }
    return entries;
}

} // namespace

class TestBestTimes : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void recordBest_data();
    void recordBest();
    void listing_data();
    void listing();
    void unwritableStore_data();
    void unwritableStore();
    void whileTheNameIsAsked_data();
    void whileTheNameIsAsked();
    void fullTmpfsWhileTheNameIsAsked();
    void killedWhileTheNameIsAsked();
    void twoToolboxesRecordingAtOnce();
    void storesThatAreNotReplaced_data();
    void storesThatAreNotReplaced();
    void notSavedMessageNamesFileAndReason_data();
    void notSavedMessageNamesFileAndReason();

private:
    std::unique_ptr<TemporaryStore> store_;
};

void TestBestTimes::init()
{
    store_ = std::make_unique<TemporaryStore>();
    QVERIFY(store_->isValid());
}

void TestBestTimes::cleanup() { store_.reset(); }

void TestBestTimes::recordBest_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QStringList>("after");

    const QStringList zhang{"3=37", "玩家3=张三"};
    QTest::newRow("empty store, 37 s") << QStringList{} << 3 << 37 << "张三" << true << zhang;
    QTest::newRow("the same time again") << zhang << 3 << 37 << "李四" << false << zhang;
    QTest::newRow("a slower time") << zhang << 3 << 38 << "李四" << false << zhang;
    QTest::newRow("one second faster replaces both")
        << zhang << 3 << 36 << "李四" << true << QStringList{"3=36", "玩家3=李四"};
    QTest::newRow("other sizes are untouched")
        << QStringList{"2=5", "玩家2=甲", "4=80", "玩家4=乙"} << 3 << 30 << "丙" << true
        << QStringList{"2=5", "玩家2=甲", "3=30", "玩家3=丙", "4=80", "玩家4=乙"};
    QTest::newRow("spaces around the name are removed")
        << QStringList{} << 9 << 600 << "  王 五  " << true << QStringList{"9=600", "玩家9=王 五"};
    QTest::newRow("a name of 25 characters keeps 20")
        << QStringList{} << 2 << 4 << "abcdefghijklmnopqrstuvwxy" << true
        << QStringList{"2=4", "玩家2=abcdefghijklmnopqrst"};
    QTest::newRow("a two-unit character at the cut is dropped whole")
        << QStringList{} << 2 << 4 << "abcdefghijklmnopqrs\U0001F600z" << true
        << QStringList{"2=4", "玩家2=abcdefghijklmnopqrs"};
    QTest::newRow("a cancelled prompt stores an empty name")
        << QStringList{} << 3 << 37 << "" << true << QStringList{"3=37", "玩家3="};
    // A hand-edited time that is not a positive whole number is no record.
    for (const char *time : {"abc", "nan", "-5", "0x10", "0", "000", "40 秒", "4.5", ""})
        QTest::addRow("a stored time of \"%s\" counts as none", time)
            << QStringList{QStringLiteral("3=%1").arg(QString::fromUtf8(time)), "玩家3=甲"} << 3 << 41 << "张三"
            << true << QStringList{"3=41", "玩家3=张三"};
    QTest::newRow("leading zeros: 040 is 40")
        << QStringList{"3=040"} << 3 << 41 << "张三" << false << QStringList{"3=040"};
    QTest::newRow("a time of more digits than fit is beaten")
        << QStringList{"3=" + QString(40, u'9')} << 3 << 9998 << "张三" << true << QStringList{"3=9998", "玩家3=张三"};
    QTest::newRow("9998 s beats an absent time")
        << QStringList{} << 4 << 9998 << "慢" << true << QStringList{"4=9998", "玩家4=慢"};
    QTest::newRow("9999 s sets no first record") << QStringList{} << 4 << 9999 << "慢" << false << QStringList{};
    QTest::newRow("0 s (solved without a shuffle) sets none") << QStringList{} << 3 << 0 << "快" << false << QStringList{};
}

void TestBestTimes::recordBest()
{
    QFETCH(QStringList, stored);
    QFETCH(int, size);
    QFETCH(int, seconds);
    QFETCH(QString, answer);
    QFETCH(bool, asked);
    QFETCH(QStringList, after);
    fillStore(stored);
    RecordingPrompts prompts;
    prompts.answer = answer;
    const RecordResult result = takeRecord(size, seconds, prompts);
    QCOMPARE(result, asked ? RecordResult::Saved : RecordResult::NoRecord);
    QCOMPARE(prompts.asked, asked ? 1 : 0);
    QCOMPARE(prompts.notSaved, 0);
    QCOMPARE(prompts.overtaken, QString());
    QCOMPARE(storeContents(), after);
}

void TestBestTimes::listing_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("text");
    const QString header = "数目\t时间\t玩家\r\n";
    QTest::newRow("empty store")
        << QStringList{}
        << header + "2\t-\t-\r\n3\t-\t-\r\n4\t-\t-\r\n5\t-\t-\r\n6\t-\t-\r\n7\t-\t-\r\n8\t-\t-\r\n9\t-\t-\r\n";
    QTest::newRow("a time with an empty name, a name without a time")
        << QStringList{"3=37", "玩家3=", "玩家5=甲", "9=1000", "玩家9=<b>乙</b>"}
        << header + "2\t-\t-\r\n3\t37\t\r\n4\t-\t-\r\n5\t-\t甲\r\n6\t-\t-\r\n7\t-\t-\r\n8\t-\t-\r\n"
                    "9\t1000\t<b>乙</b>\r\n";
    QTest::newRow("times that count as none")
        << QStringList{"2=abc", "玩家2=甲", "3=-5", "4=0x10", "5=0", "6=nan", "7=007"}
        << header + "2\t-\t甲\r\n3\t-\t-\r\n4\t-\t-\r\n5\t-\t-\r\n6\t-\t-\r\n7\t007\t-\r\n8\t-\t-\r\n9\t-\t-\r\n";
}

void TestBestTimes::listing()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, text);
    fillStore(stored);
    QCOMPARE(slide::highScoreText(), text);
}

void TestBestTimes::unwritableStore_data()
{
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("the store's folder below a regular file") << false;
    QTest::newRow("a full disk") << true;
}

// A record that cannot be written is reported, asks for no name and leaves
// what the store held.
void TestBestTimes::unwritableStore()
{
    QFETCH(bool, fullDisk);
    QStringList stored;
    if (fullDisk) {
        for (int n = 2; n <= 9; ++n)
            stored << QStringLiteral("%1=%2").arg(n).arg(n * 100)
                   << QStringLiteral("玩家%1=%2").arg(n).arg(QString(20, QChar(u'名')));
        fillStore(stored);
    } else {
        QVERIFY(store_->makeUnwritable());
    }
    RecordingPrompts prompts;
    prompts.answer = QStringLiteral("张三");
    RecordResult result = RecordResult::Saved;
    {
        std::unique_ptr<FileSizeLimit> limit;
        if (fullDisk)
            limit = std::make_unique<FileSizeLimit>(400);
        result = takeRecord(3, 37, prompts);
    }
    QCOMPARE(result, RecordResult::NotSaved);
    QCOMPARE(prompts.notSaved, 1);
    QCOMPARE(prompts.why.problem, fullDisk ? platform::StoreProblem::DiskFull : platform::StoreProblem::Unwritable);
    QCOMPARE(prompts.asked, 0);
    QCOMPARE(storeContents(), stored);
}

const QStringList OldRecords{"2=5", "玩家2=甲", "3=50", "玩家3=Old"};

void TestBestTimes::whileTheNameIsAsked_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<RecordResult>("result");
    QTest::addColumn<platform::StoreProblem>("problem");
    QTest::addColumn<QStringList>("after");
    using P = platform::StoreProblem;
    QTest::newRow("another toolbox stores a better time")
        << "better elsewhere" << RecordResult::Overtaken << P::None
        << QStringList{"2=5", "玩家2=甲", "3=30", "玩家3=B"};
    QTest::newRow("another toolbox stores a slower record")
        << "slower elsewhere" << RecordResult::Saved << P::None
        << QStringList{"2=5", "玩家2=甲", "3=40", "玩家3=新"};
    QTest::newRow("the disk fills up") << "full disk" << RecordResult::NotSaved << P::DiskFull << OldRecords;
    QTest::newRow("the user makes the store read-only")
        << "read-only" << RecordResult::NotSaved << P::ReadOnly << OldRecords;
}

// Time and name are written together once the box has closed, and only if
// the time still beats what is stored then: whatever happens while the box
// is open, no time is ever stored under another attempt's name.
void TestBestTimes::whileTheNameIsAsked()
{
    QFETCH(QString, event);
    QFETCH(RecordResult, result);
    QFETCH(platform::StoreProblem, problem);
    QFETCH(QStringList, after);
    fillStore(OldRecords);
    const QByteArray before = fileBytes(storePath());
    std::unique_ptr<FileSizeLimit> limit;
    RecordingPrompts prompts;
    prompts.answer = QStringLiteral("新");
    prompts.whileAsked = [&] {
        QCOMPARE(fileBytes(storePath()), before); // nothing is written while the box is open
        if (event == "better elsewhere")
            QCOMPARE(recordElsewhere(3, 30, "B"), int(RecordResult::Saved));
        else if (event == "slower elsewhere")
            QCOMPARE(recordElsewhere(3, 45, "B"), int(RecordResult::Saved));
        else if (event == "full disk")
            limit = std::make_unique<FileSizeLimit>(16);
        else
            QVERIFY(QFile::setPermissions(storePath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    };
    QCOMPARE(takeRecord(3, 40, prompts), result);
    limit.reset();
    QCOMPARE(prompts.asked, 1);
    QCOMPARE(prompts.why.problem, problem);
    QCOMPARE(prompts.notSaved, problem == platform::StoreProblem::None ? 0 : 1);
    QCOMPARE(storeContents(), after);
    QCOMPARE(strayFiles(store_->folder()), QStringList());
    if (result == RecordResult::Overtaken)
        QCOMPARE(prompts.overtaken, QStringLiteral("你的时间: 40 s\r\n已经存有更好的成绩:\r\n数目\t时间\t玩家\r\n3\t30\tB\r\n"));
    else
        QCOMPARE(prompts.overtaken, QString());
}

// A store on a disk that fills while the name is asked keeps its old record.
void TestBestTimes::fullTmpfsWhileTheNameIsAsked()
{
    SmallTmpfs disk(store_->folder(), 64);
    if (!disk.mounted())
        QSKIP("mounting a tmpfs is not allowed here");
    fillStore(OldRecords);
    RecordingPrompts prompts;
    prompts.answer = QStringLiteral("新");
    prompts.whileAsked = [&] { disk.fill(); };
    QCOMPARE(takeRecord(3, 40, prompts), RecordResult::NotSaved);
    QCOMPARE(prompts.why.problem, platform::StoreProblem::DiskFull);
    QCOMPARE(storeContents(), OldRecords);
    QCOMPARE(strayFiles(store_->folder()), QStringList{"filler"});

    // Full before the game ends: said before the name is asked.
    RecordingPrompts again;
    QCOMPARE(takeRecord(3, 40, again), RecordResult::NotSaved);
    QCOMPARE(again.asked, 0);
    QCOMPARE(again.why.problem, platform::StoreProblem::DiskFull);
    QCOMPARE(storeContents(), OldRecords);
}

// A toolbox killed while its name box is open leaves the store as it was
// and holds no lock.
void TestBestTimes::killedWhileTheNameIsAsked()
{
    fillStore(OldRecords);
    const QByteArray before = fileBytes(storePath());
    QProcess *p = startRecorder(this, 3, 40);
    QVERIFY(p->waitForReadyRead(30000));
    QCOMPARE(p->readLine().trimmed(), QByteArray("ask"));
    ::kill(pid_t(p->processId()), SIGKILL);
    QVERIFY(p->waitForFinished(30000));
    QCOMPARE(fileBytes(storePath()), before);
    RecordingPrompts prompts;
    prompts.answer = QStringLiteral("新");
    QCOMPARE(takeRecord(3, 45, prompts), RecordResult::Saved);
    QCOMPARE(storeContents(), (QStringList{"2=5", "玩家2=甲", "3=45", "玩家3=新"}));
}

// Two toolboxes that record at once: the better time wins with its own
// name, and the slower one never replaces it.
void TestBestTimes::twoToolboxesRecordingAtOnce()
{
    for (int round = 0; round < 10; ++round) {
        QVERIFY(putBytes(storePath(), "[移动数字]\n3=100\n玩家3=Old\n"));
        QProcess *fast = startRecorder(this, 3, 40);
        QProcess *slow = startRecorder(this, 3, 41);
        fast->write("A\n");
        slow->write("B\n");
        for (QProcess *p : {fast, slow}) {
            p->closeWriteChannel();
            QVERIFY(p->waitForFinished(30000));
        }
        QCOMPARE(fast->exitCode(), int(RecordResult::Saved));
        QVERIFY(QList<int>({int(RecordResult::Saved), int(RecordResult::Overtaken), int(RecordResult::NoRecord)})
                    .contains(slow->exitCode()));
        QCOMPARE(storeContents(), (QStringList{"3=40", "玩家3=A"}));
        delete fast;
        delete slow;
    }
}

void TestBestTimes::storesThatAreNotReplaced_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<platform::StoreProblem>("problem");
    QTest::addColumn<bool>("listed");
    using P = platform::StoreProblem;
    QTest::newRow("a UTF-16 copy of eight records") << "utf16" << P::Unreadable << false;
    QTest::newRow("a store of 10 MB") << "large" << P::TooLarge << false;
    QTest::newRow("a FIFO at the store's path") << "fifo" << P::Unreadable << false;
    QTest::newRow("a link to /dev/zero") << "zero" << P::Unreadable << false;
    QTest::newRow("a read-only store") << "read-only" << P::ReadOnly << true;
}

// A store it cannot read lists as "-", is never replaced and is said once,
// not after every game; a read-only one lists and is said at each record.
void TestBestTimes::storesThatAreNotReplaced()
{
    QFETCH(QString, kind);
    QFETCH(platform::StoreProblem, problem);
    QFETCH(bool, listed);
    const QString path = storePath();
    QVERIFY(QDir().mkpath(store_->folder()));
    if (kind == "utf16")
        QVERIFY(putBytes(path, utf16Store()));
    else if (kind == "large")
        QVERIFY(putBytes(path, "[移动数字]\n3=5\n" + QByteArray(10 << 20, '#')));
    else if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    else if (kind == "zero")
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else {
        fillStore(OldRecords);
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }
    const QByteArray before = kind == "fifo" || kind == "zero" ? QByteArray() : fileBytes(path);

    const QString listing = slide::highScoreText();
    QCOMPARE(listing.contains(QStringLiteral("\r\n3\t50\tOld\r\n")), listed);
    if (!listed)
        QCOMPARE(listing.count(QStringLiteral("\t-\t-\r\n")), 8);

    RecordingPrompts prompts;
    QCOMPARE(takeRecord(3, 1, prompts), RecordResult::NotSaved);
    QCOMPARE(prompts.why.problem, problem);
    QCOMPARE(prompts.why.file, path);
    QCOMPARE(takeRecord(3, 2, prompts), RecordResult::NotSaved);
    QCOMPARE(takeRecord(2, 9000, prompts), listed ? RecordResult::NoRecord : RecordResult::NotSaved);
    QCOMPARE(prompts.notSaved, listed ? 2 : 1);
    QCOMPARE(prompts.asked, 0);
    if (!before.isEmpty())
        QCOMPARE(fileBytes(path), before);
    QCOMPARE(strayFiles(store_->folder()), QStringList());
    struct stat st {};
    if (kind == "read-only" && ::stat(QFile::encodeName(path).constData(), &st) == 0)
        QCOMPARE(st.st_mode & 07777, 0444u);
}

void TestBestTimes::notSavedMessageNamesFileAndReason_data()
{
    QTest::addColumn<platform::StoreProblem>("problem");
    QTest::addColumn<QString>("reason");
    using P = platform::StoreProblem;
    QTest::newRow("read-only") << P::ReadOnly << "这个文件是只读的。";
    QTest::newRow("disk full") << P::DiskFull << "磁盘已满。";
    QTest::newRow("unreadable") << P::Unreadable << "这个文件无法读取；为了不丢失其中的内容，不会覆盖它。";
    QTest::newRow("too large") << P::TooLarge << "这个文件超过 1 MiB，不会读取或覆盖它。";
    QTest::newRow("locked") << P::Locked << "另一个程序正在写入这个文件。";
    QTest::newRow("dangling link") << P::DanglingLink << "这个文件是一个链接，它指向的文件不存在。";
    QTest::newRow("another user's file through a link")
        << P::ForeignLink << "这个文件是一个链接，它指向另一个用户的文件，不会通过它写入。";
    QTest::newRow("another user's file") << P::ForeignOwner << "这个文件属于另一个用户，不会替换它。";
}

void TestBestTimes::notSavedMessageNamesFileAndReason()
{
    QFETCH(platform::StoreProblem, problem);
    QFETCH(QString, reason);
    QCOMPARE(slide::notSavedText({problem, QStringLiteral("/home/甲/.config/x.ini")}),
             QStringLiteral("无法保存这次的最好成绩：设置文件无法写入。\r\n/home/甲/.config/x.ini\r\n") + reason);
}

// With --record FOLDER SIZE SECONDS the test runs as a second toolbox: it
// prints "ask" when its name box would open, takes the name from standard
// input, and exits with its RecordResult.
namespace {
// The name from standard input, once "ask" is printed.
QString nameFromStdin()
{
    std::cout << "ask" << std::endl;
    std::string line;
    std::getline(std::cin, line);
    return QString::fromStdString(line);
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == QLatin1String("--record")) {
        platform::setSettingsFolder(args[2]);
        const int size = args[3].toInt(), seconds = args[4].toInt();
        slide::RecordOutcome outcome = slide::checkRecord(size, seconds);
        if (outcome.result == RecordResult::AskName)
            outcome = slide::saveRecord(size, seconds, nameFromStdin());
        return int(outcome.result);
    }
    TestBestTimes test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_besttimes.moc"
