// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "sums.h"

#include <array>

namespace checksum {

namespace {

using B = ByteOrder;
constexpr std::array kinds{
    SumInfo{SumKind::Sum8, "sum8", u"8 位累加和", u"8-bit sum", 8, B::HighFirst},
    SumInfo{SumKind::Sum16, "sum16", u"16 位累加和", u"16-bit sum", 16, B::HighFirst},
    SumInfo{SumKind::TwosComplement8, "twos", u"累加和补码 (Intel HEX)", u"two's complement of the 8-bit sum (Intel HEX)", 8, B::HighFirst},
    SumInfo{SumKind::Xor8, "xor", u"异或 (BCC)", u"XOR (BCC)", 8, B::HighFirst},
    SumInfo{SumKind::Lrc, "lrc", u"LRC (Modbus ASCII)", u"LRC (Modbus ASCII)", 8, B::HighFirst},
    SumInfo{SumKind::Fletcher16, "fletcher16", u"Fletcher-16", u"Fletcher-16", 16, B::HighFirst},
    SumInfo{SumKind::Fletcher32, "fletcher32", u"Fletcher-32", u"Fletcher-32", 32, B::HighFirst},
    SumInfo{SumKind::Adler32, "adler32", u"Adler-32", u"Adler-32", 32, B::HighFirst},
    SumInfo{SumKind::Internet, "internet", u"Internet 校验和 (RFC 1071)", u"Internet checksum (RFC 1071)", 16, B::HighFirst},
};

} // namespace

std::span<const SumInfo> sumKinds() { return kinds; }

const SumInfo &sumInfo(SumKind kind)
{
    for (const SumInfo &s : kinds)
        if (s.kind == kind)
            return s;
    return kinds[0];
}

std::optional<SumKind> sumKind(QStringView key)
{
    for (const SumInfo &s : kinds)
        if (QLatin1StringView(s.key).compare(key, Qt::CaseInsensitive) == 0)
            return s.kind;
    return std::nullopt;
}

void Sum::update(ByteSpan bytes)
{
    if (!started_) {
        started_ = true;
        a_ = kind_ == SumKind::Adler32 ? 1 : 0;
    }
    if (kind_ == SumKind::Fletcher16 || kind_ == SumKind::Adler32)
        return updateByteSums(bytes);
    for (std::uint8_t x : bytes) {
        total_ += x;
        xor_ ^= x;
        switch (kind_) {
        case SumKind::Fletcher32:
        case SumKind::Internet:
            if (odd_ < 0) {
                odd_ = x;
            } else {
                word(kind_ == SumKind::Internet ? std::uint32_t(odd_ << 8 | x) : std::uint32_t(x << 8 | odd_));
                odd_ = -1;
            }
            break;
        default:
            break;
        }
    }
}

// Fletcher-16 and Adler-32 take their modulo once a block: 5552 bytes keep
// the sums below 2^32 from any start below the modulus (zlib's NMAX).
void Sum::updateByteSums(ByteSpan bytes)
{
    const std::uint64_t mod = kind_ == SumKind::Adler32 ? 65521 : 255;
    std::uint64_t a = a_, b = b_;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t end = std::min(bytes.size(), i + 5552);
        for (; i < end; ++i) {
            a += bytes[i];
            b += a;
        }
        a %= mod;
        b %= mod;
    }
    a_ = a;
    b_ = b;
}

void Sum::word(std::uint32_t w)
{
    if (kind_ == SumKind::Internet) {
        a_ += w;
        a_ = (a_ & 0xFFFF) + (a_ >> 16);
        return;
    }
    a_ = (a_ + w) % 65535;
    b_ = (b_ + a_) % 65535;
}

std::uint64_t Sum::value() const
{
    Sum s = *this;
    if (!s.started_)
        s.update({});
    // An odd last byte counts as a word with a zero byte beside it.
    if (s.odd_ >= 0)
        s.word(kind_ == SumKind::Internet ? std::uint32_t(s.odd_ << 8) : std::uint32_t(s.odd_));
    switch (kind_) {
    case SumKind::Sum8: return total_ & 0xFF;
    case SumKind::Sum16: return total_ & 0xFFFF;
    case SumKind::TwosComplement8:
    case SumKind::Lrc: return (0x100 - (total_ & 0xFF)) & 0xFF;
    case SumKind::Xor8: return xor_;
    case SumKind::Fletcher16: return (s.b_ << 8) | s.a_;
    case SumKind::Fletcher32:
    case SumKind::Adler32: return (s.b_ << 16) | s.a_;
    case SumKind::Internet: return ~s.a_ & 0xFFFF;
    }
    return 0;
}

std::uint64_t computeSum(SumKind kind, ByteSpan bytes)
{
    Sum s(kind);
    s.update(bytes);
    return s.value();
}

} // namespace checksum
