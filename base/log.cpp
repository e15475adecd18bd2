/* log.cpp - the framework's log (one text file, opened and closed for every line,
 * optionally echoed to the console and stamped) and the module debug flags.
 *
 * Everything else of the runtime logs, so the log uses none of it: plain memory for its
 * name, a plain lock, and its settings handed over by the start-up (SYS_DbgStart).
 */
#include "base/platform-internal.h"
#include "base/sys_log.h"
#include "base/sys_stamp.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>

int SYS_DbgFlagAll = 0;
int SYS_DbgFlagFile = 0;
int SYS_DbgFlagDl = 0;
int SYS_DbgFlagInfo = 0;
int SYS_DbgFlagCpu = 0;
int SYS_DbgFlagBase = 0;
int SYS_DbgFlagXml = 0;
int SYS_DbgFlagDlSymbols = 0;

#define LOG_DEFAULT_NAME "debug.log"

static std::atomic<uint32_t> logFlags{0};
static std::mutex logLock;             /* guards logName and logLine */
static char* logName = nullptr;        /* the file in use; none while the log is off */
static char* logConfigured = nullptr;  /* the start-up's name for it; survives a stop */
static char logLine[SYS_DBG_LINE_MAX]; /* shared, used only under the log lock */

/* ---- log ---- */

/* Writes the text in logLine to the console and the file; called under the log lock. */
static void logEmit(uint32_t flags, int stamp)
{
    bool stamped = (flags & SYS_DBG_STAMP) && stamp;
    char ts[SYS_STAMP_MAX] = "";
    if (stamped)
        SYS_StampFormat(time(nullptr), ts, sizeof(ts));

    if (flags & SYS_DBG_CONSOLE) {
        if (stamped)
            printf("%s ", ts);
        fputs(logLine, stdout);
        fflush(stdout);
    }
    FILE* f = sysPlatFileOpen(logName ? logName : LOG_DEFAULT_NAME, "a+");
    if (f) {
        if (stamped)
            fprintf(f, "%s ", ts);
        fputs(logLine, f);
        fflush(f);
        fclose(f);
    }
}

static void logWrite(int stamp, const char* prefix, const char* fmt, va_list args)
{
    uint32_t flags = logFlags.load();
    if (!(flags & SYS_DBG_LOG))
        return;
    std::lock_guard<std::mutex> hold(logLock);
    size_t used = strlen(prefix);
    memcpy(logLine, prefix, used + 1);
    if (fmt)
        vsnprintf(logLine + used, sizeof(logLine) - used, fmt, args);
    logEmit(flags, stamp);
}

void SYS_DbgPrintf(int stamp, const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    logWrite(stamp, "", fmt, args);
    va_end(args);
}

void SYS_DbgLog(const char* text)
{
    SYS_DbgPrintf(1, "%s", text ? text : "");
}

void SYS_DbgMessage(int severity, const char* fmt, ...)
{
    if (!(logFlags.load() & SYS_DBG_LOG))
        return;
    if (severity == SYS_DBG_DEBUG && !SYS_DbgFlagAll)
        return;
    const char* prefix = severity == SYS_DBG_WARN ? "[wrn]" : severity == SYS_DBG_ERROR ? "[err]" : "";
    va_list args;
    va_start(args, fmt);
    logWrite(1, prefix, fmt, args);
    va_end(args);
}

/* The name exists only once logging is on; SYS_DbgStart and SYS_DbgSetFlag both come
 * here. It is the start-up's unless one was given already. */
static void logPrepare(void)
{
    std::lock_guard<std::mutex> hold(logLock);
    if (!logName)
        logName = strdup(logConfigured ? logConfigured : LOG_DEFAULT_NAME);
}

int SYS_DbgSetFlag(uint32_t flags)
{
    errClear();
    if (flags & SYS_DBG_LOG)
        logPrepare();
    logFlags.store(flags);
    errClear();
    return 0;
}

uint32_t SYS_DbgGetFlag(void)
{
    return logFlags.load();
}

int SYS_DbgLogFile(const char* name)
{
    errClear();
    SYS_BAIL_IF(!name, SYS_ERR_ARGUMENT, -1);
    char* copy = strdup(name);
    SYS_BAIL_IF(!copy, SYS_ERR_NO_MEMORY, -1);
    std::lock_guard<std::mutex> hold(logLock);
    free(logName);
    logName = copy;
    return 0;
}

int SYS_DbgStart(const SYS_DbgSettings_t* settings)
{
    errClear();
    {
        std::lock_guard<std::mutex> hold(logLock);
        free(logConfigured);
        logConfigured = settings->logName ? strdup(settings->logName) : nullptr;
    }
    uint32_t flags = settings->flags;
    if (!flags)
        return 0;

    logPrepare();
    if (!settings->append)
        remove(logName);
    logFlags.store(flags);

    SYS_DbgPrintf(0, "\n\n");
    SYS_DbgPrintf(1, "--- Tarvolin application framework 0.85\n");
    char started[SYS_STAMP_MAX];
    SYS_StampFormat(time(nullptr), started, sizeof(started));
    SYS_DbgPrintf(1, "--- started : %s\n", started);
    SYS_DbgPrintf(1, "--- application : %s\n\n", settings->program ? settings->program : "");
    return 0;
}

int SYS_DbgDone(void)
{
    errClear();
    SYS_DbgPrintf(1, "\n--- End of log.\n\n");
    /* Later lines (the memory report's) have no file to go to any more. */
    logFlags.store(0);
    std::lock_guard<std::mutex> hold(logLock);
    free(logName);
    logName = nullptr;
    return 0;
}
