/* tx_int.h - what the texture loader's core and its image filters share internally:
 * settings, debug output, little-endian field access and checked size arithmetic.
 */
#ifndef TVL_TEXTURE_TX_INT_H
#define TVL_TEXTURE_TX_INT_H

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "base/sys.h"
#include "texture/tx.h"

/* Settings of the loader (txSetParam keys), read by the filters. */
int32_t txParam(int32_t key);
/* Whether the loader's debug key is set. */
bool txDebugOn(void);

/* Debug line of the loader or a filter; only with the debug key (stamp switch 1). */
#define TXDBG(...) \
    do { \
        if (txDebugOn()) \
            SYS_DbgPrintf(1, __VA_ARGS__); \
    } while (0)

inline uint16_t txRd16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
inline int16_t txRdS16(const uint8_t* p)
{
    return static_cast<int16_t>(txRd16(p));
}
inline uint32_t txRd32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
inline int32_t txRdS32(const uint8_t* p)
{
    return static_cast<int32_t>(txRd32(p));
}
inline void txWr16(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
inline void txWr32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; i++)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}

/* Byte size of width x height pixels of the given depth. False when a dimension or the
 * depth is not positive or width x height x bits does not fit in 32 bits: such headers are
 * refused before anything is allocated. */
inline bool txPixelBytes(int64_t width, int64_t height, int64_t bits, uint32_t* bytes)
{
    if (width <= 0 || height <= 0 || bits <= 0)
        return false;
    const uint64_t total = static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * static_cast<uint64_t>(bits);
    if (total > 0xFFFFFFFFull)
        return false;
    *bytes = static_cast<uint32_t>(total / 8);
    return true;
}

/* The one check every reader makes of the picture its header declares, before anything is
 * allocated for it: width and height at least 1 (else TX_ERR_UNKNOWN_FORMAT) and at most
 * TX_MAX_SIDE (else SYS_ERR_NO_MEMORY, the code of a picture too large to hold), then
 * need(width, height) - the fewest bytes the declared picture can be stored in, in the
 * file's own encoding - against the `have` bytes present (else TX_ERR_TOO_SHORT). need is
 * asked only once both sides are within the limit, so its arithmetic cannot overflow.
 * bytes (may be null): width x height x bits / 8. False with the error set. */
template <class Need>
bool txCheckPicture(int64_t width, int64_t height, int64_t bits, uint64_t have, Need need, uint32_t* bytes = nullptr)
{
    if (width <= 0 || height <= 0 || bits <= 0 || bits > 128) {
        errSetLastError(TX_ERR_UNKNOWN_FORMAT);
        return false;
    }
    if (width > TX_MAX_SIDE || height > TX_MAX_SIDE) {
        errSetLastError(SYS_ERR_NO_MEMORY);
        return false;
    }
    const uint64_t total =
        static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * static_cast<uint64_t>(bits) / 8;
    if (total > 0xFFFFFFFFull) {
        errSetLastError(SYS_ERR_NO_MEMORY);
        return false;
    }
    if (static_cast<uint64_t>(need(static_cast<uint64_t>(width), static_cast<uint64_t>(height))) > have) {
        errSetLastError(TX_ERR_TOO_SHORT);
        return false;
    }
    if (bytes)
        *bytes = static_cast<uint32_t>(total);
    return true;
}

/* Bytes a stream needs at the least to describe `count` units when one byte describes at
 * most `perByte` of them. */
inline uint64_t txAtLeast(uint64_t count, uint64_t perByte)
{
    return (count + perByte - 1) / perByte;
}

/* A new zero-filled bitmap record with one level. */
txBitmap* txNewBitmap(const char* tag);
/* Releases a bitmap's buffers and record (also a half-built one); the pointer becomes null. */
void txDiscard(txBitmap** bitmap);

/* Exchanges row r with row height-1-r of a buffer of height rows of rowBytes each;
 * false when the one-row buffer cannot be taken (tag). */
bool txFlipRows(uint8_t* pixels, uint32_t rowBytes, uint32_t height, const char* tag);

/* An output file written beside its target (a new name in the same directory) and put in
 * the target's place only once all of it is written: a write that fails anywhere leaves the
 * target as it was and no temporary behind. Its own code, not the file layer's: that layer
 * truncates the target at open and does not report a failed close. */
