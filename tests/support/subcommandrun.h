// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// A subcommand run as the program runs it, on texts instead of the
// terminal: the words after the program's name, standard input, and what
// came out on standard output and error with the exit status.
#include "subcommand.h"

#include <QStringList>
#include <QTextStream>

#include <span>

struct SubcommandRun {
    int status = -1; // -1: no row of that name
    QString out;
    QString err;
};

inline SubcommandRun runSubcommand(std::span<const platform::cli::Subcommand> rows, const QStringList &words,
                                   const QString &input = {})
{
    const platform::cli::Subcommand *row = platform::cli::find(rows, words.value(0));
    if (!row)
        return {};
    QString inText = input;
    SubcommandRun r;
    QTextStream in(&inText), out(&r.out), err(&r.err);
    platform::cli::Streams io{in, out, err};
    r.status = platform::cli::run(*row, words.mid(1), io);
    out.flush();
    err.flush();
    return r;
}
