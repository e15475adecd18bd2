/* win32/watch.cpp - folder watching on Windows: one ReadDirectoryChangesW over the whole
 * tree, overlapped and polled. Windows tells no close after a write, so each write is
 * reported (a save may come as several); changes in folders made after the watch began
 * are left out, as where each folder needs a watch of its own. The queue is watch.cpp's
 * (watch-internal.h). */
#include "base/watch-internal.h"
#include "base/win32/wide-internal.h"

#include <cerrno>
#include <cstring>
#include <set>
#include <string>
#include <vector>

struct SysPlatWatch {
    HANDLE dir = INVALID_HANDLE_VALUE;
    HANDLE event = nullptr;
    OVERLAPPED overlapped{};
    bool pending = false;           /* a read is under way */
    std::wstring root;              /* with a closing "\" */
    std::set<std::wstring> folders; /* relative, "" or "a\b\" (lower case: names compare without case) */
    std::vector<DWORD> buffer;      /* DWORD-aligned, as the call asks */
};

namespace {

const DWORD kFilter = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME | FILE_NOTIFY_CHANGE_LAST_WRITE |
                      FILE_NOTIFY_CHANGE_SIZE;

int errnoOf(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME: return ENOENT;
    case ERROR_DIRECTORY: return ENOTDIR;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION: return EACCES;
    case ERROR_NOT_ENOUGH_MEMORY: return ENOMEM;
    case ERROR_INVALID_FUNCTION:
    case ERROR_NOT_SUPPORTED: return ENOSYS;
    default: return EIO;
    }
}

std::wstring lower(std::wstring s)
{
    if (!s.empty())
        CharLowerBuffW(s.data(), static_cast<DWORD>(s.size()));
    return s;
}

/* Real folders only (no junctions or links): a link back up cannot loop. */
void listFolders(SysPlatWatch* w, const std::wstring& prefix)
{
    w->folders.insert(lower(prefix));
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW((w->root + prefix + L"*").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE)
        return;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
            (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) || !wcscmp(found.cFileName, L".") ||
            !wcscmp(found.cFileName, L".."))
            continue;
        listFolders(w, prefix + found.cFileName + L"\\");
    } while (FindNextFileW(find, &found));
    FindClose(find);
}

/* Asks for the next batch; false with the system's reason when it cannot. */
bool startRead(SysPlatWatch* w)
{
    ResetEvent(w->event);
    w->overlapped = OVERLAPPED{};
    w->overlapped.hEvent = w->event;
    w->pending = ReadDirectoryChangesW(w->dir, w->buffer.data(), static_cast<DWORD>(w->buffer.size() * sizeof(DWORD)),
                                       TRUE, kFilter, nullptr, &w->overlapped, nullptr) != 0;
    return w->pending;
}

void takeBatch(SYS_Watch_t* watch, DWORD bytes)
{
    const SysPlatWatch* w = watch->sys;
    if (bytes == 0) { /* the system's buffer ran over: the names are lost */
        watch->changes.push_back({SYS_WATCH_MISSED, "", 0});
        return;
    }
    const char* base = reinterpret_cast<const char*>(w->buffer.data());
    for (DWORD at = 0;;) {
        if (at + sizeof(FILE_NOTIFY_INFORMATION) > bytes)
            break;
        const auto* info = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(base + at);
        const size_t chars = info->FileNameLength / sizeof(wchar_t);
        if (at + offsetof(FILE_NOTIFY_INFORMATION, FileName) + info->FileNameLength <= bytes && chars > 0) {
            const std::wstring name(info->FileName, chars);
            const size_t cut = name.find_last_of(L'\\');
            const std::wstring folder = cut == std::wstring::npos ? L"" : name.substr(0, cut + 1);
            const DWORD action = info->Action;
            if (w->folders.count(lower(folder)) && (action == FILE_ACTION_ADDED || action == FILE_ACTION_MODIFIED ||
                                                    action == FILE_ACTION_RENAMED_NEW_NAME)) {
                const DWORD a = GetFileAttributesW((w->root + name).c_str());
                const bool isDir = a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
                if (!isDir)
                    watch->changes.push_back({SYS_WATCH_WRITTEN, sysWinPathUtf8(name.c_str()), 0});
                else if (action != FILE_ACTION_MODIFIED) /* a folder's own times change with its files */
                    watch->changes.push_back({SYS_WATCH_FOLDER, sysWinPathUtf8(name.c_str()), 0});
            }
        }
        if (info->NextEntryOffset == 0)
            break;
        at += info->NextEntryOffset;
    }
}

} // namespace

int sysPlatWatchStart(SYS_Watch_t* watch, const char* dir)
{
    SysPlatWatch* w = watch->sys = new SysPlatWatch;
    w->root = sysWinWide(dir);
    for (wchar_t& c : w->root)
        if (c == L'/')
            c = L'\\';
    while (w->root.size() > 1 && w->root.back() == L'\\')
        w->root.pop_back();
    const DWORD attributes = GetFileAttributesW(w->root.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return errnoOf(GetLastError());
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return ENOTDIR;
    w->root += L'\\';
    w->dir = CreateFileW(w->root.c_str(), FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr);
    if (w->dir == INVALID_HANDLE_VALUE)
        return errnoOf(GetLastError());
    w->event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!w->event)
        return errnoOf(GetLastError());
    w->buffer.resize(64 * 1024 / sizeof(DWORD));
    if (!startRead(w))
        return errnoOf(GetLastError());
    listFolders(w, L"");
    return 0;
}

void sysPlatWatchRead(SYS_Watch_t* watch)
{
    SysPlatWatch* w = watch->sys;
    while (w->pending) {
        DWORD bytes = 0;
        if (!GetOverlappedResult(w->dir, &w->overlapped, &bytes, FALSE)) {
            const DWORD why = GetLastError();
            if (why == ERROR_IO_INCOMPLETE)
                return; /* nothing more for now */
            w->pending = false;
            if (why == ERROR_NOTIFY_ENUM_DIR) /* too many changes for the buffer */
                watch->changes.push_back({SYS_WATCH_MISSED, "", 0});
            else
                return; /* the folder went away: nothing more to come */
        } else {
            w->pending = false;
            takeBatch(watch, bytes);
        }
        startRead(w);
    }
}

size_t sysPlatWatchFolders(const SYS_Watch_t* watch)
{
    return watch->sys ? watch->sys->folders.size() : 0;
}

void sysPlatWatchStop(SYS_Watch_t* watch)
{
    SysPlatWatch* w = watch->sys;
    if (!w)
        return;
    if (w->pending) {
        /* The system writes into the buffer until the read has ended. */
        CancelIo(w->dir);
        DWORD bytes = 0;
        GetOverlappedResult(w->dir, &w->overlapped, &bytes, TRUE);
    }
    if (w->dir != INVALID_HANDLE_VALUE)
        CloseHandle(w->dir);
    if (w->event)
        CloseHandle(w->event);
    delete w;
    watch->sys = nullptr;
}
