/* sys_time.h - the process-wide presentation clock in milliseconds, sleep, and the
 * local-time stamp of the log and the memory report.
 */
#ifndef TVL_BASE_SYS_TIME_H
#define TVL_BASE_SYS_TIME_H

#include <cstdint>
#include <ctime>

void SYS_TimerReset(void);
uint32_t SYS_TimerGet(void);
void SYS_TimerSetAdjust(int32_t ms);
void SYS_TimerPause(void);
void SYS_Sleep(uint32_t ms);
char* SYS_TimeString(void);          /* tracked text, freed by the caller with SYS_MemFree */
char* SYS_TimeStringAt(time_t when); /* the same for a given calendar time */

/* The millisecond counter the clock reads (wrapping at 2^32). Tests replace it to
 * drive the clock; none restores the system's monotonic counter. */
typedef uint32_t (*SYS_TimerSource_t)(void);
void SYS_TimerSetSource(SYS_TimerSource_t source);
uint32_t SYS_TimerCounter(void); /* current reading of the source */

#endif
