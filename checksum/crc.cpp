// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "crc.h"

#include <bit>
#include <cstring>

namespace checksum {

std::uint64_t crcBitwise(const CrcParams &p, ByteSpan bytes)
{
    const std::uint64_t top = std::uint64_t{1} << (p.width - 1);
    const std::uint64_t mask = widthMask(p.width);
    std::uint64_t reg = p.init & mask;
    for (std::uint8_t byte : bytes) {
        const std::uint8_t in = p.refin ? std::uint8_t(reflect(byte, 8)) : byte;
        for (int bit = 7; bit >= 0; --bit) {
            const bool feed = ((in >> bit) & 1) != 0;
            const bool out = (reg & top) != 0;
            reg = (reg << 1) & mask;
            if (feed != out)
                reg ^= p.poly;
        }
    }
    if (p.refout)
        reg = reflect(reg, p.width);
    return (reg ^ p.xorout) & mask;
}

std::uint64_t crcResidue(const CrcParams &p)
{
    // The register after a good frame equals xorout (in register form) fed
    // with `width` zero bits.
    const std::uint64_t top = std::uint64_t{1} << (p.width - 1);
    const std::uint64_t mask = widthMask(p.width);
    std::uint64_t reg = p.refout ? reflect(p.xorout, p.width) : p.xorout;
    for (int i = 0; i < p.width; ++i)
        reg = (reg & top) ? ((reg << 1) & mask) ^ p.poly : (reg << 1) & mask;
    return p.refin ? reflect(reg, p.width) : reg;
}

Crc::Crc(const CrcParams &params)
    : p_(params), slices_(std::make_unique<std::array<std::array<std::uint64_t, 256>, 8>>())
{
    auto &t = *slices_;
    const int shift = 64 - p_.width;
    const std::uint64_t polyR = reflect(p_.poly, p_.width);
    const std::uint64_t polyL = p_.poly << shift;
    for (unsigned b = 0; b < 256; ++b) {
        std::uint64_t r = b;
        if (p_.refin) {
            for (int i = 0; i < 8; ++i)
                r = (r & 1) ? (r >> 1) ^ polyR : r >> 1;
        } else {
            r = std::uint64_t{b} << 56;
            for (int i = 0; i < 8; ++i)
                r = (r >> 63) ? (r << 1) ^ polyL : r << 1;
        }
        t[0][b] = r;
    }
    for (int k = 1; k < 8; ++k)
        for (unsigned b = 0; b < 256; ++b) {
            const std::uint64_t prev = t[k - 1][b];
            t[k][b] = p_.refin ? (prev >> 8) ^ t[0][prev & 0xFF] : (prev << 8) ^ t[0][prev >> 56];
        }
    reset();
}

void Crc::reset()
{
    const std::uint64_t init = p_.init & widthMask(p_.width);
    reg_ = p_.refin ? reflect(init, p_.width) : init << (64 - p_.width);
}

void Crc::update(ByteSpan bytes)
{
    if (p_.refin)
        updateReflected(bytes);
    else
        updateNormal(bytes);
}

void Crc::updateReflected(ByteSpan bytes)
{
    const auto &t = *slices_;
    std::uint64_t r = reg_;
    const std::uint8_t *s = bytes.data();
    std::size_t n = bytes.size();
    for (; n >= 8; n -= 8, s += 8) {
        std::uint64_t w;
        std::memcpy(&w, s, 8);
        if constexpr (std::endian::native == std::endian::big)
            w = __builtin_bswap64(w);
        r ^= w;
        r = t[7][r & 0xFF] ^ t[6][(r >> 8) & 0xFF] ^ t[5][(r >> 16) & 0xFF] ^ t[4][(r >> 24) & 0xFF]
            ^ t[3][(r >> 32) & 0xFF] ^ t[2][(r >> 40) & 0xFF] ^ t[1][(r >> 48) & 0xFF] ^ t[0][r >> 56];
    }
    for (; n > 0; --n, ++s)
        r = (r >> 8) ^ t[0][(r ^ *s) & 0xFF];
    reg_ = r;
}

void Crc::updateNormal(ByteSpan bytes)
{
    const auto &t = *slices_;
    std::uint64_t r = reg_;
    const std::uint8_t *s = bytes.data();
    std::size_t n = bytes.size();
    for (; n >= 8; n -= 8, s += 8) {
        std::uint64_t w;
        std::memcpy(&w, s, 8);
        if constexpr (std::endian::native == std::endian::little)
            w = __builtin_bswap64(w);
        r ^= w;
        r = t[7][r >> 56] ^ t[6][(r >> 48) & 0xFF] ^ t[5][(r >> 40) & 0xFF] ^ t[4][(r >> 32) & 0xFF]
            ^ t[3][(r >> 24) & 0xFF] ^ t[2][(r >> 16) & 0xFF] ^ t[1][(r >> 8) & 0xFF] ^ t[0][r & 0xFF];
    }
    for (; n > 0; --n, ++s)
        r = (r << 8) ^ t[0][(r >> 56) ^ *s];
    reg_ = r;
}

std::uint64_t Crc::rawRegister() const
{
    return p_.refin ? reg_ : reg_ >> (64 - p_.width);
}

std::uint64_t Crc::value() const
{
    std::uint64_t r = rawRegister();
    if (p_.refin != p_.refout)
        r = reflect(r, p_.width);
    return (r ^ p_.xorout) & widthMask(p_.width);
}

std::uint64_t Crc::of(const CrcParams &params, ByteSpan bytes)
{
    Crc c(params);
    c.update(bytes);
    return c.value();
}

std::array<std::uint8_t, 8> checkToBytes(std::uint64_t value, int width, ByteOrder order)
{
    std::array<std::uint8_t, 8> out{};
    const int n = checkBytes(width);
    for (int i = 0; i < n; ++i) {
        const auto b = std::uint8_t(value >> (8 * i));
        out[std::size_t(order == ByteOrder::LowFirst ? i : n - 1 - i)] = b;
    }
    return out;
}

std::uint64_t checkFromBytes(ByteSpan bytes, ByteOrder order)
{
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::uint8_t b = order == ByteOrder::LowFirst ? bytes[bytes.size() - 1 - i] : bytes[i];
        v = (v << 8) | b;
    }
    return v;
}

} // namespace checksum
