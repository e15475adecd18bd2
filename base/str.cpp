/* str.cpp - string helpers and Z blocks (compressed blocks over zlib).
 *
 * The text helpers are shared by the configuration reader, the file layer and the XML
 * reader. A Z block is {uncompressed size, compressed size, CRC-32 of the compressed
 * bytes} as 32-bit little-endian words, followed by a zlib stream; packs and packed
 * textures store it, so the layout is fixed.
 */
#include "base/sys_err.h"
#include "base/sys_mem.h"
#include "base/sys_str.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

std::atomic<int> zLevel{SYS_ZLEVEL_DEFAULT};

/* The most output deflate can encode per input byte is 258 bytes per 2 bits of a
 * repeated match, i.e. 1032:1; a header claiming more cannot be honest, and believing
 * it would let a few bytes of input ask for gigabytes. */
constexpr uint64_t kMaxInflateRatio = 1032;

void putLE32(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}

uint32_t getLE32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

} // namespace

/* ------------------------------------------------------------------ text helpers */

char* SYS_TrimLeft(char* text)
{
    if (!text)
        return nullptr;
    size_t skip = 0;
    while (text[skip] == ' ')
        skip++;
    if (skip)
        memmove(text, text + skip, strlen(text + skip) + 1);
    return text;
}

char* SYS_Trim(char* text)
{
    if (!SYS_TrimLeft(text))
        return nullptr;
    size_t len = strlen(text);
    /* the trailing pass never removes the first character */
    while (len > 1 && text[len - 1] == ' ')
        text[--len] = 0;
    return text;
}

char* SYS_StrSwap(char* text, char character, char replacement)
{
    if (!text)
        return nullptr;
    for (char* p = text; *p; p++) {
        if (*p == character) {
            *p = replacement;
            if (!replacement)
                break;
        }
    }
    return text;
}

char* SYS_StrRep(const char* text, const char* search, const char* replacement)
{
    errClear();
    SYS_BAIL_IF(!text || !search || !replacement, SYS_ERR_ARGUMENT, nullptr);
    const size_t len = strlen(text);
    const size_t slen = strlen(search);
    const size_t rlen = strlen(replacement);

    /* Overlapping hits are counted, so the buffer is never too small. */
    size_t count = 0;
    if (slen)
        for (const char* p = strstr(text, search); p; p = strstr(p + 1, search))
            count++;
    SYS_BAIL_IF(rlen && count > (SIZE_MAX - len - 1) / rlen, SYS_ERR_NO_MEMORY, nullptr);
    char* out = static_cast<char*>(SYS_MemGet(len + rlen * count + 1, "SYS_StrRep: new buffer"));
    SYS_BAIL_IF(!out, SYS_ERR_NO_MEMORY, nullptr);
    if (!slen) {
        memcpy(out, text, len);
        return out;
    }
    char* o = out;
    const char* p = text;
    for (const char* hit = strstr(p, search); hit; hit = strstr(p, search)) {
        memcpy(o, p, static_cast<size_t>(hit - p));
        o += hit - p;
        memcpy(o, replacement, rlen);
        o += rlen;
        p = hit + slen;
    }
    memcpy(o, p, strlen(p)); /* the block is zero-filled: the terminator is there */
    return out;
}

char* SYS_StrLwr(char* text)
{
    if (!text)
        return nullptr;
    for (char* p = text; *p; p++)
        if (*p >= 'A' && *p <= 'Z')
            *p = static_cast<char>(*p - 'A' + 'a');
    return text;
}

char* SYS_StrUpr(char* text)
{
    if (!text)
        return nullptr;
    for (char* p = text; *p; p++)
        if (*p >= 'a' && *p <= 'z')
            *p = static_cast<char>(*p - 'a' + 'A');
    return text;
}

int SYS_Items(const char* text, char separator)
{
    if (!text)
        return 0;
    int n = 0;
    for (const char* p = text; *p; p++)
        if (*p == separator)
            n++;
    return n;
}

char* SYS_Cut(const char* text, char* out, char separator, int index)
{
    if (!text || !out || !separator)
        return nullptr;
    /* out may be text itself: the write position never passes the read position. */
    int seen = 0;
    size_t o = 0;
    for (size_t i = 0; text[i]; i++) {
        const char c = text[i];
        if (c == separator)
            seen++;
        if (seen >= index && c != separator)
            out[o++] = c;
        if (seen >= index && text[i + 1] == separator)
            break;
    }
    out[o] = 0;
    return out;
}

