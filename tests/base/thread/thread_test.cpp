/* thread_test.cpp - named threads: cooperative stop, kill/join, the registry, self
 * lookup, priorities, shutdown report; re-entrant mutexes.
 */
#include "base/sys.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

const char* kLog = "base_thread_test.log";

class ThreadEnv : public ::testing::Environment {
public:
    void SetUp() override
    {
        // The registry has to be ready before any test creates a thread. Tests that call
        // SYS_ThreadDone call SYS_ThreadInit again for the same reason.
        SYS_ThreadInit();
        SYS_DbgLogFile(kLog);
        SYS_DbgSetFlag(SYS_DBG_LOG);
    }
};

// The variable exists only so that the registration runs before main. googletest owns the
// environment object and deletes it.
const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new ThreadEnv);

// A log that does not exist reads as an empty string, so checks that a line is absent also hold
// when nothing was logged.
std::string readLog()
{
    std::ifstream f(kLog);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

int occurrences(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        n++;
    return n;
}

/* Waits for a condition another thread makes true; no time limit is asserted. */
template <class F>
void waitFor(F cond)
{
    // If the condition never comes true the test hangs here instead of failing.
    while (!cond())
        SYS_Sleep(1);
}

class Thread : public ::testing::Test {
protected:
    // Each test starts without a log, so lines found and counted are its own. Tests also remove it
    // midway to look at one step alone.
    void SetUp() override { std::remove(kLog); }
};

struct Poller {
    std::atomic<SYS_Thread_p> self{nullptr};
    std::atomic<int> sawRunning{0};
    std::atomic<int> sawStop{0};
};

// SYS_ThreadExit has two uses: with the thread's own record it returns 0 until a stop is
// requested, and with null it announces that the calling thread is finishing. 'self' is stored
// before sawRunning, so a test that has seen sawRunning can read it.
int pollUntilStopped(void* arg)
{
    auto* p = static_cast<Poller*>(arg);
    SYS_Thread_p me = SYS_ThreadSelf();
    p->self = me;
    while (SYS_ThreadExit(me) == 0)
        p->sawRunning = 1;
    p->sawStop = 1;
    SYS_ThreadExit(nullptr);
    return 0;
}

TEST_F(Thread, WorkerSeesStopRequestOnlyAfterKill)
{
    Poller p;
    SYS_Thread_p t = SYS_ThreadCreate(pollUntilStopped, &p, 0, "poller");
    ASSERT_NE(t, nullptr);
    waitFor([&] { return p.sawRunning.load() == 1; });
    EXPECT_EQ(p.self.load(), t); /* SYS_ThreadSelf found the worker's own record */
    EXPECT_EQ(p.sawStop.load(), 0);
    // The kill requests the stop and then waits for the worker, which is why sawStop can be
    // checked on the next line without waiting.
    EXPECT_EQ(SYS_ThreadKill(t), 0);
    EXPECT_EQ(p.sawStop.load(), 1);

    const std::string log = readLog();
    EXPECT_NE(log.find("create thread: \"poller\"\n"), std::string::npos);
    EXPECT_NE(log.find("thread created: \"poller\" (priority: 0)\n"), std::string::npos);
    EXPECT_NE(log.find("[SYS_ThreadKill] terminate thread: \"poller\"\n"), std::string::npos);
    EXPECT_NE(log.find("[SYS_ThreadExit] thread: 'poller' state: 2\n"), std::string::npos);
    EXPECT_NE(log.find("[SYS_ThreadKill] thread: 'poller' state: 2\n"), std::string::npos);
    EXPECT_NE(log.find("[thread][thread.cpp:"), std::string::npos);

    /* the registry no longer holds it: shutdown names no unterminated thread */
    std::remove(kLog);
    SYS_ThreadDone();
    SYS_ThreadInit();
    EXPECT_EQ(readLog().find("Unterminated thread"), std::string::npos);
}

int finishAtOnce(void*)
{
    SYS_ThreadExit(nullptr);
    return 0;
}

TEST_F(Thread, KillingAFinishedThreadShowsOneStateLine)
{
    SYS_Thread_p t = SYS_ThreadCreate(finishAtOnce, nullptr, 0, "done");
    ASSERT_NE(t, nullptr);
    // Waiting for the finished state first means that the kill has nothing to wait for and must
    // log the state exactly once. The record stays readable after the body has ended, until the
    // kill.
    waitFor([&] { return t->state.load() == SYS_THREAD_FINISHED; });
    EXPECT_EQ(SYS_ThreadKill(t), 0);
    const std::string log = readLog();
    EXPECT_EQ(occurrences(log, "[SYS_ThreadKill] thread: 'done' state:"), 1);
    EXPECT_NE(log.find("[SYS_ThreadKill] thread: 'done' state: 2\n"), std::string::npos);
}

// Leaves without calling SYS_ThreadExit, so nothing in the body announces the end. The kill must
// still come back and log state 2.
int returnWithoutExit(void* arg)
{
    static_cast<std::atomic<int>*>(arg)->store(1);
    return 5;
}

TEST_F(Thread, KillComesBackWhenTheBodyJustReturned)
{
    std::atomic<int> ran{0};
    SYS_Thread_p t = SYS_ThreadCreate(returnWithoutExit, &ran, 0, "returner");
    ASSERT_NE(t, nullptr);
    // There is no wait before this kill, so it may arrive before the body has begun; the body must
    // run all the same.
    EXPECT_EQ(SYS_ThreadKill(t), 0);
    EXPECT_EQ(ran.load(), 1);
    EXPECT_NE(readLog().find("[SYS_ThreadKill] thread: 'returner' state: 2\n"), std::string::npos);
}

TEST_F(Thread, KillWithoutThread)
{
    EXPECT_EQ(SYS_ThreadKill(nullptr), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
}

struct NiceProbe {
    std::atomic<int> nice{0};
    std::atomic<int> done{0};
};

/* The running thread's scheduling level: its nice value on Linux, its thread priority on
 * Windows (where a higher number runs first). */
int ownLevel()
{
#ifdef _WIN32
    return GetThreadPriority(GetCurrentThread());
#else
    errno = 0;
    // On Linux a nice value belongs to a single thread, so the kernel's thread id is passed. The
    // process id would give the main thread's value.
    return getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)));
