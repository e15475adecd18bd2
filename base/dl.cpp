/* dl.cpp - the module loader over the system's dynamic libraries (platform-internal.h).
 *
 * A name is tried first as a framework plug-in (SYS_DL_MODULE_PATTERN), whose "dllInit"
 * entry receives SYS_BaseLookup, then as a plain library; the library names the framework
 * has always used ("OpenGL32.dll", "glu32.dll") map to this system's. Loaded libraries are
 * kept under the name asked for, newest first.
 */
#include "base/sys_dl.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "base/platform-internal.h"
#include "base/sys_bail.h"
#include "base/sys_log.h"
#include "base/sys_mem.h"

namespace {

SYS_DlList_p moduleList = nullptr;
/* Recursive: a plug-in's dllInit may load further modules. */
std::recursive_mutex dlLock;

int dlSeverity()
{
    return SYS_DbgFlagDl * 2;
}

} // namespace

int SYS_DlAddLib(void* handle, const char* name)
{
    errClear();
    SYS_BAIL_IF(!handle || !name, SYS_ERR_ARGUMENT, -1);
    auto* rec = static_cast<SYS_DlList_p>(SYS_MemGet(sizeof(SYS_DlList_t), "SYS_DlAddLib: module"));
    char* copy = rec ? SYS_StrDup(name) : nullptr;
    SYS_BAIL_IF_DO(!copy, SYS_ERR_NO_MEMORY, -1, SYS_MemFree(&rec));
    std::lock_guard<std::recursive_mutex> lock(dlLock);
    rec->name = copy;
    rec->handle = handle;
    rec->next = moduleList;
    moduleList = rec;
    return 0;
}

void* SYS_DlOpen(const char* name)
{
    errClear();
    SYS_BAIL_IF(!name, SYS_ERR_ARGUMENT, nullptr);
    std::lock_guard<std::recursive_mutex> lock(dlLock);
    int sev = dlSeverity();
    for (SYS_DlList_p r = moduleList; r; r = r->next) {
        if (std::strcmp(r->name, name) == 0) {
            SYS_LOG(sev, "[dl]", "preloaded module: %s\n", name);
            return r->handle;
        }
    }

    char file[256];
    if (std::strstr(name, SYS_DL_MODULE_SUFFIX))
        std::snprintf(file, sizeof file, "%s", name);
    else
        std::snprintf(file, sizeof file, SYS_DL_MODULE_PATTERN, name);
    SYS_LOG(sev, "[dl]", "Load lib: %s\n", file);
    bool notFound = false;
    int sysError = 0;
    void* handle = sysPlatDlOpen(file, &notFound, &sysError);
    if (!handle) {
        const char* plain = sysPlatDlSystemName(name);
        SYS_LOG(sev, "[dl]", "failed,  try %s.\n", plain);
        handle = sysPlatDlOpen(plain, &notFound, &sysError);
    }

    if (!handle) {
        /* The error line is one message so that it stays whole in the log. */
        if (notFound) {
            SYS_LOG(sev, "[dl]", "error: lib (%s) not found.\n", name);
            errSetLastError(SYS_ERR_DL_NOT_FOUND);
        } else {
            SYS_LOG(sev, "[dl]", "error: unknown error (%d)\n", sysError);
            errSetLastError(SYS_ERR_DL_LOAD);
        }
        return nullptr;
    }

    int ignored = 0;
    auto init = reinterpret_cast<SYS_DllInitProc>(sysPlatDlSym(handle, "dllInit", &ignored));
    if (init)
        init(&SYS_BaseLookup);
    if (SYS_DlAddLib(handle, name) < 0) {
        sysPlatDlClose(handle);
        return nullptr;
    }
    SYS_LOG(sev, "[dl]", "address: 0x%" PRIxPTR "\n", reinterpret_cast<uintptr_t>(handle));
    errClear();
    return handle;
}

void* SYS_DlGetProc(void* handle, const char* symbol)
{
    errClear();
    SYS_BAIL_IF(!handle, SYS_ERR_DL_SYMBOL, nullptr);
    SYS_BAIL_IF(!symbol, SYS_ERR_ARGUMENT, nullptr);
    int sysError = 0;
    void* address = sysPlatDlSym(handle, symbol, &sysError);
    if (!address && SYS_DbgFlagDlSymbols)
        SYS_LOG(2, "[dl]", "symbol not found: %s (%d)\n", symbol, sysError);
    return address;
}

int SYS_DlClose(void* handle)
{
    errClear();
    SYS_BAIL_IF(!handle, SYS_ERR_DL_SYMBOL, -1);
    std::lock_guard<std::recursive_mutex> lock(dlLock);
    int sev = dlSeverity();
    SYS_DlList_p* link = &moduleList;
    bool listed = false;
    while (*link) {
        SYS_DlList_p r = *link;
        SYS_LOG(sev, "[dl]", "release: %s\n", r->name);
        if (r->handle == handle) {
            *link = r->next;
            SYS_MemFree(&r->name);
            SYS_MemFree(&r);
            listed = true;
            break;
        }
        link = &r->next;
    }
    /* A handle not in the list was never ours or is released already: the system's
     * release of it is undefined, or unloads the library under its other users. */
    SYS_BAIL_IF(!listed || sysPlatDlClose(handle) != 0, SYS_ERR_DL_RELEASE, -1);
    return 0;
}

SYS_DlList_p SYS_DlGetList(void)
{
    return moduleList;
}
