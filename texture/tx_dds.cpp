/* tx_dds.cpp - DDS input filter of the texture loader and the three S3TC (DXT1, DXT3,
 * DXT5) block decoders: mip levels kept as blocks for the GL, or decoded to pixels.
 */
#include <cstring>

#include "texture/tx_int.h"

namespace {

// One entry of a block's colour table, a full byte per channel. Its alpha reaches the output for
// DXT1 only; DXT3 and DXT5 blocks carry alpha of their own.
struct Colour {
    uint8_t r, g, b, a;
};

// Shifts the 5-, 6- and 5-bit fields up and leaves the low bits zero, so 0xFFFF becomes 248, 252,
// 248 and not 255.
Colour expand565(uint16_t c)
{
    return Colour{static_cast<uint8_t>((c >> 11) << 3), static_cast<uint8_t>(((c >> 5) & 63) << 2),
                  static_cast<uint8_t>((c & 31) << 3), 255};
}

/* The four colours of a block's colour part; DXT1 blocks with c0 <= c1 have three
 * colours and a transparent fourth. */
void colourTable(const uint8_t* part, bool dxt1, Colour out[4])
{
    const uint16_t c0 = txRd16(part), c1 = txRd16(part + 2);
    const Colour a = expand565(c0), b = expand565(c1);
    out[0] = a;
    out[1] = b;
    // Weighted mean of two channel values. A bias of 1 with divisor 3 rounds to nearest: 248 and 0
    // at weights 2 and 1 give 497 / 3 = 165.
    auto mix = [](int x, int y, int wx, int wy, int div, int bias) {
        return static_cast<uint8_t>((wx * x + wy * y + bias) / div);
    };
    // The raw 16-bit endpoints are compared, not the expanded colours, and equal ones fall to the
    // three-colour case. DXT3 and DXT5 take the four-colour case whatever the endpoint order.
    if (!dxt1 || c1 < c0) {
        out[2] = Colour{mix(a.r, b.r, 2, 1, 3, 1), mix(a.g, b.g, 2, 1, 3, 1), mix(a.b, b.b, 2, 1, 3, 1), 255};
        out[3] = Colour{mix(a.r, b.r, 1, 2, 3, 1), mix(a.g, b.g, 1, 2, 3, 1), mix(a.b, b.b, 1, 2, 3, 1), 255};
    } else {
        out[2] = Colour{mix(a.r, b.r, 1, 1, 2, 0), mix(a.g, b.g, 1, 1, 2, 0), mix(a.b, b.b, 1, 1, 2, 0), 255};
        out[3] = Colour{mix(a.r, b.r, 1, 2, 3, 1), mix(a.g, b.g, 1, 2, 3, 1), mix(a.b, b.b, 1, 2, 3, 1), 0};
    }
}

// Tells decode the block size and where alpha comes from: the colour table, 4 bits a pixel, or
// 3-bit indices into an alpha table.
enum class Kind { DXT1, DXT3, DXT5 };

/* Decodes the blocks of one level; pixels outside the level and blocks missing from
 * the source are not written. */
void decode(Kind kind, const uint8_t* src, uint8_t* dst, int32_t width, int32_t height, int32_t bits, size_t srcSize)
{
    if (!src || !dst || width <= 0 || height <= 0)
        return;
    const int32_t d = bits / 8;
    if (d < 3)
        return;
    const size_t blockBytes = kind == Kind::DXT1 ? 8 : 16;
    // Rounded up so that a partly covered block counts: a width of 5 takes 2 blocks a row.
    const int32_t bw = (width + 3) / 4, bh = (height + 3) / 4;
    size_t offset = 0;
    for (int32_t by = 0; by < bh; by++) {
        for (int32_t bx = 0; bx < bw; bx++, offset += blockBytes) {
            // Only whole blocks are decoded. Blocks are read in order, so once one does not fit,
            // none after it can.
            if (offset + blockBytes > srcSize)
                return;
            const uint8_t* blk = src + offset;
            // A 16-byte block holds its alpha in the first 8 bytes and its colour part in the last
            // 8; a DXT1 block is the colour part alone.
            const uint8_t* colourPart = kind == Kind::DXT1 ? blk : blk + 8;
            Colour table[4];
            colourTable(colourPart, kind == Kind::DXT1, table);
            // Two bits a pixel, lowest bits first: pixel k = row * 4 + column has its index at bit
            // 2 * k.
            const uint32_t idx = txRd32(colourPart + 4);
            uint8_t alpha[16];
            if (kind == Kind::DXT3) {
                for (int row = 0; row < 4; row++) {
                    // One 16-bit word a row, leftmost pixel in the low 4 bits. Multiplying by 17
                    // spreads 0..15 over 0..255: 8 gives 136, 15 gives 255.
                    const uint16_t v = txRd16(blk + row * 2);
                    for (int col = 0; col < 4; col++)
                        alpha[row * 4 + col] = static_cast<uint8_t>(((v >> (4 * col)) & 15) * 17);
                }
            } else if (kind == Kind::DXT5) {
                uint8_t at[8];
                txDXT5AlphaTable(blk[0], blk[1], at);
                // The 16 three-bit indices are joined into one 48-bit number because some straddle
                // bytes: pixel 5 uses bits 15 to 17.
                uint64_t bitsField = 0;
                for (int i = 0; i < 6; i++)
                    bitsField |= static_cast<uint64_t>(blk[2 + i]) << (8 * i);
                for (int k = 0; k < 16; k++)
                    alpha[k] = at[(bitsField >> (3 * k)) & 7];
            } else {
                for (int k = 0; k < 16; k++)
                    alpha[k] = table[(idx >> (2 * k)) & 3].a;
            }
            for (int py = 0; py < 4; py++) {
                const int32_t y = by * 4 + py;
                if (y >= height)
                    break;
                for (int px = 0; px < 4; px++) {
                    const int32_t x = bx * 4 + px;
                    if (x >= width)
                        break;
                    const int k = py * 4 + px;
                    const Colour& c = table[(idx >> (2 * k)) & 3];
                    // Output rows are packed without padding. Red goes first, which is why ddsRead
                    // marks decoded bitmaps TX_TYPE_RGB.
                    uint8_t* o = dst + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) *
                                           static_cast<size_t>(d);
                    o[0] = c.r;
                    o[1] = c.g;
                    o[2] = c.b;
                    // With 3 bytes a pixel there is no room for alpha, so it is dropped, the
                    // transparent DXT1 entry's included.
                    if (d >= 4)
                        o[3] = alpha[k];
                }
            }
        }
    }
}

} // namespace

