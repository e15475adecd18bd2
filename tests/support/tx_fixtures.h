// Fixtures of the texture loader tests: a scratch directory, and the bytes of small
// images of every format the loader reads, written field by field.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "base/sys.h"
#include "tests/support/portable.h"
#include "texture/tx.h"

#ifdef _WIN32
#include "tests/support/png_write_min.h"
#include "tests/support/stb_fixtures.h"
#else
#include <png.h>

#include "tests/support/jpeg_encode.h"
#endif

namespace txt {

using Bytes = std::vector<uint8_t>;

inline void put16(Bytes& b, uint32_t v)
{
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
inline void put32(Bytes& b, uint32_t v)
{
    for (int i = 0; i < 4; i++)
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
inline void putStr(Bytes& b, const char* s)
{
    b.insert(b.end(), s, s + std::strlen(s));
}

// A fresh directory per test, removed afterwards.
class ScratchDir {
public:
    ScratchDir()
    {
        const std::string tmp = std::filesystem::temp_directory_path().generic_string();
        std::string tmpl = tmp + "/tvl_tx_XXXXXX";
        const char* d = mkdtemp(tmpl.data());
        path_ = d ? d : tmp;
    }
    ~ScratchDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

inline void writeFile(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline Bytes readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// BMP with the given rows (bottom row first in the file), each padded to 4 bytes.
// rowsTopFirst holds width*bits/8 bytes per row, top row first.
inline Bytes makeBmp(int32_t w, int32_t h, int bits, const Bytes& rowsTopFirst, const Bytes& palette = {},
                     bool pad = true)
{
    const uint32_t rowBytes = static_cast<uint32_t>(w * bits / 8);
    const uint32_t stride = pad ? (rowBytes + 3) / 4 * 4 : rowBytes;
    const uint32_t dataOff = 54 + static_cast<uint32_t>(palette.size());
    const uint32_t imageSize = stride * static_cast<uint32_t>(h);
    Bytes b;
    putStr(b, "BM");
    put32(b, dataOff + imageSize);
    put32(b, 0);
    put32(b, dataOff);
    put32(b, 40);
    put32(b, static_cast<uint32_t>(w));
    put32(b, static_cast<uint32_t>(h));
    put16(b, 1);
    put16(b, static_cast<uint32_t>(bits));
    put32(b, 0);
    put32(b, imageSize);
    put32(b, 2835);
    put32(b, 2835);
    put32(b, static_cast<uint32_t>(palette.size() / 4));
    put32(b, 0);
    b.insert(b.end(), palette.begin(), palette.end());
    for (int32_t r = h - 1; r >= 0; r--) {
        const uint8_t* row = rowsTopFirst.data() + static_cast<size_t>(r) * rowBytes;
        b.insert(b.end(), row, row + rowBytes);
        for (uint32_t i = rowBytes; i < stride; i++)
            b.push_back(0);
    }
    return b;
}

// BMP around ready-made pixel data, compressed or not: the 40-byte info header with the
// given size field, `extra` (bit-field masks, or the rest of a longer header), the colour
// table (its entry count in the colours-used field) and the data as given.
inline Bytes makeBmpWith(int32_t w, int32_t h, int bitCount, uint32_t compression, const Bytes& data,
                         const Bytes& palette = {}, const Bytes& extra = {}, uint32_t headerSize = 40)
{
    const uint32_t dataOff = 54 + static_cast<uint32_t>(extra.size() + palette.size());
    Bytes b;
    putStr(b, "BM");
    put32(b, dataOff + static_cast<uint32_t>(data.size()));
    put32(b, 0);
    put32(b, dataOff);
    put32(b, headerSize);
    put32(b, static_cast<uint32_t>(w));
    put32(b, static_cast<uint32_t>(h));
    put16(b, 1);
    put16(b, static_cast<uint32_t>(bitCount));
    put32(b, compression);
    put32(b, static_cast<uint32_t>(data.size()));
    put32(b, 2835);
    put32(b, 2835);
    put32(b, static_cast<uint32_t>(palette.size() / 4));
    put32(b, 0);
    b.insert(b.end(), extra.begin(), extra.end());
    b.insert(b.end(), palette.begin(), palette.end());
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

// Uncompressed TGA; pixels in file order (rows as stored).
inline Bytes makeTga(uint8_t imageType, int w, int h, int bits, uint8_t descriptor, const Bytes& pixels,
                     const Bytes& colourMap = {}, int mapEntries = 0, uint8_t idLength = 0)
{
    Bytes b;
    b.push_back(idLength);
    b.push_back(mapEntries ? 1 : 0);
    b.push_back(imageType);
    put16(b, 0);
    put16(b, static_cast<uint32_t>(mapEntries));
    b.push_back(mapEntries ? 24 : 0);
    put16(b, 0);
    put16(b, 0);
    put16(b, static_cast<uint32_t>(w));
    put16(b, static_cast<uint32_t>(h));
    b.push_back(static_cast<uint8_t>(bits));
    b.push_back(descriptor);
    for (int i = 0; i < idLength; i++)
        b.push_back('i');
    b.insert(b.end(), colourMap.begin(), colourMap.end());
    b.insert(b.end(), pixels.begin(), pixels.end());
    return b;
}

#ifndef _WIN32
inline void pngWriteVec(png_structp png, png_bytep data, png_size_t n)
{
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + n);
}
inline void pngFlushVec(png_structp) {}

// PNG through libpng; rows top first as libpng takes them (16-bit samples big-endian).
// `chunks` may add ancillary chunks (tRNS, ...) before the header is written.
inline Bytes makePng(int w, int h, int colourType, int depth, const Bytes& rows,
                     const std::vector<png_color>& plte = {},
                     const std::function<void(png_structp, png_infop)>& chunks = {})
{
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, pngWriteVec, pngFlushVec);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), depth, colourType,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!plte.empty())
        png_set_PLTE(png, info, plte.data(), static_cast<int>(plte.size()));
    if (chunks)
        chunks(png, info);
    png_write_info(png, info);
    const size_t stride = png_get_rowbytes(png, info);
    for (int y = 0; y < h; y++)
        png_write_row(png, const_cast<png_bytep>(rows.data() + static_cast<size_t>(y) * stride));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

#endif

// Baseline JFIF through libjpeg (stb_image_write on Windows, which stores grey as colour):
// components 1 (grey) or 3 (RGB), quality 100 without chroma subsampling so flat colours
// come back within a step or two.
inline Bytes makeJpeg(int w, int h, int components, const Bytes& pixels, int quality = 100)
{
    return tvltest::encodeJpeg(pixels.data(), w, h, components, quality, true);
}

// Flat-colour picture of w x h pixels, components bytes each.
// n bytes of noise that no codec squeezes much: a picture of them stays large in any format.
inline Bytes noise(size_t n, uint32_t seed)
{
    Bytes b(n);
    for (uint8_t& v : b) {
        seed = seed * 1103515245u + 12345u;
        v = static_cast<uint8_t>(seed >> 24);
    }
    return b;
}

inline Bytes flat(int w, int h, std::initializer_list<uint8_t> px)
{
    Bytes b;
    for (int i = 0; i < w * h; i++)
        b.insert(b.end(), px.begin(), px.end());
    return b;
}

// DDS header (128 bytes) followed by the level data.
inline Bytes makeDds(uint32_t w, uint32_t h, uint32_t mips, const char* fourcc, const Bytes& levels)
{
    Bytes b(128 + levels.size(), 0);
    std::memcpy(b.data(), "DDS ", 4);
    auto set32 = [&](size_t off, uint32_t v) {
        for (int i = 0; i < 4; i++)
            b[off + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
    };
    set32(4, 124);
    set32(12, h);
    set32(16, w);
    set32(28, mips);
    set32(76, 32);
    set32(80, 4);
    std::memcpy(b.data() + 84, fourcc, 4);
    std::copy(levels.begin(), levels.end(), b.begin() + 128);
    return b;
}

// Bytes of all levels of a DXT chain, each level's blocks filled from a pattern that
// differs per level (so dropped or reordered levels show).
inline Bytes dxtChain(uint32_t w, uint32_t h, uint32_t levels, uint32_t blockBytes, std::vector<Bytes>* each = nullptr)
{
    Bytes all;
    for (uint32_t i = 0; i < levels; i++) {
        const uint32_t lw = w > 1 ? w : 1, lh = h > 1 ? h : 1;
        const size_t n = static_cast<size_t>((lw + 3) / 4) * ((lh + 3) / 4) * blockBytes;
        Bytes lvl(n);
        for (size_t k = 0; k < n; k++)
            lvl[k] = static_cast<uint8_t>(k * 7 + i * 31 + 1);
        if (each)
            each->push_back(lvl);
        all.insert(all.end(), lvl.begin(), lvl.end());
        w >>= 1;
        h >>= 1;
    }
    return all;
}

// DICOM: zero preamble, "DICM", the file meta version (OB), samples, rows, columns and
// the pixel data as the second OB element.
inline Bytes makeDicom(uint16_t rows, uint16_t cols, uint16_t samples, const Bytes& pixels, int32_t pixelLength = -1)
{
    Bytes b(128, 0);
    putStr(b, "DICM");
    // (0002,0001) OB, reserved 0, length 2, value 00 01: 14 bytes.
    put16(b, 0x0002);
    put16(b, 0x0001);
    putStr(b, "OB");
    put16(b, 0);
    put32(b, 2);
    b.push_back(0);
    b.push_back(1);
    auto us = [&](uint16_t el, uint16_t v) {
        put16(b, 0x0028);
        put16(b, el);
        putStr(b, "US");
        put16(b, 2);
        put16(b, v);
    };
    us(0x0002, samples);
    us(0x0010, rows);
    us(0x0011, cols);
    put16(b, 0x7FE0);
    put16(b, 0x0010);
    putStr(b, "OB");
    put16(b, 0);
    put32(b, pixelLength < 0 ? static_cast<uint32_t>(pixels.size()) : static_cast<uint32_t>(pixelLength));
    b.insert(b.end(), pixels.begin(), pixels.end());
    return b;
}

// Loader settings back to their initial values between tests.
inline void resetLoader()
{
    txInit(nullptr);
    txSetParam(TX_PARAM_KEEP_PACKED, 1);
    txSetParam(TX_PARAM_DEBUG, 0);
    txSetParam(TX_PARAM_QUALITY, 0);
    txSetParam(TX_PARAM_ORDER, 0);
    txSetParam(TX_PARAM_FLIP, 0);
    txSetParam(TX_PARAM_JPEG_BASELINE, 1);
    txSetParam(TX_PARAM_JPEG_PROGRESSIVE, 1);
    txSetParam(TX_PARAM_JPEG_OPTIMIZE, 100);
    txSetParam(TX_PARAM_JPEG_SMOOTHING, 0);
    txSetParam(TX_PARAM_JPEG_QUALITY, 75);
    txSetParam(TX_PARAM_PNG_LEVEL, 9);
    txSetParam(TX_GL_DXT1, 0);
    txSetParam(TX_GL_DXT3, 0);
    txSetParam(TX_GL_DXT5, 0);
    errClear();
}

inline Bytes level0(const txBitmap* b)
{
    return b && b->image[0] ? Bytes(b->image[0], b->image[0] + b->imagesize[0]) : Bytes{};
}

} // namespace txt
