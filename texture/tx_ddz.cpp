/* tx_ddz.cpp - packed DDS ("FTX") filter of the texture loader: DXT mip levels stored
 * raw or as Z blocks, kept as blocks for the GL or decoded to pixels; written from
 * bitmaps the DDS reader kept compressed.
 */
#include <cstring>

#include "texture/tx_int.h"

namespace {

const uint32_t kMagicFtx = TX_FOURCC('F', 'T', 'X', ' ');
const uint32_t kMagicDdz = TX_FOURCC('D', 'D', 'Z', ' ');

/* One level record: its stored length and where its bytes start. */
struct Record {
    int64_t length; /* L of the file: <= 0 raw (-L bytes), > 0 a Z block of L bytes */
    uint64_t data;
    uint64_t bytes;
};

bool readRecord(const uint8_t* buffer, uint32_t size, uint64_t offset, Record* r)
{
    if (offset + 4 > size)
        return false;
    r->length = txRdS32(buffer + offset);
    r->bytes = static_cast<uint64_t>(r->length < 0 ? -r->length : r->length);
    r->data = offset + 4;
    return r->data + r->bytes <= size;
}

/* The level's DXT blocks: a copy of raw bytes or the unpacked Z block. The unpacked
 * size may not exceed what the level's blocks need (a lying header costs nothing). */
uint8_t* levelBlocks(const uint8_t* buffer, const Record& r, uint64_t maxBytes, const char* tag, uint32_t* outSize)
{
    if (r.length <= 0) {
        SYS_BAIL_IF(r.bytes == 0 || r.bytes > maxBytes, TX_ERR_TOO_SHORT, nullptr);
        auto* p = static_cast<uint8_t*>(SYS_MemGet(static_cast<size_t>(r.bytes), tag));
        SYS_BAIL_IF(!p, SYS_ERR_NO_MEMORY, nullptr);
        std::memcpy(p, buffer + r.data, static_cast<size_t>(r.bytes));
        *outSize = static_cast<uint32_t>(r.bytes);
        return p;
    }
    SYS_BAIL_IF(r.bytes < SYS_ZBLOCK_HEADER || txRd32(buffer + r.data) > maxBytes, TX_ERR_TOO_SHORT, nullptr);
    uint8_t* out = nullptr;
    uint32_t outLen = 0;
    if (SYS_ZUncompress(buffer + r.data, static_cast<uint32_t>(r.bytes), &out, &outLen) != 0) {
        const int code = errGetLastError();
        SYS_MemFree(&out);
        SYS_BAIL(code ? code : SYS_ERR_DAMAGED, nullptr);
    }
    *outSize = outLen;
    return out;
}

/* A Z block inflates to at most about 1032 times its length: level 0's blocks, however
 * stored, need the file to hold at least that share of them. (A level stored without
 * blocks costs no bytes, so this is what keeps such a header from claiming any size.) */
constexpr uint64_t kMaxInflate = 1032;

/* A zero-filled decoded level of w x h pixels, at least 64 bytes. */
uint8_t* zeroLevel(int32_t w, int32_t h, int32_t bits, uint32_t* size)
{
    const uint64_t bytes = static_cast<uint64_t>(w) * static_cast<uint64_t>(h) * static_cast<uint32_t>(bits) / 8;
    *size = 0;
    uint32_t out = static_cast<uint32_t>(bytes);
    if (out < 64)
        out = 64;
    auto* p = static_cast<uint8_t*>(SYS_MemGet(out, "ddzRead: bitmap (mipmap, decompress)"));
    *size = p ? out : 0;
    return p;
}

} // namespace

int32_t ddzCheck(const uint8_t* buffer, uint32_t size)
{
    if (size < 4)
        return TX_ERR_UNKNOWN_FORMAT;
    const uint32_t m = txRd32(buffer);
    return m == kMagicFtx || m == kMagicDdz ? 0 : TX_ERR_UNKNOWN_FORMAT;
}

