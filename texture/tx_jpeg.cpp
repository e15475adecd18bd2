/* tx_jpeg.cpp - JPEG filter of the texture loader, what its codec twins share: the
 * content check (JFIF) and the writer, which stores grey and colour pictures as one file
 * and 32-bit ones with their alpha channel in a separate grey "_a" file. The codec is
 * libjpeg on Linux (tx_jpeg-libjpeg.cpp), stb on Windows (tx_jpeg-stb.cpp).
 */
#include <cstdio>
#include <cstring>

#include "texture/tx_int.h"

int32_t jpegCheck(const uint8_t* buffer, uint32_t size)
{
    return size >= 10 && std::memcmp(buffer + 6, "JFIF", 4) == 0 ? 0 : TX_ERR_UNKNOWN_FORMAT;
}

int32_t jpegWrite(const char* name, txBitmap* bitmap)
{
    SYS_BAIL_IF((bitmap->type != 0 && bitmap->type != 1) || bitmap->subtype > 3 || bitmap->subtype < 0,
                TX_ERR_CANNOT_STORE, -1);
    int32_t q = txParam(TX_PARAM_JPEG_QUALITY);
    q = q < 0 ? 0 : q > 100 ? 100 : q;
    txSetParam(TX_PARAM_JPEG_QUALITY, q);

    const int32_t w = bitmap->width, h = bitmap->height;
    if (bitmap->subtype != 2) {
        const int comps = bitmap->bits / 8;
        uint32_t bytes;
        SYS_BAIL_IF((comps != 1 && comps != 3) || !txPixelBytes(w, h, bitmap->bits, &bytes) || !bitmap->image[0] ||
                        bitmap->imagesize[0] < bytes,
                    TX_ERR_CANNOT_STORE, -1);
        const bool swap = bitmap->subtype == 0 && comps == 3;
        txOutFile out;
        SYS_BAIL_IF(!out.open(name), SYS_ERR_REPORT_FILE, -1);
        if (swap)
            txSwapRB(bitmap);
        int32_t rc = txJpegWriteOne(&out, name, bitmap->image[0], w, h, comps);
        int code = rc ? errGetLastError() : 0;
        if (swap)
            txSwapRB(bitmap);
        if (rc == 0 && !out.finish()) {
            rc = -1;
            code = SYS_ERR_REPORT_FILE;
        }
        if (rc)
            errSetLastError(code);
        return rc;
    }

    /* 32 bits: the colour as a 3-component JPEG under the name, the alpha bytes as a
     * grey JPEG under the alpha-map name that the loader merges back. */
    uint32_t bytes, rgbBytes;
    SYS_BAIL_IF(bitmap->bits != 32 || !txPixelBytes(w, h, 32, &bytes) || !txPixelBytes(w, h, 24, &rgbBytes) ||
                    !bitmap->image[0] || bitmap->imagesize[0] < bytes,
                TX_ERR_CANNOT_STORE, -1);
    auto* tmp = static_cast<uint8_t*>(SYS_MemGet(rgbBytes, "jpegWrite: temp buffer"));
    SYS_BAIL_IF(!tmp, SYS_ERR_NO_MEMORY, -1);
    const uint8_t* in = bitmap->image[0];
    const size_t pixels = static_cast<size_t>(w) * static_cast<size_t>(h);
    /* Blue, green, red, alpha like the other writers' 32-bit layout; JPEG wants red first. */
    for (size_t i = 0; i < pixels; i++) {
        tmp[i * 3 + 0] = in[i * 4 + 2];
        tmp[i * 3 + 1] = in[i * 4 + 1];
        tmp[i * 3 + 2] = in[i * 4 + 0];
    }
    /* Both files are written in full before either replaces what was there. */
    txOutFile colourOut, alphaOut;
    const char* dot = std::strrchr(name, '.');
    const size_t baseLen = dot ? static_cast<size_t>(dot - name) : std::strlen(name);
    const size_t fnLen = std::strlen(name) + 3;
    char* fn = static_cast<char*>(SYS_MemGet(fnLen, "jpegWrite: fn"));
    int32_t rc = -1;
    int code = SYS_ERR_NO_MEMORY;
    if (fn) {
        std::snprintf(fn, fnLen, "%.*s_a%s", static_cast<int>(baseLen), name, dot ? dot : "");
        code = SYS_ERR_REPORT_FILE;
        if (colourOut.open(name) && alphaOut.open(fn)) {
            rc = txJpegWriteOne(&colourOut, name, tmp, w, h, 3);
            if (rc == 0) {
                for (size_t i = 0; i < pixels; i++)
                    tmp[i] = in[i * 4 + 3];
                rc = txJpegWriteOne(&alphaOut, fn, tmp, w, h, 1);
            }
            if (rc == 0 && !(colourOut.close() && alphaOut.close() && alphaOut.commit() && colourOut.commit()))
                rc = -1;
            else if (rc != 0)
                code = errGetLastError();
        }
    }
    colourOut.abandon();
    alphaOut.abandon();
    SYS_MemFree(&fn);
    SYS_MemFree(&tmp);
    if (rc)
        errSetLastError(code);
    return rc;
}
