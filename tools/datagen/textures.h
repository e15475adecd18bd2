// Data generator: the animation textures in memory (for the files and the contact sheet)
// and the DXT5/Z-block writers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gen {

// 8-bit RGBA, straight alpha, row 0 at the top.
struct Rgba {
    int w = 0, h = 0;
    std::vector<uint8_t> p;
};

enum class TexFormat { Png, PngGrey, Tga, Bmp, Jpeg, JpegWithAlpha, Dds, Ftx };

struct NamedTexture {
    std::string name;
    TexFormat format;
    Rgba image;
};

std::vector<NamedTexture> buildTextures();
bool writeTexture(const std::string& dir, const NamedTexture& t);
// A line of white text on transparent, centred (labels of the contact sheet).
Rgba textLabel(const std::string& text, int w, int h);
std::vector<uint8_t> zBlock(const std::vector<uint8_t>& data);
std::vector<uint8_t> ddsBytes(const Rgba& img);
std::vector<uint8_t> ftxBytes(const Rgba& img);

} // namespace gen
