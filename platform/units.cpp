#include "units.h"

#include <QGuiApplication>
#include <QPalette>

namespace platform {

namespace {
QColor systemColor(std::uint32_t number)
{
    const QPalette pal = QGuiApplication::palette();
    switch (number) {
    case 0x00: return pal.color(QPalette::Button);
    case 0x04: return pal.color(QPalette::Window);
    case 0x05: return pal.color(QPalette::Base);
    case 0x07: return pal.color(QPalette::WindowText);
    case 0x08: return pal.color(QPalette::Text);
    case 0x0D: return pal.color(QPalette::Highlight);
    case 0x0E: return pal.color(QPalette::HighlightedText);
    case 0x0F: return pal.color(QPalette::Button);
    case 0x12: return pal.color(QPalette::ButtonText);
    default: return pal.color(QPalette::WindowText);
    }
}
} // namespace

QColor toQColor(std::uint32_t value)
{
    if (value & SystemColorFlag)
        return systemColor(value & 0xFFu);
    return QColor(int(value & 0xFF), int(value >> 8 & 0xFF), int(value >> 16 & 0xFF));
}

} // namespace platform
