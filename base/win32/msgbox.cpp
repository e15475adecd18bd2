/* win32/msgbox.cpp - the message box through MessageBoxW. */
#include "base/msgbox.h"
#include "base/platform-internal.h"
#include "base/win32/wide-internal.h"

int sysPlatMessageBox(const char* caption, const char* text, int icon)
{
    const UINT kind = icon == SYS_MB_ICONWARNING ? MB_ICONWARNING
                      : icon == SYS_MB_ICONINFO  ? MB_ICONINFORMATION
                                                 : MB_ICONERROR;
    /* topmost: a fatal report must not hide behind the full-screen window */
    return MessageBoxW(nullptr, sysWinWide(text).c_str(), sysWinWide(caption).c_str(),
                       MB_OK | kind | MB_TOPMOST | MB_SETFOREGROUND) != 0
               ? 0
               : -1;
}
