// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// Small pictures as ASCII rows ('#' lit), for the tests of the layouts.
#include "bitmap.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

inline dotmatrix::Bitmap picture(std::initializer_list<std::string_view> rows)
{
    const std::vector<std::string_view> v(rows);
    return *dotmatrix::Bitmap::fromRows(v);
}

// An arrow pointing right.
inline dotmatrix::Bitmap arrow()
{
    return picture({
        "...#....",
        "....#...",
        ".....#..",
        "########",
        ".....#..",
        "....#...",
        "...#....",
        "........",
    });
}

// Bytes written as "10 08 FF".
inline std::vector<std::uint8_t> hexBytes(const QString &text)
{
    std::vector<std::uint8_t> out;
    for (const QString &t : text.split(u' ', Qt::SkipEmptyParts))
        out.push_back(std::uint8_t(t.toUInt(nullptr, 16)));
    return out;
}

inline QByteArray bytesOf(const std::vector<std::uint8_t> &v)
{
    return QByteArray(reinterpret_cast<const char *>(v.data()), qsizetype(v.size()));
}

inline QByteArray fileBytes(const QString &name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

#ifdef UNIFONT_HEX
// GNU Unifont's own bitmap of a character as its hex file holds it:
// 逐行 顺向, 8 or 16 pixels wide, 16 rows.
inline QByteArray unifontBits(char32_t c)
{
    QFile f(QStringLiteral(UNIFONT_HEX));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray key = QByteArray::number(uint(c), 16).toUpper().rightJustified(4, '0') + ':';
    while (!f.atEnd()) {
        const QByteArray line = f.readLine().trimmed();
        if (line.startsWith(key))
            return QByteArray::fromHex(line.mid(key.size()));
    }
    return {};
}
#endif
