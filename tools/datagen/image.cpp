// Data generator: noise, float images, the film finish and the image-file writers.
#include "tools/datagen/gen.h"

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace gen {

// FNV-1a over the bytes, then a final mix by hash32. Reading them as unsigned char gives the same
// hash whether or not plain char is signed.
uint32_t hashString(const std::string& s)
{
    uint32_t h = 2166136261U;
    for (unsigned char c : s)
        h = (h ^ c) * 16777619U;
    return hash32(h);
}

namespace {
// The low three hash bits choose the direction, and the result is its dot product with the offset
// from that corner.
inline float grad(uint32_t h, float x, float y)
{
    // Eight directions: enough for smooth, isotropic looking noise.
    static constexpr float gx[8] = {1, -1, 0, 0, 0.7071f, -0.7071f, 0.7071f, -0.7071f};
    static constexpr float gy[8] = {0, 0, 1, -1, 0.7071f, 0.7071f, -0.7071f, -0.7071f};
    return gx[h & 7] * x + gy[h & 7] * y;
}
// Quintic ease with fade(0) = 0, fade(0.5) = 0.5 and fade(1) = 1. Its slope and curvature vanish
// at both ends, so no creases show along the cell borders.
inline float fade(float t)
{
    return t * t * t * (t * (t * 6 - 15) + 10);
}
} // namespace

// Blends the gradients of the four cell corners and is zero at each whole-number point. The
// unscaled peak is about 0.707, which the factor 1.414 brings to about 1.
float noise2(float x, float y, uint32_t seed)
{
    // Floor rather than a plain cast, which would round towards zero: x = -0.3 belongs to cell -1
    // with offset 0.7.
    float fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float dx = x - fx, dy = y - fy;
    float n00 = grad(hash2(ix, iy, seed), dx, dy);
    float n10 = grad(hash2(ix + 1, iy, seed), dx - 1, dy);
    float n01 = grad(hash2(ix, iy + 1, seed), dx, dy - 1);
    float n11 = grad(hash2(ix + 1, iy + 1, seed), dx - 1, dy - 1);
    float u = fade(dx), v = fade(dy);
    float a = n00 + (n10 - n00) * u, b = n01 + (n11 - n01) * u;
    return (a + (b - a) * v) * 1.414f;
}

// Sums octaves of falling weight and divides by the weights' total, so the range stays that of
// noise2 whatever the count. Three octaves at gain 0.5 weigh 0.5 + 0.25 + 0.125 = 0.875. Needs at
// least one octave, or the division is 0 by 0.
float fbm(float x, float y, int octaves, uint32_t seed, float gain, float lac)
{
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * noise2(x, y, seed + i * 101);
        norm += amp;
        // Rotate between octaves so lattice artefacts do not line up.
        float nx = 0.8f * x - 0.6f * y, ny = 0.6f * x + 0.8f * y;
        // The shift moves each octave's origin, where noise2 is zero, away from that of the octave
        // before.
        x = nx * lac + 17.3f;
        y = ny * lac - 9.1f;
        amp *= gain;
    }
    return sum / norm;
}

// Noise folded at zero: the value peaks where noise2 crosses zero, which draws thin crests. Like
// fbm it needs at least one octave.
float ridged(float x, float y, int octaves, uint32_t seed)
{
    float sum = 0, amp = 0.5f, weight = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        float n = 1.0f - std::fabs(noise2(x, y, seed + i * 31));
        // Squares n and scales it by the previous octave's weight, so fine detail gathers on the
        // crests. A folded value of 0.5 gives 0.25 in the first octave and passes on a weight of
        // 0.4.
        n *= n * weight;
        weight = clamp01(n * 1.6f);
        sum += n * amp;
        norm += amp;
        float nx = 0.8f * x - 0.6f * y, ny = 0.6f * x + 0.8f * y;
        x = nx * 2.03f + 5.1f;
        y = ny * 2.03f + 1.7f;
        amp *= 0.5f;
    }
    return sum / norm;
}

