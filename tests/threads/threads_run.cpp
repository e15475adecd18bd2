// Child processes for the thread tests: fork, exec, a deadline, output kept in files.
#include "threads_run.h"
#include "tests/support/child_wait.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace threads {

namespace {
// Each run sends the child's two output streams to files in its directory and reads them back
// after the wait, so there is no pipe that could fill up and block the child. The captured error
// text is what the sanitizer check searches.
std::string slurp(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
} // namespace

Run run(const std::vector<std::string>& argv, const std::string& dir, int seconds, const std::vector<std::string>& env)
{
    const std::string outName = dir + "/.stdout", errName = dir + "/.stderr";
    const pid_t pid = fork();
    if (pid == 0) {
        // Paths built on an absolute dir, such as scratch returns, still hold after the chdir.
        // Code 97 marks a failed setup, 98 a failed exec.
        if (chdir(dir.c_str()) != 0 || !std::freopen(outName.c_str(), "w", stdout) ||
            !std::freopen(errName.c_str(), "w", stderr))
            _exit(97);
        // putenv keeps the pointer it is given; the strings in env live until exec or _exit.
        for (const std::string& kv : env)
            putenv(const_cast<char*>(kv.c_str()));
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(98);
    }
    Run r;
    const tvltest::ChildEnd end = tvltest::waitChild(pid, seconds);
    r.code = end.code;
    r.timedOut = end.timedOut;
    r.out = slurp(outName);
    r.err = slurp(errName);
    return r;
}

bool raceReported(const std::string& err)
{
    return err.find("ThreadSanitizer") != std::string::npos;
}

std::string scratch(const std::string& name)
{
    const std::string dir = fs::absolute(name + "_files").string();
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

} // namespace threads
