// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "cli.h"

#include "dialects.h"
#include "presetcli.h"
#include "remapstream.h"
#include "wiring.h"

#include <QRegularExpression>

#include <array>

namespace segcalc {

namespace {

using platform::cli::Args;
using platform::cli::Fault;
using platform::cli::quote;
using platform::cli::Streams;
using platform::cli::tr;

Wiring wiring(Args &args, const QString &linesOption, const QString &anodeOption, bool required)
{
    Wiring w;
    const std::optional<QString> lines = required ? args.required(linesOption) : args.value(linesOption);
    if (lines) {
        const auto parsed = parseLines(*lines);
        if (!parsed)
            throw Fault{tr(u"%1 不是 0～7 的一个排列: %2", u"%1 is not a permutation of 0 to 7: %2")
                            .arg(linesOption, quote(*lines))};
        w.lines = *parsed;
    }
    if (args.flag(anodeOption))
        w.polarity = Polarity::CommonAnode;
    return w;
}

const Dialect &format(Args &args)
{
    const QString key = args.value(QStringLiteral("--format")).value_or(QStringLiteral("table"));
    const Dialect *d = dialect(key);
    if (!d)
        throw Fault{tr(u"不认识的格式: %1", u"unknown format: %1").arg(quote(key))};
    return *d;
}

[[noreturn]] void readFault(ReadFault kind, const QString &token)
{
    switch (kind) {
    case ReadFault::Over255: throw Fault{tr(u"大于 255: %1", u"greater than 255: %1").arg(quote(token))};
    case ReadFault::NoNumbers: throw Fault{tr(u"没有找到数字", u"no numbers found")};
    default: throw Fault{tr(u"不是数字: %1", u"not a number: %1").arg(quote(token))};
    }
}

std::vector<std::uint8_t> bytesOf(const QStringList &words)
{
    std::vector<std::uint8_t> out;
    for (const QString &w : words) {
        const ByteRead b = readByte(w);
        if (!b.value)
            readFault(b.kind, w);
        out.push_back(*b.value);
    }
    return out;
}

// The bytes given as operands, else the table on standard input.
TableRead bytesOrTable(const QStringList &operands, Streams &io)
{
    if (!operands.isEmpty()) {
        TableRead t;
        t.bytes = bytesOf(operands);
        return t;
    }
    TableRead t = readTable(io.in.readAll());
    if (!t.fault.isEmpty())
        readFault(t.kind, t.token);
    return t;
}

// --name, --type and --comments; the comments are filled in once the
// codes are known.
struct StyleOptions {
    std::optional<QString> name;
    QString type;
    bool comments = false;
};

StyleOptions styleOptions(Args &args)
{
    StyleOptions o{args.value(QStringLiteral("--name")), args.value(QStringLiteral("--type")).value_or(QString()),
                   args.flag(QStringLiteral("--comments"))};
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (o.name && !identifier.match(*o.name).hasMatch())
        throw Fault{tr(u"--name 不是 C 的名字: %1", u"--name is not a C identifier: %1").arg(quote(*o.name))};
    static const QRegularExpression type(QStringLiteral("^[A-Za-z_][A-Za-z0-9_ ]*$"));
    if (!o.type.isEmpty() && !type.match(o.type).hasMatch())
        throw Fault{tr(u"--type 不是 C 的类型: %1", u"--type is not a C type: %1").arg(quote(o.type))};
    return o;
}

// The style of a table whose array is called ownName unless --name says
// otherwise, with the glyph of each mask as its comment.
TableStyle style(const StyleOptions &o, const QString &ownName, const std::vector<std::uint8_t> &masks,
                 std::uint8_t blank)
{
    TableStyle s;
    s.name = o.name.value_or(ownName.isEmpty() ? s.name : ownName);
    s.type = o.type;
    if (o.comments)
        for (std::uint8_t m : masks)
            s.comments << describe(m);
    s.blank = blank;
    return s;
}

bool anyOf(const Args &args, std::initializer_list<const char *> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char *n) { return args.has(QLatin1String(n)); });
}

void segcode(Args &args, Streams &io)
{
    if (anyOf(args, {"--preset", "--segments", "--text", "--digits", "--set", "--frames", "--words"}))
        return presetcli::segcode(args, io, *presetcli::digit(args, {}, true));
    const Wiring w = wiring(args, QStringLiteral("--wiring"), QStringLiteral("--anode"), false);
    const Dialect &d = format(args);
    const StyleOptions options = styleOptions(args);
    const QStringList operands = args.operands();
    const QString text = operands.isEmpty() ? QStringLiteral("0123456789") : operands.join(QString());
    QString unknown;
    const auto masks = parseGlyphs(text, &unknown);
    if (!masks)
        throw Fault{tr(u"不认识的字形: %1", u"unknown glyph: %1").arg(quote(unknown.mid(unknown.indexOf(u": ") + 2)))};
    if (masks->empty())
        throw Fault{tr(u"缺少字形", u"no glyphs given")};
    const TableStyle s = style(options, {}, *masks, encode(0, w));
    std::vector<std::uint8_t> bytes;
    for (std::uint8_t m : *masks)
        bytes.push_back(encode(m, w));
    io.out << d.write(bytes, s) << '\n';
}

