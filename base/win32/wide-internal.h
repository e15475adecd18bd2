/* win32/wide-internal.h - UTF-8 names of the framework to and from the UTF-16 of the
 * Win32 calls, and the one place that includes <windows.h> for the platform files.
 */
#ifndef TVL_BASE_WIN32_WIDE_INTERNAL_H
#define TVL_BASE_WIN32_WIDE_INTERNAL_H

#include <windows.h>

#include <string>

/* UTF-8 to UTF-16; an invalid sequence becomes U+FFFD, as the system does. */
std::wstring sysWinWide(const char* utf8);
inline std::wstring sysWinWide(const std::string& utf8)
{
    return sysWinWide(utf8.c_str());
}
/* UTF-16 (n characters, or up to the zero for -1) to UTF-8. */
std::string sysWinUtf8(const wchar_t* wide, int n = -1);
/* A Win32 path with "\" between its parts, back to the framework's "/". */
std::string sysWinPathUtf8(const wchar_t* wide, int n = -1);

#endif
