// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "identify.h"

#include "catalogue.h"

#include <array>
#include <map>

namespace checksum {

namespace {

bool fitsAll(const Algorithm &a, const std::vector<Frame> &frames, ByteOrder order)
{
    for (const Frame &f : frames)
        if (!verifyFrame(a, f, order).matches)
            return false;
    return true;
}

void addIfFits(std::vector<Match> &out, const Algorithm &a, const std::vector<Frame> &frames)
{
    const bool oneByte = checkBytes(a.width()) == 1;
    for (ByteOrder order : {a.wireOrder(), a.wireOrder() == ByteOrder::LowFirst ? ByteOrder::HighFirst : ByteOrder::LowFirst}) {
        if (fitsAll(a, frames, order))
            out.push_back({a, order});
        if (oneByte)
            break;
    }
}

// A CRC of width ≤ 16 with one poly and input reflection, in the register's
// own form: right-aligned and reflected where refin, else unreflected and
// left-aligned in 16 bits.
class SmallCrc {
public:
    SmallCrc(int width, std::uint32_t poly, bool refin) : w_(width), refin_(refin)
    {
        const std::uint32_t pr = std::uint32_t(reflect(poly, width));
        const std::uint32_t pl = poly << (16 - width);
        for (std::uint32_t b = 0; b < 256; ++b) {
            std::uint32_t r = refin ? b : b << 8;
            for (int i = 0; i < 8; ++i)
                r = refin ? ((r & 1) ? (r >> 1) ^ pr : r >> 1) : ((r & 0x8000) ? ((r << 1) ^ pl) & 0xFFFF : (r << 1) & 0xFFFF);
            t_[b] = std::uint16_t(r);
        }
    }
    // Register values are w-bit values in the register's form.
    std::uint32_t feed(std::uint32_t reg, const std::uint8_t *s, std::size_t n) const
    {
        if (refin_) {
            for (std::size_t i = 0; i < n; ++i)
                reg = (reg >> 8) ^ t_[(reg ^ s[i]) & 0xFF];
            return reg;
        }
        std::uint32_t r = reg << (16 - w_);
        for (std::size_t i = 0; i < n; ++i)
            r = ((r << 8) & 0xFFFF) ^ t_[(r >> 8) ^ s[i]];
        return r >> (16 - w_);
    }
    std::uint32_t zeros(std::uint32_t reg, std::size_t n) const
    {
        static constexpr std::array<std::uint8_t, 64> none{};
        while (n > 0) {
            const std::size_t k = std::min(n, none.size());
            reg = feed(reg, none.data(), k);
            n -= k;
        }
        return reg;
    }

private:
    int w_;
    bool refin_;
    std::array<std::uint16_t, 256> t_{};
};

// Solves rows · x = rhs over GF(2) for x of `n` bits; rows are bit masks.
// Returns x with the free bits 0 and whether any bit was free.
struct Solution {
    std::uint32_t x;
    bool free;
};
std::optional<Solution> solve(std::vector<std::pair<std::uint32_t, bool>> rows, int n)
{
    std::vector<int> pivotRow(std::size_t(n), -1);
    std::size_t next = 0;
    for (int bit = 0; bit < n; ++bit) {
        std::size_t r = next;
        while (r < rows.size() && !((rows[r].first >> bit) & 1))
            ++r;
        if (r == rows.size())
            continue;
        std::swap(rows[r], rows[next]);
        for (std::size_t k = 0; k < rows.size(); ++k)
            if (k != next && ((rows[k].first >> bit) & 1)) {
                rows[k].first ^= rows[next].first;
                rows[k].second ^= rows[next].second;
            }
        pivotRow[std::size_t(bit)] = int(next++);
    }
    for (std::size_t k = next; k < rows.size(); ++k)
        if (rows[k].second)
            return std::nullopt;
    Solution s{0, next < std::size_t(n)};
    for (int bit = 0; bit < n; ++bit)
        if (pivotRow[std::size_t(bit)] >= 0 && rows[std::size_t(pivotRow[std::size_t(bit)])].second)
            s.x |= 1u << bit;
    return s;
}

struct Body {
    const std::uint8_t *data;
    std::size_t size;
};

// For one width, poly and refin: the register after each body from 0 (m)
// and what init becomes through each body's length (z, one column per bit).
struct Images {
    std::vector<std::uint32_t> m;
    std::vector<std::vector<std::uint32_t>> z;
};

Images images(const SmallCrc &crc, int width, const std::vector<Body> &bodies)
{
    Images im;
    std::map<std::size_t, std::vector<std::uint32_t>> byLength;
    for (const Body &b : bodies) {
        im.m.push_back(crc.feed(0, b.data, b.size));
        auto &cols = byLength[b.size];
        if (cols.empty())
            for (int j = 0; j < width; ++j)
                cols.push_back(crc.zeros(1u << j, b.size));
        im.z.push_back(cols);
    }
    return im;
}

// The init and xorout (unreflected) that fit, for one output reflection and
// the frames' checks `c`.
std::optional<std::pair<CrcParams, bool>> fit(const Images &im, const std::vector<std::uint32_t> &c, int width,
                                              bool refin, bool refout)
{
    const bool cross = refin != refout;
    auto r = [&](std::uint32_t v) { return cross ? std::uint32_t(reflect(v, width)) : v; };
    std::vector<std::pair<std::uint32_t, bool>> rows;
    for (std::size_t i = 1; i < c.size(); ++i) {
        const std::uint32_t rhs = r(c[i] ^ c[0]) ^ im.m[i] ^ im.m[0];
        for (int k = 0; k < width; ++k) {
            std::uint32_t row = 0;
            for (int j = 0; j < width; ++j)
                row |= (((im.z[i][std::size_t(j)] ^ im.z[0][std::size_t(j)]) >> k) & 1u) << j;
            const bool bit = (rhs >> k) & 1;
            if (row == 0 && bit)
                return std::nullopt;
            if (row)
                rows.emplace_back(row, bit);
        }
    }
    const auto s = solve(std::move(rows), width);
    if (!s)
        return std::nullopt;
    std::uint32_t reg = im.m[0];
    for (int j = 0; j < width; ++j)
        if ((s->x >> j) & 1)
            reg ^= im.z[0][std::size_t(j)];
    CrcParams p;
    p.width = width;
    p.refin = refin;
    p.refout = refout;
    p.init = refin ? reflect(s->x, width) : s->x;
    p.xorout = c[0] ^ r(reg);
    return std::pair{p, s->free};
}

} // namespace

std::vector<Match> identifyKnown(const std::vector<Frame> &frames)
{
    std::vector<Match> out;
    if (frames.empty())
        return out;
    for (const CrcModel &m : catalogue())
        addIfFits(out, Algorithm::of(m), frames);
    for (const SumInfo &s : sumKinds())
        addIfFits(out, Algorithm::sum(s.kind), frames);
    return out;
}

namespace {

using Checks = std::vector<std::pair<ByteOrder, std::vector<std::uint32_t>>>;

// The frames' checks as each byte order reads them for this width; an order
// whose values do not fit the width is no candidate.
Checks checksOf(const std::vector<Frame> &frames, int width)
{
    const std::size_t nb = std::size_t(checkBytes(width));
    Checks orders;
    for (ByteOrder order : {ByteOrder::HighFirst, ByteOrder::LowFirst}) {
        std::vector<std::uint32_t> c;
        for (const Frame &f : frames)
            c.push_back(std::uint32_t(checkFromBytes(ByteSpan(f).last(nb), order)));
        if (std::all_of(c.begin(), c.end(), [&](std::uint32_t v) { return (v & ~widthMask(width)) == 0; }))
            orders.emplace_back(order, std::move(c));
        if (nb == 1)
            break;
    }
    return orders;
}

// Every fit of one poly, both reflections, every order.
void fitPoly(int width, std::uint32_t poly, const std::vector<Body> &bodies, const Checks &orders, SearchResult &result)
{
    for (bool refin : {false, true}) {
        const SmallCrc crc(width, poly, refin);
        const Images im = images(crc, width, bodies);
        for (bool refout : {false, true})
            for (const auto &[order, c] : orders)
                if (auto f = fit(im, c, width, refin, refout)) {
                    f->first.poly = poly;
                    if (result.matches.size() < 200)
                        result.matches.push_back({Algorithm::crc(f->first), order, f->second});
                }
    }
}

} // namespace

SearchResult searchParameters(const std::vector<Frame> &frames, int maxWidth, const SearchControl &control)
{
    SearchResult result;
    if (frames.size() < 3) {
        result.needsThreeFrames = true;
        return result;
    }
    maxWidth = std::min(maxWidth, 16);
    // The work of a width is about the number of its polys.
    std::uint64_t total = 0, done = 0;
    for (int w = 3; w <= maxWidth; ++w)
        total += std::uint64_t{1} << (w - 1);
    for (int w = maxWidth; w >= 3; --w) {
        const std::uint32_t polys = 1u << (w - 1);
        std::vector<Body> bodies;
        for (const Frame &f : frames)
            if (f.size() > std::size_t(checkBytes(w)))
                bodies.push_back({f.data(), f.size() - std::size_t(checkBytes(w))});
        // A frame no longer than the check leaves this width out.
        const Checks orders = bodies.size() == frames.size() ? checksOf(frames, w) : Checks{};
        for (std::uint32_t k = 0; !orders.empty() && k < polys; ++k) {
            if ((k & 255) == 0) {
                if (control.cancel && control.cancel->load(std::memory_order_relaxed)) {
                    result.cancelled = true;
                    return result;
                }
                if (control.progress)
                    control.progress(int((done + k) * 100 / total));
            }
            fitPoly(w, (k << 1) | 1, bodies, orders, result);
        }
        done += polys;
    }
    if (control.progress)
        control.progress(100);
    return result;
}

} // namespace checksum
