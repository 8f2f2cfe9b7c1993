// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "placement.h"

namespace platform {

QFont toQFont(const FontSpec &spec)
{
    QFont font(toQString(spec.family), spec.points);
    font.setBold(spec.bold);
    return font;
}

} // namespace platform
