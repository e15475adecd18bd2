/* win32/system.cpp - the pack tool on Windows: UTF-8 names as UTF-16 at each call, files
 * through handles, the --store patterns matched as fnmatch() matches them (the C library
 * has none), extraction that refuses any link (a reparse point) on the way.
 */
#include "tools/tvlpack/tvlpack-internal.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Runs MultiByteToWideChar twice: the first call counts the UTF-16 units, the second fills a
// string of that length. The byte count is passed instead of -1, so no terminating NUL is counted
// or written; the string brings its own.
std::wstring wide(const std::string& utf8)
{
    // The API treats a length of 0 as an invalid parameter, so an empty name is answered before
    // the call.
    if (utf8.empty())
        return std::wstring();
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

// Folds Win32 codes into a few errno values, so messages can come from strerror(). A code without
// a case becomes EIO: a sharing violation, for instance, reads as an input/output error.
int errnoOf(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return ENOENT;
    case ERROR_ACCESS_DENIED: return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_NOT_ENOUGH_MEMORY: return ENOMEM;
    default: return EIO;
    }
}

std::string reason(DWORD error)
{
    return std::strerror(errnoOf(error));
}

/* fnmatch() without flags: a "*" matches any run, "/" included. */
bool matchHere(const char* p, const char* n)
{
    // Pattern and name advance together until a mismatch returns false. When the pattern runs out,
    // the name must have run out too, so "a?" matches "ab" but not "abc".
    while (*p) {
        switch (*p) {
        case '?':
            if (!*n)
                return false;
            p++;
            n++;
            break;
        case '*':
            while (*p == '*')
                p++;
            if (!*p)
                return true;
            // Tries the rest of the pattern at successive positions, shortest run first: "*.txt"
            // on "a.txt" fails at "a", then succeeds at ".txt".
            for (; *n; n++)
                if (matchHere(p, n))
                    return true;
            return matchHere(p, n);
        case '[': {
            const char* q = p + 1;
            const bool negate = *q == '!' || *q == '^';
            if (negate)
                q++;
            bool hit = false, first = true;
            // A "]" directly after the opening (or after the negation sign) is a member, not the
            // end: "[]a]" matches "]" or "a".
            while (*q && (first || *q != ']')) {
                first = false;
                unsigned char lo = static_cast<unsigned char>(*q);
                if (lo == '\\' && q[1])
                    lo = static_cast<unsigned char>(*++q);
                unsigned char hi = lo;
                // "a-f" sets lo to "a" and hi to "f" and leaves q on the "f" for the common q++
                // below. A "-" just before the closing bracket is an ordinary member, as in
                // "[a-]".
                if (q[1] == '-' && q[2] && q[2] != ']') {
                    hi = static_cast<unsigned char>(q[2]);
                    q += 2;
                }
                const unsigned char c = static_cast<unsigned char>(*n);
                if (*n && c >= lo && c <= hi)
                    hit = true;
                q++;
            }
            if (*q != ']') { /* no closing bracket: a plain "[" */
                if (*n != '[')
                    return false;
                p++;
                n++;
                break;
            }
            // A set consumes exactly one character, so the end of the name fails. hit == negate
            // covers both a miss in a plain set and a hit in a negated one.
            if (!*n || hit == negate)
                return false;
            p = q + 1;
            n++;
            break;
        }
        case '\\':
            // The escaped character is compared literally, so "\*" matches only a star. A
            // backslash that ends the pattern stands for itself.
            if (p[1])
                p++;
            [[fallthrough]];
        default:
            if (*p != *n)
                return false;
            p++;
            n++;
        }
    }
    return !*n;
}

} // namespace

struct TvlpackRoot {
    std::wstring path;
};

bool tvlpackReadWhole(const std::filesystem::path& path, std::vector<uint8_t>& out, std::string& error)
{
    HANDLE h = CreateFileW(path.wstring().c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        error = reason(GetLastError());
        return false;
    }
    LARGE_INTEGER size{};
    GetFileSizeEx(h, &size);
    out.resize(static_cast<size_t>(size.QuadPart));
    size_t got = 0;
    for (;;) {
        // The buffer is also full when the size was right, because only a read of 0 bytes marks
        // the end. A 10-byte file grows to 65546, reads 0 bytes more and is cut back to 10 after
        // the loop.
        if (got == out.size())
            out.resize(out.size() + 65536); /* the file grew */
        DWORD n = 0;
        // ReadFile takes a 32-bit count, so large files are read in pieces of at most 1 GiB.
        const DWORD ask = static_cast<DWORD>(std::min<size_t>(out.size() - got, 1u << 30));
        if (!ReadFile(h, out.data() + got, ask, &n, nullptr)) {
            // The error code is fetched before CloseHandle, which may replace it.
            error = reason(GetLastError());
            CloseHandle(h);
            return false;
        }
        if (n == 0)
            break;
        got += n;
    }
    CloseHandle(h);
    out.resize(got);
    return true;
}

