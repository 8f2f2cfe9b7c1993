#pragma once

namespace platform {

// Sounds the system bell.
void beep();
// How many beeps the program asked for; tests read it.
int beepCount();

} // namespace platform
