// png_write_min.h - PNG files for the texture tests of the Windows build, where Debian
// ships no libpng: the few libpng names the tests use (colour types, png_color,
// png_set_tRNS) over a writer of plain chunks (rows unfiltered, deflated by zlib), so that
// the tests build the same fixtures with the same calls on both systems.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include <zlib.h>

#define PNG_COLOR_TYPE_GRAY       0
#define PNG_COLOR_TYPE_RGB        2
#define PNG_COLOR_TYPE_PALETTE    3
#define PNG_COLOR_TYPE_GRAY_ALPHA 4
#define PNG_COLOR_TYPE_RGB_ALPHA  6

using png_byte = uint8_t;
struct png_color {
    png_byte red, green, blue;
};
struct png_color_16 {
    png_byte index;
    uint16_t red, green, blue, gray;
};
// What the tests' chunk callbacks add before the picture.
struct png_min_chunks {
    int colourType = 0;
    std::vector<uint8_t> trns;
};
using png_structp = png_min_chunks*;
using png_infop = png_min_chunks*;

inline void png_set_tRNS(png_structp, png_infop info, const png_byte* alphas, int count, const png_color_16* key)
{
    info->trns.clear();
    if (info->colourType == PNG_COLOR_TYPE_PALETTE) {
        info->trns.assign(alphas, alphas + count);
        return;
    }
    auto put16 = [&](uint16_t v) {
        info->trns.push_back(static_cast<uint8_t>(v >> 8));
        info->trns.push_back(static_cast<uint8_t>(v));
    };
    if (info->colourType == PNG_COLOR_TYPE_GRAY) {
        put16(key->gray);
    } else {
        put16(key->red);
        put16(key->green);
        put16(key->blue);
    }
}

namespace txt {

inline void pngMinChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data)
{
    const uint32_t n = static_cast<uint32_t>(data.size());
    for (int i = 3; i >= 0; i--)
        out.push_back(static_cast<uint8_t>(n >> (8 * i)));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uint32_t crc = static_cast<uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(n + 4)));
    for (int i = 3; i >= 0; i--)
        out.push_back(static_cast<uint8_t>(crc >> (8 * i)));
}

// PNG of rows top first as stored (16-bit samples big-endian), like the libpng writer of
// the Linux build.
inline std::vector<uint8_t> makePng(int w, int h, int colourType, int depth, const std::vector<uint8_t>& rows,
                                    const std::vector<png_color>& plte = {},
                                    const std::function<void(png_structp, png_infop)>& chunks = {})
{
    static const int channels[] = {1, 0, 3, 1, 2, 0, 4};
    const size_t stride = (static_cast<size_t>(w) * depth * channels[colourType] + 7) / 8;
    std::vector<uint8_t> out = {137, 'P', 'N', 'G', 13, 10, 26, 10};
    std::vector<uint8_t> ihdr;
    for (uint32_t v : {static_cast<uint32_t>(w), static_cast<uint32_t>(h)})
        for (int i = 3; i >= 0; i--)
            ihdr.push_back(static_cast<uint8_t>(v >> (8 * i)));
    ihdr.insert(ihdr.end(), {static_cast<uint8_t>(depth), static_cast<uint8_t>(colourType), 0, 0, 0});
    pngMinChunk(out, "IHDR", ihdr);
    if (!plte.empty()) {
        std::vector<uint8_t> p;
        for (const png_color& c : plte)
            p.insert(p.end(), {c.red, c.green, c.blue});
        pngMinChunk(out, "PLTE", p);
    }
    png_min_chunks extra;
    extra.colourType = colourType;
    if (chunks)
        chunks(&extra, &extra);
    if (!extra.trns.empty())
        pngMinChunk(out, "tRNS", extra.trns);
    std::vector<uint8_t> raw;
    for (int y = 0; y < h; y++) {
        raw.push_back(0);
        raw.insert(raw.end(), rows.begin() + static_cast<long>(y * stride),
                   rows.begin() + static_cast<long>((y + 1) * stride));
    }
    uLongf zn = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> z(zn);
    compress2(z.data(), &zn, raw.data(), static_cast<uLong>(raw.size()), 9);
    z.resize(zn);
    pngMinChunk(out, "IDAT", z);
    pngMinChunk(out, "IEND", {});
    return out;
}

} // namespace txt
