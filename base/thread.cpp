/* thread.cpp - named worker threads with a registry, and re-entrant mutexes.
 *
 * Threads are the system's (platform-internal.h) kept in a registry list (newest first)
 * under the registry mutex, so that a thread can find its own record, another can ask it
 * to stop and wait for it, and shutdown can stop them all (with a bounded wait) and name
 * the threads never stopped. Mutexes are the system's re-entrant locks in a tracked block.
 */
#include "base/platform-internal.h"
#include "base/sys_list.h"
#include "base/sys_log.h"
#include "base/sys_mem.h"
#include "base/sys_thread.h"
#include "base/sys_time.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

/* The two lock kinds of the original system are the same recursive mutex here; the
 * decision survives only in the allocation tag. */
std::atomic<bool> useSections{true};
SYS_Thread_Mutex_p testSection = nullptr;
std::atomic<SYS_Thread_Mutex_p> registryLock{nullptr};
SYS_List_p registry = nullptr;
/* Set by the shutdown's stop request: a thread started after it could outlive the library. */
std::atomic<bool> closing{false};

/* The record of the thread that runs this code, so that SYS_ThreadSelf needs no lock. */
thread_local SYS_Thread_p currentThread = nullptr;

void threadStart(void* arg)
{
    SYS_Thread_p t = static_cast<SYS_Thread_p>(arg);
    currentThread = t;
    /* under the lock, so that SYS_ThreadSelf in other threads reads it safely */
    SYS_Thread_Mutex_p lock = registryLock.load();
    SYS_MutexLock(lock);
    t->id = sysPlatThreadId();
    SYS_MutexUnlock(lock);
    sysPlatThreadPriority(t->priority, t->name);
    t->proc(t->data);
}

/* Exactly one caller waits for a system thread; any other waits for that wait to end. */
void joinOnce(SYS_Thread_p t)
{
    for (;;) {
        int32_t s = t->join.load();
        if (s == SYS_THREAD_JOIN_DONE)
            return;
        if (s != SYS_THREAD_JOIN_BUSY && t->join.compare_exchange_strong(s, SYS_THREAD_JOIN_BUSY)) {
            sysPlatThreadJoin(t->handle);
            t->handle = nullptr;
            t->join.store(SYS_THREAD_JOIN_DONE);
            return;
        }
        SYS_Sleep(1);
    }
}

void releaseRecord(SYS_Thread_p t)
{
    SYS_MemFree(&t->name);
    t->~SYS_Thread_t();
    SYS_MemFree(&t);
}

} // namespace

/* ------------------------------------------------------------------ mutexes */

SYS_Thread_Mutex_p SYS_MutexCreate(void)
{
    const bool cs = useSections.load();
    auto* m = static_cast<SYS_Thread_Mutex_t*>(
        SYS_MemGet(sysPlatMutexSize(), cs ? "SYS_MutexCreate: CS" : "SYS_MutexCreate: Mutex"));
    SYS_BAIL_IF(!m, SYS_ERR_NO_MEMORY, nullptr);
    SYS_BAIL_IF_DO(sysPlatMutexInit(m) != 0, SYS_ERR_NO_MEMORY, nullptr, SYS_MemFree(&m));
    return m;
}

int SYS_MutexDestroy(SYS_Thread_Mutex_p mutex)
{
    if (!mutex)
        return 0;
    sysPlatMutexDestroy(mutex);
    SYS_MemFree(&mutex);
    return 0;
}

int SYS_MutexLock(SYS_Thread_Mutex_p mutex)
{
    if (mutex)
        sysPlatMutexLock(mutex);
    return 0;
}

int SYS_MutexUnlock(SYS_Thread_Mutex_p mutex)
{
    if (mutex)
        sysPlatMutexUnlock(mutex);
    return 0;
}

/* ------------------------------------------------------------------ start and stop */

int SYS_ThreadInit(void)
{
    closing.store(false);
    if (registryLock.load())
        return 0;
    /* The kind with a try-enter wins when the try-enter works on a test lock. */
    testSection = SYS_MutexCreate();
    bool tryWorks = false;
    if (testSection && sysPlatMutexTryLock(testSection)) {
        tryWorks = true;
        sysPlatMutexUnlock(testSection);
    }
    useSections.store(tryWorks);
    registryLock.store(SYS_MutexCreate());
    return 0;
}

