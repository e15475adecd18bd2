/* convert.cpp - pixel converters of the texture loader: scaling (box-filter shrink),
 * red/blue exchange, depth changes and intensity.
 */
#include <cmath>
#include <cstring>
#include <vector>

#include "texture/tx_int.h"

namespace {

/* Pixels of level 0 really present in the buffer (never more than width x height). */
uint64_t pixelsPresent(const txBitmap* b, uint32_t bytesPerPixel)
{
    // Counts whole pixels, so a trailing partial one is left out: a 4x4 image at 3 bytes wants 16
    // pixels, but a 40-byte buffer yields 40 / 3 = 13. Empty sizes or a missing buffer give 0, and
    // the callers' copy loops then do nothing.
    if (b->width <= 0 || b->height <= 0 || bytesPerPixel == 0 || !b->image[0])
        return 0;
    const uint64_t want = static_cast<uint64_t>(b->width) * static_cast<uint64_t>(b->height);
    const uint64_t have = b->imagesize[0] / bytesPerPixel;
    return want < have ? want : have;
}

/* A new level-0 buffer of width x height x bytesPerPixel; error 5 when it cannot be had. */
uint8_t* newLevel(const txBitmap* b, uint32_t bytesPerPixel, const char* tag, uint32_t* size)
{
    uint32_t bytes;
    SYS_BAIL_IF(!txPixelBytes(b->width, b->height, static_cast<int64_t>(bytesPerPixel) * 8, &bytes), SYS_ERR_ARGUMENT,
                nullptr);
    auto* p = static_cast<uint8_t*>(SYS_MemGet(bytes, tag));
    SYS_BAIL_IF(!p, SYS_ERR_NO_MEMORY, nullptr);
    *size = bytes;
    return p;
}

// Takes ownership of the new buffer and frees the old one, so callers must have finished reading
// the old pixels. Width, height, bits and subtype are left for the caller to bring in line.
void replaceLevel0(txBitmap* b, uint8_t* pixels, uint32_t size)
{
    SYS_MemFree(&b->image[0]);
    b->image[0] = pixels;
    b->imagesize[0] = size;
}

} // namespace

// Exchanges bytes in place on each level that has a buffer, so a second call restores the original
// order. Type and subtype are not touched.
int32_t txSwapRB(txBitmap* bitmap)
{
    SYS_BAIL_IF(!bitmap || bitmap->bits < 24, TX_ERR_UNKNOWN_FORMAT, -1);
    const uint32_t step = static_cast<uint32_t>(bitmap->bits) / 8;
    for (int l = 0; l < TX_MAX_LEVELS; l++) {
        uint8_t* p = bitmap->image[l];
        if (!p)
            continue;
        const uint32_t size = bitmap->imagesize[l];
        if (step == 3) {
            // Stops at the last whole pixel: with size 8 the pixels at 0 and 3 are swapped and
            // bytes 6 and 7 stay as they are.
            for (uint32_t i = 0; i + 3 <= size; i += 3)
                std::swap(p[i], p[i + 2]);
        } else if (step == 4) {
            for (uint32_t i = 0; i + 4 <= size; i += 4)
                std::swap(p[i], p[i + 2]);
        } else if (step == 6 || step == 8) {
            /* 16-bit samples: red and blue are the first and third two-byte samples. */
            for (uint32_t i = 0; i + step <= size; i += step) {
                // Both bytes of a sample move together, 0 and 1 against 4 and 5, so the byte order
                // inside each sample is kept.
                std::swap(p[i], p[i + 4]);
                std::swap(p[i + 1], p[i + 5]);
            }
        } else {
            for (uint32_t i = 0; i + step <= size; i += step)
                std::swap(p[i], p[i + 2]);
        }
    }
    return 0;
}

// Bitmaps of another depth, and null, count as success and stay unchanged. Only level 0 is
// rebuilt, without the fourth byte of each pixel; on -1 the bitmap is still as it was.
int32_t tx32to24(txBitmap* bitmap)
{
    if (!bitmap || bitmap->bits != 32)
        return 0;
    uint32_t size;
    uint8_t* out = newLevel(bitmap, 3, "tx32to24", &size);
    if (!out)
        return -1;
    const uint64_t n = pixelsPresent(bitmap, 4);
    const uint8_t* in = bitmap->image[0];
    for (uint64_t i = 0; i < n; i++)
        std::memcpy(out + i * 3, in + i * 4, 3);
    replaceLevel0(bitmap, out, size);
    bitmap->subtype = TX_SUB_RGB24;
    bitmap->bits = 24;
    return 0;
}

