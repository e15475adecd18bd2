/* tx_png-stb.cpp - the PNG filter's codec on Windows: stb_image decodes, stb_image_write
 * encodes (deflate by zlib at the loader's level). stb does not check chunk CRCs, keeps no
 * palette and widens samples below 8 bits, so the chunks are walked here first - every
 * length against the bytes present, every CRC checked, the picture's size through
 * txCheckPicture - and stb is handed only the chunks it needs (a palette picture without
 * transparency as grey, so that its indices come back); the rows are then put back as
 * stored: packed below 8 bits, 16-bit samples most significant byte first. What comes
 * out is what libpng gives on Linux.
 */
#include <algorithm>
#include <cstring>

#include <zlib.h>

#include "texture/tx_stb-internal.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

namespace {

/* Deflate for stb_image_write: zlib at the loader's PNG level. */
unsigned char* pngDeflate(unsigned char* data, int length, int* outLength, int)
{
    int level = txParam(TX_PARAM_PNG_LEVEL);
    level = level < 0 ? 0 : level > 9 ? 9 : level;
    uLongf n = compressBound(static_cast<uLong>(length));
    auto* out = static_cast<unsigned char*>(txStbAlloc(n));
    if (!out)
        return nullptr;
    if (compress2(out, &n, data, static_cast<uLong>(length), level) != Z_OK) {
        txStbFree(out);
        return nullptr;
    }
    *outLength = static_cast<int>(n);
    return out;
}

} // namespace

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBIW_ZLIB_COMPRESS pngDeflate
#include <stb_image_write.h>

