// The demo's command line: the options it knows, their check and the help text.
#pragma once

#include <cstdint>

// What the start-up learnt from the command line and before the program moved to its
// own directory.
struct DemoOptions {
    int32_t demoDebug = 0; // the "debug" option
    // The current directory when the program was started (it then moves to its own).
    char demoLaunchDir[4096] = "";
};
DemoOptions& demoOptions(void);

// Checks the command line against the options the program knows. Returns -1 when the
// program may go on, otherwise the exit code (0 after the help text, 1 after a message).
int DemoCheckOptions(int argc, char** argv);
void DemoPrintHelp(void);

// "WxH" with 16 <= W, H <= 8192 (the value of "size").
bool CaptureParseSize(const char* text, int32_t* width, int32_t* height);
