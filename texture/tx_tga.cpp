/* tx_tga.cpp - TGA filter of the texture loader: uncompressed colour-mapped, true-colour
 * and grey images in, true-colour and grey images out.
 */
#include <cstring>

#include "texture/tx_int.h"

namespace {

// Reads and writes uncompressed TGA pictures. A quick signature test picks out the supported
// kinds; the reader then locates the pixels behind the header, identification field and colour
// map, expands indexed pixels to three bytes, and turns bottom-up pictures so that the top row
// comes first. The writer emits an 18-byte header, its comment as the identification field, and
// the rows from the top. Its header passes the signature test, so its files can be read back here.
const char kComment[] = "Created by Tarvolin's TGA output filter. v0.3";

} // namespace

int32_t tgaCheck(const uint8_t* b, uint32_t size)
{
    // The longest patterns cover bytes 1 to 7, so eight bytes must be present.
    if (size < 8)
        return TX_ERR_UNKNOWN_FORMAT;
    static const uint8_t trueColour[7] = {0, 2, 0, 0, 0, 0, 0};
    static const uint8_t mapped[5] = {1, 1, 0, 0, 0};
    static const uint8_t grey[7] = {0, 3, 0, 0, 0, 0, 0};
    // Byte 0 is left out of the comparison because it holds the length of the identification
    // field, which differs from file to file. The mapped pattern stops at byte 5, the low byte of
    // the map length: a map of 256 entries passes, since its low byte is 0.
    if (std::memcmp(b + 1, trueColour, 7) == 0 || std::memcmp(b + 1, mapped, 5) == 0 ||
        std::memcmp(b + 1, grey, 7) == 0)
        return 0;
    return TX_ERR_UNKNOWN_FORMAT;
}

