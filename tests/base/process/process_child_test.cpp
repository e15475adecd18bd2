// Child processes on every platform, with a small program of our own as the child
// (process_child.cpp): exit codes, arguments that need quoting on their way through a
// command line, the PATH lookup, kept output and errors (more than a pipe holds), the
// input pipe, a deadline the child outlives, and the kill.
#include "base/sys_mem.h"
#include "base/sys_process.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <unistd.h>
#endif

namespace {

using Clock = std::chrono::steady_clock;

#ifdef _WIN32
const char kListSep = ';';
const char* const kChildFile = "base_process_child.exe";
#else
const char kListSep = ':';
const char* const kChildFile = "base_process_child";
#endif

// The folder of this test program, where the child program is built too.
std::string programDir()
{
#ifdef _WIN32
    wchar_t wide[4096];
    const DWORD n = GetModuleFileNameW(nullptr, wide, 4096);
    char text[8192];
    // The count n leaves out the terminating zero, so bytes is exactly the text's length. A failed
    // conversion returns 0 and the path stays empty.
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(n), text, sizeof text, nullptr, nullptr);
    std::string path(text, bytes > 0 ? static_cast<size_t>(bytes) : 0);
    return path.substr(0, path.find_last_of("\\/"));
#else
    char text[4096];
    // readlink returns the length, or -1 on failure, and writes no terminating zero, so the string
    // is built from n.
    const ssize_t n = readlink("/proc/self/exe", text, sizeof text - 1);
    std::string path(text, n > 0 ? static_cast<size_t>(n) : 0);
    return path.substr(0, path.rfind('/'));
#endif
}

std::string childPath()
{
    return programDir() + "/" + kChildFile;
}

bool alive(long pid)
{
#ifdef _WIN32
    HANDLE h = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
    if (!h)
        return false;
    // An ended process can still be opened while somebody holds a handle to it. The handle becomes
    // signaled at the end, so a wait of 0 ms that times out means that the process still runs.
    const bool running = WaitForSingleObject(h, 0) == WAIT_TIMEOUT;
    CloseHandle(h);
    return running;
#else
    // Signal 0 only tests whether the pid exists. An ended child that nobody waited for still
    // counts, so false also shows that it was reaped.
    return kill(static_cast<pid_t>(pid), 0) == 0;
#endif
}

void setEnv(const char* name, const char* value)
{
#ifdef _WIN32
    // An empty value removes the name from the C runtime's environment, a null one from the
    // system's. Both are set so that a reader of either sees the same.
    _putenv_s(name, value ? value : "");
    SetEnvironmentVariableA(name, value);
#else
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
#endif
}

// A started child, released whatever the test's outcome.
struct Child {
    // The steps follow the program: Child({"exit", "3"}) passes childPath(), "exit", "3" and a
    // null. A bare program name in place of the default goes through the PATH lookup.
    explicit Child(std::vector<std::string> steps, uint32_t flags = 0, std::string program = childPath())
    {
        args.push_back(std::move(program));
        for (auto& s : steps)
            args.push_back(std::move(s));
        // The pointers are collected only once args is complete: a push_back that makes it grow
        // moves the strings and would leave earlier pointers dangling.
        std::vector<const char*> argv;
        for (const auto& a : args)
            argv.push_back(a.c_str());
        argv.push_back(nullptr);
        process = SYS_ProcessStart(argv.data(), flags, &error);
    }
    // Freeing also ends a child that still runs, so an ASSERT that leaves a test early leaves no
    // 30-second sleeper behind.
    ~Child() { SYS_ProcessFree(&process); }
    std::string output() const
    {
        size_t size = 0;
        const char* text = SYS_ProcessOutput(process, &size);
        return std::string(text, size);
    }
    std::string errors() const
    {
        size_t size = 0;
        const char* text = SYS_ProcessErrors(process, &size);
        return std::string(text, size);
    }
    std::vector<std::string> args;
    SYS_Process_t* process = nullptr;
    // No errno value is -1, so a test that finds ENOENT here knows that SYS_ProcessStart wrote it.
    int error = -1;
};

TEST(ProcessChild, ExitCodes)
{
    for (const int want : {0, 1, 3, 255}) {
        Child child({"exit", std::to_string(want)});
        ASSERT_NE(child.process, nullptr) << child.error;
        EXPECT_GT(SYS_ProcessId(child.process), 0);
        int code = -1;
        EXPECT_EQ(SYS_ProcessWait(child.process, 20000, &code), SYS_PROCESS_EXITED);
        EXPECT_EQ(code, want);
        code = -1; // an ended child keeps its outcome
        EXPECT_EQ(SYS_ProcessWait(child.process, 0, &code), SYS_PROCESS_EXITED);
        EXPECT_EQ(code, want);
    }
}

