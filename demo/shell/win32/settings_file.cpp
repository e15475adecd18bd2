// The settings file on Windows: read with a size limit, replaced whole through a temporary
// file and MoveFileExW. Names are UTF-8 here and UTF-16 at each call; reasons are the
// system's own words.
#include <windows.h>

#include <string>

#include "demo/shell/settings.h"

namespace {

constexpr DWORD kMaxSize = 4096; // the file holds a few short lines

// The length -1 makes both calls count the terminating zero, so "a.conf" gives n = 7 and the last
// resize cuts the string back to 6 characters. Text that cannot be converted comes back empty.
std::wstring wide(const std::string& utf8)
{
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
    if (n <= 0)
        return std::wstring();
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, out.data(), n);
    out.resize(static_cast<size_t>(n) - 1);
    return out;
}

// "what path: the system's reason" for the last error (or `error`).
std::string sysError(const char* what, const std::string& path, DWORD error = GetLastError())
{
    // The default `error` is read at the call, so a caller that makes another system call first
    // must save the code and pass it. With ALLOCATE_BUFFER the system allocates the message and
    // stores its address in `text`, hence the cast and the LocalFree below.
    wchar_t* text = nullptr;
    const DWORD n =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string reason;
    if (n > 0 && text) {
        const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(n), nullptr, 0, nullptr, nullptr);
        reason.resize(bytes > 0 ? static_cast<size_t>(bytes) : 0);
        WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(n), reason.data(), bytes, nullptr, nullptr);
    }
    LocalFree(text);
    // System messages end in a full stop and a line break, which would spoil a reason placed
    // inside a longer line.
    while (!reason.empty() &&
           (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' ' || reason.back() == '.'))
        reason.pop_back();
    // A code without a system message still gives a reason, such as "error 1234".
    if (reason.empty())
        reason = "error " + std::to_string(error);
    return std::string(what) + " " + path + ": " + reason;
}

// Makes `dir` and its missing parents.
bool makeDirs(const std::string& dir, std::string* why)
{
    // An existing directory ends the recursion; otherwise parents are made first, because
    // CreateDirectoryW makes only the last component.
    const DWORD a = GetFileAttributesW(wide(dir).c_str());
    if (a != INVALID_FILE_ATTRIBUTES) {
        if (a & FILE_ATTRIBUTE_DIRECTORY)
            return true;
        // The attribute call succeeded, so there is no last error to report and the code is given
        // explicitly.
        return *why = sysError("cannot make the directory", dir, ERROR_DIRECTORY), false;
    }
    const size_t slash = dir.find_last_of("/\\");
    // "C:" is no folder to make
    if (slash != std::string::npos && slash > 0 && dir[slash - 1] != ':' && !makeDirs(dir.substr(0, slash), why))
        return false;
    // Another process may make the directory after the check above; that counts as success.
    if (!CreateDirectoryW(wide(dir).c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
        return *why = sysError("cannot make the directory", dir), false;
    return true;
}

} // namespace

bool SettingsLoad(const std::string& path, DemoSettings* s, std::string* why, bool* missing)
{
    *missing = false;
    const std::wstring name = wide(path);
    const DWORD a = GetFileAttributesW(name.c_str());
    if (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY))
        return *why = path + " is not a regular file", false;
    // Full sharing lets another process replace or delete the file while it is being read here.
    HANDLE file = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // Saved at once: both `missing` and the message depend on it, and later calls may
        // overwrite it.
        const DWORD error = GetLastError();
        *missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        return *why = sysError("cannot open", path, error), false;
    }
    bool ok = true;
    LARGE_INTEGER size{};
    std::string text;
    if (GetFileType(file) != FILE_TYPE_DISK)
        ok = false, *why = path + " is not a regular file";
    else if (!GetFileSizeEx(file, &size))
        ok = false, *why = sysError("cannot read", path);
    else if (size.QuadPart > kMaxSize)
        ok = false, *why = path + " is too large for a settings file (" + std::to_string(size.QuadPart) + " bytes)";
    if (ok) {
        // Read up to one byte past the limit: a file that grew since is still caught.
        text.resize(kMaxSize + 1);
        // ReadFile may return less than asked, so reading goes on until end of file (n == 0) or a
        // full buffer. A file of 4096 bytes passes; one that has grown to 5000 stops at 4097 and
        // is refused below.
        DWORD got = 0;
        for (;;) {
            DWORD n = 0;
            if (!ReadFile(file, text.data() + got, static_cast<DWORD>(text.size()) - got, &n, nullptr)) {
                ok = false, *why = sysError("cannot read", path);
                break;
            }
            if (n == 0 || (got += n) == text.size())
                break;
        }
        text.resize(got);
        if (ok && got > kMaxSize)
            ok = false, *why = path + " is too large for a settings file";
    }
    CloseHandle(file);
    // SettingsParse puts its reason in `why`, and the path is added in front.
    if (ok && !SettingsParse(text, s, why)) {
        *why = path + ": " + *why;
        ok = false;
    }
    return ok;
}

bool SettingsSave(const std::string& path, const DemoSettings& s, std::string* why)
{
    if (path.empty())
        return *why = "the folder of application data is not known", false;
    const size_t slash = path.find_last_of("/\\");
    if (slash != std::string::npos && slash > 0 && !makeDirs(path.substr(0, slash), why))
        return false;
    // A file of our own beside the target, moved over it once complete: a crash leaves
    // the old file or the new one, never half of one.
    const std::string temp = path + ".tmp." + std::to_string(GetCurrentProcessId());
    // The process id in the name keeps two running copies from writing the same temporary file.
    const std::wstring tempName = wide(temp);
    HANDLE file =
        CreateFileW(tempName.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return *why = sysError("cannot create", temp), false;
    const std::string text = SettingsFormat(s);
    DWORD written = 0;
    // Flushed before the move, so that the new name does not come to stand for data not yet on
    // disk.
    const bool ok = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
                    written == text.size() && FlushFileBuffers(file);
    const DWORD writeError = GetLastError();
    // CloseHandle comes first in the condition so that it runs even after a failed write; the file
    // was opened without sharing and could not be deleted while open. It may change the last
    // error, hence `writeError`.
    if (!CloseHandle(file) || !ok) {
        *why = sysError("cannot write", temp, ok ? GetLastError() : writeError);
        DeleteFileW(tempName.c_str());
        return false;
    }
    if (!MoveFileExW(tempName.c_str(), wide(path).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        *why = sysError("cannot replace", path);
        // Deleted only after the reason is taken, since this call can overwrite the last error.
        DeleteFileW(tempName.c_str());
        return false;
    }
    return true;
}

bool SettingsForget(const std::string& path, std::string* why)
{
    // An empty path means there is no settings file, so nothing needs removing.
    if (path.empty() || DeleteFileW(wide(path).c_str()))
        return true;
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
        return true;
    return *why = sysError("cannot remove", path, error), false;
}
