// Fuzz target of one texture-loader reader: the input's magic bytes are set to the
// reader's own so that it, and not the content check, meets the mutations; the last
// byte picks the loader's settings (keep or decode DXT, quality, flip, channel order,
// alpha map) and whether PNG chunk checksums are made to match, so that mutations get
// past them to the chunks behind. The file comes from memory through the loader's file
// callbacks, in a buffer of exactly its size, so that any read past it is seen.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <zlib.h>

#include "base/sys.h"
#include "fuzz/support/tracked.h"
#include "texture/tx.h"

namespace {

std::vector<uint8_t> gImage;
bool gServeAlpha = false;
bool gOpen = false;

bool isAlphaName(const char* name)
{
    return std::strcmp(name, "fuzz_a.img") == 0;
}

int32_t memOpen(const char* name)
{
    if (std::strcmp(name, "fuzz.img") == 0 || (gServeAlpha && isAlphaName(name))) {
        gOpen = true;
        return 0;
    }
    errSetLastError(1);
    return -1;
}

void* memRead(void)
{
    if (!gOpen || gImage.empty()) {
        errSetLastError(3);
        return nullptr;
    }
    /* Exactly the file: the default callbacks' spare zeros behind it would hide an
     * over-read from the address sanitizer. */
    void* p = SYS_MemGet(gImage.size(), "fuzz read");
    if (!p) {
        errSetLastError(5);
        return nullptr;
    }
    std::memcpy(p, gImage.data(), gImage.size());
    return p;
}

int32_t memSize(void)
{
    return static_cast<int32_t>(gImage.size());
}
void memClose(void)
{
    gOpen = false;
}
int32_t memExist(const char* name)
{
    return std::strcmp(name, "fuzz.img") == 0 || (gServeAlpha && isAlphaName(name)) ? memSize() : -1;
}

const txFunctions kMem = {memOpen, memRead, memSize, memClose, memExist};

void forceMagic(std::vector<uint8_t>& b)
{
#if defined(TX_FUZZ_BMP)
    if (b.size() >= 2)
        std::memcpy(b.data(), "BM", 2);
#elif defined(TX_FUZZ_PNG)
    static const uint8_t sig[8] = {137, 'P', 'N', 'G', 13, 10, 26, 10};
    std::memcpy(b.data(), sig, b.size() < 8 ? b.size() : 8);
#elif defined(TX_FUZZ_TGA)
    static const uint8_t kinds[3][7] = {{0, 2, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0, 0}, {0, 3, 0, 0, 0, 0, 0}};
    if (b.size() >= 8) {
        const uint8_t* k = kinds[b[2] % 3];
        /* The colour-mapped kind keeps bytes 6-7 (map length high byte, entry size). */
        std::memcpy(b.data() + 1, k, b[2] % 3 == 1 ? 5 : 7);
        if (b[0] == 'B')
            b[0] = 0;
    }
#elif defined(TX_FUZZ_JPEG)
    if (b.size() >= 10) {
        b[0] = 0xFF;
        b[1] = 0xD8;
        std::memcpy(b.data() + 6, "JFIF", 4);
    }
#elif defined(TX_FUZZ_PNM)
    if (b.size() >= 3) {
        b[0] = 'P';
        b[1] = (b[1] & 1) ? '5' : '6';
        b[2] = '\n';
    }
#elif defined(TX_FUZZ_DICOM)
    if (b.size() >= 132) {
        std::memset(b.data(), 0, 128);
        std::memcpy(b.data() + 128, "DICM", 4);
    }
#elif defined(TX_FUZZ_DDS)
    if (b.size() >= 4)
        std::memcpy(b.data(), "DDS ", 4);
#elif defined(TX_FUZZ_FTX)
    if (b.size() >= 4)
        std::memcpy(b.data(), (b[0] & 1) ? "DDZ " : "FTX ", 4);
#endif
}

#if defined(TX_FUZZ_PNG)
uint32_t be32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

// Walks the chunks after the signature up to IEND. With fix set, every chunk that lies
// whole in the file gets the checksum of its type and data. Either way, tells whether a
// critical chunk (one libpng must refuse on a bad checksum) keeps a wrong one.
bool pngChunks(std::vector<uint8_t>& b, bool fix)
{
    bool badCritical = false;
    size_t at = 8;
    while (b.size() >= 12 && at <= b.size() - 12) {
        const uint32_t length = be32(&b[at]);
        if (length > 0x7FFFFFFFu || length > b.size() - 12 - at)
            break;
        uint8_t* crcAt = &b[at + 8 + length];
        const uint32_t crc = static_cast<uint32_t>(crc32(0, &b[at + 4], 4 + length));
        if (fix) {
            for (int i = 0; i < 4; i++)
                crcAt[i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
        } else if (be32(crcAt) != crc && !(b[at + 4] & 0x20)) {
            badCritical = true;
        }
        if (std::memcmp(&b[at + 4], "IEND", 4) == 0)
            break;
        at += 12 + length;
    }
    return badCritical;
}
#endif

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        txInit(&kMem);
        return true;
    }();
    (void)ready;
    if (size == 0 || size > (1u << 22))
        return 0;
    const uint8_t mode = data[size - 1];
    gImage.assign(data, data + size);
    forceMagic(gImage);
    bool badChecksum = false;
#if defined(TX_FUZZ_PNG)
    badChecksum = pngChunks(gImage, (mode & 0x40) == 0);
#endif
    gServeAlpha = (mode & 0x80) != 0;

    const int32_t keep = mode & 1;
    txSetParam(TX_GL_DXT1, keep);
    txSetParam(TX_GL_DXT3, keep);
    txSetParam(TX_GL_DXT5, keep);
    txSetParam(TX_PARAM_KEEP_PACKED, (mode >> 1) & 1);
    txSetParam(TX_PARAM_QUALITY, (mode >> 2) & 3);
    txSetParam(TX_PARAM_FLIP, (mode >> 4) & 1);
    txSetParam(TX_PARAM_ORDER, (mode >> 5) & 1);

    const FuzzTracked tracked;
    txBitmap* b = txLoad("fuzz.img");
    if (b && badChecksum)
        std::abort(); /* a critical chunk with a wrong checksum was taken */
    if (b) {
        /* Touch every level the record claims, so a wrong size shows under ASan. */
        uint32_t sum = 0;
        for (int i = 0; i < TX_MAX_LEVELS; i++)
            if (b->image[i] && b->imagesize[i])
                sum += b->image[i][b->imagesize[i] - 1] + b->image[i][0];
        if (b->type != TX_TYPE_S3TC && b->image[0] && b->bits > 0 && b->width > 0 && b->height > 0) {
            const uint64_t need =
                static_cast<uint64_t>(b->width) * static_cast<uint64_t>(b->height) * static_cast<uint64_t>(b->bits) / 8;
            if (need > b->imagesize[0] && b->filter != TX_FILTER_PNG)
                __builtin_trap(); /* record larger than its pixels */
        }
        (void)sum;
        txFree(&b);
    }
    tracked.expectBack("txLoad");
    errClear();
    return 0;
}
