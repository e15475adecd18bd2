// Log options, severities, stamps, the line cut, the log lock and the last-error code.
#include "core_a_util.h"

#include "base/sys_cfg.h"
#include "base/sys_log.h"
#include "base/sys_main.h"
#include "base/sys_mem.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Drives the log through made-up command lines and checks the flags, the file and the captured
// console. A fixture test calls start, which sets the options and then initialises the log, writes
// some lines and reads the file back with log(). Log flags and options outlive a test object, so
// TearDown puts them back. The tests below the fixture cover the last-error code with its
// callback, and the message box text on standard error.
class LogTest : public ::testing::Test {
protected:
    std::string dir = coreScratchDir("log");
    // Built from dir, so it must stay declared after it: members are initialised in order of
    // declaration.
    std::string logPath = dir + "/run.log";

    // Starts the log as SYS_BaseInit would, with "-debug-log <logPath>" appended.
    void start(std::vector<std::string> options)
    {
        // start({"-v"}) yields "/opt/demo/prog -v -debug-log <logPath>". BannerAndEnd looks for
        // this program name in the banner.
        std::vector<std::string> line = {"/opt/demo/prog"};
        line.insert(line.end(), options.begin(), options.end());
        line.push_back("-debug-log");
        line.push_back(logPath);
        coreSetCommandLine(line);
        SYS_DbgInit();
    }
    // Runs even when an ASSERT ended the test early, so flags and options do not carry over into
    // the next one. Some tests have already called SYS_DbgDone themselves, so it must stand a
    // second call.
    void TearDown() override
    {
        SYS_DbgDone();
        SYS_DbgSetFlag(0);
        SYS_CfgDone();
    }
    // Reads the file anew on each call, often while the log is still open. The tests therefore
    // need each line to be in the file by the time the log call returns.
    std::string log() { return coreReadFile(logPath); }
};

// Raising the detail level is not enough to log: with only -debug-all the flag word stays 0 and
// the file is not even created.
TEST_F(LogTest, WithoutVOrCNothingIsWritten)
{
    // Capture starts before the log does, so a banner printed during initialisation would be
    // caught too.
    testing::internal::CaptureStdout();
    start({"-debug-all"});
    SYS_DbgMessage(2, "[test][%s:%d:%s()] hello\n", SYS_DBG_WHERE);
    SYS_DbgLog("plain\n");
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(coreFileExists(logPath));
    EXPECT_EQ(out, "");
    EXPECT_EQ(SYS_DbgGetFlag(), 0u);
}

// The console switch brings the file log with it, a slash and a capital letter work as well as a
// dash, and the stamp switch alone leaves the flag word at 0.
TEST_F(LogTest, FlagsFromOptions)
{
    struct Case {
        std::vector<std::string> options;
        uint32_t flags;
        bool console;
    } cases[] = {
        {{"-v"}, SYS_DBG_LOG, false},
        {{"/V"}, SYS_DBG_LOG, false},
        {{"-c"}, SYS_DBG_LOG | SYS_DBG_CONSOLE, true},
        {{"-v", "-c"}, SYS_DBG_LOG | SYS_DBG_CONSOLE, true},
        {{"-c", "-v"}, SYS_DBG_LOG | SYS_DBG_CONSOLE, true},
        {{"-v", "-debug-ts"}, SYS_DBG_LOG | SYS_DBG_STAMP, false},
        {{"-debug-ts"}, 0, false},
    };
    for (const auto& c : cases) {
        // Reads options[0] unchecked, so each row needs at least one option.
        SCOPED_TRACE(c.options[0] + (c.options.size() > 1 ? " " + c.options[1] : ""));
        testing::internal::CaptureStdout();
        start(c.options);
        SYS_DbgMessage(2, "[test] marker line\n");
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(SYS_DbgGetFlag(), c.flags);
        EXPECT_EQ(out.find("[test] marker line\n") != std::string::npos, c.console);
        if (c.flags) {
            EXPECT_NE(log().find("[test] marker line\n"), std::string::npos);
        } else {
            EXPECT_FALSE(coreFileExists(logPath));
        }
        // TearDown comes only once, after the whole loop, so each round closes its own log.
        // Removing the file matters for the last row, which expects none to exist.
        SYS_DbgDone();
        SYS_DbgSetFlag(0);
        remove(logPath.c_str());
    }
}

