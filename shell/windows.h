#pragma once
class Launcher;

// Registers the About window and the four games under their command numbers.
void registerToolboxWindows(Launcher &launcher);
