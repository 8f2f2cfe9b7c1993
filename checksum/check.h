// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// One algorithm, a CRC (catalogue model or custom parameters) or a simple
// sum, and what is done with it: the value, the frame with its check
// appended, and the check of a received frame.
#include "crc.h"
#include "crcmodel.h"
#include "sums.h"

#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace checksum {

struct Algorithm {
    std::variant<CrcParams, SumKind> kind;
    const CrcModel *model = nullptr; // when it is a catalogue model

    static Algorithm crc(const CrcParams &params);
    static Algorithm of(const CrcModel &model);
    static Algorithm sum(SumKind kind);

    int width() const;
    ByteOrder wireOrder() const;
    QString name() const;
    const CrcParams *crcParams() const { return std::get_if<CrcParams>(&kind); }
};

// A running computation of any algorithm.
class Checker {
public:
    explicit Checker(const Algorithm &algorithm);
    void update(ByteSpan bytes);
    std::uint64_t value() const;
    // The CRC register after everything fed (for the residue), if a CRC.
    std::optional<std::uint64_t> rawRegister() const;

private:
    std::variant<Crc, Sum> engine_;
};

std::uint64_t compute(const Algorithm &algorithm, ByteSpan bytes);

std::vector<std::uint8_t> checkBytesOf(const Algorithm &algorithm, std::uint64_t value, ByteOrder order);
std::vector<std::uint8_t> appendCheck(const Algorithm &algorithm, ByteSpan bytes, ByteOrder order);

struct Verification {
    bool longEnough = false; // the frame holds more than its check
    std::uint64_t received = 0;
    std::uint64_t computed = 0;
    bool matches = false;
    // Where the model has a residue that applies to this order: whether the
    // register after the whole frame equals it.
    std::optional<bool> residueMatches;
};
Verification verifyFrame(const Algorithm &algorithm, ByteSpan frame, ByteOrder order);

} // namespace checksum
