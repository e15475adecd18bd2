/* sys_thread.h - named worker threads with a registry, and re-entrant mutexes.
 *
 * Stopping is cooperative: SYS_ThreadKill raises the stop request and waits; the
 * worker polls SYS_ThreadExit(itself) (or SYS_ThreadSelf()->stop) and ends with
 * SYS_ThreadExit(nullptr).
 */
#ifndef TVL_BASE_SYS_THREAD_H
#define TVL_BASE_SYS_THREAD_H

#include <atomic>
#include <cstdint>

/* Thread states. */
#define SYS_THREAD_STARTING 0
#define SYS_THREAD_RUNNING  1
#define SYS_THREAD_FINISHED 2
#define SYS_THREAD_STOPPING 3

/* Priorities; any other value leaves the system default. */
#define SYS_THREAD_PRIO_BELOW_NORMAL -1
#define SYS_THREAD_PRIO_NORMAL       0
#define SYS_THREAD_PRIO_ABOVE_NORMAL 1
#define SYS_THREAD_PRIO_HIGHEST      2

/* The thread's body: takes the user data; its result is ignored. */
typedef int (*SYS_Thread_proc)(void* data);

/* The system's thread, opaque: each platform of the runtime lays it out. */
struct SYS_ThreadSys_s;

typedef struct SYS_Thread_t {
    SYS_ThreadSys_s* handle;    /* the started thread; released once waited for */
    std::atomic<int32_t> stop;  /* 1 once SYS_ThreadKill asked it to stop */
    std::atomic<int32_t> state; /* SYS_THREAD_* */
    SYS_Thread_proc proc;
    void* data;                /* handed to proc */
    char* name;                /* owned, used in the log */
    uint64_t id;               /* system thread number, set by the thread itself before proc runs */
    int priority;              /* asked for at creation; applied by the thread itself */
    std::atomic<int32_t> join; /* SYS_THREAD_JOIN_*: who waits for the system thread */
} SYS_Thread_t, *SYS_Thread_p;

/* Join states: nobody has waited yet, a wait is under way, the thread has ended and was
 * waited for, a bounded wait at shutdown gave up on it (it still runs). */
#define SYS_THREAD_JOIN_NONE    0
#define SYS_THREAD_JOIN_BUSY    1
#define SYS_THREAD_JOIN_DONE    2
#define SYS_THREAD_JOIN_GAVE_UP 3

/* How long the library's shutdown waits for its threads to stop, in ms. */
#define SYS_THREAD_STOP_WAIT_MS 2000

/* Opaque re-entrant lock. */
typedef struct SYS_Thread_Mutex_t* SYS_Thread_Mutex_p;

/* Start/stop hooks of the base library. */
int SYS_ThreadInit(void);
int SYS_ThreadDone(void);
/* Shutdown: refuses new threads from now on, asks every registered thread but the caller
 * to stop and waits for them, all within `ms`. The records stay registered (their owners
 * may still kill them). Returns how many threads still run. */
int SYS_ThreadStopAll(uint32_t ms);

SYS_Thread_p SYS_ThreadCreate(SYS_Thread_proc proc, void* data, int priority, const char* name);
int SYS_ThreadKill(SYS_Thread_p thread);
int SYS_ThreadExit(SYS_Thread_p thread);
SYS_Thread_p SYS_ThreadSelf(void);

/* All but create accept none and then return 0 doing nothing. */
SYS_Thread_Mutex_p SYS_MutexCreate(void);
int SYS_MutexDestroy(SYS_Thread_Mutex_p mutex);
int SYS_MutexLock(SYS_Thread_Mutex_p mutex);
int SYS_MutexUnlock(SYS_Thread_Mutex_p mutex);

#endif
