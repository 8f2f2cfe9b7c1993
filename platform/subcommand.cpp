// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "subcommand.h"

#include <QIODevice>

#include <algorithm>

namespace platform::cli {

namespace {

std::optional<bool> fixedLanguage;

bool chineseLocale()
{
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(name);
        if (!value.isEmpty())
            return value.startsWith("zh");
    }
    return false;
}

constexpr qsizetype QuotedLength = 40;

void escape(QString &out, char16_t c)
{
    switch (c) {
    case u'\n': out += u"\\n"; return;
    case u'\r': out += u"\\r"; return;
    case u'\t': out += u"\\t"; return;
    case u'\0': out += u"\\0"; return;
    case u'\\': out += u"\\\\"; return;
    case u'"': out += u"\\\""; return;
    default: break;
    }
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0))
        out += QStringLiteral("\\x%1").arg(unsigned(c), 2, 16, QLatin1Char('0')).toUpper().replace(u'X', u'x');
    else
        out += QChar(c);
}

} // namespace

bool chinese() { return fixedLanguage.value_or(chineseLocale()); }

void setChinese(std::optional<bool> value) { fixedLanguage = value; }

QString Text::tr() const
{
    const std::u16string_view t = chinese() ? zh : en;
    return QString::fromUtf16(t.data(), qsizetype(t.size()));
}

QString tr(std::u16string_view zh, std::u16string_view en) { return Text{zh, en}.tr(); }

QString quote(QStringView token)
{
    QString out = QStringLiteral("\"");
    const qsizetype shown = std::min(token.size(), QuotedLength);
    for (qsizetype i = 0; i < shown; ++i)
        escape(out, token[i].unicode());
    out += u'"';
    if (shown < token.size())
        out += u'…';
    return out;
}

void writeBytes(Streams &io, const QByteArray &bytes)
{
    io.out.flush();
    QIODevice *device = io.out.device();
    if (!device || io.out.status() != QTextStream::Ok || device->write(bytes) != bytes.size())
        throw WriteError{tr(u"标准输出", u"standard output"),
                         device ? device->errorString() : QString()};
}

Args::Args(QStringList words)
{
    const qsizetype dashes = words.indexOf(QStringLiteral("--"));
    if (dashes >= 0) {
        afterDashes_ = words.mid(dashes + 1);
        words.resize(dashes);
    }
    words_ = std::move(words);
}

bool Args::flag(const QString &name) { return words_.removeAll(name) > 0; }

bool Args::has(const QString &name) const
{
    return std::any_of(words_.begin(), words_.end(),
                       [&](const QString &w) { return w == name || w.startsWith(name + u'='); });
}

std::optional<QString> Args::value(const QString &name)
{
    std::optional<QString> found;
    for (qsizetype i = 0; i < words_.size();) {
        if (words_[i] == name) {
            if (i + 1 >= words_.size())
                throw Fault{tr(u"%1 后面缺少值", u"%1 needs a value").arg(name)};
            found = words_[i + 1];
            words_.remove(i, 2);
        } else if (words_[i].startsWith(name + u'=')) {
            found = words_[i].mid(name.size() + 1);
            words_.remove(i);
        } else {
            ++i;
        }
    }
    return found;
}

QString Args::required(const QString &name)
{
    const std::optional<QString> v = value(name);
    if (!v)
        throw Fault{tr(u"缺少选项 %1", u"the option %1 is required").arg(name)};
    return *v;
}

QStringList Args::operands() const
{
    for (const QString &w : words_)
        if (w.size() > 1 && w.startsWith(u'-') && !w.at(1).isDigit())
            throw Fault{tr(u"不认识的选项: %1", u"unknown option: %1").arg(quote(w))};
    return words_ + afterDashes_;
}

QStringList Args::operands(qsizetype most) const
{
    const QStringList all = operands();
    if (all.size() > most)
        throw Fault{tr(u"多余的参数: %1", u"unexpected argument: %1").arg(quote(all.at(most)))};
    return all;
}

int run(const Subcommand &command, const QStringList &args, Streams &io)
{
    const QString name = QString::fromUtf16(command.name.data(), qsizetype(command.name.size()));
    const auto say = [&](const QString &message) {
        io.err << "tovu-toolbox " << name << ": " << message << '\n';
        io.err.flush();
    };
    const auto end = std::find(args.begin(), args.end(), QStringLiteral("--"));
    const bool help = std::any_of(args.begin(), end, [](const QString &w) {
        return w == QLatin1String("-h") || w == QLatin1String("--help");
    });
    try {
        if (help) {
            io.out << command.help.tr();
        } else {
            Args rest(args);
            command.run(rest, io);
        }
        io.out.flush();
        if (io.out.status() != QTextStream::Ok)
            throw WriteError{tr(u"标准输出", u"standard output"),
                             io.out.device() ? io.out.device()->errorString() : QString()};
    } catch (const Fault &f) {
        io.out.flush();
        say(f.message);
        return BadInput;
    } catch (const WriteError &e) {
        say(e.reason.isEmpty() ? tr(u"无法写入%1", u"cannot write to %1").arg(e.what)
                               : tr(u"无法写入%1: %2", u"cannot write to %1: %2").arg(e.what, e.reason));
        return WriteFailed;
    }
    return Success;
}

const Subcommand *find(std::span<const Subcommand> rows, QStringView word)
{
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const Subcommand &c) {
        return word == QStringView(c.name.data(), qsizetype(c.name.size()));
    });
    return row == rows.end() ? nullptr : &*row;
}

} // namespace platform::cli
