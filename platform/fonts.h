// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Tovu

#pragma once
#include <QFont>

namespace platform {

// Reads the system's font configuration on a thread of its own, so that it
// overlaps the start of the application object; the first use of a font
// would otherwise read it on the spot. installFontSubstitutions() waits for
// it to finish. Call at most once, before the application object exists.
void startReadingFontConfiguration();

// Maps the font families that the windows name ("宋体", "隶书", "Verdana",
// "Comic Sans MS", "Fixedsys") to installed fonts of the same style, Simplified
// Chinese forms first. Call once after the application object exists.
void installFontSubstitutions();

// The usual font of the Chinese texts: 宋体 at the given point size.
QFont songTi(int pointSize = 12);

// Makes font the application's font for every widget class, and keeps it so:
// whatever a platform theme or a later QApplication::setFont sets, for all
// classes or for one (menus, message boxes, labels), is put back before the
// change reaches a window, at start-up and whenever the theme changes. The
// windows are laid out in fixed pixels, so no other font may reach them.
void pinApplicationFont(const QFont &font);

} // namespace platform
