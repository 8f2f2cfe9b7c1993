// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "cli.h"

#include "dialects.h"
#include "remapstream.h"
#include "wiring.h"

#include <functional>
#include <optional>

namespace segcalc::cli {

namespace {

constexpr int BadInput = 2;

struct Fault {
    QString message;
};

// Options and operands of one subcommand. Options take their value as the
// next word or after "=".
class Args {
public:
    explicit Args(QStringList words) : words_(std::move(words)) {}

    bool flag(const QString &name) { return words_.removeAll(name) > 0; }

    std::optional<QString> value(const QString &name)
    {
        std::optional<QString> found;
        for (qsizetype i = 0; i < words_.size();) {
            if (words_[i] == name) {
                if (i + 1 >= words_.size())
                    throw Fault{name + QStringLiteral(" 缺少值")};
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

    // What is left once the options are taken; an unknown option is a fault.
    QStringList operands() const
    {
        for (const QString &w : words_)
            if (w.startsWith(QLatin1String("--")))
                throw Fault{QStringLiteral("不认识的选项: ") + w};
        return words_;
    }

private:
    QStringList words_;
};

Wiring wiring(Args &args, const QString &linesOption, const QString &anodeOption, bool required)
{
    Wiring w;
    const std::optional<QString> lines = args.value(linesOption);
    if (!lines && required)
        throw Fault{linesOption + QStringLiteral(" 缺少值")};
    if (lines) {
        const auto parsed = parseLines(*lines);
        if (!parsed)
            throw Fault{linesOption + QStringLiteral(" 不是 0～7 的一个排列: ") + *lines};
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
        throw Fault{QStringLiteral("不认识的格式: ") + key};
    return *d;
}

std::vector<std::uint8_t> bytesOf(const QStringList &words)
{
    std::vector<std::uint8_t> out;
    for (const QString &w : words) {
        const ByteRead b = readByte(w);
        if (!b.value)
            throw Fault{b.fault};
        out.push_back(*b.value);
    }
    return out;
}

void segcode(Args &args, QTextStream &, QTextStream &out)
{
    const Wiring w = wiring(args, QStringLiteral("--wiring"), QStringLiteral("--anode"), false);
    const Dialect &d = format(args);
    const QStringList operands = args.operands();
    if (operands.size() > 1)
        throw Fault{QStringLiteral("多余的参数: ") + operands[1]};
    QString fault;
    const auto masks = parseGlyphs(operands.value(0, QStringLiteral("0123456789")), &fault);
    if (!masks)
        throw Fault{fault};
    if (masks->empty())
        throw Fault{QStringLiteral("缺少字形")};
    std::vector<std::uint8_t> bytes;
    for (std::uint8_t m : *masks)
        bytes.push_back(encode(m, w));
    out << d.write(bytes) << '\n';
}

void segdecode(Args &args, QTextStream &, QTextStream &out)
{
    const Wiring w = wiring(args, QStringLiteral("--wiring"), QStringLiteral("--anode"), false);
    const QStringList operands = args.operands();
    if (operands.isEmpty())
        throw Fault{QStringLiteral("缺少字节")};
    for (std::uint8_t b : bytesOf(operands))
        out << describe(decode(b, w)) << '\n';
}

void segmap(Args &args, QTextStream &in, QTextStream &out)
{
    const Wiring from = wiring(args, QStringLiteral("--from"), QStringLiteral("--from-anode"), true);
    const Wiring to = wiring(args, QStringLiteral("--to"), QStringLiteral("--to-anode"), true);
    const Dialect &d = format(args);
    const QStringList operands = args.operands();
    if (operands.isEmpty()) {
        if (const QString fault = remapStream(in, out, from, to, d); !fault.isEmpty())
            throw Fault{fault};
        return;
    }
    std::vector<std::uint8_t> bytes = bytesOf(operands);
    for (std::uint8_t &b : bytes)
        b = remap(b, from, to);
    out << d.write(bytes) << '\n';
}

using Command = void (*)(Args &, QTextStream &, QTextStream &);

struct Subcommand {
    const char *name;
    Command run;
};

constexpr std::array<Subcommand, 3> Subcommands = {{
    {"segcode", segcode},
    {"segdecode", segdecode},
    {"segmap", segmap},
}};

} // namespace

bool isCommand(const QString &word)
{
    return std::any_of(Subcommands.begin(), Subcommands.end(),
                       [&](const Subcommand &c) { return word == QLatin1String(c.name); });
}

QString usage()
{
    return QStringLiteral(
        "segcode [--anode] [--wiring LINES] [--format FORMAT] [GLYPHS]   打印字形的码表\n"
        "segdecode [--anode] [--wiring LINES] BYTE...                    每个字节显示什么\n"
        "segmap --from LINES [--from-anode] --to LINES [--to-anode] [--format FORMAT] [BYTE...]\n"
        "                                                  把码表换到新的接线（无字节时读标准输入）\n"
        "LINES: a b c d e f g dp 的口线号，如 01234567\n"
        "FORMAT: table c keil sdcc avr asm verilog hex\n"
        "BYTE: 0x3F、63、0b00111111 或 3FH\n");
}

int run(const QStringList &args, QTextStream &in, QTextStream &out, QTextStream &err)
{
    const QString name = args.value(0);
    if (args.contains(QLatin1String("--help"))) {
        out << usage();
        out.flush();
        return 0;
    }
    const auto command = std::find_if(Subcommands.begin(), Subcommands.end(),
                                      [&](const Subcommand &c) { return name == QLatin1String(c.name); });
    try {
        if (command == Subcommands.end())
            throw Fault{QStringLiteral("不认识的命令: ") + name};
        Args rest(args.mid(1));
        command->run(rest, in, out);
    } catch (const Fault &f) {
        out.flush();
        err << (name.isEmpty() ? QStringLiteral("tovu-toolbox") : name) << QStringLiteral(": ") << f.message << '\n';
        err.flush();
        return BadInput;
    }
    out.flush();
    return 0;
}

} // namespace segcalc::cli
