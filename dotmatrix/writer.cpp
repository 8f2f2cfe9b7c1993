// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "writer.h"

#include "dialects.h"
#include "gb2312.h"

#include <QRegularExpression>
#include <QStringList>

namespace dotmatrix {

namespace {

constexpr std::size_t BytesPerLine = 16;

bool isAsm(const WriteOptions &o) { return o.format == Format::Asm; }

QString comment(const WriteOptions &o, const QString &text)
{
    return isAsm(o) ? QStringLiteral("; ") + text : QStringLiteral("/* ") + text + QStringLiteral(" */");
}

// The declaration of an array of `type` (unsigned char, unsigned short …).
QString declaration(const WriteOptions &o, const QString &type, const QString &name, std::size_t count)
{
    const QString array = name + u'[' + QString::number(count) + u']';
    switch (o.format) {
    case Format::Keil: return type + QStringLiteral(" code ") + array;
    case Format::Sdcc: return QStringLiteral("__code ") + type + u' ' + array;
    case Format::Avr: return QStringLiteral("const ") + type + u' ' + array + QStringLiteral(" PROGMEM");
    default: return QStringLiteral("const ") + type + u' ' + array;
    }
}

QString byteType(const WriteOptions &o) { return o.format == Format::Avr ? QStringLiteral("uint8_t") : QStringLiteral("unsigned char"); }

QString wordType(const WriteOptions &o, bool wide)
{
    if (o.format == Format::Avr)
        return wide ? QStringLiteral("uint32_t") : QStringLiteral("uint16_t");
    return wide ? QStringLiteral("unsigned long") : QStringLiteral("unsigned short");
}

// Lines of at most 16 bytes, each ending in a comma, as segcalc::cHex writes
// a byte; by hand, as a 240 × 320 colour picture is 150 KiB of them.
QStringList cLines(const std::uint8_t *bytes, std::size_t n)
{
    static constexpr char16_t Digits[] = u"0123456789ABCDEF";
    QStringList lines;
    lines.reserve(qsizetype(n / BytesPerLine + 1));
    for (std::size_t i = 0; i < n; i += BytesPerLine) {
        QString line = QStringLiteral("    ");
        line.reserve(4 + 6 * qsizetype(BytesPerLine));
        for (std::size_t j = i; j < std::min(n, i + BytesPerLine); ++j) {
            if (j > i)
                line += QLatin1String(", ");
            line += QLatin1String("0x");
            line += QChar(Digits[bytes[j] >> 4]);
            line += QChar(Digits[bytes[j] & 0xF]);
        }
        lines << line + u',';
    }
    return lines;
}

QStringList glyphLines(const WriteOptions &o, const std::uint8_t *bytes, std::size_t n)
{
    if (isAsm(o))
        return segcalc::dialect(QStringLiteral("asm"))->write(segcalc::Bytes(bytes, n)).split(u'\n');
    return cLines(bytes, n);
}

QString header(const Sheet &s)
{
    const std::size_t glyphs = s.perGlyph == 0 ? 0 : (s.bytes.size() + s.perGlyph - 1) / s.perGlyph;
    QString text = QStringLiteral("width %1, height %2, %3 bytes").arg(s.width).arg(s.height).arg(s.bytes.size());
    if (!s.characters.empty())
        text += QStringLiteral(", %1 glyphs of %2 bytes").arg(glyphs).arg(s.perGlyph);
    return text + QStringLiteral("; ") + s.layout;
}

QStringList body(const Sheet &s, const WriteOptions &o)
{
    QStringList lines;
    const std::size_t per = s.perGlyph == 0 ? s.bytes.size() : s.perGlyph;
    for (std::size_t g = 0, at = 0; at < s.bytes.size(); ++g, at += per) {
        if (g < s.characters.size())
            lines << (isAsm(o) ? QString() : QStringLiteral("    ")) + comment(o, glyphLabel(s.characters[g]));
        lines << glyphLines(o, s.bytes.data() + at, std::min(per, s.bytes.size() - at));
    }
    return lines;
}

QString hexDigits(std::uint32_t v, int digits) { return QStringLiteral("%1").arg(v, digits, 16, QChar(u'0')).toUpper(); }

QString asmWord(std::uint32_t v, int digits)
{
    const QString hex = hexDigits(v, digits);
    return (hex.front() >= u'A' ? QStringLiteral("0") : QString()) + hex + u'H';
}

// The characters as a C string in UTF-8; octal escapes, so no digit after
// an escape can join it.
QString cString(const std::u32string &chars)
{
    QString out = QStringLiteral("\"");
    const QByteArray utf8 = QString::fromUcs4(chars.data(), qsizetype(chars.size())).toUtf8();
    for (char ch : utf8) {
        const auto b = std::uint8_t(ch);
        if (b >= 0x20 && b < 0x7F && b != '"' && b != '\\' && b != '?')
            out += QChar(b);
        else
            out += QStringLiteral("\\%1").arg(b, 3, 8, QChar(u'0'));
    }
    return out + u'"';
}

QStringList index(const Sheet &s, const WriteOptions &o)
{
    const QString name = o.name + QStringLiteral("_index");
    if (o.index == IndexKind::None || s.characters.empty())
        return {};
    // An assembler has no portable string of UTF-8: its index of characters
    // is their Unicode codes, as DW words that no DB reader takes for glyphs.
    if (o.index == IndexKind::Characters && !isAsm(o)) {
        const QByteArray utf8 = QString::fromUcs4(s.characters.data(), qsizetype(s.characters.size())).toUtf8();
        return {declaration(o, QStringLiteral("char"), name, std::size_t(utf8.size()) + 1) + QStringLiteral(" = ")
                + cString(s.characters) + u';'};
    }
    std::vector<std::uint32_t> codes;
    for (char32_t c : s.characters)
        codes.push_back(o.index != IndexKind::Gb2312 || c < 0x80 ? std::uint32_t(c) : gb2312::code(c).value_or(0));
    const bool wide = std::any_of(codes.begin(), codes.end(), [](std::uint32_t v) { return v > 0xFFFF; });
    QStringList values;
    for (std::uint32_t v : codes)
        values << (isAsm(o) ? asmWord(v, wide ? 8 : 4) : QStringLiteral("0x") + hexDigits(v, wide ? 8 : 4));
    if (isAsm(o))
        return {name + u':', (wide ? QStringLiteral("DD ") : QStringLiteral("DW ")) + values.join(QStringLiteral(", "))};
    return {declaration(o, wordType(o, wide), name, codes.size()) + QStringLiteral(" = {") + values.join(QStringLiteral(", ")) + QStringLiteral("};")};
}

} // namespace

bool isIdentifier(const QString &name)
{
    static const QRegularExpression id(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return id.match(name).hasMatch();
}

QString glyphLabel(char32_t c)
{
    if (c == 0)
        return QStringLiteral("empty");
    const QString shown = c >= 0x20 && c != 0x7F && (c < 0x80 || c > 0x9F)
                            ? u'"' + QString::fromUcs4(&c, 1) + QStringLiteral("\" ")
                            : QString();
    if (c < 0x80)
        return shown + QStringLiteral("ASCII 0x") + hexDigits(c, 2);
    if (const auto code = gb2312::code(c))
        return shown + QStringLiteral("GB2312 0x") + hexDigits(*code, 4);
    return shown + QStringLiteral("U+") + hexDigits(c, 4);
}

QByteArray write(const Sheet &s, const WriteOptions &o)
{
    if (o.format == Format::Binary)
        return QByteArray(reinterpret_cast<const char *>(s.bytes.data()), qsizetype(s.bytes.size()));
    QStringList lines{comment(o, header(s))};
    if (o.format == Format::Avr)
        lines << QStringLiteral("#include <avr/pgmspace.h>") << QString();
    if (isAsm(o))
        lines << o.name + u':' << body(s, o);
    else
        lines << declaration(o, byteType(o), o.name, s.bytes.size()) + QStringLiteral(" = {") << body(s, o) << QStringLiteral("};");
    lines << index(s, o);
    return (lines.join(u'\n') + u'\n').toUtf8();
}

} // namespace dotmatrix
