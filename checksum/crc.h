// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// CRC engines: a bitwise one that follows the definition (the reference),
// and a table-driven one that takes eight bytes a step. Both keep a running
// register, so a file can be fed in chunks.
#include "crcmodel.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace checksum {

using ByteSpan = std::span<const std::uint8_t>;

// The CRC of `bytes`, one bit at a time.
std::uint64_t crcBitwise(const CrcParams &p, ByteSpan bytes);

// The residue of the model: its register after a frame that carries a good
// check, before xorout (reflected where refout is set).
std::uint64_t crcResidue(const CrcParams &p);

class Crc {
public:
    explicit Crc(const CrcParams &params);

    const CrcParams &params() const { return p_; }
    void reset();
    void update(ByteSpan bytes);
    // The check of everything fed since reset().
    std::uint64_t value() const;
    // The register as it stands, without the final reflection and xorout.
    std::uint64_t rawRegister() const;

    static std::uint64_t of(const CrcParams &params, ByteSpan bytes);

private:
    template <typename R, int Slices>
    void updateReflected(ByteSpan bytes, const R *t);
    template <typename R, int Slices>
    void updateNormal(ByteSpan bytes, const R *t);

    CrcParams p_;
    // The register in `bits_` bits (32 up to width 32, else 64): reflected
    // and right-aligned, or unreflected and left-aligned, so one loop serves
    // every width.
    int bits_;
    std::uint64_t reg_ = 0;
    // Slice k, entry b: byte b followed by k zero bytes. Sixteen slices of
    // 32 bits or eight of 64, 16 KiB either way.
    std::vector<std::uint32_t> t32_;
    std::vector<std::uint64_t> t64_;
};

// The check's bytes in wire order, checkBytes(width) of them.
std::array<std::uint8_t, 8> checkToBytes(std::uint64_t value, int width, ByteOrder order);
std::uint64_t checkFromBytes(ByteSpan bytes, ByteOrder order);

} // namespace checksum
