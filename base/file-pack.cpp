/* file-pack.cpp - the third handler of the file layer: pack archives.
 *
 * A pack is "TVLP", the entry count, the catalog offset, the entries' stored bytes and,
 * last, the catalog as one Z block. Mounting reads the catalog once; an entry's content
 * is loaded whole on its first open and served from memory. Every offset and length
 * taken from the file is checked against the file's real size before it is used.
 */
#include <cstring>
#include <string>

#include <zlib.h>

#include "base/file-internal.h"
#include "base/sys_bail.h"
#include "base/sys_list.h"
#include "base/sys_log.h"
#include "base/sys_mem.h"
#include "base/sys_str.h"

struct Pack;

/* Catalog entry; the first seven fields are the pack format's entry record. */
struct PackEntry {
    uint32_t stored;   /* bytes in the data area */
    uint32_t size;     /* content size */
    uint32_t position; /* read position, shared by every open file of the entry */
    uint32_t offset;   /* file position of the stored bytes */
    uint8_t flags;
    char* name;
    uint8_t* content; /* none until first opened */
    /* bookkeeping */
    uint32_t users;        /* open files on this entry */
    const char* fault;     /* none, or why the entry's place in the file is wrong (found at mount) */
    const char* loadFault; /* none, or why the last load failed */
    Pack* pack;
};

struct Pack {
    char* name;
    SYS_File_t* file; /* open for as long as the pack is mounted */
    uint32_t count;
    PackEntry* entries;
    /* bookkeeping */
    SYS_FileIndex_t index;
    uint32_t fileSize;
    uint32_t catalogOffset;
    uint32_t catalogSize;
    uint32_t catalogUsed;
};

/* Mounted packs, newest first. */
static SYS_List_p packList = nullptr;
static std::string packFault;

const char* SYS_FilePackLastFault(void)
{
    return packFault.c_str();
}

