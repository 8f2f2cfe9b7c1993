#pragma once
#include <QFont>

namespace platform {

// Maps the font families that the windows name ("宋体", "隶书", "Verdana",
// "Comic Sans MS", "Fixedsys") to installed fonts of the same style, Simplified
// Chinese forms first. Call once after the application object exists.
void installFontSubstitutions();

// The usual font of the Chinese texts: 宋体 at the given point size.
QFont songTi(int pointSize = 12);

} // namespace platform
