// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "remapstream.h"

#include "tablestream.h"
#include "tablewriter.h"

#include <array>

namespace segcalc {

namespace {

constexpr qint64 ChunkSize = 1 << 16;

TableRead readStream(QTextStream &in, qsizetype wholeLimit)
{
    const QString first = in.read(wholeLimit + 1);
    if (first.size() <= wholeLimit && in.atEnd())
        return readTable(first);
    TableStream table;
    table.feed(first);
    while (!in.atEnd())
        table.feed(in.read(ChunkSize));
    TableRead read = table.finish();
    read.name = tableName(first);
    return read;
}

} // namespace

TableRead remapStream(QTextStream &in, QTextStream &out, const Wiring &from, const Wiring &to, const Dialect &dialect,
                      const StyleFor &style, qsizetype wholeLimit)
{
    TableRead read = readStream(in, wholeLimit);
    if (!read.fault.isEmpty())
        return read;
    std::array<std::uint8_t, 256> remapped{};
    for (int b = 0; b < 256; ++b)
        remapped[b] = remap(std::uint8_t(b), from, to);
    for (std::uint8_t &b : read.bytes)
        b = remapped[b];
    TableWriter(dialect, style ? style(read) : TableStyle{}).write(read.bytes, [&out](QStringView piece) { out << piece; });
    out << '\n';
    read.bytes.clear();
    return read;
}

} // namespace segcalc
