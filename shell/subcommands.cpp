// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "subcommands.h"

#include "checksumcli.h"
#include "cli.h"
#include "dotmatrixcli.h"
#include "timingcli.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QFile>

#include <array>
#include <memory>
#include <span>
#include <unistd.h>

namespace {

using platform::cli::Subcommand;

// One entry a subsystem; each lists its own rows.
constexpr std::array Tables{
    segcalc::subcommands,
    timing::subcommands,
    dotmatrix::subcommands,
    checksum::subcommands,
};

const Subcommand *findRow(QStringView word)
{
    for (const auto table : Tables)
        if (const Subcommand *row = platform::cli::find(table(), word))
            return row;
    return nullptr;
}

} // namespace

std::optional<int> runSubcommand(int argc, char *argv[], const QStringList &args)
{
    const Subcommand *row = args.isEmpty() ? nullptr : findRow(args.constFirst());
    if (!row)
        return std::nullopt;
    // A subcommand says what it has to say in its own lines on standard
    // error; Qt's notes about the session (no XDG_RUNTIME_DIR and the like)
    // would only get in a build script's way.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // A subcommand that draws gets a GUI application on the offscreen
    // platform, so it needs no display either.
    if (row->draws && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> app =
        row->draws ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    // Unbuffered descriptors: a failed write shows at once, with its reason,
    // and nothing is left in a buffer to be lost at exit.
    QFile inFile, outFile, errFile;
    inFile.open(STDIN_FILENO, QIODevice::ReadOnly);
    outFile.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    errFile.open(STDERR_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    QTextStream in(&inFile), out(&outFile), err(&errFile);
    platform::cli::Streams io{in, out, err};
    return platform::cli::run(*row, args.mid(1), io);
}

QString subcommandSummary()
{
    QString text = platform::cli::tr(u"子命令（tovu-toolbox 子命令 --help 看它的选项）:\n",
                                     u"Subcommands (tovu-toolbox SUBCOMMAND --help for its options):\n");
    for (const auto table : Tables)
        for (const Subcommand &row : table())
            text += QStringLiteral("  %1%2\n")
                        .arg(QString::fromUtf16(row.name.data(), qsizetype(row.name.size())), -12)
                        .arg(row.summary.tr());
    return text;
}
