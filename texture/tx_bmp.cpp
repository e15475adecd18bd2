/* tx_bmp.cpp - BMP input filter of the texture loader: uncompressed 8-, 24- and 32-bit
 * Windows bitmaps, rows taken at the format's 4-byte stride from the data offset.
 */
#include <cstring>

#include "texture/tx_int.h"

int32_t bmpCheck(const uint8_t* buffer, uint32_t size)
{
    return size >= 2 && buffer[0] == 'B' && buffer[1] == 'M' ? 0 : TX_ERR_UNKNOWN_FORMAT;
}

txBitmap* bmpRead(const uint8_t* buffer, uint32_t size)
{
    if (size < 54) {
        errSetLastError(TX_ERR_TOO_SHORT);
        return nullptr;
    }
    const uint32_t bitCount = txRd16(buffer + 28);
    if (bitCount < 8 || bitCount == 16) {
        errSetLastError(TX_ERR_TOO_SHALLOW);
        return nullptr;
    }
    const int32_t width = txRdS32(buffer + 18);
    const int32_t height = txRdS32(buffer + 22);
    const int32_t clrUsed = txRdS32(buffer + 46);
    const uint32_t compression = txRd32(buffer + 30);
    const uint32_t dataOffset = txRd32(buffer + 10);

    uint32_t bytes;
    if (!txPixelBytes(width, height, bitCount, &bytes) || bitCount % 8 != 0) {
        errSetLastError(TX_ERR_UNKNOWN_FORMAT);
        return nullptr;
    }
    const uint32_t rowBytes = static_cast<uint32_t>(width) * (bitCount / 8);
    const uint64_t stride = (static_cast<uint64_t>(width) * bitCount + 31) / 32 * 4;
    /* The last row may lack its padding; every other row is taken at the full stride. */
    if (dataOffset < 54 || dataOffset > size ||
        stride * static_cast<uint64_t>(height - 1) + rowBytes > size - dataOffset) {
        errSetLastError(TX_ERR_TOO_SHORT);
        return nullptr;
    }

    txBitmap* b = txNewBitmap("bmpRead: struct");
    if (!b) return nullptr;
    b->width = width;
    b->height = height;
    b->bits = static_cast<int32_t>(bitCount);
    b->type = TX_TYPE_BGR;
    switch (bitCount) {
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
        /* The colour table lies between the headers and the pixels, 4 bytes an entry. */
        b->palette = static_cast<uint8_t*>(SYS_MemGet(1024, "bmpRead: palette"));
        if (!b->palette) {
            txDiscard(&b);
            errSetLastError(SYS_ERR_NO_MEMORY);
            return nullptr;
        }
        uint32_t len = dataOffset - 54;
        if (len > 1024) len = 1024;
        std::memcpy(b->palette, buffer + 54, len);
    }
    b->image[0] = static_cast<uint8_t*>(SYS_MemGet(bytes, "bmpRead: bitmap"));
    if (!b->image[0]) {
        txDiscard(&b);
        errSetLastError(SYS_ERR_NO_MEMORY);
        return nullptr;
    }
    /* Rows are stored bottom-up: file row r is bitmap row height-1-r. */
    const uint8_t* src = buffer + dataOffset;
    for (int32_t r = 0; r < height; r++)
        std::memcpy(b->image[0] + static_cast<size_t>(height - 1 - r) * rowBytes, src + static_cast<size_t>(r) * stride,
                    rowBytes);
    return b;
}
