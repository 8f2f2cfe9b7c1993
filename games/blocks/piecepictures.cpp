// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "piecepictures.h"

#include "pieces.h"

#include <array>

// Resources compiled into a static library must be registered by name.
static void registerPieceResources() { Q_INIT_RESOURCE(pieces); }

namespace blocks {

const QImage &piecePicture(int number)
{
    static const std::array<QImage, LastPicture - FirstPicture + 1> pictures = [] {
        registerPieceResources();
        std::array<QImage, LastPicture - FirstPicture + 1> all;
        for (int n = FirstPicture; n <= LastPicture; ++n)
            all[std::size_t(n - FirstPicture)] =
                QImage(QStringLiteral(":/pieces/%1.bmp").arg(n)).convertToFormat(QImage::Format_RGB32);
        return all;
    }();
    static const QImage none;
    if (number < FirstPicture || number > LastPicture)
        return none;
    return pictures[std::size_t(number - FirstPicture)];
}

} // namespace blocks
