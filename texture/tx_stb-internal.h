/* tx_stb-internal.h - what the stb codecs of the Windows build (tx_png-stb.cpp,
 * tx_jpeg-stb.cpp) share: stb's settings, the same for both, with its memory from the
 * tracked allocator, so that the loader's limit and its leak report cover the decoder as
 * they cover libpng and libjpeg on Linux; and the writer's output into the loader's file.
 * Include before the stb headers; each codec then names its format (STBI_ONLY_PNG,
 * STBI_ONLY_JPEG), its own writer settings, and the IMPLEMENTATION macros.
 */
#ifndef TVL_TEXTURE_TX_STB_INTERNAL_H
#define TVL_TEXTURE_TX_STB_INTERNAL_H

#include <cstdint>

#include "texture/tx_int.h"

inline void* txStbAlloc(size_t size)
{
    return SYS_MemGet(size ? size : 1, "stb: block");
}
/* The most a growing block may take: stb's inflater grows its output for as long as the
 * stream goes on, where libpng stops at the picture's last row, so a reader bounds it by
 * what the picture can need. */
inline thread_local size_t txStbGrowLimit = SIZE_MAX;
inline void* txStbRealloc(void* block, size_t size)
{
    /* like realloc(): on failure the old block stays, and stb frees it */
    if (size > txStbGrowLimit)
        return nullptr;
    return SYS_MemRealloc(&block, size ? size : 1, "stb: block");
}
inline void txStbFree(void* block)
{
    SYS_MemFree(&block);
}

/* Output of stb_image_write into the writer's file beside the target. */
inline void txStbWriteFile(void* context, void* data, int length)
{
    txWriteAll(static_cast<txOutFile*>(context), data, static_cast<size_t>(length));
}

/* stb_image: a copy of its own in each codec, reading from memory, no float pictures, no
 * side beyond the loader's. */
#define STB_IMAGE_STATIC
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_MAX_DIMENSIONS TX_MAX_SIDE
#define STBI_MALLOC(n)      txStbAlloc(n)
#define STBI_REALLOC(p, n)  txStbRealloc((p), (n))
#define STBI_FREE(p)        txStbFree(p)

/* stb_image_write: the same, its output handed to a function (txStbWriteFile). */
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#define STBIW_MALLOC(n)     txStbAlloc(n)
#define STBIW_REALLOC(p, n) txStbRealloc((p), (n))
#define STBIW_FREE(p)       txStbFree(p)

#endif
