/* win32/system.cpp - the machine as Windows describes it (RtlGetVersion, which unlike
 * GetVersionEx does not pretend to be Windows 8 to programs without a manifest;
 * GlobalMemoryStatusEx).
 */
#include "base/platform-internal.h"
#include "base/win32/wide-internal.h"

#include <cstdio>

namespace {

/* RtlGetVersion's own record, as ntdll exports it. */
using RtlGetVersionProc = LONG(WINAPI*)(OSVERSIONINFOEXW*);

bool windowsVersion(OSVERSIONINFOEXW* v)
{
    *v = OSVERSIONINFOEXW{};
    v->dwOSVersionInfoSize = sizeof *v;
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    auto get =
        ntdll ? reinterpret_cast<RtlGetVersionProc>(reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")))
              : nullptr;
    return get && get(v) == 0;
}

} // namespace

void sysPlatSystemDescription(std::string* osType, std::string* distribution, std::string* kernel)
{
    *osType = "Windows";
    OSVERSIONINFOEXW v;
    if (!windowsVersion(&v)) {
        *distribution = *kernel = "unknown";
        return;
    }
    char text[160];
    /* Windows 11 still reports 10.0; its builds start at 22000. */
    const char* name = v.dwMajorVersion == 10 && v.dwBuildNumber >= 22000 ? "Windows 11"
                       : v.dwMajorVersion == 10                           ? "Windows 10"
                       : v.dwMajorVersion == 6 && v.dwMinorVersion == 3   ? "Windows 8.1"
                       : v.dwMajorVersion == 6 && v.dwMinorVersion == 2   ? "Windows 8"
                       : v.dwMajorVersion == 6 && v.dwMinorVersion == 1   ? "Windows 7"
                                                                          : "Windows";
    const std::string pack = sysWinUtf8(v.szCSDVersion);
    std::snprintf(text, sizeof text, "%s%s%s", name, pack.empty() ? "" : " ", pack.c_str());
    *distribution = text;
    std::snprintf(text, sizeof text, "%lu.%lu.%lu", v.dwMajorVersion, v.dwMinorVersion, v.dwBuildNumber);
    *kernel = text;
}

uint64_t sysPlatMemTotal(void)
{
    MEMORYSTATUSEX m{};
    m.dwLength = sizeof m;
    return GlobalMemoryStatusEx(&m) ? m.ullTotalPhys : 0;
}

uint64_t sysPlatMemAvail(void)
{
    MEMORYSTATUSEX m{};
    m.dwLength = sizeof m;
    return GlobalMemoryStatusEx(&m) ? m.ullAvailPhys : 0;
}

void sysPlatStandardStreams(void)
{
    // A windowed program has no console: started from one, it writes into its parent's,
    // unless its output already goes somewhere (a pipe, a file, Wine's terminal).
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (out && out != INVALID_HANDLE_VALUE)
        return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    FILE* f = nullptr;
    (void)freopen_s(&f, "CONOUT$", "w", stdout);
    (void)freopen_s(&f, "CONOUT$", "w", stderr);
}