namespace {

/* The field in a tracked copy the size of the text; the caller releases it. */
char* cutCopy(const char* text, char separator, int index)
{
    char* tmp = static_cast<char*>(SYS_MemGet(strlen(text) + 1, "SYS_Cut: tmp"));
    SYS_BAIL_IF(!tmp, SYS_ERR_NO_MEMORY, nullptr);
    if (!SYS_Cut(text, tmp, separator, index))
        tmp[0] = 0;
    return tmp;
}

} // namespace

int SYS_Cuti(const char* text, char separator, int index)
{
    if (!text)
        return 0;
    char* tmp = cutCopy(text, separator, index);
    if (!tmp)
        return 0;
    const int v = static_cast<int>(strtol(tmp, nullptr, 10));
    SYS_MemFree(&tmp);
    return v;
}

unsigned int SYS_Cutu(const char* text, char separator, int index)
{
    if (!text)
        return 0;
    char* tmp = cutCopy(text, separator, index);
    if (!tmp)
        return 0;
    const unsigned int v = static_cast<unsigned int>(strtoul(tmp, nullptr, 10));
    SYS_MemFree(&tmp);
    return v;
}

float SYS_Cutf(const char* text, char separator, int index)
{
    if (!text)
        return 0.0f;
    char* tmp = cutCopy(text, separator, index);
    if (!tmp)
        return 0.0f;
    const float v = strtof(tmp, nullptr);
    SYS_MemFree(&tmp);
    return v;
}

char* SYS_Str2Uri(const char* text, char* out)
{
    if (!text || !out)
        return nullptr;
    static const char hex[] = "0123456789ABCDEF";
    char* o = out;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; p++) {
        const unsigned char c = *p;
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.') {
            *o++ = static_cast<char>(c);
        } else {
            *o++ = '%';
            *o++ = hex[c >> 4];
            *o++ = hex[c & 15];
        }
    }
    *o = 0;
    return out;
}

char* SYS_Uri2Str(const char* text, char* out)
{
    if (!text || !out)
        return nullptr;
    /* digits 0-9, anything else counts as an upper-case letter (c - 55) */
    auto digit = [](unsigned char c) { return c >= '0' && c <= '9' ? c - '0' : c - 55; };
    size_t o = 0;
    for (size_t i = 0; text[i];) {
        if (text[i] == '%' && text[i + 1] && text[i + 2]) {
            const int v =
                digit(static_cast<unsigned char>(text[i + 1])) * 16 + digit(static_cast<unsigned char>(text[i + 2]));
            out[o++] = static_cast<char>(static_cast<unsigned char>(v));
            i += 3;
        } else {
            out[o++] = text[i++];
        }
    }
    out[o] = 0;
    return out;
}

/* ------------------------------------------------------------------ Z blocks */

int SYS_ZSetCompLevel(int level)
{
    errClear();
    SYS_BAIL_IF(level < 0 || level > 9, SYS_ERR_RANGE, -1);
    zLevel.store(level);
    return 0;
}

uint32_t SYS_ZCrc32(const void* data, uint32_t length)
{
    errClear();
    SYS_BAIL_IF(!data || !length, SYS_ERR_ARGUMENT, 0xFFFFFFFFu);
    return static_cast<uint32_t>(crc32(0, static_cast<const Bytef*>(data), length));
}

uint32_t SYS_ZAdler(const void* data, uint32_t length)
{
    errClear();
    SYS_BAIL_IF(!data || !length, SYS_ERR_ARGUMENT, 0xFFFFFFFFu);
    return static_cast<uint32_t>(adler32(1, static_cast<const Bytef*>(data), length));
}

