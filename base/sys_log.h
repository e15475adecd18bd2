/* sys_log.h - the log and the debug flags (the last-error code is sys_err.h, included here).
 *
 * Every diagnostic of the framework goes through SYS_DbgMessage with a format that begins
 * with the module tag and the call site: "[file][%s:%d:%s()] opening %s...\n".
 */
#ifndef TVL_BASE_SYS_LOG_H
#define TVL_BASE_SYS_LOG_H

#include "base/sys_printf.h"

#include <cstdint>

#include "base/sys_err.h"

/* Log flags (SYS_DbgSetFlag). */
#define SYS_DBG_LOG     1u /* lines go to the log file */
#define SYS_DBG_CONSOLE 2u /* each line is echoed to standard output */
#define SYS_DBG_STAMP   4u /* local time stamp before each line */

/* Size of the shared line buffer; longer lines are cut. */
#define SYS_DBG_LINE_MAX 4096

/* Severities of SYS_DbgMessage. */
#define SYS_DBG_DEBUG 0 /* written only with "debug-all" */
#define SYS_DBG_WARN  1 /* prefixed "[wrn]" */
#define SYS_DBG_INFO  2
#define SYS_DBG_ERROR 3 /* prefixed "[err]" */

/* Module flags, 1 when the option is on the command line, else 0. Modules pass
 * "flag * 2" as severity so that their detail lines show with their own option. */
extern int SYS_DbgFlagAll;       /* "debug-all" */
extern int SYS_DbgFlagFile;      /* "debug-file" */
extern int SYS_DbgFlagDl;        /* "debug-dl" */
extern int SYS_DbgFlagInfo;      /* "debug-info" */
extern int SYS_DbgFlagCpu;       /* "debug-cpu" */
extern int SYS_DbgFlagBase;      /* "debug-base" */
extern int SYS_DbgFlagXml;       /* "debug-xml" */
extern int SYS_DbgFlagDlSymbols; /* "debug-dlsymbols" */

/* What the start-up hands the log (SYS_DbgInit reads it from the options). */
typedef struct SYS_DbgSettings_s {
    uint32_t flags;      /* SYS_DBG_*; 0 leaves the log off */
    int append;          /* keep what the log file holds */
    const char* logName; /* log file, also when logging is switched on later; none: "debug.log" */
    const char* program; /* named in the log's header */
} SYS_DbgSettings_t;

/* Start (the header lines when flags are set) and stop; SYS_DbgInit and SYS_BaseDone
 * call them. */
int SYS_DbgStart(const SYS_DbgSettings_t* settings);
int SYS_DbgDone(void);

int SYS_DbgSetFlag(uint32_t flags);
uint32_t SYS_DbgGetFlag(void);
int SYS_DbgLogFile(const char* name);
void SYS_DbgPrintf(int stamp, const char* fmt, ...) SYS_PRINTF_LIKE(2, 3);
void SYS_DbgLog(const char* text);
void SYS_DbgMessage(int severity, const char* fmt, ...) SYS_PRINTF_LIKE(2, 3);

/* Base name of a source path, for the call site of log lines. */
constexpr const char* SYS_DbgBaseName(const char* path)
{
    const char* base = path;
    for (const char* p = path; *p; p++)
        if (*p == '/' || *p == '\\')
            base = p + 1;
    return base;
}

/* The three call-site arguments of "[tag][%s:%d:%s()] ...". */
#define SYS_DBG_WHERE SYS_DbgBaseName(__FILE__), __LINE__, __func__

/* One way to log a call site: SYS_LOG(severity, "[tag]", "text %d\n", value) writes
 * "[tag][file.cpp:12:function()] text 1"; SYS_LOG_AT glues the text to the call site with
 * no space, for modules whose lines read "[wm][file.cpp:12:function()]text". */
#define SYS_LOG_AT(severity, tag, fmt, ...) \
    SYS_DbgMessage((severity), tag "[%s:%d:%s()]" fmt, SYS_DBG_WHERE __VA_OPT__(, ) __VA_ARGS__)

#define SYS_LOG(severity, tag, fmt, ...) SYS_LOG_AT(severity, tag, " " fmt __VA_OPT__(, ) __VA_ARGS__)

#endif
