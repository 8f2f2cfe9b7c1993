#include "besttimes.h"
#include "settingsstore.h"

#include "../../platform/filesizelimit.h"
#include "../../platform/temporarystore.h"

#include <QTest>

#include <memory>

using slide::RecordResult;

namespace {

const QString App = QStringLiteral("呵呵，Tovu");
const QString Section = QStringLiteral("移动数字");

// The window's side of a record: answers the name prompt and counts the calls.
struct RecordingPrompts final : slide::RecordPrompts {
    QString answer;
    int asked = 0;
    int notSaved = 0;
    QString askName() override
    {
        ++asked;
        return answer;
    }
    void recordNotSaved() override { ++notSaved; }
};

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
    QTest::newRow("a stored time with no number is never beaten")
        << QStringList{"3=abc"} << 3 << 1 << "张三" << false << QStringList{"3=abc"};
    QTest::newRow("a stored time counts by its leading number")
        << QStringList{"3=40 秒"} << 3 << 39 << "张三" << true << QStringList{"3=39", "玩家3=张三"};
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
    const RecordResult result = slide::RecordBest(size, seconds, prompts);
    QCOMPARE(result, asked ? RecordResult::Saved : RecordResult::NoRecord);
    QCOMPARE(prompts.asked, asked ? 1 : 0);
    QCOMPARE(prompts.notSaved, 0);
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
}

void TestBestTimes::listing()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, text);
    fillStore(stored);
    QCOMPARE(slide::HighScoreText(), text);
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
        result = slide::RecordBest(3, 37, prompts);
    }
    QCOMPARE(result, RecordResult::NotSaved);
    QCOMPARE(prompts.notSaved, 1);
    QCOMPARE(prompts.asked, 0);
    QCOMPARE(storeContents(), stored);
}

QTEST_GUILESS_MAIN(TestBestTimes)
#include "tst_besttimes.moc"
