// The option store (matching, kinds, missing values) and configuration files (every
// kind, comments, quotes, save switches, bad lines, the numeric locale).
#include "core_a_util.h"

#include "base/sys_cfg.h"
#include "base/sys_file.h"
#include "base/sys_log.h"
#include "base/sys_main.h"
#include "base/sys_mem.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Checks the option store and the reading and writing of configuration files by comparing results,
// stored variables, error codes and log text with expected values. The option tests fill the store
// with coreSetCommandLine or SYS_CfgAdd, query it with SYS_CfgGet, and empty it in TearDown,
// because the store outlives a single test. The file tests write text to a scratch file, load it
// through a record table that points into a Vars object, then look at the variables. Their log
// goes into the same scratch directory, so that messages can be read back as part of the result.
class OptionTest : public ::testing::Test {
protected:
    void TearDown() override { SYS_CfgDone(); }
};

// Each row is a command line, a question and the expected answer. One leading '-' or '/' marks an
// option, so "--debug-file" does not match; case is ignored, and of "-start 1 -START 2" the first
// wins. Numbers are cut toward zero (12.9 gives 12, -3.9 gives -3) and held to the int32 range. A
// missing value gives -1 with an error, but text that is no number gives a plain 0.
TEST_F(OptionTest, Get)
{
    struct Case {
        std::vector<std::string> line; // after the program path
        const char* name;
        int kind;
        intptr_t result;
        int error;
    } cases[] = {
        {{"-DEBUG-FILE"}, "debug-file", SYS_CFG_BOOL, 1, 0},
        {{"/debug-file"}, "debug-file", SYS_CFG_BOOL, 1, 0},
        {{"/Debug-File"}, "DEBUG-file", SYS_CFG_BOOL, 1, 0},
        {{"--debug-file"}, "debug-file", SYS_CFG_BOOL, 0, 0},
        {{"debug-file"}, "debug-file", SYS_CFG_BOOL, 0, 0},
        {{"-debug-files"}, "debug-file", SYS_CFG_BOOL, 0, 0},
        {{}, "debug-file", SYS_CFG_BOOL, 0, 0},
        {{"-start", "12"}, "start", SYS_CFG_INT, 12, 0},
        {{"-start", "12.9"}, "start", SYS_CFG_INT, 12, 0},
        {{"-start", "12.9"}, "start", SYS_CFG_FLOAT, 12, 0},
        {{"-start", "-3.9"}, "start", SYS_CFG_FLOAT, -3, 0},
        {{"-start", " +7"}, "start", SYS_CFG_INT, 7, 0},
        {{"-start", "abc"}, "start", SYS_CFG_INT, 0, 0},
        {{"-start", "abc"}, "start", SYS_CFG_FLOAT, 0, 0},
        {{"-start", "99999999999"}, "start", SYS_CFG_INT, INT32_MAX, 0},
        {{"-start", "-1e30"}, "start", SYS_CFG_FLOAT, INT32_MIN, 0},
        {{"-start", "-5"}, "start", SYS_CFG_INT, -5, 0},
        {{"-start", "1", "-START", "2"}, "start", SYS_CFG_INT, 1, 0},
        {{"-start"}, "start", SYS_CFG_INT, -1, SYS_ERR_ARGUMENT},
        {{"-start"}, "start", SYS_CFG_FLOAT, -1, SYS_ERR_ARGUMENT},
        {{"-debug-log"}, "debug-log", SYS_CFG_STRING, -1, SYS_ERR_ARGUMENT},
        {{"-debug-log"}, "debug-log", SYS_CFG_BOOL, 1, 0},
        {{"-start", "12"}, "start", 4, 0, 0},
        {{"-start", "12"}, "start", -1, 0, 0},
        {{"-start", "12"}, nullptr, SYS_CFG_BOOL, -1, SYS_ERR_ARGUMENT},
    };
    for (const auto& c : cases) {
        std::vector<std::string> line = {"prog"};
        line.insert(line.end(), c.line.begin(), c.line.end());
        coreSetCommandLine(line);
        // A code that no row expects: the rows with error 0 pass only if a successful SYS_CfgGet
        // clears the old code itself.
        errSetLastError(99);
        EXPECT_EQ(SYS_CfgGet(c.name, c.kind), c.result) << (c.name ? c.name : "(none)") << " kind " << c.kind;
        EXPECT_EQ(errGetLastError(), c.error) << (c.name ? c.name : "(none)") << " kind " << c.kind;
    }
}

