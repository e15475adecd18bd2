/* sys_bail.h - one way to fail and one way to log.
 *
 * Failing: set the last-error code, optionally after a cleanup, and return.
 *   SYS_BAIL(code, ret);                     set code, return ret
 *   SYS_BAIL_IF(cond, code, ret);            the same when cond holds
 *   SYS_BAIL_IF_DO(cond, code, ret, ...);    when cond holds: run the statements given
 *                                            last (cleanup, a log line), set code, return
 *   SYS_BAIL_MSG / SYS_BAIL_IF_MSG / SYS_BAIL_IF_DO_MSG
 *                                            the same through errSetLastErrorEx, so that
 *                                            the error callback sees the message
 * The cleanup runs before the code is set: closing a file or freeing memory may clear the
 * code on its way. "ret" may be left empty in a function that returns nothing.
 *
 * Logging: SYS_LOG(severity, "[tag]", "text %d\n", value) writes
 * "[tag][file.cpp:12:function()] text 1"; SYS_LOG_AT glues the text to the call site with
 * no space, for modules whose lines read "[wm][file.cpp:12:function()]text".
 */
#ifndef TVL_BASE_SYS_BAIL_H
#define TVL_BASE_SYS_BAIL_H

#include "base/sys_log.h"

#define SYS_BAIL(code, ret) \
    do { \
        errSetLastError(code); \
        return ret; \
    } while (0)

#define SYS_BAIL_IF(cond, code, ret) \
    do { \
        if (cond) SYS_BAIL(code, ret); \
    } while (0)

#define SYS_BAIL_IF_DO(cond, code, ret, ...) \
    do { \
        if (cond) { \
            __VA_ARGS__; \
            SYS_BAIL(code, ret); \
        } \
    } while (0)

#define SYS_BAIL_MSG(code, message, ret) \
    do { \
        errSetLastErrorEx((code), (message)); \
        return ret; \
    } while (0)

#define SYS_BAIL_IF_MSG(cond, code, message, ret) \
    do { \
        if (cond) SYS_BAIL_MSG(code, message, ret); \
    } while (0)

#define SYS_BAIL_IF_DO_MSG(cond, code, message, ret, ...) \
    do { \
        if (cond) { \
            __VA_ARGS__; \
            SYS_BAIL_MSG(code, message, ret); \
        } \
    } while (0)

#define SYS_LOG_AT(severity, tag, fmt, ...) \
    SYS_DbgMessage((severity), tag "[%s:%d:%s()]" fmt, SYS_DBG_WHERE __VA_OPT__(, ) __VA_ARGS__)

#define SYS_LOG(severity, tag, fmt, ...) SYS_LOG_AT(severity, tag, " " fmt __VA_OPT__(, ) __VA_ARGS__)

#endif
