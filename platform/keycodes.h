// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
// Key events as the windows read them: the virtual-key number of the key and
// the modifier state (1 Shift, 2 Ctrl, 4 Alt), the same on every platform.
// nativeVirtualKey() cannot serve: on X11 it is the keysym, which even tells
// a from A.
#include <Qt>

#include <array>
#include <optional>

class QKeyEvent;

namespace platform {

struct VirtualKey {
    int qtKey;
    int code;
};

// Keys whose Qt code differs from the virtual-key number. Key_A..Key_Z and
// Key_0..Key_9 already equal theirs; F1..F24 (112..135) and the keypad
// digits (96..105) are ranges handled beside the table. The shifted symbols
// of a US keyboard name the key they are typed on.
inline constexpr auto VirtualKeyTable = std::to_array<VirtualKey>({
    {Qt::Key_Backspace, 8},     {Qt::Key_Tab, 9},          {Qt::Key_Backtab, 9},
    {Qt::Key_Clear, 12},        {Qt::Key_Return, 13},      {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},        {Qt::Key_Control, 17},     {Qt::Key_Alt, 18},
    {Qt::Key_AltGr, 18},        {Qt::Key_Pause, 19},       {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, 27},       {Qt::Key_Space, 32},       {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},     {Qt::Key_End, 35},         {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},         {Qt::Key_Up, 38},          {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},         {Qt::Key_Select, 41},      {Qt::Key_Printer, 42},
    {Qt::Key_Execute, 43},      {Qt::Key_Print, 44},       {Qt::Key_SysReq, 44},
    {Qt::Key_Insert, 45},       {Qt::Key_Delete, 46},      {Qt::Key_Help, 47},
    {Qt::Key_ParenRight, 48},   {Qt::Key_Exclam, 49},      {Qt::Key_At, 50},
    {Qt::Key_NumberSign, 51},   {Qt::Key_Dollar, 52},      {Qt::Key_Percent, 53},
    {Qt::Key_AsciiCircum, 54},  {Qt::Key_Ampersand, 55},   {Qt::Key_Asterisk, 56},
    {Qt::Key_ParenLeft, 57},    {Qt::Key_Meta, 91},        {Qt::Key_Super_L, 91},
    {Qt::Key_Super_R, 92},      {Qt::Key_Menu, 93},        {Qt::Key_Sleep, 95},
    {Qt::Key_NumLock, 144},     {Qt::Key_ScrollLock, 145}, {Qt::Key_Back, 166},
    {Qt::Key_Forward, 167},     {Qt::Key_Refresh, 168},    {Qt::Key_Stop, 169},
    {Qt::Key_Search, 170},      {Qt::Key_Favorites, 171},  {Qt::Key_HomePage, 172},
    {Qt::Key_VolumeMute, 173},  {Qt::Key_VolumeDown, 174}, {Qt::Key_VolumeUp, 175},
    {Qt::Key_MediaNext, 176},   {Qt::Key_MediaPrevious, 177}, {Qt::Key_MediaStop, 178},
    {Qt::Key_MediaTogglePlayPause, 179}, {Qt::Key_MediaPlay, 179}, {Qt::Key_LaunchMail, 180},
    {Qt::Key_Semicolon, 186},   {Qt::Key_Colon, 186},      {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},        {Qt::Key_Comma, 188},      {Qt::Key_Less, 188},
    {Qt::Key_Minus, 189},       {Qt::Key_Underscore, 189}, {Qt::Key_Period, 190},
    {Qt::Key_Greater, 190},     {Qt::Key_Slash, 191},      {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192},   {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219},   {Qt::Key_Backslash, 220},  {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221}, {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222},
});

// The keypad's operator keys, read only with Qt::KeypadModifier.
inline constexpr auto KeypadTable = std::to_array<VirtualKey>({
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107}, {Qt::Key_Comma, 108},
    {Qt::Key_Minus, 109},    {Qt::Key_Period, 110}, {Qt::Key_Slash, 111},
});

// The virtual-key number of a Qt key, 0 for a key without one.
int virtualKey(int qtKey, Qt::KeyboardModifiers modifiers);
int virtualKey(const QKeyEvent &event);

// 1 Shift, 2 Ctrl, 4 Alt, added. A modifier key going down counts itself,
// whether or not the platform already reports it held.
int modifierState(Qt::KeyboardModifiers modifiers);
int modifierState(const QKeyEvent &event);

// The character a key press types, as a code point; none for keys that type
// nothing (arrows, function keys, Delete).
std::optional<char32_t> typedCharacter(const QKeyEvent &event);

} // namespace platform
