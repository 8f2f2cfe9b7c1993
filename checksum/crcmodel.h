// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The parameters of a CRC as the public catalogue of parametrised CRCs gives
// them: poly, init and xorout unreflected, width 1 to 64 bits.
#include <cstdint>
#include <string_view>

namespace checksum {

// The order in which a check's bytes go on the wire.
enum class ByteOrder { LowFirst, HighFirst };

struct CrcParams {
    int width = 16;
    std::uint64_t poly = 0x1021;
    std::uint64_t init = 0;
    bool refin = false;
    bool refout = false;
    std::uint64_t xorout = 0;

    friend bool operator==(const CrcParams &, const CrcParams &) = default;
};

struct CrcModel {
    std::string_view name;
    std::string_view aliases; // parted by spaces
    CrcParams params;
    std::uint64_t check;      // of the ASCII bytes "123456789"
    std::uint64_t residue;    // of a frame with its check, before xorout
    // The order the model's protocols send it in: reflected models shift
    // their low bit out first, so their low byte leads (Modbus, Ethernet).
    constexpr ByteOrder wireOrder() const { return params.refout ? ByteOrder::LowFirst : ByteOrder::HighFirst; }
};

constexpr std::uint64_t widthMask(int width)
{
    return width >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << width) - 1;
}

constexpr std::uint64_t reflect(std::uint64_t v, int width)
{
    std::uint64_t r = 0;
    for (int i = 0; i < width; ++i, v >>= 1)
        r = (r << 1) | (v & 1);
    return r;
}

// The bytes a check of this width takes on the wire.
constexpr int checkBytes(int width) { return (width + 7) / 8; }

} // namespace checksum