txBitmap* ddzRead(const uint8_t* buffer, uint32_t size)
{
    SYS_BAIL_IF(size < 14, TX_ERR_TOO_SHORT, nullptr);
    const int32_t width = txRdS16(buffer + 4);
    const int32_t height = txRdS16(buffer + 6);
    const uint32_t fourcc = txRd32(buffer + 8);
    int32_t levels = txRdS16(buffer + 12);
    SYS_BAIL_IF(levels <= 0, TX_ERR_UNKNOWN_FORMAT, nullptr);
    if (levels > TX_MAX_LEVELS)
        levels = TX_MAX_LEVELS;
    const txDxtFormat format = txDxtFormatOf(fourcc);
    const int32_t bits = format.bits, subtype = format.subtype;
    const uint32_t blockBytes = format.blockBytes;
    const auto decoder = format.decoder;
    if (!txCheckPicture(width, height, 32, size - 14, [&](uint64_t w, uint64_t h) {
            return txAtLeast((w + 3) / 4 * ((h + 3) / 4) * blockBytes, kMaxInflate);
        }))
        return nullptr;
    txBitmap* b = txNewBitmap("ddsRead: struct");
    if (!b)
        return nullptr;
    b->width = width;
    b->height = height;
    b->bits = bits;
    b->levels = levels;
    TXDBG("[TL][ddz] DDZ: %s\n", txCurrentName());
    TXDBG("[TL][ddz]  size: %dx%d bits: %d (%s)\n", width, height, bits, txFourccName(fourcc));
    TXDBG("[TL][ddz]  mipmap level: %d\n", levels);
    TXDBG("[TL][ddz]  size: %d\n", static_cast<int>(size - 14));
    const int32_t drop = txLevelsToDrop(levels);
    b->width >>= drop;
    b->height >>= drop;
    const bool keep = txParam(TX_PARAM_KEEP_PACKED) != 0 && decoder && txParam(subtype) != 0;
    TXDBG("[TL][ddz]  decode: %s\n", keep ? "no" : "yes");

    uint64_t offset = 14;
    int32_t w = width, h = height;
    for (int32_t i = 0; i < levels; i++) {
        if (w < 1)
            w = 1;
        if (h < 1)
            h = 1;
        const uint64_t need = static_cast<uint64_t>((w + 3) / 4) * static_cast<uint64_t>((h + 3) / 4) * blockBytes;
        Record r;
        if (!readRecord(buffer, size, offset, &r)) {
            /* A level record that runs past the end of the file. */
            txDiscard(&b);
            SYS_BAIL(TX_ERR_TOO_SHORT, nullptr);
        }
        if (i >= drop) {
            const int32_t l = i - drop;
            if (r.length == 0) {
                /* A level stored without blocks: kept it stays empty, decoded it stays
                 * zero (pixel buffers are zero-filled). */
                SYS_BAIL_IF_DO(!keep && !(b->image[l] = zeroLevel(w, h, bits, &b->imagesize[l])), SYS_ERR_NO_MEMORY,
                               nullptr, txDiscard(&b));
            } else if (keep) {
                uint32_t got = 0;
                b->image[l] = levelBlocks(buffer, r, need, "ddzRead: dec.nocomp.", &got);
                if (!b->image[l]) {
                    txDiscard(&b);
                    return nullptr;
                }
                b->imagesize[l] = got;
            } else {
                b->image[l] = zeroLevel(w, h, bits, &b->imagesize[l]);
                SYS_BAIL_IF_DO(!b->image[l], SYS_ERR_NO_MEMORY, nullptr, txDiscard(&b));
                if (decoder) {
                    uint32_t got = 0;
                    uint8_t* blocks = levelBlocks(buffer, r, need, "ddzRead: dec.nocomp.", &got);
                    if (!blocks || got < need) {
                        const int code = blocks ? TX_ERR_TOO_SHORT : errGetLastError();
                        SYS_MemFree(&blocks);
                        txDiscard(&b);
                        SYS_BAIL(code, nullptr);
                    }
                    decoder(blocks, b->image[l], w, h, bits, got);
                    SYS_MemFree(&blocks);
                }
            }
        }
        offset = r.data + r.bytes;
        w >>= 1;
        h >>= 1;
    }
    b->levels = levels - drop;
    if (keep) {
        b->type = TX_TYPE_S3TC;
        b->subtype = subtype;
    } else {
        b->type = TX_TYPE_RGB;
        b->subtype = bits == 24 ? TX_SUB_RGB24 : TX_SUB_RGBA32;
    }
    return b;
}