#endif
}

int readOwnNice(void* arg)
{
    auto* p = static_cast<NiceProbe*>(arg);
    p->nice = ownLevel();
    p->done = 1;
    SYS_ThreadExit(nullptr);
    return 0;
}

// The probe lives on this stack frame, so the kill must come before the return: it waits until the
// worker no longer uses it. The check is an EXPECT followed by a return because an ASSERT cannot
// be used in a function that returns a value.
int niceOfThreadWith(int priority, const char* name)
{
    NiceProbe p;
    SYS_Thread_p t = SYS_ThreadCreate(readOwnNice, &p, priority, name);
    EXPECT_NE(t, nullptr);
    if (!t)
        return 0;
    SYS_ThreadKill(t);
    return p.nice.load();
}

TEST_F(Thread, Priorities)
{
#ifdef _WIN32
    /* a new thread starts at normal whatever its creator's priority */
    const int base = THREAD_PRIORITY_NORMAL;
    const int lower = THREAD_PRIORITY_BELOW_NORMAL, higher = THREAD_PRIORITY_HIGHEST;
    const bool canLower = true;
#else
    const int base = ownLevel();
    // Priority -1 adds 5 to the nice value and 2 takes 10 off, with -20 as the floor. From 0 that
    // gives 5 and -10; from -15 the second would be -25 and becomes -20.
    const int lower = base + 5, higher = base - 10 < -20 ? -20 : base - 10;
    // Nice values end at 19, so from a base of 15 or more the lowering case is skipped.
    const bool canLower = base + 5 <= 19;
#endif

    /* an unknown priority leaves the default and is logged as given */
    EXPECT_EQ(niceOfThreadWith(7, "prio7"), base);
    EXPECT_NE(readLog().find("thread created: \"prio7\" (priority: 7)\n"), std::string::npos);
    EXPECT_EQ(niceOfThreadWith(0, "prio0"), base);

    /* lowering never needs privileges */
    if (canLower) {
        EXPECT_EQ(niceOfThreadWith(-1, "prio-1"), lower);
    }

    /* raising may be refused: then it is logged and the default kept */
    std::remove(kLog);
    const int high = niceOfThreadWith(2, "prio2");
    // The log was removed just before, so this line can only be about the thread just started. It
    // decides which of the two levels is the right one.
    const bool refused = readLog().find("priority 2 refused") != std::string::npos;
    if (refused)
        EXPECT_EQ(high, base);
    else
        EXPECT_EQ(high, higher);
}

/* Parks without touching the registry, so that shutdown can run beside it. */
struct Gate {
    std::atomic<SYS_Thread_p> self{nullptr};
    std::atomic<int> open{0};
};

