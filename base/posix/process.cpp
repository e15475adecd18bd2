/* process.cpp - child processes on POSIX: posix_spawn, a pipe for the standard input and
 * unnamed temporary files for what is kept. Files rather than pipes: a child that writes
 * much while the caller feeds its input or waits for it never blocks on a full pipe. The
 * record and its bookkeeping are process.cpp's (process-internal.h). */
#include "base/process-internal.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>

extern char** environ;

struct SysPlatChild {
    pid_t pid = -1;
    int input = -1;  /* our end of its standard input */
    int output = -1; /* the file its standard output goes to */
    int errors = -1; /* the file its standard error goes to */
};

namespace {

std::string findProgram(const char* name)
{
    struct stat st {};
    auto runnable = [&st](const std::string& file) {
        return stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(file.c_str(), X_OK) == 0;
    };
    if (std::strchr(name, '/'))
        return runnable(name) ? name : "";
    const char* path = std::getenv("PATH");
    const std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t from = 0;
    while (from <= dirs.size()) {
        size_t to = dirs.find(':', from);
        if (to == std::string::npos)
            to = dirs.size();
        /* an empty PATH entry is the current directory */
        std::string file = to > from ? dirs.substr(from, to - from) : std::string(1, '.');
        file += '/';
        file += name;
        if (runnable(file))
            return file;
        from = to + 1;
    }
    return "";
}

/* An unnamed temporary file that no other child inherits; -1 with errno set. */
int keptFile()
{
    FILE* file = std::tmpfile();
    if (!file)
        return -1;
    const int fd = fcntl(fileno(file), F_DUPFD_CLOEXEC, 3);
    const int err = errno;
    std::fclose(file);
    errno = err;
    return fd;
}

void closeFd(int* fd)
{
    if (*fd >= 0)
        close(*fd);
    *fd = -1;
}

/* How a child that was waited for ended. */
void record(int status, int* outcome, int* code)
{
    if (WIFEXITED(status)) {
        *outcome = SYS_PROCESS_EXITED;
        *code = WEXITSTATUS(status);
    } else {
        *outcome = SYS_PROCESS_SIGNALED;
        *code = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }
}

} // namespace

std::string sysPlatProcessFind(const char* name)
{
    return findProgram(name);
}

SysPlatChild* sysPlatProcessStart(const char* const* argv, uint32_t flags, int* error)
{
    /* A path goes to the system as it is, which tells best why it cannot run. */
    const std::string program = std::strchr(argv[0], '/') ? argv[0] : findProgram(argv[0]);
    if (program.empty()) {
        *error = ENOENT;
        return nullptr;
    }
    SysPlatChild* child = new SysPlatChild;
    int inputRead = -1;
    if (flags & SYS_PROCESS_INPUT) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) {
            *error = errno;
            delete child;
            return nullptr;
        }
        inputRead = fds[0];
        child->input = fds[1];
        signal(SIGPIPE, SIG_IGN);
    }
    if (((flags & SYS_PROCESS_OUTPUT) && (child->output = keptFile()) < 0) ||
        ((flags & SYS_PROCESS_ERRORS) && (child->errors = keptFile()) < 0)) {
        *error = errno;
        closeFd(&inputRead);
        sysPlatProcessRelease(child);
        return nullptr;
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (inputRead >= 0)
        posix_spawn_file_actions_adddup2(&actions, inputRead, 0);
    if (child->output >= 0)
        posix_spawn_file_actions_adddup2(&actions, child->output, 1);
    if (child->errors >= 0)
        posix_spawn_file_actions_adddup2(&actions, child->errors, 2);
    pid_t pid = -1;
    *error = posix_spawn(&pid, program.c_str(), &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    closeFd(&inputRead);
    if (*error != 0) {
        sysPlatProcessRelease(child);
        return nullptr;
    }
    child->pid = pid;
    return child;
}

long sysPlatProcessId(const SysPlatChild* child)
{
    return static_cast<long>(child->pid);
}

int sysPlatProcessWrite(SysPlatChild* child, const void* data, size_t size)
{
    if (child->input < 0)
        return EBADF;
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = write(child->input, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return 0;
}

void sysPlatProcessCloseInput(SysPlatChild* child)
{
    closeFd(&child->input);
}

int sysPlatProcessWait(SysPlatChild* child, int32_t timeoutMs, int* outcome, int* code)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs > 0 ? timeoutMs : 0);
    std::chrono::microseconds nap(500);
    for (;;) {
        int status = 0;
        const pid_t got = waitpid(child->pid, &status, timeoutMs < 0 ? 0 : WNOHANG);
        if (got == child->pid) {
            record(status, outcome, code);
            return 0;
        }
        if (got < 0 && errno != EINTR)
            return SYS_PROCESS_FAILED;
        if (got == 0) {
            /* No system call waits for a child with a deadline everywhere: a short nap,
             * longer each time up to 10 ms, is late by little and costs nothing. */
            const Clock::time_point now = Clock::now();
            if (now >= deadline)
                return SYS_PROCESS_TIMEOUT;
            std::this_thread::sleep_for(std::min<Clock::duration>(nap, deadline - now));
            nap = std::min(nap * 2, std::chrono::microseconds(10000));
        }
    }
}

void sysPlatProcessKill(SysPlatChild* child)
{
    kill(child->pid, SIGKILL);
}

void sysPlatProcessKept(SysPlatChild* child, uint32_t stream, std::string* text)
{
    const int fd = stream == SYS_PROCESS_OUTPUT ? child->output : child->errors;
    const off_t end = fd >= 0 ? lseek(fd, 0, SEEK_END) : 0;
    text->resize(end > 0 ? static_cast<size_t>(end) : 0);
    size_t got = 0;
    while (got < text->size()) {
        const ssize_t n = pread(fd, &(*text)[got], text->size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<size_t>(n);
    }
    text->resize(got);
}

void sysPlatProcessRelease(SysPlatChild* child)
{
    if (!child)
        return;
    closeFd(&child->input);
    closeFd(&child->output);
    closeFd(&child->errors);
    delete child;
}

double SYS_ProcessAgeMs(void)
{
    /* The start time is field 22 of /proc/self/stat, in clock ticks since boot. */
    FILE* f = std::fopen("/proc/self/stat", "r");
    if (!f)
        return -1;
    char buf[1024];
    const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    buf[n] = 0;
    const char* p = std::strrchr(buf, ')'); /* the command name may hold blanks */
    if (!p)
        return -1;
    unsigned long long start = 0;
    int field = 2;
    for (const char* q = p + 1; *q; q++) {
        if (*q == ' ') {
            field++;
            if (field == 22) {
                start = std::strtoull(q + 1, nullptr, 10);
                break;
            }
        }
    }
    if (field != 22)
        return -1;
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    const double bootMs = ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
    return bootMs - static_cast<double>(start) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

uint64_t SYS_ProcessPeakBytes(void)
{
    rusage ru{};
    if (getrusage(RUSAGE_SELF, &ru) != 0 || ru.ru_maxrss < 0)
        return 0;
    return static_cast<uint64_t>(ru.ru_maxrss) * 1024u; /* Linux counts in KiB */
}
