/* tx_jpeg-stb.cpp - the JPEG filter's codec on Windows: stb_image decodes, stb_image_write
 * encodes. The markers up to the first scan are walked here first, as libjpeg reads them
 * on Linux - every segment's length against the bytes present, 8-bit samples only, the
 * frame's size through txCheckPicture - and a file whose scan runs out before the picture
 * is complete is refused as too short, which stb would fill with grey. Grey and colour
 * files only (one or three components): stb would turn a four-component file into three.
 * The writer stores baseline JPEG at the loader's quality; stb has no progressive mode,
 * optimised tables or smoothing, so those keys do nothing here.
 */
#include <algorithm>
#include <cstring>

#include "texture/tx_stb-internal.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_JPEG
#include <stb_image.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

/* What the walk of the markers found: 0 and the frame, or the error code. */
struct JpegFrame {
    uint32_t width = 0, height = 0;
    int components = 0;
};

/* A DHT segment's tables as libjpeg takes them: class 0 or 1, number 0 to 3, at most 256
 * codes, all inside the segment. stb 2.27 writes past its tables for more than 256. Of a
 * segment cut short by the end of the file (present < length) the tables are looked at
 * as far as they are there, since stb reads their counts before it runs out. */
bool huffmanTablesFit(const uint8_t* seg, uint32_t length, uint32_t present)
{
    uint32_t at = 0;
    while (at < length) {
        if (length - at < 17)
            return false;        /* a table's head cut by the segment's end: stb reads on past it */
        if (present - at < 17) { /* the counts there are, the rest read as zeros */
            if (present == at)
                return true;
            uint32_t codes = 0;
            for (uint32_t i = at + 1; i < present; i++)
                codes += seg[i];
            return (seg[at] >> 4) <= 1 && (seg[at] & 15) <= 3 && codes <= 256;
        }
        if ((seg[at] >> 4) > 1 || (seg[at] & 15) > 3)
            return false;
        uint32_t codes = 0;
        for (int i = 1; i <= 16; i++)
            codes += seg[at + i];
        if (codes > 256 || codes > length - at - 17)
            return false;
        at += 17 + codes;
        if (at > present)
            return true; /* cut inside the codes: the decoding finds the file short */
    }
    return true;
}

/* The next marker from pos: anything before its 0xFF is skipped, as libjpeg does, and so
 * are fill bytes; false at the end. */
bool nextMarker(const uint8_t* b, uint32_t size, uint32_t* pos, uint8_t* marker)
{
    for (;;) {
        while (*pos < size && b[*pos] != 0xFF)
            (*pos)++;
        while (*pos < size && b[*pos] == 0xFF)
            (*pos)++;
        if (*pos >= size)
            return false;
        *marker = b[(*pos)++];
        if (*marker != 0x00 && !(*marker >= 0xD0 && *marker <= 0xD7) && *marker != 0x01)
            return true; /* a stuffed zero, a restart or TEM marker is no segment */
    }
}

/* Walks the segments: up to the first scan as libjpeg's header reading does (the frame,
 * every length against the bytes present), then on past each scan's coded data to the
 * end, so that every Huffman table stb will meet, also those between the scans of a
 * progressive file, has been looked at. 0 and the frame, or the error code. */
int walkHeader(const uint8_t* b, uint32_t size, JpegFrame* frame)
{
    if (size < 2)
        return TX_ERR_TOO_SHORT;
    if (b[0] != 0xFF || b[1] != 0xD8)
        return SYS_ERR_NO_MEMORY; /* not a JPEG stream: libjpeg's error */
    uint32_t pos = 2;
    bool haveFrame = false, inScans = false;
    for (;;) {
        uint8_t m = 0;
        if (!nextMarker(b, size, &pos, &m))
            return inScans ? 0 : TX_ERR_TOO_SHORT; /* a cut scan shows in the decoding */
        if (m == 0xD8)
            return SYS_ERR_NO_MEMORY;
        if (m == 0xD9)
            return inScans ? 0 : SYS_ERR_NO_MEMORY; /* the end, before any picture or after it */
        if (size - pos < 2)
            return inScans ? 0 : TX_ERR_TOO_SHORT;
        const uint32_t length = (static_cast<uint32_t>(b[pos]) << 8) | b[pos + 1];
        if (length < 2)
            return SYS_ERR_NO_MEMORY;
        if (length > size - pos) {
            if (m == 0xC4 && !huffmanTablesFit(b + pos + 2, length - 2, size - pos - 2))
                return SYS_ERR_NO_MEMORY;
            return inScans ? 0 : TX_ERR_TOO_SHORT;
        }
        const uint8_t* seg = b + pos + 2;
        const uint32_t segLength = length - 2;
        if (m == 0xC0 || m == 0xC1 || m == 0xC2) {
            if (haveFrame || segLength < 6)
                return SYS_ERR_NO_MEMORY;
            const int precision = seg[0];
            frame->height = (static_cast<uint32_t>(seg[1]) << 8) | seg[2];
            frame->width = (static_cast<uint32_t>(seg[3]) << 8) | seg[4];
            frame->components = seg[5];
            if (precision != 8 || frame->width == 0 || frame->height == 0 || frame->components == 0 ||
                segLength != 6u + 3u * static_cast<uint32_t>(frame->components))
                return SYS_ERR_NO_MEMORY;
            haveFrame = true;
        } else if ((m >= 0xC3 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC)) {
            return SYS_ERR_NO_MEMORY; /* lossless, hierarchical or arithmetic-coded */
        } else if (m == 0xC4) {
            if (!huffmanTablesFit(seg, segLength, segLength))
                return SYS_ERR_NO_MEMORY;
        } else if (m == 0xDA) {
            if (!haveFrame)
                return SYS_ERR_NO_MEMORY;
            inScans = true; /* the coded data follows; nextMarker skips it */
        }
        pos += length;
    }
}

