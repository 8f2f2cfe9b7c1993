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
    void updateReflected(ByteSpan bytes);
    void updateNormal(ByteSpan bytes);

    CrcParams p_;
    // The reflected register is kept right-aligned, the other left-aligned in
    // 64 bits, so one loop serves every width.
    std::uint64_t reg_ = 0;
    // slices_[k][b]: byte b followed by k zero bytes.
    std::unique_ptr<std::array<std::array<std::uint64_t, 256>, 8>> slices_;
};

// The check's bytes in wire order, checkBytes(width) of them.
std::array<std::uint8_t, 8> checkToBytes(std::uint64_t value, int width, ByteOrder order);
std::uint64_t checkFromBytes(ByteSpan bytes, ByteOrder order);

} // namespace checksum
