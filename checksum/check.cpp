// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "check.h"

namespace checksum {

Algorithm Algorithm::crc(const CrcParams &params) { return {params, nullptr}; }
Algorithm Algorithm::of(const CrcModel &model) { return {model.params, &model}; }
Algorithm Algorithm::sum(SumKind kind) { return {kind, nullptr}; }

int Algorithm::width() const
{
    if (const CrcParams *p = crcParams())
        return p->width;
    return sumInfo(std::get<SumKind>(kind)).width;
}

ByteOrder Algorithm::wireOrder() const
{
    if (const CrcParams *p = crcParams())
        return p->refout ? ByteOrder::LowFirst : ByteOrder::HighFirst;
    return sumInfo(std::get<SumKind>(kind)).wireOrder;
}

QString Algorithm::name() const
{
    if (model)
        return QString::fromLatin1(model->name.data(), qsizetype(model->name.size()));
    if (const CrcParams *p = crcParams())
        return QStringLiteral("CRC-%1 poly=0x%2 init=0x%3 refin=%4 refout=%5 xorout=0x%6")
            .arg(p->width)
            .arg(p->poly, 0, 16)
            .arg(p->init, 0, 16)
            .arg(p->refin ? u"true" : u"false", p->refout ? u"true" : u"false")
            .arg(p->xorout, 0, 16);
    return QString::fromLatin1(sumInfo(std::get<SumKind>(kind)).key);
}

namespace {
std::variant<Crc, Sum> engineFor(const Algorithm &a)
{
    if (const CrcParams *p = a.crcParams())
        return Crc(*p);
    return Sum(std::get<SumKind>(a.kind));
}
} // namespace

Checker::Checker(const Algorithm &algorithm) : engine_(engineFor(algorithm)) {}

void Checker::update(ByteSpan bytes)
{
    std::visit([&](auto &e) { e.update(bytes); }, engine_);
}

std::uint64_t Checker::value() const
{
    return std::visit([](const auto &e) { return e.value(); }, engine_);
}

std::optional<std::uint64_t> Checker::rawRegister() const
{
    if (const Crc *c = std::get_if<Crc>(&engine_))
        return c->rawRegister();
    return std::nullopt;
}

std::uint64_t compute(const Algorithm &algorithm, ByteSpan bytes)
{
    Checker c(algorithm);
    c.update(bytes);
    return c.value();
}

std::vector<std::uint8_t> checkBytesOf(const Algorithm &algorithm, std::uint64_t value, ByteOrder order)
{
    const int n = checkBytes(algorithm.width());
    const auto b = checkToBytes(value, algorithm.width(), order);
    return {b.begin(), b.begin() + n};
}

std::vector<std::uint8_t> appendCheck(const Algorithm &algorithm, ByteSpan bytes, ByteOrder order)
{
    std::vector<std::uint8_t> out(bytes.begin(), bytes.end());
    const auto check = checkBytesOf(algorithm, compute(algorithm, bytes), order);
    out.insert(out.end(), check.begin(), check.end());
    return out;
}

Verification verifyFrame(const Algorithm &algorithm, ByteSpan frame, ByteOrder order)
{
    Verification v;
    const auto n = std::size_t(checkBytes(algorithm.width()));
    if (frame.size() <= n)
        return v;
    v.longEnough = true;
    const ByteSpan body = frame.first(frame.size() - n);
    v.received = checkFromBytes(frame.last(n), order);
    v.computed = compute(algorithm, body);
    v.matches = v.received == v.computed;
    // The residue holds for a check sent in the order the register shifts.
    const CrcParams *p = algorithm.crcParams();
    if (algorithm.model && p && p->width % 8 == 0 && p->refin == p->refout && order == algorithm.wireOrder()) {
        Checker whole(algorithm);
        whole.update(frame);
        v.residueMatches = *whole.rawRegister() == algorithm.model->residue;
    }
    return v;
}

} // namespace checksum
