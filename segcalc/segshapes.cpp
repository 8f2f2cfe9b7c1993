// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "segshapes.h"

namespace segcalc {

const DigitShape &shape(DigitKind kind)
{
    static const DigitShape seven{DigitKind::Seven, detail::SevenNames};
    static const DigitShape fourteen{DigitKind::Fourteen, detail::FourteenNames};
    static const DigitShape sixteen{DigitKind::Sixteen, detail::SixteenNames};
    switch (kind) {
    case DigitKind::Fourteen: return fourteen;
    case DigitKind::Sixteen: return sixteen;
    default: return seven;
    }
}

std::optional<DigitKind> kindOfSegments(int count)
{
    switch (count) {
    case 7: return DigitKind::Seven;
    case 14: return DigitKind::Fourteen;
    case 16: return DigitKind::Sixteen;
    default: return std::nullopt;
    }
}

} // namespace segcalc
