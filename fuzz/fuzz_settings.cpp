// The settings store reading a corrupt file: any bytes are put in place of
// the store, then values are read, written, and used by the puzzle's best
// times. Every read gives the default or the stored text, a read gives the
// same text until that key is written, and a write keeps every other value.
#include "fuzzcheck.h"
#include "fuzzinput.h"

#include "besttimes.h"
#include "numbers.h"
#include "settingsstore.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <optional>
#include <tuple>

using fuzz::require;

namespace {

const QString BestApp = QStringLiteral("呵呵，Tovu");
const QString BestSection = QStringLiteral("移动数字");
const QString OtherApp = QStringLiteral("other/app");
// A default no store holds, so a read tells an absent key from a stored one.
const QString Absent = QStringLiteral("\u0001absent");

using Key = std::tuple<QString, QString, QString>; // application, section, key

QDir &storeFolder()
{
    // A memory file system where there is one: every write is synced.
    static const std::unique_ptr<QTemporaryDir> dir = [] {
        auto d = QDir(QStringLiteral("/dev/shm")).exists()
            ? std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/toolbox-fuzz-XXXXXX"))
            : std::make_unique<QTemporaryDir>();
        require(d->isValid(), "a temporary folder for the store");
        platform::setSettingsFolder(d->path());
        return d;
    }();
    static QDir folder(dir->path());
    return folder;
}

class Harness final : public slide::RecordPrompts {
public:
    explicit Harness(fuzz::FuzzInput &in) : in_(in) {}

    void run()
    {
        corrupt();
        while (!in_.done()) {
            switch (in_.below(6)) {
            case 0: corrupt(); break;
            case 1: read(pickKey()); break;
            case 2: write(pickKey(), in_.text(u"ab=[]\\;#\r\n 1", 12)); break;
            case 3: recordBest(); break;
            case 4: listing(); break;
            default: write({BestApp, BestSection, timeKey(in_.between(2, 9))}, in_.text(u"0123456789 .-e", 6)); break;
            }
        }
    }

    // --- RecordPrompts ---
    QString askName() override
    {
        // Whole characters, some of two UTF-16 units, so the cut at 20 can split one.
        static const std::array<QString, 5> pieces = {QStringLiteral(" "), QStringLiteral("a"),
                                                      QStringLiteral("中"), QStringLiteral("😀"),
                                                      QStringLiteral("\t")};
        QString name;
        for (int n = in_.below(25); n > 0; --n)
            name += pieces[std::size_t(in_.below(int(pieces.size())))];
        asked_ = name;
        return name;
    }
    void recordNotSaved() override { fuzz::fail("a record is saved in a writable store"); }

private:
    static QString timeKey(int n) { return QString::number(n); }
    static QString nameKey(int n) { return QStringLiteral("玩家") + QString::number(n); }

    // Any bytes in place of the store; what was known of it is forgotten.
    void corrupt()
    {
        QDir &folder = storeFolder();
        for (const QString &f : folder.entryList(QDir::Files))
            folder.remove(f);
        QFile file(platform::settingsFile(BestApp));
        require(file.open(QIODevice::WriteOnly), "the store file can be put in place");
        const int n = in_.between(0, 1024);
        QByteArray bytes;
        for (int i = 0; i < n && !in_.done(); ++i)
            bytes += char(in_.byte());
        file.write(bytes);
        file.close();
        known_.clear();
        candidates_ = keysIn(bytes);
    }

    // Sections and keys that the corrupt text seems to hold, taken roughly,
    // so that reads probe what the file has and not only what is guessed.
    static std::vector<Key> keysIn(const QByteArray &bytes)
    {
        std::vector<Key> keys;
        QString section;
        for (const QString &line : QString::fromUtf8(bytes).split(u'\n')) {
            if (keys.size() >= 24)
                break;
            if (line.startsWith(u'[')) {
                section = line.mid(1, line.indexOf(u']') - 1);
                continue;
            }
            const QString key = line.left(line.indexOf(u'='));
            keys.emplace_back(BestApp, section, key);
            keys.emplace_back(BestApp, section, QString(key).remove(u'\\'));
        }
        return keys;
    }

