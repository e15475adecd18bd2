/* process.cpp - child processes on POSIX: posix_spawn, a pipe for the standard input and
 * unnamed temporary files for what is kept. Files rather than pipes: a child that writes
 * much while the caller feeds its input or waits for it never blocks on a full pipe. */
#include "base/sys_process.h"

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

#include "base/sys_mem.h"

extern char** environ;

struct SYS_Process_s {
    pid_t pid = -1;
    bool ended = false; /* waited for: outcome and code hold */
    int outcome = SYS_PROCESS_FAILED;
    int code = 0;
    int input = -1;  /* our end of its standard input */
    int output = -1; /* the file its standard output goes to */
    int errors = -1; /* the file its standard error goes to */
    std::string text;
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

const char* readKept(SYS_Process_t* process, int fd, size_t* size)
{
    process->text.clear();
    const off_t end = fd >= 0 ? lseek(fd, 0, SEEK_END) : 0;
    process->text.resize(end > 0 ? static_cast<size_t>(end) : 0);
    size_t got = 0;
    while (got < process->text.size()) {
        const ssize_t n = pread(fd, &process->text[got], process->text.size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<size_t>(n);
    }
    process->text.resize(got);
    if (size)
        *size = got;
    return process->text.c_str();
}

void record(SYS_Process_t* process, int status)
{
    process->ended = true;
    if (WIFEXITED(status)) {
        process->outcome = SYS_PROCESS_EXITED;
        process->code = WEXITSTATUS(status);
    } else {
        process->outcome = SYS_PROCESS_SIGNALED;
        process->code = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }
}

} // namespace

char* SYS_ProcessFind(const char* name)
{
    if (!name || !*name)
        return nullptr;
    const std::string file = findProgram(name);
    return file.empty() ? nullptr : SYS_StrDup(file.c_str());
}

SYS_Process_t* SYS_ProcessStart(const char* const* argv, uint32_t flags, int* error)
{
    int unused = 0;
    int& err = error ? *error : unused;
    err = 0;
    if (!argv || !argv[0] || !*argv[0]) {
        err = EINVAL;
        return nullptr;
    }
    /* A path goes to the system as it is, which tells best why it cannot run. */
    const std::string program = std::strchr(argv[0], '/') ? argv[0] : findProgram(argv[0]);
    if (program.empty()) {
        err = ENOENT;
        return nullptr;
    }
    SYS_Process_t* process = new SYS_Process_t;
    int inputRead = -1;
    if (flags & SYS_PROCESS_INPUT) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) {
            err = errno;
            delete process;
            return nullptr;
        }
        inputRead = fds[0];
        process->input = fds[1];
        signal(SIGPIPE, SIG_IGN);
    }
    if (((flags & SYS_PROCESS_OUTPUT) && (process->output = keptFile()) < 0) ||
        ((flags & SYS_PROCESS_ERRORS) && (process->errors = keptFile()) < 0)) {
        err = errno;
        closeFd(&inputRead);
        SYS_Process_t* dropped = process;
        SYS_ProcessFree(&dropped);
        return nullptr;
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (inputRead >= 0)
        posix_spawn_file_actions_adddup2(&actions, inputRead, 0);
    if (process->output >= 0)
        posix_spawn_file_actions_adddup2(&actions, process->output, 1);
    if (process->errors >= 0)
        posix_spawn_file_actions_adddup2(&actions, process->errors, 2);
    pid_t pid = -1;
    err = posix_spawn(&pid, program.c_str(), &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    closeFd(&inputRead);
    if (err != 0) {
        SYS_ProcessFree(&process);
        return nullptr;
    }
    process->pid = pid;
    return process;
}

long SYS_ProcessId(const SYS_Process_t* process)
{
    return process ? static_cast<long>(process->pid) : -1;
}

int SYS_ProcessWrite(SYS_Process_t* process, const void* data, size_t size)
{
    if (!process || process->input < 0)
        return EBADF;
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = write(process->input, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return 0;
}

void SYS_ProcessCloseInput(SYS_Process_t* process)
{
    if (process)
        closeFd(&process->input);
}

int SYS_ProcessWait(SYS_Process_t* process, int32_t timeoutMs, int* code)
{
    if (!process || process->pid < 0)
        return SYS_PROCESS_FAILED;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs > 0 ? timeoutMs : 0);
    std::chrono::microseconds nap(500);
    while (!process->ended) {
        int status = 0;
        const pid_t got = waitpid(process->pid, &status, timeoutMs < 0 ? 0 : WNOHANG);
        if (got == process->pid) {
            record(process, status);
            break;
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
    if (code)
        *code = process->code;
    return process->outcome;
}

int SYS_ProcessKill(SYS_Process_t* process, int* code)
{
    if (!process || process->pid < 0)
        return SYS_PROCESS_FAILED;
    if (!process->ended)
        kill(process->pid, SIGKILL);
    return SYS_ProcessWait(process, -1, code);
}

const char* SYS_ProcessOutput(SYS_Process_t* process, size_t* size)
{
    if (!process) {
        if (size)
            *size = 0;
        return "";
    }
    return readKept(process, process->output, size);
}

const char* SYS_ProcessErrors(SYS_Process_t* process, size_t* size)
{
    if (!process) {
        if (size)
            *size = 0;
        return "";
    }
    return readKept(process, process->errors, size);
}

void SYS_ProcessFree(SYS_Process_t** process)
{
    if (!process || !*process)
        return;
    SYS_Process_t* p = *process;
    closeFd(&p->input);
    SYS_ProcessKill(p, nullptr);
    closeFd(&p->output);
    closeFd(&p->errors);
    delete p;
    *process = nullptr;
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