void segdecode(Args &args, Streams &io)
{
    if (const std::optional<presetcli::Digit> d = presetcli::digit(args, {}, false))
        return presetcli::segdecode(args, io, *d);
    const Wiring w = wiring(args, QStringLiteral("--wiring"), QStringLiteral("--anode"), false);
    for (std::uint8_t b : bytesOrTable(args.operands(), io).bytes)
        io.out << describe(decode(b, w)) << '\n';
}

void segmap(Args &args, Streams &io)
{
    if (anyOf(args, {"--from-preset", "--to-preset", "--from-segments", "--to-segments"})) {
        const presetcli::Digit from = *presetcli::digit(args, QStringLiteral("from-"), true);
        return presetcli::segmap(args, io, from, *presetcli::digit(args, QStringLiteral("to-"), true));
    }
    const Wiring from = wiring(args, QStringLiteral("--from"), QStringLiteral("--from-anode"), true);
    const Wiring to = wiring(args, QStringLiteral("--to"), QStringLiteral("--to-anode"), true);
    const Dialect &d = format(args);
    const StyleOptions options = styleOptions(args);
    const QStringList operands = args.operands();
    const auto styleOf = [&](const TableRead &t) {
        std::vector<std::uint8_t> masks;
        for (std::uint8_t b : t.bytes)
            masks.push_back(decode(b, to));
        return style(options, t.name, masks, encode(0, to));
    };
    // A table on standard input is read and written as a stream, so its
    // size is not bounded by memory.
    if (operands.isEmpty()) {
        const TableRead t = remapStream(io.in, io.out, from, to, d, styleOf);
        if (!t.fault.isEmpty())
            readFault(t.kind, t.token);
        return;
    }
    TableRead t;
    t.bytes = bytesOf(operands);
    for (std::uint8_t &b : t.bytes)
        b = remap(b, from, to);
    io.out << d.write(t.bytes, styleOf(t)) << '\n';
}