namespace {

inline uint32_t rd32be(const uint8_t* p)
{
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | p[3];
}
inline void wr32be(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; i++)
        p[i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

/* Any deflate stream inflates to at most about 1032 times its length: the file must
 * hold at least the rows' bytes over that. */
constexpr uint64_t kMaxInflate = 1032;

/* One chunk of the file, its data inside the buffer. */
struct Chunk {
    uint32_t length;
    char type[5];
    const uint8_t* data;
    bool crcOk;
};

/* The chunk at pos, or false when its header or data and CRC run past the end (pos moves
 * past it). */
bool nextChunk(const uint8_t* buffer, uint32_t size, uint32_t* pos, Chunk* c)
{
    if (size - *pos < 12)
        return false;
    const uint8_t* p = buffer + *pos;
    c->length = rd32be(p);
    if (c->length > 0x7FFFFFFFu || c->length > size - *pos - 12)
        return false;
    std::memcpy(c->type, p + 4, 4);
    c->type[4] = 0;
    c->data = p + 8;
    const uint32_t crc = static_cast<uint32_t>(crc32(0, p + 4, c->length + 4));
    c->crcOk = crc == rd32be(p + 8 + c->length);
    *pos += 12 + c->length;
    return true;
}

/* Appends a chunk with its CRC to the copy handed to stb. */
void putChunk(uint8_t* out, uint32_t* at, const char* type, const uint8_t* data, uint32_t length)
{
    uint8_t* p = out + *at;
    wr32be(p, length);
    std::memcpy(p + 4, type, 4);
    if (length)
        std::memcpy(p + 8, data, length);
    wr32be(p + 8 + length, static_cast<uint32_t>(crc32(0, p + 4, length + 4)));
    *at += 12 + length;
}

/* Whether bit depth and colour type go together. */
bool validLayout(int depth, int colour)
{
    switch (colour) {
    case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6: return depth == 8 || depth == 16;
    default: return false;
    }
}

/* Everything the reader took, freed on every way out. */
struct PngRead {
    uint8_t* copy = nullptr;
    void* pixels = nullptr;
    txBitmap* bmp = nullptr;
    ~PngRead()
    {
        SYS_MemFree(&copy);
        if (pixels)
            stbi_image_free(pixels);
        txDiscard(&bmp);
    }
};

} // namespace

const char* txPngVersion(void)
{
    return "stb_image "
           "2.27";
}

txBitmap* pngRead(const uint8_t* buffer, uint32_t size)
{
    SYS_BAIL_IF(size < 8, TX_ERR_TOO_SHORT, nullptr);
    /* Damage the codec would meet is the library's error, as on Linux. */
    constexpr int kBroken = SYS_ERR_NO_MEMORY;
    uint32_t pos = 8;
    Chunk c;
    SYS_BAIL_IF(!nextChunk(buffer, size, &pos, &c) || !c.crcOk || std::strcmp(c.type, "IHDR") != 0 || c.length != 13,
                kBroken, nullptr);
    const uint32_t width = rd32be(c.data), height = rd32be(c.data + 4);
    const int depth = c.data[8], colour = c.data[9];
    SYS_BAIL_IF(!validLayout(depth, colour) || c.data[10] != 0 || c.data[11] != 0 || c.data[12] > 1, kBroken, nullptr);
    SYS_BAIL_IF(width > TX_MAX_SIDE || height > TX_MAX_SIDE || width == 0 || height == 0, kBroken, nullptr);
    const Chunk ihdr = c;

    /* The chunks before the first IDAT, as libpng reads them before the picture. */
    const Chunk* plte = nullptr;
    Chunk plteChunk{}, trnsChunk{};
    bool keyed = false;
    for (;;) {
        SYS_BAIL_IF(!nextChunk(buffer, size, &pos, &c), kBroken, nullptr);
        const bool critical = (c.type[0] & 0x20) == 0;
        SYS_BAIL_IF(critical && !c.crcOk, kBroken, nullptr);
        if (!c.crcOk) /* an ancillary chunk with a bad CRC is left out */
            continue;
        if (std::strcmp(c.type, "IDAT") == 0)
            break;
        SYS_BAIL_IF(std::strcmp(c.type, "IEND") == 0 || std::strcmp(c.type, "IHDR") == 0, kBroken, nullptr);
        if (std::strcmp(c.type, "PLTE") == 0) {
            SYS_BAIL_IF(plte || c.length == 0 || c.length % 3 != 0 || c.length > 768, kBroken, nullptr);
            plteChunk = c;
            plte = &plteChunk;
        } else if (std::strcmp(c.type, "tRNS") == 0 && !keyed) {
            /* one the format does not allow here is ignored, as libpng does */
            const bool fits = colour == 0   ? c.length == 2
                              : colour == 2 ? c.length == 6
                              : colour == 3 ? plte && c.length > 0 && c.length <= plte->length / 3
                                            : false;
            if (fits) {
                trnsChunk = c;
                keyed = true;
            }
        } else if (critical) {
            SYS_BAIL(kBroken, nullptr); /* a critical chunk nobody knows */
        }
    }
    SYS_BAIL_IF(colour == 3 && !plte, kBroken, nullptr);
    const uint32_t firstIdat = pos - 12 - c.length;

    /* The picture as it comes out: with transparency red, green, blue and alpha at the
     * depth of the samples (8 for a palette), else the rows as stored. */
    const int outDepth = keyed && depth < 8 ? 8 : depth;
    const int outChannels = keyed ? 4 : txPngChannels(colour);
    const int bits = outDepth * outChannels;
    const uint64_t rowBytes = (static_cast<uint64_t>(width) * static_cast<uint64_t>(bits) + 7) / 8;
    const uint64_t total = rowBytes * height;
    SYS_BAIL_IF(!txCheckPicture(width, height, bits, size,
                                [&](uint64_t, uint64_t h) { return txAtLeast(rowBytes * h, kMaxInflate); }),
                errGetLastError(), nullptr);

    /* The rest of the file: IDATs, then anything up to IEND. */
    pos = firstIdat;
    bool ended = false, pastData = false;
    while (!ended) {
        SYS_BAIL_IF(!nextChunk(buffer, size, &pos, &c), kBroken, nullptr);
        const bool critical = (c.type[0] & 0x20) == 0;
        SYS_BAIL_IF(critical && !c.crcOk, kBroken, nullptr);
        if (std::strcmp(c.type, "IDAT") == 0) {
            SYS_BAIL_IF(pastData, kBroken, nullptr);
        } else if (std::strcmp(c.type, "IEND") == 0) {
            ended = true;
        } else {
            pastData = true;
            SYS_BAIL_IF(critical && c.crcOk, kBroken, nullptr);
        }
    }

    /* The copy stb reads: IHDR (a palette picture without transparency turned grey),
     * PLTE and tRNS when they count, the IDATs, IEND. */
    PngRead r;
    const uint64_t copySize =
        8 + 25 + (plte ? 12 + plte->length : 0) + (keyed ? 12 + trnsChunk.length : 0) + (pos - firstIdat);
    SYS_BAIL_IF(copySize > size + 64, kBroken, nullptr);
    r.copy = static_cast<uint8_t*>(SYS_MemGet(static_cast<size_t>(copySize), "pngRead: row"));
    SYS_BAIL_IF(!r.copy, SYS_ERR_NO_MEMORY, nullptr);
    const bool asGrey = colour == 3 && !keyed;
    uint32_t at = 8;
    std::memcpy(r.copy, buffer, 8);
    uint8_t header[13];
    std::memcpy(header, ihdr.data, 13);
    if (asGrey)
        header[9] = 0;
    putChunk(r.copy, &at, "IHDR", header, 13);
    if (plte && colour == 3 && !asGrey)
        putChunk(r.copy, &at, "PLTE", plte->data, plte->length);
    if (keyed)
        putChunk(r.copy, &at, "tRNS", trnsChunk.data, trnsChunk.length);
    for (uint32_t p = firstIdat; p < pos;) {
        nextChunk(buffer, size, &p, &c);
        /* an empty IDAT carries nothing (stb would copy its nothing from a null block) */
        if ((std::strcmp(c.type, "IDAT") == 0 && c.length > 0) || std::strcmp(c.type, "IEND") == 0)
            putChunk(r.copy, &at, c.type, c.data, c.length);
    }

    /* The inflated rows: a filter byte and the samples as stored per row, a little more
     * for the passes of an interlaced picture; stb refuses a stream that gives more. */
    const uint64_t storedRow = (static_cast<uint64_t>(width) * depth * txPngChannels(colour) + 7) / 8;
    const uint64_t inflated = 2 * (storedRow + 1) * height + 65536;
    txStbGrowLimit = static_cast<size_t>(std::max<uint64_t>(inflated, at));
    int x = 0, y = 0, n = 0;
    if (depth == 16)
        r.pixels = stbi_load_16_from_memory(r.copy, static_cast<int>(at), &x, &y, &n, 0);
    else
        r.pixels = stbi_load_from_memory(r.copy, static_cast<int>(at), &x, &y, &n, 0);
    txStbGrowLimit = SIZE_MAX;
    SYS_BAIL_IF(!r.pixels || static_cast<uint32_t>(x) != width || static_cast<uint32_t>(y) != height, kBroken, nullptr);
    SYS_MemFree(&r.copy);

    r.bmp = txNewBitmap("pngRead: struct");
    SYS_BAIL_IF(!r.bmp, SYS_ERR_NO_MEMORY, nullptr);
    r.bmp->image[0] = static_cast<uint8_t*>(SYS_MemGet(static_cast<size_t>(total), "pngRead: bitmap"));
    SYS_BAIL_IF(!r.bmp->image[0], SYS_ERR_NO_MEMORY, nullptr);
    uint8_t* out = r.bmp->image[0];
    const size_t pixelCount = static_cast<size_t>(width) * height;
    if (depth == 16) {
        /* samples come native; as stored they are most significant byte first, and a
         * grey picture with a key gains its colour channels */
        const auto* in = static_cast<const uint16_t*>(r.pixels);
        for (size_t i = 0; i < pixelCount; i++) {
            uint16_t px[4];
            if (keyed && n == 2)
                px[0] = px[1] = px[2] = in[i * 2], px[3] = in[i * 2 + 1];
            else
                for (int k = 0; k < n; k++)
                    px[k] = in[i * n + k];
            for (int k = 0; k < outChannels; k++) {
                out[(i * outChannels + k) * 2] = static_cast<uint8_t>(px[k] >> 8);
                out[(i * outChannels + k) * 2 + 1] = static_cast<uint8_t>(px[k]);
            }
        }
    } else if (keyed) {
        const auto* in = static_cast<const uint8_t*>(r.pixels);
        for (size_t i = 0; i < pixelCount; i++) {
            if (n == 2)
                out[i * 4] = out[i * 4 + 1] = out[i * 4 + 2] = in[i * 2], out[i * 4 + 3] = in[i * 2 + 1];
            else
                std::memcpy(out + i * 4, in + i * 4, 4);
        }
    } else if (depth == 8) {
        std::memcpy(out, r.pixels, static_cast<size_t>(total));
    } else {
        /* one byte a sample from stb, grey widened to 0..255: packed again as stored */
        const auto* in = static_cast<const uint8_t*>(r.pixels);
        const int scale = 255 / ((1 << depth) - 1);
        for (uint32_t row = 0; row < height; row++) {
            uint8_t* line = out + static_cast<size_t>(row) * rowBytes;
            for (uint32_t col = 0; col < width; col++) {
                const uint32_t v = in[static_cast<size_t>(row) * width + col] / scale;
                const uint32_t bit = col * static_cast<uint32_t>(depth);
                line[bit / 8] |= static_cast<uint8_t>(v << (8 - depth - bit % 8));
            }
        }
    }
    stbi_image_free(r.pixels);
    r.pixels = nullptr;

    if (asGrey) {
        r.bmp->palette = static_cast<uint8_t*>(SYS_MemGet(1024, "pngRead: palette"));
        SYS_BAIL_IF(!r.bmp->palette, SYS_ERR_NO_MEMORY, nullptr);
        for (uint32_t j = 0; j < plte->length / 3; j++)
            std::memcpy(r.bmp->palette + j * 4, plte->data + j * 3, 3);
    }
    txBitmap* b = r.bmp;
    r.bmp = nullptr;
    txDescribeDecoded(b, static_cast<int32_t>(width), static_cast<int32_t>(height), bits, static_cast<uint32_t>(total),
                      colour == 0);
    return b;
}

int32_t pngWrite(const char* name, txBitmap* bitmap)
{
    txPngLayout layout;
    if (!txPngWriteLayout(name, bitmap, &layout))
        return -1;
    const size_t stride = static_cast<size_t>(bitmap->width) * static_cast<size_t>(layout.channels);
    txOutFile out;
    SYS_BAIL_IF(!out.open(name), SYS_ERR_REPORT_FILE, -1);
    /* stb takes red first: a blue-first picture goes through a copy */
    uint8_t* rgb = nullptr;
    const uint8_t* rows = bitmap->image[0];
    if (layout.bgr) {
        rgb = static_cast<uint8_t*>(SYS_MemGet(layout.bytes, "pngWrite: rows"));
        SYS_BAIL_IF(!rgb, SYS_ERR_NO_MEMORY, -1);
        std::memcpy(rgb, bitmap->image[0], layout.bytes);
        for (size_t i = 0; i < layout.bytes; i += static_cast<size_t>(layout.channels))
            std::swap(rgb[i], rgb[i + 2]);
        rows = rgb;
    }
    const int done = stbi_write_png_to_func(txStbWriteFile, &out, bitmap->width, bitmap->height, layout.channels, rows,
                                            static_cast<int>(stride));
    SYS_MemFree(&rgb);
    /* A short write is the file's fault; anything else the library's. */
    SYS_BAIL_IF(out.failed(), SYS_ERR_REPORT_FILE, -1);
    SYS_BAIL_IF(!done, SYS_ERR_NO_MEMORY, -1);
    SYS_BAIL_IF(!out.finish(), SYS_ERR_REPORT_FILE, -1);
    return 0;
}