int32_t tx24to32(txBitmap* bitmap)
{
    if (!bitmap || bitmap->bits != 24)
        return 0;
    uint32_t size;
    uint8_t* out = newLevel(bitmap, 4, "tx24to32", &size);
    if (!out)
        return -1;
    // The loop below writes three bytes of every four, so this fill is what makes the alpha byte
    // opaque. Pixels the source does not hold come out as all 255.
    std::memset(out, 255, size);
    const uint64_t n = pixelsPresent(bitmap, 3);
    const uint8_t* in = bitmap->image[0];
    for (uint64_t i = 0; i < n; i++)
        std::memcpy(out + i * 4, in + i * 3, 3);
    replaceLevel0(bitmap, out, size);
    bitmap->bits = 32;
    return 0;
}

// Keeps one byte per pixel of level 0, the one at offset channel. In a 24-bit source with channel
// 2, pixel 5 takes byte 5 * 3 + 2 = 17.
int32_t tx24to8(txBitmap* bitmap, int32_t channel)
{
    SYS_BAIL_IF(!bitmap || bitmap->bits < 24, TX_ERR_TOO_SHALLOW, -1);
    SYS_BAIL_IF(channel < 0 || channel > 2, SYS_ERR_ARGUMENT, -1);
    uint32_t size;
    uint8_t* out = newLevel(bitmap, 1, "tx24to8", &size);
    if (!out)
        return -1;
    /* The source is walked in 3-byte steps whatever its depth. */
    const uint64_t n = pixelsPresent(bitmap, 3);
    const uint8_t* in = bitmap->image[0];
    for (uint64_t i = 0; i < n; i++)
        out[i] = in[i * 3 + static_cast<uint32_t>(channel)];
    replaceLevel0(bitmap, out, size);
    bitmap->subtype = TX_SUB_GREY8;
    bitmap->bits = 8;
    return 0;
}

// Leaves the source alone and returns a new single-level 8-bit bitmap, which the caller releases
// with txFree.
txBitmap* txIntensity(const txBitmap* bitmap, int32_t weighted)
{
    SYS_BAIL_IF(!bitmap, TX_ERR_UNKNOWN_FORMAT, nullptr);
    SYS_BAIL_IF(bitmap->bits < 24, TX_ERR_TOO_SHALLOW, nullptr);
    uint32_t size;
    SYS_BAIL_IF(!txPixelBytes(bitmap->width, bitmap->height, 8, &size), SYS_ERR_ARGUMENT, nullptr);
    auto* out = static_cast<txBitmap*>(SYS_MemGet(sizeof(txBitmap), "txIntensity: struct"));
    SYS_BAIL_IF(!out, SYS_ERR_NO_MEMORY, nullptr);
    out->image[0] = static_cast<uint8_t*>(SYS_MemGet(size, "txIntensity: bitmap"));
    SYS_BAIL_IF_DO(!out->image[0], SYS_ERR_NO_MEMORY, nullptr, SYS_MemFree(&out));
    out->type = bitmap->type;
    out->subtype = TX_SUB_GREY8;
    out->filter = bitmap->filter;
    out->width = bitmap->width;
    out->height = bitmap->height;
    out->bits = 8;
    out->levels = 1;
    out->imagesize[0] = size;
    const uint32_t step = bitmap->bits == 32 ? 4 : 3;
    const uint64_t n = pixelsPresent(bitmap, step);
    const uint8_t* in = bitmap->image[0];
    uint8_t* o = out->image[0];
    for (uint64_t i = 0; i < n; i++, in += step) {
        // 77 + 150 + 29 is 256, so the shift by 8 divides by the weight total and 255 stays 255.
        // Bytes 200, 100, 50 give 31850 >> 8 = 124 weighted and 350 / 3 = 116 plain.
        const uint32_t b0 = in[0], b1 = in[1], b2 = in[2];
        o[i] = static_cast<uint8_t>(weighted ? (77 * b0 + 150 * b1 + 29 * b2) >> 8 : (b0 + b1 + b2) / 3);
    }
    return out;
}

int32_t txScale(txBitmap* bitmap, int32_t width, int32_t height)
{
    SYS_DbgPrintf(1, "[TL] !!! --- scale to %dx%d\n", width, height);
    SYS_BAIL_IF(!bitmap, SYS_ERR_ARGUMENT, -1);
    if (width <= bitmap->width && height <= bitmap->height)
        return _Shrink(bitmap, width, height);
    if (width > bitmap->width && height > bitmap->height)
        SYS_DbgPrintf(1, "[TL] !!! Magnify ... please implement me.\n");
    else
        SYS_DbgPrintf(1, "[TL] !!! Scale ... please implement me.\n");
    return 0;
}

