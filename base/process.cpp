/* process.cpp - child processes: the record, the checks of what the caller hands in, the
 * outcome kept once the child has ended, and what it wrote read back into the record. The
 * child itself, its pipe and the files that keep its output are the system's
 * (process-internal.h).
 */
#include "base/sys_process.h"

#include <cerrno>

#include "base/process-internal.h"
#include "base/sys_mem.h"

namespace {

// Both streams share the record's one text buffer, so a returned pointer holds only until the next
// read of either stream or until SYS_ProcessFree. Without a process the result is "" with size 0,
// not null.
const char* readKept(SYS_Process_t* process, uint32_t stream, size_t* size)
{
    if (!process) {
        if (size)
            *size = 0;
        return "";
    }
    // Cleared first because the system side adds nothing for a stream that is not kept; the other
    // stream's text would otherwise be returned.
    process->text.clear();
    sysPlatProcessKept(process->child, stream, &process->text);
    if (size)
        *size = process->text.size();
    return process->text.c_str();
}

} // namespace

char* SYS_ProcessFind(const char* name)
{
    if (!name || !*name)
        return nullptr;
    const std::string file = sysPlatProcessFind(name);
    // A copy, since the local string ends with this call.
    return file.empty() ? nullptr : SYS_StrDup(file.c_str());
}

SYS_Process_t* SYS_ProcessStart(const char* const* argv, uint32_t flags, int* error)
{
    int unused = 0;
    // Bound to a local when the caller passes no error, so the code below can set it
    // unconditionally.
    int& err = error ? *error : unused;
    err = 0;
    if (!argv || !argv[0] || !*argv[0]) {
        err = EINVAL;
        return nullptr;
    }
    SysPlatChild* child = sysPlatProcessStart(argv, flags, &err);
    if (!child)
        return nullptr;
    SYS_Process_t* process = new SYS_Process_t;
    process->child = child;
    return process;
}

long SYS_ProcessId(const SYS_Process_t* process)
{
    return process ? sysPlatProcessId(process->child) : -1;
}

int SYS_ProcessWrite(SYS_Process_t* process, const void* data, size_t size)
{
    if (!process)
        return EBADF;
    return sysPlatProcessWrite(process->child, data, size);
}

void SYS_ProcessCloseInput(SYS_Process_t* process)
{
    if (process)
        sysPlatProcessCloseInput(process->child);
}

int SYS_ProcessWait(SYS_Process_t* process, int32_t timeoutMs, int* code)
{
    if (!process)
        return SYS_PROCESS_FAILED;
    // The system's wait must not be repeated after the end, so later calls answer from the record
    // whatever their timeout.
    if (!process->ended) {
        const int waited = sysPlatProcessWait(process->child, timeoutMs, &process->outcome, &process->code);
        // On a timeout or failure ended stays false and *code is untouched; the caller may wait
        // again.
        if (waited != 0)
            return waited;
        process->ended = true;
    }
    if (code)
        *code = process->code;
    return process->outcome;
}

int SYS_ProcessKill(SYS_Process_t* process, int* code)
{
    if (!process)
        return SYS_PROCESS_FAILED;
    if (!process->ended)
        sysPlatProcessKill(process->child);
    // Waits without limit to collect the outcome; a child that had already been waited for returns
    // its kept one.
    return SYS_ProcessWait(process, -1, code);
}

const char* SYS_ProcessOutput(SYS_Process_t* process, size_t* size)
{
    return readKept(process, SYS_PROCESS_OUTPUT, size);
}

const char* SYS_ProcessErrors(SYS_Process_t* process, size_t* size)
{
    return readKept(process, SYS_PROCESS_ERRORS, size);
}

// A child still running is killed here, so wait first if it should finish by itself.
void SYS_ProcessFree(SYS_Process_t** process)
{
    if (!process || !*process)
        return;
    SYS_Process_t* p = *process;
    sysPlatProcessCloseInput(p->child);
    SYS_ProcessKill(p, nullptr);
    // Only after the kill and its wait, which both still use the child.
    sysPlatProcessRelease(p->child);
    delete p;
    *process = nullptr;
}
