// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// Controls described as data. A window keeps its design as a table of rows
// (object name, rectangle in twips within the parent, caption, font) and
// builds its controls from the rows on every load, so the placement of a
// window reads as one table instead of a long function.
#include "units.h"

#include <QFont>
#include <QString>
#include <QWidget>

#include <optional>
#include <string_view>

namespace platform {

// A font as a window layout names it: family, size in points, weight.
struct FontSpec {
    std::u16string_view family = u"宋体";
    int points = 9;
    bool bold = false;
};

QFont toQFont(const FontSpec &spec);

// One control of a window layout. Rectangles are in twips; an empty caption
// leaves the control's text alone; no font leaves it the parent's.
struct Place {
    std::string_view name;
    QRect twips;
    std::u16string_view caption = {};
    std::optional<FontSpec> font = {};
    // What a screen reader calls the control when its caption does not say
    // it (a text box named by the label beside it).
    std::u16string_view accessibleName = {};
};

inline QString toQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Applies a row to an existing control: object name, geometry, font,
// accessible name and, where the control has one, its caption.
template <typename W>
W *applyPlace(W *widget, const Place &place)
{
    widget->setObjectName(QString::fromLatin1(place.name.data(), static_cast<qsizetype>(place.name.size())));
    widget->setGeometry(twipsRect(place.twips.x(), place.twips.y(), place.twips.width(), place.twips.height()));
    if (place.font)
        widget->setFont(toQFont(*place.font));
    if (!place.accessibleName.empty())
        widget->setAccessibleName(toQString(place.accessibleName));
    if (!place.caption.empty()) {
        const QString caption = toQString(place.caption);
        if constexpr (requires { widget->setTitle(caption); })
            widget->setTitle(caption);
        else if constexpr (requires { widget->setPlainText(caption); })
            widget->setPlainText(caption);
        else if constexpr (requires { widget->setText(caption); })
            widget->setText(caption);
    }
    return widget;
}

// Makes a control of type W as a child of parent from a row.
template <typename W>
W *make(QWidget *parent, const Place &place)
{
    return applyPlace(new W(parent), place);
}

} // namespace platform