// Never looks for a stop request, so only the gate ends it. The self lookup comes before the wait,
// and once 'self' is set the worker leaves the registry alone until the gate opens.
int waitAtGate(void* arg)
{
    auto* g = static_cast<Gate*>(arg);
    g->self = SYS_ThreadSelf();
    while (!g->open.load())
        SYS_Sleep(1);
    SYS_ThreadExit(nullptr);
    return 0;
}

TEST_F(Thread, ShutdownNamesTheThreadsNeverStopped)
{
    Gate g;
    SYS_Thread_p t = SYS_ThreadCreate(waitAtGate, &g, 0, "lingerer");
    ASSERT_NE(t, nullptr);
    // Shutdown may only run once the worker has done its lookup, or the two would use the registry
    // at the same time.
    waitFor([&] { return g.self.load() != nullptr; });
    std::remove(kLog);
    SYS_ThreadDone();
    const std::string log = readLog();
    EXPECT_EQ(occurrences(log, "!!! Unterminated thread:"), 1);
    EXPECT_NE(log.find("[thread][thread.cpp:"), std::string::npos);
    EXPECT_NE(log.find("!!! Unterminated thread: \"lingerer\"\n"), std::string::npos);

    // The library is set up again before the gate opens, because the worker calls SYS_ThreadExit
    // on its way out. The kill after that works on a record made before the shutdown.
    SYS_ThreadInit();
    g.open = 1;
    EXPECT_EQ(SYS_ThreadKill(t), 0);
}

/* The shutdown asks every thread to stop and waits a bounded time; their records stay, so
 * that the owners' kills still work, and no thread starts after it. */
TEST_F(Thread, ShutdownStopsWhatListensAndLeavesTheRecordsToTheirOwners)
{
    Poller p;
    Gate g;
    SYS_Thread_p polite = SYS_ThreadCreate(pollUntilStopped, &p, 0, "listener");
    SYS_Thread_p deaf = SYS_ThreadCreate(waitAtGate, &g, 0, "deaf");
    ASSERT_NE(polite, nullptr);
    ASSERT_NE(deaf, nullptr);
    waitFor([&] { return p.sawRunning.load() == 1 && g.self.load() != nullptr; });

    // The result is the number of threads still running after the wait.
    EXPECT_EQ(SYS_ThreadStopAll(SYS_THREAD_STOP_WAIT_MS), 1); /* the one that never looks is still running */
    EXPECT_EQ(p.sawStop.load(), 1);
    // The join state records how the stop went for each thread. Both owners still kill their
    // threads below and must get 0, also for the one that was already joined here.
    EXPECT_EQ(polite->join.load(), SYS_THREAD_JOIN_DONE);
    EXPECT_EQ(deaf->join.load(), SYS_THREAD_JOIN_GAVE_UP);
    EXPECT_NE(readLog().find("[err][thread][thread.cpp:"), std::string::npos);
    EXPECT_NE(readLog().find("!!! thread did not stop: \"deaf\"\n"), std::string::npos);

    // Once SYS_ThreadStopAll has run, creating a thread fails and says why. SYS_ThreadDone
    // followed by SYS_ThreadInit lifts this again, which the thread "again" checks at the end.
    EXPECT_EQ(SYS_ThreadCreate(finishAtOnce, nullptr, 0, "latecomer"), nullptr);
    EXPECT_EQ(errGetLastError(), SYS_ERR_NOT_SUPPORTED);
    EXPECT_NE(readLog().find("thread not started, the library is shutting down: \"latecomer\"\n"), std::string::npos);

    g.open = 1;
    EXPECT_EQ(SYS_ThreadKill(deaf), 0);
    EXPECT_EQ(SYS_ThreadKill(polite), 0);
    std::remove(kLog);
    // Both kills have taken their records out of the registry, so this shutdown has no thread to
    // name.
    SYS_ThreadDone();
    SYS_ThreadInit();
    EXPECT_EQ(readLog().find("Unterminated thread"), std::string::npos);
    SYS_Thread_p again = SYS_ThreadCreate(finishAtOnce, nullptr, 0, "again");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(SYS_ThreadKill(again), 0);
}

