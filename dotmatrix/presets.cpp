// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "presets.h"

namespace dotmatrix {

const Preset *preset(const QString &key)
{
    for (const Preset &p : Presets)
        if (key == QLatin1String(p.key))
            return &p;
    return nullptr;
}

} // namespace dotmatrix
