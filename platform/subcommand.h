// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// What every subcommand of the program shares: the language of its messages,
// how a token of the input is quoted in them, its options, and how it ends.
// A subsystem lists its subcommands as a table of Subcommand rows; the
// program runs a row through run(), which prints the row's help for -h and
// --help, turns a Fault into one line on standard error with status 2, and a
// failed write into one line with status 1. Qt Core only.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>
#include <span>

namespace platform::cli {

enum Status : int { Success = 0, WriteFailed = 1, BadInput = 2 };

// Chinese messages under a Chinese locale (the first of LC_ALL, LC_MESSAGES
// and LANG that is set and not empty begins with "zh"), English otherwise.
bool chinese();
// Tests fix the language; nullopt goes back to the locale.
void setChinese(std::optional<bool> chinese);

// A text in both languages; tr() gives the one in force.
struct Text {
    std::u16string_view zh;
    std::u16string_view en;
    QString tr() const;
};
// The text in force, with %1, %2 … filled in as QString::arg does.
QString tr(std::u16string_view zh, std::u16string_view en);

// A token of the input as a message shows it: in quotes, control characters
// escaped (\n, \t, \x1B, \0) and cut to a few dozen characters with "…", so
// no input can move the terminal's cursor or make a message large.
QString quote(QStringView token);

// Bad input, named in one line without the program's name.
struct Fault {
    QString message;
};

// The streams of one run. `out` takes text; bytes go through writeBytes().
struct Streams {
    QTextStream &in;
    QTextStream &out;
    QTextStream &err;
};

// Writes raw bytes to the device under io.out, after its pending text.
// Throws WriteError when the device takes fewer bytes.
void writeBytes(Streams &io, const QByteArray &bytes);
// A write that failed; what says where ("standard output", a file name).
struct WriteError {
    QString what;
    QString reason;
};

// The options and operands of one subcommand. Options take their value as
// the next word or after "="; "--" ends the options, so later words are
// operands even when they begin with "-".
class Args {
public:
    explicit Args(QStringList words);

    bool flag(const QString &name);
    // Whether the option is given, with or without a value; takes nothing.
    bool has(const QString &name) const;
    // The option's value; the last one counts when it is given twice.
    std::optional<QString> value(const QString &name);
    // The option's value, a Fault when it is missing.
    QString required(const QString &name);
    // What is left once the options are taken; an unknown option is a Fault.
    QStringList operands() const;
    // The operands, at most `most` of them.
    QStringList operands(qsizetype most) const;

private:
    QStringList words_;
    QStringList afterDashes_;
};

struct Subcommand {
    std::u16string_view name;
    // Throws Fault for bad input; writes its result to io.out.
    void (*run)(Args &args, Streams &io);
    // One line for the program's --help, after the name.
    Text summary;
    // The whole help: usage line, options and examples.
    Text help;
    // Draws text or pictures: runs with a QGuiApplication on the offscreen
    // platform instead of a QCoreApplication.
    bool draws = false;
};

// Runs the row with the words after its name. -h or --help before "--"
// prints the row's help. Returns the exit status; every message is one line
// on io.err, beginning with the program's name and the subcommand's.
int run(const Subcommand &command, const QStringList &args, Streams &io);

// The row whose name is `word`, or nullptr.
const Subcommand *find(std::span<const Subcommand> rows, QStringView word);

} // namespace platform::cli
