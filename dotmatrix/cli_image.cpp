// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "clicommands.h"
#include "clioptions.h"
#include "dialects.h"
#include "render.h"

#include <QBuffer>
#include <QImageReader>

namespace dotmatrix::cli {

using platform::cli::Fault;
using platform::cli::quote;
using platform::cli::tr;

namespace {

constexpr int MostPixels = 4096;

Colour colourOption(Args &args, const Preset *preset)
{
    const std::optional<QString> v = args.value(QStringLiteral("--colour"));
    if (!v)
        return preset ? preset->picture : Colour::Mono;
    if (const auto c = fromKey(ColourNames, *v))
        return *c;
    throw Fault{tr(u"--colour 不认识 %1（可用: %2）", u"--colour does not know %1 (known: %2)").arg(quote(*v), keysOf(ColourNames).join(u' '))};
}

QImage readPicture(const QString &file)
{
    QImageReader reader(file);
    QImage image = reader.read();
    if (image.isNull())
        throw Fault{tr(u"无法读取图片 %1: %2", u"cannot read the picture %1: %2").arg(quote(file), reader.errorString())};
    if (image.width() > MostPixels || image.height() > MostPixels)
        throw Fault{tr(u"图片大于 %1 x %1: %2", u"the picture is larger than %1 x %1: %2").arg(MostPixels).arg(quote(file))};
    return image;
}

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The table's bytes: a binary file as it is, text in any dialect the
// toolbox writes.
std::vector<std::uint8_t> tableBytes(Args &args, Streams &io, const QStringList &operands)
{
    const bool binary = args.flag(QStringLiteral("--binary"));
    QByteArray raw;
    if (!operands.isEmpty())
        raw = readFile(operands.front());
    else if (binary && io.in.device())
        raw = io.in.device()->readAll();
    else if (!binary)
        raw = io.in.readAll().toUtf8();
    else
        throw Fault{tr(u"缺少二进制文件", u"no binary file given")};
    if (binary)
        return {raw.begin(), raw.end()};
    const segcalc::TableRead t = segcalc::readTable(QString::fromUtf8(raw));
    if (!t.fault.isEmpty())
        throw Fault{t.fault};
    return t.bytes;
}

void decodeTable(Args &args, Streams &io, const Layout &layout, Colour colour)
{
    const std::optional<QSize> size = cell(args, MostPixels);
    if (!size)
        throw Fault{tr(u"--decode 需要 --cell", u"--decode needs --cell")};
    const int zoom = number(args, QStringLiteral("--zoom"), 1, 64, 1);
    const int columns = number(args, QStringLiteral("--columns"), 1, 256, 16);
    const std::optional<QString> file = args.value(QStringLiteral("-o"));
    const QStringList operands = args.operands(1);
    const std::vector<std::uint8_t> bytes = tableBytes(args, io, operands);
    if (bytes.empty())
        throw Fault{tr(u"表里没有字节", u"the table holds no bytes")};
    QImage image;
    if (colour == Colour::Mono)
        image = sheetImage(decodeGlyphs(bytes, size->width(), size->height(), layout), columns, zoom);
    else
        image = toImage(decode(bytes, size->width(), size->height(), colour))
                    .scaled(size->width() * zoom, size->height() * zoom);
    deliver(io, file, png(image), false);
}

PictureStyle pictureStyle(Args &args)
{
    PictureStyle s;
    if (const std::optional<QSize> c = cell(args, MostPixels)) {
        s.width = c->width();
        s.height = c->height();
    }
    if (const std::optional<QString> r = args.value(QStringLiteral("--resize"))) {
        if (*r == QLatin1String("nearest"))
            s.resize = Resize::Nearest;
        else if (*r == QLatin1String("keep"))
            s.resize = Resize::Keep;
        else if (*r != QLatin1String("smooth"))
            throw Fault{tr(u"--resize 应为 smooth、nearest 或 keep: %1", u"--resize takes smooth, nearest or keep: %1").arg(quote(*r))};
    }
    s.threshold = number(args, QStringLiteral("--threshold"), 1, 255, 128);
    s.dither = args.flag(QStringLiteral("--dither"));
    s.invert = args.flag(QStringLiteral("--invert"));
    return s;
}

} // namespace

void image(Args &args, Streams &io)
{
    const Preset *preset = presetOption(args);
    const Layout layout = layoutOptions(args, preset);
    const Colour colour = colourOption(args, preset);
    if (args.flag(QStringLiteral("--decode")))
        return decodeTable(args, io, layout, colour);
    const WriteOptions write = writeOptions(args, QStringLiteral("image"));
    const PictureStyle style = pictureStyle(args);
    const std::optional<QString> file = args.value(QStringLiteral("-o"));
    const QStringList operands = args.operands(1);
    if (operands.isEmpty())
        throw Fault{tr(u"缺少图片文件", u"no picture file given")};
    const QImage picture = readPicture(operands.front());
    Sheet sheet;
    if (colour == Colour::Mono) {
        const Bitmap b = toBitmap(picture, style);
        sheet = {b.width(), b.height(), describe(layout), 0, {}, encode(b, layout)};
    } else {
        const ColourPicture c = toColour(picture, style);
        sheet = {c.width, c.height, caption(colour), 0, {}, encode(c, colour)};
    }
    sheet.perGlyph = sheet.bytes.size();
    deliver(io, file, dotmatrix::write(sheet, write), write.format != Format::Binary);
}

} // namespace dotmatrix::cli
