// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "code.h"

#include "quantity.h"

#include <array>

namespace timing {

namespace {

struct DialectName {
    Dialect dialect;
    std::u16string_view key;
};
constexpr std::array DialectNames = {
    DialectName{Dialect::Keil, u"keil"}, DialectName{Dialect::Sdcc, u"sdcc"}, DialectName{Dialect::Avr, u"avr"},
    DialectName{Dialect::Stm32, u"stm32"}, DialectName{Dialect::Asm, u"asm"},
};

} // namespace

std::optional<Dialect> dialectFromKey(QStringView key)
{
    for (const DialectName &d : DialectNames)
        if (key.compare(QStringView(d.key), Qt::CaseInsensitive) == 0)
            return d.dialect;
    return std::nullopt;
}

QString dialectKey(Dialect d)
{
    for (const DialectName &n : DialectNames)
        if (n.dialect == d)
            return QString::fromUtf16(n.key.data(), qsizetype(n.key.size()));
    return {};
}

std::vector<Dialect> dialectsFor(Core core)
{
    switch (core) {
    case Core::Avr: return {Dialect::Avr};
    case Core::Stm32: return {Dialect::Stm32};
    default: return {Dialect::Keil, Dialect::Sdcc, Dialect::Asm};
    }
}

QString asciiTime(const Rational &seconds)
{
    return timeText(seconds).replace(QStringLiteral("µs"), QStringLiteral("us"));
}

namespace detail {

QString asmHex(unsigned value)
{
    const QString digits = QString::number(value, 16).toUpper().rightJustified(2, u'0');
    return (digits[0].isLetter() ? QStringLiteral("0") : QString()) + digits + u'H';
}

QString cHex(unsigned value, int bits)
{
    return hex(Register{{}, value, bits});
}

Reason misfit(Dialect d, Core core)
{
    for (Dialect fits : dialectsFor(core))
        if (fits == d)
            return {};
    return reason(u"%1 格式不适用于这个内核", u"the %1 format does not fit this core", dialectKey(d));
}

} // namespace detail

} // namespace timing
