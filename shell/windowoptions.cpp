// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "windowoptions.h"

#include "placement.h"
#include "subcommand.h"

#include <QCommandLineParser>
#include <QFileDevice>
#include <QTextStream>

namespace shell {

namespace {

const QString ListOption = QStringLiteral("list-windows");
const QString WindowOption = QStringLiteral("window");

const LauncherRow *rowOf(std::span<const LauncherRow> rows, const QString &id)
{
    for (const LauncherRow &row : rows)
        if (!row.isSeparator() && QString::fromUtf8(row.id.data(), qsizetype(row.id.size())) == id)
            return &row;
    return nullptr;
}

// Whether everything written to out reached its device.
bool flushed(QTextStream &out)
{
    out.flush();
    if (out.status() != QTextStream::Ok)
        return false;
    auto *file = qobject_cast<QFileDevice *>(out.device());
    return !file || (file->flush() && file->error() == QFileDevice::NoError);
}

} // namespace

void addWindowOptions(QCommandLineParser &parser)
{
    using platform::cli::tr;
    parser.addOption(QCommandLineOption(ListOption, tr(u"列出窗口：每行一个窗口的名字、菜单和标题。",
                                                       u"List the windows: id, menu and caption of each on a line.")));
    QCommandLineOption window(WindowOption,
                              tr(u"与主窗口一起打开名字为 ID 的窗口（见 --list-windows）。",
                                 u"Open the window ID beside the main window (see --list-windows)."));
    window.setValueName(QStringLiteral("ID"));
    parser.addOption(window);
}

std::optional<int> handleWindowOptions(const QCommandLineParser &parser, std::span<const LauncherRow> rows,
                                       QTextStream &out, QTextStream &err)
{
    using platform::cli::tr;
    if (parser.isSet(ListOption)) {
        for (const LauncherRow &row : rows)
            if (!row.isSeparator())
                out << QString::fromUtf8(row.id.data(), qsizetype(row.id.size())) << u'\t'
                    << (row.menu == LauncherMenu::Tools ? "tools" : "system") << u'\t'
                    << platform::toQString(row.caption) << u'\n';
        if (flushed(out))
            return 0;
        err << tr(u"tovu-toolbox: 无法写入标准输出", u"tovu-toolbox: cannot write to standard output") << u'\n';
        err.flush();
        return 1;
    }
    if (const auto id = requestedWindow(parser); id && !rowOf(rows, *id)) {
        err << tr(u"tovu-toolbox: 没有这个窗口: %1（--list-windows 列出所有窗口）",
                  u"tovu-toolbox: no window %1 (--list-windows lists them)")
                   .arg(platform::cli::quote(*id))
            << u'\n';
        err.flush();
        return 2;
    }
    return std::nullopt;
}

std::optional<QString> requestedWindow(const QCommandLineParser &parser)
{
    if (!parser.isSet(WindowOption))
        return std::nullopt;
    return parser.value(WindowOption);
}

} // namespace shell
