// Tracked memory: zero fill, the report, bad releases, realloc, StrDup, dumps and the
// memory options.
#include "core_a_util.h"

#include "base/sys_cfg.h"
#include "base/sys_log.h"
#include "base/sys_main.h"
#include "base/sys_mem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// The header in front of each block (guard word first) is 64 bytes here.
constexpr size_t kHeader = 64;

// The allocator text holds 31 characters; a short file tag leaves room for the purpose.
#define TGET(size, purpose) _SYS_MemGet((size), "t.c", __LINE__, (purpose))

// The parsed form of a memory report. total is the figure the report states and sum is what its
// block lines add up to, kept apart so that a test can hold one against the other.
struct Report {
    std::vector<std::string> lines; // "info -> n bytes", newest first
    unsigned long total = 0;
    unsigned long sum = 0;
    bool empty = false;
};

// Sorts the text line by line with whole-line matches and skips what fits no pattern, such as the
// heading. "[t.c:12] first block -> 111 bytes" is stored and adds 111 to sum, while "Total: 111
// bytes" has no arrow and sets total.
Report parseReport(const std::string& text)
{
    Report r;
    std::regex line("(.*) -> ([0-9]+) bytes");
    std::regex total("Total: ([0-9]+) bytes");
    std::smatch m;
    for (const auto& l : coreLines(text)) {
        if (std::regex_match(l, m, line)) {
            r.lines.push_back(l);
            r.sum += std::stoul(m[2]);
        } else if (std::regex_match(l, m, total)) {
            r.total = std::stoul(m[1]);
        } else if (l == "No memory allocated.") {
            r.empty = true;
        }
    }
    return r;
}

// Finds the first line containing the text, or gives -1. Lines run from newest to oldest, so a
// smaller index means a younger block.
int indexOf(const Report& r, const std::string& needle)
{
    for (size_t i = 0; i < r.lines.size(); i++)
        if (r.lines[i].find(needle) != std::string::npos)
            return (int)i;
    return -1;
}

// The block list is shared by the whole process and may hold blocks from elsewhere. Tests
// therefore compare figures before and after, or look for a purpose text of their own, rather than
// expect an empty list.
class MemTest : public ::testing::Test {
protected:
    std::string dir = coreScratchDir("mem");
    std::string logPath = dir + "/mem.log";
    std::string reportPath = dir + "/report.txt";

    // Puts the log on in each case, since bad releases are reported there, and initialises the
    // memory manager once the command line is set, so that it sees the memory options.
    void options(std::vector<std::string> extra)
    {
        std::vector<std::string> line = {"prog", "-v", "-debug-log", logPath};
        line.insert(line.end(), extra.begin(), extra.end());
        coreSetCommandLine(line);
        SYS_DbgInit();
        SYS_MemInit();
    }
    // The closing SYS_MemInit must follow SYS_CfgDone: it then runs without the test's options, so
    // switches such as -debug-dfree do not stay on for the next test.
    void TearDown() override
    {
        SYS_DbgDone();
        SYS_DbgSetFlag(0);
        SYS_CfgDone();
        SYS_MemInit();
    }
    Report report()
    {
        // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void.
        EXPECT_EQ(SYS_MemInfo(reportPath.c_str()), 0);
        return parseReport(coreReadFile(reportPath));
    }
};

TEST_F(MemTest, BlocksAreZeroFilledAndSized)
{
    for (size_t size : {1u, 7u, 16u, 4096u, 100000u}) {
        unsigned char* p = (unsigned char*)SYS_MemGet(size, "zero");
        ASSERT_NE(p, nullptr);
        // The header's 64 bytes are a multiple of 16, so data behind it is aligned as well as the
        // header itself.
        EXPECT_EQ((uintptr_t)p % 16, 0u);
        EXPECT_EQ(SYS_MemSize(p), (int)size);
        for (size_t i = 0; i < size; i++)
            ASSERT_EQ(p[i], 0) << i;
        // Takes the address of the pointer, so that a successful release can also set the pointer
        // to null.
        SYS_MemFree(&p);
        EXPECT_EQ(p, nullptr);
    }
}

// A request for zero bytes returns null and adds no entry, so there is nothing to release.
TEST_F(MemTest, ZeroBytesGivesNoneAndLeavesTheList)
{
    Report before = report();
    EXPECT_EQ(SYS_MemGet(0, "nothing"), nullptr);
    Report after = report();
    EXPECT_EQ(before.lines, after.lines);
}

