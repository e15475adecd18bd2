/* tl.cpp - texture loader core: the filter registry, settings, txLoad with its alpha-map
 * merge, channel order, flip and quality reduction, txSave and the bitmap lifecycle.
 */
#include <cstdio>
#include <cstring>
#include <mutex>

#include "texture/tx_int.h"

/* Default file callbacks over the file layer (read.cpp). */
extern const txFunctions txDefaultFunctions;

namespace {

// txLoad tries the checks in this order and takes the first that returns 0, so a loosely matching
// check belongs after stricter ones. A null last entry marks a format that can be read but not
// written; txSave refuses it.
const txFilter kFilters[] = {
    {TX_FILTER_BMP, "Tarvolin's BMP input filter", "Windows bitmap (BMP)", bmpCheck, bmpRead, nullptr},
    {TX_FILTER_PNG, "Tarvolin's PNG filter", "Portable Network Graphics format (PNG)", pngCheck, pngRead, pngWrite},
    {TX_FILTER_TGA, "Tarvolin's TGA filter", "Targa (TGA)", tgaCheck, tgaRead, tgaWrite},
    {TX_FILTER_JPEG, "Tarvolin's JPEG filter", "JPEG format (JPG)", jpegCheck, jpegRead, jpegWrite},
    {TX_FILTER_DDS, "Tarvolin's DDS input filter", "Windows DirectDrawSurface (DDS)", ddsCheck, ddsRead, nullptr},
    {TX_FILTER_FTX, "Tarvolin's FTX filter", "Z packed DDS (FTX)", ddzCheck, ddzRead, ddzWrite},
    {TX_FILTER_PNM, "Tarvolin's PNM filter", "Portable Pixmap (PNM)", pnmCheck, pnmRead, pnmWrite},
    {TX_FILTER_DICOM, "Tarvolin's DICOM input filter", "Digital Imaging and Communications in Medicine (DICOM)",
     dicomCheck, dicomRead, nullptr},
};
constexpr int32_t kFilterCount = static_cast<int32_t>(sizeof(kFilters) / sizeof(kFilters[0]));

// The initial values hold until txSetParam changes them; txInit sets only debug. A new setting
// also needs a case in slot() to be reachable by key.
struct Settings {
    int32_t keepPacked = 1;
    int32_t debug = 0;
    // 0 keeps the loaded size, 1 halves both sides, any other value quarters them.
    int32_t quality = 0;
    int32_t order = 0;
    int32_t flip = 0;
    int32_t jpegBaseline = 1;
    int32_t jpegProgressive = 1;
    int32_t jpegOptimize = 100;
    int32_t jpegSmoothing = 0;
    int32_t jpegQuality = 75;
    int32_t pngLevel = 9;
    int32_t dxt1 = 0, dxt3 = 0, dxt5 = 0;
};

Settings gSet;
txFunctions gFn{};        /* all null until txInit: the defaults */
bool gAlphaSearch = true; /* off while an alpha map itself is loaded */
// Filled from the configuration by txInit. They block later txSetParam calls for that key but do
// not change a value already stored.
bool gDisable1 = false, gDisable3 = false, gDisable5 = false;
char gName[1024]; /* file being loaded, for the filters' log lines */
/* The loader's state above is shared by every load: loads, saves and settings from
 * several threads take turns (re-entrant: a load reads its alpha map through txLoad). */
std::recursive_mutex gLock;
int32_t gAlphaMerged = 0;

int32_t* slot(int32_t key)
{
    switch (key) {
    case TX_PARAM_KEEP_PACKED: return &gSet.keepPacked;
    case TX_PARAM_DEBUG: return &gSet.debug;
    case TX_PARAM_QUALITY: return &gSet.quality;
    case TX_PARAM_ORDER: return &gSet.order;
    case TX_PARAM_FLIP: return &gSet.flip;
    case TX_PARAM_JPEG_BASELINE: return &gSet.jpegBaseline;
    case TX_PARAM_JPEG_PROGRESSIVE: return &gSet.jpegProgressive;
    case TX_PARAM_JPEG_OPTIMIZE: return &gSet.jpegOptimize;
    case TX_PARAM_JPEG_SMOOTHING: return &gSet.jpegSmoothing;
    case TX_PARAM_JPEG_QUALITY: return &gSet.jpegQuality;
    case TX_PARAM_PNG_LEVEL: return &gSet.pngLevel;
    case TX_GL_DXT1: return &gSet.dxt1;
    case TX_GL_DXT3: return &gSet.dxt3;
    case TX_GL_DXT5: return &gSet.dxt5;
    default: return nullptr;
    }
}

void setName(const char* name)
{
    std::snprintf(gName, sizeof gName, "%s", name ? name : "");
}

/* base + "_a." + extension, or name + "_a" without a dot (at most 511 characters). */
void alphaName(const char* name, char* out, size_t outSize)
{
    // dot still points at the dot itself, so "wall.tga" becomes "wall_a.tga" and "a.b.png" becomes
    // "a.b_a.png".
    const char* dot = std::strrchr(name, '.');
    if (dot)
        std::snprintf(out, outSize, "%.*s_a%s", static_cast<int>(dot - name), name, dot);
    else
        std::snprintf(out, outSize, "%s_a", name);
}

/* Merges the alpha map of the given name into the target (level 0); the alpha map is
 * loaded without alpha search, swap, flip or reduction. True when merged. */
bool mergeAlpha(txBitmap* target, const char* name)
{
    // Re-enters txLoad on the same thread, which the recursive lock allows. The caller must have
    // cleared gAlphaSearch, or each alpha map would look for an alpha map of its own.
    txBitmap* alpha = txLoad(name);
    SYS_BAIL_IF_DO(!alpha, TX_ERR_NO_ALPHA, false, TXDBG("[TL] alpha map not found.\n"));
    int32_t step = 0;
    switch (alpha->bits) {
    case 8: step = 1; break;
    case 24: step = 3; break;
    case 32: step = 4; break;
    default: break;
    }
    /* Only 24- and 32-bit targets have (or get) an alpha byte; an alpha map of another
     * depth has no step size. Either leaves the target as it is. */
    if (step == 0 || (target->bits != 24 && target->bits != 32) || !alpha->image[0]) {
        TXDBG("[TL] alpha map not merged (target %d bits, alpha map %d bits).\n", target->bits, alpha->bits);
        txFree(&alpha);
        return false;
    }
    // A 24-bit target has no byte to hold alpha, so it is widened first. This replaces its buffer,
    // which is why image[0] and imagesize[0] are read only afterwards.
    if (target->bits == 24 && tx24to32(target) != 0) {
        txFree(&alpha);
        return false;
    }
    uint8_t* t = target->image[0];
    const uint8_t* a = alpha->image[0];
    const uint32_t tSize = target->imagesize[0], aSize = alpha->imagesize[0];
    // Pixels are paired by position in the buffer, not by coordinates. The first byte of each map
    // pixel is taken: with a 24-bit map, target byte 11 (pixel 2) comes from map byte 6. If the
    // map runs out, the remaining pixels keep the alpha they had.
    for (uint32_t ti = 0, ai = 0; ti + 4 <= tSize && ai < aSize; ti += 4, ai += static_cast<uint32_t>(step))
        t[ti + 3] = a[ai];
    txFree(&alpha);
    target->subtype = TX_SUB_RGBA32;
    return true;
}

void freeBuffers(txBitmap* b)
{
    for (int i = 0; i < TX_MAX_LEVELS; i++)
        SYS_MemFree(&b->image[i]);
    SYS_MemFree(&b->palette);
}

} // namespace

