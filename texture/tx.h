/* tx.h - texture loader: image files into bitmaps, pixel converters, image filters.
 *
 * The loader reads a whole file through replaceable callbacks (txFunctions), picks the
 * image filter by content, lets it decode, then merges an alpha map ("name_a.ext"),
 * adjusts the channel order, flips and reduces as the settings ask. Everything handed
 * out is tracked memory (base/sys_mem.h); a bitmap is released with txFree.
 *
 * Every reader refuses a picture wider or higher than TX_MAX_SIDE (error 5, as for memory
 * it cannot have) or one its file is too short to hold (TX_ERR_TOO_SHORT) before it
 * allocates anything for it. Every writer writes beside its target and renames the file
 * into place once complete: a failed write leaves the target as it was.
 */
#ifndef TVL_TEXTURE_TX_H
#define TVL_TEXTURE_TX_H

#include <cstddef>
#include <cstdint>

/* Error codes of the loader (the base library's codes 1, 3, 5, 9, 10 are used too). */
enum {
    TX_ERR_UNKNOWN_FORMAT = 1000, /* no filter recognises the data, unknown writer, bad header */
    TX_ERR_NULL_BITMAP = 1001,    /* txDup of nothing */
    TX_ERR_TOO_SHORT = 1002,      /* file shorter than its header or than what it declares */
    TX_ERR_NO_ALPHA = 1003,       /* alpha map not found */
    TX_ERR_TOO_SHALLOW = 1004,    /* bitmap depth unsuitable for the conversion */
    TX_ERR_CANNOT_STORE = 1005,   /* writer cannot store this type/subtype */
    TX_ERR_PNG_WRITE = 10000      /* libpng write structure not created */
};

/* The largest width and height of a picture any reader accepts: the GL's maximum texture
 * size on the drivers we meet. */
enum { TX_MAX_SIDE = 16384 };

/* Channel order (txBitmap.type). */
enum {
    TX_TYPE_BGR = 0, /* blue, green, red (alpha last) */
    TX_TYPE_RGB = 1, /* red, green, blue (alpha last) */
    TX_TYPE_S3TC = 5 /* compressed S3TC blocks kept as they are */
};

/* Pixel layout (txBitmap.subtype) for plain bitmaps. */
enum {
    TX_SUB_RGB24 = 0,
    TX_SUB_1 = 1, /* writers: 24-bit data in the other channel order */
    TX_SUB_RGBA32 = 2,
    TX_SUB_GREY8 = 3,
    TX_SUB_PAL8 = 4,
    TX_SUB_OTHER = -1
};

/* GL enums of the compressed formats: subtype of type-5 bitmaps and setParam keys. */
enum {
    TX_GL_DXT1 = 33776, /* GL_COMPRESSED_RGB_S3TC_DXT1_EXT */
    TX_GL_DXT3 = 33778, /* GL_COMPRESSED_RGBA_S3TC_DXT3_EXT */
    TX_GL_DXT5 = 33779  /* GL_COMPRESSED_RGBA_S3TC_DXT5_EXT */
};

/* FourCC values as little-endian 32-bit words. */
#define TX_FOURCC(a, b, c, d) \
    ((uint32_t)(uint8_t)(a) | ((uint32_t)(uint8_t)(b) << 8) | ((uint32_t)(uint8_t)(c) << 16) | \
     ((uint32_t)(uint8_t)(d) << 24))
#define TX_FOURCC_DXT1 TX_FOURCC('D', 'X', 'T', '1')
#define TX_FOURCC_DXT3 TX_FOURCC('D', 'X', 'T', '3')
#define TX_FOURCC_DXT5 TX_FOURCC('D', 'X', 'T', '5')

/* Filter ids (txBitmap.filter, txSave). */
enum {
    TX_FILTER_TGA = 0,
    TX_FILTER_JPEG = 1,
    TX_FILTER_BMP = 2,
    TX_FILTER_PNG = 3,
    TX_FILTER_DDS = 4,
    TX_FILTER_FTX = 5,
    TX_FILTER_PNM = 6,
    TX_FILTER_DICOM = 7
};