TEST_F(MemTest, ReportListsNewestFirst)
{
    void* a = TGET(111, "first block");
    void* b = TGET(222, "second block");
    void* c = TGET(333, "third block");
    SYS_MemFree(&b);
    Report r = report();
    int ia = indexOf(r, "first block"), ic = indexOf(r, "third block");
    ASSERT_GE(ia, 0);
    ASSERT_GE(ic, 0);
    // The third block was taken last, so it must come before the first one.
    EXPECT_LT(ic, ia);
    EXPECT_EQ(indexOf(r, "second block"), -1);
    EXPECT_NE(r.lines[(size_t)ia].find("] first block -> 111 bytes"), std::string::npos);
    EXPECT_EQ(r.lines[(size_t)ia].rfind("[t.c:", 0), 0u) << r.lines[(size_t)ia];
    // The stated total must equal the sum of the lines, whatever other blocks are listed.
    EXPECT_EQ(r.total, r.sum);
    SYS_MemFree(&a);
    SYS_MemFree(&c);
    Report r2 = report();
    // Only the blocks of 111 and 333 bytes went between the two reports, 444 together. The
    // 222-byte one was gone before the first.
    EXPECT_EQ(r2.total + 444, r.total);
    std::string text = coreReadFile(reportPath);
    EXPECT_EQ(text.rfind("\n--- Tarvolin memory manager\n--- started : ", 0), 0u);
    EXPECT_TRUE(std::regex_search(text, std::regex("\n\nTotal: [0-9]+ bytes\n---\n$")));
}

// The count beside the list follows every way a block comes and goes, and agrees with
// the report's total.
TEST_F(MemTest, InUseFollowsTheList)
{
    uint64_t blocks0 = 0, bytes0 = 0, blocks = 0, bytes = 0;
    SYS_MemInUse(&blocks0, &bytes0);
    EXPECT_EQ(bytes0, report().total);
    void* a = TGET(100, "a");
    char* s = SYS_StrDup("four");
    SYS_MemInUse(&blocks, &bytes);
    EXPECT_EQ(blocks, blocks0 + 2);
    // 100 bytes plus 5 for "four" with its closing zero.
    EXPECT_EQ(bytes, bytes0 + 105);
    ASSERT_NE(SYS_MemRealloc(&a, 300, "a grown"), nullptr);
    // Either output pointer may be null when only the other figure is wanted.
    SYS_MemInUse(&blocks, nullptr);
    EXPECT_EQ(blocks, blocks0 + 2);
    SYS_MemInUse(nullptr, &bytes);
    // The block of 100 has become one of 300, so 300 + 5 are in use while the number of blocks
    // stays the same.
    EXPECT_EQ(bytes, bytes0 + 305);
    EXPECT_EQ(bytes, report().total);
    // Zeroed memory with the pointer set kHeader bytes in, so the place where a header would sit
    // can be read and holds no valid guard.
    void* foreign = std::calloc(1, 256);
    void* inside = (char*)foreign + kHeader;
    SYS_MemFree(&inside); // not ours: reported, and the count stays
    std::free(foreign);
    SYS_MemFree(&s);
    // A new size of zero releases the block, so the counts fall back as they would after
    // SYS_MemFree.
    SYS_MemRealloc(&a, 0, nullptr);
    SYS_MemInUse(&blocks, &bytes);
    EXPECT_EQ(blocks, blocks0);
    EXPECT_EQ(bytes, bytes0);
}

TEST_F(MemTest, PurposeIsCutInTheReport)
{
    void* p = SYS_MemGet(5, "a purpose far longer than the thirty-one characters of the field");
    std::string info = SYS_MemGetInfo(p);
    // The limit covers the file and line tag as well as the purpose. "[core_a_mem_test.cpp:" alone
    // takes 21 of the 31 characters, so little of the purpose is left.
    EXPECT_EQ(info.size(), (size_t)SYS_MEM_INFO_LEN - 1);
    EXPECT_EQ(info.rfind("[core_a_mem_test.cpp:", 0), 0u);
    Report r = report();
    EXPECT_GE(indexOf(r, info + " -> 5 bytes"), 0);
    SYS_MemFree(&p);
}

// Missing folders are not created on the way: the call fails and sets the report-file error.
TEST_F(MemTest, ReportFileThatCannotBeCreated)
{
    EXPECT_EQ(SYS_MemInfo((dir + "/missing/dir/report").c_str()), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_REPORT_FILE);
}

