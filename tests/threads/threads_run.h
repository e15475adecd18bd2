// Runs a program of this build as a child with a time limit and keeps what it printed;
// says whether ThreadSanitizer reported anything.
#pragma once

#include <string>
#include <vector>

namespace threads {

struct Run {
    int code = -1; // exit code; -1 when killed by a signal or the time limit
    bool timedOut = false;
    std::string out, err; // standard output and error
};

// argv[0] is the program's path; the child runs in `dir` with `env` ("K=V") added.
Run run(const std::vector<std::string>& argv, const std::string& dir, int seconds,
        const std::vector<std::string>& env = {});

// True when the text holds a ThreadSanitizer report.
bool raceReported(const std::string& err);

// A fresh, empty scratch directory under the tests' working directory.
std::string scratch(const std::string& name);

} // namespace threads
