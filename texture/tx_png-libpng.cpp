/* tx_png-libpng.cpp - the PNG filter's codec on Linux: libpng reads every PNG it knows
 * with its rows as stored (tRNS expanded to alpha) and writes the layouts of tx_png.cpp.
 */
#include <csetjmp>
#include <cstring>

#include <png.h>

#include "texture/tx_int.h"

namespace {

/* Memory source past the 8 signature bytes; a read beyond the end is a library error. */
struct PngSource {
    const uint8_t* data;
    uint32_t size;
    uint32_t pos;
};

void pngReadMem(png_structp png, png_bytep out, png_size_t length)
{
    auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
    if (length > src->size - src->pos)
        png_error(png, "read past the end of the file");
    std::memcpy(out, src->data + src->pos, length);
    src->pos += static_cast<uint32_t>(length);
}

void pngSilent(png_structp, png_const_charp) {}

void pngFail(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

/* Everything the reader took, so that a library error frees all of it. */
struct PngRead {
    png_structp png = nullptr;
    png_infop info = nullptr;
    png_infop endInfo = nullptr;
    txBitmap* bmp = nullptr;
    png_bytep* rows = nullptr;
};

void pngReadCleanup(PngRead* r)
{
    png_destroy_read_struct(r->png ? &r->png : nullptr, r->info ? &r->info : nullptr,
                            r->endInfo ? &r->endInfo : nullptr);
    SYS_MemFree(&r->rows);
    txDiscard(&r->bmp);
}

/* Any deflate stream inflates to at most about 1032 times its length: the file must
 * hold at least the rows' bytes over that. */
constexpr uint64_t kMaxInflate = 1032;

/* Output into the writer's file beside the target. */
void pngWriteFile(png_structp png, png_bytep data, png_size_t length)
{
    auto* f = static_cast<txOutFile*>(png_get_io_ptr(png));
    if (!txWriteAll(f, data, length))
        png_error(png, "short write");
}

void pngFlushFile(png_structp) {}

} // namespace

const char* txPngVersion(void)
{
    return png_get_libpng_ver(nullptr);
}

txBitmap* pngRead(const uint8_t* buffer, uint32_t size)
{
    SYS_BAIL_IF(size < 8, TX_ERR_TOO_SHORT, nullptr);
    PngRead r;
    PngSource src{buffer, size, 8};
    r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFail, pngSilent);
    SYS_BAIL_IF(!r.png, SYS_ERR_NO_MEMORY, nullptr);
    r.info = png_create_info_struct(r.png);
    r.endInfo = png_create_info_struct(r.png);
    SYS_BAIL_IF_DO(!r.info || !r.endInfo, SYS_ERR_NO_MEMORY, nullptr, pngReadCleanup(&r));
    PngRead* volatile rp = &r; /* what the error path sees after the jump */
    SYS_BAIL_IF_DO(setjmp(png_jmpbuf(r.png)), SYS_ERR_NO_MEMORY, nullptr, pngReadCleanup(rp));
    png_set_read_fn(r.png, &src, pngReadMem);
    png_set_sig_bytes(r.png, 8);
    /* libpng then refuses larger headers itself, before it takes anything for their rows. */
    png_set_user_limits(r.png, static_cast<png_uint_32>(TX_MAX_SIDE), static_cast<png_uint_32>(TX_MAX_SIDE));
    png_read_info(r.png, r.info);

    png_uint_32 width = 0, height = 0;
    int depth = 0, colour = 0;
    png_get_IHDR(r.png, r.info, &width, &height, &depth, &colour, nullptr, nullptr, nullptr);
    int channels = txPngChannels(colour);
    /* Transparency from a tRNS chunk (palette alphas or a colour key) would be lost in
     * the rows as stored: such images come out as red, green, blue, alpha instead. */
    const bool keyed = png_get_valid(r.png, r.info, PNG_INFO_tRNS) != 0;
    if (keyed) {
        png_set_tRNS_to_alpha(r.png);
        if (!(colour & PNG_COLOR_MASK_COLOR))
            png_set_gray_to_rgb(r.png);
        png_set_interlace_handling(r.png);
        png_read_update_info(r.png, r.info);
        depth = png_get_bit_depth(r.png, r.info);
        channels = png_get_channels(r.png, r.info);
    }
    const int bits = depth * channels;

