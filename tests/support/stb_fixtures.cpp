// stb_fixtures.cpp - the Windows build's JPEG fixtures and PNG check reads through stb.
#include "tests/support/stb_fixtures.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb_image.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace tvltest {

// Wraps stb's in-memory encoder and decoders so that callers see only byte vectors. Each decoder
// copies stb's pixel buffer into a vector and frees it before returning, and gives an empty vector
// when stb cannot read the input.
std::vector<uint8_t> encodeJpeg(const uint8_t* pixels, int w, int h, int components, int quality, bool fullChroma)
{
    std::vector<uint8_t> out;
    auto put = [](void* context, void* data, int size) {
        auto* o = static_cast<std::vector<uint8_t>*>(context);
        o->insert(o->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    };
    /* stb keeps full chroma above quality 90 */
    const int q = fullChroma && quality <= 90 ? 91 : quality;
    // The encoder calls put repeatedly with pieces of the file, which are appended in order. With
    // fullChroma a quality of 75 is raised to 91, and 95 stays 95.
    stbi_write_jpg_to_func(put, &out, w, h, components, pixels, q);
    return out;
}

std::vector<uint8_t> decodePng8(const std::vector<uint8_t>& file, int* channels)
{
    int w = 0, h = 0;
    // The final 0 keeps the file's own channel count, which stb stores in *channels and the size
    // below needs.
    stbi_uc* px = stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &w, &h, channels, 0);
    if (!px)
        return {};
    std::vector<uint8_t> out(px, px + static_cast<size_t>(w) * h * *channels);
    stbi_image_free(px);
    return out;
}

std::vector<uint8_t> decodeImage(const std::vector<uint8_t>& file, int channels, int* w, int* h)
{
    int n = 0;
    stbi_uc* px = stbi_load_from_memory(file.data(), static_cast<int>(file.size()), w, h, &n, channels);
    if (!px)
        return {};
    // Sized by the requested channels, not by n, which holds the file's own count.
    std::vector<uint8_t> out(px, px + static_cast<size_t>(*w) * *h * channels);
    stbi_image_free(px);
    return out;
}

} // namespace tvltest
