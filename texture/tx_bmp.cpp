/* tx_bmp.cpp - BMP input filter of the texture loader: 8-, 24- and 32-bit Windows
 * bitmaps, rows taken at the format's 4-byte stride from the data offset, bottom row first
 * or (negative height) top row first; run-length
 * compressed palette images (8- and 4-bit) are decoded to 8-bit indices, 32-bit images
 * with the standard bit-field masks read like plain ones.
 */
#include <cstring>

#include "texture/tx_int.h"

namespace {

enum : uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6 };

/* Masks of a 32-bit image whose bytes are blue, green, red and (unused or) alpha. */
bool standardMasks(const uint8_t* buffer, uint32_t size, uint32_t dataOffset, uint32_t compression)
{
    /* The masks sit right after the 40-byte header part, before the pixels. */
    const uint32_t need = compression == kAlphaBitFields ? 70 : 66;
    if (size < need || dataOffset < need)
        return false;
    if (txRd32(buffer + 54) != 0x00FF0000u || txRd32(buffer + 58) != 0x0000FF00u || txRd32(buffer + 62) != 0x000000FFu)
        return false;
    /* An alpha mask (V4/V5 headers, or the alpha variant) may only name the fourth byte. */
    const uint32_t headerSize = txRd32(buffer + 14);
    if ((compression == kAlphaBitFields || headerSize >= 56) && size >= 70) {
        const uint32_t a = txRd32(buffer + 66);
        if (a != 0 && a != 0xFF000000u)
            return false;
    }
    return true;
}

/* Run-length data (bottom row first) into width x height indices, top row first.
 * Every run is checked against the row it lands in and every byte against the end of
 * the data; pixels the data skips keep the 0 of the zero-filled buffer. */
int32_t decodeRle(const uint8_t* p, const uint8_t* end, bool four, int32_t width, int32_t height, uint8_t* out)
{
    int64_t x = 0, y = 0;
    auto put = [&](uint8_t v) {
        out[static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x++)] = v;
    };
    while (end - p >= 2) {
        const uint32_t n = p[0], c = p[1];
        p += 2;
        if (n > 0) {
            if (y >= height || x + n > width)
                return TX_ERR_UNKNOWN_FORMAT;
            for (uint32_t i = 0; i < n; i++)
                put(four ? static_cast<uint8_t>(i & 1 ? c & 15 : c >> 4) : static_cast<uint8_t>(c));
            continue;
        }
        switch (c) {
        case 0: /* end of line */
            x = 0;
            if (++y > height)
                return TX_ERR_UNKNOWN_FORMAT;
            break;
        case 1: /* end of bitmap */ return 0;
        case 2: /* move right and up */
            if (end - p < 2)
                return TX_ERR_TOO_SHORT;
            x += p[0];
            y += p[1];
            p += 2;
            if (x > width || y > height)
                return TX_ERR_UNKNOWN_FORMAT;
            break;
        default: { /* c literal pixels, their bytes padded to an even count */
            uint32_t bytes = four ? (c + 1) / 2 : c;
            if (bytes & 1)
                bytes++;
            if (static_cast<size_t>(end - p) < bytes)
                return TX_ERR_TOO_SHORT;
            if (y >= height || x + c > width)
                return TX_ERR_UNKNOWN_FORMAT;
            for (uint32_t i = 0; i < c; i++)
                put(four ? static_cast<uint8_t>(i & 1 ? p[i / 2] & 15 : p[i / 2] >> 4) : p[i]);
            p += bytes;
            break;
        }
        }
    }
    /* The data ended before its end-of-bitmap mark. */
    return TX_ERR_TOO_SHORT;
}

} // namespace

int32_t bmpCheck(const uint8_t* buffer, uint32_t size)
{
    return size >= 2 && buffer[0] == 'B' && buffer[1] == 'M' ? 0 : TX_ERR_UNKNOWN_FORMAT;
}

