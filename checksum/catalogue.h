// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The public catalogue of parametrised CRCs, widths 3 to 64, in one table.
#include "crcmodel.h"

#include <QString>

#include <span>

namespace checksum {

std::span<const CrcModel> catalogue();

// The model whose name or alias is `name`, letters in either case; nullptr
// when there is none.
const CrcModel *findModel(QStringView name);

// Whether the model's name or one of its aliases holds `part` (either case).
bool modelMatches(const CrcModel &model, QStringView part);

} // namespace checksum
