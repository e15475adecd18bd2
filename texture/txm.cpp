/* txm.cpp - texture manager: a fixed table of 1001 shared GL textures loaded by file
 * name and filter type, and the upload of decoded bitmaps into GL.
 *
 * Every operation scans the whole table; all managed loads happen at start-up, so a
 * linear table is all it needs. Main thread only, with the GL context current.
 */
#include "texture/txm.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/sys.h"
#include "texture/tx_int.h"
#include "wm/gl.h"

namespace {

// Keeps GL textures in a fixed table and shares them between callers that ask for the same name
// and filter type. A load first looks for a matching entry and raises its request count; failing
// that, it takes a free entry, decodes the file, shrinks it to the size limit, and uploads it with
// the filters of its type. A release lowers the count and deletes the texture when nobody is left.
// Entries take part in sharing and release only while they are taken and uploaded, so both flags
// must be kept in step with the GL object.
txNode nodes[TXM_NODES];

// Touches only the table, not GL: a texture still held by the entry must be deleted beforehand, as
// txmReleaseAll does. The bits field keeps its old value, which txmBitsOf ignores while the entry
// is free.
void resetNode(txNode& n)
{
    std::strcpy(n.name, "empty");
    n.glRef = 0;
    n.uploaded = false;
    n.free = true;
    n.filterType = 3;
    n.reqs = 0;
}

/* The module starts with a reset table. */
struct TableStart {
    // Runs during static initialisation. The table is defined earlier in the same source, so it is
    // already constructed by then.
    TableStart() { txmInit(); }
} tableStart;

/* Compressed blocks only where they can be uploaded; otherwise the loader decodes them. */
void handDxtFlags()
{
    // The entry point is null where the extension is missing. The flags are set again before
    // loads, so they follow the extension variables as they stand at that moment.
    const bool upload = glCompressedTexImage2DARB != nullptr;
    txSetParam(TX_GL_DXT1, upload && dxt1Supported ? 1 : 0);
    txSetParam(TX_GL_DXT3, upload && dxt3Supported ? 1 : 0);
    txSetParam(TX_GL_DXT5, upload && dxt5Supported ? 1 : 0);
}

/* Filters of a type, then the upload; other types get neither. */
void applyFilter(int32_t type, txBitmap* bmp)
{
    // Works on the texture currently bound, so callers bind first. The two types without mipmaps
    // ask for a single level; the others let txmUpload build the chain if the bitmap brings none.
    switch (type) {
    case TXM_NEAREST:
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        txmUpload(bmp, true);
        break;
    case TXM_LINEAR:
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        txmUpload(bmp, true);
        break;
    case TXM_NEAREST_MIPMAP:
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
        txmUpload(bmp, false);
        break;
    case TXM_LINEAR_MIPMAP:
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        txmUpload(bmp, false);
        break;
    default: break;
    }
}

/* Pixel layout for GL by depth: the depth says how many bytes each pixel really has. */
bool plainFormat(const txBitmap* bmp, GLenum* format, GLint* components)
{
    // The component count does two jobs: it is the internal format given to GL and the bytes per
    // pixel used by levelFits.
    switch (bmp->bits) {
    case 8:
        *format = GL_LUMINANCE;
        *components = 1;
        return true;
    case 24:
        *format = GL_RGB;
        *components = 3;
        return true;
    case 32:
        *format = GL_RGBA;
        *components = 4;
        return true;
    default: return false;
    }
}

bool levelFits(const txBitmap* bmp, int level, int w, int h, int components)
{
    // GL reads w * h * components bytes from the pointer without knowing the buffer's size, so a
    // short level must be kept from it. A 256x128 RGB level needs 98304 bytes. The product is
    // taken in 64 bits so that large sides do not overflow an int.
    return bmp->image[level] && static_cast<uint64_t>(bmp->imagesize[level]) >= static_cast<uint64_t>(w) *
                                                                                    static_cast<uint64_t>(h) *
                                                                                    static_cast<uint64_t>(components);
}

} // namespace

void txmInit(void)
{
    for (txNode& n : nodes)
        resetNode(n);
}

