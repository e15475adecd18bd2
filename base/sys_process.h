/* sys_process.h - child processes.
 *
 * One way to run another program: started with its arguments (a bare name is looked up
 * along PATH), with a pipe into its standard input and its standard output or standard
 * error kept when asked, waited for with a deadline, stopped. The record is opaque; its
 * bookkeeping is written once (process.cpp) and each platform keeps its side of a child
 * behind process-internal.h (posix/process.cpp, win32/process.cpp). Errors are errno
 * values, for strerror, on Windows too (its reasons mapped: a file that is no program is
 * ENOEXEC there, a pipe whose reader left EPIPE).
 */
#ifndef TVL_BASE_SYS_PROCESS_H
#define TVL_BASE_SYS_PROCESS_H

#include <cstddef>
#include <cstdint>

typedef struct SYS_Process_s SYS_Process_t;

/* What SYS_ProcessStart gives the child besides what it shares with the caller. */
#define SYS_PROCESS_INPUT  1u /* its standard input is a pipe the caller writes into */
#define SYS_PROCESS_OUTPUT 2u /* its standard output is kept (SYS_ProcessOutput) */
#define SYS_PROCESS_ERRORS 4u /* its standard error is kept (SYS_ProcessErrors) */

/* Outcomes of SYS_ProcessWait and SYS_ProcessKill. */
#define SYS_PROCESS_EXITED   0  /* it ended by itself; the code is its exit code */
#define SYS_PROCESS_SIGNALED \
    1                           /* a signal ended it; the code is the signal's number (on
                                 * Windows only SYS_ProcessKill's end, reported as 9) */
#define SYS_PROCESS_TIMEOUT  2  /* it still runs at the deadline */
#define SYS_PROCESS_FAILED   -1 /* no record, or the system cannot wait for it */

/* The file a program name runs as: the name itself when it holds a "/", else the first
 * executable regular file of that name in the folders of PATH (an empty entry is the
 * current folder; without PATH, /usr/local/bin:/usr/bin:/bin). On Windows a "\" or a
 * drive also make a path, the folders of PATH are separated by ";" (without PATH: the
 * system folder, then the Windows folder), and a name without an extension is also
 * tried with ".exe". A new tracked text the caller releases, or none. */
char* SYS_ProcessFind(const char* name);

/* Starts argv[0] (a bare name looked up as SYS_ProcessFind does) with the arguments argv,
 * ended by a null entry; flags are SYS_PROCESS_*. None on failure, with *error (when
 * given) set: ENOENT for a bare name that is not found, else the system's reason. With an input pipe, a write to a child that no
 * longer reads fails with EPIPE rather than ending the caller: SIGPIPE is ignored from
 * then on. */
SYS_Process_t* SYS_ProcessStart(const char* const* argv, uint32_t flags, int* error);

/* The system's number of the child, for the log. */
long SYS_ProcessId(const SYS_Process_t* process);

/* Writes all of data into its standard input: 0, or the error (EPIPE: it stopped
 * reading; EBADF: no input pipe, or it was closed). */
int SYS_ProcessWrite(SYS_Process_t* process, const void* data, size_t size);
/* Closes its standard input, so that it reads to the end. */
void SYS_ProcessCloseInput(SYS_Process_t* process);

/* Waits at most timeoutMs (below 0: as long as it takes) for the child to end; an ended
 * child keeps its outcome. SYS_PROCESS_*; *code (when given) as the outcome says. */
int SYS_ProcessWait(SYS_Process_t* process, int32_t timeoutMs, int* code);
/* Ends the child at once (SIGKILL; TerminateProcess on Windows) unless it has ended, and waits for it: as
 * SYS_ProcessWait. */
int SYS_ProcessKill(SYS_Process_t* process, int* code);

/* What it wrote on its standard output, or standard error, so far; "" when that is not
 * kept. Held by the record until the next such call or SYS_ProcessFree. */
const char* SYS_ProcessOutput(SYS_Process_t* process, size_t* size);
const char* SYS_ProcessErrors(SYS_Process_t* process, size_t* size);

/* Ends a child that still runs (as SYS_ProcessKill), closes its pipe and drops the
 * record and what was kept; *process becomes null. */
void SYS_ProcessFree(SYS_Process_t** process);

/* Milliseconds since this process started, as the system recorded its start; -1 when
 * unknown. Start-up times are measured with it from outside the program's own code. */
double SYS_ProcessAgeMs(void);
/* The most physical memory this process has held at once (peak resident set, peak
 * working set on Windows), in bytes; 0 when unknown. */
uint64_t SYS_ProcessPeakBytes(void);

#endif