TEST_F(Thread, NewestFirstAndSelfFindsEachThread)
{
    Gate a, b;
    SYS_Thread_p ta = SYS_ThreadCreate(waitAtGate, &a, 0, "first");
    SYS_Thread_p tb = SYS_ThreadCreate(waitAtGate, &b, 0, "second");
    ASSERT_NE(ta, nullptr);
    ASSERT_NE(tb, nullptr);
    waitFor([&] { return a.self.load() && b.self.load(); });
    EXPECT_EQ(a.self.load(), ta);
    EXPECT_EQ(b.self.load(), tb);

    std::remove(kLog);
    SYS_ThreadDone();
    const std::string log = readLog();
    const size_t second = log.find("Unterminated thread: \"second\"");
    const size_t first = log.find("Unterminated thread: \"first\"");
    ASSERT_NE(second, std::string::npos);
    ASSERT_NE(first, std::string::npos);
    // The report goes from the newest thread to the oldest, so "second" must stand before "first"
    // in the log.
    EXPECT_LT(second, first);
    SYS_ThreadInit();

    a.open = 1;
    b.open = 1;
    EXPECT_EQ(SYS_ThreadKill(ta), 0);
    EXPECT_EQ(SYS_ThreadKill(tb), 0);
}

/* A worker that paces itself by SYS_ThreadSelf (as the music player does) must not keep
 * other threads from starting: its wait holds no lock they need. The worker is caught
 * inside that wait by a signal whose handler holds it there; meanwhile another thread
 * starts a thread. */
std::atomic<bool> pacerHeld{false};
// These flags are global because a signal handler receives nothing but the signal number.
std::atomic<bool> pacerRelease{false};

#ifdef _WIN32
using PacerId = DWORD;
PacerId ownId()
{
    return GetCurrentThreadId();
}
#else
using PacerId = pthread_t;
PacerId ownId()
{
    return pthread_self();
}

// Runs on the pacer's own thread and so freezes it wherever the signal arrived, with any lock it
// holds at that moment still held. The flag is set from inside, so seeing it means the pacer has
// stopped. nanosleep, here for 1 ms a turn, may be called from a signal handler.
void holdPacer(int)
{
    pacerHeld = true;
    while (!pacerRelease.load()) {
        timespec ms{0, 1000000};
        nanosleep(&ms, nullptr);
    }
}
#endif

struct SelfPacer {
    std::atomic<PacerId> id{};
    std::atomic<bool> started{false};
};

int paceBySelf(void* arg)
{
    auto* p = static_cast<SelfPacer*>(arg);
    p->id = ownId();
    // Set after the id, so whoever sees 'started' can read a valid id.
    p->started = true;
    // Looks itself up anew on every turn, which keeps it inside the wait of SYS_ThreadSelf nearly
    // all the time, until a stop is requested.
    while (SYS_ThreadExit(SYS_ThreadSelf()) == 0) {}
    return 0;
}

/* Holds the pacer where it is (nearly always inside the wait of SYS_ThreadSelf) until
 * pacerRelease: a signal handler that spins on Linux, a suspension on Windows. */
struct PacerHold {
#ifdef _WIN32
    HANDLE thread = nullptr;
    bool hold(PacerId id)
    {
        thread = OpenThread(THREAD_SUSPEND_RESUME, FALSE, id);
        // SuspendThread returns the earlier suspend count, or -1 as a DWORD when it fails.
        if (!thread || SuspendThread(thread) == static_cast<DWORD>(-1))
            return false;
        pacerHeld = true;
        return true;
    }
    void release()
    {
        pacerRelease = true;
        if (thread) {
            ResumeThread(thread);
            CloseHandle(thread);
        }
    }
#else
    // The action that was in place before, which the destructor puts back. 'installed' keeps it
    // from restoring something that was never saved.
    struct sigaction old {};
    bool installed = false;
    bool hold(PacerId id)
    {
        struct sigaction act {};
        act.sa_handler = holdPacer;
        installed = sigaction(SIGUSR1, &act, &old) == 0;
        // Aimed at the one thread; a signal sent to the process could be handled by any thread
        // that does not block it.
        return installed && pthread_kill(id, SIGUSR1) == 0;
    }
    void release()
    {
        pacerRelease = true;
    }
    ~PacerHold()
    {
        if (installed)
            sigaction(SIGUSR1, &old, nullptr);
    }
#endif
};

int endAtOnce(void*)
{
    return 0;
}

