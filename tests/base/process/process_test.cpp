// Child processes with real programs: exit codes and signals, a program that is not
// there, the PATH lookup, kept standard output and error (more than a pipe holds), the
// input pipe (through cat, to a child that quit, not leaked into other children), and a
// deadline that a child outlives.
#include "base/sys_mem.h"
#include "base/sys_process.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A started child, released whatever the test's outcome.
struct Child {
    explicit Child(std::vector<const char*> args, uint32_t flags = 0)
    {
        args.push_back(nullptr);
        process = SYS_ProcessStart(args.data(), flags, &error);
    }
    ~Child() { SYS_ProcessFree(&process); }
    SYS_Process_t* process = nullptr;
    int error = -1;
};

std::string output(SYS_Process_t* p)
{
    size_t size = 0;
    const char* text = SYS_ProcessOutput(p, &size);
    return std::string(text, size);
}

// A PATH of its own for one test.
struct PathScope {
    explicit PathScope(const char* path)
    {
        const char* old = std::getenv("PATH");
        had = old != nullptr;
        saved = old ? old : "";
        if (path)
            setenv("PATH", path, 1);
        else
            unsetenv("PATH");
    }
    ~PathScope()
    {
        if (had)
            setenv("PATH", saved.c_str(), 1);
        else
            unsetenv("PATH");
    }
    bool had;
    std::string saved;
};

TEST(Process, OutcomesOfPrograms)
{
    const struct {
        std::vector<const char*> args;
        int outcome, code;
    } cases[] = {
        {{"/bin/true"}, SYS_PROCESS_EXITED, 0},
        {{"/bin/false"}, SYS_PROCESS_EXITED, 1},
        {{"/bin/sh", "-c", "exit 3"}, SYS_PROCESS_EXITED, 3},
        {{"/bin/sh", "-c", "exit 255"}, SYS_PROCESS_EXITED, 255},
        {{"/bin/sh", "-c", "kill -TERM $$"}, SYS_PROCESS_SIGNALED, SIGTERM},
        {{"sh", "-c", "exit 7"}, SYS_PROCESS_EXITED, 7}, // a bare name, through PATH
    };
    for (const auto& c : cases) {
        Child child(c.args);
        ASSERT_NE(child.process, nullptr) << c.args[0];
        EXPECT_GT(SYS_ProcessId(child.process), 0);
        int code = -1;
        EXPECT_EQ(SYS_ProcessWait(child.process, 10000, &code), c.outcome) << c.args.back();
        EXPECT_EQ(code, c.code) << c.args.back();
        // An ended child keeps its outcome.
        code = -1;
        EXPECT_EQ(SYS_ProcessWait(child.process, 0, &code), c.outcome);
        EXPECT_EQ(code, c.code);
    }
}

TEST(Process, ProgramsThatCannotStart)
{
    PathScope path("/bin:/usr/bin");
    const struct {
        const char* name;
        int error;
    } cases[] = {
        {"/nonexistent/program", ENOENT}, {"/etc/passwd", EACCES}, {"/bin", EACCES},
    };
    for (const auto& c : cases) {
        Child child({c.name});
        EXPECT_EQ(child.process, nullptr) << c.name;
        EXPECT_EQ(child.error, c.error) << c.name;
    }
    Child none({""});
    EXPECT_EQ(none.process, nullptr);
    EXPECT_EQ(none.error, EINVAL);
    EXPECT_EQ(SYS_ProcessStart(nullptr, 0, nullptr), nullptr);
    EXPECT_EQ(SYS_ProcessWait(nullptr, 0, nullptr), SYS_PROCESS_FAILED);
    EXPECT_EQ(SYS_ProcessKill(nullptr, nullptr), SYS_PROCESS_FAILED);
}

