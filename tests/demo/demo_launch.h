// Starting the real demo executable the ways a user or a launcher does: from a chosen
// directory, under a chosen first command-line entry, found through PATH; its output
// and exit code collected with a time limit.
#pragma once

#include "tests/support/child_wait.h"
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/test_util.h"
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace launch {

namespace fs = std::filesystem;

using tvltest::readFile;
// Scratch space of one test program under the build's tests directory.
inline std::string scratch(const std::string& program)
{
    const char* b = std::getenv("TVL_BINARY_DIR");
    return fs::absolute(std::string(b ? b : ".") + "/tests/" + program + "_files").lexically_normal().string();
}

// A directory holding a copy of the executable and a link "ombrel.dat" to the pack.
inline void stageProgram(const std::string& dir, const std::string& exe, const std::string& pack)
{
    fs::create_directories(dir);
    fs::copy_file(exe, dir + "/ombrel", fs::copy_options::overwrite_existing);
    if (!pack.empty()) {
        fs::remove(dir + "/ombrel.dat");
        fs::create_symlink(fs::absolute(pack), dir + "/ombrel.dat");
    }
}

struct Start {
    std::string program; // as execvp takes it: a bare name is looked up in PATH
    std::string argv0;   // the first command-line entry the program receives
    std::string cwd;
    std::vector<std::string> args;
    std::vector<std::pair<std::string, std::string>> env; // set in the child
    std::string outDir;                                   // stdout.txt and stderr.txt go here
};

struct Result {
    int code = -1; // exit code, or -1 when killed or timed out
    bool timedOut = false;
    std::string out, err;
};

inline Result run(const Start& s, int seconds)
{
    fs::create_directories(s.outDir);
    const pid_t pid = fork();
    if (pid == 0) {
        if (!std::freopen((s.outDir + "/stdout.txt").c_str(), "w", stdout) ||
            !std::freopen((s.outDir + "/stderr.txt").c_str(), "w", stderr) || chdir(s.cwd.c_str()) != 0)
            _exit(97);
        setenv("ALSOFT_DRIVERS", "null", 1);
        setenv("TVL_NONINTERACTIVE", "1", 1);
        // The demo keeps its assets until the process ends: not a leak to report.
        const char* asan = std::getenv("ASAN_OPTIONS");
        setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
        for (const auto& [k, v] : s.env)
            setenv(k.c_str(), v.c_str(), 1);
        std::vector<std::string> args = s.args;
        std::vector<char*> argv{const_cast<char*>(s.argv0.c_str())};
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execvp(s.program.c_str(), argv.data());
        _exit(98);
    }
    Result r;
    const tvltest::ChildEnd end = tvltest::waitChild(pid, seconds);
    r.code = end.code;
    r.timedOut = end.timedOut;
    r.out = readFile(s.outDir + "/stdout.txt");
    r.err = readFile(s.outDir + "/stderr.txt");
    return r;
}

} // namespace launch
