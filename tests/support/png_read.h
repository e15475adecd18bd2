// The demo's captured frames read back with libpng, and two pictures compared.
#pragma once

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace pngread {

struct Image {
    int w = 0, h = 0;
    std::vector<uint8_t> rgb; // rows top first, 3 bytes a pixel
};

// The file as 8-bit RGB; an empty image when it cannot be read.
inline Image readPng(const std::string& name)
{
    Image img;
    png_image p{};
    p.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&p, name.c_str()))
        return img;
    p.format = PNG_FORMAT_RGB;
    img.w = static_cast<int>(p.width);
    img.h = static_cast<int>(p.height);
    img.rgb.resize(PNG_IMAGE_SIZE(p));
    if (!png_image_finish_read(&p, nullptr, img.rgb.data(), 0, nullptr))
        img = Image{};
    return img;
}

// Frame i of a capture into the directory.
inline std::string frameName(const std::string& dir, int i)
{
    char n[32];
    std::snprintf(n, sizeof n, "/frame_%06d.png", i);
    return dir + n;
}

// How far a picture is from its reference: the largest difference of a channel value
// and the PSNR over all channel values (dB; 99 when equal).
struct Difference {
    int largest = 0;
    double psnr = 99;
};

inline Difference difference(const Image& a, const Image& b)
{
    Difference d;
    double squares = 0;
    for (size_t k = 0; k < a.rgb.size() && k < b.rgb.size(); k++) {
        const int v = std::abs(static_cast<int>(a.rgb[k]) - static_cast<int>(b.rgb[k]));
        d.largest = std::max(d.largest, v);
        squares += static_cast<double>(v) * v;
    }
    if (squares > 0)
        d.psnr = 10.0 * std::log10(255.0 * 255.0 * static_cast<double>(a.rgb.size()) / squares);
    return d;
}

} // namespace pngread