TEST_F(LogTest, ConsoleGetsEveryLineTheFileGets)
{
    testing::internal::CaptureStdout();
    start({"-c"});
    SYS_DbgMessage(3, "[test][%s:%d:%s()] failed: %d\n", "a.cpp", 7, "fn", 42);
    // A first argument of 1 opens a line and 0 continues it, so these two calls give one line,
    // "first part, second part".
    SYS_DbgPrintf(1, "first part, ");
    SYS_DbgPrintf(0, "second part\n");
    std::string out = testing::internal::GetCapturedStdout();
    // The banner is in the list because text written during initialisation must reach the console
    // as well.
    for (const char* want : {"[err][test][a.cpp:7:fn()] failed: 42\n", "first part, second part\n",
                             "--- Tarvolin application framework 0.85\n"}) {
        EXPECT_NE(out.find(want), std::string::npos) << want;
        EXPECT_NE(log().find(want), std::string::npos) << want;
    }
}

TEST_F(LogTest, BannerAndEnd)
{
    start({"-v"});
    SYS_DbgDone();
    std::string text = log();
    // rfind with position 0 can match only at the very start, so this is a "starts with" check.
    EXPECT_EQ(text.rfind("\n\n--- Tarvolin application framework 0.85\n--- started : ", 0), 0u) << text;
    EXPECT_TRUE(
        std::regex_search(text, std::regex("--- started : [0-9]{8} [0-9]{6}\n--- application : /opt/demo/prog\n\n")))
        << text;
    EXPECT_NE(text.find("\n--- End of log.\n\n"), std::string::npos);
    // The end mark is 18 characters long: 15 of text and three line breaks. The check before finds
    // it anywhere, this one pins it to the end of the file.
    EXPECT_EQ(text.substr(text.size() - 18), "\n--- End of log.\n\n");
    // After the end nothing goes anywhere.
    SYS_DbgLog("late line\n");
    EXPECT_EQ(log(), text);
}

