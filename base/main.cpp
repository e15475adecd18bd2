/* main.cpp - start and stop of the base library, the module symbol table, and the
 * production-side layer: the subsystem registry, the fatal-error report, log and
 * tagged-allocation helpers, and the start-up that runs first in the production's main.
 */
#include "base/sys_main.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/msgbox.h"
#include "base/platform-internal.h"
#include "base/sys_bail.h"
#include "base/sys_cfg.h"
#include "base/sys_dl.h"
#include "base/sys_file.h"
#include "base/sys_info.h"
#include "base/sys_list.h"
#include "base/sys_log.h"
#include "base/sys_mem.h"
#include "base/sys_net.h"
#include "base/sys_str.h"
#include "base/sys_thread.h"
#include "base/sys_time.h"
#include "base/sys_xml.h"

char SYS_HomeDir[256];
char SYS_SystemDir[256];
SYS_PCPU_t SYS_CpuInfo = nullptr;

/* ---- options handed to the log and the memory manager ------------------------------ */

static int optionOn(const char* name)
{
    return SYS_CfgGet(name, SYS_CFG_BOOL) == 1 ? 1 : 0;
}

static const char* optionText(const char* name)
{
    intptr_t value = SYS_CfgGet(name, SYS_CFG_STRING);
    return value > 0 ? (const char*)value : nullptr;
}

int SYS_DbgInit(void)
{
    SYS_DbgFlagAll = optionOn("debug-all");
    SYS_DbgFlagFile = optionOn("debug-file");
    SYS_DbgFlagDl = optionOn("debug-dl");
    SYS_DbgFlagInfo = optionOn("debug-info");
    SYS_DbgFlagCpu = optionOn("debug-cpu");
    SYS_DbgFlagBase = optionOn("debug-base");
    SYS_DbgFlagXml = optionOn("debug-xml");
    SYS_DbgFlagDlSymbols = optionOn("debug-dlsymbols");

    SYS_DbgSettings_t settings{};
    if (optionOn("v"))
        settings.flags = SYS_DBG_LOG;
    if (optionOn("c"))
        settings.flags = SYS_DBG_LOG | SYS_DBG_CONSOLE;
    if (settings.flags && optionOn("debug-ts"))
        settings.flags |= SYS_DBG_STAMP;
    settings.append = optionOn("debug-append");
    settings.logName = optionText("debug-log");
    settings.program = SYS_CfgEntry(0);
    SYS_DbgStart(&settings);
    /* The system's description follows the log's header. */
    if (settings.flags)
        SYS_DetectSystem();
    return 0;
}

int SYS_MemInit(void)
{
    SYS_MemSettings_t settings{};
    settings.logAlloc = optionOn("debug-memalloc");
    settings.leakReport = optionOn("debug-memleak");
    settings.doubleFreeFatal = optionOn("debug-dfree");
    settings.reportName = optionText("mf");
    return SYS_MemSetup(&settings);
}

/* ---- library start and stop ------------------------------------------------------- */

int SYS_BaseInit(void* module, int argc, char** argv, SYS_PCPU_t* cpu)
{
    sysPlatStandardStreams();
    SYS_ThreadInit();
    if (argc > 0 && argv)
        for (int i = 0; i < argc; i++)
            if (argv[i])
                SYS_CfgAdd(argv[i]);
    SYS_DbgInit();
    SYS_MemInit();
    errClear();
    SYS_SocketInit();
    if (cpu)
        *cpu = SYS_GetCPU();
    SYS_TimerReset();
    if (module)
        SYS_DlAddLib(module, "Base");

    int sev = SYS_CfgGet("debug-base", SYS_CFG_BOOL) > 0 ? 2 : 0;
    char* home = SYS_PathGet(SYS_PATH_HOME_DIR, "");
    SYS_LOG(sev, "[base]", "HOME: '%s'\n", home ? home : "");
    SYS_MemFree(&home);
    char* system = SYS_PathGet(SYS_PATH_SYSTEM_DIR, "");
    SYS_LOG(sev, "[base]", "SYSTEM DIR: '%s'\n", system ? system : "");
    SYS_MemFree(&system);
    return 0;
}

int SYS_BaseDone(void)
{
    errClear();
    /* A thread that outlived its stop request may still use any of the library's state:
     * all of it stays, and the end of the process takes it. */
    if (SYS_ThreadStopAll(SYS_THREAD_STOP_WAIT_MS) > 0) {
        SYS_LOG(3, "[base]", "threads still running: the library stays in place\n");
        return 0;
    }
    SYS_ThreadDone();
    SYS_InfoDone();
    SYS_SocketDone();
    SYS_CfgDone();
    SYS_FileDone();
    SYS_DbgDone();
    SYS_MemDone();
    return 0;
}

/* ---- subsystem registry ----------------------------------------------------------- */

namespace {

struct Slot {
    int32_t active;
    SYS_TExitProcName name;
    SYS_TExitProc proc;
};

Slot initSlots[SYS_REGISTRY_SLOTS];
Slot exitSlots[SYS_REGISTRY_SLOTS];
bool exiting = false;

void registerSlot(Slot* table, const char* name, int slot, SYS_TExitProc proc)
{
    SYS_BAIL_IF(slot < 0 || slot >= SYS_REGISTRY_SLOTS, SYS_ERR_ARGUMENT, );
    Slot& s = table[slot];
    std::memset(s.name, 0, sizeof s.name);
    if (name)
        std::strncpy(s.name, name, SYS_REGISTRY_NAMELEN);
    s.proc = proc;
    s.active = 1;
}

void unregisterSlot(Slot* table, const char* name)
{
    if (!name)
        return;
    for (int i = 0; i < SYS_REGISTRY_SLOTS; i++) {
        if (std::strcmp(table[i].name, name) == 0) {
            table[i].active = 0;
            return;
        }
    }
}

void releaseBaseLib() {}

} // namespace