txBitmap* tgaRead(const uint8_t* buffer, uint32_t size)
{
    SYS_BAIL_IF(size < 18, TX_ERR_TOO_SHORT, nullptr);
    uint8_t hdr[18];
    std::memcpy(hdr, buffer, 18);
    const int32_t width = txRdS16(hdr + 12);
    const int32_t height = txRdS16(hdr + 14);
    // Read as signed, so a depth byte of 128 or more turns negative and is refused by the check
    // below.
    const int32_t bits = static_cast<int8_t>(hdr[16]);
    const uint32_t mapLength = txRd16(hdr + 5);
    // Pixels or colour map start behind the identification field. With the 45-character comment
    // written by tgaWrite this is 18 + 45 = 63.
    uint64_t start = 18u + hdr[0];

    SYS_BAIL_IF(bits <= 0 || bits % 8 != 0, TX_ERR_UNKNOWN_FORMAT, nullptr);
    /* Uncompressed pixels follow the identification field and the colour map; a mapped
     * image has one index byte a pixel. */
    const uint64_t mapBytes = mapLength != 0 && hdr[7] == 24 ? static_cast<uint64_t>(mapLength) * 3 : 0;
    // Must come before the subtraction in the txCheckPicture call: these are unsigned values, and
    // a start beyond the end would wrap to a huge remainder.
    SYS_BAIL_IF(start + mapBytes > size, TX_ERR_TOO_SHORT, nullptr);
    const auto need = [&](uint64_t w, uint64_t h) { return mapLength != 0 ? w * h : w * h * (bits / 8); };
    uint32_t bytes;
    if (!txCheckPicture(width, height, bits, size - start - mapBytes, need, &bytes))
        return nullptr;
    txBitmap* b = txNewBitmap("tgaRead: struct");
    if (!b)
        return nullptr;
    b->width = width;
    b->height = height;
    b->bits = bits;
    b->type = TX_TYPE_BGR;

    if (mapLength != 0) {
        // Room for 256 entries of four bytes, the full range of an index byte. The highest index,
        // 255, reads bytes 1020 to 1022.
        uint8_t* pal = static_cast<uint8_t*>(SYS_MemGet(1024, "tgaRead: palette"));
        SYS_BAIL_IF_DO(!pal, SYS_ERR_NO_MEMORY, nullptr, txDiscard(&b));
        if (hdr[7] == 24) {
            /* Entries stored reversed; only 256 fit the palette, the rest are skipped. */
            SYS_BAIL_IF_DO(start + static_cast<uint64_t>(mapLength) * 3 > size, TX_ERR_TOO_SHORT, nullptr,
                           SYS_MemFree(&pal);
                           txDiscard(&b));
            // A stored entry 10, 20, 30 goes into the palette as 30, 20, 10. The fourth byte of a
            // palette entry is not used.
            const uint8_t* m = buffer + start;
            for (uint32_t j = 0; j < mapLength && j < 256; j++) {
                pal[j * 4 + 0] = m[j * 3 + 2];
                pal[j * 4 + 1] = m[j * 3 + 1];
                pal[j * 4 + 2] = m[j * 3 + 0];
            }
            // Moves past the whole map, including entries beyond 256 that were not copied;
            // otherwise the rest of the map would be read as indices.
            start += static_cast<uint64_t>(mapLength) * 3;
        }
        /* One 8-bit index per pixel becomes the first three bytes of its entry. */
        const uint64_t pixels = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
        uint32_t outBytes;
        // The output is larger than the input here: a 4x2 picture has 8 index bytes and becomes 24
        // bytes, so its size is worked out separately from the file's.
        SYS_BAIL_IF_DO(!txPixelBytes(width, height, 24, &outBytes), TX_ERR_UNKNOWN_FORMAT, nullptr, SYS_MemFree(&pal);
                       txDiscard(&b));
        SYS_BAIL_IF_DO(start + pixels > size, TX_ERR_TOO_SHORT, nullptr, SYS_MemFree(&pal); txDiscard(&b));
        b->image[0] = static_cast<uint8_t*>(SYS_MemGet(outBytes, "tgaRead: bitmap"));
        SYS_BAIL_IF_DO(!b->image[0], SYS_ERR_NO_MEMORY, nullptr, SYS_MemFree(&pal); txDiscard(&b));
        const uint8_t* idx = buffer + start;
        uint8_t* o = b->image[0];
        for (uint64_t i = 0; i < pixels; i++, o += 3)
            std::memcpy(o, pal + idx[i] * 4, 3);
        SYS_MemFree(&pal);
        // The bitmap no longer has the file's depth. Both the subtype switch and the row length
        // for the flip below rely on this new value.
        b->bits = 24;
        b->imagesize[0] = outBytes;
    } else {
        SYS_BAIL_IF_DO(start + bytes > size, TX_ERR_TOO_SHORT, nullptr, txDiscard(&b));
        b->image[0] = static_cast<uint8_t*>(SYS_MemGet(bytes, "tgaRead: bitmap"));
        SYS_BAIL_IF_DO(!b->image[0], SYS_ERR_NO_MEMORY, nullptr, txDiscard(&b));
        std::memcpy(b->image[0], buffer + start, bytes);
        b->imagesize[0] = bytes;
    }
    switch (b->bits) {
    case 24: b->subtype = TX_SUB_RGB24; break;
    case 32: b->subtype = TX_SUB_RGBA32; break;
    case 8: b->subtype = mapLength != 0 ? TX_SUB_PAL8 : TX_SUB_GREY8; break;
    default: b->subtype = TX_SUB_OTHER; break;
    }
    /* Bit 5 clear: origin bottom-left, so the rows are turned to top first. */
    if (!(hdr[17] & 0x20)) {
        // Uses b->bits, not the header's depth: a mapped picture 100 pixels wide has rows of 300
        // bytes by now.
        const uint32_t rowBytes = static_cast<uint32_t>(width) * static_cast<uint32_t>(b->bits / 8);
        SYS_BAIL_IF_DO(!txFlipRows(b->image[0], rowBytes, static_cast<uint32_t>(height), "tgaRead: line"),
                       SYS_ERR_NO_MEMORY, nullptr, txDiscard(&b));
    }
    return b;
}

