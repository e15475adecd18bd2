/* tx_stb-internal.h - the stb codecs of the Windows build (tx_png-stb.cpp,
 * tx_jpeg-stb.cpp) take their memory from the tracked allocator, so that the loader's
 * limit and its leak report cover the decoder as they cover libpng and libjpeg on Linux.
 * Include before the stb headers.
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

#endif
