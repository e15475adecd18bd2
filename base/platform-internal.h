/* platform-internal.h - what each operating system provides to the base runtime.
 *
 * Every call below has one definition in posix/ and one in win32/; exactly one of the two
 * folders is built. The logic above these calls is written once, in base/. Names
 * and texts are UTF-8 on both sides of this header: a system whose calls take another
 * encoding converts at those calls. The socket layer, folder watching and child processes
 * list what a system fills in for them in headers of their own (socket-internal.h,
 * watch-internal.h, process-internal.h).
 */
#ifndef TVL_BASE_PLATFORM_INTERNAL_H
#define TVL_BASE_PLATFORM_INTERNAL_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct SYS_ThreadSys_s;    /* a started system thread (sys_thread.h holds a pointer) */
struct SYS_Thread_Mutex_t; /* a re-entrant lock, laid out by each system */

/* ---- clock ---------------------------------------------------------------------- */

/* Monotonic milliseconds, truncated to 32 bits on purpose: the presentation clock wraps
 * like the system's millisecond counter. */
uint32_t sysPlatMonotonicMs(void);
/* Monotonic nanoseconds, for short measurements. */
uint64_t sysPlatMonotonicNs(void);
/* Sleeps at least ms milliseconds (a signal does not cut it short). */
void sysPlatSleep(uint32_t ms);

/* ---- threads and locks ------------------------------------------------------------ */

/* Starts entry(arg) on a new thread. 0 and the thread through *out; else non-zero with
 * the system's reason in why. */
int sysPlatThreadStart(SYS_ThreadSys_s** out, void (*entry)(void*), void* arg, char* why, size_t whySize);
/* Waits for the thread to end and releases its record. */
void sysPlatThreadJoin(SYS_ThreadSys_s* thread);
/* Releases the record and returns true when the thread has ended; false at once if not. */
bool sysPlatThreadTryJoin(SYS_ThreadSys_s* thread);
/* The running thread's number: never 0, unique among the threads alive. */
uint64_t sysPlatThreadId(void);
/* Applies a SYS_THREAD_PRIO_* step to the running thread; a refusal is logged and the
 * default kept. */
void sysPlatThreadPriority(int priority, const char* name);
/* Ends the running thread. */
[[noreturn]] void sysPlatThreadExit(void);

/* The lock's size, for the caller's tracked allocation, and its life. Init: 0 or an error. */
size_t sysPlatMutexSize(void);
int sysPlatMutexInit(SYS_Thread_Mutex_t* mutex);
void sysPlatMutexDestroy(SYS_Thread_Mutex_t* mutex);
void sysPlatMutexLock(SYS_Thread_Mutex_t* mutex);
bool sysPlatMutexTryLock(SYS_Thread_Mutex_t* mutex);
void sysPlatMutexUnlock(SYS_Thread_Mutex_t* mutex);

/* ---- dynamic libraries ------------------------------------------------------------ */

/* This system's file for a library name of the framework ("OpenGL32.dll"), or name. */
const char* sysPlatDlSystemName(const char* name);
/* Loads a library file. None on failure, with whether the file was missing and the
 * system's error number. */
void* sysPlatDlOpen(const char* file, bool* notFound, int* sysError);
/* Address of a symbol, or none with the system's error number. */
void* sysPlatDlSym(void* library, const char* symbol, int* sysError);
/* 0 when the system released the library. */
int sysPlatDlClose(void* library);

/* ---- files and folders ------------------------------------------------------------ */

/* What a name is on disk. */
enum SysPlatKind { SYS_PLAT_NONE, SYS_PLAT_FILE, SYS_PLAT_DIR, SYS_PLAT_LINK, SYS_PLAT_OTHER };
struct SysPlatStat {
    SysPlatKind kind;
    uint64_t size;
};
/* 0 and what the name is; -1 with errno set when it cannot be looked at. A link is
 * reported as SYS_PLAT_LINK only without followLinks. */
int sysPlatStat(const char* path, bool followLinks, SysPlatStat* out);
/* fopen() of a UTF-8 name. */
FILE* sysPlatFileOpen(const char* path, const char* mode);
/* Size of an open stream's file, or -1. */
int64_t sysPlatStreamSize(FILE* stream);
/* Makes one folder: 0 made, 1 its parent is missing, -1 anything else (it exists...). */
int sysPlatMkDir(const char* path);
/* Enters a folder: 0, or -1. */
int sysPlatChDir(const char* path);
/* Creates path as a new file for writing in binary, failing with errno EEXIST when the
 * name is taken (so that two writers never share a temporary); with modeOf naming an
 * existing file, the new one gets that file's permissions. The stream, or none with
 * errno set. */
FILE* sysPlatFileCreateNew(const char* path, const char* modeOf);
/* Puts the finished file temp in target's place, replacing a file there in one step: a
 * reader sees the old file or the new one, never a mix. 0, or -1 with errno set (temp
 * is then left as it was). */
int sysPlatFileReplace(const char* temp, const char* target);
/* This process's number, for names of its own. */
unsigned long sysPlatProcessId(void);
/* Whether the stream goes to a terminal or console. */
bool sysPlatIsTerminal(FILE* stream);
/* Names in dir (a folder, "." for the current one) that match the wildcard pattern as
 * the system matches them, "." and ".." included when they match; none for a folder that
 * cannot be read. Directory order. */
void sysPlatGlob(const std::string& dir, const std::string& pattern, std::vector<std::string>& names);

/* ---- the program and the user's places -------------------------------------------- */

/* The first command-line entry as the process received it ("" when none). */
std::string sysPlatCommandLineProgram(void);
/* The folder of the running program's own file, without a closing separator. */
std::string sysPlatProgramDir(void);
/* Target of a symbolic link, false where there is none (or no such links). */
bool sysPlatReadLink(const char* link, std::string* target);
/* The user's desktop folder; home is the home folder already chosen. */
std::string sysPlatDesktopDir(const std::string& home);
/* The folder for temporary files, without a closing separator. */
std::string sysPlatTempDir(void);
/* The folder where the user's programs keep their settings, without a closing separator;
 * "" when the environment names none. */
std::string sysPlatUserConfigDir(void);

/* ---- the machine ------------------------------------------------------------------ */

/* The system's name, its release as users know it, the kernel's version; "unknown" for
 * what cannot be read. Linux gives its own; Windows "Microsoft Windows (TM)", the product,
 * edition, service pack and build, and "unknown". */
void sysPlatSystemDescription(std::string* osType, std::string* distribution, std::string* kernel);
/* Standard output and error for a program that has none of its own (a windowed Windows
 * program started from a console writes there); nothing where they are already set. */
void sysPlatStandardStreams(void);
/* Physical memory, all of it and what is free now; 0 when unknown. */
uint64_t sysPlatMemTotal(void);
uint64_t sysPlatMemAvail(void);

/* ---- sockets and the user ------------------------------------------------------------ */

/* Start and stop of the system's socket library; 0 when ready. */
int sysPlatSocketInit(void);
void sysPlatSocketDone(void);
/* Shows a modal box with an OK button (SYS_MB_ICON*); 0 when it was shown, -1 when no box
 * can be shown here (the caller writes the text to standard error instead). */
int sysPlatMessageBox(const char* caption, const char* text, int icon);

#endif
