// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// The tables of names (a layout, a colour format, an output format …):
// rows of a value, its command line key and its caption, read one way.
#include <QString>
#include <QStringList>

#include <optional>
#include <type_traits>

namespace dotmatrix {

// One row: the value, its command line key, its caption in the window.
template <typename Value>
struct Named {
    Value value;
    const char *key;
    const char16_t *caption;
};

template <typename Rows>
auto fromKey(const Rows &rows, const QString &key) -> std::optional<std::decay_t<decltype(rows[0].value)>>
{
    for (const auto &row : rows)
        if (key == QLatin1String(row.key))
            return row.value;
    return std::nullopt;
}

template <typename Rows, typename Value>
QString captionOf(const Rows &rows, Value value)
{
    for (const auto &row : rows)
        if (row.value == value)
            return QString::fromUtf16(row.caption);
    return {};
}

template <typename Rows>
QStringList keysOf(const Rows &rows)
{
    QStringList keys;
    for (const auto &row : rows)
        keys << QLatin1String(row.key);
    return keys;
}

} // namespace dotmatrix
