// Waits for a child process with a deadline; a child past it is killed. Shared by the
// tests that run the programs as child processes.
#pragma once

#include <chrono>
#include <csignal>
#include <thread>

#include <sys/types.h>
#include <sys/wait.h>

namespace tvltest {

struct ChildEnd {
    int code = -1; // exit code; -1 when killed by a signal or the deadline
    bool timedOut = false;
};

inline ChildEnd waitChild(pid_t pid, int seconds)
{
    ChildEnd end;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (waitpid(pid, &status, WNOHANG) != pid) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            end.timedOut = true;
            return end;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (WIFEXITED(status))
        end.code = WEXITSTATUS(status);
    return end;
}

} // namespace tvltest
