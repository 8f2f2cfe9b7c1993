// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "input.h"

#include "dialects.h"

#include <QFile>
#include <QRegularExpression>

#include <iconv.h>

#include <cerrno>

namespace checksum {

namespace {

InputFault fault(const QString &zh, const QString &en) { return {zh, en}; }

// Bare hex tokens: one or two digits a byte, or an even run of digits.
// nullopt when some token is no bare hex; an empty vector for an odd run.
std::optional<std::vector<std::uint8_t>> bareHex(const QString &text)
{
    bool odd = false;
    static const QRegularExpression sep(QStringLiteral("[\\s,;]+"));
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]+$"));
    std::vector<std::uint8_t> out;
    for (const QString &t : text.split(sep, Qt::SkipEmptyParts)) {
        if (!hex.match(t).hasMatch())
            return std::nullopt;
        odd = odd || (t.size() > 2 && t.size() % 2 != 0);
        for (qsizetype i = 0; i < t.size(); i += 2)
            out.push_back(std::uint8_t(t.mid(i, t.size() <= 2 ? -1 : 2).toUInt(nullptr, 16)));
    }
    if (odd)
        out.clear();
    return out;
}

std::optional<QByteArray> encodeGb2312(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    iconv_t cd = iconv_open("GB2312", "UTF-8");
    if (cd == iconv_t(-1))
        return std::nullopt;
    QByteArray out(utf8.size() * 2 + 4, '\0');
    char *in = const_cast<char *>(utf8.constData());
    std::size_t inLeft = std::size_t(utf8.size());
    char *o = out.data();
    std::size_t outLeft = std::size_t(out.size());
    const std::size_t r = iconv(cd, &in, &inLeft, &o, &outLeft);
    iconv_close(cd);
    if (r == std::size_t(-1))
        return std::nullopt;
    out.truncate(out.size() - qsizetype(outLeft));
    return out;
}

// Appends the run of plain text, encoded.
InputFault encodeRun(const QString &run, TextEncoding encoding, std::vector<std::uint8_t> &out)
{
    QByteArray bytes;
    if (encoding == TextEncoding::Utf8) {
        bytes = run.toUtf8();
    } else if (encoding == TextEncoding::Ascii) {
        for (QChar c : run)
            if (c.unicode() > 0x7F)
                return fault(QStringLiteral("不是 ASCII 字符: ") + c, QStringLiteral("not an ASCII character: ") + c);
        bytes = run.toLatin1();
    } else {
        const auto gb = encodeGb2312(run);
        if (!gb)
            return fault(QStringLiteral("GB2312 中没有这段文字: ") + run, QStringLiteral("not in GB2312: ") + run);
        bytes = *gb;
    }
    out.insert(out.end(), bytes.begin(), bytes.end());
    return {};
}

std::optional<std::uint8_t> simpleEscape(QChar c)
{
    switch (c.unicode()) {
    case 'r': return '\r';
    case 'n': return '\n';
    case 't': return '\t';
    case '0': return 0;
    case '\\': return '\\';
    case '"': return '"';
    case '\'': return '\'';
    default: return std::nullopt;
    }
}

} // namespace

Parsed parseHex(const QString &text)
{
    if (text.trimmed().isEmpty())
        return {{}, fault(QStringLiteral("没有字节"), QStringLiteral("no bytes"))};
    if (auto bytes = bareHex(text)) {
        if (bytes->empty())
            return {{}, fault(QStringLiteral("十六进制数字的个数是奇数"), QStringLiteral("an odd number of hex digits"))};
        return {std::move(*bytes), {}};
    }
    segcalc::TableRead t = segcalc::readTable(text);
    if (!t.fault.isEmpty())
        return {{}, fault(t.fault, QStringLiteral("not hex bytes: ") + text.left(40))};
    return {std::move(t.bytes), {}};
}

std::optional<std::uint64_t> parseNumber(QStringView text, int width)
{
    bool ok = false;
    const QStringView v = text.trimmed();
    const bool hex = v.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
    const std::uint64_t n = hex ? v.mid(2).toULongLong(&ok, 16) : v.toULongLong(&ok, 10);
    if (!ok || (n & ~widthMask(width)))
        return std::nullopt;
    return n;
}

Parsed parseText(const QString &text, TextEncoding encoding)
{
    Parsed p;
    QString run;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\') {
            run += text[i];
            continue;
        }
        if (p.fault = encodeRun(run, encoding, p.bytes); !p.fault.isEmpty())
            return p;
        run.clear();
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        if (auto b = simpleEscape(next)) {
            p.bytes.push_back(*b);
            ++i;
        } else if (next == u'x') {
            qsizetype n = 0;
            while (n < 2 && i + 2 + n < text.size() && isxdigit(text[i + 2 + n].toLatin1()))
                ++n;
            if (n == 0)
                return {{}, fault(QStringLiteral("\\x 后面没有十六进制数字"), QStringLiteral("\\x without hex digits"))};
            p.bytes.push_back(std::uint8_t(text.mid(i + 2, n).toUInt(nullptr, 16)));
            i += 1 + n;
        } else {
            const QString seq = QStringLiteral("\\") + next;
            return {{}, fault(QStringLiteral("不认识的转义: ") + seq, QStringLiteral("unknown escape: ") + seq)};
        }
    }
    p.fault = encodeRun(run, encoding, p.bytes);
    return p;
}

Parsed applyRange(std::vector<std::uint8_t> bytes, Range range)
{
    if (range.skip + range.stopBefore > bytes.size())
        return {{}, fault(QStringLiteral("范围超出了 %1 个字节").arg(bytes.size()),
                          QStringLiteral("the range is beyond the %1 bytes").arg(bytes.size()))};
    bytes.erase(bytes.end() - std::ptrdiff_t(range.stopBefore), bytes.end());
    bytes.erase(bytes.begin(), bytes.begin() + std::ptrdiff_t(range.skip));
    return {std::move(bytes), {}};
}

InputFault readFileChunks(const QString &path, Range range, const std::function<void(ByteSpan)> &sink,
                          const std::function<bool(std::uint64_t, std::uint64_t)> &progress)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fault(QStringLiteral("打不开 %1: %2").arg(path, file.errorString()),
                     QStringLiteral("cannot open %1: %2").arg(path, file.errorString()));
    const auto size = std::uint64_t(file.size());
    if (range.skip + range.stopBefore > size)
        return fault(QStringLiteral("范围超出了文件的 %1 个字节").arg(size),
                     QStringLiteral("the range is beyond the file's %1 bytes").arg(size));
    if (range.skip && !file.seek(qint64(range.skip)))
        return fault(QStringLiteral("读不了 %1: %2").arg(path, file.errorString()),
                     QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    const std::uint64_t total = size - range.skip - range.stopBefore;
    std::vector<std::uint8_t> chunk(std::size_t(1) << 20);
    for (std::uint64_t done = 0; done < total;) {
        const auto want = qint64(std::min<std::uint64_t>(chunk.size(), total - done));
        const qint64 got = file.read(reinterpret_cast<char *>(chunk.data()), want);
        if (got <= 0)
            return fault(QStringLiteral("读不了 %1: %2").arg(path, file.errorString()),
                         QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
        sink(ByteSpan(chunk.data(), std::size_t(got)));
        done += std::uint64_t(got);
        if (progress && !progress(done, total))
            return fault(QStringLiteral("已取消"), QStringLiteral("cancelled"));
    }
    return {};
}

} // namespace checksum
