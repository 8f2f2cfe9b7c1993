// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "userglyphs.h"

#include <QStringList>

namespace segcalc {

namespace {

QString charToken(char32_t c)
{
    if (c <= U' ' || c == U'#' || c == 0x7F || (c >= 0x80 && c < 0xA0))
        return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
    return QString::fromUcs4(&c, 1);
}

std::optional<char32_t> readChar(const QString &token)
{
    if (token.startsWith(QLatin1String("U+")) && token.size() > 2) {
        bool ok = false;
        const uint v = token.mid(2).toUInt(&ok, 16);
        if (ok && v <= 0x10FFFF)
            return char32_t(v);
        return std::nullopt;
    }
    const QList<uint> u = token.toUcs4();
    if (u.size() != 1)
        return std::nullopt;
    return char32_t(u[0]);
}

std::optional<Mask> readSegments(const QStringList &names, const DigitShape &s)
{
    Mask m = 0;
    for (const QString &n : names) {
        int k = n == QLatin1String("dp") ? s.segments() : -1;
        for (int i = 0; i < s.segments() && k < 0; ++i)
            if (n == QLatin1String(s.names[std::size_t(i)].data(), qsizetype(s.names[std::size_t(i)].size())))
                k = i;
        if (k < 0)
            return std::nullopt;
        m |= Mask(1) << k;
    }
    return m;
}

} // namespace

QString writeUserSet(const UserSet &set)
{
    const DigitShape &s = shape(set.kind);
    QString out = QStringLiteral("segments %1\n").arg(s.segments());
    for (const UserGlyph &g : set.glyphs) {
        out += charToken(g.ch);
        for (int k = 0; k <= s.segments(); ++k)
            if ((g.mask >> k) & 1)
                out += u' ' + (k == s.segments() ? QStringLiteral("dp")
                                                 : QString::fromLatin1(s.names[std::size_t(k)].data(),
                                                                       qsizetype(s.names[std::size_t(k)].size())));
        out += u'\n';
    }
    return out;
}

UserSetRead readUserSet(const QString &text)
{
    UserSetRead out;
    bool haveKind = false;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        const QString where = QStringLiteral("第 %1 行").arg(i + 1);
        if (!haveKind) {
            const std::optional<DigitKind> kind = words.size() == 2 && words[0] == QLatin1String("segments")
                                                      ? kindOfSegments(words[1].toInt()) : std::nullopt;
            if (!kind)
                return {{}, where + QStringLiteral(": 应为 segments 7、14 或 16")};
            out.set.kind = *kind;
            haveKind = true;
            continue;
        }
        const std::optional<char32_t> c = readChar(words[0]);
        const std::optional<Mask> m = readSegments(words.mid(1), shape(out.set.kind));
        if (!c || !m)
            return {{}, where + QStringLiteral(": 不是字符和段名: ") + line.left(40)};
        out.set.glyphs.push_back({*c, *m});
    }
    if (!haveKind)
        return {{}, QStringLiteral("没有 segments 行")};
    return out;
}

} // namespace segcalc
