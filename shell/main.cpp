// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "desktop.h"
#include "fonts.h"
#include "form1.h"
#include "launcher.h"
#include "subcommands.h"
#include "toolboxwindows.h"
#include "windowoptions.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QIcon>
#include <QPixmapCache>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#ifndef TOOLBOX_VERSION
#error "the build defines TOOLBOX_VERSION from the project's version"
#endif

namespace {

constexpr auto programName = "tovu-toolbox";

// The options that Qt's application objects take out of the command line
// themselves. The parser only has to accept them; --help-all lists them.
struct QtOption {
    const char *name;
    const char *valueName; // nullptr for a switch
    platform::cli::Text description;
};
constexpr std::array qtOptions{
    QtOption{"platform", "name[:options]", {u"要用的窗口系统插件（xcb、wayland、offscreen）", u"Window system plugin to use (xcb, wayland, offscreen)."}},
    QtOption{"platformpluginpath", "path", {u"窗口系统插件所在的文件夹", u"Folder to load window system plugins from."}},
    QtOption{"platformtheme", "name", {u"要用的平台主题", u"Platform theme to use."}},
    QtOption{"plugin", "plugin", {u"另外加载的输入插件", u"Additional input plugin to load."}},
    QtOption{"display", "display", {u"要连接的 X 显示", u"X display to connect to."}},
    QtOption{"name", "name", {u"窗口的实例名（X11）", u"Instance name of the windows (X11)."}},
    QtOption{"qwindowgeometry", "geometry", {u"第一个窗口的位置和大小", u"Geometry of the first window."}},
    QtOption{"geometry", "geometry", {u"第一个窗口的位置和大小（X11）", u"Geometry of the first window (X11)."}},
    QtOption{"qwindowtitle", "title", {u"第一个窗口的标题", u"Title of the first window."}},
    QtOption{"title", "title", {u"第一个窗口的标题（X11）", u"Title of the first window (X11)."}},
    QtOption{"qwindowicon", "icon", {u"窗口的图标", u"Icon of the windows."}},
    QtOption{"icon", "icon", {u"窗口的图标（X11）", u"Icon of the windows (X11)."}},
    QtOption{"session", "session", {u"要恢复的会话", u"Session to restore."}},
    QtOption{"style", "style", {u"要用的控件风格", u"Widget style to use."}},
    QtOption{"stylesheet", "file", {u"要用的样式表", u"Style sheet to apply."}},
    QtOption{"qmljsdebugger", "value", {u"QML 调试器设置", u"QML debugger settings."}},
    QtOption{"reverse", nullptr, {u"窗口从右到左排列", u"Lay the windows out right to left."}},
    QtOption{"widgetcount", nullptr, {u"退出时打印剩下的控件数", u"Print the number of widgets left at exit."}},
    QtOption{"nograb", nullptr, {u"从不抓取鼠标和键盘（X11）", u"Never grab the mouse or keyboard (X11)."}},
    QtOption{"dograb", nullptr, {u"在调试器下也抓取鼠标和键盘（X11）", u"Grab the mouse and keyboard even under a debugger (X11)."}},
    QtOption{"sync", nullptr, {u"与 X 服务器同步通信（X11）", u"Talk to the X server synchronously (X11)."}},
};

void addOptions(QCommandLineParser &parser)
{
    // Qt's own options are single-dash words (-platform, -style).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({{{QStringLiteral("h"), QStringLiteral("help")}, {}},
                       {QStringLiteral("help-all"), {}},
                       {{QStringLiteral("v"), QStringLiteral("version")}, {}}});
    shell::addWindowOptions(parser);
    for (const QtOption &o : qtOptions) {
        QCommandLineOption option(QString::fromLatin1(o.name));
        if (o.valueName)
            option.setValueName(QString::fromLatin1(o.valueName));
        parser.addOption(option);
    }
}

QString optionLine(const QString &names, const QString &description)
{
    return QStringLiteral("  %1 %2\n").arg(names, -32).arg(description);
}