// Adds each source pixel to the one target pixel it falls into, then divides the sums by the
// counts. All checks and allocations come before replaceLevel0, so a failure leaves the bitmap
// unchanged. Only level 0 is shrunk.
int32_t _Shrink(txBitmap* bitmap, int32_t width, int32_t height)
{
    /* Compressed blocks, packed pixels and 16-bit samples cannot be averaged byte by
     * byte, and an empty target has no pixels: the bitmap stays as it is. */
    SYS_BAIL_IF(!bitmap || width <= 0 || height <= 0 || bitmap->type == TX_TYPE_S3TC || bitmap->bits < 8 ||
                    bitmap->bits > 32 || bitmap->width <= 0 || bitmap->height <= 0,
                SYS_ERR_ARGUMENT, -1);
    const uint32_t bpp = static_cast<uint32_t>(bitmap->bits) / 8;
    // The loops below index by width and height without looking at imagesize, so a level with
    // missing pixels is refused here.
    SYS_BAIL_IF(pixelsPresent(bitmap, bpp) <
                    static_cast<uint64_t>(bitmap->width) * static_cast<uint64_t>(bitmap->height),
                SYS_ERR_ARGUMENT, -1);
    uint32_t size;
    SYS_BAIL_IF(!txPixelBytes(width, height, bitmap->bits, &size), SYS_ERR_ARGUMENT, -1);
    struct Acc {
        uint32_t sum[4];
        uint32_t count;
    };
    const size_t targets = static_cast<size_t>(width) * static_cast<size_t>(height);
    // The sums and counts are added to without being cleared here, which relies on SYS_MemGet
    // handing out zeroed memory.
    auto* acc = static_cast<Acc*>(SYS_MemGet(targets * sizeof(Acc), "_Shrink: pixel buffer"));
    SYS_BAIL_IF(!acc, SYS_ERR_NO_MEMORY, -1);
    auto* out = static_cast<uint8_t*>(SYS_MemGet(size, "_Shrink: bitmap"));
    SYS_BAIL_IF_DO(!out, SYS_ERR_NO_MEMORY, -1, SYS_MemFree(&acc));
    // The ratio need not be whole. Shrinking 10 columns to 4 gives 2.5, and columns 0-2, 3-4, 5-7
    // and 8-9 land in targets 0 to 3; with 3, 2, 3 and 2 sources, each target needs its own count.
    const float rx = static_cast<float>(bitmap->width) / static_cast<float>(width);
    const float ry = static_cast<float>(bitmap->height) / static_cast<float>(height);
    /* Channel 0 always, 1 and 2 above 15 bits, 3 above 31 bits; never past the pixel. */
    uint32_t channels = bitmap->bits > 31 ? 4 : bitmap->bits > 15 ? 3 : 1;
    if (channels > bpp)
        channels = bpp;

    std::vector<int32_t> tx(static_cast<size_t>(bitmap->width));
    for (int32_t x = 0; x < bitmap->width; x++) {
        auto t = static_cast<int32_t>(static_cast<float>(x) / rx);
        // Keeps a float result rounded up to width from indexing past the row.
        tx[static_cast<size_t>(x)] = t < width ? t : width - 1;
    }
    const uint8_t* src = bitmap->image[0];
    for (int32_t y = 0; y < bitmap->height; y++) {
        auto ty = static_cast<int32_t>(static_cast<float>(y) / ry);
        if (ty >= height)
            ty = height - 1;
        Acc* row = acc + static_cast<size_t>(ty) * static_cast<size_t>(width);
        const uint8_t* s = src + static_cast<size_t>(y) * static_cast<size_t>(bitmap->width) * bpp;
        for (int32_t x = 0; x < bitmap->width; x++, s += bpp) {
            Acc& a = row[tx[static_cast<size_t>(x)]];
            for (uint32_t c = 0; c < channels; c++)
                a.sum[c] += s[c];
            a.count++;
        }
    }
    for (size_t i = 0; i < targets; i++) {
        const Acc& a = acc[i];
        uint8_t* o = out + i * bpp;
        for (uint32_t c = 0; c < channels; c++) {
            // A target that received no source pixel becomes 0 instead of dividing by zero.
            float v = a.count ? static_cast<float>(a.sum[c]) / static_cast<float>(a.count) : 0.0f;
            if (v < 0.0f)
                v = 0.0f;
            if (v > 255.0f)
                v = 255.0f;
            // The cast cuts off the fraction: 10 and 15 average to 12.5 and are stored as 12.
            o[c] = static_cast<uint8_t>(v);
        }
    }
    SYS_MemFree(&acc);
    replaceLevel0(bitmap, out, size);
    bitmap->width = width;
    bitmap->height = height;
    return 0;
}
