/* win32/thread.cpp - threads through _beginthreadex (so the C runtime's per-thread state
 * is set up), priorities through SetThreadPriority, locks as critical sections (which are
 * re-entrant by nature).
 */
#include "base/platform-internal.h"
#include "base/sys_log.h"
#include "base/sys_thread.h"
#include "base/win32/wide-internal.h"

#include <process.h>

#include <cstdio>
#include <new>

// Allocated by sysPlatThreadStart and freed by whichever join succeeds. The new thread reads entry
// and arg from it, so it must not be freed earlier.
struct SYS_ThreadSys_s {
    HANDLE handle;
    void (*entry)(void*);
    void* arg;
};

struct SYS_Thread_Mutex_t {
    CRITICAL_SECTION section;
};

namespace {

// Must not use t->handle: the thread may already run before sysPlatThreadStart has stored it.
unsigned __stdcall threadMain(void* p)
{
    auto* t = static_cast<SYS_ThreadSys_s*>(p);
    t->entry(t->arg);
    return 0;
}

/* The system's message for an error code, as UTF-8 without its line end. */
void systemMessage(DWORD code, char* out, size_t size)
{
    wchar_t text[256];
    // Inserts are ignored because no arguments are passed for them. On failure n is 0, and the
    // loop below leaves the unset buffer alone.
    DWORD n = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text,
                             sizeof text / sizeof text[0], nullptr);
    // Only the length shrinks, so it has to be passed on: "Access is denied." with its line end
    // goes from 19 to 17.
    while (n > 0 && (text[n - 1] == L'\r' || text[n - 1] == L'\n' || text[n - 1] == L' '))
        n--;
    std::snprintf(out, size, "%s (%lu)", sysWinUtf8(text, static_cast<int>(n)).c_str(), code);
}

} // namespace

// On failure *out is left untouched and why holds the reason. On success the caller owes a join,
// which alone releases the handle and the record.
int sysPlatThreadStart(SYS_ThreadSys_s** out, void (*entry)(void*), void* arg, char* why, size_t whySize)
{
    auto* t = new (std::nothrow) SYS_ThreadSys_s{nullptr, entry, arg};
    if (!t) {
        std::snprintf(why, whySize, "out of memory");
        return -1;
    }
    // This call reports failure as 0, so a null test is enough.
    t->handle = reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, threadMain, t, 0, nullptr));
    if (!t->handle) {
        systemMessage(GetLastError(), why, whySize);
        delete t;
        return -1;
    }
    *out = t;
    return 0;
}

// Waits without limit, so a thread must not join itself; the record is gone afterwards.
void sysPlatThreadJoin(SYS_ThreadSys_s* thread)
{
    WaitForSingleObject(thread->handle, INFINITE);
    CloseHandle(thread->handle);
    delete thread;
}

bool sysPlatThreadTryJoin(SYS_ThreadSys_s* thread)
{
    // A zero time-out only polls. On false the record stays valid for another try; after true it
    // must not be used again.
    if (WaitForSingleObject(thread->handle, 0) != WAIT_OBJECT_0)
        return false;
    CloseHandle(thread->handle);
    delete thread;
    return true;
}

uint64_t sysPlatThreadId(void)
{
    return GetCurrentThreadId();
}

// Acts on the calling thread; name serves only the log line.
void sysPlatThreadPriority(int priority, const char* name)
{
    int level;
    switch (priority) {
    case SYS_THREAD_PRIO_BELOW_NORMAL: level = THREAD_PRIORITY_BELOW_NORMAL; break;
    case SYS_THREAD_PRIO_ABOVE_NORMAL: level = THREAD_PRIORITY_ABOVE_NORMAL; break;
    case SYS_THREAD_PRIO_HIGHEST: level = THREAD_PRIORITY_HIGHEST; break;
    default: return; /* normal, or a value that leaves the default */
    }
    if (!SetThreadPriority(GetCurrentThread(), level)) {
        char why[300];
        systemMessage(GetLastError(), why, sizeof why);
        SYS_LOG(1, "[thread]", "priority %d refused (%s), default kept: \"%s\"\n", priority, why, name);
    }
}

// Skips the rest of threadMain but leaves the handle open, so the thread still has to be joined.
void sysPlatThreadExit(void)
{
    _endthreadex(0);
    __builtin_unreachable(); /* _endthreadex is not declared as not returning */
}

size_t sysPlatMutexSize(void)
{
    return sizeof(SYS_Thread_Mutex_t);
}

int sysPlatMutexInit(SYS_Thread_Mutex_t* m)
{
    InitializeCriticalSection(&m->section);
    return 0;
}

void sysPlatMutexDestroy(SYS_Thread_Mutex_t* m)
{
    DeleteCriticalSection(&m->section);
}

void sysPlatMutexLock(SYS_Thread_Mutex_t* m)
{
    EnterCriticalSection(&m->section);
}

// Also succeeds when the calling thread already holds the lock; each success needs its own unlock.
bool sysPlatMutexTryLock(SYS_Thread_Mutex_t* m)
{
    return TryEnterCriticalSection(&m->section) != 0;
}

void sysPlatMutexUnlock(SYS_Thread_Mutex_t* m)
{
    LeaveCriticalSection(&m->section);
}