static uint32_t le32(const uint8_t* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

static const char* packEntryName(void* ctx, uint32_t i)
{
    return static_cast<Pack*>(ctx)->entries[i].name;
}

/* Reads length bytes at offset from the pack; false unless all of them are there. */
static bool packReadAt(Pack* pack, uint32_t offset, void* out, uint32_t length)
{
    if (static_cast<uint64_t>(offset) + length > pack->fileSize)
        return false;
    if (SYS_FileSeek(pack->file, offset) != 0)
        return false;
    return length == 0 || SYS_FileRead(pack->file, out, length) == static_cast<long>(length);
}

/* Largest output a zlib stream of n bytes can inflate to (deflate tops out near 1032:1). */
static uint64_t inflateBound(uint32_t n)
{
    return static_cast<uint64_t>(n) * 1032u + 64u;
}

static void packFree(Pack* pack)
{
    for (uint32_t i = 0; i < pack->count; i++) {
        PackEntry& e = pack->entries[i];
        SYS_MemFree(&e.content);
        SYS_MemFree(&e.name);
    }
    SYS_MemFree(&pack->entries);
    sysFileIndexFree(&pack->index);
    if (pack->file)
        SYS_FileClose(pack->file);
    SYS_MemFree(&pack->name);
    SYS_MemFree(&pack);
}

static int mountFail(Pack* pack, int code, const std::string& why)
{
    packFault = why;
    if (pack)
        packFree(pack);
    SYS_BAIL(code, -1);
}

/* A Z block of nothing (which SYS_ZUncompress does not take): 0 when its CRC matches
 * and its stream inflates to no bytes, else the code SYS_ZUncompress would give. */
static int checkEmptyZBlock(const uint8_t* block, uint32_t length)
{
    if (length < SYS_ZBLOCK_HEADER)
        return SYS_ERR_DAMAGED;
    const uint32_t csize = le32(block + 4);
    const uint8_t* stream = block + SYS_ZBLOCK_HEADER;
    if (csize == 0 || csize > length - SYS_ZBLOCK_HEADER ||
        static_cast<uint32_t>(crc32(0, stream, csize)) != le32(block + 8))
        return SYS_ERR_DAMAGED;
    uint8_t sink[64];
    z_stream zs{};
    zs.next_in = const_cast<Bytef*>(stream);
    zs.avail_in = csize;
    zs.next_out = sink;
    zs.avail_out = sizeof(sink);
    int z = inflateInit(&zs);
    if (z == Z_OK)
        z = inflate(&zs, Z_FINISH);
    const bool empty = z == Z_STREAM_END && zs.total_out == 0 && zs.avail_in == 0;
    inflateEnd(&zs);
    return empty ? 0 : SYS_ERR_ZLIB;
}

/* The catalog's bytes, uncompressed, into *out (none and 0 for an empty catalog). */
static int packReadCatalog(Pack* pack, uint8_t** out, uint32_t* outLength)
{
    *out = nullptr;
    *outLength = 0;
    const uint32_t length = pack->fileSize - pack->catalogOffset;
    SYS_BAIL_IF_DO(length < SYS_ZBLOCK_HEADER, SYS_ERR_DAMAGED, -1,
                   packFault = "catalog is shorter than a Z block header");
    uint8_t* buffer = static_cast<uint8_t*>(SYS_MemGet(length, "pack: tree buffer"));
    SYS_BAIL_IF_DO(!buffer, SYS_ERR_NO_MEMORY, -1, packFault = "out of memory");
    SYS_BAIL_IF_DO(!packReadAt(pack, pack->catalogOffset, buffer, length), SYS_ERR_DAMAGED, -1, SYS_MemFree(&buffer);
                   packFault = "catalog cannot be read");
    const uint8_t* block = buffer;

    int rc = 0;
    const uint32_t usize = le32(block), csize = le32(block + 4);
    if (csize > length - SYS_ZBLOCK_HEADER) {
        packFault = "catalog Z block runs past the end of the file";
        errSetLastError(SYS_ERR_DAMAGED);
        rc = -1;
    } else if (usize == 0) {
        /* an empty catalog: the block must still be sound, but there is nothing to keep */
        int code = checkEmptyZBlock(block, length);
        if (code) {
            packFault =
                code == SYS_ERR_ZLIB ? "catalog Z block does not inflate to its size" : "catalog Z block CRC mismatch";
            errSetLastError(code);
            rc = -1;
        }
    } else if (SYS_ZUncompress(block, length, out, outLength) != 0) {
        int code = errGetLastError();
        packFault = code == SYS_ERR_ZLIB        ? "catalog Z block does not inflate to its size"
                    : code == SYS_ERR_NO_MEMORY ? "out of memory"
                                                : "catalog Z block CRC mismatch or bad sizes";
        errSetLastError(code ? code : SYS_ERR_DAMAGED);
        rc = -1;
    }
    SYS_MemFree(&buffer);
    return rc;
}

/* Checks an entry's place in the file and, for a Z block, reads its content size. */
static void packCheckEntry(Pack* pack, PackEntry& e)
{
    if (static_cast<uint64_t>(e.offset) + e.stored > pack->fileSize) {
        /* nothing of it can be served: no caller should size a buffer after it */
        e.fault = "stored bytes lie outside the file";
        e.size = 0;
        return;
    }
    if (!(e.flags & SYS_PACK_FLAG_Z)) {
        e.size = e.stored;
        return;
    }
    uint8_t head[SYS_ZBLOCK_HEADER];
    if (e.stored < SYS_ZBLOCK_HEADER || !packReadAt(pack, e.offset, head, SYS_ZBLOCK_HEADER)) {
        e.fault = "Z block is shorter than its header";
        e.size = 0;
        return;
    }
    e.size = le32(head);
    const uint32_t csize = le32(head + 4);
    if (csize > e.stored - SYS_ZBLOCK_HEADER) {
        e.fault = "Z block runs past its stored length";
        e.size = 0;
    } else if (e.size > inflateBound(csize)) {
        e.fault = "Z block claims more than its stream can hold";
        e.size = 0;
    }
}

int SYS_FilePackOpen_pack(const char* name)
{
    errClear();
    packFault.clear();
    if (!name)
        return mountFail(nullptr, SYS_ERR_ARGUMENT, "no name");
    if (SYS_FileHandlerRegular.exists(name) != 0)
        return mountFail(nullptr, SYS_ERR_NOT_FOUND, "no such file");

    SYS_File_t* file = SYS_FileOpen(name, SYS_FILE_READ);
    if (!file) {
        int code = errGetLastError();
        return mountFail(nullptr, code ? code : SYS_ERR_OPEN, "cannot be opened");
    }
    Pack* pack = static_cast<Pack*>(SYS_MemGet(sizeof(Pack), "pack: tree list"));
    if (!pack) {
        SYS_FileClose(file);
        return mountFail(nullptr, SYS_ERR_NO_MEMORY, "out of memory");
    }
    pack->file = file;
    pack->fileSize = file->size;
    /* Entries are read once, whole, at scattered offsets: a stream buffer in between
     * would only add a copy and a second read per entry. */
    if (file->handler == &SYS_FileHandlerRegular)
        setvbuf(static_cast<FILE*>(file->stream), nullptr, _IONBF, 0);

    uint8_t header[SYS_PACK_HEADER];
    if (pack->fileSize < SYS_PACK_HEADER || !packReadAt(pack, 0, header, SYS_PACK_HEADER))
        return mountFail(pack, SYS_ERR_NOT_PACK, "header is truncated");
    if (std::memcmp(header, SYS_PACK_MAGIC, 4) != 0)
        return mountFail(pack, SYS_ERR_NOT_PACK, "wrong magic");
    const uint32_t count = le32(header + 4);
    pack->catalogOffset = le32(header + 8);

    const int sev = sysFileSeverity();
    SYS_LOG(sev, "[file-pack]", "%s\n", name);
    SYS_LOG(sev, "[file-pack]", " - number of entrys: %d\n", static_cast<int>(count));
    SYS_LOG(sev, "[file-pack]", " - catalog's offset: %u\n", pack->catalogOffset);

    if (pack->fileSize == UINT32_MAX)
        return mountFail(pack, SYS_ERR_NOT_PACK, "file is too large for a pack");
    if (pack->catalogOffset < SYS_PACK_HEADER || pack->catalogOffset > pack->fileSize)
        return mountFail(pack, SYS_ERR_NOT_PACK,
                         "catalog offset " + std::to_string(pack->catalogOffset) + " is outside the file (size " +
                             std::to_string(pack->fileSize) + ")");

    pack->name = SYS_StrDup(name);
    if (!pack->name)
        return mountFail(pack, SYS_ERR_NO_MEMORY, "out of memory");

    uint8_t* catalog = nullptr;
    uint32_t catalogSize = 0;
    if (packReadCatalog(pack, &catalog, &catalogSize) != 0) {
        int code = errGetLastError();
        return mountFail(pack, code, packFault);
    }
    pack->catalogSize = catalogSize;

    /* Each record takes at least its fixed part: a count the catalog cannot hold is
     * refused before anything is allocated for it. */
    if (static_cast<uint64_t>(count) * SYS_PACK_RECORD > catalogSize) {
        SYS_MemFree(&catalog);
        return mountFail(pack, SYS_ERR_DAMAGED,
                         "catalog holds " + std::to_string(catalogSize) + " bytes, too few for " +
                             std::to_string(count) + " entries");
    }
    if (count) {
        pack->entries = static_cast<PackEntry*>(SYS_MemGet(count * sizeof(PackEntry), "list"));
        if (!pack->entries) {
            SYS_MemFree(&catalog);
            return mountFail(pack, SYS_ERR_NO_MEMORY, "out of memory");
        }
    }

    SYS_LOG(sev, "[file-pack]", " - files:\n");
    uint32_t at = 0;
    for (uint32_t i = 0; i < count; i++) {
        if (catalogSize - at < SYS_PACK_RECORD) {
            SYS_MemFree(&catalog);
            return mountFail(pack, SYS_ERR_DAMAGED,
                             "catalog ends inside record " + std::to_string(i) + " of " + std::to_string(count));
        }
        const uint8_t* r = catalog + at;
        const uint32_t nameLength = r[9] | (r[10] << 8);
        if (nameLength > catalogSize - at - SYS_PACK_RECORD) {
            SYS_MemFree(&catalog);
            return mountFail(pack, SYS_ERR_DAMAGED,
                             "name length " + std::to_string(nameLength) + " of record " + std::to_string(i) +
                                 " runs past the catalog");
        }
        PackEntry& e = pack->entries[i];
        e.name = static_cast<char*>(SYS_MemGet(nameLength + 1, "pack: name"));
        if (!e.name) {
            SYS_MemFree(&catalog);
            return mountFail(pack, SYS_ERR_NO_MEMORY, "out of memory");
        }
        pack->count = i + 1; /* from here on packFree releases this entry too */
        std::memcpy(e.name, r + SYS_PACK_RECORD, nameLength);
        e.stored = le32(r);
        e.offset = le32(r + 4);
        e.flags = r[8];
        e.pack = pack;
        packCheckEntry(pack, e);
        SYS_LOG(sev, "[file-pack]", "    - %s\n", e.name);
        at += SYS_PACK_RECORD + nameLength;
    }
    pack->catalogUsed = at;
    SYS_MemFree(&catalog);

    SYS_List_p list = nullptr;
    if (sysFileIndexBuild(&pack->index, pack->count, packEntryName, pack) != 0 ||
        !(list = SYS_ListAddFirst(packList, pack)))
        return mountFail(pack, SYS_ERR_NO_MEMORY, "out of memory");
    packList = list;
    return 0;
}

/* Newest pack first and, inside a pack, the first record of that name in catalog
 * order; the index gives that record without walking the catalog. */
static PackEntry* packFind(const char* name)
{
    if (!name || !packList)
        return nullptr;
    const uint32_t hash = sysFileNameHash(name);
    for (SYS_List_p node = packList; node; node = node->next) {
        Pack* pack = static_cast<Pack*>(node->data);
        long at = sysFileIndexFind(&pack->index, name, hash, packEntryName, pack);
        if (at >= 0)
            return &pack->entries[at];
    }
    return nullptr;
}

/* Loads the entry's content; on failure the entry stays without it. */
static void packLoad(PackEntry* e)
{
    Pack* pack = e->pack;
    e->loadFault = nullptr;
    if (e->fault)
        return;
    if (!(e->flags & SYS_PACK_FLAG_Z)) {
        /* one byte at least, so that an empty entry has content too */
        uint8_t* buffer = static_cast<uint8_t*>(SYS_MemGet(e->size ? e->size : 1, "open: buffer"));
        if (!buffer)
            return;
        if (!packReadAt(pack, e->offset, buffer, e->size)) {
            SYS_MemFree(&buffer);
            e->loadFault = "stored bytes cannot be read";
            return;
        }
        e->content = buffer;
        return;
    }
    uint8_t* tmp = static_cast<uint8_t*>(SYS_MemGet(e->stored, "open: tmp buffer"));
    if (!tmp)
        return;
    if (!packReadAt(pack, e->offset, tmp, e->stored)) {
        SYS_MemFree(&tmp);
        e->loadFault = "stored bytes cannot be read";
        return;
    }
    uint8_t* data = nullptr;
    uint32_t length = 0;
    if (e->size == 0) {
        /* an empty file compressed: one byte of content, as for empty plain entries */
        int code = checkEmptyZBlock(tmp, e->stored);
        if (code == 0)
            e->content = static_cast<uint8_t*>(SYS_MemGet(1, "open: buffer"));
        else
            e->loadFault =
                code == SYS_ERR_ZLIB ? "Z block does not inflate to its size" : "Z block CRC mismatch or bad sizes";
    } else if (SYS_ZUncompress(tmp, e->stored, &data, &length) == 0 && length == e->size) {
        e->content = data;
    } else {
        int code = errGetLastError();
        SYS_MemFree(&data);
        e->loadFault =
            code == SYS_ERR_ZLIB ? "Z block does not inflate to its size" : "Z block CRC mismatch or bad sizes";
    }
    SYS_MemFree(&tmp);
}

static int packOpen(SYS_File_t* file)
{
    SYS_BAIL_IF(file->mode & (SYS_FILE_WRITE | SYS_FILE_APPEND), SYS_ERR_NOT_SUPPORTED, -1);
    PackEntry* e = file->data ? static_cast<PackEntry*>(file->data) : packFind(file->name);
    SYS_BAIL_IF(!e, SYS_ERR_NOT_FOUND, -1);
    if (!e->content)
        packLoad(e);
    e->position = 0;
    e->users++;
    file->stream = e->pack->file;
    file->data = e;
    file->size = e->size;
    return 0;
}

static PackEntry* entryOf(SYS_File_t* file)
{
    return static_cast<PackEntry*>(file->data);
}

static int packSeek(SYS_File_t* file, long position)
{
    PackEntry* e = entryOf(file);
    if (position >= 0 && static_cast<unsigned long>(position) <= e->size)
        e->position = static_cast<uint32_t>(position);
    else
        e->position = e->size ? e->size - 1 : 0; /* beyond the end lands on the last byte */
    return 0;
}

static long packRead(SYS_File_t* file, void* buffer, size_t length)
{
    PackEntry* e = entryOf(file);
    SYS_BAIL_IF(!e->content, SYS_ERR_NOT_FOUND, -1);
    size_t n = e->size - e->position;
    if (length < n)
        n = length;
    if (n)
        std::memcpy(buffer, e->content + e->position, n);
    e->position += static_cast<uint32_t>(n);
    return static_cast<long>(n);
}

/* A line with its end: the line feed (and a carriage return before it) stay. */
static char* packGets(SYS_File_t* file, char* buffer, size_t size)
{
    SYS_BAIL_IF(!buffer || size == 0, SYS_ERR_ARGUMENT, nullptr);
    PackEntry* e = entryOf(file);
    SYS_BAIL_IF(!e->content, SYS_ERR_NOT_FOUND, nullptr);
    if (e->position >= e->size)
        return nullptr;
    std::memset(buffer, 0, size);
    size_t n = e->size - e->position;
    if (size - 1 < n)
        n = size - 1;
    const uint8_t* from = e->content + e->position;
    if (const void* lf = std::memchr(from, '\n', n))
        n = static_cast<const uint8_t*>(lf) - from + 1;
    std::memcpy(buffer, from, n);
    e->position += static_cast<uint32_t>(n);
    return buffer;
}

static int packPuts(SYS_File_t*, const char*)
{
    SYS_BAIL(SYS_ERR_NOT_SUPPORTED, -1);
}

static int packWrite(SYS_File_t*, const void*, size_t)
{
    SYS_BAIL(SYS_ERR_NOT_SUPPORTED, -1);
}

static long packTell(SYS_File_t* file)
{
    return entryOf(file)->position;
}

static void packClose(SYS_File_t* file)
{
    PackEntry* e = entryOf(file);
    if (!e)
        return;
    if (e->users)
        e->users--;
    if (e->users == 0)
        SYS_MemFree(&e->content);
    file->stream = nullptr;
}

static int packExists(const char* name)
{
    if (packFind(name))
        return 0;
    SYS_BAIL(SYS_ERR_NOT_FOUND, -1);
}

static long packSize(const char* name)
{
    if (PackEntry* e = packFind(name))
        return e->size;
    SYS_BAIL(SYS_ERR_NOT_FOUND, -1);
}

/* ---- inspection and unmounting ---------------------------------------------------- */

void* SYS_FilePackFind(const char* name)
{
    for (SYS_List_p node = packList; node && name; node = node->next)
        if (std::strcmp(static_cast<Pack*>(node->data)->name, name) == 0)
            return node->data;
    return nullptr;
}

int SYS_FilePackInfo(void* handle, SYS_FilePackInfo_t* info)
{
    Pack* pack = static_cast<Pack*>(handle);
    if (!pack || !info)
        return -1;
    *info = SYS_FilePackInfo_t{pack->name,          pack->fileSize,    pack->count,
                               pack->catalogOffset, pack->catalogSize, pack->catalogUsed};
    return 0;
}

int SYS_FilePackEntry(void* handle, uint32_t index, SYS_FilePackEntryInfo_t* info)
{
    Pack* pack = static_cast<Pack*>(handle);
    if (!pack || !info || index >= pack->count)
        return -1;
    const PackEntry& e = pack->entries[index];
    *info = SYS_FilePackEntryInfo_t{e.name, e.stored, e.size, e.offset, e.flags, e.fault ? e.fault : e.loadFault};
    return 0;
}

SYS_File_t* SYS_FilePackOpenEntry(void* handle, uint32_t index)
{
    errClear();
    Pack* pack = static_cast<Pack*>(handle);
    SYS_BAIL_IF(!pack || index >= pack->count, SYS_ERR_ARGUMENT, nullptr);
    PackEntry& e = pack->entries[index];
    return sysFileOpenWith(&SYS_FileHandlerPack, e.name, SYS_FILE_READ, &e);
}

int sysFilePackUnmountAll(void)
{
    int held = 0;
    SYS_List_p node = packList;
    while (node) {
        Pack* pack = static_cast<Pack*>(node->data);
        node = node->next;
        bool used = false;
        for (uint32_t i = 0; i < pack->count && !used; i++)
            used = pack->entries[i].users != 0;
        if (used) {
            held++;
            continue;
        }
        packList = SYS_ListDelItem(packList, pack);
        packFree(pack);
    }
    errClear();
    return held;
}

const SYS_FileHandler_t SYS_FileHandlerPack = {
    "Pack handler", SYS_FilePackOpen_pack,
    packOpen,       packSeek,
    packRead,       packGets,
    packPuts,       packWrite,
    packTell,       packClose,
    packExists,     packSize,
};
