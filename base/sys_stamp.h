/* sys_stamp.h - the local-time stamp text "YYYYMMDD hhmmss" of the log and the reports,
 * written into the caller's buffer: the log and the memory report stamp their lines
 * without allocating, so they stand below the tracked memory.
 */
#ifndef TVL_BASE_SYS_STAMP_H
#define TVL_BASE_SYS_STAMP_H

#include <cstddef>
#include <cstdio>
#include <ctime>

/* Size that holds any stamp. */
#define SYS_STAMP_MAX 64

/* The stamp of when; an empty text when the local time cannot be had. */
inline void SYS_StampFormat(time_t when, char* out, size_t size)
{
    struct tm local;
#ifdef _WIN32
    const bool known = localtime_s(&local, &when) == 0; /* the Microsoft C library's */
#else
    const bool known = localtime_r(&when, &local) != nullptr;
#endif
    if (!known) {
        if (size)
            out[0] = 0;
        return;
    }
    snprintf(out, size, "%d%02d%02d %02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
             local.tm_min, local.tm_sec);
}

#endif
