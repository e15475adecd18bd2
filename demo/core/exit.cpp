// The demo's immediate end: the screen as the program found it, then the process ends.
#include "demo/core/exit.h"

#include <cstdio>
#include <cstdlib>

#include "wm/wm.h"

void DemoExit(int code)
{
    wmRestoreScreen();
    std::fflush(nullptr);
    std::_Exit(code);
}
