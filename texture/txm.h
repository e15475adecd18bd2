/* txm.h - texture manager: image files into shared GL textures.
 *
 * One fixed table of 1001 nodes; a request for a name and filter type that is already
 * uploaded returns the same GL texture and counts a reference. Main thread only, with the
 * GL context current.
 */
#ifndef TVL_TEXTURE_TXM_H
#define TVL_TEXTURE_TXM_H

#include <cstdint>

#include "texture/tx.h"

#define TXM_NODES   1001
#define TXM_NAMELEN 255

/* Filter types (the type argument of txmLoad). */
enum {
    TXM_NEAREST = 0,        /* nearest, one level */
    TXM_LINEAR = 1,         /* linear, one level */
    TXM_NEAREST_MIPMAP = 2, /* nearest, mipmaps */
    TXM_LINEAR_MIPMAP = 3   /* linear, trilinear mipmaps */
};

struct txNode {
    char name[TXM_NAMELEN + 1]; /* as requested (cut to 255); "empty" when reset */
    int32_t glRef;              /* GL texture name; 0 when reset */
    bool uploaded;
    bool free;
    int32_t filterType; /* 0..3; 3 when reset */
    int32_t reqs;       /* reference count */
    int32_t bits;       /* bits per pixel of the uploaded bitmap */
};

void txmInit(void);
int32_t txmLoad(const char* name, int32_t type);
void txmRelease(int32_t glRef);
/* Uploads into the texture bound to GL_TEXTURE_2D; the caller keeps the bitmap. */
void txmUpload(txBitmap* bitmap, bool singleLevel);
int32_t txmBitsOf(int32_t glRef);
void txmWriteList(const char* fileName);
void txmReleaseAll(void);
void txmReloadAll(void);
/* Node of the table (null outside 0..1000). */
const txNode* txmNode(int32_t index);

#endif