class txOutFile {
public:
    txOutFile() = default;
    txOutFile(const txOutFile&) = delete;
    txOutFile& operator=(const txOutFile&) = delete;
    ~txOutFile() { abandon(); }

    /* Creates the temporary; false when it cannot be (errno tells why). */
    bool open(const char* target);
    /* False on a short write; every later write, close and commit fail too. */
    bool write(const void* data, size_t length);
    /* Writes everything out and closes; false (temporary removed) when any of it failed. */
    bool close();
    /* Puts the closed temporary in the target's place; false (temporary removed) on failure. */
    bool commit();
    /* close() and commit(). */
    bool finish() { return close() && commit(); }
    /* Closes and removes the temporary, if any: the target stays as it was. */
    void abandon();
    /* Whether a write has failed. */
    bool failed() const { return failed_; }

private:
    std::FILE* file_ = nullptr;
    char* target_ = nullptr;
    char* temp_ = nullptr;
    bool failed_ = false;
};

/* Writes all bytes; false on a short write. */
inline bool txWriteAll(txOutFile* f, const void* data, size_t length)
{
    return length == 0 || f->write(data, length);
}

/* PNG and JPEG: each has one codec twin per system (tx_png-libpng.cpp and
 * tx_jpeg-libjpeg.cpp on Linux, tx_png-stb.cpp and tx_jpeg-stb.cpp on Windows, where
 * Debian builds neither library) over what both share here (tx_png.cpp, tx_jpeg.cpp). */

/* Samples a pixel of a PNG colour type has as stored: grey 1, palette 1, RGB 3, grey +
 * alpha 2, RGBA 4. */
int txPngChannels(int colourType);
/* Describes the one level a PNG or JPEG reader decoded into b->image[0]: its size, depth
 * and byte count, an RGB-type bitmap of the depth's subtype (an 8-bit picture is grey or
 * indexed). */
void txDescribeDecoded(txBitmap* b, int32_t width, int32_t height, int32_t bits, uint32_t bytes, bool grey);
/* What the PNG writer stores of a bitmap: colour type 0 (grey), 2 (RGB) or 6 (RGBA),
 * whether level 0 holds blue first, and its bytes. Checks the bitmap and logs the
 * writer's debug lines; false with the error set when the bitmap cannot be stored. */
struct txPngLayout {
    int colourType;
    int channels;
    bool bgr;
    uint32_t bytes;
};
bool txPngWriteLayout(const char* name, const txBitmap* bitmap, txPngLayout* out);

/* Huffman-coded scans spend at least one bit on every 8x8 block of a component, so even
 * a flat picture stays under 512 pixels a byte (libjpeg's flat pictures: 64 to 256). A
 * header that promises more than eight times that per byte of file is a lie that would
 * only cost memory (arithmetic coding could go further; no writer we meet uses it). */
constexpr uint64_t kTxJpegMaxPixelsPerByte = 4096;
inline uint64_t txJpegNeed(uint64_t width, uint64_t height)
{
    return txAtLeast(width * height, kTxJpegMaxPixelsPerByte);
}
/* Writes one JPEG of 1 or 3 components from rows of width x components bytes into an
 * open output (the caller puts it in place); 0, or -1 with the error set. */
int32_t txJpegWriteOne(txOutFile* out, const char* name, const uint8_t* pixels, int32_t width, int32_t height,
                       int components);

/* Name of a FourCC for the log: "DXT1", "DXT3", "DXT5" or "unknown". */
const char* txFourccName(uint32_t fourcc);

/* What the DDS and packed DDS readers need of a level's FourCC: the decoded depth, the
 * loader key that keeps such levels as blocks, the bytes of one 4x4 block and the
 * decoder. An unknown FourCC has depth 0, no key, no decoder and 16-byte blocks. */
struct txDxtFormat {
    int32_t bits;
    int32_t subtype;
    uint32_t blockBytes;
    void (*decoder)(const uint8_t*, uint8_t*, int32_t, int32_t, int32_t, size_t);
};
txDxtFormat txDxtFormatOf(uint32_t fourcc);

/* Mip levels to drop for the loader's quality key (files with at least 2 levels); at
 * least one level is always kept. */
int32_t txLevelsToDrop(int32_t levels);

#endif
