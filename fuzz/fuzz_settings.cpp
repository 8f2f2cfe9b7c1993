// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The settings store and the puzzle's best times on a real folder with a
// file system that fails on demand: any bytes are put in place of the
// store; values are read, written and recorded while writes fail at any
// step (a full disk, a vanished folder, a refused lock), the file turns
// read-only or the folder disappears, the store turns into a link (to a
// file of the user's own, to nothing, to itself), and a second writer
// records or saves while a name box is open. After every operation:
// - a store it cannot read is never changed, and a link to nothing is
//   never written through: no folder is made for it;
// - no staging file is left beside the store, whatever step failed;
// - a write that fails changes nothing; one that succeeds changes only the
//   lines of its keys, and every value it did not write reads as before;
// - a record's time and name always come from the same attempt, and a
//   stored best time is never replaced by a slower one.
#include "fuzzcheck.h"
#include "fuzzinput.h"

#include "besttimes.h"
#include "numbers.h"
#include "settingsstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cerrno>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <unistd.h>

using fuzz::require;

namespace {

const QString BestApp = QStringLiteral("呵呵，Tovu");
const QString BestSection = QStringLiteral("移动数字");
const QString OtherApp = QStringLiteral("other/app");
// A default no store holds, so a read tells an absent key from a stored one.
const QString Absent = QStringLiteral("\u0001absent");

using Key = std::tuple<QString, QString, QString>; // application, section, key

QString storeFolder()
{
    // A memory file system where there is one: every write is synced.
    static const std::unique_ptr<QTemporaryDir> dir = [] {
        auto d = QDir(QStringLiteral("/dev/shm")).exists()
            ? std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/toolbox-fuzz-XXXXXX"))
            : std::make_unique<QTemporaryDir>();
        require(d->isValid(), "a temporary folder for the store");
        return d;
    }();
    return dir->filePath(QStringLiteral("store"));
}

QString storePath() { return platform::settingsFile(BestApp); }

// Where a link to nothing points: a folder that must never be made.
QString elsewhere() { return QFileInfo(storeFolder()).absolutePath() + QStringLiteral("/elsewhere"); }

// The hidden staging files of a write, in the folders a store can be in.
QStringList stagingFiles()
{
    QStringList found;
    for (const QString &folder : {storeFolder(), storeFolder() + QStringLiteral("/real")})
        for (const QString &f : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (f.startsWith(u'.') && f.contains(QLatin1String(".ini.tmp.")))
                found << f;
    return found;
}

QByteArray storeBytes()
{
    QFile f(storePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The step and the countdown at which the next fault strikes.
class FaultPlan final : public platform::StoreFaults {
public:
    void arm(platform::StoreStep step, int after, int error)
    {
        step_ = step;
        countdown_ = after;
        error_ = error;
    }
    void disarm() { countdown_ = -1; }
    bool armed() const { return countdown_ >= 0; }
    int fault(platform::StoreStep step) override
    {
        if (countdown_ < 0 || step != step_ || countdown_-- > 0)
            return 0;
        return error_;
    }

private:
    platform::StoreStep step_ = platform::StoreStep::Write;
    int countdown_ = -1;
    int error_ = 0;
};

QList<QByteArray> linesOf(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

// How many lines of `before` are missing from `after`: those outside their
// longest common subsequence.
int linesLost(const QByteArray &before, const QByteArray &after)
{
    const QList<QByteArray> a = linesOf(before);
    const QList<QByteArray> b = linesOf(after);
    std::vector<int> row(std::size_t(b.size()) + 1, 0);
    for (const QByteArray &line : a) {
        int diagonal = 0;
        for (qsizetype j = 0; j < b.size(); ++j) {
            const int above = row[std::size_t(j) + 1];
            row[std::size_t(j) + 1] = line == b[j] ? diagonal + 1 : std::max(above, row[std::size_t(j)]);
            diagonal = above;
        }
    }
    return int(a.size()) - row.back();
}

bool isUtf8Text(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)utf8.decode(bytes);
    return !utf8.hasError() && !bytes.contains('\0');
}

// The harness's own look at the store goes past the faults.
class Unfaulted {
public:
    explicit Unfaulted(platform::StoreFaults *restore) : restore_(restore) { platform::setStoreFaults(nullptr); }
    ~Unfaulted() { platform::setStoreFaults(restore_); }
    Unfaulted(const Unfaulted &) = delete;
    Unfaulted &operator=(const Unfaulted &) = delete;

private:
    platform::StoreFaults *restore_;
};

class Harness final {
public:
    explicit Harness(fuzz::FuzzInput &in) : in_(in)
    {
        platform::setSettingsFolder(storeFolder());
        platform::setStoreFaults(&faults_);
    }
    ~Harness()
    {
        platform::setStoreFaults(nullptr);
        QFile::setPermissions(storePath(), QFile::ReadOwner | QFile::WriteOwner);
    }

    void run()
    {
        corrupt();
        while (!in_.done()) {
            switch (in_.below(11)) {
            case 0: corrupt(); break;
            case 1: read(pickKey()); break;
            case 2: write(pickKey(), in_.text(u"ab=[]\\;#\r\n 1", 12)); break;
            case 3: recordBest(); break;
            case 4: listing(); break;
            case 5: armFault(); break;
            case 6: setReadOnly(in_.flag()); break;
            case 7: vanish(); break;
            case 8: link(); break;
            default: write({BestApp, BestSection, timeKey(in_.between(2, 9))}, in_.text(u"0123456789 .-e", 6)); break;
            }
        }
    }

    // --- the window's side of a record ---
    slide::RecordResult recordBest(int n, int seconds)
    {
        slide::RecordOutcome outcome = slide::checkRecord(n, seconds);
        if (outcome.result == slide::RecordResult::AskName)
            outcome = slide::saveRecord(n, seconds, askName());
        if (outcome.notSaved)
            recordNotSaved(*outcome.notSaved);
        if (outcome.result == slide::RecordResult::Overtaken)
            recordOvertaken(outcome.overtaken);
        return outcome.result;
    }
    QString askName()
    {
        require(storeBytes() == before_, "nothing is written while the name box is open");
        // Whole characters, some of two UTF-16 units, so the cut at 20 can split one.
        static const std::array<QString, 5> pieces = {QStringLiteral(" "), QStringLiteral("a"),
                                                      QStringLiteral("中"), QStringLiteral("😀"),
                                                      QStringLiteral("\t")};
        QString name;
        for (int n = in_.below(25); n > 0; --n)
            name += pieces[std::size_t(in_.below(int(pieces.size())))];
        asked_ = name;
        if (depth_ == 1)
            secondWriter();
        before_ = storeBytes();
        return name;
    }
    void recordNotSaved(const platform::StoreStatus &why)
    {
        require(!why.ok() && why.file == storePath(), "a record not saved says where and why");
        notSaved_ = true;
    }
    void recordOvertaken(const QString &text)
    {
        require(text.contains(u'\t'), "an overtaken record shows the stored one");
        overtaken_ = true;
    }

private:
    // The best time a stored text counts as: a positive whole number, or no
    // record (9999 seconds to beat) for anything else.
    static std::optional<double> countedTime(const QString &text)
    {
        QString digits = text;
        while (digits.startsWith(u'0'))
            digits.remove(0, 1);
        const bool whole = !digits.isEmpty()
            && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        return whole ? std::optional<double>(digits.toDouble()) : std::nullopt;
    }
    static QString timeKey(int n) { return QString::number(n); }
    static QString nameKey(int n) { return QStringLiteral("玩家") + QString::number(n); }

    bool readable()
    {
        const Unfaulted clean(&faults_);
        return platform::readSettings(BestApp).problem() == platform::StoreProblem::None;
    }

    // Any bytes in place of the store; what was known of it is forgotten.
    void corrupt()
    {
        faults_.disarm();
        setReadOnly(false);
        QDir folder(storeFolder());
        folder.removeRecursively();
        require(QDir().mkpath(storeFolder()), "the store's folder can be made");
        putStore(storePath());
        dangling_ = false;
    }

    QByteArray putStore(const QString &path)
    {
        QFile file(path);
        require(file.open(QIODevice::WriteOnly), "the store file can be put in place");
        const int n = in_.between(0, 1024);
        QByteArray bytes;
        for (int i = 0; i < n && !in_.done(); ++i)
            bytes += char(in_.byte());
        file.write(bytes);
        file.close();
        known_.clear();
        candidates_ = keysIn(bytes);
        require(isUtf8Text(bytes) || !readable(), "bytes that are not UTF-8 text make the store unreadable");
        return bytes;
    }

    // The store turns into a link: to a file of the user's own in another
    // folder, to a file in folders that do not exist, or to itself.
    void link()
    {
        faults_.disarm();
        setReadOnly(false);
        QDir(storeFolder()).removeRecursively();
        require(QDir().mkpath(storeFolder() + QStringLiteral("/real")), "the store's folders can be made");
        const QByteArray at = QFile::encodeName(storePath());
        switch (in_.below(3)) {
        case 0:
            require(::symlink("real/store.ini", at.constData()) == 0, "a link to the store can be made");
            dangling_ = false;
            putStore(storeFolder() + QStringLiteral("/real/store.ini"));
            return;
        case 1: require(::symlink("../elsewhere/deep/store.ini", at.constData()) == 0, "a link can be made"); break;
        default: require(::symlink(at.constData(), at.constData()) == 0, "a loop of links can be made"); break;
        }
        dangling_ = true;
        known_.clear();
        candidates_.clear();
    }

    void vanish()
    {
        setReadOnly(false);
        QDir(storeFolder()).removeRecursively();
        known_.clear();
        dangling_ = false;
    }

    void checkFiles()
    {
        require(stagingFiles().isEmpty(), "no staging file is left beside the store");
        require(!QFileInfo::exists(elsewhere()), "no folder is made for a link to nothing");
    }

    void setReadOnly(bool on)
    {
        readOnly_ = on && QFile::exists(storePath());
        QFile::setPermissions(storePath(), on ? QFile::ReadOwner : QFile::ReadOwner | QFile::WriteOwner);
    }

    void armFault()
    {
        using platform::StoreStep;
        static constexpr std::array<StoreStep, 8> steps = {
            StoreStep::Read, StoreStep::Lock,   StoreStep::Create,        StoreStep::Write,
            StoreStep::Sync, StoreStep::Rename, StoreStep::CreateUnnamed, StoreStep::Link};
        // EOPNOTSUPP at CreateUnnamed: a file system without unnamed files.
        static constexpr std::array<int, 9> errors = {ENOSPC, EDQUOT, EFBIG,       ENOENT,    EACCES,
                                                      EROFS,  EIO,    EWOULDBLOCK, EOPNOTSUPP};
        faults_.arm(steps[std::size_t(in_.below(int(steps.size())))], in_.below(3),
                    errors[std::size_t(in_.below(int(errors.size())))]);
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

    QString get(const Key &k, const QString &fallback)
    {
        const Unfaulted clean(&faults_);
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

    void checkKnown()
    {
        for (const auto &[k, v] : known_)
            require(get(k, Absent) == v, "a write keeps every value it did not change, and the written one");
    }

    // Whether nothing but a fault, a read-only file or an unreadable store
    // can refuse a write now.
    bool mustSave() { return !faults_.armed() && !readOnly_ && !dangling_ && readable(); }

    void write(const Key &k, const QString &value)
    {
        for (const Key &c : candidates_)
            read(c);
        const bool sure = mustSave() && std::get<0>(k) == BestApp;
        const QByteArray before = storeBytes();
        const bool saved = platform::SaveSetting(std::get<0>(k), std::get<1>(k), std::get<2>(k), value);
        if (sure)
            require(saved, "a readable, writable store takes a write");
        if (dangling_ && std::get<0>(k) == BestApp)
            require(!saved, "a link to nothing is never written through");
        checkFiles();
        if (std::get<0>(k) != BestApp) {
            if (saved)
                known_[k] = value;
            checkKnown();
            return;
        }
        const QByteArray after = storeBytes();
        if (!saved) {
            require(after == before, "a failed write changes nothing");
        } else {
            require(linesLost(before, after) <= 1, "a write changes only the line of its key");
            known_[k] = value;
        }
        checkKnown();
    }

    // Another toolbox while the name box is open: it records a time of its
    // own on some size, or saves a value.
    void secondWriter()
    {
        if (!in_.flag())
            return;
        ++depth_;
        faults_.disarm();
        if (in_.flag()) {
            recordBest();
        } else {
            const int n = in_.between(2, 9);
            write({BestApp, BestSection, in_.flag() ? timeKey(n) : nameKey(n)}, in_.text(u"0123456789 a", 4));
        }
        --depth_;
    }

    void recordBest()
    {
        const int n = in_.between(2, 9);
        const int seconds = in_.flag() ? in_.between(-2, 100) : int(in_.dword());
        const Key time{BestApp, BestSection, timeKey(n)};
        const Key player{BestApp, BestSection, nameKey(n)};
        const bool couldRead = readable();
        const bool sure = mustSave();
        const bool faulty = faults_.armed();
        const QString stored = read(time);
        const double best = countedTime(stored == Absent ? QString() : stored).value_or(9999);
        const bool beaten = couldRead && best > seconds && seconds > 0;
        std::optional<QString> outerAsked = asked_;
        const bool outerNotSaved = std::exchange(notSaved_, false);
        const bool outerOvertaken = std::exchange(overtaken_, false);
        const QByteArray outerBefore = before_;
        asked_.reset();
        before_ = storeBytes();
        ++depth_;
        const slide::RecordResult r = recordBest(n, seconds);
        --depth_;
        const QByteArray after = storeBytes();
        checkFiles();
        using slide::RecordResult;

        require(r != RecordResult::Saved || beaten, "only a time that beats the stored best is saved");
        require(!asked_ || beaten, "the name is asked only for a record");
        require(asked_ || (r != RecordResult::Saved && r != RecordResult::Overtaken), "a record asks for the name");
        require(notSaved_ <= (r == RecordResult::NotSaved), "a saved record is not reported as lost");
        require(overtaken_ == (r == RecordResult::Overtaken), "an overtaken record is said so");
        if (sure && beaten)
            require(r == RecordResult::Saved || r == RecordResult::Overtaken, "a writable store takes a record");
        if (!beaten)
            require(r == RecordResult::NoRecord || (r == RecordResult::NotSaved && (!couldRead || faulty)),
                    "a time that does not beat the best records nothing");
        if (!couldRead)
            require(r != RecordResult::Saved && after == before_, "a store it cannot read is never written");
        if (r == RecordResult::Saved) {
            const QString name = slide::storedName(*asked_);
            require(name.size() <= 20 && asked_->trimmed().startsWith(name), "a name is stored trimmed, 20 at most");
            require(name.isEmpty() || !name.back().isHighSurrogate(), "a stored name never ends in half a character");
            require(linesLost(before_, after) <= 2, "a record changes only its two lines");
            // Whatever the second writer did, the stored pair is this attempt's.
            const QString was = known_.count(time) && known_[time] != Absent ? known_[time] : QStringLiteral("9999");
            require(countedTime(was).value_or(9999) > seconds, "a record never replaces a better time");
            known_[time] = QString::number(seconds);
            known_[player] = name;
        } else {
            require(after == before_, "a record that is not saved changes nothing");
            if (r == RecordResult::Overtaken)
                require(countedTime(get(time, QString())).value_or(9999) <= seconds,
                        "a record is overtaken only by a time as good");
        }
        checkKnown();
        asked_ = outerAsked;
        notSaved_ = outerNotSaved;
        overtaken_ = outerOvertaken;
        before_ = depth_ > 0 ? storeBytes() : outerBefore;
    }

    void listing()
    {
        QString text;
        {
            const Unfaulted clean(&faults_);
            text = slide::highScoreText();
        }
        require(text.startsWith(QStringLiteral("数目\t时间\t玩家\r\n")), "the listing starts with its heading");
        for (int n = 2; n <= 9; ++n) {
            const QString t = read({BestApp, BestSection, timeKey(n)});
            const QString p = read({BestApp, BestSection, nameKey(n)});
            // A time that is not a positive whole number is listed as none.
            const bool counts = t != Absent && countedTime(t);
            const QString line = QString::number(n) + u'\t' + (counts ? t : QStringLiteral("-")) + u'\t'
                                 + (p == Absent ? QStringLiteral("-") : p) + QStringLiteral("\r\n");
            require(text.contains(line), "the listing shows each size's stored time and name");
        }
    }

    fuzz::FuzzInput &in_;
    FaultPlan faults_;
    std::map<Key, QString> known_;
    std::vector<Key> candidates_;
    std::optional<QString> asked_;
    QByteArray before_; // the store as the record being made last saw it
    bool notSaved_ = false;
    bool overtaken_ = false;
    bool readOnly_ = false;
    bool dangling_ = false; // the store is a link to nothing
    int depth_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::FuzzInput in(data, size);
    Harness(in).run();
    return 0;
}