// Breaks the guard word by hand and checks that the release is refused: the pointer keeps its
// value, the block stays listed and the log tells both where the release was tried and where the
// block came from. With the guard mended the same block can be released normally.
TEST_F(MemTest, CorruptedGuardIsReportedAndKept)
{
    options({});
    char* p = (char*)TGET(32, "guarded");
    uint32_t saved;
    // The guard is the first word of the header, so it lies kHeader bytes before the data. Its
    // value is saved so that it can be put back below.
    memcpy(&saved, p - kHeader, 4);
    uint32_t bad = 0x12345678;
    memcpy(p - kHeader, &bad, 4);
    char* held = p;
    // The release call must stay on the very next line, because the log names the line it was
    // called from.
    int line = __LINE__ + 1;
    SYS_MemFree(&p);
    EXPECT_EQ(p, held); // untouched
    std::string text = coreReadFile(logPath);
    char where[64];
    snprintf(where, sizeof(where), "[core_a_mem_test.cpp:%d]", line);
    EXPECT_TRUE(std::regex_search(text, std::regex("\n\n!!! Already released or corrupted memory area: 0x[0-9a-f]+\n"
                                                   "!!!  - data: 0x12345678\n")))
        << text;
    EXPECT_NE(text.find(std::string("!!!  - SYS_MemFree position: ") + where + "\n"), std::string::npos);
    EXPECT_NE(text.find("!!!  - SYS_MemGet info: '[t.c:"), std::string::npos);
    EXPECT_NE(text.find("] guarded'\n\n"), std::string::npos);
    // Still listed; mend the guard and release it properly.
    memcpy(p - kHeader, &saved, 4);
    EXPECT_GE(indexOf(report(), "] guarded -> 32 bytes"), 0);
    SYS_MemFree(&p);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(indexOf(report(), "] guarded -> 32 bytes"), -1);
}

TEST_F(MemTest, SecondReleaseIsReported)
{
    options({});
    void* p = SYS_MemGet(48, "twice");
    // A release sets only the pointer it is given to null, so this second one still holds the old
    // address.
    void* copy = p;
    SYS_MemFree(&p);
    EXPECT_EQ(coreReadFile(logPath).find("Already released"), std::string::npos);
    SYS_MemFree(&copy);
    EXPECT_NE(copy, nullptr);
    EXPECT_NE(coreReadFile(logPath).find("!!! Already released or corrupted memory area: 0x"), std::string::npos);
}

TEST_F(MemTest, ForeignPointerIsReported)
{
    options({});
    // Pointing into the middle leaves 256 zeroed bytes in front, more than the 64 of a header. The
    // report thus shows 0x00000000 as guard and an empty info text.
    std::vector<unsigned char> owned(512, 0);
    void* foreign = owned.data() + 256;
    SYS_MemFree(&foreign);
    EXPECT_EQ(foreign, (void*)(owned.data() + 256));
    std::string text = coreReadFile(logPath);
    EXPECT_NE(text.find("!!!  - data: 0x00000000\n"), std::string::npos) << text;
    EXPECT_NE(text.find("!!!  - SYS_MemGet info: ''\n"), std::string::npos) << text;
}