    Key pickKey()
    {
        if (!candidates_.empty() && in_.flag())
            return candidates_[std::size_t(in_.below(int(candidates_.size())))];
        const int n = in_.between(2, 9);
        switch (in_.below(4)) {
        case 0: return {BestApp, BestSection, timeKey(n)};
        case 1: return {BestApp, BestSection, nameKey(n)};
        case 2: return {in_.flag() ? BestApp : OtherApp, in_.text(u"a]\\[", 3), in_.text(u"ab=[;#\\ ", 4)};
        default: return {OtherApp, BestSection, timeKey(n)};
        }
    }

    static QString get(const Key &k, const QString &fallback)
    {
        return platform::GetSetting(std::get<0>(k), std::get<1>(k), std::get<2>(k), fallback);
    }

    // A read gives what the last read or write of the key did, or the default.
    QString read(const Key &k)
    {
        const QString fallback = in_.flag() ? Absent : in_.text(u"-9", 2);
        const QString v = get(k, Absent);
        const auto seen = known_.find(k);
        if (seen != known_.end())
            require(v == seen->second, "a value reads the same until it is written");
        known_[k] = v;
        require(get(k, fallback) == (v == Absent ? fallback : v), "an absent key gives the default");
        return v;
    }

    void write(const Key &k, const QString &value)
    {
        for (const Key &c : candidates_)
            read(c);
        require(platform::SaveSetting(std::get<0>(k), std::get<1>(k), std::get<2>(k), value),
                "a readable store takes a write");
        known_[k] = value;
        checkKnown();
    }

    void checkKnown() const
    {
        for (const auto &[k, v] : known_)
            require(get(k, Absent) == v, "a write keeps every value it did not change, and the written one");
    }

    void recordBest()
    {
        const int n = in_.between(2, 9);
        const int seconds = in_.flag() ? in_.between(-2, 100) : int(in_.dword());
        const QString stored = read({BestApp, BestSection, timeKey(n)});
        const double best = platform::leadingValue(stored == Absent ? QStringLiteral("9999") : stored);
        const bool beaten = best > seconds && seconds > 0;
        asked_.reset();
        const slide::RecordResult r = slide::RecordBest(n, seconds, *this);
        require(r == (beaten ? slide::RecordResult::Saved : slide::RecordResult::NoRecord),
                "a time is recorded exactly when it beats the best");
        require(asked_.has_value() == beaten, "the name is asked for a record only");
        if (!beaten) {
            checkKnown();
            return;
        }
        const QString name = slide::storedName(*asked_);
        require(name.size() <= 20 && asked_->trimmed().startsWith(name), "a name is stored trimmed, 20 at most");
        require(name.isEmpty() || !name.back().isHighSurrogate(), "a stored name never ends in half a character");
        known_[{BestApp, BestSection, timeKey(n)}] = QString::number(seconds);
        known_[{BestApp, BestSection, nameKey(n)}] = name;
        checkKnown();
    }

    void listing()
    {
        const QString text = slide::HighScoreText();
        require(text.startsWith(QStringLiteral("数目\t时间\t玩家\r\n")), "the listing starts with its heading");
        for (int n = 2; n <= 9; ++n) {
            const QString t = read({BestApp, BestSection, timeKey(n)});
            const QString p = read({BestApp, BestSection, nameKey(n)});
            const QString line = QString::number(n) + u'\t' + (t == Absent ? QStringLiteral("-") : t) + u'\t'
                                 + (p == Absent ? QStringLiteral("-") : p) + QStringLiteral("\r\n");
            require(text.contains(line), "the listing shows each size's stored time and name");
        }
    }

    fuzz::FuzzInput &in_;
    std::map<Key, QString> known_;
    std::vector<Key> candidates_;
    std::optional<QString> asked_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::FuzzInput in(data, size);
    Harness(in).run();
    return 0;
}