txBitmap* bmpRead(const uint8_t* buffer, uint32_t size)
{
    SYS_BAIL_IF(size < 54, TX_ERR_TOO_SHORT, nullptr);
    const uint32_t bitCount = txRd16(buffer + 28);
    const uint32_t compression = txRd32(buffer + 30);
    const bool rle = (compression == kRle8 && bitCount == 8) || (compression == kRle4 && bitCount == 4);
    SYS_BAIL_IF(!rle && (bitCount < 8 || bitCount == 16), TX_ERR_TOO_SHALLOW, nullptr);
    const int32_t width = txRdS32(buffer + 18);
    /* A negative height stores the rows top first; only uncompressed data may do so. */
    const int64_t heightField = txRdS32(buffer + 22);
    const bool topDown = heightField < 0;
    const int64_t rows = topDown ? -heightField : heightField;
    SYS_BAIL_IF(topDown && rle, TX_ERR_UNKNOWN_FORMAT, nullptr);
    const int32_t clrUsed = txRdS32(buffer + 46);
    const uint32_t headerSize = txRd32(buffer + 14);
    const uint32_t dataOffset = txRd32(buffer + 10);
    /* Other compressions (JPEG, PNG, odd masks) would be read as raw pixels: refuse. */
    const bool fields = (compression == kBitFields || compression == kAlphaBitFields) && bitCount == 32;
    SYS_BAIL_IF(!(compression == kRgb || rle || fields) ||
                    (fields && !standardMasks(buffer, size, dataOffset, compression)),
                SYS_ERR_NOT_SUPPORTED, nullptr);
    SYS_BAIL_IF(!rle && bitCount % 8 != 0, TX_ERR_UNKNOWN_FORMAT, nullptr);
    SYS_BAIL_IF(dataOffset < 54 || dataOffset > size, TX_ERR_TOO_SHORT, nullptr);
    const uint32_t bits = rle ? 8 : bitCount;

    /* Uncompressed rows lie at the format's 4-byte stride, the last one perhaps without
     * its padding; a run of 2 bytes gives at most 255 pixels. */
    const auto need = [&](uint64_t w, uint64_t h) {
        if (rle)
            return txAtLeast(w * h * 2, 255);
        const uint64_t stride = (w * bitCount + 31) / 32 * 4;
        return stride * (h - 1) + w * (bits / 8);
    };
    uint32_t bytes;
    if (!txCheckPicture(width, rows, bits, size - dataOffset, need, &bytes))
        return nullptr;
    const int32_t height = static_cast<int32_t>(rows);
    const uint32_t rowBytes = static_cast<uint32_t>(width) * (bits / 8);
    const uint64_t stride = (static_cast<uint64_t>(width) * bitCount + 31) / 32 * 4;

    txBitmap* b = txNewBitmap("bmpRead: struct");
    if (!b)
        return nullptr;
    b->width = width;
    b->height = height;
    b->bits = static_cast<int32_t>(bits);
    b->type = TX_TYPE_BGR;
    switch (bits) {
    case 24: b->subtype = TX_SUB_RGB24; break;
    case 32: b->subtype = TX_SUB_RGBA32; break;
    case 8: b->subtype = clrUsed != 0 ? TX_SUB_PAL8 : TX_SUB_GREY8; break;
    default: b->subtype = TX_SUB_OTHER; break;
    }
    b->imagesize[0] = bytes;
    TXDBG("[TL][bmp] BMP: %s\n", txCurrentName());
    TXDBG("[TL][bmp]  size: %dx%d bits: %d\n", width, height, b->bits);
    TXDBG("[TL][bmp]  clr used: %d\n", clrUsed);
    TXDBG("[TL][bmp]  compression: %d\n", static_cast<int>(compression));
    TXDBG("[TL][bmp]  imagesize[0]: %lu\n", static_cast<unsigned long>(bytes));

    if (clrUsed != 0) {
        /* The colour table follows the info header (40 bytes, or more in later versions)
         * and ends where the pixels start; 4 bytes an entry. */
        b->palette = static_cast<uint8_t*>(SYS_MemGet(1024, "bmpRead: palette"));
        SYS_BAIL_IF_DO(!b->palette, SYS_ERR_NO_MEMORY, nullptr, txDiscard(&b));
        const uint32_t start = headerSize >= 40 && headerSize <= dataOffset - 14 ? 14 + headerSize : 54;
        uint32_t len = dataOffset - start;
        if (len > 1024)
            len = 1024;
        std::memcpy(b->palette, buffer + start, len);
    }
    b->image[0] = static_cast<uint8_t*>(SYS_MemGet(bytes, "bmpRead: bitmap"));
    SYS_BAIL_IF_DO(!b->image[0], SYS_ERR_NO_MEMORY, nullptr, txDiscard(&b));
    const uint8_t* src = buffer + dataOffset;
    if (rle) {
        const int32_t code = decodeRle(src, buffer + size, bitCount == 4, width, height, b->image[0]);
        SYS_BAIL_IF_DO(code != 0, code, nullptr, txDiscard(&b));
        return b;
    }
    /* Rows are stored bottom-up (file row r is bitmap row height-1-r) unless the height
     * was negative. */
    for (int32_t r = 0; r < height; r++)
        std::memcpy(b->image[0] + static_cast<size_t>(topDown ? r : height - 1 - r) * rowBytes,
                    src + static_cast<size_t>(r) * stride, rowBytes);
    return b;
}