int32_t txmLoad(const char* name, int32_t type)
{
    char wanted[TXM_NAMELEN + 1];
    // A null name becomes an empty one, and a long name is cut to TXM_NAMELEN characters. The
    // stored name is this same cut form, so a repeated request still matches.
    std::snprintf(wanted, sizeof wanted, "%s", name ? name : "");
    handDxtFlags();

    int32_t result = 0;
    for (txNode& n : nodes) {
        // The filter type is part of the key because GL keeps filters in the texture object: the
        // same picture with another filter needs a texture of its own.
        if (!n.free && n.uploaded && n.filterType == type && std::strcmp(n.name, wanted) == 0) {
            n.reqs++;
            result = n.glRef;
        }
    }
    if (result != 0)
        return result;

    txNode* node = nullptr;
    for (txNode& n : nodes) {
        if (n.free) {
            node = &n;
            break;
        }
    }
    if (!node)
        SYS_ErrorBox((std::string("Error occoured ! Texture table full. ( ") + wanted + " )").c_str());
    std::memcpy(node->name, wanted, sizeof wanted);
    // The entry is taken before the file is decoded, but uploaded is still false, so the scans for
    // sharing and release pass over it until the upload is done.
    node->free = false;
    node->filterType = type;
    node->reqs = 1;

    txBitmap* bmp = txLoad(wanted);
    if (!bmp)
        SYS_ErrorBox((std::string("Error occoured ! Texture Loader Error. ( ") + wanted + " )").c_str());

    /* Compressed blocks cannot be box-filtered; a size limit of 0 means the extension
     * check has not run yet. */
    if (maxTextureSize > 0 && bmp->type != TX_TYPE_S3TC &&
        (bmp->width > maxTextureSize || bmp->height > maxTextureSize)) {
        SYS_LogLine((std::string(" - scaling down ") + wanted).c_str());
        // Each side is limited by itself, so proportions may change: with a limit of 2048, a
        // 4096x512 picture becomes 2048x512.
        const int32_t w = bmp->width < maxTextureSize ? bmp->width : maxTextureSize;
        const int32_t h = bmp->height < maxTextureSize ? bmp->height : maxTextureSize;
        SYS_LogLine(("   - " + std::to_string(bmp->width) + "x" + std::to_string(bmp->height) + " -> " +
                     std::to_string(w) + "x" + std::to_string(h))
                        .c_str());
        txScale(bmp, w, h);
    }

    GLuint ref = 0;
    glGenTextures(1, &ref);
    node->glRef = static_cast<int32_t>(ref);
    // Must precede applyFilter, whose parameter and image calls go to the bound texture.
    glBindTexture(GL_TEXTURE_2D, ref);
    node->bits = bmp->bits;
    applyFilter(type, bmp);
    node->uploaded = true;
    // GL has made its own copy of the pixels by now, so the decoded bitmap can go.
    txFree(&bmp);
    return node->glRef;
}

void txmRelease(int32_t glRef)
{
    for (txNode& n : nodes) {
        // A freed entry keeps its old glRef, and GL may give that number out again for another
        // texture. The free test keeps such a leftover from being released in place of the live
        // one.
        if (n.glRef != glRef || n.free || !n.uploaded)
            continue;
        n.reqs--;
        // Two loads of the same texture need two releases: the first takes reqs from 2 to 1, the
        // second to 0 and deletes it.
        if (n.reqs < 1) {
            GLuint ref = static_cast<GLuint>(n.glRef);
            glDeleteTextures(1, &ref);
            n.free = true;
            n.uploaded = false;
        }
    }
}

