/* pack_builder.h - writes pack archives byte by byte for the file-layer tests, with
 * hooks to damage them on purpose.
 */
#ifndef TVL_TESTS_FILE_PACK_BUILDER_H
#define TVL_TESTS_FILE_PACK_BUILDER_H

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <zlib.h>

#include "base/sys_mem.h"
#include "base/sys_str.h"

namespace packtest {

using Bytes = std::vector<uint8_t>;

// Builds an archive in memory: a 12-byte header, each entry's data in order, then a compressed
// catalog that says where the data lies. build() drives it, with zblock() compressing flagged
// entries and the catalog, and the little-endian helpers writing the numbers. Options bends the
// catalog or the count while building, and Layout reports positions so that a test can alter the
// finished bytes before writeFile() stores them.
inline void putLE32(uint8_t* p, uint32_t v)
{
    p[0] = v & 0xff;
    p[1] = (v >> 8) & 0xff;
    p[2] = (v >> 16) & 0xff;
    p[3] = v >> 24;
}

inline uint32_t getLE32(const uint8_t* p)
{
    // The top byte is widened to unsigned before the shift, because 0x80 or more shifted by 24 as
    // an int would reach the sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

/* A Z block of data through the library; an empty input gets an empty zlib stream. */
inline Bytes zblock(const std::string& data)
{
    // Built by hand with three little-endian words ahead of the stream: uncompressed size 0,
    // stream length, and the CRC-32 of the compressed bytes rather than of the data.
    if (data.empty()) {
        uint8_t stream[32];
        uLongf length = sizeof(stream);
        compress2(stream, &length, nullptr, 0, 9);
        Bytes b(12 + length);
        putLE32(b.data(), 0);
        putLE32(b.data() + 4, static_cast<uint32_t>(length));
        putLE32(b.data() + 8, static_cast<uint32_t>(crc32(0, stream, static_cast<uInt>(length))));
        std::memcpy(b.data() + 12, stream, length);
        return b;
    }
    uint8_t* block = nullptr;
    uint32_t length = 0;
    if (SYS_ZCompress(data.data(), static_cast<uint32_t>(data.size()), &block, &length) != 0)
        return {};
    // The block belongs to the SYS allocator, so it is copied out and released here.
    Bytes b(block, block + length);
    SYS_MemFree(&block);
    return b;
}

struct Entry {
    std::string name;
    std::string content;
    bool z = false;
};

/* Where things landed, so that tests can damage them. */
struct Layout {
    std::vector<uint32_t> offsets; /* data offset of each entry */
    std::vector<uint32_t> stored;
    uint32_t catalogOffset = 0;
};

struct Options {
    // Wider than 32 bits so that every header value, 0 and 0xFFFFFFFF included, can be forced
    // while -1 stays free as the marker.
    int64_t count = -1;                               /* header's entry count; -1: the real one */
    std::function<void(Bytes& catalog)> catalog = {}; /* edits the uncompressed catalog */
};

inline Bytes build(const std::vector<Entry>& entries, Layout* layout = nullptr, const Options& opt = {})
{
    Bytes pack(12, 0);
    std::memcpy(pack.data(), "TVLP", 4);
    Bytes catalog;
    Layout l;
    for (const Entry& e : entries) {
        Bytes stored = e.z ? zblock(e.content) : Bytes(e.content.begin(), e.content.end());
        // Catalog record: stored size, offset from the start of the pack, compression flag, 16-bit
        // name length, then the name without a terminator. A plain 5-byte first entry gets offset
        // 12, and the next one 17.
        uint8_t rec[11];
        putLE32(rec, static_cast<uint32_t>(stored.size()));
        putLE32(rec + 4, static_cast<uint32_t>(pack.size()));
        rec[8] = e.z ? 1 : 0;
        rec[9] = e.name.size() & 0xff;
        rec[10] = (e.name.size() >> 8) & 0xff;
        l.offsets.push_back(static_cast<uint32_t>(pack.size()));
        l.stored.push_back(static_cast<uint32_t>(stored.size()));
        catalog.insert(catalog.end(), rec, rec + 11);
        catalog.insert(catalog.end(), e.name.begin(), e.name.end());
        pack.insert(pack.end(), stored.begin(), stored.end());
    }
    // Runs before compression, so the edited catalog still ends up in a block made from the edited
    // bytes.
    if (opt.catalog)
        opt.catalog(catalog);
    l.catalogOffset = static_cast<uint32_t>(pack.size());
    Bytes cat = zblock(std::string(catalog.begin(), catalog.end()));
    pack.insert(pack.end(), cat.begin(), cat.end());
    // The header is filled in last because the catalog's offset is known only once all data has
    // been appended.
    putLE32(pack.data() + 4, opt.count >= 0 ? static_cast<uint32_t>(opt.count) : static_cast<uint32_t>(entries.size()));
    putLE32(pack.data() + 8, l.catalogOffset);
    if (layout)
        *layout = l;
    return pack;
}

inline bool writeFile(const std::string& path, const Bytes& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first in the test so that the file is closed even after a short write, and a
    // failed final flush also counts.
    return std::fclose(f) == 0 && ok;
}

inline bool writeFile(const std::string& path, const std::string& text)
{
    return writeFile(path, Bytes(text.begin(), text.end()));
}

inline Bytes readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

} // namespace packtest

#endif
