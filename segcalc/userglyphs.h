// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// A glyph set of the user's own as a text file: the number of segments on
// one line, then a line a glyph with the character and its lit segments.
//   segments 14
//   A a b c e f g1 g2
//   U+0020
#include "segshapes.h"

#include <QString>

#include <vector>

namespace segcalc {

struct UserGlyph {
    char32_t ch;
    Mask mask;
    bool operator==(const UserGlyph &) const = default;
};

struct UserSet {
    DigitKind kind = DigitKind::Seven;
    std::vector<UserGlyph> glyphs;
};

QString writeUserSet(const UserSet &set);

struct UserSetRead {
    UserSet set;
    QString fault; // empty when the text was read; else the line and why
};
UserSetRead readUserSet(const QString &text);

} // namespace segcalc