// Takes no lock and reports no error: an unknown key reads as 0, the same as a setting that is 0.
int32_t txParam(int32_t key)
{
    const int32_t* p = slot(key);
    return p ? *p : 0;
}

bool txDebugOn(void)
{
    return gSet.debug != 0;
}

const char* txCurrentName(void)
{
    return gName;
}
int32_t txAlphaMerged(void)
{
    return gAlphaMerged;
}

txBitmap* txNewBitmap(const char* tag)
{
    auto* b = static_cast<txBitmap*>(SYS_MemGet(sizeof(txBitmap), tag));
    SYS_BAIL_IF(!b, SYS_ERR_NO_MEMORY, nullptr);
    b->levels = 1;
    return b;
}

void txDiscard(txBitmap** bitmap)
{
    if (!bitmap || !*bitmap)
        return;
    freeBuffers(*bitmap);
    SYS_MemFree(bitmap);
}

// Swaps rows from both ends inward through one spare row: with height 5, rows 0 and 4, then 1 and
// 3 change places and row 2 stays. False means the spare row could not be allocated, and the
// pixels are then unchanged.
bool txFlipRows(uint8_t* pixels, uint32_t rowBytes, uint32_t height, const char* tag)
{
    if (!pixels || rowBytes == 0 || height < 2)
        return true;
    auto* row = static_cast<uint8_t*>(SYS_MemGet(rowBytes, tag));
    if (!row)
        return false;
    for (uint32_t r = 0; r < height / 2; r++) {
        uint8_t* a = pixels + static_cast<size_t>(r) * rowBytes;
        uint8_t* b = pixels + static_cast<size_t>(height - 1 - r) * rowBytes;
        std::memcpy(row, a, rowBytes);
        std::memcpy(a, b, rowBytes);
        std::memcpy(b, row, rowBytes);
    }
    SYS_MemFree(&row);
    return true;
}

