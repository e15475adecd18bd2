// The window module's state and the part of it each system's twin (sdl/window.cpp,
// win32/window.cpp) shares with window.cpp.
#pragma once

#include <cstdint>

#include "demo/shell/window.h"

// The two structs the window shares, and its own.
struct DemoWindowState {
    DemoScreen screen;
    DemoClock clock;
    int32_t drawableWidth = 0;
    int32_t drawableHeight = 0;
    DemoKeyHandler keyHandler = nullptr; // the playback controls, when on
};
DemoWindowState& demoWindowState(void);

// The drawable's pixel size as the system reports it (0 when it cannot tell: W x H is
// taken); a change is logged.
void DemoWindowSetDrawable(int32_t width, int32_t height);
