// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The simple checks that frames and records end in.
#include "crc.h"

#include <QString>

#include <optional>
#include <span>

namespace checksum {

enum class SumKind {
    Sum8,        // bytes added modulo 256
    Sum16,       // bytes added modulo 65536
    TwosComplement8, // what makes the bytes add up to 0 (Intel HEX)
    Xor8,        // BCC
    Lrc,         // Modbus ASCII: the two's complement of the sum
    Fletcher16,
    Fletcher32,  // over 16-bit words, low byte first; an odd last byte alone
    Adler32,
    Internet,    // RFC 1071: ones' complement of the ones' complement sum of 16-bit words
};

struct SumInfo {
    SumKind kind;
    const char *key;         // the command line's --kind name
    const char16_t *caption; // as the window lists it
    const char16_t *english; // as the command line lists it in English
    int width;               // bits
    ByteOrder wireOrder;     // as the records that use it carry it
};

std::span<const SumInfo> sumKinds();
const SumInfo &sumInfo(SumKind kind);
std::optional<SumKind> sumKind(QStringView key);

// A running sum, fed in chunks of any size.
class Sum {
public:
    explicit Sum(SumKind kind) : kind_(kind) {}
    void update(ByteSpan bytes);
    std::uint64_t value() const;

private:
    void word(std::uint32_t w);
    void updateByteSums(ByteSpan bytes);

    SumKind kind_;
    std::uint64_t total_ = 0;
    std::uint8_t xor_ = 0;
    std::uint64_t a_ = 1; // Adler's and Fletcher's two sums
    std::uint64_t b_ = 0;
    int odd_ = -1;        // the first byte of a 16-bit word not yet complete
    bool started_ = false;
};

std::uint64_t computeSum(SumKind kind, ByteSpan bytes);

} // namespace checksum
