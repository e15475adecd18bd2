// The demo's command line: the options it knows, their check and the help text.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// What the start-up learnt from the command line and before the program moved to its
// own directory.
struct DemoOptions {
    int32_t demoDebug = 0; // the "debug" option
    // The fast path of the drawing (specialised programs, invisible layers left out, the
    // dreams pass, decoding ahead); false with -no-fastpath.
    bool fastPath = true;
    // The current directory when the program was started (it then moves to its own).
    char demoLaunchDir[4096] = "";
};
DemoOptions& demoOptions(void);

// Checks the command line against the options the program knows. Returns -1 when the
// program may go on, otherwise the exit code (0 after the help text, 1 after a message).
int DemoCheckOptions(int argc, char** argv);
void DemoPrintHelp(void);

// A path from the command line as the program opens it: a relative one is taken from
// where the program was started, not from the folder it moved to.
std::string DemoLaunchPath(const std::string& path);
// The folder of -data as the program should open it (no trailing slash), or "" without
// the option.
std::string DemoDataDir(void);

// "WxH" with 16 <= W, H <= 8192 (the value of "size").
bool DemoParseSize(const char* text, int32_t* width, int32_t* height);

// What a path names, following links, for the start-up's messages: whether it is there
// (`missing` when the system says so; else `why`), a file or a folder, and whether it
// can be read (a folder: listed); `why` holds the system's reason when not.
struct DemoPathInfo {
    bool missing = false;
    bool file = false;
    bool folder = false;
    bool readable = false;
    std::string why;
};
DemoPathInfo DemoProbePath(const std::string& path);
// A UTF-8 name as the system's path (wide on Windows).
std::filesystem::path DemoSystemPath(const std::string& utf8);
