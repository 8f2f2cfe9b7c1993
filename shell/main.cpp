// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "cli.h"
#include "desktop.h"
#include "fonts.h"
#include "form1.h"
#include "launcher.h"
#include "toolboxwindows.h"
#include "windowoptions.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QIcon>
#include <QPixmapCache>

#include <array>
#include <cstdio>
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
    const char *description;
};
constexpr std::array qtOptions{
    QtOption{"platform", "name[:options]", "Window system plugin to use (xcb, wayland, offscreen)."},
    QtOption{"platformpluginpath", "path", "Folder to load window system plugins from."},
    QtOption{"platformtheme", "name", "Platform theme to use."},
    QtOption{"plugin", "plugin", "Additional input plugin to load."},
    QtOption{"display", "display", "X display to connect to."},
    QtOption{"name", "name", "Instance name of the windows (X11)."},
    QtOption{"qwindowgeometry", "geometry", "Geometry of the first window."},
    QtOption{"geometry", "geometry", "Geometry of the first window (X11)."},
    QtOption{"qwindowtitle", "title", "Title of the first window."},
    QtOption{"title", "title", "Title of the first window (X11)."},
    QtOption{"qwindowicon", "icon", "Icon of the windows."},
    QtOption{"icon", "icon", "Icon of the windows (X11)."},
    QtOption{"session", "session", "Session to restore."},
    QtOption{"style", "style", "Widget style to use."},
    QtOption{"stylesheet", "file", "Style sheet to apply."},
    QtOption{"qmljsdebugger", "value", "QML debugger settings."},
    QtOption{"reverse", nullptr, "Lay the windows out right to left."},
    QtOption{"widgetcount", nullptr, "Print the number of widgets left at exit."},
    QtOption{"nograb", nullptr, "Never grab the mouse or keyboard (X11)."},
    QtOption{"dograb", nullptr, "Grab the mouse and keyboard even under a debugger (X11)."},
    QtOption{"sync", nullptr, "Talk to the X server synchronously (X11)."},
};

void addOptions(QCommandLineParser &parser, bool showQtOptions)
{
    // Qt's own options are single-dash words (-platform, -style).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "A toolbox for microcontroller programmers: a seven-segment code calculator,\n"
        "a seven-segment clock, a key-code panel and four small games."));
    parser.addHelpOption();
    parser.addVersionOption();
    shell::addWindowOptions(parser);
    for (const QtOption &o : qtOptions) {
        QCommandLineOption option(QString::fromLatin1(o.name), QString::fromLatin1(o.description));
        if (o.valueName)
            option.setValueName(QString::fromLatin1(o.valueName));
        if (!showQtOptions)
            option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Subcommands run without any window. A first argument that names one is
// dispatched here, before any GUI object exists; the result is its exit
// status.
std::optional<int> runSubcommand(int argc, char *argv[], const QStringList &args)
{
    if (!segcalc::cli::isCommand(args.constFirst()))
        return std::nullopt;
    QCoreApplication app(argc, argv);
    QTextStream in(stdin), out(stdout), err(stderr);
    const int status = segcalc::cli::run(args, in, out, err);
    out.flush();
    err.flush();
    return status;
}

// Appended to --help: the usage of the subcommands.
QString subcommandUsage()
{
    return segcalc::cli::usage();
}

QString helpText(const QCommandLineParser &parser)
{
    QString text = parser.helpText();
    // Parsed before any application object exists, the parser cannot know
    // the program's name.
    text.replace(QLatin1String("<executable_name>"), QLatin1String(programName));
    const QString subcommands = subcommandUsage();
    if (!subcommands.isEmpty())
        text += QLatin1Char('\n') + subcommands;
    return text;
}

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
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
    addOptions(parser, false);
    const bool parsed = parser.parse(args);
    const bool stray = parsed && !parser.positionalArguments().isEmpty();
    if (!parsed || stray) {
        const QString error = stray
            ? QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst())
            : parser.errorText();
        print(stderr, QStringLiteral("%1: %2\n\n").arg(QLatin1String(programName), error) + helpText(parser));
        return 2;
    }
    if (parser.isSet(QStringLiteral("help-all"))) {
        QCommandLineParser full;
        addOptions(full, true);
        print(stdout, helpText(full));
        return 0;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        print(stdout, helpText(parser));
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        print(stdout, QStringLiteral("%1 %2\n").arg(QLatin1String(programName), QLatin1String(TOOLBOX_VERSION)));
        return 0;
    }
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
