/* tx_dicom.cpp - DICOM input filter of the texture loader: explicit-VR little-endian
 * files with a zero preamble, pixel data as an OB element.
 */
#include <cstring>

#include "texture/tx_int.h"

int32_t dicomCheck(const uint8_t* b, uint32_t size)
{
    if (size < 132)
        return TX_ERR_UNKNOWN_FORMAT;
    for (int i = 0; i < 128; i++)
        if (b[i] != 0)
            return TX_ERR_UNKNOWN_FORMAT;
    return std::memcmp(b + 128, "DICM", 4) == 0 ? 0 : TX_ERR_UNKNOWN_FORMAT;
}

txBitmap* dicomRead(const uint8_t* buffer, uint32_t size)
{
    SYS_BAIL_IF(size < 132, TX_ERR_TOO_SHORT, nullptr);
    /* The elements are walked first and the picture checked before anything is taken. */
    uint64_t offset = 132;
    int obSeen = 0;
    int32_t width = 0, height = 0, bits = 0;
    uint32_t pixelLength = 0;
    const uint8_t* pixels = nullptr;
    uint32_t pixelBytes = 0;
    while (offset < size) {
        SYS_BAIL_IF(offset + 8 > size, TX_ERR_TOO_SHORT, nullptr);
        const uint8_t* e = buffer + offset;
        const uint16_t group = txRd16(e), element = txRd16(e + 2);
        uint64_t header = 8, length = txRd16(e + 6);
        if (e[4] == 'O' && e[5] == 'B') {
            obSeen++;
            if (obSeen == 1) {
                /* The file meta version element: 14 bytes in all. */
                offset += 14;
                continue;
            }
            if (obSeen == 2) {
                SYS_BAIL_IF(offset + 12 > size, TX_ERR_TOO_SHORT, nullptr);
                header = 12;
                length = txRd32(e + 8);
                pixelLength = static_cast<uint32_t>(length);
            }
        }
        const uint64_t value = offset + header;
        /* An element whose value runs past the end of the file. */
        SYS_BAIL_IF(value + length > size, TX_ERR_TOO_SHORT, nullptr);
        if (group == 0x0028 && length >= 2) {
            const uint16_t v = txRd16(buffer + value);
            if (element == 0x0002)
                bits = v * 8;
            else if (element == 0x0010)
                height = v;
            else if (element == 0x0011)
                width = v;
        } else if (group == 0x7FE0 && element == 0x0010) {
            /* The pixel data's length is the second OB element's; all of it must be there. */
            SYS_BAIL_IF(value + pixelLength > size, TX_ERR_TOO_SHORT, nullptr);
            pixels = pixelLength > 0 ? buffer + value : nullptr;
            pixelBytes = pixelLength;
        }
        offset = value + length;
    }
    /* Pixels that do not cover the declared rows and columns are refused: the converters
     * and the upload take width x height from the record. */
    SYS_BAIL_IF(!pixels, TX_ERR_UNKNOWN_FORMAT, nullptr);
    uint32_t bytes;
    if (!txCheckPicture(
            width, height, bits, pixelBytes,
            [&](uint64_t w, uint64_t h) { return w * h * static_cast<uint64_t>(bits) / 8; }, &bytes))
        return nullptr;
    txBitmap* b = txNewBitmap("dicomRead: struct");
    if (!b)
        return nullptr;
    b->image[0] = static_cast<uint8_t*>(SYS_MemGet(pixelBytes, "dicomRead: bitmap"));
    SYS_BAIL_IF_DO(!b->image[0], SYS_ERR_NO_MEMORY, nullptr, txDiscard(&b));
    std::memcpy(b->image[0], pixels, pixelBytes);
    b->imagesize[0] = pixelBytes;
    b->width = width;
    b->height = height;
    b->bits = bits;
    b->type = TX_TYPE_BGR;
    b->subtype = b->bits == 8 ? TX_SUB_GREY8 : TX_SUB_OTHER;
    b->levels = 1;
    return b;
}
