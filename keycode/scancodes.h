// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// What a key sends below its key code: the Linux input code, the USB HID
// usage and the make codes of PS/2 scan code sets 1 and 2, one row per key,
// from the USB HID usage tables, the PS/2 set 1 and set 2 tables and the
// Linux input event codes. No two keys share a code within one set.
#include <QString>

#include <array>
#include <cstdint>
#include <span>

namespace keycode {

// A make code: up to eight bytes (Pause sends six, with no break code).
struct ScanSequence {
    std::array<std::uint8_t, 8> bytes{};
    std::uint8_t size = 0;
    constexpr bool operator==(const ScanSequence &) const = default;
};

// The HID usage page: keyboard 0x07, consumer 0x0C, generic desktop 0x01.
enum class HidPage : std::uint8_t { None = 0, GenericDesktop = 0x01, Keyboard = 0x07, Consumer = 0x0C };

struct ScanKey {
    std::uint16_t evdev;
    HidPage page;
    std::uint16_t usage;
    ScanSequence set1;
    ScanSequence set2;
};

// The row of a Linux input code; none for a key not in the table.
const ScanKey *scanKey(std::uint16_t evdev);
const std::span<const ScanKey> scanKeys();

// The texts of the five boxes of the frame "扫描码".
struct ScanTexts {
    QString x11;
    QString evdev;
    QString hid;
    QString set1;
    QString set2;
    bool operator==(const ScanTexts &) const = default;
};

// X11 and Wayland keycodes are the Linux input code + 8.
inline constexpr std::uint32_t KeycodeOffset = 8;

// The texts for a key event's native scan code and native virtual key (the
// keysym). A code a key does not have reads "—".
ScanTexts scanTexts(std::uint32_t nativeScanCode, std::uint32_t keysym);

} // namespace keycode
