// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The table reader fed any text, as a paste into the re-map dialog or the
// standard input of segmap brings it: it names a fault or reads bytes, and
// what it read survives every writer and a re-map there and back.
#include "fuzzcheck.h"

#include "dialects.h"
#include "remaptable.h"
#include "tablestream.h"
#include "wiring.h"

#include <QString>

using namespace segcalc;
using fuzz::require;

namespace {

// A wiring drawn from one byte: a rotation of the design lines, reversed or not.
Wiring wiringOf(std::uint8_t draw)
{
    Wiring w;
    for (int k = 0; k < SegmentCount; ++k) {
        const int line = (k + (draw & 7)) % SegmentCount;
        w.lines[k] = (draw & 8) ? SegmentCount - 1 - line : line;
    }
    w.polarity = (draw & 16) ? Polarity::CommonAnode : Polarity::CommonCathode;
    return w;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const Wiring from = wiringOf(data[0]);
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const TableRead read = readTable(text);
    require(read.fault.isEmpty() != read.bytes.empty(), "either a fault or bytes");
    // segmap's stream, fed in pieces of any size, reads what the whole text gives.
    TableStream stream;
    const qsizetype piece = 1 + data[0] % 13;
    for (qsizetype i = 0; i < text.size(); i += piece)
        stream.feed(QStringView(text).mid(i, piece));
    const TableRead streamed = stream.finish();
    require(streamed.bytes == read.bytes && streamed.fault == read.fault, "the stream reads as the whole text");
    if (!read.fault.isEmpty())
        return 0;

    for (const Dialect &d : dialects()) {
        const TableRead again = readTable(d.write(read.bytes));
        require(again.fault.isEmpty() && again.bytes == read.bytes, "every writer's table reads back");
    }
    const Wiring to = wiringOf(std::uint8_t(data[0] * 37 + 11));
    for (std::uint8_t b : read.bytes)
        require(remap(remap(b, from, to), to, from) == b, "a re-map there and back is the identity");

    RemapRequest request;
    request.table = text;
    request.fromLines = linesText(from.lines);
    request.toLines = linesText(to.lines);
    const RemapResult out = remapTable(request);
    require(out.fault.isEmpty() && out.shows.size() == qsizetype(read.bytes.size()), "the dialog re-maps what was read");
    return 0;
}
