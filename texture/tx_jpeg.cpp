/* tx_jpeg.cpp - JPEG filter of the texture loader (libjpeg, IJG 6b interface): JFIF
 * files decoded from memory; grey and colour files written, 32-bit images with their
 * alpha channel in a separate grey "_a" file.
 */
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

#include "texture/tx_int.h"

namespace {

/* Error manager whose exit jumps back to the reader or writer. */
struct JpegError {
    jpeg_error_mgr pub;
    jmp_buf jump;
    int code; /* last error to report after the jump */
};

void jpegErrorExit(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    longjmp(err->jump, 1);
}

void jpegSilent(j_common_ptr, int) {}

/* Memory source over the whole file. Running out before the last scanline is a
 * truncated file: the decode ends there instead of being fed forever. */
struct JpegSource {
    jpeg_source_mgr pub;
    const uint8_t* data;
    uint32_t size;
    bool allRows; /* every scanline delivered: a missing end marker is tolerated */
};

const JOCTET kEoi[2] = {0xFF, JPEG_EOI};

void srcInit(j_decompress_ptr) {}
void srcTerm(j_decompress_ptr) {}

boolean srcFill(j_decompress_ptr cinfo)
{
    auto* src = reinterpret_cast<JpegSource*>(cinfo->src);
    if (!src->allRows) {
        reinterpret_cast<JpegError*>(cinfo->err)->code = TX_ERR_TOO_SHORT;
        longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1);
    }
    src->pub.next_input_byte = kEoi;
    src->pub.bytes_in_buffer = 2;
    return TRUE;
}

void srcSkip(j_decompress_ptr cinfo, long count)
{
    auto* src = reinterpret_cast<JpegSource*>(cinfo->src);
    if (count <= 0)
        return;
    if (static_cast<unsigned long>(count) > src->pub.bytes_in_buffer) {
        srcFill(cinfo); /* past the end: truncated, or only the end marker is left */
        return;
    }
    src->pub.next_input_byte += count;
    src->pub.bytes_in_buffer -= static_cast<size_t>(count);
}

/* Destination: the writer's file beside the target, in 16 KiB pieces. */
struct JpegDest {
    jpeg_destination_mgr pub;
    txOutFile* file;
    JOCTET buf[16384];
};

void dstInit(j_compress_ptr cinfo)
{
    auto* d = reinterpret_cast<JpegDest*>(cinfo->dest);
    d->pub.next_output_byte = d->buf;
    d->pub.free_in_buffer = sizeof d->buf;
}

boolean dstEmpty(j_compress_ptr cinfo)
{
    auto* d = reinterpret_cast<JpegDest*>(cinfo->dest);
    if (!txWriteAll(d->file, d->buf, sizeof d->buf))
        jpegErrorExit(reinterpret_cast<j_common_ptr>(cinfo));
    d->pub.next_output_byte = d->buf;
    d->pub.free_in_buffer = sizeof d->buf;
    return TRUE;
}

void dstTerm(j_compress_ptr cinfo)
{
    auto* d = reinterpret_cast<JpegDest*>(cinfo->dest);
    const size_t n = sizeof d->buf - d->pub.free_in_buffer;
    if (!txWriteAll(d->file, d->buf, n))
        jpegErrorExit(reinterpret_cast<j_common_ptr>(cinfo));
}

/* Huffman-coded scans spend at least one bit on every 8x8 block of a component, so even
 * a flat picture stays under 512 pixels a byte (libjpeg's flat pictures: 64 to 256). A
 * header that promises more than eight times that per byte of file is a lie that would
 * only cost memory (arithmetic coding could go further; no writer we meet uses it). */
constexpr uint64_t kMaxPixelsPerByte = 4096;

/* Writes one JPEG of 1 or 3 components from rows of width x components bytes into an
 * open output; the caller puts it in place. */
