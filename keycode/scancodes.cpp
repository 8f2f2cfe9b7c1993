// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#include "scancodes.h"

#include "scannames.h"

#include <QStringList>
#include <algorithm>

namespace keycode {

namespace {

constexpr ScanSequence seq() { return {}; }
template <typename... B>
constexpr ScanSequence seq(B... b)
{
    return {{std::uint8_t(b)...}, std::uint8_t(sizeof...(B))};
}

constexpr ScanKey kbd(std::uint16_t evdev, std::uint16_t usage, ScanSequence s1, ScanSequence s2)
{
    return {evdev, HidPage::Keyboard, usage, s1, s2};
}
constexpr ScanKey consumer(std::uint16_t evdev, std::uint16_t usage, ScanSequence s1, ScanSequence s2)
{
    return {evdev, HidPage::Consumer, usage, s1, s2};
}
constexpr ScanKey desktop(std::uint16_t evdev, std::uint16_t usage, ScanSequence s1, ScanSequence s2)
{
    return {evdev, HidPage::GenericDesktop, usage, s1, s2};
}

// Sorted by Linux input code.
constexpr auto ScanKeys = std::to_array<ScanKey>({
    kbd(1, 0x29, seq(0x01), seq(0x76)),             // Esc
    kbd(2, 0x1E, seq(0x02), seq(0x16)),             // 1
    kbd(3, 0x1F, seq(0x03), seq(0x1E)),             // 2
    kbd(4, 0x20, seq(0x04), seq(0x26)),             // 3
    kbd(5, 0x21, seq(0x05), seq(0x25)),             // 4
    kbd(6, 0x22, seq(0x06), seq(0x2E)),             // 5
    kbd(7, 0x23, seq(0x07), seq(0x36)),             // 6
    kbd(8, 0x24, seq(0x08), seq(0x3D)),             // 7
    kbd(9, 0x25, seq(0x09), seq(0x3E)),             // 8
    kbd(10, 0x26, seq(0x0A), seq(0x46)),            // 9
    kbd(11, 0x27, seq(0x0B), seq(0x45)),            // 0
    kbd(12, 0x2D, seq(0x0C), seq(0x4E)),            // -
    kbd(13, 0x2E, seq(0x0D), seq(0x55)),            // =
    kbd(14, 0x2A, seq(0x0E), seq(0x66)),            // Backspace
    kbd(15, 0x2B, seq(0x0F), seq(0x0D)),            // Tab
    kbd(16, 0x14, seq(0x10), seq(0x15)),            // Q
    kbd(17, 0x1A, seq(0x11), seq(0x1D)),            // W
    kbd(18, 0x08, seq(0x12), seq(0x24)),            // E
    kbd(19, 0x15, seq(0x13), seq(0x2D)),            // R
    kbd(20, 0x17, seq(0x14), seq(0x2C)),            // T
    kbd(21, 0x1C, seq(0x15), seq(0x35)),            // Y
    kbd(22, 0x18, seq(0x16), seq(0x3C)),            // U
    kbd(23, 0x0C, seq(0x17), seq(0x43)),            // I
    kbd(24, 0x12, seq(0x18), seq(0x44)),            // O
    kbd(25, 0x13, seq(0x19), seq(0x4D)),            // P
    kbd(26, 0x2F, seq(0x1A), seq(0x54)),            // [
    kbd(27, 0x30, seq(0x1B), seq(0x5B)),            // ]
    kbd(28, 0x28, seq(0x1C), seq(0x5A)),            // Enter
    kbd(29, 0xE0, seq(0x1D), seq(0x14)),            // Left Ctrl
    kbd(30, 0x04, seq(0x1E), seq(0x1C)),            // A
    kbd(31, 0x16, seq(0x1F), seq(0x1B)),            // S
    kbd(32, 0x07, seq(0x20), seq(0x23)),            // D
    kbd(33, 0x09, seq(0x21), seq(0x2B)),            // F
    kbd(34, 0x0A, seq(0x22), seq(0x34)),            // G
    kbd(35, 0x0B, seq(0x23), seq(0x33)),            // H
    kbd(36, 0x0D, seq(0x24), seq(0x3B)),            // J
    kbd(37, 0x0E, seq(0x25), seq(0x42)),            // K
    kbd(38, 0x0F, seq(0x26), seq(0x4B)),            // L
    kbd(39, 0x33, seq(0x27), seq(0x4C)),            // ;
    kbd(40, 0x34, seq(0x28), seq(0x52)),            // '
    kbd(41, 0x35, seq(0x29), seq(0x0E)),            // `
    kbd(42, 0xE1, seq(0x2A), seq(0x12)),            // Left Shift
    kbd(43, 0x31, seq(0x2B), seq(0x5D)),            // backslash
    kbd(44, 0x1D, seq(0x2C), seq(0x1A)),            // Z
    kbd(45, 0x1B, seq(0x2D), seq(0x22)),            // X
    kbd(46, 0x06, seq(0x2E), seq(0x21)),            // C
    kbd(47, 0x19, seq(0x2F), seq(0x2A)),            // V
    kbd(48, 0x05, seq(0x30), seq(0x32)),            // B
    kbd(49, 0x11, seq(0x31), seq(0x31)),            // N
    kbd(50, 0x10, seq(0x32), seq(0x3A)),            // M
    kbd(51, 0x36, seq(0x33), seq(0x41)),            // ,
    kbd(52, 0x37, seq(0x34), seq(0x49)),            // .
    kbd(53, 0x38, seq(0x35), seq(0x4A)),            // /
    kbd(54, 0xE5, seq(0x36), seq(0x59)),            // Right Shift
    kbd(55, 0x55, seq(0x37), seq(0x7C)),            // Keypad *
    kbd(56, 0xE2, seq(0x38), seq(0x11)),            // Left Alt
    kbd(57, 0x2C, seq(0x39), seq(0x29)),            // Space
    kbd(58, 0x39, seq(0x3A), seq(0x58)),            // Caps Lock
    kbd(59, 0x3A, seq(0x3B), seq(0x05)),            // F1
    kbd(60, 0x3B, seq(0x3C), seq(0x06)),            // F2
    kbd(61, 0x3C, seq(0x3D), seq(0x04)),            // F3
    kbd(62, 0x3D, seq(0x3E), seq(0x0C)),            // F4
    kbd(63, 0x3E, seq(0x3F), seq(0x03)),            // F5
    kbd(64, 0x3F, seq(0x40), seq(0x0B)),            // F6
    kbd(65, 0x40, seq(0x41), seq(0x83)),            // F7
    kbd(66, 0x41, seq(0x42), seq(0x0A)),            // F8
    kbd(67, 0x42, seq(0x43), seq(0x01)),            // F9
    kbd(68, 0x43, seq(0x44), seq(0x09)),            // F10
    kbd(69, 0x53, seq(0x45), seq(0x77)),            // Num Lock
    kbd(70, 0x47, seq(0x46), seq(0x7E)),            // Scroll Lock
    kbd(71, 0x5F, seq(0x47), seq(0x6C)),            // Keypad 7
    kbd(72, 0x60, seq(0x48), seq(0x75)),            // Keypad 8
    kbd(73, 0x61, seq(0x49), seq(0x7D)),            // Keypad 9
    kbd(74, 0x56, seq(0x4A), seq(0x7B)),            // Keypad -
    kbd(75, 0x5C, seq(0x4B), seq(0x6B)),            // Keypad 4
    kbd(76, 0x5D, seq(0x4C), seq(0x73)),            // Keypad 5
    kbd(77, 0x5E, seq(0x4D), seq(0x74)),            // Keypad 6
    kbd(78, 0x57, seq(0x4E), seq(0x79)),            // Keypad +
    kbd(79, 0x59, seq(0x4F), seq(0x69)),            // Keypad 1
    kbd(80, 0x5A, seq(0x50), seq(0x72)),            // Keypad 2
    kbd(81, 0x5B, seq(0x51), seq(0x7A)),            // Keypad 3
    kbd(82, 0x62, seq(0x52), seq(0x70)),            // Keypad 0
    kbd(83, 0x63, seq(0x53), seq(0x71)),            // Keypad .
    kbd(85, 0x94, seq(), seq()),                    // Zenkaku/Hankaku: its PS/2 code is F24's
    kbd(86, 0x64, seq(0x56), seq(0x61)),            // the key beside Left Shift on ISO boards
    kbd(87, 0x44, seq(0x57), seq(0x78)),            // F11
    kbd(88, 0x45, seq(0x58), seq(0x07)),            // F12
    kbd(89, 0x87, seq(0x73), seq(0x51)),            // Ro
    kbd(90, 0x92, seq(), seq()),                    // Katakana
    kbd(91, 0x93, seq(), seq()),                    // Hiragana
    kbd(92, 0x8A, seq(0x79), seq(0x64)),            // Henkan
    kbd(93, 0x88, seq(0x70), seq(0x13)),            // Katakana/Hiragana
    kbd(94, 0x8B, seq(0x7B), seq(0x67)),            // Muhenkan
    kbd(95, 0x8C, seq(0x5C), seq(0x27)),            // Keypad JP comma
    kbd(96, 0x58, seq(0xE0, 0x1C), seq(0xE0, 0x5A)), // Keypad Enter
    kbd(97, 0xE4, seq(0xE0, 0x1D), seq(0xE0, 0x14)), // Right Ctrl
    kbd(98, 0x54, seq(0xE0, 0x35), seq(0xE0, 0x4A)), // Keypad /
    kbd(99, 0x46, seq(0xE0, 0x2A, 0xE0, 0x37), seq(0xE0, 0x12, 0xE0, 0x7C)), // Print Screen
    kbd(100, 0xE6, seq(0xE0, 0x38), seq(0xE0, 0x11)), // Right Alt
    kbd(102, 0x4A, seq(0xE0, 0x47), seq(0xE0, 0x6C)), // Home
    kbd(103, 0x52, seq(0xE0, 0x48), seq(0xE0, 0x75)), // Up
    kbd(104, 0x4B, seq(0xE0, 0x49), seq(0xE0, 0x7D)), // Page Up
    kbd(105, 0x50, seq(0xE0, 0x4B), seq(0xE0, 0x6B)), // Left
    kbd(106, 0x4F, seq(0xE0, 0x4D), seq(0xE0, 0x74)), // Right
    kbd(107, 0x4D, seq(0xE0, 0x4F), seq(0xE0, 0x69)), // End
    kbd(108, 0x51, seq(0xE0, 0x50), seq(0xE0, 0x72)), // Down
    kbd(109, 0x4E, seq(0xE0, 0x51), seq(0xE0, 0x7A)), // Page Down
    kbd(110, 0x49, seq(0xE0, 0x52), seq(0xE0, 0x70)), // Insert
    kbd(111, 0x4C, seq(0xE0, 0x53), seq(0xE0, 0x71)), // Delete
    consumer(113, 0xE2, seq(0xE0, 0x20), seq(0xE0, 0x23)), // Mute
    consumer(114, 0xEA, seq(0xE0, 0x2E), seq(0xE0, 0x21)), // Volume Down
    consumer(115, 0xE9, seq(0xE0, 0x30), seq(0xE0, 0x32)), // Volume Up
    kbd(116, 0x66, seq(0xE0, 0x5E), seq(0xE0, 0x37)), // Power
    kbd(117, 0x67, seq(0x59), seq(0x0F)),           // Keypad =
    kbd(119, 0x48, seq(0xE1, 0x1D, 0x45, 0xE1, 0x9D, 0xC5),
        seq(0xE1, 0x14, 0x77, 0xE1, 0xF0, 0x14, 0xF0, 0x77)), // Pause
    kbd(121, 0x85, seq(0x7E), seq(0x6D)),           // Keypad comma
    kbd(122, 0x90, seq(0xF2), seq(0xF2)),           // Hangeul
    kbd(123, 0x91, seq(0xF1), seq(0xF1)),           // Hanja
    kbd(124, 0x89, seq(0x7D), seq(0x6A)),           // Yen
    kbd(125, 0xE3, seq(0xE0, 0x5B), seq(0xE0, 0x1F)), // Left Meta
    kbd(126, 0xE7, seq(0xE0, 0x5C), seq(0xE0, 0x27)), // Right Meta
    kbd(127, 0x65, seq(0xE0, 0x5D), seq(0xE0, 0x2F)), // Menu
    consumer(128, 0x226, seq(0xE0, 0x68), seq(0xE0, 0x28)), // Browser Stop
    consumer(140, 0x192, seq(0xE0, 0x21), seq(0xE0, 0x2B)), // Calculator
    desktop(142, 0x82, seq(0xE0, 0x5F), seq(0xE0, 0x3F)), // Sleep
    desktop(143, 0x83, seq(0xE0, 0x63), seq(0xE0, 0x5E)), // Wake
    consumer(155, 0x18A, seq(0xE0, 0x6C), seq(0xE0, 0x48)), // Mail
    consumer(156, 0x22A, seq(0xE0, 0x66), seq(0xE0, 0x18)), // Favourites
    consumer(158, 0x224, seq(0xE0, 0x6A), seq(0xE0, 0x38)), // Browser Back
    consumer(159, 0x225, seq(0xE0, 0x69), seq(0xE0, 0x30)), // Browser Forward
    consumer(163, 0xB5, seq(0xE0, 0x19), seq(0xE0, 0x4D)), // Next Track
    consumer(164, 0xCD, seq(0xE0, 0x22), seq(0xE0, 0x34)), // Play/Pause
    consumer(165, 0xB6, seq(0xE0, 0x10), seq(0xE0, 0x15)), // Previous Track
    consumer(166, 0xB7, seq(0xE0, 0x24), seq(0xE0, 0x3B)), // Stop
    consumer(172, 0x223, seq(0xE0, 0x32), seq(0xE0, 0x3A)), // Browser Home
    consumer(173, 0x227, seq(0xE0, 0x67), seq(0xE0, 0x20)), // Browser Refresh
    kbd(183, 0x68, seq(0x64), seq(0x08)),           // F13
    kbd(184, 0x69, seq(0x65), seq(0x10)),           // F14
    kbd(185, 0x6A, seq(0x66), seq(0x18)),           // F15
    kbd(186, 0x6B, seq(0x67), seq(0x20)),           // F16
    kbd(187, 0x6C, seq(0x68), seq(0x28)),           // F17
    kbd(188, 0x6D, seq(0x69), seq(0x30)),           // F18
    kbd(189, 0x6E, seq(0x6A), seq(0x38)),           // F19
    kbd(190, 0x6F, seq(0x6B), seq(0x40)),           // F20
    kbd(191, 0x70, seq(0x6C), seq(0x48)),           // F21
    kbd(192, 0x71, seq(0x6D), seq(0x50)),           // F22
    kbd(193, 0x72, seq(0x6E), seq(0x57)),           // F23
    kbd(194, 0x73, seq(0x76), seq(0x5F)),           // F24
    consumer(217, 0x221, seq(0xE0, 0x65), seq(0xE0, 0x10)), // Search
});

template <typename Key>
constexpr bool distinct(Key key, bool (*present)(const ScanKey &))
{
    for (std::size_t i = 0; i < ScanKeys.size(); ++i)
        for (std::size_t j = i + 1; j < ScanKeys.size(); ++j)
            if (present(ScanKeys[i]) && present(ScanKeys[j]) && key(ScanKeys[i]) == key(ScanKeys[j]))
                return false;
    return true;
}

constexpr bool always(const ScanKey &) { return true; }
constexpr bool hasUsage(const ScanKey &k) { return k.page != HidPage::None; }
constexpr bool hasSet1(const ScanKey &k) { return k.set1.size > 0; }
constexpr bool hasSet2(const ScanKey &k) { return k.set2.size > 0; }

static_assert(std::ranges::is_sorted(ScanKeys, {}, &ScanKey::evdev), "rows are looked up by bisection");
static_assert(distinct([](const ScanKey &k) { return k.evdev; }, always), "two rows for one input code");
static_assert(distinct([](const ScanKey &k) { return std::pair(k.page, k.usage); }, hasUsage),
              "two keys share a HID usage");
static_assert(distinct([](const ScanKey &k) { return k.set1; }, hasSet1), "two keys share a set 1 code");
static_assert(distinct([](const ScanKey &k) { return k.set2; }, hasSet2), "two keys share a set 2 code");

const QString None = QStringLiteral("—");

QString hex(std::uint32_t v, int width) { return QStringLiteral("%1").arg(v, width, 16, QChar(u'0')).toUpper(); }

QString sequenceText(const ScanSequence &s)
{
    if (s.size == 0)
        return None;
    QStringList bytes;
    for (int i = 0; i < s.size; ++i)
        bytes << hex(s.bytes[i], 2);
    return bytes.join(u' ');
}

QString usageText(const ScanKey &k)
{
    const QString usage = QStringLiteral("0x") + hex(k.usage, 2);
    switch (k.page) {
    case HidPage::None: return None;
    case HidPage::Keyboard: return usage;
    default: return QStringLiteral("0x") + hex(std::uint8_t(k.page), 2) + u':' + usage;
    }
}

QString keysymText(std::uint32_t keysym)
{
    if (keysym == 0)
        return None;
    const QString value = QStringLiteral("0x") + QString::number(keysym, 16);
    if (const char *name = nameOf(keysymNames(), keysym))
        return QString::fromLatin1(name) + u' ' + value;
    // Keysyms 0x01000000 + n stand for the Unicode character n.
    if (keysym >= 0x01000100 && keysym <= 0x0110FFFF)
        return QStringLiteral("U%1 ").arg(hex(keysym - 0x01000000, 4)) + value;
    return value;
}

} // namespace

const char *nameOf(std::span<const CodeName> names, std::uint32_t code)
{
    const auto it = std::ranges::lower_bound(names, code, {}, &CodeName::code);
    return it != names.end() && it->code == code ? it->name : nullptr;
}

const std::span<const ScanKey> scanKeys() { return ScanKeys; }

const ScanKey *scanKey(std::uint16_t evdev)
{
    const auto it = std::ranges::lower_bound(ScanKeys, evdev, {}, &ScanKey::evdev);
    return it != ScanKeys.end() && it->evdev == evdev ? &*it : nullptr;
}

ScanTexts scanTexts(std::uint32_t nativeScanCode, std::uint32_t keysym)
{
    ScanTexts t{keysymText(keysym), None, None, None, None};
    if (nativeScanCode < KeycodeOffset || nativeScanCode > 0xFFFF + KeycodeOffset)
        return t;
    const std::uint32_t evdev = nativeScanCode - KeycodeOffset;
    const char *name = nameOf(evdevNames(), evdev);
    t.evdev = QString::number(evdev) + (name ? u' ' + QString::fromLatin1(name) : QString());
    if (const ScanKey *k = scanKey(std::uint16_t(evdev))) {
        t.hid = usageText(*k);
        t.set1 = sequenceText(k->set1);
        t.set2 = sequenceText(k->set2);
    }
    return t;
}

} // namespace keycode
