// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The character sets of font libraries, and the characters a program's
// sources use.
#include "names.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <string>

namespace dotmatrix {

enum class SourceEncoding { Detect, Utf8, Gb2312 };
using EncodingName = Named<SourceEncoding>; // keys: the command line's --encoding
inline constexpr std::array<EncodingName, 3> EncodingNames{{
    {SourceEncoding::Detect, "auto", u"自动识别"},
    {SourceEncoding::Utf8, "utf-8", u"UTF-8"},
    {SourceEncoding::Gb2312, "gb2312", u"GB2312"},
}};

// Detect: UTF-8 when the bytes are valid UTF-8, GB2312 otherwise.
QString decodeSource(const QByteArray &bytes, SourceEncoding encoding);
// Every character above ASCII in the texts, once, in the order of first use.
std::u32string usedCharacters(const QStringList &texts);
// A list of characters as a file holds it: every character but line breaks
// and other control characters, once, in order.
std::u32string listedCharacters(const QString &text);
// The characters of a text, in order, repeats kept.
std::u32string characters(const QString &text);

// A library's slots: the character of each, 0 for a slot left empty.
// ASCII: codes 0 to 127, so a glyph lies at code × bytes per glyph.
std::u32string asciiSlots();
// GB2312: every 区位 slot up to the last character, so a glyph lies at
// ((区 − 1) × 94 + (位 − 1)) × bytes per glyph.
std::u32string gb2312Slots();

} // namespace dotmatrix