// Whole coordinates are pixel centres here. Clamping the position and the right and lower
// neighbours keeps the reads inside, provided the image has at least one pixel.
Col Image::bilinear(float x, float y) const
{
    x = std::clamp(x, 0.0f, static_cast<float>(w - 1));
    y = std::clamp(y, 0.0f, static_cast<float>(h - 1));
    int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
    float fx = x - x0, fy = y - y0;
    Col a = mix(at(x0, y0), at(x1, y0), fx), b = mix(at(x0, y1), at(x1, y1), fx);
    return mix(a, b, fy);
}

void Image::addGlow(float cx, float cy, float radius, Col c)
{
    addStreak(cx, cy, radius, radius, c);
}

void Image::addStreak(float cx, float cy, float rx, float ry, Col c)
{
    if (rx <= 0 || ry <= 0)
        return;
    // The glow is cut at three radii per axis. On the axis there d2 is 9 and k about 0.0015,
    // against 1.25 at the centre, so the edge of the box does not show.
    int x0 = std::max(0, static_cast<int>(cx - rx * 3)), x1 = std::min(w - 1, static_cast<int>(cx + rx * 3));
    int y0 = std::max(0, static_cast<int>(cy - ry * 3)), y1 = std::min(h - 1, static_cast<int>(cy + ry * 3));
    for (int y = y0; y <= y1; ++y) {
        float dy = (y + 0.5f - cy) / ry;
        for (int x = x0; x <= x1; ++x) {
            float dx = (x + 0.5f - cx) / rx;
            float d2 = dx * dx + dy * dy;
            // A sharp core over a wide halo, as a light seen through a lens.
            float k = std::exp(-d2 * 2.0f) + 0.25f / (1.0f + d2 * 3.0f) * std::exp(-d2 * 0.2f);
            at(x, y) += c * k;
        }
    }
}

// Maps pixel centres to pixel centres. When halving, output pixel 0 reads source position 0.5 * 2
// - 0.5 = 0.5, midway between pixels 0 and 1; without the half-pixel terms the picture would
// shift.
Image resize(const Image& src, int w, int h)
{
    Image out(w, h);
    float sx = static_cast<float>(src.w) / w, sy = static_cast<float>(src.h) / h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out.at(x, y) = src.bilinear((x + 0.5f) * sx - 0.5f, (y + 0.5f) * sy - 0.5f);
    return out;
}

namespace {
// Box filter along one direction with a running sum, so the cost does not grow with r. Samples of
// a line lie stride apart and line starts lineStride apart, which lets one routine do rows and
// columns.
void boxPass(std::vector<Col>& data, int n, int stride, int count, int lineStride, int r)
{
    // Results are written in place, so the window must read from a copy of the line.
    std::vector<Col> line(static_cast<size_t>(n));
    for (int l = 0; l < count; ++l) {
        Col* base = data.data() + static_cast<size_t>(l) * lineStride;
        for (int i = 0; i < n; ++i)
            line[i] = base[static_cast<size_t>(i) * stride];
        Col acc;
        float inv = 1.0f / (2 * r + 1);
        for (int i = -r; i <= r; ++i)
            acc += line[std::clamp(i, 0, n - 1)];
        for (int i = 0; i < n; ++i) {
            base[static_cast<size_t>(i) * stride] = acc * inv;
            // Slides the window after the write: sample i + r + 1 enters and i - r leaves. Beyond
            // the ends the edge sample repeats, matching the starting sum above.
            acc += line[std::min(i + r + 1, n - 1)] - line[std::max(i - r, 0)];
        }
    }
}
} // namespace

void blur(Image& img, float radius)
{
    // A radius of 5 gives 5 / 1.7 + 0.5 = 3.4, so r = 3 and a box 7 pixels wide. r is never below
    // 1.
    int r = std::max(1, static_cast<int>(radius / 1.7f + 0.5f));
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(img.px, img.w, 1, img.h, img.w, r);
        // The same pass with the strides swapped runs down the columns.
        boxPass(img.px, img.h, img.w, img.w, 1, r);
    }
}