    const png_size_t rowBytes = png_get_rowbytes(r.png, r.info);
    const uint64_t total = static_cast<uint64_t>(rowBytes) * height;
    if (!txCheckPicture(width, height, bits, size, [&](uint64_t, uint64_t h) {
            return txAtLeast(static_cast<uint64_t>(rowBytes) * h, kMaxInflate);
        })) {
        const int code = errGetLastError();
        pngReadCleanup(&r);
        SYS_BAIL(code, nullptr);
    }
    r.bmp = txNewBitmap("pngRead: struct");
    SYS_BAIL_IF_DO(!r.bmp, SYS_ERR_NO_MEMORY, nullptr, pngReadCleanup(&r));
    r.bmp->image[0] = static_cast<uint8_t*>(SYS_MemGet(static_cast<size_t>(total), "pngRead: bitmap"));
    r.rows = static_cast<png_bytep*>(SYS_MemGet(sizeof(png_bytep) * height, "pngRead: row"));
    SYS_BAIL_IF_DO(!r.bmp->image[0] || !r.rows, SYS_ERR_NO_MEMORY, nullptr, pngReadCleanup(&r));
    for (png_uint_32 y = 0; y < height; y++)
        r.rows[y] = r.bmp->image[0] + static_cast<size_t>(y) * rowBytes;
    png_read_image(r.png, r.rows);
    SYS_MemFree(&r.rows);

    if (colour == PNG_COLOR_TYPE_PALETTE && !keyed) {
        r.bmp->palette = static_cast<uint8_t*>(SYS_MemGet(1024, "pngRead: palette"));
        SYS_BAIL_IF_DO(!r.bmp->palette, SYS_ERR_NO_MEMORY, nullptr, pngReadCleanup(&r));
        png_colorp plte = nullptr;
        int count = 0;
        if (png_get_PLTE(r.png, r.info, &plte, &count) && plte) {
            for (int j = 0; j < count && j < 256; j++) {
                r.bmp->palette[j * 4 + 0] = plte[j].red;
                r.bmp->palette[j * 4 + 1] = plte[j].green;
                r.bmp->palette[j * 4 + 2] = plte[j].blue;
            }
        }
    }
    png_read_end(r.png, r.endInfo);
    png_destroy_read_struct(&r.png, &r.info, &r.endInfo);

    txBitmap* b = r.bmp;
    txDescribeDecoded(b, static_cast<int32_t>(width), static_cast<int32_t>(height), bits, static_cast<uint32_t>(total),
                      colour == PNG_COLOR_TYPE_GRAY);
    return b;
}

int32_t pngWrite(const char* name, txBitmap* bitmap)
{
    txPngLayout layout;
    if (!txPngWriteLayout(name, bitmap, &layout))
        return -1;
    const int colour = layout.colourType == 6   ? PNG_COLOR_TYPE_RGB_ALPHA
                       : layout.colourType == 2 ? PNG_COLOR_TYPE_RGB
                                                : PNG_COLOR_TYPE_GRAY;
    const int need = layout.channels * 8;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFail, pngSilent);
    SYS_BAIL_IF(!png, TX_ERR_PNG_WRITE, -1);
    png_infop info = png_create_info_struct(png);
    SYS_BAIL_IF_DO(!info, SYS_ERR_NO_MEMORY, -1, png_destroy_write_struct(&png, nullptr));
    txOutFile out;
    SYS_BAIL_IF_DO(!out.open(name), SYS_ERR_REPORT_FILE, -1, png_destroy_write_struct(&png, &info));
    const size_t stride = static_cast<size_t>(bitmap->width) * static_cast<size_t>(need / 8);
    auto** rows =
        static_cast<png_bytep*>(SYS_MemGet(sizeof(png_bytep) * static_cast<size_t>(bitmap->height), "pngWrite: rows"));
    SYS_BAIL_IF_DO(!rows, SYS_ERR_NO_MEMORY, -1, png_destroy_write_struct(&png, &info));
    for (int32_t y = 0; y < bitmap->height; y++)
        rows[y] = bitmap->image[0] + static_cast<size_t>(y) * stride;

    png_bytep** volatile rowsp = &rows;
    txOutFile* volatile outp = &out;
    if (setjmp(png_jmpbuf(png))) {
        /* A short write is the file's fault; anything else the library's. */
        const bool shortWrite = outp->failed();
        png_destroy_write_struct(&png, &info);
        SYS_MemFree(rowsp);
        outp->abandon();
        SYS_BAIL(shortWrite ? SYS_ERR_REPORT_FILE : SYS_ERR_NO_MEMORY, -1);
    }
    png_set_write_fn(png, &out, pngWriteFile, pngFlushFile);
    int level = txParam(TX_PARAM_PNG_LEVEL);
    if (level < 0)
        level = 0;
    if (level > 9)
        level = 9;
    png_set_compression_level(png, level);
    png_set_IHDR(png, info, static_cast<png_uint_32>(bitmap->width), static_cast<png_uint_32>(bitmap->height), 8,
                 colour, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    if (layout.bgr)
        png_set_bgr(png);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    SYS_MemFree(&rows);
    SYS_BAIL_IF(!out.finish(), SYS_ERR_REPORT_FILE, -1);
    return 0;
}
