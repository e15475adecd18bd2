/* posix/thread.cpp - threads as pthreads, priorities as nice steps of the thread itself,
 * locks as recursive pthread mutexes.
 */
#include "base/platform-internal.h"
#include "base/sys_log.h"
#include "base/sys_thread.h"

#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

// Made by sysPlatThreadStart and read by the new thread through threadMain; it lives until a join
// succeeds, which deletes it.
struct SYS_ThreadSys_s {
    pthread_t handle;
    void (*entry)(void*);
    void* arg;
};

// Callers see only the name of this type, so they allocate sysPlatMutexSize() bytes and have
// sysPlatMutexInit set up the lock in them.
struct SYS_Thread_Mutex_t {
    pthread_mutex_t lock;
};

namespace {

// Adapts the plain entry function to the signature pthread_create() expects; the thread's result
// is not used.
void* threadMain(void* p)
{
    auto* t = static_cast<SYS_ThreadSys_s*>(p);
    t->entry(t->arg);
    return nullptr;
}

/* Windows priority steps as nice offsets from the thread's inherited value. Raising
 * (a negative offset) needs privileges; a refusal leaves the default. */
bool niceOffset(int priority, int* offset)
{
    switch (priority) {
    case SYS_THREAD_PRIO_BELOW_NORMAL: *offset = 5; return true;
    case SYS_THREAD_PRIO_NORMAL: *offset = 0; return true;
    case SYS_THREAD_PRIO_ABOVE_NORMAL: *offset = -5; return true;
    case SYS_THREAD_PRIO_HIGHEST: *offset = -10; return true;
    default: return false;
    }
}

} // namespace

int sysPlatThreadStart(SYS_ThreadSys_s** out, void (*entry)(void*), void* arg, char* why, size_t whySize)
{
    // A failed allocation gives null rather than an exception and takes the same error path as a
    // failed pthread_create(), with ENOMEM as the reason.
    auto* t = new (std::nothrow) SYS_ThreadSys_s{{}, entry, arg};
    int rc = t ? pthread_create(&t->handle, nullptr, threadMain, t) : ENOMEM;
    if (rc != 0) {
        delete t;
        char text[128];
        // This strerror_r() returns the text and need not put it in the buffer, so its return
        // value is printed.
        std::snprintf(why, whySize, "%s", strerror_r(rc, text, sizeof text));
        return rc;
    }
    *out = t;
    return 0;
}

void sysPlatThreadJoin(SYS_ThreadSys_s* thread)
{
    // The pointer is invalid afterwards, so a thread is joined once, either here or by a
    // successful sysPlatThreadTryJoin.
    pthread_join(thread->handle, nullptr);
    delete thread;
}

bool sysPlatThreadTryJoin(SYS_ThreadSys_s* thread)
{
    // While the thread runs the record stays valid, and the caller still has to join later.
    if (pthread_tryjoin_np(thread->handle, nullptr) != 0)
        return false;
    delete thread;
    return true;
}

uint64_t sysPlatThreadId(void)
{
    return static_cast<uint64_t>(syscall(SYS_gettid));
}

void sysPlatThreadPriority(int priority, const char* name)
{
    int offset = 0;
    if (!niceOffset(priority, &offset) || offset == 0)
        return;
    // Linux keeps a nice value for each thread, so PRIO_PROCESS with a thread number touches this
    // thread alone.
    const id_t tid = static_cast<id_t>(syscall(SYS_gettid));
    // -1 is also a valid nice value. Only errno, cleared beforehand, tells it from a failure.
    errno = 0;
    const int base = getpriority(PRIO_PROCESS, tid);
    if (base == -1 && errno)
        return;
    // A higher nice value means less processor time: from 0, the below-normal step goes to 5 and
    // the highest to -10.
    if (setpriority(PRIO_PROCESS, tid, base + offset) != 0) {
        char why[128];
        SYS_LOG(1, "[thread]", "priority %d refused (%s), default kept: \"%s\"\n", priority,
                strerror_r(errno, why, sizeof why), name);
    }
}

void sysPlatThreadExit(void)
{
    // The record is not released here; a join still has to do that.
    pthread_exit(nullptr);
}

size_t sysPlatMutexSize(void)
{
    return sizeof(SYS_Thread_Mutex_t);
}

int sysPlatMutexInit(SYS_Thread_Mutex_t* m)
{
    pthread_mutexattr_t attr;
    pthread_mutexattr_init(&attr);
    // Recursive means the owner may lock again without blocking itself; the lock is free once each
    // lock has had its unlock.
    pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
    const int rc = pthread_mutex_init(&m->lock, &attr);
    pthread_mutexattr_destroy(&attr);
    return rc;
}

void sysPlatMutexDestroy(SYS_Thread_Mutex_t* m)
{
    pthread_mutex_destroy(&m->lock);
}

void sysPlatMutexLock(SYS_Thread_Mutex_t* m)
{
    pthread_mutex_lock(&m->lock);
}

bool sysPlatMutexTryLock(SYS_Thread_Mutex_t* m)
{
    // Succeeds for the thread that already owns the lock too, and each success needs its own
    // unlock.
    return pthread_mutex_trylock(&m->lock) == 0;
}

void sysPlatMutexUnlock(SYS_Thread_Mutex_t* m)
{
    pthread_mutex_unlock(&m->lock);
}
