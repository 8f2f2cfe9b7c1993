// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "sources.h"

#include "gb2312.h"

#include <QStringDecoder>

#include <unordered_set>

namespace dotmatrix {

QString decodeSource(const QByteArray &bytes, SourceEncoding encoding)
{
    if (encoding == SourceEncoding::Gb2312)
        return gb2312::decode(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (encoding == SourceEncoding::Detect && utf8.hasError())
        return gb2312::decode(bytes);
    return text;
}

std::u32string characters(const QString &text)
{
    std::u32string out;
    for (char32_t c : text.toUcs4())
        out += c;
    return out;
}

std::u32string usedCharacters(const QStringList &texts)
{
    std::u32string out;
    std::unordered_set<char32_t> seen;
    for (const QString &t : texts)
        for (char32_t c : characters(t))
            if (c >= 0x80 && c != QChar::ReplacementCharacter && seen.insert(c).second)
                out += c;
    return out;
}

std::u32string listedCharacters(const QString &text)
{
    std::u32string out;
    std::unordered_set<char32_t> seen;
    for (char32_t c : characters(text))
        if (c >= 0x20 && c != 0x7F && c != QChar::ReplacementCharacter && seen.insert(c).second)
            out += c;
    return out;
}

std::u32string asciiSlots()
{
    std::u32string out;
    for (char32_t c = 0; c < 0x80; ++c)
        out += c;
    return out;
}

std::u32string gb2312Slots()
{
    std::u32string out(std::size_t(gb2312::slotCount()), U'\0');
    for (int s : gb2312::usedSlots())
        out[std::size_t(s)] = *gb2312::at(s);
    return out;
}

} // namespace dotmatrix
