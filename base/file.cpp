/* file.cpp - the file layer: one open-file interface in front of three handlers (disk
 * files, mounted directories, mounted packs), standard paths, directory creation and
 * globbing.
 */
#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/file-internal.h"
#include "base/platform-internal.h"
#include "base/sys_bail.h"
#include "base/sys_list.h"
#include "base/sys_log.h"
#include "base/sys_mem.h"

/* Handlers in the order they are asked. */
static const SYS_FileHandler_t* const fileHandlers[] = {
    &SYS_FileHandlerRegular,
    &SYS_FileHandlerDir,
    &SYS_FileHandlerPack,
};

/* Every open file, newest first. */
static SYS_List_p fileOpenList = nullptr;

// Folder below the home directory that SYS_PathGet uses for the configuration path;
// SYS_PathSetHomeBase replaces it.
static const char* fileHomeBase = ".tarvolin";

int sysFileSeverity(void)
{
    return SYS_DbgFlagFile * 2;
}

int sysFileErrnoCode(int err)
{
    // Folds errno values into the layer's own codes; a value without a case of its own counts as a
    // general open failure.
    switch (err) {
    case 0: return 0;
    case ENOENT:
    case ENOTDIR: return SYS_ERR_NOT_FOUND;
    case ENOMEM: return SYS_ERR_NO_MEMORY;
    case EINVAL:
    case ENAMETOOLONG: return SYS_ERR_ARGUMENT;
    default: return SYS_ERR_OPEN;
    }
}

/* ---- open files ---------------------------------------------------------------- */

int SYS_FilePackOpen(const char* name)
{
    errClear();
    for (const SYS_FileHandler_t* h : fileHandlers) {
        // The first handler that accepts the name ends the search. Codes left by handlers that
        // refused it before are cleared, so success leaves no error behind.
        if (h->mount && h->mount(name) == 0) {
            errClear();
            return 0;
        }
    }
    SYS_BAIL(SYS_ERR_NOT_SUPPORTED, -1);
}

SYS_File_t* SYS_FileOpen(const char* name, uint32_t mode)
{
    errClear();
    SYS_BAIL_IF(!name, SYS_ERR_ARGUMENT, nullptr);
    SYS_LOG(sysFileSeverity(), "[file]", "opening %s...\n", name);

    const SYS_FileHandler_t* handler = nullptr;
    // Array order decides: a file on disk hides one of the same name in a mounted directory or
    // pack.
    for (const SYS_FileHandler_t* h : fileHandlers) {
        if (h->exists && h->exists(name) == 0) {
            handler = h;
            break;
        }
    }
    errClear(); /* a handler that does not have the name may have left a code */
    if (!handler) {
        // An unknown name is acceptable just for writing, where the disk handler creates it.
        // Append without the write bit fails here as reading does.
        SYS_BAIL_IF_MSG(!(mode & SYS_FILE_WRITE), SYS_ERR_NOT_SUPPORTED, name, nullptr);
        handler = &SYS_FileHandlerRegular;
    }

    return sysFileOpenWith(handler, name, mode, nullptr);
}