TEST_F(MemTest, NoneIsIgnored)
{
    SYS_MemFree(nullptr);
    void* p = nullptr;
    SYS_MemFree(&p);
    EXPECT_EQ(p, nullptr);
    // Drops any earlier code, so the argument error read below can only come from SYS_MemSize.
    errClear();
    EXPECT_EQ(SYS_MemSize(nullptr), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    EXPECT_EQ(SYS_StrDup(nullptr), nullptr);
    // No address at all gives null, unlike the address of a null pointer, which allocates a new
    // block as the Realloc test shows.
    EXPECT_EQ(SYS_MemRealloc(nullptr, 10, "x"), nullptr);
}

TEST_F(MemTest, DoubleFreeEndsTheProcessWithDebugDfree)
{
    // This style starts the test program afresh for the child instead of going on in a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child inherits this, so the message goes to standard error, where EXPECT_EXIT looks for
    // it.
    setenv("TVL_NONINTERACTIVE", "1", 1);
    EXPECT_EXIT(
        {
            options({"-debug-dfree"});
            void* p = SYS_MemGet(8, "dfree");
            void* copy = p;
            SYS_MemFree(&p);
            SYS_MemFree(&copy);
            exit(5); // not reached
        },
        testing::ExitedWithCode(1), "error\\.\\.\\.: Memory handler already released, or corrupted\\.");
}

// Kept bytes hold 1 and upwards, never 0, so they cannot be mistaken for zero fill. Going from 10
// to 100, bytes 0 to 9 keep the values 1 to 10 and bytes 10 to 99 must be zero. Going from 100 to
// 10, only the first ten remain.
TEST_F(MemTest, Realloc)
{
    struct Case {
        size_t from, to;
    } cases[] = {{100, 10}, {10, 100}, {64, 64}, {1, 5000}};
    for (const auto& c : cases) {
        unsigned char* p = (unsigned char*)SYS_MemGet(c.from, "realloc");
        for (size_t i = 0; i < c.from; i++)
            p[i] = (unsigned char)(i + 1);
        unsigned char* r = (unsigned char*)SYS_MemRealloc(&p, c.to, "grown");
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r, p);
        EXPECT_EQ(SYS_MemSize(p), (int)c.to);
        for (size_t i = 0; i < c.to; i++)
            ASSERT_EQ(p[i], i < c.from ? (unsigned char)(i + 1) : 0) << c.from << "->" << c.to << " at " << i;
        // The tag with a three-digit line number fills 26 of the 31 characters, leaving exactly
        // five for "grown". A longer purpose, or a call on a four-digit line, would be cut and not
        // match.
        EXPECT_NE(std::string(SYS_MemGetInfo(p)).find("] grown"), std::string::npos);
        SYS_MemFree(&p);
    }
    void* none = nullptr;
    // With a null pointer behind the address this works as a plain allocation, and the pointer is
    // filled in as well.
    void* fresh = SYS_MemRealloc(&none, 20, "from none");
    EXPECT_NE(fresh, nullptr);
    EXPECT_EQ(none, fresh);
    EXPECT_EQ(SYS_MemRealloc(&none, 0, "to zero"), nullptr);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(indexOf(report(), "from none"), -1);
}

// The copied text itself becomes the purpose and shares the 31 characters. In the last row
// "[s.c:9] " and "StrDup: " take 8 each, which leaves 15 for "a rather long t". The copy is
// complete all the same.
TEST_F(MemTest, StrDup)
{
    struct Case {
        const char* text;
        const char* info;
    } cases[] = {
        {"", "StrDup: "},
        {"hello", "StrDup: hello"},
        {"a rather long text that will not fit", "StrDup: a rather long t"},
    };
    for (const auto& c : cases) {
        char* s = _SYS_StrDup(c.text, "s.c", 9);
        ASSERT_NE(s, nullptr);
        EXPECT_STREQ(s, c.text);
        EXPECT_EQ(SYS_MemSize(s), (int)strlen(c.text) + 1);
        std::string info = SYS_MemGetInfo(s);
        EXPECT_EQ(info, std::string("[s.c:9] ") + c.info);
        SYS_MemFree(&s);
    }
}

