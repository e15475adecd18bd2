/* process-internal.h - what each system provides to child processes.
 *
 * The record, the checks of the caller's arguments and the bookkeeping of an ended child
 * (its outcome kept, what it wrote read back into the record) are written once, in
 * process.cpp. Each system fills in the calls below for its own side of a child, its
 * process and pipe and the files that keep what it writes (posix/process.cpp: posix_spawn;
 * win32/process.cpp: CreateProcessW), and defines SYS_ProcessAgeMs and
 * SYS_ProcessPeakBytes whole, as they only ask the system.
 */
#ifndef TVL_BASE_PROCESS_INTERNAL_H
#define TVL_BASE_PROCESS_INTERNAL_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/sys_process.h"

struct SysPlatChild; /* the system's side of a started child, laid out by each system */

struct SYS_Process_s {
    SysPlatChild* child = nullptr;
    bool ended = false; /* waited for: outcome and code hold */
    int outcome = SYS_PROCESS_FAILED;
    int code = 0;
    std::string text; /* what SYS_ProcessOutput or SYS_ProcessErrors read last */
};

/* The file a program name (not empty) runs as, as SYS_ProcessFind tells it; "" when there
 * is none. */
std::string sysPlatProcessFind(const char* name);
/* Starts argv[0] (not empty) with the arguments argv as SYS_ProcessStart does. The child,
 * or none with *error set (ENOENT for a bare name that is not found) and nothing left
 * open. */
SysPlatChild* sysPlatProcessStart(const char* const* argv, uint32_t flags, int* error);
/* The system's number of the child. */
long sysPlatProcessId(const SysPlatChild* child);
/* As SYS_ProcessWrite and SYS_ProcessCloseInput. */
int sysPlatProcessWrite(SysPlatChild* child, const void* data, size_t size);
void sysPlatProcessCloseInput(SysPlatChild* child);
/* Waits at most timeoutMs (below 0: as long as it takes) for the child to end: 0 once it
 * has, with *outcome (SYS_PROCESS_EXITED or SYS_PROCESS_SIGNALED) and *code; else
 * SYS_PROCESS_TIMEOUT or SYS_PROCESS_FAILED. Not called again once the child has ended. */
int sysPlatProcessWait(SysPlatChild* child, int32_t timeoutMs, int* outcome, int* code);
/* Ends the child at once, which has not been waited for to its end. */
void sysPlatProcessKill(SysPlatChild* child);
/* What the child wrote so far on its standard output (stream SYS_PROCESS_OUTPUT) or its
 * standard error (SYS_PROCESS_ERRORS) into *text; nothing when that is not kept. */
void sysPlatProcessKept(SysPlatChild* child, uint32_t stream, std::string* text);
/* Closes what is left of the child's handles and releases it (none is fine). */
void sysPlatProcessRelease(SysPlatChild* child);

#endif
