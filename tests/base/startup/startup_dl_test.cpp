// startup_dl_test.cpp - the module loader: a real plug-in with its dllInit, the system's
// GL libraries under the framework's names, missing and broken module files, and the
// release of unknown handles. Runs in the tests' directory, where Modules/ holds the
// plug-in built beside this test.
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <cstdio>
#include <cstring>
#include <string>

#include "base/sys.h"
#include "startup_util.h"

namespace {

#ifdef _WIN32
// The library the loader turns to when Modules/ has no file for "OpenGL32.dll"; the log test
// expects this name in the "failed,  try" line.
const char* const kGlFile = "OpenGL32.dll"; /* the system's own name */
#else
const char* const kGlFile = "libGL.so.1";
#endif

/* The system's own load and release of a library file, and whether it is still loaded. */
void* systemOpen(const char* file)
{
#ifdef _WIN32
    // The system counts the loads of a library, so each successful open needs its own systemClose.
    return reinterpret_cast<void*>(LoadLibraryA(file));
#else
    return ::dlopen(file, RTLD_NOW);
#endif
}
void systemClose(void* library)
{
#ifdef _WIN32
    FreeLibrary(static_cast<HMODULE>(library));
#else
    ::dlclose(library);
#endif
}
bool stillLoaded(const char* file)
{
#ifdef _WIN32
    return GetModuleHandleA(file) != nullptr;
#else
    // RTLD_NOLOAD gives a handle only if the library is already in memory, but that handle counts
    // as one more user. It is given back at once, or the question itself would keep the library
    // loaded.
    void* still = ::dlopen(file, RTLD_NOW | RTLD_NOLOAD);
    if (still)
        ::dlclose(still);
    return still != nullptr;
#endif
}

// Name and handle must match in the same entry of the loader's list.
bool listed(const char* name, void* handle)
{
    for (SYS_DlList_p r = SYS_DlGetList(); r; r = r->next)
        if (std::strcmp(r->name, name) == 0 && r->handle == handle)
            return true;
    return false;
}

} // namespace

TEST(ModuleLoader, PluginReceivesTheLookupBeforeOpenReturns)
{
    void* sky = SYS_DlOpen("sky");
    ASSERT_NE(sky, nullptr) << "the plug-in " << SYS_DL_MODULE_PATTERN << " (sky) is built beside the test";
    // Reading the error also clears it, which skyCheckLookup relies on too, so each check in these
    // tests sees only what happened since the last read.
    EXPECT_EQ(errGetLastError(), 0);
    EXPECT_TRUE(listed("sky", sky));

    auto calls = reinterpret_cast<int (*)(void)>(SYS_DlGetProc(sky, "skyInitCalls"));
    auto check = reinterpret_cast<int (*)(void)>(SYS_DlGetProc(sky, "skyCheckLookup"));
    auto memory = reinterpret_cast<int (*)(void)>(SYS_DlGetProc(sky, "skyCheckMemory"));
    ASSERT_NE(calls, nullptr);
    ASSERT_NE(check, nullptr);
    ASSERT_NE(memory, nullptr);
    // The test has not called dllInit itself, so the 1 comes from inside SYS_DlOpen. The next two
    // checks use the lookup that dllInit kept, and would return 0 or crash without it.
    EXPECT_EQ(calls(), 1);
    EXPECT_EQ(check(), 1);
    EXPECT_EQ(memory(), 1);

    // Asked again: the same handle, nothing loaded, dllInit not run again.
    EXPECT_EQ(SYS_DlOpen("sky"), sky);
    EXPECT_EQ(calls(), 1);

    // One release undoes both opens: the second open only found the entry in the list and added no
    // user to be released.
    EXPECT_EQ(SYS_DlClose(sky), 0);
    EXPECT_FALSE(listed("sky", sky));
}

TEST(ModuleLoader, FrameworkLibraryNamesLoadThisSystemsGL)
{
    void* gl = SYS_DlOpen("OpenGL32.dll");
    ASSERT_NE(gl, nullptr);
    EXPECT_NE(SYS_DlGetProc(gl, "glGetString"), nullptr);
    // Asking again under the framework's name finds the entry listed under that name, not under
    // the system's file name.
    EXPECT_EQ(SYS_DlOpen("OpenGL32.dll"), gl);
    void* glu = SYS_DlOpen("glu32.dll");
    ASSERT_NE(glu, nullptr);
    EXPECT_NE(SYS_DlGetProc(glu, "gluPerspective"), nullptr);
    EXPECT_TRUE(listed("OpenGL32.dll", gl));
    EXPECT_TRUE(listed("glu32.dll", glu));
    EXPECT_EQ(SYS_DlClose(glu), 0);
    EXPECT_EQ(SYS_DlClose(gl), 0);
}

TEST(ModuleLoader, MissingSymbolSetsNoCode)
{
    void* gl = SYS_DlOpen("OpenGL32.dll");
    ASSERT_NE(gl, nullptr);
    // Only the null result tells of a missing symbol, so a caller can probe for optional entry
    // points without leaving an error behind. A null name or a null handle does set a code, a
    // different one for each.
    EXPECT_EQ(SYS_DlGetProc(gl, "glNoSuchEntryPoint"), nullptr);
    EXPECT_EQ(errGetLastError(), 0);
    EXPECT_EQ(SYS_DlGetProc(gl, nullptr), nullptr);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    EXPECT_EQ(SYS_DlGetProc(nullptr, "glGetString"), nullptr);
    EXPECT_EQ(errGetLastError(), SYS_ERR_DL_SYMBOL);
    EXPECT_EQ(SYS_DlClose(gl), 0);
}

