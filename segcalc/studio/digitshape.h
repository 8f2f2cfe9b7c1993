// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// Where each segment of a 7-, 14- or 16-segment digit lies: one outline a
// segment (the point last) in a box of DigitBox units, slanted a little as
// LED digits are.
#include "segshapes.h"

#include <QColor>
#include <QPainterPath>
#include <QPalette>
#include <QSizeF>

#include <vector>

class QPainter;

namespace segstudio {

inline constexpr QSizeF DigitBox{124, 184};

// The outlines in the kind's segment order, then the point.
const std::vector<QPainterPath> &segmentPaths(segcalc::DigitKind kind);

// The colours of a segment: lit red in every palette; unlit a shade of the
// window's own colour, so an unlit segment always looks off beside a lit one.
QColor litColour();
QColor unlitColour(const QPalette &palette);

// Draws a whole digit into `target`, scaled to fit and centred.
void paintDigit(QPainter &p, const QRectF &target, segcalc::DigitKind kind, segcalc::Mask mask,
                const QPalette &palette);

} // namespace segstudio
