/* win32/wide.cpp - UTF-8 and UTF-16 conversions for the Win32 calls. */
#include "base/win32/wide-internal.h"

// Both conversions call the system twice, first without a buffer to learn the length, then to fill
// a string of that size; null or empty input, or a failed first call, gives an empty string.
std::wstring sysWinWide(const char* utf8)
{
    if (!utf8 || !*utf8)
        return std::wstring();
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    if (n <= 0)
        return std::wstring();
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, out.data(), n);
    out.resize(static_cast<size_t>(n) - 1); /* the closing zero */
    return out;
}

std::string sysWinUtf8(const wchar_t* wide, int n)
{
    if (!wide || n == 0 || (n < 0 && !*wide))
        return std::string();
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, n, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0)
        return std::string();
    std::string out(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, n, out.data(), bytes, nullptr, nullptr);
    // Only n = -1 counts the closing zero: L"ab" then gives 3 bytes, cut to 2, while n = 2 gives 2
    // and must stay whole.
    if (n < 0)
        out.resize(static_cast<size_t>(bytes) - 1);
    return out;
}

std::string sysWinPathUtf8(const wchar_t* wide, int n)
{
    std::string out = sysWinUtf8(wide, n);
    // Safe bytewise: multi-byte UTF-8 characters use only bytes from 0x80 up.
    for (char& c : out)
        if (c == '\\')
            c = '/';
    return out;
}