/* txSetParam keys. */
enum {
    TX_PARAM_KEEP_PACKED = 0,      /* keep packed DDS data compressed [1] */
    TX_PARAM_DEBUG = 1,            /* debug lines ["debug-tl"] */
    TX_PARAM_QUALITY = 2,          /* 0 none, 1 half, other quarter [0] */
    TX_PARAM_ORDER = 3,            /* channel order wanted [0] */
    TX_PARAM_FLIP = 4,             /* flip rows after loading [0] */
    TX_PARAM_JPEG_BASELINE = 5,    /* [1] */
    TX_PARAM_JPEG_PROGRESSIVE = 6, /* [1] */
    TX_PARAM_JPEG_OPTIMIZE = 7,    /* [100], non-zero means yes */
    TX_PARAM_JPEG_SMOOTHING = 8,   /* [0] */
    TX_PARAM_JPEG_QUALITY = 9,     /* 0..100 [75] */
    TX_PARAM_PNG_LEVEL = 11,       /* zlib level of the PNG writer [9] */
    TX_PARAM_GET_ORDER = 12        /* read back key 3 */
};

#define TX_MAX_LEVELS 13

typedef uint32_t TImageSizeArray[TX_MAX_LEVELS];
typedef uint8_t* TImageArray[TX_MAX_LEVELS];

/* A decoded image; rows top row first, width * bits / 8 bytes each, no padding. */
struct txBitmap {
    int32_t type;              /* channel order, TX_TYPE_* */
    int32_t subtype;           /* pixel layout, TX_SUB_* or TX_GL_* for type 5 */
    int32_t filter;            /* id of the filter that decoded the file */
    uint32_t fourcc;           /* FourCC of compressed data (DDS reader only) */
    int32_t width, height;     /* level 0 in pixels */
    int32_t bits;              /* bits per pixel of the decoded layout */
    int32_t levels;            /* mipmap levels present */
    uint8_t* palette;          /* 256 x 4 bytes, palette images only; freed by txFree */
    TImageSizeArray imagesize; /* byte size of each level's buffer */
    TImageArray image;         /* each level's pixels, tracked memory */
};

/* File callbacks of the loader; one file open at a time. fRead hands back the whole open
 * file in a new buffer taken with SYS_MemGet (the loader frees it with SYS_MemFree). */
struct txFunctions {
    int32_t (*fOpen)(const char* name); /* 0 = opened */
    void* (*fRead)(void);               /* whole file, null on failure */
    int32_t (*fFSize)(void);            /* size of the open file */
    void (*fClose)(void);
    int32_t (*fFExist)(const char* name); /* size, negative when missing */
};

/* One image format. check takes the size too, so no check reads past a short file. */
struct txFilter {
    int32_t id;
    const char* name;
    const char* description;
    int32_t (*check)(const uint8_t* buffer, uint32_t size);  /* 0 = this format */
    txBitmap* (*read)(const uint8_t* buffer, uint32_t size); /* null + last error */
    int32_t (*write)(const char* name, txBitmap* bitmap);    /* 0 ok; null = read-only */
};

/* ---- loader core ----
 * Loads, saves and the settings may come from several threads: they take turns. What a
 * load leaves behind for its caller (the last error, txAlphaMerged) is the last load's. */
int32_t txInit(const txFunctions* functions);
/* Registers the loader's start ("Texture loader ...", txInit with the default callbacks)
 * and shutdown ("Uninit texture loader ...") in slot 4 of the subsystem registry. */
void txRegisterModule(void);
txBitmap* txLoad(const char* name);
int32_t txSave(int32_t filterId, const char* name, txBitmap* bitmap);
int32_t txSetParam(int32_t key, int32_t value);
int32_t txGetParam(int32_t key); /* current value of any key; -1 and error 10 when unknown */
int32_t txFree(txBitmap** bitmap);
txBitmap* txDup(const txBitmap* bitmap);
txBitmap* txCreateDummy(int32_t kind, int32_t width, int32_t height);

