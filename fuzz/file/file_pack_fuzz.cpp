/* file_pack_fuzz.cpp - pack bytes in: mount them, then open and read every entry
 * (whole, by lines, after seeks) through the pack handler, and unmount again.
 *
 * The catalog and compressed entries are Z blocks with a CRC, which would turn away
 * nearly every mutation before the catalog's records are parsed. The input's last byte
 * is therefore a control byte, not part of the pack: bit 1 says the bytes from the
 * catalog offset on are the catalog's records in the clear, which the harness
 * compresses into the Z block; bit 0 clear has every Z block's CRC made to match, bit 0
 * set leaves them as they are and checks that a wrong one is refused. Nothing tracked
 * may be left once the pack is unmounted.
 */
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>
#include <zlib.h>

#include "base/file-internal.h"
#include "base/sys_file.h"
#include "base/sys_log.h"
#include "base/sys_mem.h"
#include "base/sys_str.h"
#include "fuzz/support/tracked.h"

namespace {

std::string packPath()
{
    const char* tmp = getenv("TMPDIR");
    return std::string(tmp && *tmp ? tmp : "/tmp") + "/tvl-fuzz-pack-" + std::to_string(getpid()) + ".dat";
}

uint32_t le32(const uint8_t* p)
{
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

void put32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; i++)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}

/* The Z block at the start of bytes [at, end): whether its CRC field matches its
 * stream; with fix, makes it match. False when the header or stream does not fit. */
bool zBlockCrc(std::vector<uint8_t>& b, uint64_t at, uint64_t end, bool fix, bool* matches)
{
    if (end > b.size() || at > end || end - at < SYS_ZBLOCK_HEADER)
        return false;
    const uint32_t csize = le32(&b[at + 4]);
    if (csize > end - at - SYS_ZBLOCK_HEADER)
        return false;
    const uint32_t crc = static_cast<uint32_t>(crc32(0, &b[at + SYS_ZBLOCK_HEADER], csize));
    if (fix)
        put32(&b[at + 8], crc);
    *matches = le32(&b[at + 8]) == crc;
    return true;
}

/* The catalog's records in the clear, as far as zlib gets with them. */
std::vector<uint8_t> inflateCatalog(const std::vector<uint8_t>& b, uint32_t at)
{
    std::vector<uint8_t> out;
    const uint32_t usize = le32(&b[at]), csize = le32(&b[at + 4]);
    if (usize == 0 || usize > (1u << 20) || csize > b.size() - at - SYS_ZBLOCK_HEADER)
        return out;
    out.resize(usize);
    uLongf got = usize;
    if (uncompress(out.data(), &got, &b[at + SYS_ZBLOCK_HEADER], csize) != Z_OK)
        got = 0;
    out.resize(got);
    return out;
}

/* Builds the pack file from the input; says where the catalog CRC was left wrong. */
std::vector<uint8_t> buildPack(const uint8_t* data, size_t size, uint8_t control, bool* badCatalog)
{
    std::vector<uint8_t> b(data, data + size);
    *badCatalog = false;
    if (b.size() < SYS_PACK_HEADER)
        return b;
    const uint32_t at = le32(&b[8]);
    if (at < SYS_PACK_HEADER || at > b.size())
        return b;
    if (control & 2) {
        uint8_t* block = nullptr;
        uint32_t length = 0;
        if (at == b.size() || SYS_ZCompress(&b[at], static_cast<uint32_t>(b.size() - at), &block, &length) != 0)
            return b;
        b.resize(at);
        b.insert(b.end(), block, block + length);
        SYS_MemFree(&block);
    }
    const bool fix = !(control & 1);
    bool matches = true;
    if (!zBlockCrc(b, at, b.size(), fix, &matches))
        return b;
    *badCatalog = !matches;
    if (!fix)
        return b;
    /* The entries' blocks, found as the mount will find them. */
    const std::vector<uint8_t> catalog = inflateCatalog(b, at);
    const uint32_t count = le32(&b[4]);
    size_t r = 0;
    for (uint32_t i = 0; i < count && catalog.size() - r >= SYS_PACK_RECORD; i++) {
        const uint8_t* rec = &catalog[r];
        const uint32_t nameLength = rec[9] | rec[10] << 8;
        if (nameLength > catalog.size() - r - SYS_PACK_RECORD)
            break;
        const uint64_t offset = le32(rec + 4), stored = le32(rec);
        if (rec[8] & SYS_PACK_FLAG_Z)
            zBlockCrc(b, offset, offset + stored, true, &matches);
        r += SYS_PACK_RECORD + nameLength;
    }
    return b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = packPath();
    if (size == 0)
        return 0;
    const uint8_t control = data[size - 1];
    bool badCatalog = false;
    std::vector<uint8_t> bytes = buildPack(data, size - 1, control, &badCatalog);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return 0;
    if (!bytes.empty())
        std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);

    const FuzzTracked tracked;
    const int mounted = SYS_FilePackOpen_pack(path.c_str());
    if (mounted == 0 && badCatalog)
        std::abort(); /* a catalog with a wrong CRC was taken */
    if (mounted == 0) {
        void* pack = SYS_FilePackFind(path.c_str());
        SYS_FilePackInfo_t info;
        SYS_FilePackInfo(pack, &info);
        std::vector<uint8_t> buffer;
        char line[64];
        for (uint32_t i = 0; i < info.count; i++) {
            SYS_FilePackEntryInfo_t e;
            SYS_FilePackEntry(pack, i, &e);
            bool matches = true;
            const bool badBlock =
                (e.flags & SYS_PACK_FLAG_Z) && !e.fault &&
                zBlockCrc(bytes, e.offset, static_cast<uint64_t>(e.offset) + e.stored, false, &matches) && !matches;
            /* by name, as the layer would find it; never through the disk handler */
            SYS_FileHandlerPack.exists(e.name);
            SYS_FileHandlerPack.size(e.name);
            SYS_File_t* a = SYS_FilePackOpenEntry(pack, i);
            if (!a)
                continue;
            SYS_File_t* b = SYS_FilePackOpenEntry(pack, i); /* shares the entry */
            buffer.resize(4096);
            const long first = SYS_FileRead(a, buffer.data(), buffer.size());
            if (badBlock && first >= 0)
                std::abort(); /* an entry with a wrong CRC was served */
            while (SYS_FileRead(a, buffer.data(), buffer.size()) > 0) {}
            SYS_FileSeek(a, a->size / 2);
            while (SYS_FileGetStr(a, line, sizeof(line))) {}
            SYS_FileSeek(a, static_cast<long>(a->size) + 5);
            SYS_FileRead(a, buffer.data(), buffer.size());
            SYS_FileWrite(a, "x", 1);
            if (b)
                SYS_FileClose(b);
            SYS_FileTell(a);
            SYS_FileClose(a);
        }
    }
    errGetLastError();
    SYS_FileUnmountAll();
    tracked.expectBack("pack mount, reads and unmount");
    std::remove(path.c_str());
    return 0;
}