TEST_F(Thread, AnotherStartsWhileAWorkerWaitsInSelf)
{
    // The flags outlive the test, so a repeated run would otherwise begin with the pacer already
    // released.
    pacerHeld = false;
    pacerRelease = false;
    SelfPacer p;
    SYS_Thread_p pacer = SYS_ThreadCreate(paceBySelf, &p, 0, "pacer");
    ASSERT_NE(pacer, nullptr);
    waitFor([&] { return p.started.load(); });
    SYS_Sleep(50); /* inside its 25 ms waits nearly all the time from now on */
    PacerHold holder;
    ASSERT_TRUE(holder.hold(p.id.load()));
    waitFor([&] { return pacerHeld.load(); });

    std::atomic<bool> created{false};
    // The start happens on a thread of its own. If it blocks, the test can still give up waiting
    // and release the pacer.
    std::thread starter([&] {
        SYS_Thread_p t = SYS_ThreadCreate(endAtOnce, nullptr, 0, "short");
        if (t)
            SYS_ThreadKill(t);
        created = t != nullptr;
    });
    // Gives the start at least two seconds, 2000 turns of 1 ms, before counting it as blocked.
    for (int i = 0; i < 2000 && !created.load(); i++)
        SYS_Sleep(1);
    // Read before the release, because a blocked start would succeed afterwards and hide the
    // failure. The release in turn must come before the join, or a blocked starter would never
    // end. The result is checked last, so that the threads are cleaned up even when it is bad.
    const bool startedMeanwhile = created.load();
    holder.release();
    starter.join();
    EXPECT_EQ(SYS_ThreadKill(pacer), 0);
    EXPECT_TRUE(startedMeanwhile) << "the start waited for the worker's wait in SYS_ThreadSelf";
}

TEST(ThreadDeath, SelfFromAnUnknownThreadEndsTheProcess)
{
    // In this style the child process runs the test from its beginning up to its own EXPECT_EXIT,
    // including the removal of the log. What is read below is therefore what the last child wrote.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::remove(kLog);
    // The main thread was not made by SYS_ThreadCreate, so it has no record to find. The empty
    // pattern accepts any error output; the message itself is looked for in the log.
    EXPECT_EXIT(SYS_ThreadSelf(), ::testing::ExitedWithCode(1), "");
    EXPECT_EXIT(SYS_ThreadExit(nullptr), ::testing::ExitedWithCode(1), "");
    const std::string log = readLog();
    EXPECT_NE(log.find("[thread] (thread.cpp:"), std::string::npos);
    EXPECT_NE(log.find(") !!! list is NULL\n"), std::string::npos);
}

// A null mutex is accepted and reported as success, unlike a null thread, for which SYS_ThreadKill
// returns -1.
TEST(Mutex, NoneDoesNothing)
{
    EXPECT_EQ(SYS_MutexLock(nullptr), 0);
    EXPECT_EQ(SYS_MutexUnlock(nullptr), 0);
    EXPECT_EQ(SYS_MutexDestroy(nullptr), 0);
}

TEST(Mutex, ReEntrant)
{
    SYS_Thread_Mutex_p m = SYS_MutexCreate();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(SYS_MutexLock(m), 0);
    EXPECT_EQ(SYS_MutexLock(m), 0); /* the holder may lock again */
    EXPECT_EQ(SYS_MutexUnlock(m), 0);
    EXPECT_EQ(SYS_MutexUnlock(m), 0);
    EXPECT_EQ(SYS_MutexDestroy(m), 0);
}

struct Counter {
    SYS_Thread_Mutex_p lock;
    // A plain long on purpose: only the mutex keeps two increments from overlapping.
    long value;
};

int addUnderLock(void* arg)
{
    auto* c = static_cast<Counter*>(arg);
    for (int i = 0; i < 20000; i++) {
        SYS_MutexLock(c->lock);
        // Locks twice so that re-entry is also tried while another thread is competing for the
        // mutex.
        SYS_MutexLock(c->lock);
        c->value++;
        SYS_MutexUnlock(c->lock);
        SYS_MutexUnlock(c->lock);
    }
    SYS_ThreadExit(nullptr);
    return 0;
}

TEST(Mutex, ExcludesOtherThreads)
{
    Counter c{SYS_MutexCreate(), 0};
    ASSERT_NE(c.lock, nullptr);
    SYS_Thread_p a = SYS_ThreadCreate(addUnderLock, &c, 0, "adder a");
    SYS_Thread_p b = SYS_ThreadCreate(addUnderLock, &c, 0, "adder b");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // The adders never look for a stop request, so each kill waits for all 20000 turns. After
    // both, the total must be 40000; a smaller number means that increments were lost. The value
    // can then be read without the lock, and the mutex destroyed, since nobody uses it any more.
    SYS_ThreadKill(a);
    SYS_ThreadKill(b);
    EXPECT_EQ(c.value, 40000);
    SYS_MutexDestroy(c.lock);
}

} // namespace
