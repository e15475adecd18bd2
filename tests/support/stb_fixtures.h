// stb_fixtures.h - JPEG bytes and decoded PNGs for the tests of the Windows build, where
// Debian ships neither libjpeg nor libpng: stb_image_write's encoder and stb_image's
// decoder, in a unit of their own apart from the loader's. The encoder always stores three
// components, so a grey picture comes back as colour.
#pragma once

#include <cstdint>
#include <vector>

namespace tvltest {

std::vector<uint8_t> encodeJpeg(const uint8_t* pixels, int w, int h, int components, int quality, bool fullChroma);
// A PNG's pixels as 8-bit samples, rows top first; empty when it cannot be read.
std::vector<uint8_t> decodePng8(const std::vector<uint8_t>& file, int* channels);
// A PNG's or JPEG's pixels with `channels` 8-bit samples each (3: RGB, 4: RGBA).
std::vector<uint8_t> decodeImage(const std::vector<uint8_t>& file, int channels, int* w, int* h);

} // namespace tvltest