constexpr auto Rows = std::to_array<platform::cli::Subcommand>({
    {u"segcode", segcode,
     {u"打印字形的码表", u"print the codes of glyphs"},
     {u"用法: tovu-toolbox segcode [选项] [字形...]\n"
      u"打印字形（0-9、A C E F H L b c d e h n p q，各可带 . 点亮小数点）的码表，默认 0123456789。\n\n"
      u"  --wiring LINES   a b c d e f g dp 各接的口线号，如 31204567（默认 01234567）\n"
      u"  --anode          共阳（默认共阴）\n"
      u"  --format FORMAT  table c keil sdcc avr asm verilog hex（默认 table）\n"
      u"  --name NAME      数组名（默认 led）\n"
      u"  --type TYPE      元素类型（默认随格式，如 unsigned char）\n"
      u"  --comments       每个码后注明它显示的字形\n\n"
      u"驱动芯片、多位模块和字符串（给出下列任一选项时；默认格式 hex）:\n"
      u"  --preset CHIP    tm1637 tm1650 tm1638 tm1638-ca max7219 max7219-codeb ht16k33 74hc595 cd4511 74ls47\n"
      u"  --segments N     7、14 或 16 段（默认随芯片，否则 7）\n"
      u"  --text TEXT      要显示的字符串，. 并入前一位的小数点\n"
      u"  --digits N       模块的位数  --align left|right  对齐（默认 left）\n"
      u"  --order ORDER    线上第 i 个字节驱动的位（0 = 最左），如 210543\n"
      u"  --set SET        没有文字时打印整个字形集: digits hex calculator text7 ascii14 ascii16\n"
      u"  --frames scroll|blink  滚动或闪烁的各帧，一帧接一帧\n"
      u"  --byte-order low|high  16 位字的字节顺序（默认随芯片）\n"
      u"  --words          16 位的芯片按字写（uint16_t、DW），不拆成字节\n\n"
      u"例: tovu-toolbox segcode --format keil --anode 0123A.b\n"
      u"    tovu-toolbox segcode --preset tm1637 --digits 6 --order 210543 --text 12.34\n"
      u"    tovu-toolbox segcode --segments 14 --preset ht16k33 --text HELLO\n",
      u"Usage: tovu-toolbox segcode [options] [GLYPHS...]\n"
      u"Prints the codes of glyphs (0-9, A C E F H L b c d e h n p q, each optionally\n"
      u"followed by . for the point); the default is 0123456789.\n\n"
      u"  --wiring LINES   the port lines of segments a b c d e f g dp, e.g. 31204567\n"
      u"                   (default 01234567)\n"
      u"  --anode          common anode (default: common cathode)\n"
      u"  --format FORMAT  table c keil sdcc avr asm verilog hex (default table)\n"
      u"  --name NAME      the array's name (default led)\n"
      u"  --type TYPE      the element type (default: the format's own, e.g. unsigned char)\n"
      u"  --comments       a comment with the glyph beside each code\n\n"
      u"Driver chips, multi-digit modules and strings (with any of these options;\n"
      u"the default format is then hex):\n"
      u"  --preset CHIP    tm1637 tm1650 tm1638 tm1638-ca max7219 max7219-codeb ht16k33 74hc595 cd4511 74ls47\n"
      u"  --segments N     7, 14 or 16 segments (default: the chip's, else 7)\n"
      u"  --text TEXT      the string to show; a . lights the point of the digit before it\n"
      u"  --digits N       the module's digits  --align left|right  (default left)\n"
      u"  --order ORDER    the digit (0 = leftmost) that each byte on the wire drives, e.g. 210543\n"
      u"  --set SET        with no text, the whole set: digits hex calculator text7 ascii14 ascii16\n"
      u"  --frames scroll|blink  the frames of a scrolling or blinking text, one after another\n"
      u"  --byte-order low|high  the byte order of 16-bit words (default: the chip's)\n"
      u"  --words          write a 16-bit chip's words whole (uint16_t, DW), not as bytes\n\n"
      u"Examples: tovu-toolbox segcode --format keil --anode 0123A.b\n"
      u"          tovu-toolbox segcode --preset tm1637 --digits 6 --order 210543 --text 12.34\n"
      u"          tovu-toolbox segcode --segments 14 --preset ht16k33 --text HELLO\n"}},
    {u"segdecode", segdecode,
     {u"每个字节显示什么", u"tell what bytes show"},
     {u"用法: tovu-toolbox segdecode [选项] [字节...]\n"
      u"每行打印一个字节显示的字形或点亮的段；没有字节时从标准输入读任意格式的码表。\n\n"
      u"  --wiring LINES   口线号（默认 01234567）\n"
      u"  --anode          共阳\n\n"
      u"  --preset CHIP    按驱动芯片的位序解码（见 segcode --help），16 位的芯片可给 0x0C3F 这样的字\n"
      u"  --segments N     7、14 或 16 段\n\n"
      u"字节: 0x3F、63、0b00111111 或 3FH\n"
      u"例: tovu-toolbox segcode --format c | tovu-toolbox segdecode\n",
      u"Usage: tovu-toolbox segdecode [options] [BYTE...]\n"
      u"Prints, one a line, the glyph or the lit segments each byte shows; with no\n"
      u"bytes, reads a table in any format from standard input.\n\n"
      u"  --wiring LINES   the port lines (default 01234567)\n"
      u"  --anode          common anode\n\n"
      u"  --preset CHIP    decode in a driver chip's bit order (see segcode --help); a 16-bit\n"
      u"                   chip takes words such as 0x0C3F\n"
      u"  --segments N     7, 14 or 16 segments\n\n"
      u"BYTE: 0x3F, 63, 0b00111111 or 3FH\n"
      u"Example: tovu-toolbox segcode --format c | tovu-toolbox segdecode\n"}},
    {u"segmap", segmap,
     {u"把码表换到新的接线或极性", u"re-map a table to other wiring or polarity"},
     {u"用法: tovu-toolbox segmap --from LINES [--from-anode] --to LINES [--to-anode] [选项] [字节...]\n"
      u"把码表换到新的接线或极性；没有字节时从标准输入读任意格式的码表，保留它的数组名。\n\n"
      u"  --format FORMAT  table c keil sdcc avr asm verilog hex（默认 table）\n"
      u"  --name NAME      数组名\n"
      u"  --type TYPE      元素类型\n"
      u"  --comments       每个码后注明它显示的字形\n"
      u"  --from-preset CHIP --to-preset CHIP  从一种芯片的位序换到另一种（代替接线）\n\n"
      u"例: tovu-toolbox segcode --format keil | tovu-toolbox segmap --from 01234567 --to 31204567 --to-anode --format c\n",
      u"Usage: tovu-toolbox segmap --from LINES [--from-anode] --to LINES [--to-anode] [options] [BYTE...]\n"
      u"Re-maps codes to other wiring or polarity; with no bytes, reads a table in any\n"
      u"format from standard input and keeps its array's name.\n\n"
      u"  --format FORMAT  table c keil sdcc avr asm verilog hex (default table)\n"
      u"  --name NAME      the array's name\n"
      u"  --type TYPE      the element type\n"
      u"  --comments       a comment with the glyph beside each code\n"
      u"  --from-preset CHIP --to-preset CHIP  from one chip's bit order to another's (instead of wirings)\n\n"
      u"Example: tovu-toolbox segcode --format keil | tovu-toolbox segmap --from 01234567 --to 31204567 --to-anode --format c\n"}},
});

} // namespace

std::span<const platform::cli::Subcommand> subcommands() { return Rows; }

} // namespace segcalc
