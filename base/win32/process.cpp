/* win32/process.cpp - child processes on Windows: CreateProcessW with one command line
 * quoted as the C runtime splits it, an anonymous pipe for the standard input, and
 * temporary files (deleted with their last handle) for what is kept, so that a child that
 * writes much never blocks on a full pipe while the caller feeds or waits for it. The
 * record and its bookkeeping are process.cpp's (process-internal.h).
 */
#include "base/process-internal.h"
#include "base/win32/wide-internal.h"

#include <psapi.h>

#include <algorithm>
#include <cerrno>
#include <cwchar>
#include <mutex>
#include <string>

struct SysPlatChild {
    HANDLE process = nullptr;
    DWORD pid = 0;
    bool killed = false;
    HANDLE input = nullptr; /* our end of its standard input */
    HANDLE output[2] = {};  /* the file its standard output goes to, and our reader of it */
    HANDLE errors[2] = {};  /* the same for its standard error */
};

namespace {

/* The number SYS_ProcessKill reports as the ending "signal": Windows has none, and 9 is
 * what callers know from SIGKILL. */
constexpr int kKilledCode = 9;

int errnoOf(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY: return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION: return EACCES;
    case ERROR_BAD_EXE_FORMAT:
    case ERROR_EXE_MACHINE_TYPE_MISMATCH:
    case ERROR_BAD_FORMAT: return ENOEXEC;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return ENOMEM;
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA: return EPIPE;
    case ERROR_INVALID_HANDLE: return EBADF;
    case ERROR_DISK_FULL: return ENOSPC;
    default: return EIO;
    }
}

bool hasSeparator(const std::wstring& name)
{
    return name.find_first_of(L"/\\:") != std::wstring::npos;
}

bool isFile(const std::wstring& file)
{
    const DWORD a = GetFileAttributesW(file.c_str());
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

/* name, and name.exe when the name has no extension of its own. */
bool tryInFolder(std::wstring dir, const std::wstring& name, std::wstring* found)
{
    if (!dir.empty() && dir.back() != L'\\' && dir.back() != L'/')
        dir += L'\\';
    std::wstring file = dir + name;
    if (isFile(file))
        return *found = file, true;
    const size_t base = name.find_last_of(L"/\\");
    if (name.find(L'.', base == std::wstring::npos ? 0 : base + 1) == std::wstring::npos && isFile(file + L".exe"))
        return *found = file + L".exe", true;
    return false;
}

std::wstring envPath()
{
    const DWORD n = GetEnvironmentVariableW(L"PATH", nullptr, 0);
    if (n == 0)
        return std::wstring();
    std::wstring value(n, L'\0');
    const DWORD got = GetEnvironmentVariableW(L"PATH", value.data(), n);
    value.resize(got < n ? got : 0);
    return value;
}

/* The file a program name runs as; "" when there is none. A name with a folder in it is
 * taken as it is (with .exe tried); a bare name along PATH (";" between folders, an empty
 * entry is the current folder; without PATH the system's folder and the Windows folder). */
std::wstring findProgram(const std::wstring& name)
{
    std::wstring found;
    if (hasSeparator(name))
        return tryInFolder(L"", name, &found) ? found : L"";
    bool havePath = GetEnvironmentVariableW(L"PATH", nullptr, 0) > 0 || GetLastError() != ERROR_ENVVAR_NOT_FOUND;
    std::wstring dirs = havePath ? envPath() : std::wstring();
    if (!havePath) {
        wchar_t system[MAX_PATH], windows[MAX_PATH];
        const UINT s = GetSystemDirectoryW(system, MAX_PATH), w = GetWindowsDirectoryW(windows, MAX_PATH);
        dirs = std::wstring(system, s < MAX_PATH ? s : 0) + L";" + std::wstring(windows, w < MAX_PATH ? w : 0);
    }
    size_t from = 0;
    while (from <= dirs.size()) {
        size_t to = dirs.find(L';', from);
        if (to == std::wstring::npos)
            to = dirs.size();
        std::wstring dir = dirs.substr(from, to - from);
        /* a folder of PATH may be quoted */
        if (dir.size() >= 2 && dir.front() == L'"' && dir.back() == L'"')
            dir = dir.substr(1, dir.size() - 2);
        if (tryInFolder(dir.empty() ? L"." : dir, name, &found))
            return found;
        from = to + 1;
    }
    return L"";
}

/* One argument quoted so that the C runtime's splitting (CommandLineToArgvW's rules) gives
 * it back unchanged: backslashes are literal except before a quote. */
void appendQuoted(std::wstring* line, const std::wstring& arg)
{
    if (!line->empty())
        *line += L' ';
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        *line += arg;
        return;
    }
    *line += L'"';
    size_t slashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            slashes++;
            continue;
        }
        if (c == L'"') /* the backslashes before a quote, and the quote, escaped */
            line->append(slashes * 2 + 1, L'\\');
        else
            line->append(slashes, L'\\');
        slashes = 0;
        *line += c;
    }
    line->append(slashes * 2, L'\\'); /* before the closing quote */
    *line += L'"';
}

