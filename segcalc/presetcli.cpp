// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "presetcli.h"

#include "dialects.h"
#include "segfonts.h"
#include "segtext.h"

#include <QStringList>

namespace segcalc::presetcli {

namespace {

using platform::cli::Args;
using platform::cli::Fault;
using platform::cli::quote;
using platform::cli::Streams;
using platform::cli::tr;

QString keyText(std::u16string_view key) { return QString::fromUtf16(key.data(), qsizetype(key.size())); }

std::optional<DigitKind> segmentsOption(Args &args, const QString &prefix)
{
    const std::optional<QString> v = args.value(QStringLiteral("--%1segments").arg(prefix));
    if (!v)
        return std::nullopt;
    const std::optional<DigitKind> kind = kindOfSegments(v->toInt());
    if (!kind)
        throw Fault{tr(u"段数只能是 7、14 或 16: %1", u"the number of segments is 7, 14 or 16: %1").arg(quote(*v))};
    return kind;
}

QString presetList()
{
    QStringList keys;
    for (const DriverPreset &p : driverPresets())
        if (!keys.contains(keyText(p.key)))
            keys << keyText(p.key);
    return keys.join(u' ');
}

std::vector<Mask> glyphsOf(const QString &text, const GlyphSet &set, int count, const QString &alignWord)
{
    if (alignWord != QLatin1String("left") && alignWord != QLatin1String("right"))
        throw Fault{tr(u"--align 只能是 left 或 right: %1", u"--align is left or right: %1").arg(quote(alignWord))};
    const TextLayout t = layoutText(text, set, count, alignWord == QLatin1String("left") ? Align::Left : Align::Right);
    if (!t.unknown.empty()) {
        QString shown;
        for (qsizetype i : t.unknown)
            shown += text.at(i);
        throw Fault{tr(u"这些字符显示不了: %1", u"these characters cannot be shown: %1").arg(quote(shown))};
    }
    if (t.tooLong)
        throw Fault{tr(u"文字超过 %1 位", u"the text is longer than %1 digits").arg(count)};
    return t.digits;
}

// The whole set when no text is given: the decoder's numbers in order,
// else every glyph of the set.
std::vector<std::vector<Mask>> wholeSet(const Digit &d, const GlyphSet &set)
{
    std::vector<std::vector<Mask>> out;
    if (d.preset.encoding == Encoding::Decoded) {
        for (std::size_t v = 0; v < d.preset.font.size(); ++v)
            out.push_back({decodeWord(d.preset, std::uint32_t(v))});
        return out;
    }
    for (const FontGlyph &g : set.glyphs)
        out.push_back({g.mask});
    return out;
}

std::vector<std::uint8_t> send(const Digit &d, const std::vector<Mask> &digits, const std::vector<int> &order,
                               std::optional<bool> lowFirst)
{
    const WireWords w = wireWords(d.preset, digits, order, d.anode);
    if (w.tooManyDigits)
        throw Fault{tr(u"%1 最多接 %2 位数字", u"%1 drives at most %2 digits").arg(keyText(d.preset.key)).arg(d.preset.wordBits)};
    if (w.missing)
        throw Fault{tr(u"%1 的字库没有第 %2 位的字形", u"the font of %1 cannot show digit %2")
                        .arg(keyText(d.preset.key)).arg(*w.missing + 1)};
    return wireBytes(d.preset, w.words, lowFirst);
}

std::optional<bool> byteOrder(Args &args)
{
    const std::optional<QString> v = args.value(QStringLiteral("--byte-order"));
    if (!v)
        return std::nullopt;
    if (*v != QLatin1String("low") && *v != QLatin1String("high"))
        throw Fault{tr(u"--byte-order 只能是 low 或 high: %1", u"--byte-order is low or high: %1").arg(quote(*v))};
    return *v == QLatin1String("low");
}

// Words written whole, as the dialect declares them: uint16_t arrays, DW
// lines, Verilog 16-bit constants.
QString wordsText(const QString &format, const std::vector<std::uint32_t> &words, int bits)
{
    QStringList values;
    const int digits = bits / 4;
    for (std::uint32_t w : words)
        values << QStringLiteral("%1").arg(w, digits, 16, QLatin1Char('0')).toUpper();
    const auto c = [&](const QString &declaration) {
        QStringList hex;
        for (const QString &v : values)
            hex << QStringLiteral("0x") + v;
        return declaration + QStringLiteral(" = {") + hex.join(QStringLiteral(", ")) + QStringLiteral("};");
    };
    const QString type = bits > 16 ? QStringLiteral("uint32_t") : QStringLiteral("uint16_t");
    if (format == QLatin1String("c"))
        return c(QStringLiteral("const %1 led[]").arg(type));
    if (format == QLatin1String("keil"))
        return c(QStringLiteral("unsigned %1 code led[]").arg(bits > 16 ? QStringLiteral("long") : QStringLiteral("int")));
    if (format == QLatin1String("sdcc"))
        return c(QStringLiteral("__code %1 led[]").arg(type));
    if (format == QLatin1String("avr"))
        return QStringLiteral("#include <avr/pgmspace.h>\n\n") + c(QStringLiteral("const %1 led[] PROGMEM").arg(type));
    if (format == QLatin1String("asm")) {
        QStringList lines;
        for (const QString &v : values)
            lines << QStringLiteral("DW 0%1H").arg(v);
        return lines.join(u'\n');
    }
    if (format == QLatin1String("verilog")) {
        QStringList lines;
        for (qsizetype i = 0; i < values.size(); ++i)
            lines << QStringLiteral("    %1: seg = %2'h%3;").arg(i).arg(bits).arg(values[i]);
        return QStringLiteral("case (digit)\n") + lines.join(u'\n')
             + QStringLiteral("\n    default: seg = %1'h0;\nendcase").arg(bits);
    }
    return values.join(u' ');
}

const Dialect &format(Args &args)
{
    const QString key = args.value(QStringLiteral("--format")).value_or(QStringLiteral("hex"));
    const Dialect *d = dialect(key);
    if (!d)
        throw Fault{tr(u"不认识的格式: %1", u"unknown format: %1").arg(quote(key))};
    return *d;
}

} // namespace

std::optional<Digit> digit(Args &args, const QString &prefix, bool always)
{
    const std::optional<QString> key = args.value(QStringLiteral("--%1preset").arg(prefix));
    const std::optional<DigitKind> kind = segmentsOption(args, prefix);
    if (!key && !kind && !always)
        return std::nullopt;
    const std::optional<QString> lines = args.value(QStringLiteral("--%1wiring").arg(prefix));
    const bool anode = args.flag(QStringLiteral("--%1anode").arg(prefix));
    Digit d{plainPreset(kind.value_or(DigitKind::Seven)), anode};
    if (key) {
        const DriverPreset *p = driverPreset(std::u16string_view(reinterpret_cast<const char16_t *>(key->utf16()),
                                                                 std::size_t(key->size())), kind);
        if (!p)
            throw Fault{tr(u"不认识的驱动芯片: %1（可选: %2）", u"unknown driver: %1 (one of: %2)")
                            .arg(quote(*key), presetList())};
        d.preset = *p;
    } else if (d.preset.kind == DigitKind::Seven) {
        Wiring w;
        if (lines) {
            const auto parsed = parseLines(*lines);
            if (!parsed)
                throw Fault{tr(u"--wiring 不是 0～7 的一个排列: %1", u"--wiring is not a permutation of 0 to 7: %1")
                                .arg(quote(*lines))};
            w.lines = *parsed;
        }
        d.preset = wiredPreset(w);
    }
    return d;
}

void segcode(Args &args, Streams &io, const Digit &d)
{
    const bool asWords = args.flag(QStringLiteral("--words"));
    const Dialect &dialect = format(args);
    const std::optional<bool> lowFirst = byteOrder(args);
    const QString setKey = args.value(QStringLiteral("--set")).value_or(keyText(textSet(d.preset.kind).key));
    const GlyphSet *set = glyphSet(std::u16string_view(reinterpret_cast<const char16_t *>(setKey.utf16()),
                                                       std::size_t(setKey.size())));
    if (!set || set->kind != d.preset.kind)
        throw Fault{tr(u"这种数码管没有这个字形集: %1", u"no such glyph set for this digit: %1").arg(quote(setKey))};
    const int count = args.value(QStringLiteral("--digits")).value_or(QStringLiteral("0")).toInt();
    const QString alignWord = args.value(QStringLiteral("--align")).value_or(QStringLiteral("left"));
    const std::optional<QString> orderText = args.value(QStringLiteral("--order"));
    const std::optional<QString> frames = args.value(QStringLiteral("--frames"));
    const std::optional<QString> text = args.value(QStringLiteral("--text"));
    const QStringList operands = args.operands();
    std::vector<std::vector<Mask>> shown;
    if (!text && operands.isEmpty()) {
        shown = wholeSet(d, *set);
    } else {
        const std::vector<Mask> digits = glyphsOf(text.value_or(operands.join(QString())), *set,
                                                  frames ? 0 : count, alignWord);
        const int width = count > 0 ? count : int(digits.size());
        shown = !frames ? std::vector<std::vector<Mask>>{digits}
              : *frames == QLatin1String("scroll") ? scrollFrames(digits, width)
              : *frames == QLatin1String("blink") ? blinkFrames(digits)
              : throw Fault{tr(u"--frames 只能是 scroll 或 blink: %1", u"--frames is scroll or blink: %1").arg(quote(*frames))};
    }
    std::vector<int> order;
    if (orderText) {
        const auto parsed = parseOrder(*orderText, int(shown.front().size()));
        if (!parsed)
            throw Fault{tr(u"--order 不是 %1 位数字的一个排列: %2", u"--order is not a permutation of %1 digits: %2")
                            .arg(shown.front().size()).arg(quote(*orderText))};
        order = *parsed;
    }
    if (asWords && d.preset.wordBits > 8) {
        std::vector<std::uint32_t> words;
        for (const std::vector<Mask> &frame : shown) {
            const WireWords w = wireWords(d.preset, frame, order, d.anode);
            send(d, frame, order, lowFirst); // names a glyph the chip cannot show
            words.insert(words.end(), w.words.begin(), w.words.end());
        }
        io.out << wordsText(QString::fromLatin1(dialect.key), words, d.preset.wordBits) << '\n';
        return;
    }
    std::vector<std::uint8_t> bytes;
    for (const std::vector<Mask> &frame : shown) {
        const std::vector<std::uint8_t> b = send(d, frame, order, lowFirst);
        bytes.insert(bytes.end(), b.begin(), b.end());
    }
    io.out << dialect.write(bytes) << '\n';
}

void segdecode(Args &args, Streams &io, const Digit &d)
{
    QStringList words = args.operands();
    if (words.isEmpty()) {
        const TableRead t = readTable(io.in.readAll());
        if (!t.fault.isEmpty())
            throw Fault{tr(u"不是数字: %1", u"not a number: %1").arg(quote(t.token))};
        const int bytes = std::max(1, d.preset.wordBits / 8);
        for (std::size_t i = 0; i + std::size_t(bytes) <= t.bytes.size(); i += std::size_t(bytes)) {
            std::uint32_t w = 0;
            for (int b = 0; b < bytes; ++b)
                w |= std::uint32_t(t.bytes[i + std::size_t(b)]) << (8 * (d.preset.lowByteFirst ? b : bytes - 1 - b));
            io.out << describeWord(d.preset, w, d.anode) << '\n';
        }
        return;
    }
    for (const QString &token : words) {
        const std::optional<std::uint16_t> w = readWord(token);
        if (!w || (d.preset.wordBits == 8 && *w > 0xFF))
            throw Fault{tr(u"不是 %1 位的数: %2", u"not a %1-bit number: %2").arg(d.preset.wordBits).arg(quote(token))};
        io.out << describeWord(d.preset, *w, d.anode) << '\n';
    }
}

void segmap(Args &args, Streams &io, const Digit &from, const Digit &to)
{
    if (from.preset.kind != to.preset.kind || from.preset.wordBits != 8 || to.preset.wordBits != 8)
        throw Fault{tr(u"只能在一个字节一位的同种数码管之间转换", u"both sides must be the same kind of digit, one byte a digit")};
    const Dialect &dialect = format(args);
    const QStringList words = args.operands();
    std::vector<std::uint8_t> bytes;
    if (words.isEmpty()) {
        const TableRead t = readTable(io.in.readAll());
        if (!t.fault.isEmpty())
            throw Fault{tr(u"不是数字: %1", u"not a number: %1").arg(quote(t.token))};
        bytes = t.bytes;
    } else {
        for (const QString &w : words) {
            const ByteRead b = readByte(w);
            if (!b.value)
                throw Fault{tr(u"不是字节: %1", u"not a byte: %1").arg(quote(w))};
            bytes.push_back(*b.value);
        }
    }
    std::vector<Mask> digits;
    for (std::uint8_t b : bytes)
        digits.push_back(decodeWord(from.preset, b, from.anode));
    io.out << dialect.write(send(to, digits, {}, std::nullopt)) << '\n';
}

} // namespace segcalc::presetcli