// The help, whole in the language in force.
QString helpText(bool withQtOptions)
{
    using platform::cli::tr;
    QString text = tr(u"用法: %1 [选项]\n单片机程序员的工具箱：数码管段码计算、数码管时钟、键码面板和四个小游戏。\n\n选项:\n",
                      u"Usage: %1 [options]\nA toolbox for microcontroller programmers: a seven-segment code calculator,\n"
                      u"a seven-segment clock, a key-code panel and four small games.\n\nOptions:\n")
                       .arg(QLatin1String(programName));
    text += optionLine(QStringLiteral("-h, --help"), tr(u"显示这份帮助", u"Displays help on commandline options."));
    text += optionLine(QStringLiteral("--help-all"), tr(u"显示帮助，连同 Qt 的选项", u"Displays help including Qt specific options."));
    text += optionLine(QStringLiteral("-v, --version"), tr(u"显示版本", u"Displays version information."));
    text += optionLine(QStringLiteral("--list-windows"), tr(u"列出窗口：每行一个窗口的名字、菜单和标题",
                                                          u"Lists the windows: id, menu and caption of each on a line."));
    text += optionLine(QStringLiteral("--window <ID>"), tr(u"与主窗口一起打开名字为 ID 的窗口",
                                                          u"Opens the window ID beside the main window."));
    if (withQtOptions) {
        for (const QtOption &o : qtOptions) {
            const QString name = QStringLiteral("--") + QLatin1String(o.name);
            text += optionLine(o.valueName ? name + QStringLiteral(" <%1>").arg(QLatin1String(o.valueName)) : name,
                               o.description.tr());
        }
    }
    return text + QLatin1Char('\n') + subcommandSummary();
}

// Writes all of text, or says on standard error why it could not.
int print(std::FILE *stream, const QString &text, int status)
{
    const QByteArray bytes = text.toLocal8Bit();
    const bool written = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream) == std::size_t(bytes.size());
    if (std::fflush(stream) == 0 && written)
        return status;
    const QString reason = QString::fromLocal8Bit(std::strerror(errno));
    if (stream != stderr)
        std::fprintf(stderr, "%s: %s\n", programName,
                     platform::cli::tr(u"无法写入标准输出: %1", u"cannot write to standard output: %1")
                         .arg(reason).toLocal8Bit().constData());
    return platform::cli::WriteFailed;
}

// Handles the command line before a display is needed. Returns the exit
// status when the program is done with it, or nothing to go on and open
// the main window, and with it the window that --window names.
std::optional<int> handleCommandLine(int argc, char *argv[], std::optional<QString> &window)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.size() > 1) {
        if (const auto status = runSubcommand(argc, argv, args.mid(1)))
            return status;
    }

    QCommandLineParser parser;
    addOptions(parser);
    const bool parsed = parser.parse(args);
    const bool stray = parsed && !parser.positionalArguments().isEmpty();
    if (!parsed || stray) {
        using platform::cli::tr;
        using platform::cli::quote;
        const QString error = stray ? tr(u"多余的参数: %1", u"unexpected argument: %1").arg(quote(parser.positionalArguments().constFirst()))
                            : !parser.unknownOptionNames().isEmpty()
                                ? tr(u"不认识的选项: %1", u"unknown option: %1").arg(quote(parser.unknownOptionNames().constFirst()))
                                : tr(u"选项缺少值: %1", u"an option needs a value: %1").arg(quote(args.constLast()));
        return print(stderr, QStringLiteral("%1: %2; %3\n").arg(QLatin1String(programName), error,
                                                              tr(u"见 %1 --help", u"see %1 --help").arg(QLatin1String(programName))),
                     platform::cli::BadInput);
    }
    if (parser.isSet(QStringLiteral("help-all")))
        return print(stdout, helpText(true), 0);
    if (parser.isSet(QStringLiteral("help")))
        return print(stdout, helpText(false), 0);
    if (parser.isSet(QStringLiteral("version")))
        return print(stdout, QStringLiteral("%1 %2\n").arg(QLatin1String(programName), QLatin1String(TOOLBOX_VERSION)), 0);
    QTextStream out(stdout), err(stderr);
    if (const auto status = shell::handleWindowOptions(parser, toolboxWindows(), out, err))
        return status;
    window = shell::requestedWindow(parser);
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    std::optional<QString> window;
    if (const auto status = handleCommandLine(argc, argv, window))
        return *status;

    // The windows repaint a few small areas several times a second. Through
    // MIT-SHM each repaint first waits for the X server to let go of the
    // shared image, a round trip that costs more than sending those pixels
    // down the socket.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    platform::startReadingFontConfiguration();
    QApplication app(argc, argv);
    platform::prepareDesktop();
    // Also the X11 window class, which the desktop entry's StartupWMClass names.
    QApplication::setApplicationName(QLatin1String(programName));
    QApplication::setApplicationVersion(QStringLiteral(TOOLBOX_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Tovu"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.tovu.Toolbox"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/toolbox.png")));
    platform::installFontSubstitutions();
    // The style keeps rendered button faces and frames in this cache; the
    // default 10 MiB would fill up over a long session for no visible gain
    // on windows this small.
    QPixmapCache::setCacheLimit(1024);

    Launcher launcher;
    int status = 0;
    {
        Form1 form(launcher.services());
        form.hookLauncher(launcher);
        form.show();
        if (const LauncherRow *row = window ? launcher.row(window->toStdString()) : nullptr)
            launcher.open(row->command, &form);
        status = app.exec();
        launcher.clear();
    }
    return status;
}