const char* txFourccName(uint32_t fourcc)
{
    switch (fourcc) {
    case TX_FOURCC_DXT1: return "DXT1";
    case TX_FOURCC_DXT3: return "DXT3";
    case TX_FOURCC_DXT5: return "DXT5";
    default: return "unknown";
    }
}

int32_t txInit(const txFunctions* functions)
{
    std::lock_guard<std::recursive_mutex> hold(gLock);
    errClear();
    gFn = functions ? *functions : txDefaultFunctions;
    gSet.debug = SYS_CfgGet("debug-tl", SYS_CFG_BOOL) > 0 ? 1 : 0;
    gDisable1 = SYS_CfgGet("disable-dxt1", SYS_CFG_BOOL) > 0;
    gDisable3 = SYS_CfgGet("disable-dxt3", SYS_CFG_BOOL) > 0;
    gDisable5 = SYS_CfgGet("disable-dxt5", SYS_CFG_BOOL) > 0;
    errClear();
    return 0;
}

namespace {
void txModuleStart(void)
{
    txInit(nullptr);
}
void txModuleStop(void) {}
} // namespace

void txRegisterModule(void)
{
    SYS_RegisterInit("Texture loader ...", 4, txModuleStart);
    SYS_RegisterExit("Uninit texture loader ...", 4, txModuleStop);
}

int32_t txSetParam(int32_t key, int32_t value)
{
    std::lock_guard<std::recursive_mutex> hold(gLock);
    errClear();
    // This key only reads: the current order is returned and value is ignored.
    if (key == TX_PARAM_GET_ORDER)
        return gSet.order;
    int32_t* p = slot(key);
    SYS_BAIL_IF(!p, SYS_ERR_ARGUMENT, -1);
    // A disabled format is reported as success with the stored value unchanged; txGetParam shows
    // what is in force.
    if ((key == TX_GL_DXT1 && gDisable1) || (key == TX_GL_DXT3 && gDisable3) || (key == TX_GL_DXT5 && gDisable5))
        return 0;
    *p = value;
    return 0;
}

int32_t txGetParam(int32_t key)
{
    std::lock_guard<std::recursive_mutex> hold(gLock);
    if (key == TX_PARAM_GET_ORDER)
        return gSet.order;
    const int32_t* p = slot(key);
    SYS_BAIL_IF(!p, SYS_ERR_ARGUMENT, -1);
    return *p;
}

int32_t txFilterCount(void)
{
    return kFilterCount;
}

// The pointer refers to the static table, so it stays valid and must not be freed. An index out of
// range gives null.
const txFilter* txFilterAt(int32_t index)
{
    return index >= 0 && index < kFilterCount ? &kFilters[index] : nullptr;
}

const txFilter* txFilterById(int32_t id)
{
    for (const txFilter& f : kFilters)
        if (f.id == id)
            return &f;
    return nullptr;
}