bool tvlpackMatch(const char* pattern, const char* name)
{
    return matchHere(pattern, name);
}

FILE* tvlpackOpenWrite(const std::string& path)
{
    return _wfopen(wide(path).c_str(), L"wb");
}

void tvlpackRemove(const std::string& path)
{
    DeleteFileW(wide(path).c_str());
}

void tvlpackPlainOutput(void)
{
    // In text mode the C runtime would write each "\n" as "\r\n".
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

bool tvlpackErrorIsTerminal(void)
{
    return _isatty(_fileno(stderr)) != 0;
}

// Returns null with errno set when the folder is missing or is not a directory; it does not create
// one. The caller gives the result back through tvlpackCloseRoot.
TvlpackRoot* tvlpackOpenRoot(const std::string& folder)
{
    const std::wstring path = wide(folder);
    const DWORD a = GetFileAttributesW(path.c_str());
    if (a == INVALID_FILE_ATTRIBUTES || !(a & FILE_ATTRIBUTE_DIRECTORY)) {
        errno = a == INVALID_FILE_ATTRIBUTES ? errnoOf(GetLastError()) : ENOTDIR;
        return nullptr;
    }
    return new TvlpackRoot{path};
}

void tvlpackCloseRoot(TvlpackRoot* root)
{
    delete root;
}

bool tvlpackWriteUnder(TvlpackRoot* root, const std::string& name, const std::vector<uint8_t>& data, std::string& why)
{
    /* each folder on the way made or entered only when it is a real folder, not a link
     * (a junction or symbolic link) that could lead out of root */
    std::wstring path = root->path;
    size_t start = 0;
    for (;;) {
        // For "a/b/c.txt" the loop handles root\a and then root\a\b, and leaves start at "c.txt"
        // for the file step.
        const size_t slash = name.find('/', start);
        if (slash == std::string::npos)
            break;
        path += L'\\';
        path += wide(name.substr(start, slash - start));
        // An existing entry is no error yet, since earlier files may have made the folder; the
        // attributes read next tell whether it can be used.
        if (!CreateDirectoryW(path.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
            why = "cannot make directory: " + reason(GetLastError());
            return false;
        }
        const DWORD a = GetFileAttributesW(path.c_str());
        if (a == INVALID_FILE_ATTRIBUTES || !(a & FILE_ATTRIBUTE_DIRECTORY) || (a & FILE_ATTRIBUTE_REPARSE_POINT)) {
            why = std::string("cannot enter directory: ") +
                  (a == INVALID_FILE_ATTRIBUTES ? reason(GetLastError()) : std::strerror(ELOOP));
            return false;
        }
        start = slash + 1;
    }
    path += L'\\';
    path += wide(name.substr(start));
    const DWORD a = GetFileAttributesW(path.c_str());
    if (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_REPARSE_POINT)) {
        why = std::string("cannot write: ") + std::strerror(ELOOP);
        return false;
    }
    // An existing file of that name is emptied and rewritten; share mode 0 keeps others from
    // opening it until the handle is closed.
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        why = "cannot write: " + reason(GetLastError());
        return false;
    }
    size_t done = 0;
    while (done < data.size()) {
        DWORD n = 0;
        const DWORD ask = static_cast<DWORD>(std::min<size_t>(data.size() - done, 1u << 30));
        // A write that succeeds with 0 bytes counts as failure, otherwise the loop would never
        // end. What was written so far stays on disk.
        if (!WriteFile(h, data.data() + done, ask, &n, nullptr) || n == 0) {
            why = "write failed: " + reason(GetLastError());
            CloseHandle(h);
            return false;
        }
        done += n;
    }
    if (!CloseHandle(h)) {
        why = "write failed: " + reason(GetLastError());
        return false;
    }
    return true;
}
