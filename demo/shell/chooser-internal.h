// What the chooser's dialog on each system (sdl/chooser.cpp, win32/chooser.cpp) shares
// with chooser.cpp.
#pragma once

#include <cstddef>

#include "demo/shell/chooser.h"

// Ends the program at once with that code (leaving or closing the dialog).
[[noreturn]] void ChooserEnd(int code);
// The display button's text: "display N of M  >".
void ChooserDisplayLabel(char* text, size_t size);
// How many displays the system has: the display choice cycles through them, and a
// remembered display that is not there becomes the first.
void ChooserSetDisplays(int count);
// The log lines once the dialog shows (its preset), and once the viewer chose: the
// choice, and the program's end when the viewer left.
void ChooserLogShown(void);
void ChooserFinish(ChooserOutcome outcome);