TEST(Process, FindAlongPath)
{
    // A scratch folder with one executable and one plain file of the same kind of name.
    char dir[] = "/tmp/tvl_process_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string tool = std::string(dir) + "/tvl-tool", plain = std::string(dir) + "/tvl-plain";
    std::ofstream(tool) << "#!/bin/sh\nexit 5\n";
    std::ofstream(plain) << "not a program\n";
    ASSERT_EQ(chmod(tool.c_str(), 0755), 0);
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(chdir(dir), 0);
    const std::string binThenDir = std::string("/bin:") + dir;

    const struct {
        const char* path; // null: PATH unset
        const char* name;
        std::string want; // "" : none
    } cases[] = {
        {"/nonexistent:/bin", "sh", "/bin/sh"},
        {binThenDir.c_str(), "tvl-tool", tool},
        {"/bin", "tvl-tool", ""},
        {"/bin::/usr/bin", "tvl-tool", "./tvl-tool"}, // an empty entry is the current folder
        {"", "tvl-tool", "./tvl-tool"},
        {dir, "tvl-plain", ""}, // not executable
        {nullptr, "sh", "/usr/bin/sh"},
        {"/nonexistent", "/bin/sh", "/bin/sh"}, // a name with a "/" is taken as it is
        {"/bin", "", ""},
    };
    for (const auto& c : cases) {
        PathScope path(c.path);
        char* found = SYS_ProcessFind(c.name);
        EXPECT_EQ(found ? std::string(found) : std::string(), c.want) << (c.path ? c.path : "(unset)") << " " << c.name;
        SYS_MemFree(&found);
    }
    {
        PathScope path(dir);
        Child child({"tvl-tool"});
        ASSERT_NE(child.process, nullptr);
        int code = -1;
        EXPECT_EQ(SYS_ProcessWait(child.process, 10000, &code), SYS_PROCESS_EXITED);
        EXPECT_EQ(code, 5);
    }
    ASSERT_EQ(chdir(cwd), 0);
    unlink(tool.c_str());
    unlink(plain.c_str());
    rmdir(dir);
}

TEST(Process, KeptOutputAndErrors)
{
    const struct {
        std::vector<const char*> args;
        uint32_t flags;
        std::string out, err;
    } cases[] = {
        {{"/bin/sh", "-c", "printf 'one\\ntwo'; printf 'oops\\n' >&2"},
         SYS_PROCESS_OUTPUT | SYS_PROCESS_ERRORS,
         "one\ntwo",
         "oops\n"},
        {{"/bin/sh", "-c", "printf out; printf err >&2"}, SYS_PROCESS_ERRORS, "", "err"},
        {{"/bin/true"}, SYS_PROCESS_OUTPUT, "", ""},
        // More than a pipe holds, written before anyone reads: the child does not block.
        {{"/bin/sh", "-c", "head -c 300000 /dev/zero | tr '\\0' x"}, SYS_PROCESS_OUTPUT, std::string(300000, 'x'), ""},
    };
    for (const auto& c : cases) {
        Child child(c.args, c.flags);
        ASSERT_NE(child.process, nullptr);
        int code = -1;
        ASSERT_EQ(SYS_ProcessWait(child.process, 10000, &code), SYS_PROCESS_EXITED) << c.args.back();
        EXPECT_EQ(code, 0);
        EXPECT_EQ(output(child.process), c.out) << c.args.back();
        size_t size = 0;
        const char* err = SYS_ProcessErrors(child.process, &size);
        EXPECT_EQ(std::string(err, size), c.err) << c.args.back();
    }
}