int SYS_ThreadDone(void)
{
    SYS_Thread_Mutex_p lock = registryLock.exchange(nullptr);
    SYS_MutexDestroy(lock);
    SYS_Thread_Mutex_p test = testSection;
    testSection = nullptr;
    SYS_MutexDestroy(test);
    for (SYS_List_p n = registry; n; n = n->next) {
        SYS_Thread_p t = static_cast<SYS_Thread_p>(n->data);
        SYS_LOG(2, "[thread]", "!!! Unterminated thread: \"%s\"\n", t->name);
    }
    return 0;
}

int SYS_ThreadStopAll(uint32_t ms)
{
    SYS_Thread_Mutex_p lock = registryLock.load();
    if (!lock)
        return 0;
    const uint64_t me = sysPlatThreadId();

    SYS_MutexLock(lock);
    closing.store(true);
    for (SYS_List_p n = registry; n; n = n->next) {
        SYS_Thread_p t = static_cast<SYS_Thread_p>(n->data);
        if (t->state.load() != SYS_THREAD_FINISHED)
            t->state = SYS_THREAD_STOPPING;
        t->stop = 1;
    }
    SYS_MutexUnlock(lock);
    /* The wait runs from the request: threads that poll SYS_ThreadSelf hold the lock most
     * of the time, so taking it may itself have taken a while on a busy machine. */
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);

    /* All of them are polled together, so that one that never stops does not use up the
     * time of the others; the lock keeps an owner's SYS_ThreadKill from freeing a record
     * meanwhile. One given up on by an earlier call is looked at but not waited for. */
    int running = 0;
    for (;;) {
        int waiting = 0;
        running = 0;
        SYS_MutexLock(lock);
        for (SYS_List_p n = registry; n; n = n->next) {
            SYS_Thread_p t = static_cast<SYS_Thread_p>(n->data);
            if (t->id == me)
                continue;
            int32_t s = t->join.load();
            if (s == SYS_THREAD_JOIN_DONE)
                continue;
            if (s != SYS_THREAD_JOIN_BUSY && t->join.compare_exchange_strong(s, SYS_THREAD_JOIN_BUSY)) {
                const bool ended = sysPlatThreadTryJoin(t->handle);
                if (ended)
                    t->handle = nullptr;
                t->join.store(ended ? SYS_THREAD_JOIN_DONE : s);
                if (ended)
                    continue;
            }
            running++;
            if (s != SYS_THREAD_JOIN_GAVE_UP)
                waiting++;
        }
        SYS_MutexUnlock(lock);
        if (!waiting || std::chrono::steady_clock::now() >= deadline)
            break;
        SYS_Sleep(1);
    }

    SYS_MutexLock(lock);
    for (SYS_List_p n = registry; n; n = n->next) {
        SYS_Thread_p t = static_cast<SYS_Thread_p>(n->data);
        int32_t s = SYS_THREAD_JOIN_NONE;
        if (t->id != me && t->join.compare_exchange_strong(s, SYS_THREAD_JOIN_GAVE_UP))
            SYS_LOG(3, "[thread]", "!!! thread did not stop: \"%s\"\n", t->name);
    }
    SYS_MutexUnlock(lock);
    return running;
}

/* ------------------------------------------------------------------ threads */

