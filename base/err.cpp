/* err.cpp - the process-wide last-error code with its callback.
 */
#include "base/sys_err.h"

#include <atomic>
#include <mutex>

/* The error code works from the first instruction, so its lock is a static one rather
 * than a tracked mutex that would also show in every unreleased-memory report. */
static std::mutex errLock;
static int errCode = 0;
static std::atomic<errCallback_t> errCallback{nullptr};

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