// Fills the bound texture by one of three routes: compressed blocks as they are, a ready chain of
// plain levels, or one plain level from which mipmaps may be made. The singleLevel flag matters
// only on the last route.
void txmUpload(txBitmap* bmp, bool singleLevel)
{
    if (!bmp)
        return;
    const int levels = bmp->levels < 1 ? 1 : (bmp->levels > TX_MAX_LEVELS ? TX_MAX_LEVELS : bmp->levels);

    /* Rows have no padding. */
    GLint oldAlign = 4;
    // An RGB row 3 pixels wide takes 9 bytes; with an alignment of 4 GL would step 12 and shear
    // the picture. The old value is put back on each way out from here.
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &oldAlign);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    if (bmp->type == TX_TYPE_S3TC) {
        // The levels come from the bitmap, so the driver must not overwrite them with generated
        // ones.
        glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, 0);
        int w = bmp->width, h = bmp->height;
        for (int level = 0; level < levels; level++) {
            // Halving rounds down and would reach 0 on the short side first. An 8x2 texture goes
            // 8x2, 4x1, 2x1, 1x1.
            if (w < 1)
                w = 1;
            if (h < 1)
                h = 1;
            if (glCompressedTexImage2DARB && bmp->image[level])
                glCompressedTexImage2DARB(GL_TEXTURE_2D, level, static_cast<GLenum>(bmp->subtype), w, h, 0,
                                          static_cast<GLsizei>(bmp->imagesize[level]), bmp->image[level]);
            w /= 2;
            h /= 2;
        }
        // A chain may stop before 1x1. Without this limit GL would count the missing levels as
        // required and treat the texture as incomplete under a mipmap filter.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
        glPixelStorei(GL_UNPACK_ALIGNMENT, oldAlign);
        return;
    }

    GLenum format = GL_RGB;
    GLint components = 3;
    if (!plainFormat(bmp, &format, &components)) {
        SYS_LogLine((" - unsupported bitmap depth " + std::to_string(bmp->bits) + ", nothing uploaded").c_str());
        glPixelStorei(GL_UNPACK_ALIGNMENT, oldAlign);
        return;
    }

    if (levels > 1) {
        glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, 0);
        int w = bmp->width, h = bmp->height;
        for (int level = 0; level < levels; level++) {
            if (w < 1)
                w = 1;
            if (h < 1)
                h = 1;
            if (levelFits(bmp, level, w, h, components))
                glTexImage2D(GL_TEXTURE_2D, level, components, w, h, 0, format, GL_UNSIGNED_BYTE, bmp->image[level]);
            w /= 2;
            h /= 2;
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    } else if (levelFits(bmp, 0, bmp->width, bmp->height, components)) {
        // A null gluBuild2DMipmaps is allowed and leads to the driver's own generation instead.
        if (!singleLevel && gluBuild2DMipmaps) {
            gluBuild2DMipmaps(GL_TEXTURE_2D, components, bmp->width, bmp->height, format, GL_UNSIGNED_BYTE,
                              bmp->image[0]);
        } else {
            /* Without GLU the driver builds the mipmaps. */
            if (!singleLevel)
                glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, components, bmp->width, bmp->height, 0, format, GL_UNSIGNED_BYTE,
                         bmp->image[0]);
        }
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, oldAlign);
}

int32_t txmBitsOf(int32_t glRef)
{
    // Stays 0 when no taken entry has this number. The value is the depth of the decoded bitmap,
    // noted at load or reload.
    int32_t bits = 0;
    for (const txNode& n : nodes)
        if (!n.free && n.glRef == glRef)
            bits = n.bits;
    return bits;
}

void txmWriteList(const char* fileName)
{
    if (!fileName)
        return;
    std::string text = "Tarvolin texture management system\n \n";
    for (const txNode& n : nodes) {
        if (n.free)
            continue;
        text += n.name;
        text += " OpenGL ref.:" + std::to_string(n.glRef) + " uploaded:" + (n.uploaded ? "TRUE" : "FALSE") +
                " type:" + std::to_string(n.filterType) + " reqs.:" + std::to_string(n.reqs) + "\n";
    }
    /* Like the image writers: the old list stays until the new one is complete. */
    txOutFile out;
    if (out.open(fileName) && out.write(text.data(), text.size()))
        out.finish();
}

void txmReleaseAll(void)
{
    for (txNode& n : nodes) {
        // Request counts are ignored here: texture numbers still held by callers are no longer
        // valid afterwards.
        if (!n.free && n.uploaded) {
            GLuint ref = static_cast<GLuint>(n.glRef);
            glDeleteTextures(1, &ref);
        }
        resetNode(n);
    }
}

void txmReloadAll(void)
{
    handDxtFlags();
    for (txNode& n : nodes) {
        if (n.free || !n.uploaded)
            continue;
        // The new picture is decoded before the old texture is deleted, so a file that has gone
        // missing costs nothing but a log line.
        txBitmap* bmp = txLoad(n.name);
        if (!bmp) {
            /* The node keeps its old texture. */
            SYS_LogLine("Error occoured ! Texture Loader Error. (NIL RETURN VALUE)");
            continue;
        }
        GLuint ref = static_cast<GLuint>(n.glRef);
        glDeleteTextures(1, &ref);
        glGenTextures(1, &ref);
        // GL may return a different number than before, so the entry is updated. Name, filter type
        // and request count carry over.
        n.glRef = static_cast<int32_t>(ref);
        glBindTexture(GL_TEXTURE_2D, ref);
        n.bits = bmp->bits;
        applyFilter(n.filterType, bmp);
        n.uploaded = true;
        txFree(&bmp);
    }
}

const txNode* txmNode(int32_t index)
{
    if (index < 0 || index >= TXM_NODES)
        return nullptr;
    // Points into the table itself, free entries included, so its contents change with later
    // loads, releases and reloads.
    return &nodes[index];
}
