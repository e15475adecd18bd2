/* tx_jpeg-libjpeg.cpp - the JPEG filter's codec on Linux (libjpeg, IJG 6b interface):
 * JFIF files decoded from memory, one grey or colour file encoded into an output.
 */
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

#include "texture/tx_int.h"

namespace {

/* Error manager whose exit jumps back to the reader or writer. */
struct JpegError {
    // Must stay the first member: libjpeg holds only a pointer to this part, and the handlers cast
    // it back to the whole JpegError.
    jpeg_error_mgr pub;
    jmp_buf jump;
    int code; /* last error to report after the jump */
};

// libjpeg requires that its error exit never returns. The jump lands in the setjmp branch of
// whichever of txJpegWriteOne or jpegRead is running, which does all the cleanup.
void jpegErrorExit(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    longjmp(err->jump, 1);
}

// Replaces the library's message hook, so warnings about damaged data and trace output are neither
// printed nor counted, and decoding goes on.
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

// The whole file is in the buffer from the start, so a call here means it is used up. Before the
// last row that ends the decode by a jump; afterwards a made-up end marker is served, as often as
// asked.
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

// The library may ask to skip more than is left, for instance over a marker segment whose length
// runs past the end of the file. Moving the pointer by that count would leave the buffer.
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

// Called when the buffer is full. The library's contract is to write the whole buffer and ignore
// free_in_buffer, which need not be current at this point.
boolean dstEmpty(j_compress_ptr cinfo)
{
    auto* d = reinterpret_cast<JpegDest*>(cinfo->dest);
    if (!txWriteAll(d->file, d->buf, sizeof d->buf))
        jpegErrorExit(reinterpret_cast<j_common_ptr>(cinfo));
    d->pub.next_output_byte = d->buf;
    d->pub.free_in_buffer = sizeof d->buf;
    return TRUE;
}

// Writes only the filled part: with 16000 of 16384 bytes still free, that is 384 bytes. A count of
// zero is accepted by txWriteAll.
void dstTerm(j_compress_ptr cinfo)
{
    auto* d = reinterpret_cast<JpegDest*>(cinfo->dest);
    const size_t n = sizeof d->buf - d->pub.free_in_buffer;
    if (!txWriteAll(d->file, d->buf, n))
        jpegErrorExit(reinterpret_cast<j_common_ptr>(cinfo));
}

} // namespace

int32_t txJpegWriteOne(txOutFile* out, const char* name, const uint8_t* pixels, int32_t width, int32_t height,
                       int components)
{
    jpeg_compress_struct cinfo;
    JpegError jerr;
    // A zeroed struct has no memory manager yet, so the destroy call after a jump finds nothing to
    // release if creation itself fails.
    std::memset(&cinfo, 0, sizeof cinfo);
    cinfo.err = jpeg_std_error(&jerr.pub);
    jerr.pub.error_exit = jpegErrorExit;
    jerr.pub.emit_message = jpegSilent;
    jerr.code = SYS_ERR_NO_MEMORY;
    // Set after setjmp, so it has to be volatile: a plain local changed since then has an
    // indeterminate value after longjmp.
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
    // Attached after jpeg_create_compress, which clears the struct, and before
    // jpeg_start_compress, which calls dstInit.
    cinfo.dest = &dest->pub;

    TXDBG("[TL][jpeg] JPEG name: %s\n", name);
    TXDBG("[TL][jpeg]  size: %dx%d %dbits\n", width, height, components * 8);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = components;
    cinfo.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    // Needs in_color_space already set, and overwrites the coding settings, so quality,
    // optimizing, smoothing and progression have to follow it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, txParam(TX_PARAM_JPEG_QUALITY), txParam(TX_PARAM_JPEG_BASELINE) ? TRUE : FALSE);
    cinfo.optimize_coding = txParam(TX_PARAM_JPEG_OPTIMIZE) ? TRUE : FALSE;
    const int smoothing = txParam(TX_PARAM_JPEG_SMOOTHING);
    // The library takes 0 to 100 here: -5 becomes 0 and 150 becomes 100.
    cinfo.smoothing_factor = smoothing < 0 ? 0 : smoothing > 100 ? 100 : smoothing;
    if (txParam(TX_PARAM_JPEG_PROGRESSIVE))
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    // Rows are packed without padding, so 640 RGB pixels take 1920 bytes.
    const size_t stride = static_cast<size_t>(width) * static_cast<size_t>(components);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(pixels + cinfo.next_scanline * stride);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    // Flushes the last piece through dstTerm, so a write can still fail and jump here; dest must
    // live until this returns.
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    SYS_MemFree(&dest);
    return 0;
}

const char* txJpegVersion(void)
{
#ifdef LIBJPEG_TURBO_VERSION
#define TX_STR2(x) #x
// The second macro level makes the version macros expand before they are turned into text.
#define TX_STR(x)  TX_STR2(x)
    return "libjpeg-turbo " TX_STR(LIBJPEG_TURBO_VERSION) " (IJG interface " TX_STR(JPEG_LIB_VERSION) ")";
#else
    // Static because the caller gets a pointer to it.
    static char v[32];
    std::snprintf(v, sizeof v, "IJG %d", JPEG_LIB_VERSION);
    return v;
#endif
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
    // Copy of bmp that survives a longjmp, letting the error branch discard a half-built bitmap.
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
    // The bound is on the file's size: for 1024x1024 txJpegNeed asks for 1048576 / 4096 = 256
    // bytes.
    if (!txCheckPicture(cinfo.output_width, cinfo.output_height, bits, size, txJpegNeed, &bytes) ||
        cinfo.image_width != cinfo.output_width || cinfo.image_height != cinfo.output_height) {
        jerr.code = errGetLastError();
        if (jerr.code == 0)
            jerr.code = TX_ERR_UNKNOWN_FORMAT;
        longjmp(jerr.jump, 1);
    }
    jpeg_start_decompress(&cinfo);
    // The buffer size and row stride rest on the earlier component count, so a different one would
    // misplace the rows.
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
    txDescribeDecoded(bmp, static_cast<int32_t>(cinfo.output_width), static_cast<int32_t>(cinfo.output_height), bits,
                      bytes, true);

    /* Scanlines go straight into the bitmap's rows, several at a time. */
    const size_t stride = static_cast<size_t>(cinfo.output_width) * static_cast<size_t>(comps);
    JSAMPROW rows[16];
    while (cinfo.output_scanline < cinfo.output_height) {
        JDIMENSION n = cinfo.output_height - cinfo.output_scanline;
        // A picture of 100 rows is asked for in six batches of 16 and one of 4 if each is filled;
        // fewer rows may come back, so progress is taken from output_scanline.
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
    // Has to precede jpeg_finish_decompress, which reads on to the end marker and may call
    // srcFill.
    src.allRows = true;
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return bmp;
}