/* The file handed to stb piece by piece, so that a scan that runs out shows. */
struct JpegSource {
    const uint8_t* data;
    uint32_t size;
    uint32_t pos;
    bool ranOut;
};

int srcRead(void* user, char* out, int size)
{
    auto* s = static_cast<JpegSource*>(user);
    const uint32_t n = std::min<uint32_t>(static_cast<uint32_t>(size), s->size - s->pos);
    if (n == 0)
        s->ranOut = true;
    std::memcpy(out, s->data + s->pos, n);
    s->pos += n;
    return static_cast<int>(n);
}

void srcSkip(void* user, int n)
{
    auto* s = static_cast<JpegSource*>(user);
    if (n < 0 || static_cast<uint32_t>(n) > s->size - s->pos) {
        s->ranOut = n > 0;
        s->pos = n < 0 ? s->pos : s->size;
        return;
    }
    s->pos += static_cast<uint32_t>(n);
}

int srcEof(void* user)
{
    auto* s = static_cast<JpegSource*>(user);
    return s->pos >= s->size;
}

} // namespace

const char* txJpegVersion(void)
{
    return "stb_image 2.27, stb_image_write 1.16";
}

txBitmap* jpegRead(const uint8_t* buffer, uint32_t size)
{
    JpegFrame frame;
    const int code = walkHeader(buffer, size, &frame);
    SYS_BAIL_IF(code != 0, code, nullptr);
    SYS_BAIL_IF(frame.components != 1 && frame.components != 3, TX_ERR_UNKNOWN_FORMAT, nullptr);
    const int comps = frame.components;
    const int32_t bits = comps * 8;
    uint32_t bytes;
    SYS_BAIL_IF(!txCheckPicture(frame.width, frame.height, bits, size, txJpegNeed, &bytes), errGetLastError(), nullptr);

    JpegSource src{buffer, size, 0, false};
    stbi_io_callbacks io{srcRead, srcSkip, srcEof};
    int x = 0, y = 0, n = 0;
    stbi_uc* pixels = stbi_load_from_callbacks(&io, &src, &x, &y, &n, comps);
    if (!pixels || src.ranOut || static_cast<uint32_t>(x) != frame.width || static_cast<uint32_t>(y) != frame.height) {
        if (pixels)
            stbi_image_free(pixels);
        SYS_BAIL(src.ranOut ? TX_ERR_TOO_SHORT : SYS_ERR_NO_MEMORY, nullptr);
    }
    txBitmap* bmp = txNewBitmap("jpegRead: struct");
    if (bmp)
        bmp->image[0] = static_cast<uint8_t*>(SYS_MemGet(bytes, "jpegRead: bitmap"));
    if (!bmp || !bmp->image[0]) {
        stbi_image_free(pixels);
        txDiscard(&bmp);
        SYS_BAIL(SYS_ERR_NO_MEMORY, nullptr);
    }
    std::memcpy(bmp->image[0], pixels, bytes);
    stbi_image_free(pixels);
    txDescribeDecoded(bmp, static_cast<int32_t>(frame.width), static_cast<int32_t>(frame.height), bits, bytes, true);
    TXDBG("[TL][jpeg] JPEG: %s\n", txCurrentName());
    TXDBG("[TL][jpeg]  size: %dx%d bits: %d\n", bmp->width, bmp->height, bmp->bits);
    TXDBG("[TL][jpeg]  imagesize[0]: %lu\n", static_cast<unsigned long>(bytes));
    return bmp;
}

int32_t txJpegWriteOne(txOutFile* out, const char* name, const uint8_t* pixels, int32_t width, int32_t height,
                       int components)
{
    TXDBG("[TL][jpeg] JPEG name: %s\n", name);
    TXDBG("[TL][jpeg]  size: %dx%d %dbits\n", width, height, components * 8);
    /* stb reads 0 as its own default of 90; libjpeg's scale goes down to 1 */
    int quality = txParam(TX_PARAM_JPEG_QUALITY);
    quality = quality < 1 ? 1 : quality > 100 ? 100 : quality;
    const int done = stbi_write_jpg_to_func(txStbWriteFile, out, width, height, components, pixels, quality);
    /* A short write is the file's fault; anything else the library's. */
    SYS_BAIL_IF(out->failed(), SYS_ERR_REPORT_FILE, -1);
    SYS_BAIL_IF(!done, SYS_ERR_NO_MEMORY, -1);
    return 0;
}
