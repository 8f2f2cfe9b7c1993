// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

// Writes the nineteen piece pictures, 11.bmp to 29.bmp, into the folder given
// on the command line: 8 bits a pixel, a 20 x 20 tile for each filled cell of
// the box and white for the empty ones.
#include "pieces.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <cstdio>

namespace {

enum Index : uchar { White, Face, Light, Dark };

// The tile's pixel at (x, y): a light edge on the top row and left column, a
// dark edge on the bottom row and right column that also takes the top-right
// and bottom-left corners, and the face inside.
Index tilePixel(int x, int y)
{
    constexpr int last = blocks::CellPixels - 1;
    if (x == last || y == last)
        return Dark;
    if (x == 0 || y == 0)
        return Light;
    return Face;
}

QImage picture(const blocks::Orientation &o)
{
    QImage img(o.width * blocks::CellPixels, o.height * blocks::CellPixels, QImage::Format_Indexed8);
    const blocks::TileColours c = blocks::tileColours(o.type);
    auto rgb = [](blocks::Rgb v) { return qRgb(v.r, v.g, v.b); };
    QList<QRgb> table{qRgb(255, 255, 255), rgb(c.face), rgb(c.light), rgb(c.dark)};
    // A full palette: with 16 colours or fewer the writer would pack 4 bits a pixel.
    table.resize(256, qRgb(0, 0, 0));
    img.setColorTable(table);
    img.fill(White);
    for (const blocks::PieceCell &cell : o.cells)
        for (int y = 0; y < blocks::CellPixels; ++y)
            for (int x = 0; x < blocks::CellPixels; ++x)
                img.setPixel(cell.dx * blocks::CellPixels + x, cell.dy * blocks::CellPixels + y,
                             tilePixel(x, y));
    return img;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: makepieces <folder>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    for (const blocks::Orientation &o : blocks::Orientations) {
        const QString path = dir.filePath(QStringLiteral("%1.bmp").arg(o.picture));
        if (!picture(o).save(path, "BMP")) {
            std::fprintf(stderr, "makepieces: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