// Second half of opening, for a handler already chosen. It builds the record, lets the handler
// open it and enters it in fileOpenList; on failure the record is released and null returned.
SYS_File_t* sysFileOpenWith(const SYS_FileHandler_t* handler, const char* name, uint32_t mode, void* data)
{
    SYS_File_t* file = static_cast<SYS_File_t*>(SYS_MemGet(sizeof(SYS_File_t), "SYS_FileOpen: file"));
    SYS_BAIL_IF_MSG(!file, SYS_ERR_NO_MEMORY, name, nullptr);
    file->name = SYS_StrDup(name);
    SYS_BAIL_IF_DO_MSG(!file->name, SYS_ERR_NO_MEMORY, name, nullptr, SYS_MemFree(&file));
    file->mode = mode;
    file->handler = handler;
    // The handler's calls are copied into the record, so the public functions dispatch through the
    // file and need not look up its handler again.
    file->seek = handler->seek;
    file->read = handler->read;
    file->gets = handler->gets;
    file->puts = handler->puts;
    file->write = handler->write;
    file->tell = handler->tell;
    file->close = handler->close;
    file->exists = handler->exists;
    file->sizeof_name = handler->size;
    file->data = data;

    if (handler->open(file) != 0) {
        // The handler's code is read before the cleanup, so nothing done while freeing can replace
        // it in the report.
        int code = errGetLastError();
        SYS_MemFree(&file->name);
        SYS_MemFree(&file);
        SYS_BAIL_MSG(code, name, nullptr);
    }

    // The new head goes into a local first: a failed add returns null, and storing that directly
    // would lose the files already listed.
    SYS_List_p list = SYS_ListAddFirst(fileOpenList, file);
    SYS_BAIL_IF_DO_MSG(!list, SYS_ERR_NO_MEMORY, name, nullptr, file->close(file); SYS_MemFree(&file->name);
                       SYS_MemFree(&file));
    fileOpenList = list;
    return file;
}

int SYS_FileClose(SYS_File_t* file)
{
    errClear();
    SYS_BAIL_IF(!file, SYS_ERR_ARGUMENT, -1);
    // The record leaves the list before it is closed and freed, so the list does not point at a
    // dead file. The return value is the new head, which changes when the newest file is closed.
    SYS_List_p list = SYS_ListDelItem(fileOpenList, file);
    fileOpenList = list; /* none once the last file is gone */
    // SYS_ListDelItem sets an argument error when the list is empty; that must not show as a
    // failure of the close.
    errClear();
    if (file->close)
        file->close(file);
    SYS_MemFree(&file->name);
    SYS_MemFree(&file);
    return 0;
}

int SYS_FileSeek(SYS_File_t* file, long position)
{
    errClear();
    // A file without a stream is refused before the handler is called; the disk handler, for one,
    // hands the stream straight to the C library.
    SYS_BAIL_IF(!file || !file->stream, SYS_ERR_ARGUMENT, -1);
    return file->seek(file, position);
}

long SYS_FileRead(SYS_File_t* file, void* buffer, size_t length)
{
    errClear();
    // A null buffer is allowed when length is 0, as there is nothing to store.
    SYS_BAIL_IF(!file || !file->stream || (!buffer && length), SYS_ERR_ARGUMENT, -1);
    return file->read(file, buffer, length);
}

int SYS_FileWrite(SYS_File_t* file, const void* data, size_t length)
{
    errClear();
    SYS_BAIL_IF(!file || !file->stream || (!data && length), SYS_ERR_ARGUMENT, -1);
    return file->write(file, data, length);
}

char* SYS_FileGetStr(SYS_File_t* file, char* buffer, size_t size)
{
    errClear();
    SYS_BAIL_IF(!file || !file->stream, SYS_ERR_ARGUMENT, nullptr);
    return file->gets(file, buffer, size);
}

long SYS_FileTell(SYS_File_t* file)
{
    errClear();
    SYS_BAIL_IF(!file || !file->stream, SYS_ERR_ARGUMENT, -1);
    return file->tell(file);
}

int SYS_FilePutStr(SYS_File_t* file, const char* format, ...)
{
    errClear();
    SYS_BAIL_IF(!file || !file->stream || !format, SYS_ERR_ARGUMENT, -1);
    // Holds up to 2047 characters and the terminator; vsnprintf cuts longer text there.
    char text[2048];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    return file->puts(file, text);
}

int SYS_FileExist(const char* name)
{
    errClear();
    if (name) {
        for (const SYS_FileHandler_t* h : fileHandlers) {
            if (h->exists && h->exists(name) == 0) {
                errClear();
                return 0;
            }
        }
    }
    // Reached for a null name as well as for one that no handler knows.
    SYS_BAIL(SYS_ERR_NOT_FOUND, -1);
}