TEST(ProcessChild, ArgumentsArriveUnchanged)
{
    // Blanks, quotes and backslashes in every position a command line treats specially.
    const std::vector<std::string> args = {
        "plain",
        "two words",
        "",
        "a\"quote",
        "\"",
        "ends\\",
        "ends in blank \\",
        "\\\\server\\share\\",
        "back\\\"quote",
        "tab\there",
        "new\nline",
        "caf\xc3\xa9 \xe2\x82\xac",
        "--opt=\"x y\"",
    };
    std::vector<std::string> steps = {"args"};
    steps.insert(steps.end(), args.begin(), args.end());
    Child child(steps, SYS_PROCESS_OUTPUT);
    ASSERT_NE(child.process, nullptr) << child.error;
    ASSERT_EQ(SYS_ProcessWait(child.process, 20000, nullptr), SYS_PROCESS_EXITED);
    // The child prints its step word too, then a bracketed line for each text. The brackets show
    // blanks at the ends, and the empty argument comes out as [].
    std::string want = "[args]\n";
    for (const auto& a : args)
        want += "[" + a + "]\n";
    EXPECT_EQ(child.output(), want);
}

TEST(ProcessChild, FoundAlongPath)
{
    const char* old = std::getenv("PATH");
    // Copied because setEnv changes the environment that old points into; afterwards old only
    // tells whether PATH was set.
    const std::string saved = old ? old : "";
    const std::string dir = programDir();
    // The folder that does not exist comes first, so the lookup has to go on after a miss.
    const std::string path = std::string("nonexistent-folder") + kListSep + dir;
    setEnv("PATH", path.c_str());
    char* found = SYS_ProcessFind("base_process_child");
    char* missing = SYS_ProcessFind("tvl-no-such-program");
    {
        Child child({"exit", "4"}, 0, "base_process_child");
        ASSERT_NE(child.process, nullptr) << child.error;
        int code = -1;
        EXPECT_EQ(SYS_ProcessWait(child.process, 20000, &code), SYS_PROCESS_EXITED);
        EXPECT_EQ(code, 4);
        Child none({}, 0, "tvl-no-such-program");
        EXPECT_EQ(none.process, nullptr);
        EXPECT_EQ(none.error, ENOENT);
    }
    setEnv("PATH", old ? saved.c_str() : nullptr);
    ASSERT_NE(found, nullptr);
    std::string foundText = found, wantText = dir + "/" + kChildFile;
    // On Windows programDir() has backslashes and wantText adds a forward slash, so both texts are
    // brought to forward slashes before the compare.
    for (std::string* s : {&foundText, &wantText})
        for (char& c : *s)
            c = c == '\\' ? '/' : c;
    EXPECT_EQ(foundText, wantText);
    EXPECT_EQ(missing, nullptr);
    SYS_MemFree(&found);
    SYS_MemFree(&missing);

    Child absent({}, 0, programDir() + "/tvl-no-such-program");
    EXPECT_EQ(absent.process, nullptr);
    EXPECT_EQ(absent.error, ENOENT);
}

TEST(ProcessChild, KeptOutputAndErrors)
{
    // A stream without its flag reads back empty, as in the second case, where only errors are
    // kept. With no steps the child writes nothing and exits with 0.
    const struct {
        std::vector<std::string> steps;
        uint32_t flags;
        std::string out, err;
    } cases[] = {
        {{"out", "one\ntwo", "err", "oops\n"}, SYS_PROCESS_OUTPUT | SYS_PROCESS_ERRORS, "one\ntwo", "oops\n"},
        {{"out", "out", "err", "err"}, SYS_PROCESS_ERRORS, "", "err"},
        {{}, SYS_PROCESS_OUTPUT, "", ""},
        // More than a pipe holds, written before anyone reads: the child does not block.
        {{"fill", "300000"}, SYS_PROCESS_OUTPUT, std::string(300000, 'x'), ""},
    };
    for (const auto& c : cases) {
        Child child(c.steps, c.flags);
        ASSERT_NE(child.process, nullptr) << child.error;
        int code = -1;
        ASSERT_EQ(SYS_ProcessWait(child.process, 20000, &code), SYS_PROCESS_EXITED);
        EXPECT_EQ(code, 0);
        EXPECT_EQ(child.output(), c.out);
        EXPECT_EQ(child.errors(), c.err);
    }
}

