/* file-dir.cpp - the second handler of the file layer: directory packs. A mounted
 * directory is listed once, recursively; its files are then opened by their names
 * relative to it, as if they were entries of a pack.
 */
#include <cstring>
#include <string>
#include <vector>

#include "base/file-internal.h"
#include "base/platform-internal.h"
#include "base/sys_bail.h"
#include "base/sys_list.h"
#include "base/sys_log.h"
#include "base/sys_mem.h"

// Serves files of mounted directories by their relative names. A mount walks the tree once and
// keeps the names in a DirPack with a hash index, and dirList holds these packs. Lookups search
// that listing, not the disk, so a file created after the mount is not found. Opening turns the
// entry found back into a disk path and hands it to the regular handler, whose operations then do
// the reading and writing.
struct DirEntry {
    char* name; /* relative to the mounted directory, "/" between parts */
    uint32_t size;
};

// Owns its strings, entries and index. The index stores positions in entries, so the array must
// keep its order once the index is built.
struct DirPack {
    char* name; /* the directory as mounted */
    uint32_t count;
    DirEntry* entries;
    SYS_FileIndex_t index;
};

/* Mounted directories, newest first. */
static SYS_List_p dirList = nullptr;

static const char* dirEntryName(void* ctx, uint32_t i)
{
    return static_cast<DirPack*>(ctx)->entries[i].name;
}

// Also takes a half-built pack: count covers only entries whose name was stored. This relies on
// SYS_MemGet handing out zeroed memory.
static void dirFree(DirPack* dir)
{
    for (uint32_t i = 0; i < dir->count; i++)
        SYS_MemFree(&dir->entries[i].name);
    SYS_MemFree(&dir->entries);
    sysFileIndexFree(&dir->index);
    SYS_MemFree(&dir->name);
    SYS_MemFree(&dir);
}

/* Lists path (a directory) into out, names relative to the mount point. Only real
 * directories are descended into, so a link back to a parent cannot loop. */
static int SYS_FileMapDir(const std::string& path, size_t rootLength,
                          std::vector<std::pair<std::string, uint32_t>>& out)
{
    SYS_Glob_t* glob = nullptr;
    std::string pattern = path + SYS_PATH_SEP + "*";
    if (SYS_Glob(pattern.c_str(), &glob) != 0) {
        if (glob)
            SYS_GlobFree(&glob);
        return -1;
    }
    // A failure in any subdirectory ends the loop and fails the whole listing, but the glob is
    // still released below.
    int result = 0;
    for (uint32_t i = 0; i < glob->count && result == 0; i++) {
        const char* full = glob->names[i];
        SysPlatStat st;
        if (sysPlatStat(full, false, &st) != 0)
            continue;
        if (st.kind == SYS_PLAT_DIR) {
            result = SYS_FileMapDir(full, rootLength, out);
            continue;
        }
        // A link is looked at again through its target. One to a file is listed; one to a
        // directory arrives here as SYS_PLAT_DIR and is dropped by the next test.
        if (st.kind == SYS_PLAT_LINK && sysPlatStat(full, true, &st) != 0)
            continue;
        if (st.kind != SYS_PLAT_FILE)
            continue;
        uint32_t size = st.size > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(st.size);
        // With root "data", rootLength is 5, so "data/maps/a.txt" is stored as "maps/a.txt".
        out.emplace_back(std::string(full + rootLength), size);
    }
    SYS_GlobFree(&glob);
    return result;
}