/* registry in probing order */
int32_t txFilterCount(void);
const txFilter* txFilterAt(int32_t index); /* probing order, null when out of range */
const txFilter* txFilterById(int32_t id);  /* null when unknown */

/* accessors */
int32_t txGetBits(const txBitmap* bitmap); /* 0 for null */
int32_t txGetError(void);                  /* the last error (read and clear) */
uint8_t* txGetImage(const txBitmap* bitmap, int32_t level);
uint32_t txGetImageSize(const txBitmap* bitmap, int32_t level);

/* Whether the last txLoad merged an alpha map into its bitmap. */
int32_t txAlphaMerged(void);
/* Name of the file being loaded (filters print it). */
const char* txCurrentName(void);
/* Versions of the libraries the PNG and JPEG filters are built on. */
const char* txPngVersion(void);
const char* txJpegVersion(void);

/* ---- pixel converters ---- */
int32_t txScale(txBitmap* bitmap, int32_t width, int32_t height);
int32_t _Shrink(txBitmap* bitmap, int32_t width, int32_t height);
int32_t txSwapRB(txBitmap* bitmap);
int32_t tx32to24(txBitmap* bitmap);
int32_t tx24to32(txBitmap* bitmap);
int32_t tx24to8(txBitmap* bitmap, int32_t channel);
txBitmap* txIntensity(const txBitmap* bitmap, int32_t weighted);

/* ---- DXT decoders: one level of width x height pixels into width*height*bits/8 bytes;
 * srcSize bytes of blocks are available at src (missing blocks are left unwritten). ---- */
void txDecodeDXT1(const uint8_t* src, uint8_t* dst, int32_t width, int32_t height, int32_t bits, size_t srcSize);
void txDecodeDXT3(const uint8_t* src, uint8_t* dst, int32_t width, int32_t height, int32_t bits, size_t srcSize);
void txDecodeDXT5(const uint8_t* src, uint8_t* dst, int32_t width, int32_t height, int32_t bits, size_t srcSize);
/* The 8-entry alpha table of a DXT5 block's endpoints. */
void txDXT5AlphaTable(uint8_t a0, uint8_t a1, uint8_t table[8]);

/* ---- image filters (registered in txFilterAt order: BMP, PNG, TGA, JPEG, DDS, FTX, PNM, DICOM) ---- */
int32_t bmpCheck(const uint8_t* buffer, uint32_t size);
txBitmap* bmpRead(const uint8_t* buffer, uint32_t size);

int32_t pngCheck(const uint8_t* buffer, uint32_t size);
txBitmap* pngRead(const uint8_t* buffer, uint32_t size);
int32_t pngWrite(const char* name, txBitmap* bitmap);

int32_t tgaCheck(const uint8_t* buffer, uint32_t size);
txBitmap* tgaRead(const uint8_t* buffer, uint32_t size);
int32_t tgaWrite(const char* name, txBitmap* bitmap);

int32_t jpegCheck(const uint8_t* buffer, uint32_t size);
txBitmap* jpegRead(const uint8_t* buffer, uint32_t size);
int32_t jpegWrite(const char* name, txBitmap* bitmap);

int32_t ddsCheck(const uint8_t* buffer, uint32_t size);
txBitmap* ddsRead(const uint8_t* buffer, uint32_t size);

int32_t ddzCheck(const uint8_t* buffer, uint32_t size);
txBitmap* ddzRead(const uint8_t* buffer, uint32_t size);
int32_t ddzWrite(const char* name, txBitmap* bitmap);

int32_t pnmCheck(const uint8_t* buffer, uint32_t size);
txBitmap* pnmRead(const uint8_t* buffer, uint32_t size);
int32_t pnmWrite(const char* name, txBitmap* bitmap);

int32_t dicomCheck(const uint8_t* buffer, uint32_t size);
txBitmap* dicomRead(const uint8_t* buffer, uint32_t size);

#endif
