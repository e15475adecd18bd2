/* win32/time.cpp - the monotonic clock over QueryPerformanceCounter, and Sleep with the
 * system timer at 1 ms while the program runs (its default tick of 15.6 ms would make
 * every short sleep of the frame loop a long one).
 */
#include "base/platform-internal.h"
#include "base/win32/wide-internal.h"

#include <mmsystem.h>

namespace {

uint64_t counterFrequency()
{
    static const uint64_t frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f); /* never fails from Windows XP on */
        return static_cast<uint64_t>(f.QuadPart);
    }();
    return frequency;
}

/* Ticks to a unit without overflow for years of uptime: whole seconds, then the rest. */
uint64_t ticksIn(uint64_t ticks, uint64_t perSecond)
{
    const uint64_t f = counterFrequency();
    return ticks / f * perSecond + ticks % f * perSecond / f;
}

uint64_t counterNow()
{
    LARGE_INTEGER c;
    QueryPerformanceCounter(&c);
    return static_cast<uint64_t>(c.QuadPart);
}

/* Holds the 1 ms timer period from start-up to exit. */
struct TimerPeriod {
    TimerPeriod() { timeBeginPeriod(1); }
    ~TimerPeriod() { timeEndPeriod(1); }
} timerPeriod;

} // namespace

uint32_t sysPlatMonotonicMs(void)
{
    /* Truncated to 32 bits on purpose: the clock wraps like the system's ms counter. */
    return static_cast<uint32_t>(ticksIn(counterNow(), 1000u));
}

uint64_t sysPlatMonotonicNs(void)
{
    return ticksIn(counterNow(), 1000000000u);
}

void sysPlatSleep(uint32_t ms)
{
    Sleep(ms);
}
