// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// The seven-segment calculator driven as its window drives it: clicks on the
// segments, line numbers typed for them, the polarity, the glyph lists with
// any index, and the automatic table.
#include "fuzzcheck.h"
#include "fuzzinput.h"

#include "glyphs.h"
#include "numbers.h"
#include "segments.h"

#include <QStringList>

using namespace segcalc;
using fuzz::require;

namespace {

struct Snapshot {
    std::array<bool, SegmentCount> lit{};
    std::array<int, SegmentCount> line{};
    Polarity polarity = Polarity::CommonCathode;
    QString title;
    bool operator==(const Snapshot &) const = default;
};

Snapshot snapshot(const SegmentModel &m)
{
    Snapshot s;
    for (int k = 0; k < SegmentCount; ++k) {
        s.lit[k] = m.isLit(k);
        s.line[k] = m.line(k);
    }
    s.polarity = m.polarity();
    s.title = m.codeTitle();
    return s;
}

// Bit n of the byte is the state of the segment wired to line n, inverted
// for a common anode.
unsigned expectedByte(const Snapshot &s)
{
    unsigned byte = 0;
    for (int k = 0; k < SegmentCount; ++k)
        if (s.lit[k] != (s.polarity == Polarity::CommonAnode))
            byte |= 1u << s.line[k];
    return byte;
}

void checkState(const SegmentModel &m)
{
    const Snapshot s = snapshot(m);
    std::array<int, SegmentCount> seen{};
    for (int k = 0; k < SegmentCount; ++k) {
        require(s.line[k] >= 0 && s.line[k] < SegmentCount, "each line is 0..7");
        ++seen[s.line[k]];
    }
    for (int n : seen)
        require(n == 1, "the wiring is a permutation of 0..7");

    const QString bin = m.GetBinCode();
    require(bin.size() == 8, "the binary code has 8 characters");
    for (QChar c : bin)
        require(c == u'0' || c == u'1', "the binary code holds only 0 and 1");
    const unsigned byte = expectedByte(s);
    require(bin == QString::number(byte, 2).rightJustified(8, u'0'), "the binary code spells the wired bits");
    require(BinToByte(bin) == byte, "BinToByte reads the binary code back");

    const QStringList lines = m.codeText().split(QStringLiteral("\r\n"));
    require(lines.size() == 5, "the code text has five CRLF-separated lines");
    require(lines[0] == QStringLiteral("/*  ") + s.title, "line 1 names the title");
    require(lines[1] == QStringLiteral("二进制: ") + bin, "line 2 is the binary code");
    require(lines[2] == QStringLiteral("十进制: ") + QString::number(byte), "line 3 is the decimal code");
    require(lines[3] == QStringLiteral("16进制: 0x") + QString::number(byte, 16).toUpper(),
            "line 4 is the hexadecimal code");
    require(lines[4] == QStringLiteral("*/"), "line 5 closes the comment");
}

void applyMask(Snapshot &s, std::uint8_t mask)
{
    for (int k = 0; k < 7; ++k)
        s.lit[k] = (mask >> k) & 1;
}

void assignLine(SegmentModel &m, fuzz::FuzzInput &in)
{
    const int segment = in.below(SegmentCount);
    const QString answer = in.text(u"0123456789 -+.eE", 3);
    Snapshot want = snapshot(m);
    // Only one of the characters 0 to 7 is an answer.
    const bool valid = answer.size() == 1 && answer[0] >= u'0' && answer[0] <= u'7';
    if (valid) {
        const int line = answer[0].unicode() - u'0';
        for (int &l : want.line)
            if (l == line)
                l = want.line[segment];
        want.line[segment] = line;
    }
    require(m.assignLine(segment, answer) == valid, "a line number is accepted exactly when it is 0..7");
    require(snapshot(m) == want, "a new line swaps with the segment that had it, a rejected one changes nothing");
}

void checkTable(const QString &table, const Snapshot &before)
{
    const QStringList lines = table.split(QStringLiteral("\r\n"));
    require(lines.size() == 2, "the table has two lines");
    const std::array<QString, 2> heads = {QStringLiteral("十进制: unsigned char code led[]={"),
                                          QStringLiteral("16进制: unsigned char code led[]={")};
    for (int l = 0; l < 2; ++l) {
        require(lines[l].startsWith(heads[l]) && lines[l].endsWith(QStringLiteral(",};")), "table line frame");
        const QStringList values =
            lines[l].mid(heads[l].size()).chopped(3).split(u',');
        require(values.size() == 10, "the table has ten values");
        for (int d = 0; d < 10; ++d) {
            Snapshot digit = before;
            applyMask(digit, DigitMasks[d]);
            const unsigned byte = expectedByte(digit);
            const QString want = l == 0 ? QString::number(byte)
                                        : QStringLiteral("0x") + QString::number(byte, 16).toUpper();
            require(values[d] == want, "each table value is the digit's code");
        }
    }
}

void step(SegmentModel &m, fuzz::FuzzInput &in)
{
    Snapshot want = snapshot(m);
    switch (in.below(7)) {
    case 0: { // a left click
        const int k = in.below(SegmentCount);
        m.toggle(k);
        want.lit[k] = !want.lit[k];
        break;
    }
    case 1: // a right click and its answer
        assignLine(m, in);
        return;
    case 2:
        want.polarity = in.flag() ? Polarity::CommonAnode : Polarity::CommonCathode;
        m.setPolarity(want.polarity);
        break;
    case 3: { // a digit: the list's own indices, or any other
        const int i = int16_t(in.word());
        SuJu(m, i);
        if (i >= 0 && i < 10)
            applyMask(want, DigitMasks[i]);
        break;
    }
    case 4: { // a click on the digit list sets the title as well
        const int i = in.below(10);
        SuJu(m, i);
        m.setCodeTitle(digitListText(i));
        applyMask(want, DigitMasks[i]);
        want.title = QStringLiteral("数字:") + QString::number(i);
        break;
    }
    case 5: {
        const int i = int16_t(in.word());
        ZiMu(m, i);
        if (i >= 0 && i < int(Letters.size())) {
            applyMask(want, Letters[i].mask);
            want.title = QString::fromUtf16(Letters[i].title) + (want.lit[DecimalPoint] ? "." : "");
        }
        break;
    }
    default: {
        const Snapshot before = want;
        checkTable(autoTable(m), before);
        applyMask(want, DigitMasks[9]);
        break;
    }
    }
    require(snapshot(m) == want, "the operation changes only what it names");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::FuzzInput in(data, size);
    SegmentModel model;
    checkState(model);
    while (!in.done()) {
        step(model, in);
        checkState(model);
    }
    return 0;
}