void closeHandle(HANDLE* h)
{
    if (*h && *h != INVALID_HANDLE_VALUE)
        CloseHandle(*h);
    *h = nullptr;
}

/* A temporary file for the child to write into ([0]) and a reader of our own with its own
 * position ([1]); the file goes with the last of them. */
bool keptFile(HANDLE pair[2])
{
    wchar_t dir[MAX_PATH + 1], name[MAX_PATH + 1];
    const DWORD n = GetTempPathW(MAX_PATH + 1, dir);
    if (n == 0 || n > MAX_PATH || GetTempFileNameW(dir, L"tvl", 0, name) == 0)
        return false;
    const DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    pair[0] = CreateFileW(name, GENERIC_READ | GENERIC_WRITE, share, nullptr, CREATE_ALWAYS,
                          FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (pair[0] == INVALID_HANDLE_VALUE) {
        pair[0] = nullptr;
        const DWORD error = GetLastError();
        DeleteFileW(name);
        SetLastError(error);
        return false;
    }
    pair[1] = CreateFileW(name, GENERIC_READ, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_TEMPORARY, nullptr);
    if (pair[1] == INVALID_HANDLE_VALUE) {
        pair[1] = nullptr;
        const DWORD error = GetLastError();
        closeHandle(&pair[0]);
        SetLastError(error);
        return false;
    }
    return true;
}

/* The handles a child gets are made inheritable only for its own start, and only these
 * are handed over: children started side by side never hold each other's pipes. */
std::mutex startLock;

HANDLE inheritable(HANDLE h)
{
    HANDLE copy = nullptr;
    if (!h || h == INVALID_HANDLE_VALUE ||
        !DuplicateHandle(GetCurrentProcess(), h, GetCurrentProcess(), &copy, 0, TRUE, DUPLICATE_SAME_ACCESS))
        return nullptr;
    return copy;
}

} // namespace

std::string sysPlatProcessFind(const char* name)
{
    return sysWinPathUtf8(findProgram(sysWinWide(name)).c_str());
}

SysPlatChild* sysPlatProcessStart(const char* const* argv, uint32_t flags, int* error)
{
    const std::wstring name = sysWinWide(argv[0]);
    /* A path goes to the system as it is, which tells best why it cannot run. */
    std::wstring program = hasSeparator(name) ? name : findProgram(name);
    if (program.empty()) {
        *error = ENOENT;
        return nullptr;
    }
    if (hasSeparator(name)) {
        std::wstring withExe;
        if (!isFile(program) && tryInFolder(L"", name, &withExe))
            program = withExe;
    }
    std::wstring line;
    for (const char* const* a = argv; *a; ++a)
        appendQuoted(&line, sysWinWide(*a));

    SysPlatChild* child = new SysPlatChild;
    HANDLE inputRead = nullptr;
    auto fail = [&](DWORD why) {
        *error = errnoOf(why);
        closeHandle(&inputRead);
        sysPlatProcessRelease(child);
        return nullptr;
    };
    if (flags & SYS_PROCESS_INPUT) {
        if (!CreatePipe(&inputRead, &child->input, nullptr, 0))
            return fail(GetLastError());
    }
    if (((flags & SYS_PROCESS_OUTPUT) && !keptFile(child->output)) ||
        ((flags & SYS_PROCESS_ERRORS) && !keptFile(child->errors)))
        return fail(GetLastError());

    std::lock_guard<std::mutex> lock(startLock);
    HANDLE given[3] = {
        inheritable(inputRead ? inputRead : GetStdHandle(STD_INPUT_HANDLE)),
        inheritable(child->output[0] ? child->output[0] : GetStdHandle(STD_OUTPUT_HANDLE)),
        inheritable(child->errors[0] ? child->errors[0] : GetStdHandle(STD_ERROR_HANDLE)),
    };
    HANDLE list[3];
    DWORD listed = 0;
    for (HANDLE h : given)
        if (h && std::find(list, list + listed, h) == list + listed)
            list[listed++] = h;

    STARTUPINFOEXW si{};
    si.StartupInfo.cb = sizeof si;
    si.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    si.StartupInfo.hStdInput = given[0];
    si.StartupInfo.hStdOutput = given[1];
    si.StartupInfo.hStdError = given[2];
    SIZE_T attrSize = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &attrSize);
    std::string attrs(attrSize, '\0');
    DWORD createFlags = 0;
    if (listed > 0 && attrSize > 0) {
        auto* attrList = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(attrs.data());
        if (InitializeProcThreadAttributeList(attrList, 1, 0, &attrSize)) {
            if (UpdateProcThreadAttribute(attrList, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, list, listed * sizeof(HANDLE),
                                          nullptr, nullptr)) {
                si.lpAttributeList = attrList;
                createFlags |= EXTENDED_STARTUPINFO_PRESENT;
            } else {
                DeleteProcThreadAttributeList(attrList);
            }
        }
    }
    std::wstring mutableLine = line; /* CreateProcessW may write into its command line */
    PROCESS_INFORMATION pi{};
    const BOOL started = CreateProcessW(program.c_str(), mutableLine.data(), nullptr, nullptr,
                                        listed > 0 ? TRUE : FALSE, createFlags, nullptr, nullptr, &si.StartupInfo, &pi);
    const DWORD why = GetLastError();
    if (si.lpAttributeList)
        DeleteProcThreadAttributeList(si.lpAttributeList);
    for (HANDLE& h : given)
        closeHandle(&h);
    if (!started)
        return fail(why);
    closeHandle(&inputRead);
    CloseHandle(pi.hThread);
    child->process = pi.hProcess;
    child->pid = pi.dwProcessId;
    return child;
}

