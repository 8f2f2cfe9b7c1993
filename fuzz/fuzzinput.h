// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// A fuzz input read as a stream of small decisions. Reads past the end give
// zero, so every input, however short, decodes to a valid run of operations.
#include <QString>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

class FuzzInput {
public:
    FuzzInput(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}

    bool done() const { return pos_ >= size_; }

    std::uint8_t byte() { return done() ? 0 : data_[pos_++]; }
    std::uint16_t word()
    {
        const unsigned lo = byte();
        return static_cast<std::uint16_t>(lo | unsigned(byte()) << 8);
    }
    std::uint32_t dword()
    {
        const std::uint32_t lo = word();
        return lo | std::uint32_t(word()) << 16;
    }
    bool flag() { return byte() & 1; }
    // One of n choices, n > 0.
    int below(int n) { return n <= 256 ? byte() % n : int(word() % unsigned(n)); }
    // A whole number in lo..hi, spread over the range by a 16-bit draw.
    int between(int lo, int hi) { return lo + int(word() % unsigned(hi - lo + 1)); }

    // Up to maxLength characters, each chosen from the alphabet.
    QString textFrom(std::u16string_view alphabet, int maxLength)
    {
        QString out;
        const int n = below(maxLength + 1);
        for (int i = 0; i < n; ++i)
            out += QChar(alphabet[byte() % alphabet.size()]);
        return out;
    }
    // Up to maxBytes of the input taken as UTF-8; bytes that are not UTF-8
    // become replacement characters, as they would from any text source.
    QString utf8(int maxBytes)
    {
        const std::size_t n = std::min<std::size_t>(below(maxBytes + 1), size_ - std::min(pos_, size_));
        const QString out = QString::fromUtf8(reinterpret_cast<const char *>(data_ + pos_), qsizetype(n));
        pos_ += n;
        return out;
    }
    // Either a text of the alphabet or raw UTF-8, the input decides.
    QString text(std::u16string_view alphabet, int maxLength)
    {
        return byte() < 200 ? textFrom(alphabet, maxLength) : utf8(maxLength * 3);
    }

    // A hash of the whole input, to seed what must follow from it.
    std::uint64_t hash() const
    {
        std::uint64_t h = 0xcbf29ce484222325ULL;
        for (std::size_t i = 0; i < size_; ++i)
            h = (h ^ data_[i]) * 0x100000001b3ULL;
        return h;
    }

private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

} // namespace fuzz
