// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "dialects.h"

#include "numbers.h"

#include <QRegularExpression>
#include <QStringList>

namespace segcalc {

namespace {

QString hex2(std::uint8_t b) { return QStringLiteral("%1").arg(b, 2, 16, QChar(u'0')).toUpper(); }

QString joined(Bytes bytes, QString (*one)(std::uint8_t), const QString &sep)
{
    QStringList parts;
    for (std::uint8_t b : bytes)
        parts << one(b);
    return parts.join(sep);
}

// An assembler number must begin with a digit: C0H is a name, 0C0H a number.
QString asmHex(std::uint8_t b) { return (b >= 0xA0 ? QStringLiteral("0") : QString()) + hex2(b) + u'H'; }

// The bytes of a C initialiser: on one line, or one a line with its comment.
QString cValues(Bytes bytes, const TableStyle &style)
{
    if (style.comments.isEmpty())
        return QStringLiteral("{") + joined(bytes, cHex, QStringLiteral(", ")) + u'}';
    QString out = QStringLiteral("{\n");
    for (std::size_t i = 0; i < bytes.size(); ++i)
        out += QStringLiteral("    %1,%2\n")
                   .arg(cHex(bytes[i]))
                   .arg(qsizetype(i) < style.comments.size() ? QStringLiteral(" /* %1 */").arg(style.comments[qsizetype(i)])
                                                             : QString());
    return out + u'}';
}

QString typeOr(const TableStyle &style, const char *own)
{
    return style.type.isEmpty() ? QString::fromLatin1(own) : style.type;
}

QString cArray(const QString &declaration, Bytes bytes, const TableStyle &style)
{
    return declaration + QStringLiteral(" = ") + cValues(bytes, style) + u';';
}

QString writeTable(Bytes bytes, const TableStyle &) { return tableLines(bytes, QStringLiteral("\n")); }
QString writeC(Bytes bytes, const TableStyle &s)
{
    return cArray(QStringLiteral("const %1 %2[]").arg(typeOr(s, "unsigned char"), s.name), bytes, s);
}
QString writeKeil(Bytes bytes, const TableStyle &s)
{
    return cArray(QStringLiteral("%1 code %2[]").arg(typeOr(s, "unsigned char"), s.name), bytes, s);
}
QString writeSdcc(Bytes bytes, const TableStyle &s)
{
    return cArray(QStringLiteral("__code %1 %2[]").arg(typeOr(s, "unsigned char"), s.name), bytes, s);
}

QString writeAvr(Bytes bytes, const TableStyle &s)
{
    return QStringLiteral("#include <avr/pgmspace.h>\n\n")
         + cArray(QStringLiteral("const %1 %2[] PROGMEM").arg(typeOr(s, "uint8_t"), s.name), bytes, s);
}

QString comment(const TableStyle &style, std::size_t i, const QString &open, const QString &close)
{
    return qsizetype(i) < style.comments.size() ? open + style.comments[qsizetype(i)] + close : QString();
}

QString writeAsm(Bytes bytes, const TableStyle &s)
{
    constexpr std::size_t perLine = 16;
    QStringList lines;
    if (!s.comments.isEmpty()) {
        for (std::size_t i = 0; i < bytes.size(); ++i)
            lines << QStringLiteral("DB ") + asmHex(bytes[i]) + comment(s, i, QStringLiteral(" ; "), {});
        return lines.join(u'\n');
    }
    for (std::size_t i = 0; i < bytes.size(); i += perLine)
        lines << QStringLiteral("DB ")
                     + joined(bytes.subspan(i, std::min(perLine, bytes.size() - i)), asmHex, QStringLiteral(", "));
    return lines.join(u'\n');
}

// A whole case statement: the index is as wide as the table needs, in whole
// hex digits, and every other index shows the blank code.
QString writeVerilog(Bytes bytes, const TableStyle &s)
{
    int bits = 4;
    while (bits < 32 && (std::size_t(1) << bits) < bytes.size())
        bits += 4;
    QStringList lines{QStringLiteral("case (digit)")};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        lines << QStringLiteral("    %1'h%2: seg = 8'h%3;%4")
                     .arg(bits)
                     .arg(QString::number(i, 16).toUpper())
                     .arg(hex2(bytes[i]))
                     .arg(comment(s, i, QStringLiteral(" // "), {}));
    lines << QStringLiteral("    default: seg = 8'h%1;").arg(hex2(s.blank)) << QStringLiteral("endcase");
    return lines.join(u'\n');
}

QString writeHex(Bytes bytes, const TableStyle &) { return joined(bytes, hex2, QStringLiteral(" ")); }

constexpr auto Dialects = std::to_array<Dialect>({
    {"table", nullptr, writeTable},
    {"c", u"C 数组", writeC},
    {"keil", u"Keil C51", writeKeil},
    {"sdcc", u"SDCC", writeSdcc},
    {"avr", u"avr-gcc", writeAvr},
    {"asm", u"汇编 DB", writeAsm},
    {"verilog", u"Verilog case", writeVerilog},
    {"hex", u"十六进制", writeHex},
});

// The value of digits in a base, saturated at 65536 so that long runs cannot
// overflow; none for an empty run or a foreign character.
std::optional<unsigned> digitsValue(QStringView digits, int base)
{
    if (digits.isEmpty())
        return std::nullopt;
    unsigned v = 0;
    for (QChar c : digits) {
        const char16_t u = c.unicode();
        const int d = u >= u'0' && u <= u'9' ? u - u'0'
                    : u >= u'a' && u <= u'z' ? u - u'a' + 10
                    : u >= u'A' && u <= u'Z' ? u - u'A' + 10
                                             : -1;
        if (d < 0 || d >= base)
            return std::nullopt;
        v = std::min(65536u, v * unsigned(base) + unsigned(d));
    }
    return v;
}

std::optional<unsigned> tokenValue(QStringView t)
{
    const QString lower = t.toString().toLower();
    // Verilog literals: an optional width, then 'h, 'b or 'd.
    if (const qsizetype q = lower.indexOf(u'\''); q >= 0) {
        if ((q > 0 && !digitsValue(QStringView(lower).left(q), 10)) || q + 1 >= lower.size())
            return std::nullopt;
        const QStringView digits = QStringView(lower).mid(q + 2);
        switch (lower[q + 1].unicode()) {
        case u'h': return digitsValue(digits, 16);
        case u'b': return digitsValue(digits, 2);
        case u'd': return digitsValue(digits, 10);
        default: return std::nullopt;
        }
    }
    if (lower.startsWith(QLatin1String("0x")))
        return digitsValue(QStringView(lower).mid(2), 16);
    if (lower.startsWith(QLatin1String("0b")) && !lower.endsWith(u'h'))
        return digitsValue(QStringView(lower).mid(2), 2);
    if (lower.endsWith(u'h'))
        return digitsValue(QStringView(lower).chopped(1), 16);
    return digitsValue(lower, 10);
}

QString withoutComments(QString text)
{
    static const QRegularExpression block(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression line(QStringLiteral("//[^\n]*"));
    return text.remove(block).remove(line);
}

QStringList tokens(const QString &text)
{
    static const QRegularExpression sep(QStringLiteral("[\\s,;]+"));
    return text.split(sep, Qt::SkipEmptyParts);
}

// The values of a Verilog case: what each item assigns, its label aside.
std::optional<QStringList> verilogValues(const QString &text)
{
    static const QRegularExpression item(QStringLiteral("^\\s*([^:\\s]+)\\s*:[^=\n]*=\\s*([^;\\s]+)\\s*;?"),
                                         QRegularExpression::MultilineOption);
    QStringList out;
    for (auto it = item.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(1).compare(QLatin1String("default"), Qt::CaseInsensitive) != 0)
            out << m.captured(2);
    }
    if (out.isEmpty())
        return std::nullopt;
    return out;
}

// The operands of DB lines, their comments cut off.
std::optional<QStringList> dbValues(const QString &text)
{
    static const QRegularExpression db(QStringLiteral("(?:^|[\\s:])\\.?(?:db|byte)\\s+([^;\n]*)"),
                                       QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    bool found = false;
    for (auto it = db.globalMatch(text); it.hasNext();) {
        found = true;
        out << tokens(it.next().captured(1));
    }
    if (!found)
        return std::nullopt;
    return out;
}

// Two-digit tokens parted by blanks alone are a hex dump, as "十六进制" copies.
bool isHexDump(const QString &text, const QStringList &values)
{
    return !text.contains(u',') && !text.contains(u';')
        && std::all_of(values.begin(), values.end(), [](const QString &t) {
               return t.size() == 2 && digitsValue(t, 16).has_value();
           });
}

struct Tokens {
    QStringList values;
    bool hexDump = false;
};

Tokens tableTokens(const QString &source)
{
    const QString text = withoutComments(source);
    if (const qsizetype open = text.indexOf(u'{'); open >= 0) {
        const qsizetype close = text.indexOf(u'}', open);
        return {tokens(text.mid(open + 1, close < 0 ? -1 : close - open - 1))};
    }
    if (std::optional<QStringList> v = verilogValues(text))
        return {*v};
    // Before DB lines: a dump may hold the byte DB.
    QStringList bare = tokens(text);
    if (isHexDump(text, bare))
        return {bare, true};
    if (std::optional<QStringList> v = dbValues(text))
        return {*v};
    return {bare};
}

} // namespace

// The name in "… name[] = {" or "… name[10] PROGMEM = {", before the first brace.
QString tableName(const QString &text)
{
    static const QRegularExpression declaration(
        QStringLiteral("([A-Za-z_][A-Za-z0-9_]*)\\s*\\[[^\\]{]*\\][^={;]*=\\s*\\{"));
    const QRegularExpressionMatch m = declaration.match(withoutComments(text.left(text.indexOf(u'{') + 1)));
    return m.hasMatch() ? m.captured(1) : QString();
}

QString cHex(std::uint8_t b) { return QStringLiteral("0x") + hex2(b); }

const std::span<const Dialect> dialects() { return Dialects; }

const Dialect *dialect(const QString &key)
{
    for (const Dialect &d : Dialects)
        if (key == QLatin1String(d.key))
            return &d;
    return nullptr;
}

QString tableLines(Bytes bytes, const QString &lineEnd)
{
    QString dec;
    QString hex;
    for (std::uint8_t b : bytes) {
        dec += QString::number(b) + u',';
        hex += QStringLiteral("0x") + platform::hexUpper(b) + u',';
    }
    return QStringLiteral("十进制: unsigned char code led[]={") + dec + QStringLiteral("};") + lineEnd
         + QStringLiteral("16进制: unsigned char code led[]={") + hex + QStringLiteral("};");
}

ByteRead readByte(const QString &token)
{
    const std::optional<unsigned> v = tokenValue(token.trimmed());
    if (!v)
        return {std::nullopt, QStringLiteral("不是数字: ") + token, ReadFault::NotANumber, token};
    if (*v > 255)
        return {std::nullopt, QStringLiteral("大于 255: ") + token, ReadFault::Over255, token};
    return {std::uint8_t(*v), {}, ReadFault::None, {}};
}

std::optional<std::uint16_t> readWord(const QString &token)
{
    const std::optional<unsigned> v = tokenValue(token.trimmed());
    if (!v || *v > 0xFFFF)
        return std::nullopt;
    return std::uint16_t(*v);
}

TableRead readTable(const QString &text)
{
    const Tokens toks = tableTokens(text);
    if (toks.values.isEmpty())
        return {{}, QStringLiteral("没有找到数字"), ReadFault::NoNumbers, {}, {}};
    TableRead out;
    for (const QString &t : toks.values) {
        const ByteRead b = toks.hexDump ? ByteRead{std::uint8_t(*digitsValue(t, 16)), {}, ReadFault::None, {}} : readByte(t);
        if (!b.value)
            return {{}, b.fault, b.kind, b.token, {}};
        out.bytes.push_back(*b.value);
    }
    out.name = tableName(text);
    return out;
}

} // namespace segcalc
