// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The piece pictures 11..29 from the program's resources, as opaque RGB32
// images at device pixel ratio 1, so that raster operations apply to them.
#include <QImage>

namespace blocks {

// A null image for a number outside 11..29.
const QImage &piecePicture(int number);

} // namespace blocks
