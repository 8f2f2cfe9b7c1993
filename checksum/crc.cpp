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

namespace {

template <typename R>
std::vector<R> slices(const CrcParams &p, int bits, int count)
{
    std::vector<R> t(std::size_t(count) * 256);
    const int shift = bits - p.width;
    const R polyR = R(reflect(p.poly, p.width));
    const R polyL = R(p.poly << shift);
    const R top = R(R(1) << (bits - 1));
    for (unsigned b = 0; b < 256; ++b) {
        R r = p.refin ? R(b) : R(R(b) << (bits - 8));
        for (int i = 0; i < 8; ++i)
            r = p.refin ? ((r & 1) ? R((r >> 1) ^ polyR) : R(r >> 1)) : ((r & top) ? R((r << 1) ^ polyL) : R(r << 1));
        t[b] = r;
    }
    for (int k = 1; k < count; ++k)
        for (unsigned b = 0; b < 256; ++b) {
            const R prev = t[std::size_t(k - 1) * 256 + b];
            t[std::size_t(k) * 256 + b] = p.refin ? R((prev >> 8) ^ t[prev & 0xFF]) : R(R(prev << 8) ^ t[prev >> (bits - 8)]);
        }
    return t;
}

template <typename W>
W load(const std::uint8_t *s, bool bigEndian)
{
    W w;
    std::memcpy(&w, s, sizeof w);
    if (bigEndian != (std::endian::native == std::endian::big)) {
        if constexpr (sizeof(W) == 8)
            w = __builtin_bswap64(w);
        else
            w = __builtin_bswap32(w);
    }
    return w;
}

} // namespace

Crc::Crc(const CrcParams &params) : p_(params), bits_(params.width <= 32 ? 32 : 64)
{
    if (bits_ == 32)
        t32_ = slices<std::uint32_t>(p_, 32, 16);
    else
        t64_ = slices<std::uint64_t>(p_, 64, 8);
    reset();
}

void Crc::reset()
{
    const std::uint64_t init = p_.init & widthMask(p_.width);
    reg_ = p_.refin ? reflect(init, p_.width) : init << (bits_ - p_.width);
}

// A step takes Slices bytes, each byte through the slice of the zero bytes
// that follow it in the step. Written out, so the compiler keeps every
// lookup independent.
namespace {

// a·b modulo the poly, both reflected polys of `width` bits (x^0 in the top bit).
std::uint32_t mulModReflected(std::uint32_t a, std::uint32_t b, std::uint32_t polyR, int width)
{
    std::uint32_t p = 0;
    for (std::uint32_t m = std::uint32_t{1} << (width - 1); m; m >>= 1) {
        if (a & m)
            p ^= b;
        b = (b & 1) ? (b >> 1) ^ polyR : b >> 1;
    }
    return p;
}

// x^(8·bytes) modulo the poly, reflected: what a register becomes through
// that many zero bytes is its product with this.
std::uint32_t zeroBytesFactor(std::uint64_t bytes, std::uint32_t polyR, int width)
{
    const std::uint32_t one = std::uint32_t{1} << (width - 1);
    std::uint32_t result = one;
    std::uint32_t base = one; // x^8, from x^0 by eight steps of x
    for (int i = 0; i < 8; ++i)
        base = (base & 1) ? (base >> 1) ^ polyR : base >> 1;
    for (; bytes; bytes >>= 1) {
        if (bytes & 1)
            result = mulModReflected(result, base, polyR, width);
        base = mulModReflected(base, base, polyR, width);
    }
    return result;
}

} // namespace

// Two lanes, the two halves of a long run, side by side, so the lookups of
// one overlap the other's; the first lane's register is then carried
// through the second half's length and added to the second's.
template <>
void Crc::updateReflected<std::uint32_t, 16>(ByteSpan bytes, const std::uint32_t *t)
{
    auto T = [t](int k, std::uint32_t b) { return t[std::size_t(k) * 256 + (b & 0xFF)]; };
    auto step = [&T](std::uint32_t r, const std::uint8_t *s) {
        const std::uint32_t a = load<std::uint32_t>(s, false) ^ r, b = load<std::uint32_t>(s + 4, false),
                            c = load<std::uint32_t>(s + 8, false), d = load<std::uint32_t>(s + 12, false);
        return T(15, a) ^ T(14, a >> 8) ^ T(13, a >> 16) ^ T(12, a >> 24) ^ T(11, b) ^ T(10, b >> 8) ^ T(9, b >> 16)
             ^ T(8, b >> 24) ^ T(7, c) ^ T(6, c >> 8) ^ T(5, c >> 16) ^ T(4, c >> 24) ^ T(3, d) ^ T(2, d >> 8)
             ^ T(1, d >> 16) ^ T(0, d >> 24);
    };
    std::uint32_t r = std::uint32_t(reg_);
    const std::uint8_t *s = bytes.data();
    std::size_t n = bytes.size();
    if (n >= 4096) {
        const std::size_t half = (n / 2) & ~std::size_t{15};
        std::uint32_t r2 = 0;
        for (std::size_t i = 0; i < half; i += 16) {
            r = step(r, s + i);
            r2 = step(r2, s + half + i);
        }
        const auto polyR = std::uint32_t(reflect(p_.poly, p_.width));
        r = mulModReflected(r, zeroBytesFactor(half, polyR, p_.width), polyR, p_.width) ^ r2;
        s += 2 * half;
        n -= 2 * half;
    }
    for (; n >= 16; n -= 16, s += 16)
        r = step(r, s);
    for (; n > 0; --n, ++s)
        r = (r >> 8) ^ t[(r ^ *s) & 0xFF];
    reg_ = r;
}