TEST(Process, DeadlineAndKill)
{
    Child child({"/bin/sh", "-c", "exec sleep 30"});
    ASSERT_NE(child.process, nullptr);
    const Clock::time_point t0 = Clock::now();
    int code = -1;
    EXPECT_EQ(SYS_ProcessWait(child.process, 200, &code), SYS_PROCESS_TIMEOUT);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    EXPECT_GE(ms, 200);
    EXPECT_LT(ms, 5000); // nowhere near the child's own end
    EXPECT_EQ(SYS_ProcessWait(child.process, 0, &code), SYS_PROCESS_TIMEOUT);
    const pid_t pid = static_cast<pid_t>(SYS_ProcessId(child.process));
    EXPECT_EQ(kill(pid, 0), 0); // still there
    EXPECT_EQ(SYS_ProcessKill(child.process, &code), SYS_PROCESS_SIGNALED);
    EXPECT_EQ(code, SIGKILL);
    EXPECT_EQ(kill(pid, 0), -1); // ended and waited for: no such process any more
    EXPECT_EQ(errno, ESRCH);
    EXPECT_EQ(SYS_ProcessKill(child.process, &code), SYS_PROCESS_SIGNALED); // once is enough
    EXPECT_EQ(code, SIGKILL);
}

TEST(Process, FreeEndsAChildThatStillRuns)
{
    SYS_Process_t* p = nullptr;
    {
        const char* args[] = {"/bin/sh", "-c", "exec sleep 30", nullptr};
        p = SYS_ProcessStart(args, 0, nullptr);
    }
    ASSERT_NE(p, nullptr);
    const pid_t pid = static_cast<pid_t>(SYS_ProcessId(p));
    SYS_ProcessFree(&p);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(kill(pid, 0), -1);
    EXPECT_EQ(errno, ESRCH);
}

TEST(Process, InputPipe)
{
    // Through cat and back: more than a pipe holds, so the writes wait for it to read.
    std::string sent;
    for (int i = 0; sent.size() < 200000; ++i)
        sent += "line " + std::to_string(i) + "\n";
    {
        Child cat({"/bin/cat"}, SYS_PROCESS_INPUT | SYS_PROCESS_OUTPUT);
        ASSERT_NE(cat.process, nullptr);
        EXPECT_EQ(SYS_ProcessWrite(cat.process, sent.data(), sent.size()), 0);
        SYS_ProcessCloseInput(cat.process);
        EXPECT_EQ(SYS_ProcessWrite(cat.process, "x", 1), EBADF);
        int code = -1;
        ASSERT_EQ(SYS_ProcessWait(cat.process, 10000, &code), SYS_PROCESS_EXITED);
        EXPECT_EQ(code, 0);
        EXPECT_EQ(output(cat.process), sent);
    }
    // A child that quit without reading: EPIPE, and this process goes on.
    {
        Child quitter({"/bin/true"}, SYS_PROCESS_INPUT);
        ASSERT_NE(quitter.process, nullptr);
        ASSERT_EQ(SYS_ProcessWait(quitter.process, 10000, nullptr), SYS_PROCESS_EXITED);
        EXPECT_EQ(SYS_ProcessWrite(quitter.process, sent.data(), sent.size()), EPIPE);
    }
    // Without an input pipe there is nothing to write into.
    {
        Child none({"/bin/true"});
        ASSERT_NE(none.process, nullptr);
        EXPECT_EQ(SYS_ProcessWrite(none.process, "x", 1), EBADF);
    }
}

// Our end of one child's input must not be inherited by a child started later: cat would
// then never read the end of its input while that other child runs.
TEST(Process, InputNotLeakedIntoOtherChildren)
{
    Child cat({"/bin/cat"}, SYS_PROCESS_INPUT | SYS_PROCESS_OUTPUT);
    ASSERT_NE(cat.process, nullptr);
    Child other({"/bin/sh", "-c", "exec sleep 30"});
    ASSERT_NE(other.process, nullptr);
    EXPECT_EQ(SYS_ProcessWrite(cat.process, "abc", 3), 0);
    SYS_ProcessCloseInput(cat.process);
    EXPECT_EQ(SYS_ProcessWait(cat.process, 5000, nullptr), SYS_PROCESS_EXITED);
    EXPECT_EQ(output(cat.process), "abc");
}

} // namespace
