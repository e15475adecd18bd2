/* posix/time.cpp - the monotonic clock and sleep over clock_gettime and nanosleep. */
#include "base/platform-internal.h"

#include <cerrno>
#include <ctime>

uint32_t sysPlatMonotonicMs(void)
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    /* Truncated to 32 bits on purpose: the clock wraps like the system's ms counter. */
    return (uint32_t)((uint64_t)ts.tv_sec * 1000u + (uint64_t)ts.tv_nsec / 1000000u);
}

uint64_t sysPlatMonotonicNs(void)
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (uint64_t)ts.tv_sec * 1000000000u + (uint64_t)ts.tv_nsec;
}

void sysPlatSleep(uint32_t ms)
{
    timespec req{(time_t)(ms / 1000u), (long)(ms % 1000u) * 1000000L};
    timespec rem;
    while (nanosleep(&req, &rem) != 0 && errno == EINTR)
        req = rem;
}
