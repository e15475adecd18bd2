// startup_util.h - helpers of the start-up tests: scratch directories, files, and a
// command line for SYS_BaseInit that turns the log on into a file of the test's own.
#pragma once

#include <string>
#include <vector>

// A fresh directory under the build's test directory, removed by the destructor.
struct ScratchDir {
    std::string path;
    explicit ScratchDir(const std::string& name);
    ~ScratchDir();
    std::string file(const std::string& name) const { return path + "/" + name; }
};

std::string readText(const std::string& path);
void writeText(const std::string& path, const std::string& text);

// Owns argv-style strings for SYS_BaseInit.
struct CommandLine {
    std::vector<std::string> args;
    std::vector<char*> argv;
    explicit CommandLine(std::vector<std::string> a);
    int argc() const { return static_cast<int>(args.size()); }
    char** data() { return argv.data(); }
};

// "prog -v -debug-log <log>" followed by the extra entries.
CommandLine logCommandLine(const std::string& log, std::vector<std::string> extra = {});

// Position of needle in text at or after from, or npos; for ordered checks of log lines.
size_t findFrom(const std::string& text, const std::string& needle, size_t from);

// Makes the death tests that follow run in a freshly started copy of the test program, so
// that state left by earlier tests (a detected processor, registered slots) never leaks
// into them. Called first in each death test.
void freshDeathTests();
