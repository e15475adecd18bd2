/* tx_pnm.cpp - PNM filter of the texture loader: binary grey ("P5") and colour ("P6")
 * pixmaps with a maximum of 255, read and written.
 */
#include <cstdio>
#include <cstring>

#include "texture/tx_int.h"

namespace {

const char kComment[] = "Created by Tarvolin's PNM output filter";

/* Next header line (without its line feed) into line; false at the end of the buffer,
 * before a line feed, or for a line longer than 127 characters. */
bool nextLine(const uint8_t* buffer, uint32_t size, uint32_t* pos, char line[128])
{
    // Works on a copy of the position, so a failed call leaves *pos where it was. On success *pos
    // is at most size, which keeps the later size - pos from wrapping.
    uint32_t p = *pos, n = 0;
    while (p < size && buffer[p] != '\n') {
        // Index 127 is kept for the closing zero, so a line of exactly 127 characters still fits.
        if (n >= 127)
            return false;
        line[n++] = static_cast<char>(buffer[p++]);
    }
    if (p >= size)
        return false;
    line[n] = 0;
    *pos = p + 1;
    return true;
}

} // namespace

int32_t pnmCheck(const uint8_t* b, uint32_t size)
{
    // The line feed must follow the digit directly; a header that puts a space or carriage return
    // there is not recognised.
    if (size >= 3 && b[0] == 'P' && (b[1] == '6' || b[1] == '5') && b[2] == '\n')
        return 0;
    return TX_ERR_UNKNOWN_FORMAT;
}

txBitmap* pnmRead(const uint8_t* buffer, uint32_t size)
{
    char line[128];
    uint32_t pos = 0;
    int counted = 0, magic = 0;
    int32_t width = 0, height = 0;
    for (;;) {
        SYS_BAIL_IF(!nextLine(buffer, size, &pos, line), TX_ERR_UNKNOWN_FORMAT, nullptr);
        // Comment lines are not counted, so they may stand between the header lines without
        // shifting which one is taken for the size.
        if (line[0] == '#')
            continue;
        counted++;
        if (counted == 1) {
            SYS_BAIL_IF(line[0] != 'P' || line[1] < '1' || line[1] > '6' || line[2] != 0, TX_ERR_UNKNOWN_FORMAT,
                        nullptr);
            magic = line[1] - '0';
        } else if (counted == 2) {
            // Both sides must stand on the same line, as in "640 480".
            SYS_BAIL_IF(std::sscanf(line, "%d %d", &width, &height) != 2, TX_ERR_UNKNOWN_FORMAT, nullptr);
        } else if (std::strcmp(line, "255") == 0) {
            // The maximum ends the header. For "P6", "2 1" and "255", each with its line feed, pos
            // is now 3 + 4 + 4 = 11, and 2 * 1 * 3 = 6 pixel bytes must follow.
            break;
        }
    }
    SYS_BAIL_IF(magic != 5 && magic != 6, TX_ERR_UNKNOWN_FORMAT, nullptr);
    const int32_t bits = magic == 5 ? 8 : 24;
    uint32_t bytes;
    if (!txCheckPicture(
            width, height, bits, size - pos,
            [&](uint64_t w, uint64_t h) { return w * h * static_cast<uint64_t>(bits / 8); }, &bytes))
        return nullptr;
    txBitmap* b = txNewBitmap("pnmRead: struct");
    if (!b)
        return nullptr;
    b->width = width;
    b->height = height;
    b->bits = bits;
    b->type = TX_TYPE_BGR;
    b->subtype = magic == 5 ? TX_SUB_GREY8 : TX_SUB_RGB24;
    b->imagesize[0] = bytes;
    TXDBG("[TL][pnm] PNM: %s\n", txCurrentName());
    TXDBG("[TL][pnm]  size: %dx%d bits: %d\n", width, height, bits);
    TXDBG("[TL][pnm]  imagesize[0]: %lu\n", static_cast<unsigned long>(bytes));
    b->image[0] = static_cast<uint8_t*>(SYS_MemGet(bytes, "bmpRead: bitmap"));
    SYS_BAIL_IF_DO(!b->image[0], SYS_ERR_NO_MEMORY, nullptr, txDiscard(&b));
    std::memcpy(b->image[0], buffer + pos, bytes);
    // The file's red, green, blue triples are turned round after the copy, in the bitmap's own
    // memory; the input buffer stays untouched. Grey has nothing to swap.
    if (magic == 6)
        txSwapRB(b);
    return b;
}

int32_t pnmWrite(const char* name, txBitmap* bitmap)
{
    SYS_BAIL_IF(bitmap->subtype != 0 && bitmap->subtype != 1 && bitmap->subtype != 3, TX_ERR_UNKNOWN_FORMAT, -1);
    const int32_t need = bitmap->subtype == 3 ? 8 : 24;
    uint32_t bytes;
    // Depth and byte count are checked before the file is opened, so a bitmap that cannot be
    // stored does not touch the target.
    SYS_BAIL_IF(bitmap->bits != need || !txPixelBytes(bitmap->width, bitmap->height, need, &bytes) ||
                    !bitmap->image[0] || bitmap->imagesize[0] < bytes,
                TX_ERR_CANNOT_STORE, -1);
    TXDBG("[TL][pnm] filename ( write ): %s\n", name);
    TXDBG("[TL][pnm]  size: %dx%d\n", bitmap->width, bitmap->height);
    TXDBG("[TL][pnm]  bits: %d\n", bitmap->bits);
    TXDBG("[TL][pnm]  imagesize[0]: %u\n", bitmap->imagesize[0]);
    TXDBG("[TL][pnm]  comment: %s\n", kComment);
    txOutFile out;
    SYS_BAIL_IF(!out.open(name), SYS_ERR_REPORT_FILE, -1);
    char head[160];
    // The comment line starts with '#', so pnmRead skips it when the file is read back.
    const int headLength = std::snprintf(head, sizeof head, "%s\n# %s\n%d %d\n255\n",
                                         bitmap->subtype == 3 ? "P5" : "P6", kComment, bitmap->width, bitmap->height);
    bool ok = headLength > 0 && txWriteAll(&out, head, static_cast<size_t>(headLength));
    /* The file holds red, green, blue: blue-first data is swapped for the write. */
    const bool swap = bitmap->subtype == 0;
    if (swap)
        txSwapRB(bitmap);
    ok = ok && txWriteAll(&out, bitmap->image[0], bytes);
    // Swapped back even when a write failed, so that the caller gets the bitmap as it was handed
    // in.
    if (swap)
        txSwapRB(bitmap);
    SYS_BAIL_IF(!ok || !out.finish(), SYS_ERR_REPORT_FILE, -1);
    return 0;
}