// Reads the file through the callbacks, picks a filter and decodes; a load started by a caller
// then merges the alpha map, fixes the channel order, flips and reduces, in that order. The caller
// owns the result and frees it with txFree.
txBitmap* txLoad(const char* name)
{
    std::lock_guard<std::recursive_mutex> hold(gLock);
    errClear();
    SYS_BAIL_IF(!name, SYS_ERR_ARGUMENT, nullptr);
    // Remembered now because gAlphaSearch is off during the nested load, which must not reset the
    // flag of the outer one.
    const bool topLevel = gAlphaSearch;
    if (topLevel)
        gAlphaMerged = 0;
    setName(name);
    TXDBG("[TL] Load bitmap: %s\n", name);

    if (!gFn.fOpen)
        gFn = txDefaultFunctions;
    if (gFn.fOpen(name) != 0) {
        TXDBG("[TL]  ! unable to open texture (%s).\n", name);
        return nullptr;
    }
    auto* buffer = static_cast<uint8_t*>(gFn.fRead());
    if (!buffer) {
        TXDBG("[TL]  ! unable to read texture (%s).\n", name);
        // Saved before closing, since fClose may change the last error, and reported again
        // afterwards.
        const int code = errGetLastError();
        gFn.fClose(); /* the file is not left open until the next load */
        SYS_BAIL(code, nullptr);
    }
    // Must be asked before fClose: the default txIClose sets the size back to 0.
    const int32_t fsize = gFn.fFSize();
    gFn.fClose();
    errClear();
    const uint32_t size = fsize > 0 ? static_cast<uint32_t>(fsize) : 0;

    const txFilter* filter = nullptr;
    for (const txFilter& f : kFilters)
        if (f.check(buffer, size) == 0) {
            filter = &f;
            break;
        }
    SYS_BAIL_IF_DO(!filter, TX_ERR_UNKNOWN_FORMAT, nullptr, SYS_MemFree(&buffer));
    TXDBG("[TL] type: %s\n", filter->description);
    txBitmap* bmp = filter->read(buffer, size);
    // The file data is freed as soon as the filter returns, so a bitmap must not point into it.
    SYS_MemFree(&buffer);
    if (!bmp)
        return nullptr;
    bmp->filter = filter->id;
    TXDBG("[TL] size: %dx%d bits: %d\n", bmp->width, bmp->height, bmp->bits);
    TXDBG("[TL] imagesize: %u\n", bmp->imagesize[0]);

    // Alpha maps and block-compressed textures leave here, without merge, channel swap, flip or
    // reduction.
    if (!gAlphaSearch || bmp->type == TX_TYPE_S3TC)
        return bmp;

    /* Alpha map: "name_a.ext" merged into the alpha bytes when present. */
    char aname[512];
    alphaName(name, aname, sizeof aname);
    // Nothing between switching the search off and on again may return, or later loads would skip
    // their alpha maps and the steps below.
    gAlphaSearch = false;
    const bool merged = mergeAlpha(bmp, aname);
    gAlphaSearch = true;
    // The nested load left the alpha map's name in gName.
    setName(name);
    if (topLevel)
        gAlphaMerged = merged ? 1 : 0;
    TXDBG("[TL] ---\n");

    if (bmp->type != gSet.order)
        txSwapRB(bmp);

    if (gSet.flip) {
        TXDBG("[TL] Horizontal flipping.\n");
        // Rounds up to whole bytes: 10 pixels of 1 bit give (10 + 7) / 8 = 2. The product is taken
        // in 64 bits to avoid overflow.
        const uint32_t rowBytes =
            static_cast<uint32_t>((static_cast<uint64_t>(bmp->width) * static_cast<uint32_t>(bmp->bits) + 7) / 8);
        uint32_t rows = static_cast<uint32_t>(bmp->height);
        if (rowBytes && bmp->imagesize[0] / rowBytes < rows)
            rows = bmp->imagesize[0] / rowBytes;
        SYS_BAIL_IF_DO(!txFlipRows(bmp->image[0], rowBytes, rows, "txLoad: flipping"), SYS_ERR_NO_MEMORY, nullptr,
                       txFree(&bmp));
    }

    // Images with several levels are left alone, because txScale shrinks level 0 only. 256x128
    // becomes 128x64 at quality 1 and 64x32 at other non-zero values. A side of 3 divided by 4 is
    // 0, which _Shrink refuses, so that image keeps its size.
    if (gSet.quality != 0 && bmp->levels == 1) {
        const int32_t div = gSet.quality == 1 ? 2 : 4;
        txScale(bmp, bmp->width / div, bmp->height / div);
    }
    return bmp;
}

int32_t txSave(int32_t filterId, const char* name, txBitmap* bitmap)
{
    std::lock_guard<std::recursive_mutex> hold(gLock);
    errClear();
    const txFilter* f = txFilterById(filterId);
    SYS_BAIL_IF_DO(!f || !f->write, TX_ERR_UNKNOWN_FORMAT, -1, TXDBG("[TL]  ! unknown format.\n"));
    SYS_BAIL_IF(!name || !bitmap, SYS_ERR_ARGUMENT, -1);
    TXDBG("[TL]  ! saving with %s\n", f->name);
    const int32_t rc = f->write(name, bitmap);
    if (rc != 0) {
        const int code = errGetLastError();
        TXDBG("[TL]  ! returned with error, code: %d\n", code);
        errSetLastError(code);
    }
    return rc;
}