long SYS_FileSize(const char* name)
{
    errClear();
    if (name) {
        for (const SYS_FileHandler_t* h : fileHandlers) {
            if (h->exists && h->exists(name) == 0) {
                errClear();
                long size = h->size(name);
                if (size >= 0)
                    return size;
                // The first handler that has the name settles the matter. If it cannot give a
                // size, later handlers are not asked and the result is "not found".
                break;
            }
        }
    }
    SYS_BAIL(SYS_ERR_NOT_FOUND, -1);
}

/* Closes the open files that the handler serves (all of them for null). */
static void closeLeftOpen(const SYS_FileHandler_t* handler)
{
    SYS_List_p node = fileOpenList;
    while (node) {
        SYS_File_t* file = static_cast<SYS_File_t*>(node->data);
        // The next node is fetched before the close, because SYS_FileClose frees the current one.
        node = node->next;
        if (handler && file->handler != handler)
            continue;
        SYS_LOG(2, "[file]", "still open at shutdown, closed: \"%s\"\n", file->name ? file->name : "");
        SYS_FileClose(file);
    }
}

void SYS_FileDone(void)
{
    /* The memory manager's shutdown hands every block back, so nothing of the layer may
     * survive it: files still open are closed (those read from packs first, so that every
     * pack is free to go and closes its own file), then every mount is released. */
    closeLeftOpen(&SYS_FileHandlerPack);
    SYS_FileUnmountAll();
    closeLeftOpen(nullptr);
    errClear();
}

int SYS_FileUnmountAll(void)
{
    // Packs are released before directories, and the result is the sum of what the two calls
    // return.
    int held = sysFilePackUnmountAll();
    held += sysFileDirUnmountAll();
    return held;
}

/* ---- name index ---------------------------------------------------------------- */

uint32_t sysFileNameHash(const char* name)
{
    uint32_t h = 2166136261u; /* FNV-1a */
    // Bytes are read as unsigned, so characters above 127 hash the same whether or not char is
    // signed. An empty name yields the start value unchanged.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p; p++) {
        h ^= *p;
        h *= 16777619u;
    }
    return h;
}

// Builds an open-addressing hash table over count names that stay with the caller and are fetched
// by position through names(ctx, i). Lookups need the same names in the same positions. Returns -1
// when count is too large or memory runs out.
int sysFileIndexBuild(SYS_FileIndex_t* index, uint32_t count, const char* (*names)(void*, uint32_t), void* ctx)
{
    *index = SYS_FileIndex_t{0, nullptr, nullptr};
    if (count == 0)
        return 0;
    // The capacity is a power of two, so a mask can replace the modulo, and at least twice the
    // count: 10 names need 20 and get 32 slots. At least half the slots thus stay empty, which is
    // what ends the probing loops. The 2ull keeps the doubling from wrapping in 32 bits.
    uint32_t capacity = 16;
    while (capacity < count * 2ull && capacity < (1u << 31))
        capacity <<= 1;
    // Reached with more than 2^30 names, for which even 2^31 slots are too few.
    if (capacity < count * 2ull)
        return -1;
    // Slot value 0 means empty, so the table relies on SYS_MemGet returning zeroed memory.
    index->slots = static_cast<uint32_t*>(SYS_MemGet(capacity * sizeof(uint32_t), "file: name index"));
    index->hashes = static_cast<uint32_t*>(SYS_MemGet(count * sizeof(uint32_t), "file: name hashes"));
    if (!index->slots || !index->hashes) {
        sysFileIndexFree(index);
        return -1;
    }
    // Set once both arrays exist; until then the index reads as empty to sysFileIndexFind.
    index->capacity = capacity;
    const uint32_t mask = capacity - 1;
    for (uint32_t i = 0; i < count; i++) {
        const char* name = names(ctx, i);
        uint32_t h = sysFileNameHash(name);
        index->hashes[i] = h;
        // Linear probing: a taken slot sends the search to the next one, and the mask wraps it
        // around. With 16 slots, slot 15 is followed by (15 + 1) & 15 = 0.
        for (uint32_t s = h & mask;; s = (s + 1) & mask) {
            uint32_t at = index->slots[s];
            if (at == 0) {
                // Positions are stored plus one to keep 0 free as the empty mark; name 0 is stored
                // as 1.
                index->slots[s] = i + 1;
                break;
            }
            /* the first position of a repeated name wins, as in a front-to-back scan */
            if (index->hashes[at - 1] == h && std::strcmp(names(ctx, at - 1), name) == 0)
                break;
        }
    }
    return 0;
}

