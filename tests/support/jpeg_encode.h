// JPEG bytes for test fixtures and benchmark inputs, made with libjpeg directly so that
// the loader under test never reads what it wrote itself.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace tvltest {

// Baseline JFIF of w x h pixels, rows from the top; `components` 1 (grey) or 3 (RGB).
// Full-resolution chroma keeps flat colours within a step or two; without it the
// encoder's default 2x2 subsampling is used, as photographs are stored.
inline std::vector<uint8_t> encodeJpeg(const uint8_t* pixels, int w, int h, int components, int quality,
                                       bool fullChroma)
{
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* mem = nullptr;
    unsigned long memSize = 0;
    jpeg_mem_dest(&c, &mem, &memSize);
    c.image_width = static_cast<JDIMENSION>(w);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = components;
    c.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, quality, TRUE);
    if (fullChroma) {
        for (int i = 0; i < c.num_components; i++) {
            c.comp_info[i].h_samp_factor = 1;
            c.comp_info[i].v_samp_factor = 1;
        }
    }
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(pixels + c.next_scanline * static_cast<size_t>(w) * components);
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::vector<uint8_t> out(mem, mem + memSize);
    std::free(mem);
    return out;
}

} // namespace tvltest