TEST_F(MemTest, Dump)
{
    char old[4096];
    ASSERT_TRUE(getcwd(old, sizeof(old)));
    // Dumps land in the current directory, so the test moves into its scratch folder and goes back
    // afterwards.
    ASSERT_EQ(chdir(dir.c_str()), 0);
    unsigned char* p = (unsigned char*)SYS_MemGet(300, "dumped");
    for (int i = 0; i < 300; i++)
        p[i] = (unsigned char)i;
    EXPECT_EQ(SYS_MemDump(p), 0);
    // The dump is named after the block's info text, brackets and all.
    std::string expectedName = std::string(SYS_MemGetInfo(p)) + ".memdump";
    std::string bytes = coreReadFile(expectedName);
    ASSERT_EQ(bytes.size(), 300u);
    EXPECT_EQ(memcmp(bytes.data(), p, 300), 0);
    SYS_MemFree(&p);

    // A text that names a path still dumps into the current directory.
    char* s = SYS_StrDup("../../x/y");
    EXPECT_EQ(SYS_MemDump(s), 0);
    std::string name = SYS_MemGetInfo(s);
    for (auto& ch : name)
        if (ch == '/')
            ch = '_';
    // Ten bytes: nine characters and the closing zero, since the dump covers the block's full
    // size. The length is given because a plain string would stop before the zero.
    EXPECT_EQ(coreReadFile(name + ".memdump"), std::string("../../x/y", 10));
    SYS_MemFree(&s);
    ASSERT_EQ(chdir(old), 0);
    EXPECT_EQ(SYS_MemDump(nullptr), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
}

// The allocation line shows the purpose on its own, without the file and line tag kept in the
// block's info.
TEST_F(MemTest, AllocationLog)
{
    options({"-debug-memalloc"});
    void* p = SYS_MemGet(10, "logged purpose");
    std::string text = coreReadFile(logPath);
    EXPECT_TRUE(std::regex_search(text, std::regex("\n\\[mem\\]\\[mem\\.cpp:[0-9]+:_SYS_MemGet\\(\\)\\]  - allocated: "
                                                   "0x[0-9a-f]+ 'logged purpose'\n")))
        << text;
    SYS_MemFree(&p);
}

// Each round works in a child process, because SYS_MemDone empties the list of the whole process.
// The child calls SYS_CfgDone before SYS_MemDone, so the leak switch and the file name must have
// been taken from the options by then.
TEST_F(MemTest, LeakReportAtShutdown)
{
    struct Case {
        bool leak;
        const char* mf; // null: default name
    } cases[] = {{true, "named.leaks"}, {true, nullptr}, {false, nullptr}};
    int round = 0;
    for (const auto& c : cases) {
        std::string sub = coreScratchDir("memdone");
        // The child's folder goes by the environment, one name per round, not replaced once
        // set: on Windows the child is this program run again up to this round, making
        // scratch folders of its own on the way.
        const std::string var = "TVL_MEM_CHILD_DIR" + std::to_string(round++);
        // The last argument, 0, keeps a value that is already there.
        setenv(var.c_str(), sub.c_str(), 0);
        EXPECT_EXIT(
            {
                if (chdir(getenv(var.c_str())) != 0)
                    _exit(3);
                std::vector<std::string> line = {"prog"};
                if (c.leak)
                    line.push_back("-debug-memleak");
                if (c.mf) {
                    line.push_back("-mf");
                    line.push_back(c.mf);
                }
                coreSetCommandLine(line);
                SYS_MemInit();
                TGET(77, "left behind");
                SYS_CfgDone();
                SYS_MemDone();
                // Everything is gone afterwards.
                SYS_MemInfo("after.txt");
                _exit(0);
            },
            testing::ExitedWithCode(0), "");
        // Without -mf the report goes to debug.memleaks in the current directory, which the child
        // has set to its own folder.
        std::string reportName = sub + "/" + (c.mf ? c.mf : "debug.memleaks");
        if (c.leak) {
            Report r = parseReport(coreReadFile(reportName));
            EXPECT_GE(indexOf(r, "] left behind -> 77 bytes"), 0);
        } else {
            EXPECT_FALSE(coreFileExists(reportName));
        }
        Report after = parseReport(coreReadFile(sub + "/after.txt"));
        // Holds for the round without leak reporting too: shutdown drops the remaining blocks
        // whether or not it lists them.
        EXPECT_TRUE(after.empty);
        EXPECT_EQ(after.total, 0u);
        EXPECT_NE(coreReadFile(sub + "/after.txt").find("No memory allocated.\n\n\nTotal: 0 bytes\n---\n"),
                  std::string::npos);
        unsetenv(var.c_str());
    }
}

TEST_F(MemTest, ManyThreads)
{
    std::vector<std::thread> pool;
    for (int t = 0; t < 4; t++)
        pool.emplace_back([t] {
            std::vector<void*> held;
            for (int i = 0; i < 500; i++) {
                held.push_back(SYS_MemGet((size_t)(i % 50 + 1), "thread block"));
                // Releases the oldest block the thread holds, so blocks leave in a different order
                // from the one they were taken in.
                if (i % 3 == 0) {
                    SYS_MemFree(&held.front());
                    held.erase(held.begin());
                }
                // At i = 0 the only block has just been released, so the vector can be empty here
                // and back() would have nothing to refer to. The new size runs from 1 to 90, never
                // 0, which would release the block.
                if (i % 7 == 0 && !held.empty())
                    SYS_MemRealloc(&held.back(), (size_t)(i % 90 + 1), "thread block");
            }
            for (auto& p : held)
                SYS_MemFree(&p);
        });
    for (auto& th : pool)
        th.join();
    EXPECT_EQ(indexOf(report(), "thread block"), -1);
}

TEST(MemMachine, PhysicalMemory)
{
    // Checked separately, because a total of 0 together with 0 available would pass the comparison
    // below.
    EXPECT_GT(SYS_MemTotal(), 0u);
    EXPECT_LE(SYS_MemAvail(), SYS_MemTotal());
}

} // namespace