int32_t tgaWrite(const char* name, txBitmap* bitmap)
{
    SYS_DbgPrintf(1, "[TL][tga] %s: %d\n", "smp->type", bitmap->type);
    SYS_DbgPrintf(1, "[TL][tga] %s: %d\n", "smp->subtype", bitmap->subtype);
    // The subtype then selects the header's image type and the depth the pixels must have;
    // subtypes outside 0 to 3 are refused.
    SYS_BAIL_IF(bitmap->type > 1, TX_ERR_CANNOT_STORE, -1);
    uint8_t imageType;
    int32_t need;
    switch (bitmap->subtype) {
    case 0:
    case 1:
        imageType = 2;
        need = 24;
        break;
    case 2:
        imageType = 2;
        need = 32;
        break;
    case 3:
        imageType = 3;
        need = 8;
        break;
    default: SYS_BAIL(TX_ERR_CANNOT_STORE, -1);
    }
    /* The header's depth must be the layout's, its 16-bit sides the bitmap's, and the
     * pixels all there: a file that says otherwise reads back as garbage. */
    uint32_t bytes;
    SYS_BAIL_IF_DO(bitmap->bits != need || bitmap->width > 0xFFFF || bitmap->height > 0xFFFF ||
                       !txPixelBytes(bitmap->width, bitmap->height, need, &bytes) || !bitmap->image[0] ||
                       bitmap->imagesize[0] < bytes,
                   TX_ERR_CANNOT_STORE, -1,
                   TXDBG("[TL][tga]  ! layout %d takes %d bits a pixel, not %d (%dx%d, %u bytes)\n", bitmap->subtype,
                         need, bitmap->bits, bitmap->width, bitmap->height, bitmap->imagesize[0]));
    // Zeroed first, so the colour map fields stay 0, as tgaCheck expects for true-colour and grey
    // images.
    uint8_t hdr[18] = {};
    hdr[0] = static_cast<uint8_t>(sizeof kComment - 1);
    hdr[2] = imageType;
    txWr16(hdr + 12, static_cast<uint32_t>(bitmap->width));
    txWr16(hdr + 14, static_cast<uint32_t>(bitmap->height));
    hdr[16] = static_cast<uint8_t>(need);
    // Bit 5 marks the top row as first, which matches the order in memory, so tgaRead does not
    // flip the picture again.
    hdr[17] = 0x20;

    txOutFile out;
    SYS_BAIL_IF(!out.open(name), SYS_ERR_OPEN, -1);
    TXDBG("[TL][tga] filename (write): %s\n", name);
    TXDBG("[TL][tga]  size: %dx%d\n", bitmap->width, bitmap->height);
    TXDBG("[TL][tga]  bits: %d\n", bitmap->bits);
    TXDBG("[TL][tga]  imagesize[0]: %u\n", bitmap->imagesize[0]);
    TXDBG("[TL][tga]  comment: %s\n", kComment);
    // TGA keeps blue first, so subtype 1 is swapped here while subtype 0 goes out as it is, the
    // reverse of pnmWrite.
    const bool swap = bitmap->subtype == 1;
    if (swap)
        txSwapRB(bitmap);
    const bool ok = txWriteAll(&out, hdr, sizeof hdr) && txWriteAll(&out, kComment, sizeof kComment - 1) &&
                    txWriteAll(&out, bitmap->image[0], bytes);
    // Undoes the swap whether or not the write succeeded, since the pixels belong to the caller.
    if (swap)
        txSwapRB(bitmap);
    SYS_BAIL_IF(!ok || !out.finish(), SYS_ERR_OPEN, -1);
    return 0;
}
