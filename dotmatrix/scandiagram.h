// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// A small picture of a scan order: six bytes of a picture as bars (a bar
// along its 8 pixels), numbered in the order they are written, the first
// pixel of each marked. Drawn in the palette's text, base and highlight
// colours, so it reads in every theme.
#include "layout.h"

#include <QPalette>
#include <QPixmap>

namespace dotmatrix {

QPixmap scanDiagram(Scan scan, const QPalette &palette, const QFont &font, int side = 56);

} // namespace dotmatrix