TEST(ModuleLoader, MissingModuleFileIsNotFound)
{
    EXPECT_EQ(SYS_DlOpen("nothere"), nullptr);
    EXPECT_EQ(errGetLastError(), SYS_ERR_DL_NOT_FOUND);
    EXPECT_EQ(SYS_DlOpen(nullptr), nullptr);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
}

TEST(ModuleLoader, FileThatIsNotALibraryFailsToLoad)
{
    ScratchDir dir("dlbroken");
    const std::string broken = dir.file(std::string("broken") + SYS_DL_MODULE_SUFFIX);
    writeText(broken, "this is not a shared library\n");
    // The file exists, so the code is the one for a failed load and not SYS_ERR_DL_NOT_FOUND; the
    // empty file below gives the same.
    EXPECT_EQ(SYS_DlOpen(broken.c_str()), nullptr);
    EXPECT_EQ(errGetLastError(), SYS_ERR_DL_LOAD);
    const std::string empty = dir.file(std::string("empty") + SYS_DL_MODULE_SUFFIX);
    writeText(empty, "");
    EXPECT_EQ(SYS_DlOpen(empty.c_str()), nullptr);
    EXPECT_EQ(errGetLastError(), SYS_ERR_DL_LOAD);
}

TEST(ModuleLoader, ReleaseOfNothingOrOfAnUnknownHandleIsRefused)
{
    // A null handle gets the code that SYS_DlGetProc also sets for one, while an address the
    // loader does not know gets SYS_ERR_DL_RELEASE.
    EXPECT_EQ(SYS_DlClose(nullptr), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_DL_SYMBOL);
    int notAHandle = 0;
    EXPECT_EQ(SYS_DlClose(&notAHandle), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_DL_RELEASE);
}

// A handle released once is no longer the loader's: a second release must not take the
// library from under another user of it.
TEST(ModuleLoader, SecondReleaseLeavesOtherUsersLoaded)
{
    char file[64];
    // The pattern is a printf format that takes the module's name; it yields the same file that
    // SYS_DlOpen("sky") loads.
    std::snprintf(file, sizeof file, SYS_DL_MODULE_PATTERN, "sky");
    void* sky = SYS_DlOpen("sky");
    ASSERT_NE(sky, nullptr);
    void* other = systemOpen(file);
    // The system returns the same handle for a library that is already loaded, so there are two
    // users now. The first SYS_DlClose leaves one; a second that reached the system would leave
    // none and unload the file under other.
    ASSERT_EQ(other, sky);
    EXPECT_EQ(SYS_DlClose(sky), 0);
    EXPECT_EQ(SYS_DlClose(sky), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_DL_RELEASE);
    EXPECT_TRUE(stillLoaded(file));
    systemClose(other);
}

TEST(ModuleLoader, AddLibRegistersAHandleUnderAName)
{
    int fake = 0;
    EXPECT_EQ(SYS_DlAddLib(&fake, "Fake"), 0);
    // A new entry goes to the head of the list, so the handle just added is the first one found.
    EXPECT_EQ(SYS_DlGetList()->handle, &fake);
    EXPECT_STREQ(SYS_DlGetList()->name, "Fake");
    EXPECT_EQ(SYS_DlOpen("Fake"), &fake); // found in the list, nothing loaded
    EXPECT_EQ(SYS_DlAddLib(nullptr, "x"), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    EXPECT_EQ(SYS_DlAddLib(&fake, nullptr), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
}

TEST(ModuleLoaderDeath, LogShowsBothAttemptsThePreloadAndTheRelease)
{
    freshDeathTests();
    ScratchDir dir("dllog");
    const std::string log = dir.file("debug.log");
    // The block runs in a process of its own, so its options and log stay out of this one. It has
    // to leave through std::exit; code 2 means that GL did not load.
    EXPECT_EXIT(
        {
            CommandLine cl = logCommandLine(log, {"-debug-dl", "-debug-dlsymbols"});
            SYS_BaseInit(nullptr, cl.argc(), cl.data(), nullptr);
            void* gl = SYS_DlOpen("OpenGL32.dll");
            SYS_DlOpen("OpenGL32.dll");
            SYS_DlGetProc(gl, "glNoSuchEntryPoint");
            SYS_DlOpen("nothere");
            SYS_DlClose(gl);
            std::exit(gl ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");
    const std::string text = readText(log);
    // Each search starts where the previous line was found, so the loop checks the order of the
    // lines and not just their presence.
    size_t at = 0;
    char glModule[64], missingModule[64];
    std::snprintf(glModule, sizeof glModule, SYS_DL_MODULE_PATTERN, "OpenGL32.dll");
    std::snprintf(missingModule, sizeof missingModule, SYS_DL_MODULE_PATTERN, "nothere");
    for (const std::string& line :
         {"SYS_DlOpen()] Load lib: " + std::string(glModule) + "\n",
          "SYS_DlOpen()] failed,  try " + std::string(kGlFile) + ".\n", std::string("SYS_DlOpen()] address: 0x"),
          std::string("SYS_DlOpen()] preloaded module: OpenGL32.dll\n"),
          std::string("SYS_DlGetProc()] symbol not found: glNoSuchEntryPoint ("),
          "SYS_DlOpen()] Load lib: " + std::string(missingModule) + "\n",
          std::string("SYS_DlOpen()] error: lib (nothere) not found.\n"),
          std::string("SYS_DlClose()] release: OpenGL32.dll\n")}) {
        at = findFrom(text, line, at);
        EXPECT_NE(at, std::string::npos) << "missing or out of order: " << line << "\n" << text;
    }
    EXPECT_NE(text.find("[dl][dl.cpp:"), std::string::npos);
}
