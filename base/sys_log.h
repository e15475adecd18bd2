/* sys_log.h - the log, the debug flags and the process-wide last-error code.
 *
 * Every diagnostic of the framework goes through SYS_DbgMessage with a format that begins
 * with the module tag and the call site: "[file][%s:%d:%s()] opening %s...\n".
 */
#ifndef TVL_BASE_SYS_LOG_H
#define TVL_BASE_SYS_LOG_H

#include <cstdint>

/* Log flags (SYS_DbgSetFlag). */
#define SYS_DBG_LOG     1u  /* lines go to the log file */
#define SYS_DBG_CONSOLE 2u  /* each line is echoed to standard output */
#define SYS_DBG_STAMP   4u  /* local time stamp before each line */

/* Size of the shared line buffer; longer lines are cut. */
#define SYS_DBG_LINE_MAX 4096

/* Severities of SYS_DbgMessage. */
#define SYS_DBG_DEBUG 0 /* written only with "debug-all" */
#define SYS_DBG_WARN  1 /* prefixed "[wrn]" */
#define SYS_DBG_INFO  2
#define SYS_DBG_ERROR 3 /* prefixed "[err]" */

/* Module flags, 1 when the option is on the command line, else 0. Modules pass
 * "flag * 2" as severity so that their detail lines show with their own option. */
extern int SYS_DbgFlagAll;        /* "debug-all" */
extern int SYS_DbgFlagFile;       /* "debug-file" */
extern int SYS_DbgFlagDl;         /* "debug-dl" */
extern int SYS_DbgFlagInfo;       /* "debug-info" */
extern int SYS_DbgFlagCpu;        /* "debug-cpu" */
extern int SYS_DbgFlagBase;       /* "debug-base" */
extern int SYS_DbgFlagXml;        /* "debug-xml" */
extern int SYS_DbgFlagDlSymbols;  /* "debug-dlsymbols" */

/* Start and stop (called by SYS_BaseInit / SYS_BaseDone). */
int SYS_DbgInit(void);
int SYS_DbgDone(void);

int SYS_DbgSetFlag(uint32_t flags);
uint32_t SYS_DbgGetFlag(void);
int SYS_DbgLogFile(const char* name);
void SYS_DbgPrintf(int stamp, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void SYS_DbgLog(const char* text);
void SYS_DbgMessage(int severity, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

/* Last-error code. */
typedef int (*errCallback_t)(int code, const char* message);

void errClear(void);
void errSetLastError(int code);
int errSetLastErrorEx(int code, const char* message);
int errGetLastError(void);
void errSetCallback(errCallback_t callback);

/* Error codes of the base library. */
#define SYS_ERR_NOT_FOUND       1   /* no such file, directory entry or pack entry */
#define SYS_ERR_OPEN            2   /* file cannot be opened */
#define SYS_ERR_NO_MEMORY       5
#define SYS_ERR_RANGE           6   /* argument out of range */
#define SYS_ERR_DAMAGED         7   /* compressed block damaged */
#define SYS_ERR_ZLIB            8   /* compression library failure */
#define SYS_ERR_REPORT_FILE     9   /* report file cannot be created */
#define SYS_ERR_ARGUMENT        10  /* missing or invalid argument */
#define SYS_ERR_NOT_SUPPORTED   11
#define SYS_ERR_NOT_PACK        12  /* wrong pack magic */
#define SYS_ERR_NO_CPUID        100
#define SYS_ERR_DL_NOT_FOUND    200
#define SYS_ERR_DL_LOAD         201
#define SYS_ERR_DL_SYMBOL       202
#define SYS_ERR_DL_RELEASE      203
#define SYS_ERR_SOCK_SEND       2000
#define SYS_ERR_SOCK_CREATE     2001
#define SYS_ERR_SOCK_CONNECT    2002
#define SYS_ERR_SOCK_PREP_RESOLVE 2003
#define SYS_ERR_SOCK_PREP_HOST  2004
#define SYS_ERR_SOCK_BIND       2006
#define SYS_ERR_SOCK_LISTEN     2007
#define SYS_ERR_SOCK_ACCEPT     2008
#define SYS_ERR_SOCK_RECV       2009
#define SYS_ERR_SOCK_LINE       2010
#define SYS_ERR_SOCK_CLOSED     2011
#define SYS_ERR_SOCK_RESOLVE    2012

/* Base name of a source path, for the call site of log lines. */
constexpr const char* SYS_DbgBaseName(const char* path)
{
    const char* base = path;
    for (const char* p = path; *p; p++)
        if (*p == '/' || *p == '\\') base = p + 1;
    return base;
}

/* The three call-site arguments of "[tag][%s:%d:%s()] ...". */
#define SYS_DBG_WHERE SYS_DbgBaseName(__FILE__), __LINE__, __func__

#endif
