/* win32/file.cpp - files, folders and the user's places on Windows: UTF-8 names become
 * UTF-16 at each call (_wfopen, GetFileAttributesExW, CreateDirectoryW, FindFirstFileW),
 * the program's file from GetModuleFileNameW, the desktop as a known folder.
 */
#include "base/platform-internal.h"
#include "base/win32/wide-internal.h"

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#include <shlobj.h>
#include <sys/stat.h>

#include <cerrno>
#include <cwchar>

namespace {

/* The C library's error number for a Win32 error of a file call. */
int errnoOf(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH: return ENOENT;
    case ERROR_ACCESS_DENIED: return EACCES;
    case ERROR_NOT_ENOUGH_MEMORY: return ENOMEM;
    case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return EBUSY;
    default: return EINVAL;
    }
}

} // namespace

int sysPlatStat(const char* path, bool followLinks, SysPlatStat* out)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(sysWinWide(path).c_str(), GetFileExInfoStandard, &data)) {
        errno = errnoOf(GetLastError());
        return -1;
    }
    const DWORD a = data.dwFileAttributes;
    /* A junction or symbolic link: its own record here; followed, what it names. */
    if ((a & FILE_ATTRIBUTE_REPARSE_POINT) && !followLinks)
        out->kind = SYS_PLAT_LINK;
    else
        out->kind = (a & FILE_ATTRIBUTE_DIRECTORY) ? SYS_PLAT_DIR : SYS_PLAT_FILE;
    out->size =
        (a & FILE_ATTRIBUTE_DIRECTORY) ? 0 : (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    if ((a & FILE_ATTRIBUTE_REPARSE_POINT) && followLinks) {
        /* the attributes above are the link's: ask the file it names for its size */
        HANDLE h = CreateFileW(sysWinWide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            errno = errnoOf(GetLastError());
            return -1;
        }
        LARGE_INTEGER size{};
        if (out->kind == SYS_PLAT_FILE && GetFileSizeEx(h, &size))
            out->size = static_cast<uint64_t>(size.QuadPart);
        CloseHandle(h);
    }
    return 0;
}

FILE* sysPlatFileOpen(const char* path, const char* mode)
{
    /* Always binary: the framework's text files end their lines with "\n" on every system
     * (its line readers take "\r\n" as well), so a file written here reads the same on
     * Linux and the log compares equal across them. */
    std::wstring wideMode;
    for (const char* m = mode; *m; m++)
        if (*m != 't' && *m != 'b')
            wideMode += static_cast<wchar_t>(*m);
    wideMode += L'b';
    return _wfopen(sysWinWide(path).c_str(), wideMode.c_str());
}

int64_t sysPlatStreamSize(FILE* stream)
{
    struct _stat64 st;
    return _fstat64(_fileno(stream), &st) == 0 ? static_cast<int64_t>(st.st_size) : -1;
}

int sysPlatMkDir(const char* path)
{
    if (CreateDirectoryW(sysWinWide(path).c_str(), nullptr))
        return 0;
    return GetLastError() == ERROR_PATH_NOT_FOUND ? 1 : -1;
}

int sysPlatChDir(const char* path)
{
    return SetCurrentDirectoryW(sysWinWide(path).c_str()) ? 0 : -1;
}

void sysPlatGlob(const std::string& dir, const std::string& pattern, std::vector<std::string>& names)
{
    std::wstring filter = sysWinWide(dir);
    if (!filter.empty() && filter.back() != L'/' && filter.back() != L'\\')
        filter += L'\\';
    filter += sysWinWide(pattern);
    WIN32_FIND_DATAW found;
    /* FindExInfoBasic: the long names only, so "*.txt" does not also match by a short
     * 8.3 alias */
    HANDLE h = FindFirstFileExW(filter.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
    if (h == INVALID_HANDLE_VALUE)
        return;
    do
        names.push_back(sysWinUtf8(found.cFileName));
    while (FindNextFileW(h, &found));
    FindClose(h);
}

std::string sysPlatCommandLineProgram(void)
{
    int count = 0;
    wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
    std::string first = args && count > 0 ? sysWinPathUtf8(args[0]) : std::string();
    LocalFree(args);
    return first;
}

bool sysPlatReadLink(const char* link, std::string* target)
{
    return false; /* the program's file comes from GetModuleFileNameW, not from a link */
}

std::string sysPlatProgramDir(void)
{
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0)
            return ".";
        if (n < buffer.size()) {
            std::string path = sysWinPathUtf8(buffer.c_str(), static_cast<int>(n));
            return path.substr(0, path.rfind('/'));
        }
        buffer.resize(buffer.size() * 2); /* cut short: a longer path than MAX_PATH */
    }
}

std::string sysPlatDesktopDir(const std::string& home)
{
    PWSTR path = nullptr;
    std::string found;
    if (SHGetKnownFolderPath(FOLDERID_Desktop, 0, nullptr, &path) == S_OK)
        found = sysWinPathUtf8(path);
    CoTaskMemFree(path);
    return found.empty() ? home + "/Desktop" : found;
}

std::string sysPlatUserConfigDir(void)
{
    PWSTR path = nullptr;
    std::string found;
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &path) == S_OK)
        found = sysWinPathUtf8(path);
    CoTaskMemFree(path);
    if (found.empty()) {
        wchar_t buffer[MAX_PATH + 1];
        const DWORD n = GetEnvironmentVariableW(L"APPDATA", buffer, MAX_PATH + 1);
        if (n > 0 && n <= MAX_PATH)
            found = sysWinPathUtf8(buffer, static_cast<int>(n));
    }
    while (found.size() > 1 && found.back() == '/')
        found.pop_back();
    return found;
}

std::string sysPlatTempDir(void)
{
    wchar_t buffer[MAX_PATH + 2];
    const DWORD n = GetTempPathW(MAX_PATH + 2, buffer);
    if (n == 0 || n > MAX_PATH + 1)
        return ".";
    std::string path = sysWinPathUtf8(buffer, static_cast<int>(n));
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

FILE* sysPlatFileCreateNew(const char* path, const char* modeOf)
{
    /* A new file takes its folder's permissions here, as the target did: modeOf has
     * nothing to add. */
    (void)modeOf;
    HANDLE h = CreateFileW(sysWinWide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        errno = errnoOf(GetLastError());
        return nullptr;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(h);
        DeleteFileW(sysWinWide(path).c_str());
        errno = EMFILE;
        return nullptr;
    }
    FILE* stream = _fdopen(fd, "wb");
    if (!stream) {
        const int err = errno;
        _close(fd);
        DeleteFileW(sysWinWide(path).c_str());
        errno = err;
    }
    return stream;
}

int sysPlatFileReplace(const char* temp, const char* target)
{
    /* rename() refuses an existing target here; MoveFileExW replaces it in one step, and
     * with write-through returns only once the move is on the disk. */
    if (MoveFileExW(sysWinWide(temp).c_str(), sysWinWide(target).c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 0;
    errno = errnoOf(GetLastError());
    return -1;
}

unsigned long sysPlatProcessId(void)
{
    return GetCurrentProcessId();
}

bool sysPlatIsTerminal(FILE* stream)
{
    // A console answers GetConsoleMode; a pipe or a file does not.
    const intptr_t handle = _get_osfhandle(_fileno(stream));
    DWORD mode = 0;
    return handle != -1 && GetConsoleMode(reinterpret_cast<HANDLE>(handle), &mode) != 0;
}