// Works on each pixel in a fixed order: colour fringes, exposure, tone curve, saturation, lift and
// gain, vignette, grain. The result is not clamped, so grain can push it slightly outside 0..1;
// toRGB8 clamps it.
void finish(Image& img, const Finish& f, uint32_t seed)
{
    const float cx = img.w * 0.5f, cy = img.h * 0.5f;
    // Scales distances so that d2 is 1 at the corners. The default vignette of 0.35 then leaves 1
    // - 0.35 * 1.6 = 0.44 of the light there.
    const float inv = 1.0f / std::sqrt(cx * cx + cy * cy);
    // The fringes read neighbouring pixels, which the loop overwrites as it goes, so they need an
    // untouched copy; without aberration it is not made.
    Image src;
    if (f.aberration > 0)
        src = img;
    for (int y = 0; y < img.h; ++y) {
        for (int x = 0; x < img.w; ++x) {
            Col c = img.at(x, y);
            float dx = (x - cx) * inv, dy = (y - cy) * inv;
            float d2 = dx * dx + dy * dy;
            if (f.aberration > 0) {
                // Red is read further out and blue further in while green stays. The shift is zero
                // at the centre and grows with the cube of the distance.
                float k = f.aberration * d2 * img.w;
                c.r = src.bilinear(x + dx * k, y + dy * k).r;
                c.b = src.bilinear(x - dx * k, y - dy * k).b;
            }
            c = c * f.exposure;
            // Filmic shoulder: highlights roll off instead of clipping.
            auto tone = [](float v) {
                // Negative input becomes 0, which keeps the divisor at 0.14 or more. An input of
                // 1.0 comes out near 0.80.
                v = std::max(0.0f, v);
                return v * (2.51f * v + 0.03f) / (v * (2.43f * v + 0.59f) + 0.14f);
            };
            c = {tone(c.r), tone(c.g), tone(c.b)};
            float l = c.luma();
            c = mix(Col(l, l, l), c, f.saturation);
            // Maps 0 to lift and 1 to gain, channel by channel.
            c = f.lift + c * (f.gain - f.lift);
            float v = 1.0f - f.vignette * d2 * 1.6f;
            c = c * std::max(0.0f, v);
            // Grain stronger in the mid-tones, as on film.
            float g =
                ((hash2(x, y, seed) & 0xFFFF) / 65535.0f - 0.5f) + ((hash2(x, y, seed + 7) & 0xFFFF) / 65535.0f - 0.5f);
            // l is the luma taken before saturation and grading. At 0.5 the factor is 0.4 + 0.6 =
            // 1, in black 0.4.
            float amt = f.grain * (0.4f + 2.4f * l * (1.0f - l));
            c = c + Col(1, 1, 1) * (g * amt);
            img.at(x, y) = c;
        }
    }
}

// Three bytes per pixel, top row first. Clamping comes before the power because a negative base
// would give NaN. A linear 0.5 becomes 186.
std::vector<uint8_t> toRGB8(const Image& img)
{
    std::vector<uint8_t> out(static_cast<size_t>(img.w) * img.h * 3);
    size_t k = 0;
    for (const Col& c : img.px) {
        for (float v : {c.r, c.g, c.b}) {
            // Display gamma: the float images hold linear light.
            float s = std::pow(clamp01(v), 1.0f / 2.2f);
            out[k++] = static_cast<uint8_t>(s * 255.0f + 0.5f);
        }
    }
    return out;
}

// Takes the path of a file and creates its parent folders. A bare file name has none and counts as
// success.
bool makeDirs(const std::string& path)
{
    std::error_code ec;
    std::filesystem::path p(path);
    if (p.has_parent_path())
        std::filesystem::create_directories(p.parent_path(), ec);
    return !ec;
}

// Written beside its place and renamed into it: an interrupted run leaves no partial file
// under a real name, and a demo watching the folder sees each file once, complete.
bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    // The result can be ignored, since a missing folder makes the open below fail.
    makeDirs(path);
    const std::string tmp = path + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands first so that it runs even after a short write; it also reports errors, such
    // as a full disk, that surface only on flushing.
    ok = std::fclose(f) == 0 && ok;
    if (ok && std::rename(tmp.c_str(), path.c_str()) == 0)
        return true;
    std::remove(tmp.c_str());
    return false;
}

