// The demo's immediate end.
#pragma once

// Ends the process at once (no shutdown procedures, no static destructors), with the
// display mode and the screen saver as the program found them.
[[noreturn]] void DemoExit(int code);
