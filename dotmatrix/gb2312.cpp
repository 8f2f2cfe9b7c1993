// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "gb2312.h"

#include <iconv.h>

#include <array>
#include <unordered_map>

namespace dotmatrix::gb2312 {

namespace {

constexpr int Slots = Rows * Rows;
constexpr std::uint8_t Base = 0xA0; // 区 1 is the lead byte 0xA1, 位 1 the trail byte 0xA1

struct Table {
    std::array<char32_t, Slots> chars{};
    std::vector<int> used;
    std::unordered_map<char32_t, int> slotOf;
};

char32_t convert(iconv_t cd, std::uint8_t lead, std::uint8_t trail)
{
    char in[2] = {char(lead), char(trail)};
    char32_t out = 0;
    char *inp = in;
    char *outp = reinterpret_cast<char *>(&out);
    std::size_t inLeft = 2;
    std::size_t outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == std::size_t(-1) || inLeft != 0)
        return 0;
    return out;
}

Table readTable()
{
    Table t;
    const iconv_t cd = iconv_open("UTF-32LE", "GB2312");
    if (cd == iconv_t(-1))
        return t;
    for (int s = 0; s < Slots; ++s) {
        const char32_t c = convert(cd, std::uint8_t(Base + 1 + s / Rows), std::uint8_t(Base + 1 + s % Rows));
        if (c == 0)
            continue;
        t.chars[std::size_t(s)] = c;
        t.used.push_back(s);
        t.slotOf.emplace(c, s);
    }
    iconv_close(cd);
    return t;
}

const Table &table()
{
    static const Table t = readTable();
    return t;
}

} // namespace

std::optional<char32_t> at(int s)
{
    if (s < 0 || s >= Slots || table().chars[std::size_t(s)] == 0)
        return std::nullopt;
    return table().chars[std::size_t(s)];
}

std::optional<std::uint16_t> code(char32_t c)
{
    const auto it = table().slotOf.find(c);
    if (it == table().slotOf.end())
        return std::nullopt;
    return std::uint16_t(((Base + 1 + it->second / Rows) << 8) | (Base + 1 + it->second % Rows));
}

std::span<const int> usedSlots() { return table().used; }

int slotCount() { return table().used.empty() ? 0 : table().used.back() + 1; }

QString decode(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto lead = std::uint8_t(bytes[i]);
        if (lead < 0x80) {
            out += QChar(lead);
            continue;
        }
        const auto trail = i + 1 < bytes.size() ? std::uint8_t(bytes[i + 1]) : std::uint8_t(0);
        const std::optional<char32_t> c = lead > Base && trail > Base && lead < 0xFF && trail < 0xFF
                                            ? at((lead - Base - 1) * Rows + (trail - Base - 1))
                                            : std::nullopt;
        if (c) {
            out += QString::fromUcs4(&*c, 1);
            ++i;
        } else {
            out += QChar(QChar::ReplacementCharacter);
        }
    }
    return out;
}

} // namespace dotmatrix::gb2312
