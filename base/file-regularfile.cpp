/* file-regularfile.cpp - the first handler of the file layer: files on disk, through
 * the C library's streams, names relative to the current directory.
 */
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/file-internal.h"
#include "base/platform-internal.h"
#include "base/sys_bail.h"
#include "base/sys_log.h"
#include "base/sys_mem.h"

// Serves files on disk through C streams, reached by way of the handler table at the end. Opening
// stores the stream in the file record; the seek, read, line, write and tell calls work on that
// stream until close sets it back to null. Opening and the stat calls turn backslashes into the
// platform's separator on a private copy, so the caller's name stays as it was. The read counter
// is shared by the files and may be read from another thread.
static std::atomic<uint64_t> regReadCalls{0};

uint64_t sysFileRegReadCalls(void)
{
    return regReadCalls.load(std::memory_order_relaxed);
}

static FILE* streamOf(SYS_File_t* file)
{
    return static_cast<FILE*>(file->stream);
}

int sysFileRegOpenPath(SYS_File_t* file, const char* path)
{
    char* native = SYS_StrDup(path);
    SYS_BAIL_IF(!native, SYS_ERR_NO_MEMORY, -1);
    for (char* p = native; *p; p++)
        if (*p == '\\')
            *p = SYS_PATH_SEP;
    SYS_LOG(sysFileSeverity(), "[file-regularfile]", "[SYS_FileOpen_reg] open : %s -> %s\n", path, native);

    char mode[4];
    int n = 0;
    // Write wins over append when both bits are set. The longest results, "wb+" and "wt+", take
    // three characters plus the terminator and fill mode exactly.
    if (file->mode & SYS_FILE_WRITE)
        mode[n++] = 'w';
    else if (file->mode & SYS_FILE_APPEND)
        mode[n++] = 'a';
    else
        mode[n++] = 'r';
    mode[n++] = (file->mode & SYS_FILE_TEXT) ? 't' : 'b';
    if (file->mode & SYS_FILE_WRITE)
        mode[n++] = '+';
    mode[n] = 0;

    FILE* f = sysPlatFileOpen(native, mode);
    if (!f) {
        // errno is copied first, because the library calls behind logging and freeing may change
        // it.
        int err = errno;
        SYS_LOG(sysFileSeverity(), "[file-regularfile]", "file open error: %s (%s) -> %s (%d)\n", path, mode,
                strerror(err), err);
        SYS_MemFree(&native);
        SYS_BAIL(sysFileErrnoCode(err), -1);
    }
    SYS_MemFree(&native);
    file->stream = f;
    const int64_t size = sysPlatStreamSize(f);
    /* -1 (unknown) becomes UINT32_MAX like a size beyond it */
    file->size = size < 0 || size > static_cast<int64_t>(UINT32_MAX) ? UINT32_MAX : static_cast<uint32_t>(size);
    return 0;
}

static int regOpen(SYS_File_t* file)
{
    return sysFileRegOpenPath(file, file->name);
}

int sysFileRegSeek(SYS_File_t* file, long position)
{
    return fseek(streamOf(file), position, SEEK_SET) == 0 ? 0 : -1;
}

long sysFileRegRead(SYS_File_t* file, void* buffer, size_t length)
{
    // Relaxed order is enough: the number is a plain count and no other data is published through
    // it.
    regReadCalls.fetch_add(1, std::memory_order_relaxed);
    // With an item size of 1 the result is a byte count. End of file and a read error both show as
    // a short count, not as -1.
    return static_cast<long>(fread(buffer, 1, length, streamOf(file)));
}

/* A line without its end: "\r\n" and "\n" both go. */
char* sysFileRegGets(SYS_File_t* file, char* buffer, size_t size)
{
    SYS_BAIL_IF(!buffer || size == 0, SYS_ERR_ARGUMENT, nullptr);
    int limit = size > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(size);
    if (!fgets(buffer, limit, streamOf(file)))
        return nullptr;
    size_t len = std::strlen(buffer);
    // Two steps at most: "abc\r\n" becomes "abc\r", then "abc". A line longer than the buffer
    // arrives in pieces over several calls.
    if (len > 0 && (buffer[len - 1] == '\r' || buffer[len - 1] == '\n')) {
        buffer[--len] = 0;
        if (len > 0 && (buffer[len - 1] == '\r' || buffer[len - 1] == '\n'))
            buffer[--len] = 0;
    }
    return buffer;
}

int sysFileRegPuts(SYS_File_t* file, const char* text)
{
    return fputs(text, streamOf(file)) == EOF ? -1 : 0;
}

int sysFileRegWrite(SYS_File_t* file, const void* data, size_t length)
{
    if (length == 0)
        return 0; /* nothing to write is not a short write */
    // One item of length bytes makes the result all or nothing, so a partial write is reported as
    // -1.
    return fwrite(data, length, 1, streamOf(file)) == 1 ? 0 : -1;
}

long sysFileRegTell(SYS_File_t* file)
{
    return ftell(streamOf(file));
}

void sysFileRegClose(SYS_File_t* file)
{
    if (file->stream)
        fclose(streamOf(file));
    file->stream = nullptr;
}

/* What a name written with either separator is on disk. */
static int statNative(const char* name, SysPlatStat* st)
{
    // A name without a backslash goes straight through and costs no copy.
    if (!std::strchr(name, '\\'))
        return sysPlatStat(name, true, st);
    std::string native(name);
    for (char& c : native)
        if (c == '\\')
            c = SYS_PATH_SEP;
    return sysPlatStat(native.c_str(), true, st);
}

static int regExists(const char* name)
{
    SysPlatStat st;
    return statNative(name, &st) == 0 ? 0 : -1;
}

long sysFileRegSizeOf(const char* path)
{
    SysPlatStat st;
    if (statNative(path, &st) != 0)
        return -1;
    return static_cast<long>(st.size);
}

// The entries are positional and must follow the member order of SYS_FileHandler_t. The null mount
// makes SYS_FilePackOpen pass over this handler.
const SYS_FileHandler_t SYS_FileHandlerRegular = {
    "Regular file handler",
    nullptr, /* mount */
    regOpen,
    sysFileRegSeek,
    sysFileRegRead,
    sysFileRegGets,
    sysFileRegPuts,
    sysFileRegWrite,
    sysFileRegTell,
    sysFileRegClose,
    regExists,
    sysFileRegSizeOf,
};