int32_t txLevelsToDrop(int32_t levels)
{
    if (levels < 2)
        return 0;
    const int32_t q = txParam(TX_PARAM_QUALITY);
    int32_t drop = q == 1 ? 1 : q == 2 ? 2 : 0;
    // At least one level must remain: two levels with a quality of 2 drop only one.
    if (drop > levels - 1)
        drop = levels - 1;
    return drop;
}

txDxtFormat txDxtFormatOf(uint32_t fourcc)
{
    switch (fourcc) {
    case TX_FOURCC_DXT1: return txDxtFormat{24, TX_GL_DXT1, 8, txDecodeDXT1};
    case TX_FOURCC_DXT3: return txDxtFormat{32, TX_GL_DXT3, 16, txDecodeDXT3};
    case TX_FOURCC_DXT5: return txDxtFormat{32, TX_GL_DXT5, 16, txDecodeDXT5};
    // An unknown code has a null decoder, which ddsRead takes as a sign to keep the data
    // undecoded; sizes are then reckoned at 16 bytes a block.
    default: return txDxtFormat{0, 0, 16, nullptr};
    }
}

void txDXT5AlphaTable(uint8_t a0, uint8_t a1, uint8_t t[8])
{
    t[0] = a0;
    t[1] = a1;
    // With a0 above a1 the six other entries are even steps between them, rounded to nearest: 255
    // and 0 give 219 for t[2] and 36 for t[7].
    if (a1 < a0) {
        for (int n = 2; n <= 7; n++)
            t[n] = static_cast<uint8_t>(((8 - n) * a0 + (n - 1) * a1 + 3) / 7);
    } else {
        // Otherwise, equal endpoints included, there are four steps between them, and the last two
        // entries are fixed at 0 and 255. For 0 and 255, t[2] is 51 and t[5] is 204.
        t[2] = static_cast<uint8_t>((4 * a0 + a1 + 2) / 5);
        t[3] = static_cast<uint8_t>((3 * a0 + 2 * a1 + 2) / 5);
        t[4] = static_cast<uint8_t>((2 * a0 + 3 * a1 + 2) / 5);
        t[5] = static_cast<uint8_t>((a0 + 4 * a1 + 2) / 5);
        t[6] = 0;
        t[7] = 255;
    }
}

