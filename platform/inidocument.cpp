// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "inidocument.h"

#include <QList>
#include <QStringDecoder>

namespace platform {

namespace {

QString escaped(const QString &text, QStringView special)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\n')
            out += QLatin1String("\\n");
        else if (c == u'\0')
            out += QLatin1String("\\0"); // a NUL byte would make the file binary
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
            else if (c == u'0')
                c = u'\0';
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

bool isBlank(const QByteArray &bytes)
{
    for (const char c : bytes)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            return false;
    return true;
}

} // namespace

std::optional<IniDocument> IniDocument::parse(const QByteArray &bytes)
{
    if (bytes.contains('\0'))
        return std::nullopt;
    // Stateless: a sequence cut off at the end is an error, not kept for more.
    // A byte order mark at the start is dropped.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return std::nullopt;

    IniDocument doc;
    bool meaningful = false;
    std::optional<QString> section;
    // Line ends are single bytes in UTF-8, so the raw lines and the decoded
    // ones split at the same places.
    const QList<QByteArray> rawLines = bytes.split('\n');
    const QList<QStringView> lines = QStringView(text).split(u'\n');
    Q_ASSERT(rawLines.size() == lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        Line l;
        l.raw = rawLines[i];
        if (i + 1 < lines.size())
            l.raw += '\n';
        else if (l.raw.isEmpty())
            break;
        QStringView line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.front() == u';' || line.front() == u'#') {
        } else if (line.front() == u'[') {
            const qsizetype end = findUnescaped(line, u']');
            section = end < 0 ? std::nullopt : std::optional(unescaped(line.mid(1, end - 1)));
            if (section) {
                l.kind = Kind::Section;
                l.section = *section;
                meaningful = true;
            }
        } else if (const qsizetype eq = findUnescaped(line, u'='); section && eq >= 0) {
            l.kind = Kind::Entry;
            l.section = *section;
            l.key = unescaped(line.left(eq));
            l.value = unescaped(line.mid(eq + 1));
            l.keyBytes = line.left(eq).toUtf8().size() + (i == 0 && l.raw.startsWith("\xEF\xBB\xBF") ? 3 : 0);
            meaningful = true;
        }
        doc.lines_.push_back(std::move(l));
    }
    if (!meaningful && !isBlank(bytes))
        return std::nullopt;
    return doc;
}

std::optional<std::size_t> IniDocument::find(const QString &section, const QString &key) const
{
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].kind == Kind::Entry && lines_[i].section == section && lines_[i].key == key)
            return i;
    return std::nullopt;
}

std::optional<QString> IniDocument::value(const QString &section, const QString &key) const
{
    if (const auto i = find(section, key))
        return lines_[*i].value;
    return std::nullopt;
}

// After the last entry of the section's first block, or after its header;
// nullopt when the section is absent.
std::optional<std::size_t> IniDocument::insertionPoint(const QString &section) const
{
    std::size_t i = 0;
    while (i < lines_.size() && !(lines_[i].kind == Kind::Section && lines_[i].section == section))
        ++i;
    if (i == lines_.size())
        return std::nullopt;
    std::size_t after = ++i;
    // A block ends at the next line that opens a section, even a broken one.
    for (; i < lines_.size() && !lines_[i].raw.startsWith('['); ++i)
        if (lines_[i].kind == Kind::Entry)
            after = i + 1;
    return after;
}

void IniDocument::set(const QString &section, const QString &key, const QString &value)
{
    const QByteArray text = escaped(value, {}).toUtf8();
    if (const auto i = find(section, key)) {
        Line &l = lines_[*i];
        const QByteArray end = l.raw.endsWith("\r\n") ? "\r\n" : l.raw.endsWith('\n') ? "\n" : "";
        l.raw = l.raw.left(l.keyBytes) + '=' + text + end;
        l.value = value;
        return;
    }
    const QByteArray rawKey = escaped(key, KeySpecials).toUtf8();
    Line entry{rawKey + '=' + text + '\n', Kind::Entry, section, key, value, rawKey.size()};
    if (const auto at = insertionPoint(section)) {
        if (!lines_[*at - 1].raw.endsWith('\n'))
            lines_[*at - 1].raw += '\n';
        lines_.insert(lines_.begin() + std::ptrdiff_t(*at), std::move(entry));
        return;
    }
    if (!lines_.empty()) {
        if (!lines_.back().raw.endsWith('\n'))
            lines_.back().raw += '\n';
        if (lines_.back().raw != "\n" && lines_.back().raw != "\r\n")
            lines_.push_back(Line{"\n", Kind::Other, {}, {}, {}, 0});
    }
    lines_.push_back({'[' + escaped(section, SectionSpecials).toUtf8() + "]\n", Kind::Section, section, {}, {}, 0});
    lines_.push_back(std::move(entry));
}

QByteArray IniDocument::bytes() const
{
    QByteArray out;
    for (const Line &l : lines_)
        out += l.raw;
    return out;
}

} // namespace platform