void SYS_RegisterInit(const char* name, int slot, SYS_TExitProc proc)
{
    registerSlot(initSlots, name, slot, proc);
}

void SYS_RegisterExit(const char* name, int slot, SYS_TExitProc proc)
{
    registerSlot(exitSlots, name, slot, proc);
}

void SYS_UnregisterInit(const char* name)
{
    unregisterSlot(initSlots, name);
}
void SYS_UnregisterExit(const char* name)
{
    unregisterSlot(exitSlots, name);
}

void SYS_RunInits(void)
{
    SYS_LogLine("[init] --- subsystems");
    for (int i = 0; i < SYS_REGISTRY_SLOTS; i++) {
        if (!initSlots[i].active)
            continue;
        SYS_LogLine("[init] -------------------------");
        std::string line = std::string("[init] call : ") + initSlots[i].name;
        SYS_LogLine(line.c_str());
        if (initSlots[i].proc)
            initSlots[i].proc();
    }
    SYS_LogLine("[init] --- end");
}

/* The fatal report whose box waits for the shutdown procedures (they put the display
 * mode and the screen saver back first, so the box is not hidden behind a full-screen
 * window); null when none is pending. */
static const char* pendingBox = nullptr;

static void showErrorBox(const char* text)
{
    SYS_MessageBox("Error!", text, SYS_MB_ICONERROR);
    SYS_LogLine(text);
}

static void runShutdownProcedures()
{
    SYS_LogLine("[exit] --- subsystems");
    /* The framework's threads (the music player among them) end before any shutdown
     * procedure releases what they use. */
    SYS_ThreadStopAll(SYS_THREAD_STOP_WAIT_MS);
    for (int i = SYS_REGISTRY_SLOTS - 1; i >= 0; i--) {
        if (!exitSlots[i].active)
            continue;
        std::string line = std::string("[exit] call : ") + exitSlots[i].name;
        SYS_LogLine(line.c_str());
        if (exitSlots[i].proc)
            exitSlots[i].proc();
    }
    SYS_LogLine("[exit]");
}

[[noreturn]] static void endProcess(int code)
{
    /* Like the system's process end: no static destructors racing threads still running. */
    std::fflush(nullptr);
    std::_Exit(code);
}

void SYS_Exit(int code)
{
    /* A shutdown procedure that ends in a fatal error must not start the shutdown again;
     * a report still waiting for its box is shown before the process ends. */
    if (exiting) {
        if (const char* text = pendingBox) {
            pendingBox = nullptr;
            showErrorBox(text);
        }
        endProcess(code);
    }
    exiting = true;
    runShutdownProcedures();
    if (const char* text = pendingBox) {
        pendingBox = nullptr;
        showErrorBox(text);
    }
    SYS_BaseDone();
    endProcess(code);
}

void SYS_ErrorBox(const char* message)
{
    const char* text = message ? message : "";
    if (exiting) {
        /* Raised by a shutdown procedure: the first report is shown first. */
        if (const char* first = pendingBox) {
            pendingBox = nullptr;
            showErrorBox(first);
        }
        showErrorBox(text);
        endProcess(1);
    }
    pendingBox = text;
    /* A fatal failure must not read as success to whatever started the program. */
    SYS_Exit(1);
}

/* ---- helpers for the production's modules ----------------------------------------- */

void SYS_LogLine(const char* text)
{
    std::string line = text ? text : "";
    line += '\n';
    SYS_DbgLog(line.c_str());
}

void SYS_LogText(const char* text)
{
    SYS_DbgLog(text ? text : "");
}

/* The production's allocations show under this tag in the memory report. */
static const char appTag[] = "[ombrl]";

void* SYS_AppMemGet(size_t size, const char* purpose)
{
    return _SYS_MemGet(size, appTag, 0, purpose);
}

void* SYS_AppMemRealloc(void** block, size_t size, const char* purpose)
{
    return _SYS_MemRealloc(block, size, appTag, 0, purpose);
}

void SYS_AppMemFree(void** block)
{
    _SYS_MemFree(block, appTag, 0);
}

/* ---- production-side start-up ----------------------------------------------------- */

static void copyPath(char* to, int kind)
{
    char* path = SYS_PathGet(kind, "");
    std::snprintf(to, 256, "%s", path ? path : "");
    SYS_MemFree(&path);
}

void SYS_AppStartup(int argc, char** argv)
{
    SYS_BaseInit(nullptr, argc, argv, &SYS_CpuInfo);
    SYS_RegisterExit("Release base lib ...", 0, releaseBaseLib);
    copyPath(SYS_HomeDir, SYS_PATH_HOME_DIR);
    copyPath(SYS_SystemDir, SYS_PATH_SYSTEM_DIR);
    /* Every relative name of the system (the data pack, the log) is the program's own.
     * The whole path, not the copy: a deep directory does not fit in SYS_SystemDir. */
    char* system = SYS_PathGet(SYS_PATH_SYSTEM_DIR, "");
    const bool entered = system && sysPlatChDir(system) == 0;
    SYS_MemFree(&system);
    if (!entered)
        SYS_ErrorBox("Unable to enter the program directory.");
}