// Returns the position of the name, or -1. The hash must come from sysFileNameHash on the same
// name, since it selects the first slot to probe.
long sysFileIndexFind(const SYS_FileIndex_t* index, const char* name, uint32_t hash,
                      const char* (*names)(void*, uint32_t), void* ctx)
{
    // An empty index has no slot array, and its mask would wrap to all ones.
    if (index->capacity == 0)
        return -1;
    const uint32_t mask = index->capacity - 1;
    for (uint32_t s = hash & mask;; s = (s + 1) & mask) {
        uint32_t at = index->slots[s];
        // An empty slot proves the name absent: building would have put it here, and single names
        // are never taken out again.
        if (at == 0)
            return -1;
        // Comparing the stored hashes first avoids fetching and comparing most names that merely
        // share a probe path.
        if (index->hashes[at - 1] == hash && std::strcmp(names(ctx, at - 1), name) == 0)
            return at - 1;
    }
}

void sysFileIndexFree(SYS_FileIndex_t* index)
{
    SYS_MemFree(&index->slots);
    SYS_MemFree(&index->hashes);
    // Capacity 0 makes later lookups answer -1 instead of touching the freed arrays.
    index->capacity = 0;
}

/* ---- paths --------------------------------------------------------------------- */

/* The separator of the platform: a name written with "\" still works. */
static void toNativeSeparators(char* text)
{
    for (char* p = text; *p; p++)
        if (*p == '\\')
            *p = SYS_PATH_SEP;
}

/* The directory part of the program path, "." when it has none. */
static std::string commandLineDir()
{
    std::string path = sysPlatCommandLineProgram();
    toNativeSeparators(path.data());
    // "bin/tool" gives "bin", "tool" gives ".", and "/tool" gives an empty string, to which
    // callers add the separator to reach the root.
    size_t cut = path.rfind(SYS_PATH_SEP);
    if (cut == std::string::npos)
        return ".";
    return path.substr(0, cut);
}

/* The first command-line entry is whatever the caller chose: relative to a directory the
 * program may since have left, a link, a bare name found through PATH, or nothing. The
 * file the system is really running says where the program and its data lie. */
std::string sysFileProgramDir(const char* selfLink)
{
    std::string path;
    // A link that cannot be read, or a target that is not an absolute path, falls back to the
    // command line. The absolute path also guarantees that the rfind below finds a separator.
    if (!sysPlatReadLink(selfLink, &path) || path[0] != SYS_PATH_SEP)
        return commandLineDir();
    return path.substr(0, path.rfind(SYS_PATH_SEP)); /* "" for a program in the root */
}

static std::string homeDir()
{
    // The first variable that is set and not empty wins; with none usable, the program's directory
    // stands in for home.
    for (const char* var : {"HOME", "HOMEDRIVE", "HOMEPATH", "USERPROFILE"}) {
        const char* v = getenv(var);
        if (v && *v) {
            if (v[0] == SYS_PATH_SEP && v[1] == 0)
                continue; /* a bare root counts as not set */
            return v;
        }
    }
    return commandLineDir();
}

void SYS_PathSetHomeBase(const char* name)
{
    // The pointer is kept, not the text, so the string must outlive its use by SYS_PathGet. Null
    // is allowed and counts as an empty folder name.
    fileHomeBase = name;
}

