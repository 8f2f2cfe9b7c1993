// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "units.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

#include <cmath>

namespace platform {

namespace {
QColor systemColor(std::uint32_t number)
{
    const QPalette pal = QGuiApplication::palette();
    switch (static_cast<SysColor>(number)) {
    case SysColor::ScrollBar: return pal.color(QPalette::Button);
    case SysColor::Menu: return pal.color(QPalette::Window);
    case SysColor::Window: return pal.color(QPalette::Base);
    case SysColor::MenuText: return pal.color(QPalette::WindowText);
    case SysColor::WindowText: return pal.color(QPalette::Text);
    case SysColor::Highlight: return pal.color(QPalette::Highlight);
    case SysColor::HighlightText: return pal.color(QPalette::HighlightedText);
    case SysColor::ButtonFace: return pal.color(QPalette::Button);
    case SysColor::ButtonText: return pal.color(QPalette::ButtonText);
    }
    return pal.color(QPalette::WindowText);
}
double luminance(const QColor &c)
{
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF())
        + 0.0722 * channel(rgb.blueF());
}
} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor &background, const QColor &preferred)
{
    if (contrastRatio(background, preferred) >= ReadableContrast)
        return preferred;
    const QColor black(0, 0, 0), white(255, 255, 255);
    return contrastRatio(background, black) >= contrastRatio(background, white) ? black : white;
}

QColor lightenedOnDark(const QColor &background, const QColor &colour)
{
    if (luminance(background) >= 0.18)
        return colour;
    const QColor toward(255, 255, 255);
    for (int step = 0; step <= 20; ++step) {
        const double t = step / 20.0;
        const QColor mixed(int(colour.red() + (toward.red() - colour.red()) * t + 0.5),
                           int(colour.green() + (toward.green() - colour.green()) * t + 0.5),
                           int(colour.blue() + (toward.blue() - colour.blue()) * t + 0.5));
        if (contrastRatio(background, mixed) >= ReadableContrast)
            return mixed;
    }
    return toward;
}

void setFixedBackground(QWidget *w, QPalette::ColorRole role, const QColor &colour)
{
    const QPalette::ColorRole text = role == QPalette::Base ? QPalette::Text
        : role == QPalette::Button                          ? QPalette::ButtonText
                                                            : QPalette::WindowText;
    QPalette pal = w->palette();
    pal.setColor(role, colour);
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        pal.setColor(group, text, readableOn(colour, pal.color(group, text)));
    w->setPalette(pal);
}

QColor toQColor(std::uint32_t value)
{
    if (value & SystemColorFlag)
        return systemColor(value & 0xFFu);
    return QColor(int(value & 0xFF), int(value >> 8 & 0xFF), int(value >> 16 & 0xFF));
}

} // namespace platform
