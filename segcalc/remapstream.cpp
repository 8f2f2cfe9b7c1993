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
    return table.finish();
}

} // namespace

QString remapStream(QTextStream &in, QTextStream &out, const Wiring &from, const Wiring &to, const Dialect &dialect,
                    qsizetype wholeLimit)
{
    TableRead read = readStream(in, wholeLimit);
    if (!read.fault.isEmpty())
        return read.fault;
    std::array<std::uint8_t, 256> remapped{};
    for (int b = 0; b < 256; ++b)
        remapped[b] = remap(std::uint8_t(b), from, to);
    for (std::uint8_t &b : read.bytes)
        b = remapped[b];
    TableWriter(dialect).write(read.bytes, [&out](QStringView piece) { out << piece; });
    out << '\n';
    return {};
}

} // namespace segcalc
