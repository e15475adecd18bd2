/* log.cpp - the framework's log (one text file, opened and closed for every line,
 * optionally echoed to the console and stamped), the module debug flags, and the
 * process-wide last-error code with its callback.
 */
#include "base/sys_log.h"
#include "base/sys_bail.h"
#include "base/sys_cfg.h"
#include "base/sys_mem.h"
#include "base/sys_thread.h"
#include "base/sys_time.h"
#include "base/sys_info.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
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
static char* logName = nullptr;                 /* tracked; replaced under the log lock */
static std::atomic<SYS_Thread_Mutex_p> logLock{nullptr};
static char logLine[SYS_DBG_LINE_MAX];          /* shared, used only under the log lock */

/* The error code works from the first instruction, so its lock is a static one rather
 * than a tracked mutex that would also show in every unreleased-memory report. */
static std::mutex errLock;
static int errCode = 0;
static std::atomic<errCallback_t> errCallback{nullptr};

/* ---- last error ---- */

void errClear(void)
{
    std::lock_guard<std::mutex> hold(errLock);
    errCode = 0;
}

void errSetLastError(int code)
{
    std::lock_guard<std::mutex> hold(errLock);
    errCode = code;
}

int errSetLastErrorEx(int code, const char* message)
{
    errSetLastError(code);
    errCallback_t callback = errCallback.load();
    if (message && callback)
        return callback(code, message);
    return 0;
}

int errGetLastError(void)
{
    std::lock_guard<std::mutex> hold(errLock);
    int code = errCode;
    errCode = 0;
    return code;
}

void errSetCallback(errCallback_t callback)
{
    errCallback.store(callback);
}

/* ---- log ---- */

/* Writes the text in logLine to the console and the file; called under the log lock. */
static void logEmit(uint32_t flags, int stamp)
{
    bool stamped = (flags & SYS_DBG_STAMP) && stamp;
    char* timeStamp = stamped ? SYS_TimeString() : nullptr;
    const char* ts = timeStamp ? timeStamp : "";

    if (flags & SYS_DBG_CONSOLE) {
        if (stamped) printf("%s ", ts);
        fputs(logLine, stdout);
        fflush(stdout);
    }
    FILE* f = fopen(logName ? logName : LOG_DEFAULT_NAME, "a+");
    if (f) {
        if (stamped) fprintf(f, "%s ", ts);
        fputs(logLine, f);
        fflush(f);
        fclose(f);
    }
    SYS_MemFree(&timeStamp);
}

static void logWrite(int stamp, const char* prefix, const char* fmt, va_list args)
{
    uint32_t flags = logFlags.load();
    if (!(flags & SYS_DBG_LOG)) return;
    SYS_Thread_Mutex_p lock = logLock.load();
    SYS_MutexLock(lock);
    size_t used = strlen(prefix);
    memcpy(logLine, prefix, used + 1);
    if (fmt) vsnprintf(logLine + used, sizeof(logLine) - used, fmt, args);
    logEmit(flags, stamp);
    SYS_MutexUnlock(lock);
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
    if (!(logFlags.load() & SYS_DBG_LOG)) return;
    if (severity == SYS_DBG_DEBUG && !SYS_DbgFlagAll) return;
    const char* prefix = severity == SYS_DBG_WARN ? "[wrn]" : severity == SYS_DBG_ERROR ? "[err]" : "";
    va_list args;
    va_start(args, fmt);
    logWrite(1, prefix, fmt, args);
    va_end(args);
}

/* Name and lock exist only once logging is on; SYS_DbgInit and SYS_DbgSetFlag both
 * come here. The name comes from "debug-log" unless one was given already. */
static void logPrepare(void)
{
    if (!logName) {
        intptr_t named = SYS_CfgGet("debug-log", SYS_CFG_STRING);
        logName = SYS_StrDup(named > 0 ? (const char*)named : LOG_DEFAULT_NAME);
    }
    if (!logLock.load())
        logLock.store(SYS_MutexCreate());
}

int SYS_DbgSetFlag(uint32_t flags)
{
    errClear();
    if (flags & SYS_DBG_LOG) logPrepare();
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
    char* copy = SYS_StrDup(name);
    SYS_BAIL_IF(!copy, SYS_ERR_NO_MEMORY, -1);
    SYS_Thread_Mutex_p lock = logLock.load();
    SYS_MutexLock(lock);
    char* old = logName;
    logName = copy;
    SYS_MutexUnlock(lock);
    SYS_MemFree(&old);
    return 0;
}

static int optionPresent(const char* name)
{
    return SYS_CfgGet(name, SYS_CFG_BOOL) == 1 ? 1 : 0;
}

int SYS_DbgInit(void)
{
    errClear();

    SYS_DbgFlagAll = optionPresent("debug-all");
    SYS_DbgFlagFile = optionPresent("debug-file");
    SYS_DbgFlagDl = optionPresent("debug-dl");
    SYS_DbgFlagInfo = optionPresent("debug-info");
    SYS_DbgFlagCpu = optionPresent("debug-cpu");
    SYS_DbgFlagBase = optionPresent("debug-base");
    SYS_DbgFlagXml = optionPresent("debug-xml");
    SYS_DbgFlagDlSymbols = optionPresent("debug-dlsymbols");

    uint32_t flags = 0;
    if (optionPresent("v")) flags = SYS_DBG_LOG;
    if (optionPresent("c")) flags = SYS_DBG_LOG | SYS_DBG_CONSOLE;
    if (!flags) return 0;
    if (optionPresent("debug-ts")) flags |= SYS_DBG_STAMP;

    if (!logName) {
        intptr_t named = SYS_CfgGet("debug-log", SYS_CFG_STRING);
        logName = SYS_StrDup(named > 0 ? (const char*)named : LOG_DEFAULT_NAME);
    }
    if (!optionPresent("debug-append"))
        remove(logName);
    logPrepare();
    logFlags.store(flags);

    SYS_DbgPrintf(0, "\n\n");
    SYS_DbgPrintf(1, "--- Tarvolin application framework 0.85\n");
    char* started = SYS_TimeString();
    SYS_DbgPrintf(1, "--- started : %s\n", started ? started : "");
    SYS_MemFree(&started);
    const char* program = SYS_CfgEntry(0);
    SYS_DbgPrintf(1, "--- application : %s\n\n", program ? program : "");

    SYS_DetectSystem();
    return 0;
}

int SYS_DbgDone(void)
{
    errClear();
    SYS_DbgPrintf(1, "\n--- End of log.\n\n");
    /* Later lines (the memory report's) have no file to go to any more. */
    logFlags.store(0);
    SYS_Thread_Mutex_p lock = logLock.exchange(nullptr);
    SYS_MutexLock(lock);
    SYS_MemFree(&logName);
    SYS_MutexUnlock(lock);
    SYS_MutexDestroy(lock);
    return 0;
}
