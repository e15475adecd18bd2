/* win32/dl.cpp - dynamic libraries over LoadLibraryW/GetProcAddress; the framework's
 * library names are this system's own.
 */
#include "base/platform-internal.h"
#include "base/win32/wide-internal.h"

const char* sysPlatDlSystemName(const char* name)
{
    return name;
}

void* sysPlatDlOpen(const char* file, bool* notFound, int* sysError)
{
    /* "/" between the parts: LoadLibrary takes only "\" for a path with folders */
    std::wstring wide = sysWinWide(file);
    for (wchar_t& c : wide)
        if (c == L'/')
            c = L'\\';
    /* no "cannot find" box of the system's own for a missing library */
    const UINT oldMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    HMODULE module = LoadLibraryW(wide.c_str());
    const DWORD error = module ? 0 : GetLastError();
    SetErrorMode(oldMode);
    *sysError = static_cast<int>(error);
    *notFound = error == ERROR_MOD_NOT_FOUND || error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    return reinterpret_cast<void*>(module);
}

void* sysPlatDlSym(void* library, const char* symbol, int* sysError)
{
    FARPROC proc = GetProcAddress(static_cast<HMODULE>(library), symbol);
    *sysError = proc ? 0 : static_cast<int>(GetLastError());
    return reinterpret_cast<void*>(proc);
}

int sysPlatDlClose(void* library)
{
    return FreeLibrary(static_cast<HMODULE>(library)) ? 0 : -1;
}