// Severity 0 is dropped unless -debug-all is given, 1 is marked [wrn], 2 has no mark and 3 is
// marked [err].
TEST_F(LogTest, Severities)
{
    struct Case {
        bool debugAll;
        int severity;
        const char* expected; // null: line absent
    } cases[] = {
        {false, 0, nullptr},  {true, 0, "detail"},       {false, 1, "[wrn]detail"},
        {false, 2, "detail"}, {false, 3, "[err]detail"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> options = {"-v"};
        if (c.debugAll)
            options.push_back("-debug-all");
        start(options);
        SYS_DbgMessage(c.severity, "detail %d\n", c.severity);
        std::string want = std::string(c.expected ? c.expected : "detail") + " " + std::to_string(c.severity) + "\n";
        // The leading line break ties the match to the start of a line. Severity 2 must give
        // "\ndetail 2\n", so a line with an unexpected mark in front would not pass.
        bool present = log().find("\n" + want) != std::string::npos;
        EXPECT_EQ(present, c.expected != nullptr) << "severity " << c.severity << " all " << c.debugAll;
        SYS_DbgDone();
        remove(logPath.c_str());
    }
}

TEST_F(LogTest, ModuleFlagRaisesDetailLines)
{
    struct Case {
        const char* option;
        int* flag;
    } cases[] = {
        {"-debug-file", &SYS_DbgFlagFile},           {"-debug-dl", &SYS_DbgFlagDl},
        {"-debug-info", &SYS_DbgFlagInfo},           {"-debug-cpu", &SYS_DbgFlagCpu},
        {"-debug-base", &SYS_DbgFlagBase},           {"-debug-xml", &SYS_DbgFlagXml},
        {"-debug-dlsymbols", &SYS_DbgFlagDlSymbols}, {"-debug-all", &SYS_DbgFlagAll},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        start({"-v", c.option});
        EXPECT_EQ(*c.flag, 1);
        // The flag is 0 or 1, so doubling it gives severity 0, which is dropped, or 2, which is
        // written.
        SYS_DbgMessage(*c.flag * 2, "[mod] module detail\n");
        EXPECT_NE(log().find("\n[mod] module detail\n"), std::string::npos);
        SYS_DbgDone();
        remove(logPath.c_str());
        // A new start without the option must bring the flag back to 0, not leave it as the last
        // run set it.
        start({"-v"});
        EXPECT_EQ(*c.flag, 0);
        SYS_DbgMessage(*c.flag * 2, "[mod] module detail\n");
        EXPECT_EQ(log().find("[mod] module detail"), std::string::npos);
        SYS_DbgDone();
        remove(logPath.c_str());
    }
}

TEST_F(LogTest, StampsOnlyWhereTheSwitchAllows)
{
    testing::internal::CaptureStdout();
    start({"-c", "-debug-ts"});
    SYS_DbgLog("via log\n");
    SYS_DbgMessage(2, "via message\n");
    SYS_DbgPrintf(1, "head: ");
    SYS_DbgPrintf(0, "continued\n");
    std::string out = testing::internal::GetCapturedStdout();
    for (const std::string& text : {log(), out}) {
        EXPECT_TRUE(std::regex_search(text, std::regex("\n[0-9]{8} [0-9]{6} via log\n"))) << text;
        EXPECT_TRUE(std::regex_search(text, std::regex("\n[0-9]{8} [0-9]{6} via message\n"))) << text;
        // One stamp before "head: " and none before "continued": a continued piece must not get
        // its own.
        EXPECT_TRUE(std::regex_search(text, std::regex("\n[0-9]{8} [0-9]{6} head: continued\n"))) << text;
        // The banner's opening blank lines carry no stamp.
        EXPECT_TRUE(std::regex_search(text, std::regex("^\n\n[0-9]{8} [0-9]{6} --- Tarvolin"))) << text;
    }
}

// The cut counts the [err] mark and the closing zero: a message keeps SYS_DBG_LINE_MAX - 1 - 5
// characters of its text. Its line break lies beyond the cut and is lost, so the next output
// follows on the same line.
TEST_F(LogTest, LongLineIsCutToTheBuffer)
{
    start({"-v"});
    // Must stay longer than SYS_DBG_LINE_MAX, or nothing is cut.
    std::string big(10000, 'x');
    SYS_DbgMessage(3, "%s\n", big.c_str());
    SYS_DbgPrintf(0, "%s", big.c_str());
    SYS_DbgPrintf(0, "\nafter\n");
    std::string text = log();
    std::string cutMessage = "[err]" + std::string(SYS_DBG_LINE_MAX - 1 - 5, 'x');
    std::string cutPrintf = std::string(SYS_DBG_LINE_MAX - 1, 'x');
    EXPECT_NE(text.find("\n" + cutMessage + cutPrintf + "\nafter\n"), std::string::npos);
}

// A start replaces the file unless -debug-append is given. Then the banner's two opening line
// breaks follow the one that ends the old text, which makes three in a row.
TEST_F(LogTest, AppendKeepsTheOldRun)
{
    coreWriteFile(logPath, "old run text\n");
    start({"-v"});
    SYS_DbgDone();
    EXPECT_EQ(log().find("old run text"), std::string::npos);

    coreWriteFile(logPath, "old run text\n");
    start({"-v", "-debug-append"});
    EXPECT_EQ(log().rfind("old run text\n\n\n--- Tarvolin application framework 0.85\n", 0), 0u) << log();
}

TEST_F(LogTest, DefaultLogName)
{
    std::string cwd = dir + "/cwd";
    ASSERT_EQ(mkdir(cwd.c_str(), 0700), 0);
    char old[4096];
    ASSERT_TRUE(getcwd(old, sizeof(old)));
    ASSERT_EQ(chdir(cwd.c_str()), 0);
    // Does not use start(), which would add -debug-log and so hide the default name.
    coreSetCommandLine({"prog", "-v"});
    SYS_DbgInit();
    SYS_DbgLog("in default\n");
    SYS_DbgDone();
    // The working directory belongs to the whole process, so it is put back before the checks.
    ASSERT_EQ(chdir(old), 0);
    EXPECT_NE(coreReadFile(cwd + "/debug.log").find("in default\n"), std::string::npos);
}

TEST_F(LogTest, LogFileName)
{
    start({"-v"});
    // A value no call here produces, so reading SYS_ERR_ARGUMENT below proves the refused call set
    // it.
    errSetLastError(77);
    EXPECT_EQ(SYS_DbgLogFile(nullptr), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    SYS_DbgLog("still here\n");
    EXPECT_NE(log().find("still here\n"), std::string::npos);

    std::string other = dir + "/other.log";
    EXPECT_EQ(SYS_DbgLogFile(other.c_str()), 0);
    // The read above already cleared the code, so 0 here means the successful call left no error
    // behind.
    EXPECT_EQ(errGetLastError(), 0);
    SYS_DbgLog("moved\n");
    // Compared whole: a log moved to a new file starts without a banner.
    EXPECT_EQ(coreReadFile(other), "moved\n");
    EXPECT_EQ(log().find("moved"), std::string::npos);
}

TEST_F(LogTest, LoggingSwitchedOnLater)
{
    // Off at start-up: turning it on takes the "debug-log" name and makes the lock.
    start({});
    EXPECT_EQ(SYS_DbgSetFlag(SYS_DBG_LOG), 0);
    SYS_DbgMessage(2, "late start\n");
    // Compared whole as well, since switching on through the flag writes no banner.
    EXPECT_EQ(log(), "late start\n");
    EXPECT_EQ(SYS_DbgSetFlag(0), 0);
    SYS_DbgMessage(2, "off again\n");
    EXPECT_EQ(log(), "late start\n");
}

TEST_F(LogTest, LinesNeverInterleave)
{
    start({"-v"});
    // Constants with fixed values, which lets the lambda use lines without capturing it. A value
    // known only at run time would have to be captured.
    const int threads = 4, lines = 100;
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; t++)
        pool.emplace_back([t] {
            for (int i = 0; i < lines; i++) {
                // Odd lines go out bare and even ones with [wrn], so both forms compete for the
                // log.
                if (i % 2)
                    SYS_DbgMessage(2, "[thr] thread %d line %d %s\n", t, i, "0123456789abcdef0123456789abcdef");
                else
                    SYS_DbgMessage(1, "[thr] thread %d line %d %s\n", t, i, "0123456789abcdef0123456789abcdef");
            }
        });
    for (auto& th : pool)
        th.join();
    std::regex good("(\\[wrn\\])?\\[thr\\] thread [0-9] line [0-9]+ 0123456789abcdef0123456789abcdef");
    int seen = 0;
    for (const auto& l : coreLines(log())) {
        if (l.find("[thr]") == std::string::npos)
            continue;
        // The whole line must match, so a fragment of another thread's line inside it fails. The
        // pattern takes one digit for the thread, enough for up to ten.
        EXPECT_TRUE(std::regex_match(l, good)) << l;
        seen++;
    }
    // 4 threads times 100 lines make 400. The count catches lines that vanished or ran together.
    EXPECT_EQ(seen, threads * lines);
}

// ---- last error ----

static int cbCode = 0;
static std::string cbText;
// Keeps its arguments for the test to inspect. The odd return value shows that errSetLastErrorEx
// hands back the callback's result. Assigning message needs a non-null pointer, which holds
// because no call is made without a message.
static int recordError(int code, const char* message)
{
    cbCode = code;
    cbText = message;
    return 1234;
}

// Reading the code also resets it, so a second read gives 0.
TEST(LastError, ReadAndClear)
{
    errClear();
    EXPECT_EQ(errGetLastError(), 0);
    errSetLastError(SYS_ERR_REPORT_FILE);
    EXPECT_EQ(errGetLastError(), 9);
    EXPECT_EQ(errGetLastError(), 0);
    errSetLastError(5);
    errClear();
    EXPECT_EQ(errGetLastError(), 0);
}

TEST(LastError, Callback)
{
    cbCode = 0;
    cbText.clear();
    errSetCallback(recordError);
    EXPECT_EQ(errSetLastErrorEx(11, "no handler"), 1234);
    EXPECT_EQ(cbCode, 11);
    EXPECT_EQ(cbText, "no handler");
    // The code is stored even though the callback has handled it.
    EXPECT_EQ(errGetLastError(), 11);

    cbCode = 0;
    EXPECT_EQ(errSetLastErrorEx(2, nullptr), 0); // no message: no call
    EXPECT_EQ(cbCode, 0);
    EXPECT_EQ(errGetLastError(), 2);

    // Takes the callback out again, so that later tests do not reach recordError. Without one the
    // result is 0, yet the code is still stored.
    errSetCallback(nullptr);
    EXPECT_EQ(errSetLastErrorEx(7, "ignored"), 0);
    EXPECT_EQ(cbCode, 0);
    EXPECT_EQ(errGetLastError(), 7);
}

TEST(LastError, ManyThreads)
{
    std::vector<std::thread> pool;
    for (int t = 1; t <= 4; t++)
        pool.emplace_back([t] {
            for (int i = 0; i < 1000; i++) {
                errSetLastError(t);
                int c = errGetLastError();
                // Deliberately loose: a thread may read 0 or a code set by another thread. Only a
                // value that nobody stored fails.
                EXPECT_TRUE(c >= 0 && c <= 4);
            }
        });
    for (auto& th : pool)
        th.join();
    errClear();
}

} // namespace

#include "base/msgbox.h"

namespace {

TEST(MessageBox, NonInteractiveGoesToStandardError)
{
    // Sends the box to standard error. The variable stays set for the rest of the process.
    setenv("TVL_NONINTERACTIVE", "1", 1);
    struct Case {
        const char* caption;
        const char* text;
        int icon;
        const char* out;
    } cases[] = {
        {"error...", "Memory handler already released, or corrupted.", SYS_MB_ICONERROR,
         "error...: Memory handler already released, or corrupted.\n"},
        {"Error!", "WM initialization error.", SYS_MB_ICONWARNING, "Error!: WM initialization error.\n"},
        {nullptr, nullptr, SYS_MB_ICONINFO, ": \n"},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        // The result is 1 whatever the icon. Null caption and text count as empty, leaving just ":
        // " and the line break.
        EXPECT_EQ(SYS_MessageBox(c.caption, c.text, c.icon), 1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.out);
    }
}

} // namespace
