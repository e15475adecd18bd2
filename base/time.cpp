/* time.cpp - the presentation clock: a 32-bit millisecond counter that may wrap, read
 * relative to the last reset, shifted by an adjustment and stoppable by a pause; plus
 * sleep and the local-time stamp of the log.
 */
#include "base/platform-internal.h"
#include "base/sys_mem.h"
#include "base/sys_stamp.h"
#include "base/sys_time.h"

#include <atomic>
#include <cstdio>
#include <ctime>

static uint32_t timerMonotonic(void)
{
    return sysPlatMonotonicMs();
}

static std::atomic<SYS_TimerSource_t> timerSource{timerMonotonic};

/* Meant for one thread; atomics only keep a stray reader on another thread defined. */
static std::atomic<uint32_t> timerStart{0};
static std::atomic<uint32_t> timerAdjust{0}; /* signed offset kept modulo 2^32 */
static std::atomic<uint32_t> timerLast{0};
static std::atomic<uint32_t> timerPauseStart{0};
static std::atomic<int> timerPaused{0};

void SYS_TimerSetSource(SYS_TimerSource_t source)
{
    timerSource.store(source ? source : timerMonotonic);
}

uint32_t SYS_TimerCounter(void)
{
    return timerSource.load()();
}

void SYS_TimerReset(void)
{
    timerStart.store(SYS_TimerCounter());
    timerAdjust.store(0);
    timerLast.store(0);
}

uint32_t SYS_TimerGet(void)
{
    if (!timerPaused.load())
        timerLast.store(SYS_TimerCounter() - timerStart.load() - timerAdjust.load());
    return timerLast.load() + 1u;
}

void SYS_TimerSetAdjust(int32_t ms)
{
    timerAdjust.store(timerAdjust.load() + (uint32_t)ms);
}

void SYS_TimerPause(void)
{
    uint32_t now = SYS_TimerCounter();
    if (!timerPaused.load()) {
        timerPauseStart.store(now);
        timerPaused.store(1);
    } else {
        timerAdjust.store(timerAdjust.load() + (now - timerPauseStart.load()));
        timerPaused.store(0);
    }
}

void SYS_Sleep(uint32_t ms)
{
    sysPlatSleep(ms);
}

char* SYS_TimeString(void)
{
    return SYS_TimeStringAt(time(nullptr));
}

char* SYS_TimeStringAt(time_t when)
{
    char buffer[SYS_STAMP_MAX];
    SYS_StampFormat(when, buffer, sizeof(buffer));
    return SYS_StrDup(buffer);
}