// Compresses packed 8-bit rows in memory. One component means grey; anything else is passed as
// RGB, so comps should be 1 or 3.
std::vector<uint8_t> jpegBytes(const uint8_t* data, int w, int h, int comps, int quality)
{
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    // The library's standard handler prints a message and ends the process on a fatal error, so
    // this function has no failure result.
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* mem = nullptr;
    unsigned long memSize = 0;
    // With a null buffer libjpeg allocates and grows its own. mem and memSize are final only after
    // jpeg_finish_compress, so the copy waits until then and free() releases the buffer.
    jpeg_mem_dest(&cinfo, &mem, &memSize);
    cinfo.image_width = static_cast<JDIMENSION>(w);
    cinfo.image_height = static_cast<JDIMENSION>(h);
    cinfo.input_components = comps;
    cinfo.in_color_space = comps == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&cinfo); // baseline, JFIF marker, no timestamps
    jpeg_set_quality(&cinfo, quality, TRUE);
    // Computes Huffman tables for this picture: a smaller file with the same pixels.
    cinfo.optimize_coding = TRUE;
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(data + static_cast<size_t>(cinfo.next_scanline) * w * comps);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    std::vector<uint8_t> out(mem, mem + memSize);
    jpeg_destroy_compress(&cinfo);
    std::free(mem);
    return out;
}

bool writeJpeg(const std::string& path, const uint8_t* data, int w, int h, int comps, int quality)
{
    return writeFile(path, jpegBytes(data, w, h, comps, quality));
}

bool writePng(const std::string& path, const uint8_t* data, int w, int h, int comps)
{
    makeDirs(path);
    png_image img;
    // The simplified API wants a zeroed struct with the version set before any call.
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(w);
    img.height = static_cast<png_uint_32>(h);
    img.format = comps == 4   ? PNG_FORMAT_RGBA
                 : comps == 3 ? PNG_FORMAT_RGB
                 : comps == 2 ? PNG_FORMAT_GA
                              : PNG_FORMAT_GRAY;
    // The simplified writer stores no time chunk, so equal pixels give equal files.
    int ok = png_image_write_to_file(&img, path.c_str(), 0, data, 0, nullptr);
    return ok != 0;
}

bool writeTga(const std::string& path, const uint8_t* rgba, int w, int h)
{
    // Type 2 is uncompressed true colour, with no ID text, no colour map and a zero origin. With
    // the sizes and the two bytes below the header has 18 bytes. Pixels follow as blue, green,
    // red, alpha.
    std::vector<uint8_t> v = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    put16(v, static_cast<uint32_t>(w));
    put16(v, static_cast<uint32_t>(h));
    v.push_back(32);
    v.push_back(0x28); // top-left origin, 8 alpha bits
    for (size_t i = 0; i < static_cast<size_t>(w) * h; ++i) {
        v.push_back(rgba[i * 4 + 2]);
        v.push_back(rgba[i * 4 + 1]);
        v.push_back(rgba[i * 4 + 0]);
        v.push_back(rgba[i * 4 + 3]);
    }
    return writeFile(path, v);
}

bool writeBmp(const std::string& path, const uint8_t* rgb, int w, int h)
{
    // BMP rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes 16.
    const uint32_t stride = (static_cast<uint32_t>(w) * 3 + 3) & ~3U;
    const uint32_t size = stride * static_cast<uint32_t>(h);
    std::vector<uint8_t> v = {'B', 'M'};
    // Pixels start at byte 54, after the 14-byte file header and the 40-byte info header. The
    // positive height written below declares bottom-up rows, which the loop must match.
    put32(v, 54 + size);
    put32(v, 0);
    put32(v, 54);
    put32(v, 40);
    put32(v, static_cast<uint32_t>(w));
    put32(v, static_cast<uint32_t>(h));
    put16(v, 1);
    put16(v, 24);
    put32(v, 0);
    put32(v, size);
    put32(v, 2835);
    put32(v, 2835);
    put32(v, 0);
    put32(v, 0);
    for (int y = h - 1; y >= 0; --y) { // bottom row first
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = rgb + (static_cast<size_t>(y) * w + x) * 3;
            v.push_back(p[2]);
            v.push_back(p[1]);
            v.push_back(p[0]);
        }
        for (uint32_t k = static_cast<uint32_t>(w) * 3; k < stride; ++k)
            v.push_back(0);
    }
    return writeFile(path, v);
}

} // namespace gen
