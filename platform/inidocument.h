// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The text of a settings store as its lines, so a change rewrites one line
// and every other byte stays as it was: comments, lines that mean nothing,
// keys outside a section, repeated keys and sections.
//
//   [section]
//   key=value
//
// in UTF-8. A backslash escapes the next character; "\n" and "\r" stand for
// line breaks, "\0" for NUL. Keys escape "=", "[", ";" and "#", section
// names "]", so any text survives. Lines starting with ";" or "#" are
// comments. The first of repeated keys counts, also across repeated
// sections.
#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace platform {

class IniDocument {
public:
    // nullopt when the bytes are not UTF-8 text (a NUL counts as binary) or
    // hold something other than blank space but no section or entry.
    static std::optional<IniDocument> parse(const QByteArray &bytes);

    std::optional<QString> value(const QString &section, const QString &key) const;
    // Rewrites the line of the key in place, or adds it to the first block
    // of its section, or adds the section at the end.
    void set(const QString &section, const QString &key, const QString &value);
    QByteArray bytes() const;

private:
    enum class Kind { Other, Section, Entry };
    struct Line {
        QByteArray raw; // with its line end, if it had one
        Kind kind = Kind::Other;
        QString section; // the section's name, or that of the section an entry is in
        QString key;
        QString value;
        qsizetype keyBytes = 0; // raw bytes before the "=" of an entry
    };
    std::optional<std::size_t> find(const QString &section, const QString &key) const;
    std::optional<std::size_t> insertionPoint(const QString &section) const;

    std::vector<Line> lines_;
};

} // namespace platform