int32_t ddzWrite(const char* name, txBitmap* bitmap)
{
    SYS_BAIL_IF(bitmap->filter != TX_FILTER_DDS, TX_ERR_UNKNOWN_FORMAT, -1);
    /* Decoded pixels under a DXT header would read back as garbage. */
    SYS_BAIL_IF(bitmap->type != TX_TYPE_S3TC, TX_ERR_CANNOT_STORE, -1);
    TXDBG("[TL][ddz]  write : %s\n", name);
    TXDBG("[TL][ddz]   - size : %dx%d\n", bitmap->width, bitmap->height);
    TXDBG("[TL][ddz]   - mipmap level: %d\n", bitmap->levels);
    TXDBG("[TL][ddz]   - fourcc : %s\n", txFourccName(bitmap->fourcc));
    txOutFile out;
    SYS_BAIL_IF(!out.open(name), SYS_ERR_OPEN, -1);
    int32_t levels = bitmap->levels;
    if (levels < 0)
        levels = 0;
    if (levels > TX_MAX_LEVELS)
        levels = TX_MAX_LEVELS;
    uint8_t hdr[14];
    txWr32(hdr, kMagicFtx);
    txWr16(hdr + 4, static_cast<uint32_t>(bitmap->width));
    txWr16(hdr + 6, static_cast<uint32_t>(bitmap->height));
    txWr32(hdr + 8, bitmap->fourcc);
    txWr16(hdr + 12, static_cast<uint32_t>(levels));
    bool ok = txWriteAll(&out, hdr, sizeof hdr);
    float stored = 0.0f, total = 0.0f;
    for (int32_t i = 0; ok && i < levels; i++) {
        const uint32_t n = bitmap->image[i] ? bitmap->imagesize[i] : 0;
        TXDBG("[TL][ddz]   - level %d : ", i);
        uint8_t* block = nullptr;
        uint32_t blockLen = 0;
        uint8_t len[4];
        if (n > 0 && SYS_ZCompress(bitmap->image[i], n, &block, &blockLen) == 0 && blockLen < n) {
            txWr32(len, blockLen);
            ok = txWriteAll(&out, len, 4) && txWriteAll(&out, block, blockLen);
            if (txDebugOn())
                SYS_DbgPrintf(0, "%u -> %u (%.2f%%)\n", n, blockLen, static_cast<double>(blockLen) / n * 100.0);
            stored += static_cast<float>(blockLen);
        } else {
            txWr32(len, static_cast<uint32_t>(-static_cast<int64_t>(n)));
            ok = txWriteAll(&out, len, 4) && (n == 0 || txWriteAll(&out, bitmap->image[i], n));
            if (txDebugOn())
                SYS_DbgPrintf(0, "not compressed\n");
            stored += static_cast<float>(n);
        }
        total += static_cast<float>(n);
        SYS_MemFree(&block);
    }
    TXDBG("[TL][ddz]   - compressed : %.2f%%\n", total > 0.0f ? static_cast<double>(stored / total * 100.0f) : 0.0);
    SYS_BAIL_IF(!ok || !out.finish(), SYS_ERR_OPEN, -1);
    errClear(); /* a level that would not compress is stored raw, not an error */
    return 0;
}