int32_t txFree(txBitmap** bitmap)
{
    SYS_BAIL_IF(!bitmap || !*bitmap, SYS_ERR_ARGUMENT, -1);
    /* The palette goes too: nobody else holds it (txDup gives copies their own). */
    txDiscard(bitmap);
    return 0;
}

txBitmap* txDup(const txBitmap* bitmap)
{
    errClear();
    SYS_BAIL_IF(!bitmap, TX_ERR_NULL_BITMAP, nullptr);
    auto* d = static_cast<txBitmap*>(SYS_MemGet(sizeof(txBitmap), "txDup: struct"));
    SYS_BAIL_IF(!d, SYS_ERR_NO_MEMORY, nullptr);
    *d = *bitmap;
    /* Only level 0 is copied: the copy shares no buffer with its source. */
    for (int i = 0; i < TX_MAX_LEVELS; i++) {
        // The struct copy brought along the source's pointers. They are cleared before anything
        // can fail, or the cleanup below would free the source's buffers.
        d->image[i] = nullptr;
        if (i > 0)
            d->imagesize[i] = 0;
    }
    d->palette = nullptr;
    if (d->levels > 1)
        d->levels = 1;
    if (bitmap->image[0] && bitmap->imagesize[0]) {
        d->image[0] = static_cast<uint8_t*>(SYS_MemGet(bitmap->imagesize[0], "txDup: bitmap"));
        // Here only the struct exists, so freeing it is enough; once level 0 is there, the palette
        // failure below needs txDiscard.
        SYS_BAIL_IF_DO(!d->image[0], SYS_ERR_NO_MEMORY, nullptr, SYS_MemFree(&d));
        std::memcpy(d->image[0], bitmap->image[0], bitmap->imagesize[0]);
    } else {
        d->imagesize[0] = 0;
    }
    if (bitmap->palette) {
        // Palettes are taken to be 1024 bytes, so whoever sets one must allocate at least that
        // much.
        d->palette = static_cast<uint8_t*>(SYS_MemGet(1024, "txDup: palette"));
        SYS_BAIL_IF_DO(!d->palette, SYS_ERR_NO_MEMORY, nullptr, txDiscard(&d));
        std::memcpy(d->palette, bitmap->palette, 1024);
    }
    return d;
}

// kind picks the depth and is stored as both type and subtype: 0 and 1 give 24 bits, 2 gives 32, 3
// gives 8. The pixels are not written here.
txBitmap* txCreateDummy(int32_t kind, int32_t width, int32_t height)
{
    errClear();
    int32_t bits;
    switch (kind) {
    case 0:
    case 1: bits = 24; break;
    case 2: bits = 32; break;
    case 3: bits = 8; break;
    default: SYS_BAIL(SYS_ERR_ARGUMENT, nullptr);
    }
    uint32_t bytes;
    SYS_BAIL_IF(!txPixelBytes(width, height, bits, &bytes), SYS_ERR_ARGUMENT, nullptr);
    txBitmap* b = txNewBitmap("txCreateDummy: struct");
    if (!b)
        return nullptr;
    b->image[0] = static_cast<uint8_t*>(SYS_MemGet(bytes, "txCreateDummy: bitmap"));
    SYS_BAIL_IF_DO(!b->image[0], SYS_ERR_NO_MEMORY, nullptr, SYS_MemFree(&b));
    b->type = kind;
    b->subtype = kind;
    b->width = width;
    b->height = height;
    b->bits = bits;
    b->levels = 1;
    b->imagesize[0] = bytes;
    return b;
}

int32_t txGetBits(const txBitmap* bitmap)
{
    return bitmap ? bitmap->bits : 0;
}
int32_t txGetError(void)
{
    return errGetLastError();
}

// The bitmap keeps ownership. Conversions such as tx24to32 and _Shrink replace the level 0 buffer,
// so fetch the pointer again after them.
uint8_t* txGetImage(const txBitmap* bitmap, int32_t level)
{
    return bitmap && level >= 0 && level < TX_MAX_LEVELS ? bitmap->image[level] : nullptr;
}

uint32_t txGetImageSize(const txBitmap* bitmap, int32_t level)
{
    return bitmap && level >= 0 && level < TX_MAX_LEVELS ? bitmap->imagesize[level] : 0;
}
