#include "filesizelimit.h"
#include "settingsstore.h"
#include "temporarystore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <memory>

using platform::GetSetting;
using platform::SaveSetting;

namespace {
const QString App = QStringLiteral("呵呵，Tovu");
const QString Section = QStringLiteral("移动数字");
const QString Absent = QStringLiteral("<absent>");
constexpr int WriterKeys = 40;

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
    QTest::newRow("garbage bytes in the file") << "garbage" << true;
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

// With --write-keys FOLDER PREFIX the test runs as a second program that
// saves PREFIX0, PREFIX1, ... one by one.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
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
