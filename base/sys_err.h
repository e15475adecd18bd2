/* sys_err.h - the process-wide last-error code, its callback and the base library's codes.
 * The lowest unit of the runtime: it uses nothing of it, so every other unit may set it.
 */
#ifndef TVL_BASE_SYS_ERR_H
#define TVL_BASE_SYS_ERR_H

/* Last-error code; reading it clears it. */
typedef int (*errCallback_t)(int code, const char* message);

void errClear(void);
void errSetLastError(int code);
int errSetLastErrorEx(int code, const char* message);
int errGetLastError(void);
void errSetCallback(errCallback_t callback);

/* Error codes of the base library. */
#define SYS_ERR_NOT_FOUND         1 /* no such file, directory entry or pack entry */
#define SYS_ERR_OPEN              2 /* file cannot be opened */
#define SYS_ERR_NO_MEMORY         5
#define SYS_ERR_RANGE             6  /* argument out of range */
#define SYS_ERR_DAMAGED           7  /* compressed block damaged */
#define SYS_ERR_ZLIB              8  /* compression library failure */
#define SYS_ERR_REPORT_FILE       9  /* report file cannot be created */
#define SYS_ERR_ARGUMENT          10 /* missing or invalid argument */
#define SYS_ERR_NOT_SUPPORTED     11
#define SYS_ERR_NOT_PACK          12 /* wrong pack magic */
#define SYS_ERR_NO_CPUID          100
#define SYS_ERR_DL_NOT_FOUND      200
#define SYS_ERR_DL_LOAD           201
#define SYS_ERR_DL_SYMBOL         202
#define SYS_ERR_DL_RELEASE        203
#define SYS_ERR_SOCK_SEND         2000
#define SYS_ERR_SOCK_CREATE       2001
#define SYS_ERR_SOCK_CONNECT      2002
#define SYS_ERR_SOCK_PREP_RESOLVE 2003
#define SYS_ERR_SOCK_PREP_HOST    2004
#define SYS_ERR_SOCK_BIND         2006
#define SYS_ERR_SOCK_LISTEN       2007
#define SYS_ERR_SOCK_ACCEPT       2008
#define SYS_ERR_SOCK_RECV         2009
#define SYS_ERR_SOCK_LINE         2010
#define SYS_ERR_SOCK_CLOSED       2011
#define SYS_ERR_SOCK_RESOLVE      2012

/* One way to fail: set the last-error code, optionally after a cleanup, and return.
 *   SYS_BAIL(code, ret);                     set code, return ret
 *   SYS_BAIL_IF(cond, code, ret);            the same when cond holds
 *   SYS_BAIL_IF_DO(cond, code, ret, ...);    when cond holds: run the statements given
 *                                            last (cleanup, a log line), set code, return
 *   SYS_BAIL_MSG / SYS_BAIL_IF_MSG / SYS_BAIL_IF_DO_MSG
 *                                            the same through errSetLastErrorEx, so that
 *                                            the error callback sees the message
 * The cleanup runs before the code is set: closing a file or freeing memory may clear the
 * code on its way. "ret" may be left empty in a function that returns nothing. */
#define SYS_BAIL(code, ret) \
    do { \
        errSetLastError(code); \
        return ret; \
    } while (0)

#define SYS_BAIL_IF(cond, code, ret) \
    do { \
        if (cond) \
            SYS_BAIL(code, ret); \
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
        if (cond) \
            SYS_BAIL_MSG(code, message, ret); \
    } while (0)

#define SYS_BAIL_IF_DO_MSG(cond, code, message, ret, ...) \
    do { \
        if (cond) { \
            __VA_ARGS__; \
            SYS_BAIL_MSG(code, message, ret); \
        } \
    } while (0)

#endif
