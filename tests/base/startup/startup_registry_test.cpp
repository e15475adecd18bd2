// startup_registry_test.cpp - the subsystem registry, the process end through SYS_Exit and
// SYS_ErrorBox, the production-side start-up, the log and allocation helpers, and the
// module symbol table.
//
// Whatever starts the library or ends the process runs in a child (a death test), so
// that each child has a fresh library; the parent reads the child's log afterwards.
#include <gtest/gtest.h>

#include <unistd.h>
#ifdef _WIN32
#include <windows.h>
#endif

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "base/sys.h"
#include "startup_util.h"

namespace {

// Filled by the mark procedures and shared by the in-process Registry tests, so each of them
// clears it first. The registry itself also outlives a test: a slot left registered here would run
// again in the next test's SYS_RunInits.
std::vector<int> order;

// A registered procedure takes no arguments, so the number it reports is fixed at compile time.
// Each N gives a separate function, which lets a test tell two procedures in the same slot apart,
// such as mark<3> and mark<30>.
template <int N>
void mark()
{
    order.push_back(N);
}

// Removes by name, not by slot, so a test that registers under a new name must add it to this list
// or clean up itself. Names that are not registered at the moment do no harm, which is why one
// list serves every caller.
void clearRegistry()
{
    for (const char* n : {"one", "two", "three", "four", "zero"}) {
        SYS_UnregisterInit(n);
        SYS_UnregisterExit(n);
    }
}

} // namespace

// Registers slots 4, 1, 3, 2 and expects 1, 2, 3, 4, so neither the order of registration nor its
// reverse can pass by accident.
TEST(Registry, StartProceduresRunInSlotOrderWhateverTheRegistrationOrder)
{
    order.clear();
    SYS_RegisterInit("four", 4, mark<4>);
    SYS_RegisterInit("one", 1, mark<1>);
    SYS_RegisterInit("three", 3, mark<3>);
    SYS_RegisterInit("two", 2, mark<2>);
    SYS_RunInits();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    // Leaves the table empty for the tests that follow; SlotOutsideTheTableIsRefused, for one,
    // expects a run that calls nothing.
    clearRegistry();
}

// Slot 1 keeps mark<1>, slot 2 is emptied, and slot 3 goes from mark<3> to mark<30>. The run must
// therefore give {1, 30}: no 2 from the emptied slot, and no 3 beside the 30.
TEST(Registry, UnregisteredSlotIsSkippedAndLaterRegistrationReplaces)
{
    order.clear();
    SYS_RegisterInit("one", 1, mark<1>);
    SYS_RegisterInit("two", 2, mark<2>);
    SYS_RegisterInit("three", 3, mark<3>);
    SYS_UnregisterInit("two");
    SYS_RegisterInit("three", 3, mark<30>); // same slot: replaces
    SYS_UnregisterInit("no such name");     // nothing happens
    SYS_RunInits();
    EXPECT_EQ(order, (std::vector<int>{1, 30}));
    clearRegistry();
}

// Tries one slot number above the table and one below zero. A refusal has two parts: the error
// code is set, and nothing is stored that a later run would call.
TEST(Registry, SlotOutsideTheTableIsRefused)
{
    order.clear();
    // Drops an error left by earlier code, which could otherwise satisfy the first check.
    errClear();
    SYS_RegisterInit("one", 32, mark<1>);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    SYS_RegisterInit("one", -1, mark<1>);
    // Reading the error also clears it, so this value must come from the call with -1 and cannot
    // be left over from the call with 32.
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    // Proves that neither call stored its procedure in some other slot. It relies on the earlier
    // tests having emptied the registry.
    SYS_RunInits();
    EXPECT_TRUE(order.empty());
}

// A name is cut to 32 characters when stored, but the name given for removal is not cut before the
// comparison. With 40 letters the removal compares 40 against 32 and misses, so slot 7 still runs;
// the 32-letter prefix matches and empties it.
TEST(Registry, UnregisterComparesTheStoredNameExactly)
{
    order.clear();
    const std::string longName(40, 'n');
    SYS_RegisterInit(longName.c_str(), 7, mark<7>);
    SYS_UnregisterInit(longName.c_str()); // the stored name is cut: no match
    SYS_RunInits();
    EXPECT_EQ(order, (std::vector<int>{7}));
    order.clear();
    // Doubles as this test's clean-up, since clearRegistry does not know this name.
    SYS_UnregisterInit(longName.substr(0, 32).c_str());
    SYS_RunInits();
    EXPECT_TRUE(order.empty());
}

