// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "checksumcli.h"

#include "catalogue.h"
#include "clihelp.h"
#include "codegen.h"
#include "identify.h"
#include "input.h"
#include "textout.h"

#include <array>

namespace checksum {

namespace {

using platform::cli::Args;
using platform::cli::Fault;
using platform::cli::quote;
using platform::cli::Streams;
using platform::cli::tr;

QString faultText(const InputFault &f) { return platform::cli::chinese() ? f.zh : f.en; }

std::uint64_t number(Args &args, const QString &name, std::uint64_t fallback, int width)
{
    const std::optional<QString> v = args.value(name);
    if (!v)
        return fallback;
    const std::optional<std::uint64_t> n = parseNumber(*v, width);
    if (!n)
        throw Fault{tr(u"%1 不是 %2 位的数: %3", u"%1 is no %2-bit number: %3").arg(name).arg(width).arg(quote(*v))};
    return *n;
}

bool truth(Args &args, const QString &name, bool fallback)
{
    const std::optional<QString> v = args.value(name);
    if (!v)
        return fallback;
    if (*v == QLatin1String("true") || *v == QLatin1String("1"))
        return true;
    if (*v == QLatin1String("false") || *v == QLatin1String("0"))
        return false;
    throw Fault{tr(u"%1 应为 true 或 false: %2", u"%1 takes true or false: %2").arg(name, quote(*v))};
}

Algorithm crcAlgorithm(Args &args)
{
    const std::optional<QString> model = args.value(QStringLiteral("--model"));
    const std::optional<QString> widthText = args.value(QStringLiteral("--width"));
    if (!widthText) {
        const QString name = model.value_or(QStringLiteral("CRC-32/ISO-HDLC"));
        const CrcModel *m = findModel(name);
        if (!m)
            throw Fault{tr(u"没有这个模型: %1 (crc --list 列出全部)", u"no such model: %1 (crc --list lists them)").arg(quote(name))};
        return Algorithm::of(*m);
    }
    if (model)
        throw Fault{tr(u"--model 与 --width 只能选一个", u"give --model or --width, not both")};
    bool ok = false;
    const int width = widthText->toInt(&ok);
    if (!ok || width < 1 || width > 64)
        throw Fault{tr(u"--width 应为 1 到 64: %1", u"--width takes 1 to 64: %1").arg(quote(*widthText))};
    CrcParams p;
    p.width = width;
    p.poly = number(args, QStringLiteral("--poly"), 0, width);
    if ((p.poly & 1) == 0)
        throw Fault{tr(u"--poly 必须有 x^0 项 (奇数)", u"--poly must have its x^0 term (be odd)")};
    p.init = number(args, QStringLiteral("--init"), 0, width);
    p.refin = truth(args, QStringLiteral("--refin"), false);
    p.refout = truth(args, QStringLiteral("--refout"), p.refin);
    p.xorout = number(args, QStringLiteral("--xorout"), 0, width);
    return Algorithm::crc(p);
}

Range range(Args &args)
{
    return {number(args, QStringLiteral("--skip"), 0, 63), number(args, QStringLiteral("--stop-before"), 0, 63)};
}

ByteOrder order(Args &args, const Algorithm &a)
{
    const std::optional<QString> v = args.value(QStringLiteral("--order"));
    if (!v)
        return a.wireOrder();
    if (*v == QLatin1String("low"))
        return ByteOrder::LowFirst;
    if (*v == QLatin1String("high"))
        return ByteOrder::HighFirst;
    throw Fault{tr(u"--order 应为 low 或 high: %1", u"--order takes low or high: %1").arg(quote(*v))};
}

TextEncoding encoding(Args &args)
{
    const QString v = args.value(QStringLiteral("--encoding")).value_or(QStringLiteral("utf-8"));
    if (v.compare(QLatin1String("utf-8"), Qt::CaseInsensitive) == 0 || v.compare(QLatin1String("utf8"), Qt::CaseInsensitive) == 0)
        return TextEncoding::Utf8;
    if (v.compare(QLatin1String("gb2312"), Qt::CaseInsensitive) == 0)
        return TextEncoding::Gb2312;
    if (v.compare(QLatin1String("ascii"), Qt::CaseInsensitive) == 0)
        return TextEncoding::Ascii;
    throw Fault{tr(u"--encoding 应为 utf-8、gb2312 或 ascii: %1", u"--encoding takes utf-8, gb2312 or ascii: %1").arg(quote(v))};
}

std::vector<std::uint8_t> parsedOrFault(Parsed p)
{
    if (!p.fault.isEmpty())
        throw Fault{faultText(p.fault)};
    return std::move(p.bytes);
}

// The bytes of the operands, of --text, or of standard input (hex).
std::vector<std::uint8_t> inlineBytes(Args &args, Streams &io, Range r)
{
    const std::optional<QString> text = args.value(QStringLiteral("--text"));
    const TextEncoding enc = encoding(args);
    const QStringList words = args.operands();
    if (text) {
        if (!words.isEmpty())
            throw Fault{tr(u"多余的参数: %1", u"unexpected argument: %1").arg(quote(words.first()))};
        return parsedOrFault(applyRange(parsedOrFault(parseText(*text, enc)), r));
    }
    const QString hex = words.isEmpty() ? io.in.readAll() : words.join(u' ');
    return parsedOrFault(applyRange(parsedOrFault(parseHex(hex)), r));
}

std::uint64_t fileValue(const Algorithm &a, const QString &path, Range r)
{
    Checker c(a);
    const InputFault f = readFileChunks(path, r, [&](ByteSpan s) { c.update(s); });
    if (!f.isEmpty())
        throw Fault{faultText(f)};
    return c.value();
}

void verify(const Algorithm &a, const std::vector<std::uint8_t> &frame, ByteOrder o, Streams &io)
{
    const Verification v = verifyFrame(a, frame, o);
    if (!v.longEnough)
        throw Fault{tr(u"帧不比校验值长", u"the frame is no longer than its check")};
    const int digits = checkBytes(a.width()) * 2;
    if (!v.matches)
        throw Fault{tr(u"错误: 收到 %1, 算得 %2", u"wrong: received %1, computed %2")
                        .arg(hexValue(v.received, digits), hexValue(v.computed, digits))};
    io.out << tr(u"正确: %1", u"correct: %1").arg(hexValue(v.computed, digits));
    if (v.residueMatches)
        io.out << tr(u" (余式 %1 相符)", u" (residue %1 matches)").arg(hexValue(a.model->residue, digits));
    io.out << '\n';
}

void writeValue(const Algorithm &a, std::uint64_t value, Streams &io)
{
    for (const QString &line : valueLines(a, value, platform::cli::chinese()))
        io.out << line << '\n';
}

// What crc and sum share once the algorithm is chosen.
void runChecks(const Algorithm &a, Args &args, Streams &io)
{
    const bool append = args.flag(QStringLiteral("--append"));
    const std::optional<QString> verifyFrameText = args.value(QStringLiteral("--verify"));
    const std::optional<QString> file = args.value(QStringLiteral("--file"));
    const ByteOrder o = order(args, a);
    const Range r = range(args);
    if (verifyFrameText) {
        QStringList rest = args.operands();
        rest.prepend(*verifyFrameText);
        return verify(a, parsedOrFault(applyRange(parsedOrFault(parseHex(rest.join(u' '))), r)), o, io);
    }
    if (file) {
        args.operands(0);
        if (append)
            throw Fault{tr(u"--append 不能用于文件", u"--append does not take --file")};
        return writeValue(a, fileValue(a, *file, r), io);
    }
    const auto bytes = inlineBytes(args, io, r);
    if (append)
        io.out << hexBytes(appendCheck(a, bytes, o)) << '\n';
    else
        writeValue(a, compute(a, bytes), io);
}

void identify(Args &args, Streams &io)
{
    QStringList words = args.operands();
    if (words.isEmpty())
        words = io.in.readAll().split(u'\n', Qt::SkipEmptyParts);
    if (words.isEmpty() || words.size() > 4)
        throw Fault{tr(u"--identify 需要 1 到 4 个帧", u"--identify takes 1 to 4 frames")};
    std::vector<Frame> frames;
    for (const QString &w : words)
        frames.push_back(parsedOrFault(parseHex(w)));
    std::vector<Match> matches = identifyKnown(frames);
    if (matches.empty()) {
        const SearchResult r = searchParameters(frames);
        if (r.needsThreeFrames)
            throw Fault{tr(u"目录中没有相符的模型; 搜索参数需要至少三个帧", u"no catalogue model fits; a parameter search needs three frames or more")};
        matches = r.matches;
    }
    if (matches.empty())
        throw Fault{tr(u"没有相符的 CRC", u"no CRC fits")};
    for (const Match &m : matches)
        io.out << matchLine(m, platform::cli::chinese()) << '\n';
}

void list(Streams &io)
{
    for (const CrcModel &m : catalogue())
        io.out << modelLine(m) << '\n';
}

void code(Args &args, Streams &io, const Algorithm &a, const QString &dialectKey)
{
    const auto d = codeDialect(dialectKey);
    if (!d)
        throw Fault{tr(u"--code 应为 c99、keil、sdcc 或 avr: %1", u"--code takes c99, keil, sdcc or avr: %1").arg(quote(dialectKey))};
    const QString style = args.value(QStringLiteral("--style")).value_or(QStringLiteral("table"));
    if (style != QLatin1String("table") && style != QLatin1String("bitwise"))
        throw Fault{tr(u"--style 应为 table 或 bitwise: %1", u"--style takes table or bitwise: %1").arg(quote(style))};
    args.operands(0);
    io.out << generateCode(*a.crcParams(), a.name(), *d, style == QLatin1String("table") ? CodeStyle::Table : CodeStyle::Bitwise);
}

void runCrc(Args &args, Streams &io)
{
    if (args.flag(QStringLiteral("--list"))) {
        args.operands(0);
        return list(io);
    }
    if (args.flag(QStringLiteral("--identify")))
        return identify(args, io);
    const Algorithm a = crcAlgorithm(args);
    if (const auto d = args.value(QStringLiteral("--code")))
        return code(args, io, a, *d);
    runChecks(a, args, io);
}

void runSum(Args &args, Streams &io)
{
    if (args.flag(QStringLiteral("--list"))) {
        args.operands(0);
        for (const SumInfo &s : sumKinds())
            io.out << s.key << '\t' << QString::fromUtf16(platform::cli::chinese() ? s.caption : s.english) << '\n';
        return;
    }
    const QString key = args.required(QStringLiteral("--kind"));
    const auto kind = sumKind(key);
    if (!kind)
        throw Fault{tr(u"没有这种校验和: %1 (sum --list 列出全部)", u"no such sum: %1 (sum --list lists them)").arg(quote(key))};
    runChecks(Algorithm::sum(*kind), args, io);
}

const std::array rows{
    platform::cli::Subcommand{u"crc", runCrc, {crcSummaryZh, crcSummaryEn}, {crcHelpZh, crcHelpEn}},
    platform::cli::Subcommand{u"sum", runSum, {sumSummaryZh, sumSummaryEn}, {sumHelpZh, sumHelpEn}},
};

} // namespace

std::span<const platform::cli::Subcommand> subcommands() { return rows; }

} // namespace checksum