TEST_F(OptionTest, TextIsTheStoredEntry)
{
    coreSetCommandLine({"prog", "-debug-log", "-not-an-option", "/mf", "x.txt"});
    // For SYS_CFG_STRING the integer result carries a pointer. It must be the stored entry itself,
    // not a copy, so it is good only as long as the store keeps that entry. The next entry is
    // taken as the value even when it looks like an option, as "-not-an-option" does here.
    intptr_t text = SYS_CfgGet("debug-log", SYS_CFG_STRING);
    ASSERT_GT(text, 0);
    EXPECT_EQ((const char*)text, SYS_CfgEntry(2));
    EXPECT_STREQ((const char*)text, "-not-an-option");
    EXPECT_STREQ((const char*)SYS_CfgGet("mf", SYS_CFG_STRING), "x.txt");
    // The program path counts as entry 0, so the five entries have indexes 0 to 4, and 5 is
    // already out of range.
    EXPECT_EQ(SYS_CfgCount(), 5);
    EXPECT_STREQ(SYS_CfgEntry(0), "prog");
    EXPECT_EQ(SYS_CfgEntry(5), nullptr);
    EXPECT_EQ(SYS_CfgEntry(-1), nullptr);
}

TEST_F(OptionTest, AddCopiesAndDoneEmpties)
{
    SYS_CfgDone();
    char entry[] = "-fs";
    EXPECT_EQ(SYS_CfgAdd(entry), 0);
    // The caller's text becomes "-xs". The lookup of "fs" below still succeeds only if SYS_CfgAdd
    // made its own copy.
    entry[1] = 'x';
    EXPECT_EQ(SYS_CfgGet("fs", SYS_CFG_BOOL), 1);
    EXPECT_EQ(SYS_CfgAdd(nullptr), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    // The refused null added nothing: only "-fs" is counted.
    EXPECT_EQ(SYS_CfgCount(), 1);
    SYS_CfgDone();
    EXPECT_EQ(SYS_CfgCount(), 0);
    EXPECT_EQ(SYS_CfgGet("fs", SYS_CFG_BOOL), 0);
}

// ---- configuration files ----

static std::vector<std::string> handled;
// Target of the "call" record. A record holds a bare function pointer with no context, so the
// values go to a file-level vector; they are copied, and need not outlive the call.
static void handler(const char* value)
{
    handled.push_back(value);
}

// Destinations for one load. The numbers start at -1 and the texts at null, so a variable that was
// never touched can be told from one set to 0 or to an empty string.
struct Vars {
    int32_t flag = -1, flag2 = -1, width = -1, count = -1;
    char* title = nullptr;
    char* other = nullptr;
    float ratio = -1;
    // The records point into this object, so it must stay in place while the table is used.
    // "fullscreen" appears twice to show that one line sets both records, "nowhere" has no target,
    // and the record with a null name ends the table.
    std::vector<SYS_CFG_t> table()
    {
        return {
            {"fullscreen", &flag, SYS_CFG_BOOL, nullptr}, {"fullscreen", &flag2, SYS_CFG_BOOL, nullptr},
            {"width", &width, SYS_CFG_INT, nullptr},      {"count", &count, SYS_CFG_INT, nullptr},
            {"title", &title, SYS_CFG_STRING, nullptr},   {"other", &other, SYS_CFG_STRING, nullptr},
            {"ratio", &ratio, SYS_CFG_FLOAT, nullptr},    {"call", (void*)handler, SYS_CFG_HANDLER, nullptr},
            {"nowhere", nullptr, SYS_CFG_INT, nullptr},   {nullptr, nullptr, 0, nullptr},
        };
    }
    // Loaded texts belong to the caller, so they are released here when a case ends.
    ~Vars()
    {
        SYS_MemFree(&title);
        SYS_MemFree(&other);
    }
};

class CfgFileTest : public ::testing::Test {
protected:
    // Declared before the two paths built from it, since members are initialised in order of
    // declaration.
    std::string dir = coreScratchDir("cfg");
    std::string path = dir + "/test.cfg";
    std::string logPath = dir + "/cfg.log";
    void SetUp() override
    {
        // The vector is shared by all tests of this file, so values from an earlier one must go
        // first. The command line naming the log is set before SYS_DbgInit, so that the log is in
        // place for the tests to read.
        handled.clear();
        coreSetCommandLine({"prog", "-v", "-debug-log", logPath});
        SYS_DbgInit();
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the log is shut down while the options still exist, and the
        // store is emptied last.
        SYS_DbgDone();
        SYS_DbgSetFlag(0);
        SYS_CfgDone();
    }
    // Writes the text as the configuration file and loads it into v. The table is needed only
    // during the call; the results stay in v.
    int load(const std::string& text, Vars& v)
    {
        coreWriteFile(path, text);
        auto t = v.table();
        return SYS_CfgLoad(path.c_str(), t.data());
    }
};

TEST_F(CfgFileTest, Lines)
{
    // In the expected values -1 means untouched, while 0 means the line was taken but its value
    // did not count. Thus width = 800 without quotes gives 0, as only quoted text is a value, and
    // "Yes" gives 0 because the words for true are matched by case. An '=' inside the quotes ends
    // the text, so "a=b" loads as "a".
    struct Case {
        const char* text;
        int32_t flag, width, count;
        const char* title; // null: not set
        float ratio;
    } cases[] = {
        {"fullscreen = \"yes\" # the whole screen\n", 1, -1, -1, nullptr, -1},
        {"fullscreen = \"Yes\" # the whole screen\n", 0, -1, -1, nullptr, -1},
        {"fullscreen = \"true\"\n", 1, -1, -1, nullptr, -1},
        {"fullscreen = \"1\"\n", 1, -1, -1, nullptr, -1},
        {"fullscreen = \"on\"\n", 0, -1, -1, nullptr, -1},
        {"fullscreen = yes\n", 0, -1, -1, nullptr, -1},
        {"width = 800\n", -1, 0, -1, nullptr, -1},
        {"width = \"800\"\n", -1, 800, -1, nullptr, -1},
        {"width=\"640\"\r\n", -1, 640, -1, nullptr, -1},
        {"\t width\t=\t\"1024\"\n", -1, 1024, -1, nullptr, -1},
        {"count = \"-17\"\nratio = \"2.5\"\n", -1, -1, -17, nullptr, 2.5f},
        {"title = \"Hello world\"\n", -1, -1, -1, "Hello world", -1},
        {"title = \"a=b\"\n", -1, -1, -1, "a", -1},
        {"title = \"unterminated\n", -1, -1, -1, "unterminated", -1},
        {"title = \"\"\n", -1, -1, -1, "", -1},
        {"title\n", -1, -1, -1, "", -1},
        {"title more = \"first word names it\"\n", -1, -1, -1, "first word names it", -1},
        {"Title = \"case matters\"\n", -1, -1, -1, nullptr, -1},
        {"# title = \"comment\"\n\n   \n", -1, -1, -1, nullptr, -1},
        {"= \"no name\"\n==\n\"\"\"\n", -1, -1, -1, nullptr, -1},
        {"title = \"first\"\ntitle = \"second\"\n", -1, -1, -1, "second", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Vars v;
        EXPECT_EQ(load(c.text, v), 0);
        EXPECT_EQ(errGetLastError(), 0);
        EXPECT_EQ(v.flag, c.flag);
        EXPECT_EQ(v.flag2, c.flag); // both records of one name
        EXPECT_EQ(v.width, c.width);
        EXPECT_EQ(v.count, c.count);
        EXPECT_FLOAT_EQ(v.ratio, c.ratio);
        if (c.title) {
            ASSERT_NE(v.title, nullptr);
            EXPECT_STREQ(v.title, c.title);
            // The block's allocation record must name StrDup, which shows that the title is an
            // allocated copy that SYS_MemFree can release.
            EXPECT_NE(std::string(SYS_MemGetInfo(v.title)).find("StrDup"), std::string::npos);
        } else {
            EXPECT_EQ(v.title, nullptr);
        }
        // The text of an earlier line stays with the caller; only the last one is kept here.
        if (std::string(c.text).find("second") != std::string::npos)
            SYS_MemFree(&v.title);
    }
}

TEST_F(CfgFileTest, HandlerAndCountInTheLog)
{
    Vars v;
    ASSERT_EQ(load("# header\ncall = \"one\"\n\nunknown = \"x\"\ncall = two\n", v), 0);
    // The unquoted two still reaches the handler, as an empty string.
    EXPECT_EQ(handled, (std::vector<std::string>{"one", ""}));
    std::string log = coreReadFile(logPath);
    EXPECT_NE(log.find("[cfg][cfg.cpp:"), std::string::npos);
    EXPECT_NE(log.find(":SYS_CfgLoad()] load config file: " + path + "...\n"), std::string::npos) << log;
    // Three lines name a variable: call, unknown and call again. The count includes unknown, which
    // has no record in the table; the comment and the empty line are left out.
    EXPECT_NE(log.find(":SYS_CfgLoad()] ...3 variables loaded.\n"), std::string::npos) << log;
}

TEST_F(CfgFileTest, MissingFileKeepsTheFileLayerCode)
{
    Vars v;
    auto t = v.table();
    EXPECT_EQ(SYS_CfgLoad((dir + "/absent.cfg").c_str(), t.data()), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_NOT_SUPPORTED);
    EXPECT_EQ(SYS_CfgSave((dir + "/no/such/dir/x.cfg").c_str(), t.data()), -1);
    EXPECT_NE(errGetLastError(), 0);
}

TEST_F(CfgFileTest, BadInputLoadsWhatItCan)
{
    // A null title here does not mean that none was loaded: an overlong one may arrive cut short,
    // and then only its length is checked. The width that follows shows that reading recovers on
    // the next line. The binary row gives its length explicitly, because its zero byte would
    // otherwise end the string.
    struct Case {
        const char* name;
        std::string bytes;
        int32_t width;
        const char* title;
    } cases[] = {
        {"line longer than the buffer", "title = \"" + std::string(5000, 'a') + "\"\nwidth = \"3\"\n", 3, nullptr},
        {"long value then a line", std::string(SYS_CFG_LINE_MAX * 3, '=') + "\nwidth = \"4\"\n", 4, nullptr},
        {"binary bytes", std::string("width = \"5\"\n\x01\xff\x00title = \"x\"\n\x80\x81=\"\xfe\"\n", 30), 5, nullptr},
        {"stray equals", "width == \"6\"\n= = =\ntitle = \"t\" = \"u\"\n", 0, "t"},
        {"no quotes, no line end", "width = 7", 0, nullptr},
        {"only quotes", "\"\"\"\"\"\"\n", -1, nullptr},
        {"empty file", "", -1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vars v;
        EXPECT_EQ(load(c.bytes, v), 0);
        EXPECT_EQ(v.width, c.width);
        if (c.title) {
            ASSERT_NE(v.title, nullptr);
            EXPECT_STREQ(v.title, c.title);
        } else if (v.title) {
            EXPECT_LT(strlen(v.title), (size_t)SYS_CFG_LINE_MAX);
        }
    }
}

TEST_F(CfgFileTest, SaveAndReadBack)
{
    // on and off serve as save switches: width is written, hidden is not, and records with a null
    // switch are written without asking.
    int32_t flag = 1, off = 0, on = 1, width = 1280, hidden = 5;
    float ratio = 1.5f;
    char title[] = "Ombrel \"demo\"";
    char* titleRef = title;
    char* noText = nullptr;
    SYS_CFG_t table[] = {
        {"fullscreen", &flag, SYS_CFG_BOOL, nullptr},
        {"width", &width, SYS_CFG_INT, &on},
        {"hidden", &hidden, SYS_CFG_INT, &off},
        {"ratio", &ratio, SYS_CFG_FLOAT, nullptr},
        {"title", &titleRef, SYS_CFG_STRING, nullptr},
        {"empty", &noText, SYS_CFG_STRING, nullptr},
        {"call", (void*)handler, SYS_CFG_HANDLER, nullptr},
        {nullptr, nullptr, 0, nullptr},
    };
    ASSERT_EQ(SYS_CfgSave(path.c_str(), table), 0);
    // The null text and the handler leave no line in the file.
    EXPECT_EQ(coreReadFile(path), "fullscreen = \"true\"\nwidth = \"1280\"\nratio = \"1.500000\"\n"
                                  "title = \"Ombrel \"demo\"\"\n");
    std::string log = coreReadFile(logPath);
    EXPECT_NE(log.find(":SYS_CfgSave()] save config file: " + path + "...\n"), std::string::npos) << log;
    // Of the seven records only hidden is left out of the count; empty and call are counted
    // although they wrote nothing, so 6 goes with four lines.
    EXPECT_NE(log.find(":SYS_CfgSave()] ... saved 6 variable.\n"), std::string::npos) << log;

    // Cleared so that the values checked below can only come from the file. titleRef must also let
    // go of the local array, since it is later passed to SYS_MemFree.
    flag = 0;
    width = 0;
    ratio = 0;
    titleRef = nullptr;
    ASSERT_EQ(SYS_CfgLoad(path.c_str(), table), 0);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(width, 1280);
    EXPECT_FLOAT_EQ(ratio, 1.5f);
    EXPECT_STREQ(titleRef, "Ombrel "); // the quote in the text ends the value
    SYS_MemFree(&titleRef);

    flag = 0;
    ASSERT_EQ(SYS_CfgSave(path.c_str(), table), 0);
    EXPECT_EQ(coreReadFile(path).rfind("fullscreen = \"false\"\n", 0), 0u);
}

TEST_F(CfgFileTest, NumericLocaleSwitch)
{
    // Inside load and save decimals use a point; afterwards the native locale is back.
    setlocale(LC_NUMERIC, "C");
    Vars v;
    ASSERT_EQ(load("ratio = \"0.25\"\n", v), 0);
    EXPECT_FLOAT_EQ(v.ratio, 0.25f);
    const char* current = setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(current, nullptr);
    // Copied at once, because the next setlocale call may overwrite the string it returned.
    std::string now = current;
    // An empty name selects the locale of the environment, and the second call only asks for its
    // name. "C" stands in when the environment's locale cannot be set.
    std::string native = setlocale(LC_NUMERIC, "") ? setlocale(LC_NUMERIC, nullptr) : "C";
    EXPECT_EQ(now, native);
    // The locale belongs to the whole process, so later tests get the point as decimal sign again.
    setlocale(LC_NUMERIC, "C");
}

} // namespace
