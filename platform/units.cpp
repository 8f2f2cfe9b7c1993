#include "units.h"

#include <QGuiApplication>
#include <QPalette>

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
} // namespace

QColor toQColor(std::uint32_t value)
{
    if (value & SystemColorFlag)
        return systemColor(value & 0xFFu);
    return QColor(int(value & 0xFF), int(value >> 8 & 0xFF), int(value >> 16 & 0xFF));
}

} // namespace platform
