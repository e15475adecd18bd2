// Starting the real demo executable as a child process the ways the tests need: from a
// chosen directory, under a chosen first command-line entry, found through PATH, with
// variables set or removed, standard error on a pseudo-terminal, a file-size limit; its
// output, log and exit code collected with a deadline past which it is killed. A test
// that interacts with the running child asks whether it has ended without waiting.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/test_util.h"

namespace launch {

namespace fs = std::filesystem;

using tvltest::readFile;

// Scratch space of one test program under the build's tests directory.
inline std::string scratch(const std::string& program)
{
    const char* b = std::getenv("TVL_BINARY_DIR");
    return fs::absolute(std::string(b ? b : ".") + "/tests/" + program + "_files").lexically_normal().string();
}

// A directory holding a copy of the executable and, unless `pack` is empty, a link
// "ombrel.dat" to the pack (the program finds its pack beside itself).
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
    std::string program{};              // as execvp takes it: a bare name is looked up in PATH
    std::optional<std::string> argv0{}; // the first command-line entry; none: the program
    std::vector<std::string> args{};    // after the first entry
    std::string cwd{};                  // empty: the test's own
    std::string outDir{};               // stdout.txt and stderr.txt go here
    std::string log{};                  // a file read into Result::log once the run has ended
    // Set in the child after the defaults (PATH too, which execvp then searches); no
    // value: the variable is removed.
    std::vector<std::pair<std::string, std::optional<std::string>>> env{};
    bool terminal = false; // standard error on a pseudo-terminal, read into Result::err
    long fileLimit = 0;    // bytes a file may grow to (RLIMIT_FSIZE, writes fail with EFBIG); 0: none
    // The demo keeps its assets until the process ends and its fatal paths leave through
    // exit(): under AddressSanitizer that is no leak to report, unless a test asks.
    bool leakCheck = false;
};

struct Result {
    int code = -1; // exit code, or -1 when killed or timed out
    bool timedOut = false;
    std::string out, err, log;
};

class Child {
public:
    Child() = default;
    explicit Child(Start s) : start_(std::move(s))
    {
        fs::create_directories(start_.outDir);
        int slave = -1;
        if (start_.terminal && openpty(&master_, &slave, nullptr, nullptr, nullptr) != 0)
            master_ = slave = -1;
        pid_ = fork();
        if (pid_ == 0)
            exec(slave);
        if (slave >= 0)
            close(slave);
        if (master_ >= 0)
            fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    Child(Child&& o) noexcept { *this = std::move(o); }
    Child& operator=(Child&& o) noexcept
    {
        if (this != &o) {
            stop();
            start_ = std::move(o.start_);
            pid_ = std::exchange(o.pid_, -1);
            master_ = std::exchange(o.master_, -1);
            status_ = o.status_;
            done_ = o.done_;
            tty_ = std::move(o.tty_);
        }
        return *this;
    }
    // A child still running when the test leaves (a failed assertion) is killed.
    ~Child() { stop(); }

    pid_t pid() const { return pid_; }

    // The log as the child has written it so far ("" without one).
    std::string log() const { return start_.log.empty() ? "" : readFile(start_.log); }

    // True once the child has ended; never waits.
    bool ended()
    {
        drain();
        if (!done_ && pid_ > 0 && waitpid(pid_, &status_, WNOHANG) == pid_)
            done_ = true;
        return done_ || pid_ <= 0;
    }

    // Waits for the end until the deadline, then kills the child; what it left behind.
    Result finish(int seconds)
    {
        Result r;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!ended()) {
            if (std::chrono::steady_clock::now() >= deadline) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status_, 0);
                done_ = r.timedOut = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (!r.timedOut && pid_ > 0 && WIFEXITED(status_))
            r.code = WEXITSTATUS(status_);
        r.out = readFile(start_.outDir + "/stdout.txt");
        if (master_ >= 0) {
            drain(true);
            close(master_);
            master_ = -1;
            r.err = tty_;
        } else {
            r.err = readFile(start_.outDir + "/stderr.txt");
        }
        if (!start_.log.empty())
            r.log = readFile(start_.log);
        return r;
    }

    // Ends the child at once (when it still runs).
    void stop()
    {
        if (pid_ > 0 && !ended()) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status_, 0);
            done_ = true;
        }
        if (master_ >= 0) {
            close(master_);
            master_ = -1;
        }
    }

private:
    [[noreturn]] void exec(int slave)
    {
        if (master_ >= 0)
            close(master_);
        if (!std::freopen((start_.outDir + "/stdout.txt").c_str(), "w", stdout))
            _exit(97);
        if (slave >= 0)
            dup2(slave, 2);
        else if (!std::freopen((start_.outDir + "/stderr.txt").c_str(), "w", stderr))
            _exit(97);
        if (!start_.cwd.empty() && chdir(start_.cwd.c_str()) != 0)
            _exit(97);
        setenv("ALSOFT_DRIVERS", "null", 1);
        setenv("TVL_NONINTERACTIVE", "1", 1);
        if (!start_.leakCheck) {
            const char* asan = std::getenv("ASAN_OPTIONS");
            setenv("ASAN_OPTIONS", asan ? (std::string(asan) + ":detect_leaks=0").c_str() : "detect_leaks=0", 1);
        }
        for (const auto& [k, v] : start_.env)
            v ? setenv(k.c_str(), v->c_str(), 1) : unsetenv(k.c_str());
        if (start_.fileLimit > 0) {
            // A full disk as a write sees it: EFBIG instead of the signal.
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{static_cast<rlim_t>(start_.fileLimit), static_cast<rlim_t>(start_.fileLimit)};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        std::vector<char*> argv{const_cast<char*>(start_.argv0 ? start_.argv0->c_str() : start_.program.c_str())};
        for (std::string& a : start_.args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execvp(start_.program.c_str(), argv.data());
        _exit(98);
    }

    // Keeps the terminal drained so the child never blocks on it; at the end, what is
    // still buffered (briefly: a program the child started may hold the terminal open).
    void drain(bool last = false)
    {
        if (master_ < 0)
            return;
        pollfd p{master_, POLLIN, 0};
        char buf[4096];
        while (poll(&p, 1, last ? 100 : 0) > 0 && (p.revents & POLLIN)) {
            const ssize_t n = read(master_, buf, sizeof buf);
            if (n <= 0)
                break;
            tty_.append(buf, static_cast<size_t>(n));
        }
    }

    Start start_;
    pid_t pid_ = -1;
    int master_ = -1; // the pseudo-terminal's side of ours
    int status_ = 0;
    bool done_ = false;
    std::string tty_; // what came through the terminal
};

// Starts the program and waits for its end (killed past the deadline).
inline Result run(const Start& s, int seconds)
{
    return Child(s).finish(seconds);
}

} // namespace launch