long sysPlatProcessId(const SysPlatChild* child)
{
    return static_cast<long>(child->pid);
}

int sysPlatProcessWrite(SysPlatChild* child, const void* data, size_t size)
{
    if (!child->input)
        return EBADF;
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        DWORD n = 0;
        if (!WriteFile(child->input, p, static_cast<DWORD>(std::min<size_t>(size, 1u << 20)), &n, nullptr))
            return errnoOf(GetLastError());
        p += n;
        size -= n;
    }
    return 0;
}

void sysPlatProcessCloseInput(SysPlatChild* child)
{
    closeHandle(&child->input);
}

int sysPlatProcessWait(SysPlatChild* child, int32_t timeoutMs, int* outcome, int* code)
{
    const DWORD w = WaitForSingleObject(child->process, timeoutMs < 0 ? INFINITE : static_cast<DWORD>(timeoutMs));
    if (w == WAIT_TIMEOUT)
        return SYS_PROCESS_TIMEOUT;
    DWORD exitCode = 0;
    if (w != WAIT_OBJECT_0 || !GetExitCodeProcess(child->process, &exitCode))
        return SYS_PROCESS_FAILED;
    if (child->killed) {
        *outcome = SYS_PROCESS_SIGNALED;
        *code = kKilledCode;
    } else {
        *outcome = SYS_PROCESS_EXITED;
        *code = static_cast<int>(exitCode);
    }
    return 0;
}

void sysPlatProcessKill(SysPlatChild* child)
{
    /* A child that ended by itself just before keeps its own outcome: TerminateProcess
     * then fails, and the wait reads its exit code. */
    if (WaitForSingleObject(child->process, 0) == WAIT_TIMEOUT && TerminateProcess(child->process, 128 + kKilledCode))
        child->killed = true;
}

void sysPlatProcessKept(SysPlatChild* child, uint32_t stream, std::string* text)
{
    const HANDLE reader = stream == SYS_PROCESS_OUTPUT ? child->output[1] : child->errors[1];
    LARGE_INTEGER end{}, zero{};
    if (reader && GetFileSizeEx(reader, &end) && end.QuadPart > 0 &&
        SetFilePointerEx(reader, zero, nullptr, FILE_BEGIN)) {
        text->resize(static_cast<size_t>(end.QuadPart));
        size_t got = 0;
        while (got < text->size()) {
            const DWORD want = static_cast<DWORD>(std::min<size_t>(text->size() - got, 1u << 30));
            DWORD n = 0;
            if (!ReadFile(reader, &(*text)[got], want, &n, nullptr) || n == 0)
                break;
            got += n;
        }
        text->resize(got);
    }
}

void sysPlatProcessRelease(SysPlatChild* child)
{
    if (!child)
        return;
    closeHandle(&child->input);
    closeHandle(&child->process);
    for (HANDLE* h : {&child->output[0], &child->output[1], &child->errors[0], &child->errors[1]})
        closeHandle(h);
    delete child;
}

double SYS_ProcessAgeMs(void)
{
    FILETIME created, exited, kernel, user, now;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user))
        return -1;
    GetSystemTimeAsFileTime(&now);
    /* in steps of 100 ns */
    auto ticks = [](const FILETIME& t) { return (static_cast<uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
    return (static_cast<double>(ticks(now)) - static_cast<double>(ticks(created))) / 1e4;
}

uint64_t SYS_ProcessPeakBytes(void)
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return 0;
    return counters.PeakWorkingSetSize;
}
