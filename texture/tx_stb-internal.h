/* tx_stb-internal.h - the stb codecs of the Windows build (tx_png-stb.cpp,
 * tx_jpeg-stb.cpp) take their memory from the tracked allocator, so that the loader's
 * limit and its leak report cover the decoder as they cover libpng and libjpeg on Linux.
 * Include before the stb headers.
 */
#ifndef TVL_TEXTURE_TX_STB_INTERNAL_H
#define TVL_TEXTURE_TX_STB_INTERNAL_H

#include "texture/tx_int.h"

inline void* txStbAlloc(size_t size)
{
    return SYS_MemGet(size ? size : 1, "stb: block");
}
inline void* txStbRealloc(void* block, size_t size)
{
    /* like realloc(): on failure the old block stays, and stb frees it */
    return SYS_MemRealloc(&block, size ? size : 1, "stb: block");
}
inline void txStbFree(void* block)
{
    SYS_MemFree(&block);
}

#endif