template <>
void Crc::updateNormal<std::uint32_t, 16>(ByteSpan bytes, const std::uint32_t *t)
{
    auto T = [t](int k, std::uint32_t b) { return t[std::size_t(k) * 256 + (b & 0xFF)]; };
    std::uint32_t r = std::uint32_t(reg_);
    const std::uint8_t *s = bytes.data();
    std::size_t n = bytes.size();
    for (; n >= 16; n -= 16, s += 16) {
        const std::uint32_t a = load<std::uint32_t>(s, true) ^ r, b = load<std::uint32_t>(s + 4, true),
                            c = load<std::uint32_t>(s + 8, true), d = load<std::uint32_t>(s + 12, true);
        r = T(15, a >> 24) ^ T(14, a >> 16) ^ T(13, a >> 8) ^ T(12, a) ^ T(11, b >> 24) ^ T(10, b >> 16)
            ^ T(9, b >> 8) ^ T(8, b) ^ T(7, c >> 24) ^ T(6, c >> 16) ^ T(5, c >> 8) ^ T(4, c) ^ T(3, d >> 24)
            ^ T(2, d >> 16) ^ T(1, d >> 8) ^ T(0, d);
    }
    for (; n > 0; --n, ++s)
        r = (r << 8) ^ t[(r >> 24) ^ *s];
    reg_ = r;
}

template <>
void Crc::updateReflected<std::uint64_t, 8>(ByteSpan bytes, const std::uint64_t *t)
{
    auto T = [t](int k, std::uint64_t b) { return t[std::size_t(k) * 256 + (b & 0xFF)]; };
    std::uint64_t r = reg_;
    const std::uint8_t *s = bytes.data();
    std::size_t n = bytes.size();
    for (; n >= 8; n -= 8, s += 8) {
        const std::uint64_t a = load<std::uint64_t>(s, false) ^ r;
        r = T(7, a) ^ T(6, a >> 8) ^ T(5, a >> 16) ^ T(4, a >> 24) ^ T(3, a >> 32) ^ T(2, a >> 40) ^ T(1, a >> 48)
            ^ T(0, a >> 56);
    }
    for (; n > 0; --n, ++s)
        r = (r >> 8) ^ t[(r ^ *s) & 0xFF];
    reg_ = r;
}

template <>
void Crc::updateNormal<std::uint64_t, 8>(ByteSpan bytes, const std::uint64_t *t)
{
    auto T = [t](int k, std::uint64_t b) { return t[std::size_t(k) * 256 + (b & 0xFF)]; };
    std::uint64_t r = reg_;
    const std::uint8_t *s = bytes.data();
    std::size_t n = bytes.size();
    for (; n >= 8; n -= 8, s += 8) {
        const std::uint64_t a = load<std::uint64_t>(s, true) ^ r;
        r = T(7, a >> 56) ^ T(6, a >> 48) ^ T(5, a >> 40) ^ T(4, a >> 32) ^ T(3, a >> 24) ^ T(2, a >> 16)
            ^ T(1, a >> 8) ^ T(0, a);
    }
    for (; n > 0; --n, ++s)
        r = (r << 8) ^ t[(r >> 56) ^ *s];
    reg_ = r;
}

void Crc::update(ByteSpan bytes)
{
    if (bits_ == 32)
        p_.refin ? updateReflected<std::uint32_t, 16>(bytes, t32_.data()) : updateNormal<std::uint32_t, 16>(bytes, t32_.data());
    else
        p_.refin ? updateReflected<std::uint64_t, 8>(bytes, t64_.data()) : updateNormal<std::uint64_t, 8>(bytes, t64_.data());
}

std::uint64_t Crc::rawRegister() const
{
    return p_.refin ? reg_ : reg_ >> (bits_ - p_.width);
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
