/* tx_png.cpp - PNG filter of the texture loader, what its codec twins share: the content
 * check, the picture's layout as read (rows exactly as stored, except that transparency
 * from a tRNS chunk becomes an alpha channel) and what the writer stores (8-bit grey, RGB
 * and RGBA). The codec is libpng on Linux (tx_png-libpng.cpp), stb on Windows
 * (tx_png-stb.cpp).
 */
#include "texture/tx_int.h"

int32_t pngCheck(const uint8_t* buffer, uint32_t size)
{
    if (size < 4 || buffer[0] != 137 || buffer[1] != 'P' || buffer[2] != 'N' || buffer[3] != 'G')
        return TX_ERR_UNKNOWN_FORMAT;
    return 0;
}

int txPngChannels(int colour)
{
    if (colour & 4)
        return ((colour & 1) || colour == 4) ? 2 : 4;
    return ((colour & 1) || colour == 0) ? 1 : 3;
}

static int32_t txSubtypeOf(int32_t bits, bool grey)
{
    switch (bits) {
    case 24: return TX_SUB_RGB24;
    case 32: return TX_SUB_RGBA32;
    case 8: return grey ? TX_SUB_GREY8 : TX_SUB_PAL8;
    default: return TX_SUB_OTHER;
    }
}

void txDescribeDecoded(txBitmap* b, int32_t width, int32_t height, int32_t bits, uint32_t bytes, bool grey)
{
    b->width = width;
    b->height = height;
    b->bits = bits;
    b->imagesize[0] = bytes;
    b->levels = 1;
    b->type = TX_TYPE_RGB;
    b->subtype = txSubtypeOf(bits, grey);
}

bool txPngWriteLayout(const char* name, const txBitmap* bitmap, txPngLayout* out)
{
    SYS_BAIL_IF(bitmap->type > 2 || bitmap->subtype > 3 || bitmap->subtype < 0, TX_ERR_CANNOT_STORE, false);
    TXDBG("[TL][png] PNG write: %s\n", name);
    TXDBG("[TL][png]  size: %dx%d %dbits\n", bitmap->width, bitmap->height, bitmap->bits);
    TXDBG("[TL][png]  type: %d subtype: %d\n", bitmap->type, bitmap->subtype);

    switch (bitmap->subtype) {
    case 0:
    case 1: *out = {2, 3, bitmap->subtype == 0, 0}; break;
    case 2: *out = {6, 4, true, 0}; break;
    default: *out = {0, 1, false, 0}; break;
    }
    /* The rows handed to the codec must lie inside level 0. */
    SYS_BAIL_IF(bitmap->bits != out->channels * 8 ||
                    !txPixelBytes(bitmap->width, bitmap->height, out->channels * 8, &out->bytes) || !bitmap->image[0] ||
                    bitmap->imagesize[0] < out->bytes,
                TX_ERR_CANNOT_STORE, false);
    return true;
}
