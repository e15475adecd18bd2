/* sys_main.h - framework start-up and stop, the subsystem registry, the module symbol
 * table (sys_dl.h, included here) and the fatal-error report.
 *
 * The production calls SYS_AppStartup(argc, argv) first thing in its main procedure; the
 * window manager, GL, GLU and texture-loader modules then register their numbered slots,
 * and SYS_RunInits starts them in slot order.
 */
#ifndef TVL_BASE_SYS_MAIN_H
#define TVL_BASE_SYS_MAIN_H

#include <stddef.h>

#include "base/sys_dl.h"
#include "base/sys_info.h"

#ifdef __cplusplus
extern "C" {
#endif

#define SYS_REGISTRY_SLOTS   32
#define SYS_REGISTRY_NAMELEN 32

typedef void (*SYS_TExitProc)(void);
typedef char SYS_TExitProcName[SYS_REGISTRY_NAMELEN + 1];

/* Library start: thread module, option store from the command line, log, memory options,
 * sockets, processor detection (its record's address stored in *cpu when cpu is given),
 * timer reset, "Base" module registration when module is given. Returns 0. */
int SYS_BaseInit(void* module, int argc, char** argv, SYS_PCPU_t* cpu);
/* Library stop, the reverse of SYS_BaseInit. Returns 0. */
int SYS_BaseDone(void);

/* Registry: slot 0-31 (others are ignored); the name is cut to 32 characters; a later
 * registration in a slot replaces the earlier one. */
void SYS_RegisterInit(const char* name, int slot, SYS_TExitProc proc);
void SYS_RegisterExit(const char* name, int slot, SYS_TExitProc proc);
/* Marks the first slot whose name equals the given one inactive. */
void SYS_UnregisterInit(const char* name);
void SYS_UnregisterExit(const char* name);
/* Runs the active start procedures, slot 0 to 31. */
void SYS_RunInits(void);
/* Runs the active shutdown procedures, slot 31 to 0, then SYS_BaseDone, then ends the
 * process with the code. */
[[noreturn]] void SYS_Exit(int code);
/* Fatal-error report: SYS_Exit(1) with an "Error!" message box and its log line shown
 * after the shutdown procedures, once the display mode and screen saver are back. */
[[noreturn]] void SYS_ErrorBox(const char* message);

/* The options of the log and the memory manager, read from the option store and handed
 * to SYS_DbgStart / SYS_MemSetup; SYS_DbgInit also logs the system's description when
 * logging is on. SYS_BaseInit calls both. */
int SYS_DbgInit(void);
int SYS_MemInit(void);

/* Log helpers: the text with "\n" / as it is, through SYS_DbgLog. */
void SYS_LogLine(const char* text);
void SYS_LogText(const char* text);

/* Tracked memory for the production's modules, under the tag "[ombrl]". */
void* SYS_AppMemGet(size_t size, const char* purpose);
void* SYS_AppMemRealloc(void** block, size_t size, const char* purpose);
void SYS_AppMemFree(void** block);

/* Production-side globals. */
extern char SYS_HomeDir[256];
extern char SYS_SystemDir[256];
extern SYS_PCPU_t SYS_CpuInfo; /* the process's processor record (set by SYS_AppStartup) */

/* Production-side start-up: SYS_BaseInit with the command line and SYS_CpuInfo, slot 0's
 * shutdown entry, SYS_HomeDir and SYS_SystemDir, the program directory made current (the
 * process ends with code 1 when that fails). Call it first thing in main. */
void SYS_AppStartup(int argc, char** argv);

#ifdef __cplusplus
}
#endif

#endif