int32_t writeOne(txOutFile* out, const char* name, const uint8_t* pixels, int32_t width, int32_t height, int components)
{
    jpeg_compress_struct cinfo;
    JpegError jerr;
    std::memset(&cinfo, 0, sizeof cinfo);
    cinfo.err = jpeg_std_error(&jerr.pub);
    jerr.pub.error_exit = jpegErrorExit;
    jerr.pub.emit_message = jpegSilent;
    jerr.code = SYS_ERR_NO_MEMORY;
    JpegDest* volatile destv = nullptr;
    if (setjmp(jerr.jump)) {
        jpeg_destroy_compress(&cinfo);
        JpegDest* d = destv;
        SYS_MemFree(&d);
        /* A short write is the file's fault; anything else the library's. */
        SYS_BAIL(out->failed() ? SYS_ERR_REPORT_FILE : jerr.code, -1);
    }
    jpeg_create_compress(&cinfo);
    auto* dest = static_cast<JpegDest*>(SYS_MemGet(sizeof(JpegDest), "jpegWrite: dest"));
    destv = dest;
    if (!dest)
        longjmp(jerr.jump, 1);
    dest->file = out;
    dest->pub.init_destination = dstInit;
    dest->pub.empty_output_buffer = dstEmpty;
    dest->pub.term_destination = dstTerm;
    cinfo.dest = &dest->pub;

    TXDBG("[TL][jpeg] JPEG name: %s\n", name);
    TXDBG("[TL][jpeg]  size: %dx%d %dbits\n", width, height, components * 8);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = components;
    cinfo.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, txParam(TX_PARAM_JPEG_QUALITY), txParam(TX_PARAM_JPEG_BASELINE) ? TRUE : FALSE);
    cinfo.optimize_coding = txParam(TX_PARAM_JPEG_OPTIMIZE) ? TRUE : FALSE;
    const int smoothing = txParam(TX_PARAM_JPEG_SMOOTHING);
    cinfo.smoothing_factor = smoothing < 0 ? 0 : smoothing > 100 ? 100 : smoothing;
    if (txParam(TX_PARAM_JPEG_PROGRESSIVE))
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    const size_t stride = static_cast<size_t>(width) * static_cast<size_t>(components);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(pixels + cinfo.next_scanline * stride);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    SYS_MemFree(&dest);
    return 0;
}

} // namespace

const char* txJpegVersion(void)
{
#ifdef LIBJPEG_TURBO_VERSION
#define TX_STR2(x) #x
#define TX_STR(x)  TX_STR2(x)
    return "libjpeg-turbo " TX_STR(LIBJPEG_TURBO_VERSION) " (IJG interface " TX_STR(JPEG_LIB_VERSION) ")";
#else
    static char v[32];
    std::snprintf(v, sizeof v, "IJG %d", JPEG_LIB_VERSION);
    return v;
#endif
}

int32_t jpegCheck(const uint8_t* buffer, uint32_t size)
{
    return size >= 10 && std::memcmp(buffer + 6, "JFIF", 4) == 0 ? 0 : TX_ERR_UNKNOWN_FORMAT;
}

