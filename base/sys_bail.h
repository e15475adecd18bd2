/* sys_bail.h - one way to fail and one way to log, for code above the base library's
 * lowest units: the SYS_BAIL family lives in sys_err.h, SYS_LOG in sys_log.h (so that the
 * log and memory units can use them without including a header that includes them back).
 */
#ifndef TVL_BASE_SYS_BAIL_H
#define TVL_BASE_SYS_BAIL_H

#include "base/sys_err.h"
#include "base/sys_log.h"

#endif