// The child registers and runs, the parent compares the log. The block must show slot 1 before
// slot 4 although 4 was registered first, and a separator line ahead of each call.
TEST(RegistryDeath, StartLogShowsEachActiveSlotAndCutsNamesAt32)
{
    freshDeathTests();
    // The threadsafe child runs this test from its start, so it empties and recreates the same
    // directory before writing the log. It then leaves through std::exit, which does not destroy
    // local objects, so the log is still there for the parent to read.
    ScratchDir dir("inits");
    const std::string log = dir.file("debug.log");
    const std::string name40 = "Texture loader with a long name 0123456789"; // 42 chars
    EXPECT_EXIT(
        {
            CommandLine cl = logCommandLine(log);
            SYS_BaseInit(nullptr, cl.argc(), cl.data(), nullptr);
            SYS_RegisterInit(name40.c_str(), 4, [] {});
            SYS_RegisterInit("Window manager ...", 1, [] {});
            SYS_RegisterInit("GL unit ...", 2, [] {});
            SYS_UnregisterInit("GL unit ...");
            SYS_RunInits();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    // EXPECT_EXIT returns after the child has ended, so the log is complete here.
    const std::string text = readText(log);
    // Compared as one piece, so an extra line between the two calls fails too. The cut name is
    // "Texture loader with a long name " with its trailing space as the 32nd character; the digits
    // are gone.
    const std::string expected = "[init] --- subsystems\n"
                                 "[init] -------------------------\n"
                                 "[init] call : Window manager ...\n"
                                 "[init] -------------------------\n"
                                 "[init] call : " +
                                 name40.substr(0, 32) +
                                 "\n"
                                 "[init] --- end\n";
    EXPECT_NE(text.find(expected), std::string::npos) << text;
    // An unregistered slot must leave no trace at all, neither a call line nor a separator with an
    // empty name.
    EXPECT_EQ(text.find("GL unit"), std::string::npos);
}

// Registered as 4, 1, 3, 2, 0 and expected to run as 4, 3, 2, 1, 0, the opposite direction to the
// start procedures. Slot 0 comes last, and the log must still accept lines while it runs. The 3
// given to SYS_Exit must come out as the process's exit code.
TEST(RegistryDeath, ExitRunsShutdownSlotsDownwardsThenStopsTheLibrary)
{
    freshDeathTests();
    ScratchDir dir("exit");
    const std::string log = dir.file("debug.log");
    EXPECT_EXIT(
        {
            CommandLine cl = logCommandLine(log);
            SYS_BaseInit(nullptr, cl.argc(), cl.data(), nullptr);
            SYS_RegisterExit("Uninit texture loader ...", 4, [] { SYS_LogLine("ran 4"); });
            SYS_RegisterExit("Uninit window manager ...", 1, [] { SYS_LogLine("ran 1"); });
            SYS_RegisterExit("Uninit GLU unit ...", 3, [] { SYS_LogLine("ran 3"); });
            SYS_RegisterExit("Uninit GL unit ...", 2, [] { SYS_LogLine("ran 2"); });
            SYS_RegisterExit("Release base lib ...", 0, [] { SYS_LogLine("ran 0"); });
            SYS_Exit(3);
        },
        ::testing::ExitedWithCode(3), "");
    const std::string text = readText(log);
    // Starting at the header keeps matches in the start-up part of the log from counting.
    size_t at = text.find("[exit] --- subsystems\n");
    // Each procedure's own line must follow the line announcing it, which shows that the name is
    // logged before the call. "[exit]\n" cannot match the header or a call line, because there a
    // space follows the bracket.
    for (const char* line :
         {"[exit] call : Uninit texture loader ...\n", "ran 4\n", "[exit] call : Uninit GLU unit ...\n", "ran 3\n",
          "[exit] call : Uninit GL unit ...\n", "ran 2\n", "[exit] call : Uninit window manager ...\n", "ran 1\n",
          "[exit] call : Release base lib ...\n", "ran 0\n", "[exit]\n", "--- End of log."}) {
        // Carries the position from one text to the next, which turns separate searches into a
        // check of order. Once a text is missing the position stays npos, so the first failure
        // reported is the one to look at.
        at = findFrom(text, line, at);
        EXPECT_NE(at, std::string::npos) << "missing or out of order: " << line << "\n" << text;
    }
}

// Output that holds these texts in this order: GoogleTest's regular expressions on
// Windows have no groups, so "anything, line ends included" cannot be said there.
class InOrder : public ::testing::MatcherInterface<const std::string&> {
public:
    explicit InOrder(std::vector<std::string> parts) : parts_(std::move(parts)) {}
    // Each search starts where the previous match began, not behind it. Two equal parts in a row
    // would both match the same place, so the parts of one list should differ. An empty list
    // matches everything.
    bool MatchAndExplain(const std::string& text, ::testing::MatchResultListener*) const override
    {
        size_t at = 0;
        for (const std::string& p : parts_)
            if ((at = findFrom(text, p, at)) == std::string::npos)
                return false;
        return true;
    }
    // GoogleTest prints this as the expectation when the output does not match.
    void DescribeTo(std::ostream* os) const override
    {
        *os << "holds in this order:";
        for (const std::string& p : parts_)
            *os << " \"" << p << "\"";
    }

private:
    // Held by value, because the matcher is used after the call that built it has returned.
    std::vector<std::string> parts_;
};

::testing::Matcher<const std::string&> inOrder(std::vector<std::string> parts)
{
    // MakeMatcher takes ownership of the new object, so nothing here deletes it.
    return ::testing::MakeMatcher(new InOrder(std::move(parts)));
}

// The box comes after the shutdown procedures (the window manager's puts the display
// mode and the screen saver back), so it is never hidden behind a full-screen window.
TEST(RegistryDeath, ErrorBoxShowsAfterTheShutdownAndEndsWithCode1)
{
    freshDeathTests();
    ScratchDir dir("errorbox");
    const std::string log = dir.file("debug.log");
    // TVL_NONINTERACTIVE sends the box to standard error, after what the shutdown wrote there.
    EXPECT_EXIT(
        {
            CommandLine cl = logCommandLine(log);
            SYS_BaseInit(nullptr, cl.argc(), cl.data(), nullptr);
            SYS_RegisterExit("Uninit window manager ...", 1, [] {
                // Written twice because the two checks read different places: the parent reads
                // this line in the log, while the matcher of EXPECT_EXIT sees the child's standard
                // error.
                SYS_LogLine("screen restored");
                std::fputs("screen restored\n", stderr);
            });
            SYS_ErrorBox("WM initialization error.");
        },
        ::testing::ExitedWithCode(1), inOrder({"screen restored\n", "WM initialization error."}));
    const std::string text = readText(log);
    size_t at = text.find("[exit] --- subsystems\n");
    // Stops here if the shutdown never began; the later searches would have nothing to start from.
    ASSERT_NE(at, std::string::npos) << text;
    // findFrom hands npos on, so the one check at the end covers the whole chain. The message has
    // to come after the closing "[exit]" line and before the end of the log.
    at = findFrom(text, "[exit] call : Uninit window manager ...\n", at);
    at = findFrom(text, "screen restored\n", at);
    at = findFrom(text, "[exit]\n", at);
    at = findFrom(text, "WM initialization error.\n", at);
    at = findFrom(text, "--- End of log.", at);
    EXPECT_NE(at, std::string::npos) << text;
}

// SYS_ErrorBox runs the shutdown, and slot 2 calls SYS_ErrorBox again from within it. The process
// must still end with code 1 instead of running the shutdown round and round, and both messages
// must reach standard error, the first one first.
TEST(RegistryDeath, ErrorBoxInsideAShutdownProcedureStillEnds)
{
    freshDeathTests();
    EXPECT_EXIT(
        {
            CommandLine cl({"prog"});
            SYS_BaseInit(nullptr, cl.argc(), cl.data(), nullptr);
            SYS_RegisterExit("Uninit GL unit ...", 2, [] { SYS_ErrorBox("second failure"); });
            SYS_ErrorBox("first failure");
        },
        ::testing::ExitedWithCode(1), inOrder({"first failure", "second failure"}));
}

// SYS_LogText adds no line end, SYS_LogLine adds one. "abc", "def" and " ghi" therefore join into
// one line, and the empty SYS_LogLine gives the second line end in a row.
TEST(RegistryDeath, LogHelpersWriteLinesAndTexts)
{
    freshDeathTests();
    ScratchDir dir("loghelpers");
    const std::string log = dir.file("debug.log");
    EXPECT_EXIT(
        {
            CommandLine cl = logCommandLine(log);
            SYS_BaseInit(nullptr, cl.argc(), cl.data(), nullptr);
            SYS_LogText("abc");
            SYS_LogText("def");
            SYS_LogLine(" ghi");
            SYS_LogLine("");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_NE(readText(log).find("abcdef ghi\n\n"), std::string::npos);
}

// The program's directory as the file layer sees it: where the running file lies.
static std::string programDir()
{
#ifdef _WIN32
    char self[MAX_PATH];
    // The result is the length without the terminator, 0 on failure, and the buffer size when the
    // path was cut, so both ends of the range are rejected below.
    const DWORD n = GetModuleFileNameA(nullptr, self, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return "(unreadable)";
    std::string path(self, n);
    // Brings the path to forward slashes, which the search for the last slash and the comparisons
    // in the tests rely on.
    for (char& c : path)
        if (c == '\\')
            c = '/';
#else
    char self[PATH_MAX];
    // The entry is a symbolic link to the running program; realpath resolves it to an absolute
    // path that does not depend on the current directory.
    if (!::realpath("/proc/self/exe", self))
        return "(unreadable)";
    const std::string path = self;
#endif
    // Drops the file name and the slash before it: "/a/b/prog" gives "/a/b". Comparisons with
    // SYS_SystemDir must add the slash back.
    return path.substr(0, path.rfind('/'));
}

// Exit codes tell the cases apart: 5 means the child could not leave for the scratch directory, 2
// that one of the conditions failed. The conditions are chained with &&, so the last character of
// SYS_HomeDir is read only once the string is known not to be empty.
TEST(StartupDeath, ApplicationStartupEntersTheProgramDirectory)
{
    freshDeathTests();
    ScratchDir dir("appstart");
    const std::string log = dir.file("debug.log");
    const std::string expected = programDir();
    EXPECT_EXIT(
        {
            // Started somewhere else, under a first entry that names no directory.
            if (::chdir(dir.path.c_str()) != 0)
                std::exit(5);
            CommandLine cl({"ombrel", "-v", "-debug-log", log});
            SYS_AppStartup(cl.argc(), cl.data());
            char cwd[PATH_MAX];
            bool ok = ::getcwd(cwd, sizeof cwd) != nullptr;
            std::string here(ok ? cwd : "");
            std::replace(here.begin(), here.end(), '\\', '/'); /* Windows names it with "\\" */
            ok = ok && here == expected;
            ok = ok && std::string(SYS_SystemDir) == programDir() + "/";
            ok = ok && SYS_HomeDir[0] != 0 && SYS_HomeDir[std::strlen(SYS_HomeDir) - 1] == '/';
            ok = ok && SYS_CpuInfo != nullptr && SYS_CpuInfo == SYS_GetCPU();
            SYS_Exit(ok ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");
    const std::string text = readText(log);
    // The child registered no shutdown procedure itself, so this line shows that SYS_AppStartup
    // did.
    EXPECT_NE(text.find("[exit] call : Release base lib ...\n"), std::string::npos) << text;
}

// The first argument of SYS_BaseInit becomes the handle of the "Base" entry at the head of the
// library list. The address of a local variable is enough, since the test just compares it.
TEST(StartupDeath, BaseInitLogsHomeAndSystemDirectoryWithDebugBase)
{
    freshDeathTests();
    ScratchDir dir("baseinit");
    const std::string log = dir.file("debug.log");
    EXPECT_EXIT(
        {
            CommandLine cl({"prog", "-v", "-debug-base", "-debug-log", log});
            int dummy = 0;
            SYS_BaseInit(&dummy, cl.argc(), cl.data(), nullptr);
            bool ok =
                SYS_DlGetList() && std::strcmp(SYS_DlGetList()->name, "Base") == 0 && SYS_DlGetList()->handle == &dummy;
            std::exit(ok ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");
    const std::string text = readText(log);
    // The source line number follows the colon, so the prefix and the rest are searched separately
    // and edits to main.cpp do not break the test.
    EXPECT_NE(text.find("[base][main.cpp:"), std::string::npos) << text;
    EXPECT_NE(text.find("SYS_BaseInit()] HOME: '"), std::string::npos) << text;
    // The home directory depends on the account, so its label alone is checked; the system
    // directory is known and is compared in full, with its closing slash.
    EXPECT_NE(text.find("SYS_BaseInit()] SYSTEM DIR: '" + programDir() + "/'\n"), std::string::npos) << text;
}

// Follows one block through get, realloc and free. The memory must arrive zeroed, and its
// description must carry the tag "[ombrl]".
TEST(AppMemory, AllocationsCarryTheProductionTag)
{
    char* p = static_cast<char*>(SYS_AppMemGet(64, "frames"));
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 64; i++)
        ASSERT_EQ(p[i], 0);
    const char* info = SYS_MemGetInfo(p);
    ASSERT_NE(info, nullptr);
    EXPECT_NE(std::string(info).find("[ombrl]"), std::string::npos) << info;
    // Five bytes, so the terminator is copied along and the block can be compared as a string
    // after it has grown.
    std::memcpy(p, "keep", 5);
    // Realloc and free take the address of the pointer, so that they can change it: one stores the
    // new place, the other sets null. After the realloc, p may point to released memory and must
    // not be used.
    void* block = p;
    ASSERT_NE(SYS_AppMemRealloc(&block, 4096, "frames"), nullptr);
    EXPECT_STREQ(static_cast<char*>(block), "keep");
    SYS_AppMemFree(&block);
    EXPECT_EQ(block, nullptr);
}

// The library's operations for modules, in table order.
static const char* const symbolNames[] = {
    "SYS_DbgSetFlag",    "SYS_DbgLogFile",    "SYS_DbgPrintf",    "SYS_DbgLog",
    "SYS_DetectSystem",  "errClear",          "errSetCallback",   "errSetLastError",
    "errSetLastErrorEx", "errGetLastError",   "SYS_DlOpen",       "SYS_DlGetProc",
    "SYS_DlClose",       "SYS_DlGetList",     "SYS_TimerGet",     "SYS_TimerSetAdjust",
    "SYS_TimerReset",    "SYS_TimerPause",    "SYS_Sleep",        "SYS_MemInfo",
    "_SYS_MemFree",      "SYS_MemDump",       "_SYS_MemGet",      "_SYS_MemRealloc",
    "SYS_MemSize",       "_SYS_StrDup",       "SYS_MemTotal",     "SYS_MemAvail",
    "SYS_GetCPU",        "SYS_CfgGet",        "SYS_CfgAdd",       "SYS_CfgLoad",
    "SYS_CfgSave",       "SYS_FilePackOpen",  "SYS_FileOpen",     "SYS_FileSeek",
    "SYS_FileRead",      "SYS_FileWrite",     "SYS_FileGetStr",   "SYS_FilePutStr",
    "SYS_FileClose",     "SYS_FileExist",     "SYS_FileSize",     "SYS_PathSetHomeBase",
    "SYS_PathGet",       "SYS_MkDir",         "SYS_Glob",         "SYS_GlobFree",
    "SYS_ZSetCompLevel", "SYS_ZCompress",     "SYS_ZUncompress",  "SYS_ZCrc32",
    "SYS_ZAdler",        "SYS_TrimLeft",      "SYS_StrSwap",      "SYS_StrRep",
    "SYS_StrLwr",        "SYS_StrUpr",        "SYS_Trim",         "SYS_Items",
    "SYS_Cut",           "SYS_Cuti",          "SYS_Cutu",         "SYS_Cutf",
    "SYS_Str2Uri",       "SYS_Uri2Str",       "SYS_GetString",    "SYS_ThreadCreate",
    "SYS_ThreadKill",    "SYS_ThreadExit",    "SYS_ThreadSelf",   "SYS_MutexCreate",
    "SYS_MutexDestroy",  "SYS_MutexLock",     "SYS_MutexUnlock",  "SYS_IConvToUCS",
    "SYS_LangSetFile",   "SYS_LangGetPhrase", "SYS_LangDestroy",  "SYS_ListAddFirst",
    "SYS_ListAddLast",   "SYS_ListDelItem",   "SYS_ListRemove",   "SYS_SocketResolve",
    "SYS_SocketNew",     "SYS_SocketConnect", "SYS_SocketListen", "SYS_SocketAccept",
    "SYS_SocketClear",   "SYS_SocketClose",   "SYS_SocketSend",   "SYS_SocketRead",
    "SYS_SocketFGets",   "SYS_XMLOpen",       "SYS_XMLClose",     "SYS_XMLSetCB",
    "SYS_XMLParse",
};

// Compares the table entry by entry with the list above, so adding, removing or moving an
// operation means changing both in the same way.
TEST(SymbolTable, HoldsTheOperationsInOrderEachResolvingToItsOwnOperation)
{
    constexpr size_t n = sizeof symbolNames / sizeof symbolNames[0];
    std::set<void*> seen;
    for (size_t i = 0; i < n; i++) {
        SCOPED_TRACE(symbolNames[i]);
        // Must stop the test, not just report: a null name marks the end of the table, and going
        // on would read past it.
        ASSERT_NE(SYS_BaseSymbols[i].name, nullptr);
        EXPECT_STREQ(SYS_BaseSymbols[i].name, symbolNames[i]);
        void* p = SYS_BaseLookup(symbolNames[i]);
        EXPECT_NE(p, nullptr);
        EXPECT_EQ(p, SYS_BaseSymbols[i].proc);
        // insert gives false in second when the address is already in the set, so an entry
        // pointing to another name's function is caught here.
        EXPECT_TRUE(seen.insert(p).second) << "two names share one operation";
    }
    // The entry after the last name must be the null terminator, which also catches a table longer
    // than the list.
    EXPECT_EQ(SYS_BaseSymbols[n].name, nullptr);
    EXPECT_EQ(SYS_BaseSymbols[n].proc, nullptr);
}

// The test above shows that table and lookup agree with each other; this one ties a sample of
// names to the addresses of the functions themselves, so a name paired with the wrong function is
// caught.
TEST(SymbolTable, NamesResolveToTheRealOperations)
{
    EXPECT_EQ(SYS_BaseLookup("errGetLastError"), reinterpret_cast<void*>(&errGetLastError));
    EXPECT_EQ(SYS_BaseLookup("_SYS_MemGet"), reinterpret_cast<void*>(&_SYS_MemGet));
    EXPECT_EQ(SYS_BaseLookup("SYS_DlOpen"), reinterpret_cast<void*>(&SYS_DlOpen));
    EXPECT_EQ(SYS_BaseLookup("SYS_XMLParse"), reinterpret_cast<void*>(&SYS_XMLParse));
    EXPECT_EQ(SYS_BaseLookup("SYS_SocketFGets"), reinterpret_cast<void*>(&SYS_SocketFGets));
    EXPECT_EQ(SYS_BaseLookup("SYS_GetString"), reinterpret_cast<void*>(&SYS_GetString));

    // errGetLastError through the table reads and clears.
    auto get = reinterpret_cast<int (*)(void)>(SYS_BaseLookup("errGetLastError"));
    errSetLastError(SYS_ERR_DL_NOT_FOUND);
    EXPECT_EQ(get(), SYS_ERR_DL_NOT_FOUND);
    EXPECT_EQ(get(), 0);
}

// The match is exact: different case or a trailing blank fails, and so does a function that exists
// but is not in the table, like SYS_BaseLookup itself. The empty name must not match the
// terminating entry.
TEST(SymbolTable, UnknownNamesResolveToNothing)
{
    for (const char* name : {"errgetlasterror", "SYS_BaseLookup", "SYS_DlAddLib", "", "errGetLastError "})
        EXPECT_EQ(SYS_BaseLookup(name), nullptr) << name;
    EXPECT_EQ(SYS_BaseLookup(nullptr), nullptr);
}