// Returns a new string that the caller releases with SYS_MemFree, or null. Nothing is created or
// checked on disk here.
char* SYS_PathGet(int kind, const char* name)
{
    errClear();
    // A null name yields the directory itself with a trailing separator.
    if (!name)
        name = "";
    const char sep = SYS_PATH_SEP;
    std::string home = homeDir();
    std::string result;
    switch (kind) {
    case SYS_PATH_SYSTEM_DIR: result = sysPlatProgramDir() + sep + name; break;
    case SYS_PATH_HOME_DIR: result = home + sep + name; break;
    case SYS_PATH_HOME_CFGDIR:
        // With home "/home/u", the default base and the name "a.cfg" this gives
        // "/home/u/.tarvolin/config/a.cfg".
        result = home + sep + (fileHomeBase ? fileHomeBase : "") + sep + "config" + sep + name;
        break;
    case SYS_PATH_DESKTOP: result = sysPlatDesktopDir(home) + sep + name; break;
    case SYS_PATH_TMP: result = sysPlatTempDir() + sep + name; break;
    case SYS_PATH_USER_CONFIG: {
        const std::string dir = sysPlatUserConfigDir();
        SYS_BAIL_IF(dir.empty(), SYS_ERR_NOT_FOUND, nullptr);
        result = dir + sep + name;
        break;
    }
    // Kind 0 returns null without setting an error, unlike an unknown kind.
    case 0: return nullptr;
    default: SYS_BAIL(SYS_ERR_ARGUMENT, nullptr);
    }
    char* text = SYS_StrDup(result.c_str());
    SYS_BAIL_IF(!text, SYS_ERR_NO_MEMORY, nullptr);
    // Converted last, so backslashes from the name, the environment or the base folder are all
    // covered.
    toNativeSeparators(text);
    return text;
}

FILE* SYS_FileCreateNew(const char* path, const char* modeOf)
{
    if (!path || !*path) {
        // Failure is reported through errno here, as with the C library's own calls, not through
        // the layer's error code.
        errno = EINVAL;
        return nullptr;
    }
    /* names as given: both systems take "/", and "\\" is a name's own character here */
    return sysPlatFileCreateNew(path, modeOf);
}

int SYS_FileReplace(const char* temp, const char* target)
{
    if (!temp || !target || !*temp || !*target) {
        errno = EINVAL;
        return -1;
    }
    return sysPlatFileReplace(temp, target);
}

bool SYS_FileIsTerminal(FILE* stream)
{
    return stream && sysPlatIsTerminal(stream);
}

unsigned long SYS_ProcessId(void)
{
    return sysPlatProcessId();
}

// Returns 0 or 1 and creates missing parents by recursion. For "a/b/c" with nothing there, the
// calls go down to "a", which is made first, then "a/b", then "a/b/c".
int SYS_MkDir(const char* path)
{
    if (!path || !*path)
        return 1;
    std::string native(path);
    toNativeSeparators(native.data());
    const int made = sysPlatMkDir(native.c_str());
    // A result of 1 means that a parent is missing; another non-zero result cannot be helped by
    // creating one.
    if (made != 1)
        return made == 0 ? 0 : 1;
    /* a parent is missing: make it, then try once more */
    std::string parent(native);
    // Without this, cutting "a/b/" at its last separator would give "a/b", the same directory, and
    // not its parent "a". The size test keeps a lone root.
    while (parent.size() > 1 && parent.back() == SYS_PATH_SEP)
        parent.pop_back(); /* "a/b/" */
    size_t cut = parent.rfind(SYS_PATH_SEP);
    // No separator, or just the leading one, leaves no parent to create. This also ends the
    // recursion, as each parent is shorter than its path.
    if (cut == std::string::npos || cut == 0)
        return 1;
    parent.resize(cut);
    if (SYS_MkDir(parent.c_str()) != 0)
        return 1;
    sysPlatMkDir(native.c_str());
    return 0;
}