int SYS_ZCompress(const void* data, uint32_t length, uint8_t** block, uint32_t* blockLength)
{
    errClear();
    SYS_BAIL_IF(!data || !length || !block || !blockLength, SYS_ERR_ARGUMENT, -1);
    z_stream zs{};
    SYS_BAIL_IF(deflateInit2(&zs, zLevel.load(), Z_DEFLATED, 15, 9, Z_DEFAULT_STRATEGY) != Z_OK, SYS_ERR_ZLIB, -1);
    /* Room for the whole stream, so the finishing call can always complete it.
     * deflateBound alone falls short at level 0 with memory level 9 on zlib before 1.3
     * (11 bytes for a 12-byte stream of one byte); compressBound covers that case. */
    const uLong bound = std::max(deflateBound(&zs, length), compressBound(length));
    SYS_BAIL_IF_DO(bound > 0xFFFFFFFFu - SYS_ZBLOCK_HEADER, SYS_ERR_ARGUMENT, -1, deflateEnd(&zs));
    uint8_t* tmp = static_cast<uint8_t*>(SYS_MemGet(bound, "z compress tmp"));
    SYS_BAIL_IF_DO(!tmp, SYS_ERR_NO_MEMORY, -1, deflateEnd(&zs));
    zs.next_in = static_cast<Bytef*>(const_cast<void*>(data));
    zs.avail_in = length;
    zs.next_out = tmp;
    zs.avail_out = static_cast<uInt>(bound);
    int rc = Z_OK;
    while (zs.avail_in && rc == Z_OK)
        rc = deflate(&zs, Z_NO_FLUSH);
    rc = deflate(&zs, Z_FINISH);
    const uint32_t clen = static_cast<uint32_t>(zs.total_out);
    deflateEnd(&zs);
    SYS_BAIL_IF_DO(rc != Z_STREAM_END, SYS_ERR_ZLIB, -1, SYS_MemFree(&tmp));

    uint8_t* out = static_cast<uint8_t*>(SYS_MemGet(SYS_ZBLOCK_HEADER + static_cast<size_t>(clen), "z compress"));
    SYS_BAIL_IF_DO(!out, SYS_ERR_NO_MEMORY, -1, SYS_MemFree(&tmp));
    putLE32(out, length);
    putLE32(out + 4, clen);
    putLE32(out + 8, static_cast<uint32_t>(crc32(0, tmp, clen)));
    memcpy(out + SYS_ZBLOCK_HEADER, tmp, clen);
    SYS_MemFree(&tmp);
    *block = out;
    *blockLength = SYS_ZBLOCK_HEADER + clen;
    return 0;
}

int SYS_ZUncompress(const void* block, uint32_t blockLength, uint8_t** data, uint32_t* dataLength)
{
    errClear();
    SYS_BAIL_IF(!block || !data || !dataLength, SYS_ERR_ARGUMENT, -1);
    *data = nullptr;
    const uint8_t* b = static_cast<const uint8_t*>(block);
    /* Every size of the header is checked against the bytes really present, and the
     * claimed output against what deflate could possibly produce from them. */
    SYS_BAIL_IF(blockLength < SYS_ZBLOCK_HEADER, SYS_ERR_DAMAGED, -1);
    const uint32_t ulen = getLE32(b);
    const uint32_t clen = getLE32(b + 4);
    const uint32_t crc = getLE32(b + 8);
    const uint8_t* stream = b + SYS_ZBLOCK_HEADER;
    SYS_BAIL_IF(clen == 0 || clen > blockLength - SYS_ZBLOCK_HEADER || ulen == 0 ||
                    ulen > static_cast<uint64_t>(clen) * kMaxInflateRatio,
                SYS_ERR_DAMAGED, -1);
    SYS_BAIL_IF(static_cast<uint32_t>(crc32(0, stream, clen)) != crc, SYS_ERR_DAMAGED, -1);

    uint8_t* out = static_cast<uint8_t*>(SYS_MemGet(ulen, "z uncompress"));
    SYS_BAIL_IF(!out, SYS_ERR_NO_MEMORY, -1);
    z_stream zs{};
    zs.next_in = const_cast<Bytef*>(stream);
    zs.avail_in = clen;
    zs.next_out = out;
    zs.avail_out = ulen;
    int rc = inflateInit(&zs);
    if (rc == Z_OK) {
        while (zs.avail_in && rc == Z_OK)
            rc = inflate(&zs, Z_SYNC_FLUSH);
        /* The stream must end exactly at both sizes of the header: a stream that ends
         * early would otherwise hand back zeros as data. */
        const bool whole = rc == Z_STREAM_END && zs.avail_out == 0 && zs.avail_in == 0;
        inflateEnd(&zs);
        if (whole) {
            *data = out;
            *dataLength = ulen;
            return 0;
        }
    }
    SYS_MemFree(&out);
    *data = nullptr;
    SYS_BAIL(SYS_ERR_ZLIB, -1);
}
