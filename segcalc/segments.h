// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The seven-segment calculator's state and the byte it gives for the port:
// eight segments (a..g and the decimal point), each lit or not and wired to a
// port line, and the digit's polarity.
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace segcalc {

inline constexpr int SegmentCount = 8;
inline constexpr int DecimalPoint = 7;

enum class Polarity { CommonCathode, CommonAnode };

class SegmentModel {
public:
    SegmentModel();

    bool isLit(int segment) const { return lit_[segment]; }
    void setLit(int segment, bool on) { lit_[segment] = on; }
    void toggle(int segment) { lit_[segment] = !lit_[segment]; }

    // The port line (0..7) that drives the segment. The lines always form a
    // permutation of 0..7.
    int line(int segment) const { return line_[segment]; }

    // Gives the segment a new line. The segment that had that line takes the
    // segment's old one, so the wiring stays a permutation. Returns false, and
    // changes nothing, for an answer that is not a single digit 0..7.
    bool assignLine(int segment, const QString &answer);

    Polarity polarity() const { return polarity_; }
    void setPolarity(Polarity p) { polarity_ = p; }

    QString codeTitle() const { return codeTitle_; }
    void setCodeTitle(const QString &t) { codeTitle_ = t; }

    // Eight "0"/"1" characters, the bit of port line 7 first.
    QString GetBinCode() const;
    // The five-line code comment for the current state, lines joined by CRLF.
    QString codeText() const;

private:
    std::array<bool, SegmentCount> lit_{};
    std::array<int, SegmentCount> line_{};
    Polarity polarity_ = Polarity::CommonCathode;
    QString codeTitle_;
};

// The byte that a bit text spells, the rightmost character weighing 1. Blanks
// around the text are ignored; a text longer than 8 characters gives 0.
std::uint8_t BinToByte(const QString &bits);

} // namespace segcalc
