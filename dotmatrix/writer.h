// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// Glyphs and pictures as source text for firmware, or as a binary file.
#include "names.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dotmatrix {

enum class Format { C, Keil, Sdcc, Avr, Asm, Binary };
enum class IndexKind { None, Characters, Gb2312, Unicode };

using FormatName = Named<Format>; // keys: the command line's --format
inline constexpr std::array<FormatName, 6> FormatNames{{
    {Format::C, "c", u"C 数组"},
    {Format::Keil, "keil", u"Keil C51 (code)"},
    {Format::Sdcc, "sdcc", u"SDCC (__code)"},
    {Format::Avr, "avr", u"avr-gcc (PROGMEM)"},
    {Format::Asm, "asm", u"汇编 DB"},
    {Format::Binary, "bin", u"二进制文件"},
}};
using IndexName = Named<IndexKind>; // keys: the command line's --index
inline constexpr std::array<IndexName, 4> IndexNames{{
    {IndexKind::None, "none", u"无索引"},
    {IndexKind::Characters, "chars", u"字符串"},
    {IndexKind::Gb2312, "gb2312", u"GB2312 码"},
    {IndexKind::Unicode, "unicode", u"Unicode 码"},
}};

// What the writers take: the bytes of glyphs of one size, one after another.
struct Sheet {
    int width = 0;
    int height = 0;
    QString layout;          // "列行式 逆向 阴码", "RGB565 高字节在前"
    std::size_t perGlyph = 0; // bytes of one glyph, or of the whole picture
    // One per glyph (0 for a library's empty slot); none for a picture.
    std::u32string characters;
    std::vector<std::uint8_t> bytes;
};

struct WriteOptions {
    Format format = Format::C;
    IndexKind index = IndexKind::None;
    QString name = QStringLiteral("font"); // a C identifier
};

// A C identifier: letters, digits and '_', not beginning with a digit.
bool isIdentifier(const QString &name);

// The source text in UTF-8, or the bytes themselves for Binary. A header
// comment gives the size and the byte count; each glyph is one group of
// lines after a comment naming its character and code.
QByteArray write(const Sheet &sheet, const WriteOptions &options);

// The comment of a glyph: "你" GB2312 0xC4E3, "A" ASCII 0x41, "é" U+00E9.
QString glyphLabel(char32_t c);

} // namespace dotmatrix