txBitmap* jpegRead(const uint8_t* buffer, uint32_t size)
{
    jpeg_decompress_struct cinfo;
    JpegError jerr;
    JpegSource src;
    std::memset(&cinfo, 0, sizeof cinfo);
    cinfo.err = jpeg_std_error(&jerr.pub);
    jerr.pub.error_exit = jpegErrorExit;
    jerr.pub.emit_message = jpegSilent;
    jerr.code = SYS_ERR_NO_MEMORY;

    txBitmap* bmp = nullptr;
    txBitmap* volatile bmpv = nullptr;
    if (setjmp(jerr.jump)) {
        jpeg_destroy_decompress(&cinfo);
        txBitmap* b = bmpv;
        txDiscard(&b);
        SYS_BAIL(jerr.code, nullptr);
    }
    jpeg_create_decompress(&cinfo);
    src.pub.init_source = srcInit;
    src.pub.fill_input_buffer = srcFill;
    src.pub.skip_input_data = srcSkip;
    src.pub.resync_to_restart = jpeg_resync_to_restart;
    src.pub.term_source = srcTerm;
    src.pub.next_input_byte = buffer;
    src.pub.bytes_in_buffer = size;
    src.data = buffer;
    src.size = size;
    src.allRows = false;
    cinfo.src = &src.pub;

    jpeg_read_header(&cinfo, TRUE);
    /* The output's size and depth, known before the library takes memory for the picture
     * (a progressive file's coefficients are the whole picture's). */
    jpeg_calc_output_dimensions(&cinfo);
    const int comps = cinfo.output_components;
    const int32_t bits = comps * 8;
    uint32_t bytes;
    const auto need = [](uint64_t w, uint64_t h) { return txAtLeast(w * h, kMaxPixelsPerByte); };
    if (!txCheckPicture(cinfo.output_width, cinfo.output_height, bits, size, need, &bytes) ||
        cinfo.image_width != cinfo.output_width || cinfo.image_height != cinfo.output_height) {
        jerr.code = errGetLastError();
        if (jerr.code == 0)
            jerr.code = TX_ERR_UNKNOWN_FORMAT;
        longjmp(jerr.jump, 1);
    }
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_components != comps) {
        jerr.code = TX_ERR_UNKNOWN_FORMAT;
        longjmp(jerr.jump, 1);
    }
    bmp = txNewBitmap("jpegRead: struct");
    bmpv = bmp;
    if (!bmp)
        longjmp(jerr.jump, 1);
    bmp->image[0] = static_cast<uint8_t*>(SYS_MemGet(bytes, "jpegRead: bitmap"));
    if (!bmp->image[0])
        longjmp(jerr.jump, 1);
    bmp->width = static_cast<int32_t>(cinfo.output_width);
    bmp->height = static_cast<int32_t>(cinfo.output_height);
    bmp->bits = bits;
    bmp->imagesize[0] = bytes;
    bmp->levels = 1;
    bmp->type = TX_TYPE_RGB;
    switch (bits) {
    case 24: bmp->subtype = TX_SUB_RGB24; break;
    case 32: bmp->subtype = TX_SUB_RGBA32; break;
    case 8: bmp->subtype = TX_SUB_GREY8; break;
    default: bmp->subtype = TX_SUB_OTHER; break;
    }

    /* Scanlines go straight into the bitmap's rows, several at a time. */
    const size_t stride = static_cast<size_t>(cinfo.output_width) * static_cast<size_t>(comps);
    JSAMPROW rows[16];
    while (cinfo.output_scanline < cinfo.output_height) {
        JDIMENSION n = cinfo.output_height - cinfo.output_scanline;
        if (n > 16)
            n = 16;
        for (JDIMENSION i = 0; i < n; i++)
            rows[i] = bmp->image[0] + (cinfo.output_scanline + i) * stride;
        if (jpeg_read_scanlines(&cinfo, rows, n) == 0) {
            jerr.code = TX_ERR_TOO_SHORT;
            longjmp(jerr.jump, 1);
        }
    }
    TXDBG("[TL][jpeg] JPEG: %s\n", txCurrentName());
    TXDBG("[TL][jpeg]  size: %dx%d bits: %d\n", bmp->width, bmp->height, bmp->bits);
    TXDBG("[TL][jpeg]  imagesize[0]: %lu\n", static_cast<unsigned long>(bytes));
    src.allRows = true;
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return bmp;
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
        int32_t rc = writeOne(&out, name, bitmap->image[0], w, h, comps);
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
            rc = writeOne(&colourOut, name, tmp, w, h, 3);
            if (rc == 0) {
                for (size_t i = 0; i < pixels; i++)
                    tmp[i] = in[i * 4 + 3];
                rc = writeOne(&alphaOut, fn, tmp, w, h, 1);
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