SYS_Thread_p SYS_ThreadCreate(SYS_Thread_proc proc, void* data, int priority, const char* name)
{
    errClear();
    SYS_BAIL_IF(!proc, SYS_ERR_ARGUMENT, nullptr);
    void* mem = SYS_MemGet(sizeof(SYS_Thread_t), "SYS_ThreadCreate: new entry");
    char* copy = SYS_StrDup(name ? name : "");
    SYS_BAIL_IF_DO(!mem || !copy, SYS_ERR_NO_MEMORY, nullptr, SYS_MemFree(&mem); SYS_MemFree(&copy));
    SYS_Thread_p t = new (mem) SYS_Thread_t{};
    t->name = copy;
    t->proc = proc;
    t->data = data;
    t->priority = priority;
    t->state = SYS_THREAD_STARTING;

    SYS_LOG(2, "[thread]", "create thread: \"%s\"\n", t->name);
    /* Registered and started in one step under the lock, so that the shutdown never
     * finds a record without its system thread. */
    SYS_Thread_Mutex_p lock = registryLock.load();
    SYS_MutexLock(lock);
    const bool refused = closing.load();
    SYS_List_p head = refused ? nullptr : SYS_ListAddFirst(registry, t);
    int rc = 0;
    char why[128] = "";
    if (head) {
        registry = head;
        t->state = SYS_THREAD_RUNNING;
        rc = sysPlatThreadStart(&t->handle, threadStart, t, why, sizeof why);
        /* no thread to wait for: take the record back out */
        if (rc != 0)
            registry = SYS_ListDelItem(registry, t);
    }
    SYS_MutexUnlock(lock);
    if (!head || rc != 0) {
        if (refused)
            SYS_LOG(3, "[thread]", "thread not started, the library is shutting down: \"%s\"\n", t->name);
        else if (rc != 0)
            SYS_LOG(3, "[thread]", "thread not started: \"%s\" (%s)\n", t->name, why);
        releaseRecord(t);
        errClear();
        SYS_BAIL(refused ? SYS_ERR_NOT_SUPPORTED : SYS_ERR_NO_MEMORY, nullptr);
    }
    SYS_LOG(2, "[thread]", "thread created: \"%s\" (priority: %d)\n", t->name, priority);
    return t;
}

SYS_Thread_p SYS_ThreadSelf(void)
{
    /* Every caller's polling cycle rests on this wait; it is taken without the registry
     * lock, which thread starts and the shutdown need meanwhile. */
    SYS_Sleep(25);
    SYS_Thread_p found = currentThread;
    if (!found) {
        /* not started through SYS_ThreadCreate: look for a record that names it */
        const uint64_t me = sysPlatThreadId();
        SYS_Thread_Mutex_p lock = registryLock.load();
        SYS_MutexLock(lock);
        for (SYS_List_p n = registry; n; n = n->next) {
            SYS_Thread_p t = static_cast<SYS_Thread_p>(n->data);
            if (t->id == me) {
                found = t;
                break;
            }
        }
        SYS_MutexUnlock(lock);
    }
    if (!found) {
        SYS_DbgPrintf(1, "[thread] (%s:%d) !!! list is NULL\n", SYS_DbgBaseName(__FILE__), __LINE__);
        /* Other threads may still run: no library teardown under them. */
        std::fflush(nullptr);
        std::_Exit(1);
    }
    return found;
}

int SYS_ThreadExit(SYS_Thread_p thread)
{
    SYS_Thread_p self = SYS_ThreadSelf();
    errClear();
    if (thread)
        return thread->stop.load() || thread->state.load() == SYS_THREAD_STOPPING ? 1 : 0;

    self->stop = 0;
    self->state = SYS_THREAD_FINISHED;
    SYS_LOG(2, "[thread]", "[SYS_ThreadExit] thread: '%s' state: %d\n", self->name, SYS_THREAD_FINISHED);
    sysPlatThreadExit();
}

int SYS_ThreadKill(SYS_Thread_p thread)
{
    errClear();
    SYS_BAIL_IF(!thread, SYS_ERR_ARGUMENT, -1);
    SYS_LOG(2, "[thread]", "[SYS_ThreadKill] terminate thread: \"%s\"\n", thread->name);
    if (thread->state.load() != SYS_THREAD_FINISHED)
        thread->state = SYS_THREAD_STOPPING;
    thread->stop = 1;

    joinOnce(thread);
    /* A body that returned without SYS_ThreadExit never marks itself finished; it has
     * ended all the same, so waiting for the mark would never come back. */
    thread->state = SYS_THREAD_FINISHED;
    for (;;) {
        const int state = thread->state.load();
        SYS_LOG(2, "[thread]", "[SYS_ThreadKill] thread: '%s' state: %d\n", thread->name, state);
        if (state == SYS_THREAD_FINISHED)
            break;
        SYS_Sleep(100);
    }

    SYS_Thread_Mutex_p lock = registryLock.load();
    SYS_MutexLock(lock);
    registry = SYS_ListDelItem(registry, thread);
    SYS_MutexUnlock(lock);
    errClear();
    releaseRecord(thread);
    return 0;
}