int SYS_FilePackOpen_dir(const char* name)
{
    errClear();
    if (!name || !*name)
        return -1;
    SysPlatStat st;
    if (sysPlatStat(name, true, &st) != 0 || st.kind != SYS_PLAT_DIR)
        return -1;
    // Mounting the same name again succeeds without a new listing and leaves the search order as
    // it was.
    for (SYS_List_p node = dirList; node; node = node->next)
        if (std::strcmp(static_cast<DirPack*>(node->data)->name, name) == 0)
            return 0;

    SYS_LOG(sysFileSeverity(), "[file-dir]", "open new pack: %s\n", name);

    std::string root(name);
    // Trailing separators go so that root.size() + 1 skips exactly one; a lone "/" is kept.
    while (root.size() > 1 && root.back() == SYS_PATH_SEP)
        root.pop_back();
    std::vector<std::pair<std::string, uint32_t>> found;
    if (SYS_FileMapDir(root, root.size() + 1, found) != 0)
        return -1;

    DirPack* dir = static_cast<DirPack*>(SYS_MemGet(sizeof(DirPack), "dir pack"));
    SYS_BAIL_IF(!dir, SYS_ERR_NO_MEMORY, -1);
    dir->name = SYS_StrDup(name);
    // An empty directory still mounts, with entries left null and count 0.
    if (!found.empty())
        dir->entries = static_cast<DirEntry*>(SYS_MemGet(found.size() * sizeof(DirEntry), "dir pack: entries"));
    SYS_BAIL_IF_DO(!dir->name || (!found.empty() && !dir->entries), SYS_ERR_NO_MEMORY, -1, dirFree(dir));
    for (const auto& [rel, size] : found) {
        DirEntry& e = dir->entries[dir->count];
        e.name = SYS_StrDup(rel.c_str());
        SYS_BAIL_IF_DO(!e.name, SYS_ERR_NO_MEMORY, -1, dirFree(dir));
        e.size = size;
        // Raised only once the name is held, so a failed copy above leaves dirFree just the
        // finished entries.
        dir->count++;
    }
    SYS_List_p list = nullptr;
    // The index reads names through dir, so it comes after the entries are filled. dirList changes
    // only when both steps succeed.
    SYS_BAIL_IF_DO(sysFileIndexBuild(&dir->index, dir->count, dirEntryName, dir) != 0 ||
                       !(list = SYS_ListAddFirst(dirList, dir)),
                   SYS_ERR_NO_MEMORY, -1, dirFree(dir));
    dirList = list;
    return 0;
}

/* The entry of that name, newest directory first; its directory through dirOut. */
static DirEntry* SYS_FileFind(const char* name, DirPack** dirOut)
{
    if (!name || !dirList)
        return nullptr;
    uint32_t hash = sysFileNameHash(name);
    for (SYS_List_p node = dirList; node; node = node->next) {
        DirPack* dir = static_cast<DirPack*>(node->data);
        long at = sysFileIndexFind(&dir->index, name, hash, dirEntryName, dir);
        if (at >= 0) {
            if (dirOut)
                *dirOut = dir;
            return &dir->entries[at];
        }
    }
    return nullptr;
}

static std::string realPath(const DirPack* dir, const DirEntry* entry)
{
    return std::string(dir->name) + SYS_PATH_SEP + entry->name;
}

static int SYS_FileOpen_dir(SYS_File_t* file)
{
    DirPack* dir = nullptr;
    DirEntry* entry = SYS_FileFind(file->name, &dir);
    SYS_BAIL_IF(!entry, SYS_ERR_NOT_FOUND, -1);
    std::string path = realPath(dir, entry);
    SYS_LOG(sysFileSeverity(), "[file-dir]", "[SYS_FileOpen_dir] open : %s -> %s\n", file->name, path.c_str());
    return sysFileRegOpenPath(file, path.c_str());
}

static int dirExists(const char* name)
{
    return SYS_FileFind(name, nullptr) ? 0 : -1;
}

// Measures the file on disk at each call instead of returning the size noted at mount.
static long dirSize(const char* name)
{
    DirPack* dir = nullptr;
    DirEntry* entry = SYS_FileFind(name, &dir);
    if (!entry)
        return -1;
    return sysFileRegSizeOf(realPath(dir, entry).c_str());
}

int sysFileDirUnmountAll(void)
{
    /* files opened through a directory pack are disk files: nothing refers back here */
    for (SYS_List_p node = dirList; node; node = node->next) {
        DirPack* dir = static_cast<DirPack*>(node->data);
        dirFree(dir);
    }
    // The nodes go last because the loop still reads node->next after freeing that node's pack.
    if (dirList)
        SYS_ListRemove(dirList);
    dirList = nullptr;
    return 0;
}

const SYS_FileHandler_t SYS_FileHandlerDir = {
    "Dir pack handler", SYS_FilePackOpen_dir, SYS_FileOpen_dir, sysFileRegSeek,  sysFileRegRead, sysFileRegGets,
    sysFileRegPuts,     sysFileRegWrite,      sysFileRegTell,   sysFileRegClose, dirExists,      dirSize,
};
