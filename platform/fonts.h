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

} // namespace platform
