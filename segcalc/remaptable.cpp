// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "remaptable.h"

#include "dialects.h"

namespace segcalc {

RemapResult remapTable(const RemapRequest &request)
{
    const auto from = parseLines(request.fromLines);
    if (!from)
        return {{}, {}, QStringLiteral("原接线不是 0～7 的一个排列: ") + request.fromLines};
    const auto to = parseLines(request.toLines);
    if (!to)
        return {{}, {}, QStringLiteral("新接线不是 0～7 的一个排列: ") + request.toLines};
    const Dialect *d = dialect(request.dialect);
    if (!d)
        return {{}, {}, QStringLiteral("不认识的格式: ") + request.dialect};
    TableRead read = readTable(request.table);
    if (!read.fault.isEmpty())
        return {{}, {}, read.fault};

    const Wiring a{*from, request.fromPolarity};
    const Wiring b{*to, request.toPolarity};
    RemapResult out;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(read.bytes.size());
    for (std::uint8_t old : read.bytes) {
        const std::uint8_t now = remap(old, a, b);
        if (qsizetype(bytes.size()) < request.showLimit)
            out.shows << cHex(old) + QStringLiteral(" → ") + cHex(now) + QStringLiteral("  ") + describe(decode(now, b));
        bytes.push_back(now);
    }
    if (qsizetype(bytes.size()) > request.showLimit)
        out.shows << QStringLiteral("…");
    out.text = d->write(bytes);
    return out;
}

std::vector<std::uint8_t> shownCodes(const QString &text1)
{
    if (!text1.startsWith(QLatin1String("/*")))
        return readTable(text1).bytes;
    static const QString decimalLine = QStringLiteral("十进制: ");
    for (const QString &line : text1.split(QStringLiteral("\r\n"))) {
        if (line.startsWith(decimalLine)) {
            if (const ByteRead b = readByte(line.mid(decimalLine.size())); b.value)
                return {*b.value};
        }
    }
    return {};
}

} // namespace segcalc