// Fills *result with the sorted matches. No match is a success with a count of 0, and that result
// still has to go to SYS_GlobFree. If memory runs out while the list is built, -1 is returned and
// *result holds the entries made so far, to be freed the same way.
int SYS_Glob(const char* pattern, SYS_Glob_t** result)
{
    errClear();
    if (result)
        *result = nullptr;
    SYS_BAIL_IF(!pattern || !result || !*pattern, SYS_ERR_ARGUMENT, -1);
    SYS_Glob_t* glob = static_cast<SYS_Glob_t*>(SYS_MemGet(sizeof(SYS_Glob_t), "SYS_Glob: result"));
    SYS_BAIL_IF(!glob, SYS_ERR_NO_MEMORY, -1);
    *result = glob;

    std::string filter(pattern);
    toNativeSeparators(filter.data());
    SYS_LOG(sysFileSeverity(), "[file]", "[glob] filter: %s\n", filter.c_str());

    // "data\*.txt" on a system with "/" splits into base "data/" and match "*.txt". Without a
    // separator base stays empty and "." is searched, so results carry no "./" in front.
    size_t cut = filter.rfind(SYS_PATH_SEP);
    std::string base = cut == std::string::npos ? std::string() : filter.substr(0, cut + 1);
    std::string match = cut == std::string::npos ? filter : filter.substr(cut + 1);
    std::string dir = base.empty() ? std::string(".") : base;

    /* Like a find-first search, "nothing to search" covers a missing directory and a
     * pattern that matches no name at all, "." and ".." included. */
    std::vector<std::string> found;
    sysPlatGlob(dir, match, found);
    std::vector<std::string> names;
    // Counted before "." and ".." are dropped, so the log can tell a search that met nothing from
    // one that met just those two.
    size_t raw = found.size();
    for (std::string& n : found)
        if (n != "." && n != "..")
            names.push_back(std::move(n));
    if (raw == 0) {
        SYS_LOG(sysFileSeverity(), "[file]", "[glob] !!! FindFirstFile returned with NULL.\n");
        return 0;
    }
    SYS_LOG(sysFileSeverity(), "[file]", "[glob] %d file(s) found.\n", static_cast<int>(names.size()));
    if (names.empty())
        return 0;
    SYS_LOG(sysFileSeverity(), "[file]", "[glob] base: %s\n", base.c_str());

    /* directory order is arbitrary here; sorted names keep listings reproducible */
    std::sort(names.begin(), names.end());
    glob->names = static_cast<char**>(SYS_MemGet(names.size() * sizeof(char*), "SYS_Glob: list"));
    SYS_BAIL_IF(!glob->names, SYS_ERR_NO_MEMORY, -1);
    for (const std::string& n : names) {
        std::string full = base + n;
        char* copy = static_cast<char*>(SYS_MemGet(full.size() + 1, "SYS_Glob: entry"));
        SYS_BAIL_IF(!copy, SYS_ERR_NO_MEMORY, -1);
        std::memcpy(copy, full.c_str(), full.size() + 1);
        glob->names[glob->count] = copy;
        SYS_LOG(sysFileSeverity(), "[file]", "[glob] entry %d: %s\n", static_cast<int>(glob->count), copy);
        // Raised after the entry is stored, so SYS_GlobFree visits filled entries even when a
        // later allocation fails.
        glob->count++;
    }
    return 0;
}

int SYS_GlobFree(SYS_Glob_t** result)
{
    errClear();
    SYS_BAIL_IF(!result || !*result, SYS_ERR_ARGUMENT, -1);
    SYS_Glob_t* glob = *result;
    // Entries go first, then the array that holds them, then the record; the other order would
    // read freed memory.
    for (uint32_t i = 0; i < glob->count; i++)
        SYS_MemFree(&glob->names[i]);
    SYS_MemFree(&glob->names);
    SYS_MemFree(&glob);
    *result = nullptr;
    return 0;
}
