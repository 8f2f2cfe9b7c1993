// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "clicommands.h"
#include "clioptions.h"
#include "library.h"
#include "sources.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace dotmatrix::cli {

using platform::cli::Fault;
using platform::cli::quote;
using platform::cli::tr;

namespace {

TextStyle textStyle(Args &args)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        throw Fault{tr(u"绘制文字需要图形应用程序对象", u"drawing text needs a graphical application object")};
    TextStyle s;
    const QSize c = cell(args, 256).value_or(QSize(16, 16));
    s.width = c.width();
    s.height = c.height();
    s.family = args.value(QStringLiteral("--font")).value_or(QGuiApplication::font().family());
    if (!QFontDatabase::families().contains(s.family, Qt::CaseInsensitive))
        throw Fault{tr(u"没有这个字体: %1", u"no such font family: %1").arg(quote(s.family))};
    s.pixelSize = number(args, QStringLiteral("--size"), 1, 512, s.height);
    s.bold = args.flag(QStringLiteral("--bold"));
    s.dx = number(args, QStringLiteral("--dx"), -256, 256, 0);
    s.dy = number(args, QStringLiteral("--dy"), -256, 256, 0);
    s.antialias = args.flag(QStringLiteral("--antialias"));
    s.threshold = number(args, QStringLiteral("--threshold"), 1, 255, 128);
    return s;
}

SourceEncoding encodingOption(Args &args)
{
    const std::optional<QString> v = args.value(QStringLiteral("--encoding"));
    if (!v)
        return SourceEncoding::Detect;
    for (const EncodingName &e : EncodingNames)
        if (v->compare(QLatin1String(e.key), Qt::CaseInsensitive) == 0)
            return e.value;
    throw Fault{tr(u"--encoding 应为 auto、utf-8 或 gb2312: %1", u"--encoding takes auto, utf-8 or gb2312: %1").arg(quote(*v))};
}

// The characters the options name: a set, the characters the sources use,
// or the text itself.
std::u32string wanted(Args &args)
{
    const std::optional<QString> charset = args.value(QStringLiteral("--charset"));
    const std::optional<QString> list = args.value(QStringLiteral("--list"));
    const bool fromSources = args.flag(QStringLiteral("--from-sources"));
    const SourceEncoding encoding = encodingOption(args);
    const QStringList operands = args.operands();
    if (int(charset.has_value()) + int(list.has_value()) + int(fromSources) > 1 || ((charset || list) && !operands.isEmpty()))
        throw Fault{tr(u"文字、--charset、--list 和 --from-sources 只能选一个",
                       u"give one of a text, --charset, --list and --from-sources")};
    if (list)
        return listedCharacters(decodeSource(readFile(*list), encoding));
    if (charset) {
        if (*charset == QLatin1String("ascii"))
            return asciiSlots();
        if (*charset == QLatin1String("gb2312"))
            return gb2312Slots();
        throw Fault{tr(u"--charset 应为 ascii 或 gb2312: %1", u"--charset takes ascii or gb2312: %1").arg(quote(*charset))};
    }
    if (fromSources) {
        if (operands.isEmpty())
            throw Fault{tr(u"--from-sources 缺少文件", u"--from-sources needs files")};
        QStringList texts;
        for (const QString &file : operands)
            texts << decodeSource(readFile(file), encoding);
        return usedCharacters(texts);
    }
    if (operands.size() != 1 || operands.front().isEmpty())
        throw Fault{operands.size() > 1 ? tr(u"多余的参数: %1", u"unexpected argument: %1").arg(quote(operands.at(1)))
                                        : tr(u"缺少文字", u"no text given")};
    return characters(operands.front());
}

} // namespace

void glyph(Args &args, Streams &io)
{
    const Preset *preset = presetOption(args);
    const Layout layout = layoutOptions(args, preset);
    const WriteOptions write = writeOptions(args, QStringLiteral("font"));
    const std::optional<QString> file = args.value(QStringLiteral("-o"));
    const TextStyle style = textStyle(args);
    const std::u32string chars = wanted(args);
    const std::optional<Sheet> sheet = renderSheet(chars, style, layout);
    deliver(io, file, dotmatrix::write(*sheet, write), write.format != Format::Binary);
}

} // namespace dotmatrix::cli