TEST(ProcessChild, InputPipe)
{
    std::string sent;
    for (int i = 0; sent.size() < 200000; ++i)
        sent += "line " + std::to_string(i) + "\n";
    {
        Child cat({"cat"}, SYS_PROCESS_INPUT | SYS_PROCESS_OUTPUT);
        ASSERT_NE(cat.process, nullptr) << cat.error;
        // This returns only if cat's output is taken up meanwhile: behind a full output pipe cat
        // would stop reading, and the write would never end.
        EXPECT_EQ(SYS_ProcessWrite(cat.process, sent.data(), sent.size()), 0);
        // cat sees the end of its input only when this end is closed; without that the wait below
        // would time out.
        SYS_ProcessCloseInput(cat.process);
        EXPECT_EQ(SYS_ProcessWrite(cat.process, "x", 1), EBADF);
        ASSERT_EQ(SYS_ProcessWait(cat.process, 20000, nullptr), SYS_PROCESS_EXITED);
        EXPECT_EQ(cat.output(), sent);
    }
    {
        Child quitter({}, SYS_PROCESS_INPUT);
        ASSERT_NE(quitter.process, nullptr);
        // Waited for first, so that the pipe has no reader left when the write comes.
        ASSERT_EQ(SYS_ProcessWait(quitter.process, 20000, nullptr), SYS_PROCESS_EXITED);
        EXPECT_EQ(SYS_ProcessWrite(quitter.process, sent.data(), sent.size()), EPIPE);
    }
    {
        Child none({});
        ASSERT_NE(none.process, nullptr);
        EXPECT_EQ(SYS_ProcessWrite(none.process, "x", 1), EBADF);
    }
}

// One child's input must not reach a child started after it: cat would then not see the
// end of its input while the other runs.
TEST(ProcessChild, InputNotLeakedIntoOtherChildren)
{
    Child cat({"cat"}, SYS_PROCESS_INPUT | SYS_PROCESS_OUTPUT);
    ASSERT_NE(cat.process, nullptr);
    // Started while cat's input is open, and asleep for longer than the 10000 ms wait below, so a
    // leaked pipe end would make that wait time out.
    Child other({"sleep", "30000"});
    ASSERT_NE(other.process, nullptr);
    EXPECT_EQ(SYS_ProcessWrite(cat.process, "abc", 3), 0);
    SYS_ProcessCloseInput(cat.process);
    EXPECT_EQ(SYS_ProcessWait(cat.process, 10000, nullptr), SYS_PROCESS_EXITED);
    EXPECT_EQ(cat.output(), "abc");
}

TEST(ProcessChild, DeadlineKillAndFree)
{
    Child child({"sleep", "30000"});
    ASSERT_NE(child.process, nullptr);
    const Clock::time_point t0 = Clock::now();
    int code = -1;
    EXPECT_EQ(SYS_ProcessWait(child.process, 200, &code), SYS_PROCESS_TIMEOUT);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    EXPECT_GE(ms, 190); // the system's timer may round the wait down by a tick
    EXPECT_LT(ms, 10000);
    const long pid = SYS_ProcessId(child.process);
    EXPECT_TRUE(alive(pid));
    EXPECT_EQ(SYS_ProcessKill(child.process, &code), SYS_PROCESS_SIGNALED);
    // 9 is SIGKILL's number, written out because Windows has no such constant, though the same
    // code is expected there.
    EXPECT_EQ(code, 9);
    EXPECT_FALSE(alive(pid));
    EXPECT_EQ(SYS_ProcessKill(child.process, &code), SYS_PROCESS_SIGNALED);

    Child freed({"sleep", "30000"});
    ASSERT_NE(freed.process, nullptr);
    const long freedPid = SYS_ProcessId(freed.process);
    // The pointer is reset as well, so the destructor of freed later finds null and does not
    // release the child twice.
    SYS_ProcessFree(&freed.process);
    EXPECT_EQ(freed.process, nullptr);
    EXPECT_FALSE(alive(freedPid));
}

} // namespace

namespace {

// This process's own age and peak memory, as the system counts them.
TEST(ProcessSelf, AgeAndPeakMemory)
{
    const double before = SYS_ProcessAgeMs();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const double after = SYS_ProcessAgeMs();
    EXPECT_GE(before, 0);
    EXPECT_LT(before, 10 * 60 * 1000.0); // a test program is minutes old at most
    EXPECT_GE(after - before, 250);      // the clocks may round by a tick either way
    EXPECT_LT(after - before, 10000);

    // The lower bound catches a count in KiB instead of bytes: 10 MiB would read 10240, far below
    // 1048576. The upper one keeps the starting peak under the 256 MiB block, so the last check
    // depends on the block.
    const uint64_t small = SYS_ProcessPeakBytes();
    EXPECT_GT(small, 1u << 20);
    EXPECT_LT(small, 200u << 20);
    {
        std::vector<char> block(256u << 20);
        std::memset(block.data(), 1, block.size()); // touched, so that it is really held
        EXPECT_EQ(block[block.size() / 2], 1);
    }
    EXPECT_GE(SYS_ProcessPeakBytes(), 256u << 20);
}

} // namespace
