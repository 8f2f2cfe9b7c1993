// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The checksum input parser fed any text as hex or as text in each encoding,
// and the frame check fed any frame under a catalogue model, custom
// parameters or a sum: a fault is named or bytes are read; hex read back
// from its own writing is the same bytes; the table engine agrees with the
// bitwise one; a frame with its check appended verifies in the order it was
// appended, and one flipped bit makes it fail.
#include "fuzzcheck.h"
#include "fuzzinput.h"

#include "catalogue.h"
#include "check.h"
#include "crc.h"
#include "input.h"
#include "textout.h"

using namespace checksum;
using fuzz::require;

namespace {

Algorithm algorithmOf(fuzz::FuzzInput &in)
{
    switch (in.below(3)) {
    case 0: return Algorithm::of(catalogue()[std::size_t(in.below(int(catalogue().size())))]);
    case 1: {
        CrcParams p;
        p.width = in.between(1, 64);
        const std::uint64_t mask = widthMask(p.width);
        p.poly = ((std::uint64_t(in.dword()) << 32 | in.dword()) & mask) | 1;
        p.init = (std::uint64_t(in.dword()) << 32 | in.dword()) & mask;
        p.xorout = (std::uint64_t(in.dword()) << 32 | in.dword()) & mask;
        p.refin = in.flag();
        p.refout = in.flag();
        return Algorithm::crc(p);
    }
    default: return Algorithm::sum(sumKinds()[std::size_t(in.below(int(sumKinds().size())))].kind);
    }
}

void parse(fuzz::FuzzInput &in)
{
    const QString text = in.text(u"0123456789abcdefABCDEFxXhH ,;{}[]=\\rnt\"'/*\n\t中", 80);
    const int kind = in.below(4);
    const Parsed p = kind == 0 ? parseHex(text) : parseText(text, TextEncoding(kind - 1));
    require(p.fault.isEmpty() == p.fault.en.isEmpty(), "a fault is named in both languages");
    if (!p.fault.isEmpty())
        return;
    if (kind == 0 && !p.bytes.empty()) {
        const Parsed back = parseHex(hexBytes(p.bytes));
        require(back.fault.isEmpty() && back.bytes == p.bytes, "hex reads back what it wrote");
    }
    const Range r{std::uint64_t(in.below(8)), std::uint64_t(in.below(8))};
    const Parsed cut = applyRange(p.bytes, r);
    require(cut.fault.isEmpty() == (r.skip + r.stopBefore <= p.bytes.size()), "a range fits or is named");
}

void frame(fuzz::FuzzInput &in)
{
    const Algorithm a = algorithmOf(in);
    std::vector<std::uint8_t> body(std::size_t(in.below(64)));
    for (auto &b : body)
        b = in.byte();
    if (const CrcParams *p = a.crcParams())
        require(Crc::of(*p, body) == crcBitwise(*p, body), "table and bitwise engines agree");
    const ByteOrder order = in.flag() ? ByteOrder::LowFirst : ByteOrder::HighFirst;
    auto framed = appendCheck(a, body, order);
    const Verification v = verifyFrame(a, framed, order);
    require(v.longEnough == !body.empty(), "a frame is long enough when it has a body");
    if (!body.empty())
        require(v.matches && v.residueMatches.value_or(true), "an appended check verifies");
    // A flipped bit in the check itself always shows, whatever the algorithm.
    const std::size_t n = std::size_t(checkBytes(a.width()));
    const int bit = in.below(int(n) * 8);
    const int shift = order == ByteOrder::LowFirst ? bit : (int(n) - 1 - bit / 8) * 8 + bit % 8;
    if (!body.empty() && shift < a.width()) {
        framed[framed.size() - n + std::size_t(bit / 8)] ^= std::uint8_t(1u << (bit % 8));
        require(!verifyFrame(a, framed, order).matches, "a flipped check bit fails");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::FuzzInput in(data, size);
    for (int step = 0; step < 8 && !in.done(); ++step)
        in.flag() ? parse(in) : frame(in);
    return 0;
}