void txDecodeDXT1(const uint8_t* src, uint8_t* dst, int32_t width, int32_t height, int32_t bits, size_t srcSize)
{
    SYS_DbgPrintf(1, "[TL][dds] wxh %dx%d\n", width, height);
    SYS_DbgPrintf(1, "[TL][dds] d: %d\n", bits / 8);
    decode(Kind::DXT1, src, dst, width, height, bits, srcSize);
}

void txDecodeDXT3(const uint8_t* src, uint8_t* dst, int32_t width, int32_t height, int32_t bits, size_t srcSize)
{
    decode(Kind::DXT3, src, dst, width, height, bits, srcSize);
}

void txDecodeDXT5(const uint8_t* src, uint8_t* dst, int32_t width, int32_t height, int32_t bits, size_t srcSize)
{
    decode(Kind::DXT5, src, dst, width, height, bits, srcSize);
}

int32_t ddsCheck(const uint8_t* buffer, uint32_t size)
{
    // The size is tested first, so the compare cannot read past a shorter buffer.
    return size >= 4 && std::memcmp(buffer, "DDS ", 4) == 0 ? 0 : TX_ERR_UNKNOWN_FORMAT;
}

txBitmap* ddsRead(const uint8_t* buffer, uint32_t size)
{
    SYS_BAIL_IF(size < 128, TX_ERR_TOO_SHORT, nullptr);
    const uint32_t height = txRd32(buffer + 12);
    const uint32_t width = txRd32(buffer + 16);
    // Held in 64 bits so that a huge count in the header stays positive and is cut by the limits
    // below.
    int64_t levels = txRd32(buffer + 28);
    if (levels == 0)
        levels = 1;
    const uint32_t fourcc = txRd32(buffer + 84);
    const txDxtFormat format = txDxtFormatOf(fourcc);
    const int32_t bits = format.bits, subtype = format.subtype;
    const uint32_t blockBytes = format.blockBytes;
    const auto decoder = format.decoder;
    /* Level 0's blocks at least must be in the file. */
    if (!txCheckPicture(width, height, 32, size - 128,
                        [&](uint64_t w, uint64_t h) { return (w + 3) / 4 * ((h + 3) / 4) * blockBytes; }))
        return nullptr;
    /* The chain ends where both sizes reach 0, whatever the header promises; the bitmap
     * holds 13 levels at most, so larger chains keep their first 13. */
    int64_t chain = 0;
    // Counts halvings until both sides are 0: 8x2 gives 8x2, 4x1, 2x0 and 1x0, so 4 levels. The
    // loop further down raises those zeros to 1.
    for (uint32_t w = width, h = height; w || h; w >>= 1, h >>= 1)
        chain++;
    if (levels > chain)
        levels = chain;
    if (levels > TX_MAX_LEVELS)
        levels = TX_MAX_LEVELS;

    txBitmap* b = txNewBitmap("ddsRead: struct");
    if (!b)
        return nullptr;
    b->fourcc = fourcc;
    b->bits = bits;
    b->width = static_cast<int32_t>(width);
    b->height = static_cast<int32_t>(height);
    b->levels = static_cast<int32_t>(levels);
    TXDBG("[TL][dds] DDS: %s\n", txCurrentName());
    TXDBG("[TL][dds]  size: %dx%d bits: %d (%s)\n", b->width, b->height, bits, txFourccName(fourcc));
    TXDBG("[TL][dds]  mipmap level: %d\n", b->levels);
    TXDBG("[TL][dds]  size: %d\n", static_cast<int>(size - 128));

    const int32_t drop = txLevelsToDrop(b->levels);
    b->width >>= drop;
    b->height >>= drop;
    bool keep = true;
    // The format's GL enum doubles as the settings key that says whether its blocks are kept.
    // Without a decoder there is nothing to choose, so the data stays as it is.
    if (decoder)
        keep = txParam(subtype) != 0;
    TXDBG("[TL][dds]  decode: %s\n", keep ? "no" : "yes");

    uint64_t offset = 128;
    uint32_t w = width, h = height;
    int32_t kept = 0;
    // Dropped levels are walked and checked against the file size too, since the offset must pass
    // over them to reach the kept ones.
    for (int32_t i = 0; i < b->levels; i++) {
        if (w < 1)
            w = 1;
        if (h < 1)
            h = 1;
        // Even a 1x1 level takes a whole block in the file.
        const uint64_t blocks = static_cast<uint64_t>((w + 3) / 4) * ((h + 3) / 4);
        const uint64_t bytes = blocks * blockBytes;
        if (offset + bytes > size) {
            /* The header promises more level data than the file holds. */
            txDiscard(&b);
            SYS_BAIL(TX_ERR_TOO_SHORT, nullptr);
        }
        if (i >= drop) {
            // Kept levels move down to start at slot 0: with drop 1, file level 1 becomes
            // image[0].
            const int32_t l = i - drop;
            if (keep) {
                b->image[l] = static_cast<uint8_t*>(SYS_MemGet(static_cast<size_t>(bytes), "ddsRead: bitmap (mipmap)"));
                SYS_BAIL_IF_DO(!b->image[l], SYS_ERR_NO_MEMORY, nullptr, txDiscard(&b));
                std::memcpy(b->image[l], buffer + offset, static_cast<size_t>(bytes));
                b->imagesize[l] = static_cast<uint32_t>(bytes);
            } else {
                uint32_t out = static_cast<uint32_t>(static_cast<uint64_t>(w) * h * static_cast<uint32_t>(bits) / 8);
                // Small levels get a 64-byte buffer, and imagesize records that size: a 4x4 level
                // at 24 bits needs 48 bytes but reports 64.
                if (out < 64)
                    out = 64;
                b->image[l] = static_cast<uint8_t*>(SYS_MemGet(out, "ddsRead: bitmap (mipmap, decompress)"));
                SYS_BAIL_IF_DO(!b->image[l], SYS_ERR_NO_MEMORY, nullptr, txDiscard(&b));
                b->imagesize[l] = out;
                // The decoder is given this level's bytes only, so it cannot run on into the next
                // level's blocks.
                decoder(buffer + offset, b->image[l], static_cast<int32_t>(w), static_cast<int32_t>(h), bits,
                        static_cast<size_t>(bytes));
            }
            kept++;
        }
        offset += bytes;
        w >>= 1;
        h >>= 1;
    }
    // Set only now, because the loop above still needed the file's level count as its bound.
    b->levels = kept;
    if (keep) {
        b->type = TX_TYPE_S3TC;
        b->subtype = decoder ? subtype : 0;
    } else {
        b->type = TX_TYPE_RGB;
        b->subtype = bits == 24 ? TX_SUB_RGB24 : TX_SUB_RGBA32;
    }
    return b;
}
