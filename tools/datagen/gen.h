// Data generator: shared pieces (float images, deterministic noise and random numbers,
// image writers) used by the stream renderer, the textures, the contact sheet.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace gen {

// ---- deterministic random numbers -------------------------------------------------------

inline uint32_t hash32(uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}
inline uint32_t hash2(int x, int y, uint32_t seed = 0)
{
    return hash32(static_cast<uint32_t>(x) * 0x9E3779B1U ^ hash32(static_cast<uint32_t>(y) + seed * 0x85EBCA77U));
}
uint32_t hashString(const std::string& s);

// Small generator with a fixed algorithm (never the library's, whose sequence may change).
struct Rng {
    uint64_t s;
    explicit Rng(uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ULL + 0x632BE59BD9B4E019ULL) {}
    uint32_t next()
    {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        uint32_t x = static_cast<uint32_t>((s ^ (s >> 22)) >> (22 + (s >> 61)));
        return hash32(x ^ static_cast<uint32_t>(s >> 32));
    }
    float uni() { return (next() >> 8) * (1.0f / 16777216.0f); }
    float range(float a, float b) { return a + (b - a) * uni(); }
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
};

// ---- noise ------------------------------------------------------------------------------

float noise2(float x, float y, uint32_t seed = 0); // gradient noise, about -1 .. 1
float fbm(float x, float y, int octaves, uint32_t seed = 0, float gain = 0.5f, float lac = 2.0f);
float ridged(float x, float y, int octaves, uint32_t seed = 0);

// ---- colours and images -----------------------------------------------------------------

struct Col {
    float r = 0, g = 0, b = 0;
    Col() = default;
    constexpr Col(float r_, float g_, float b_) : r(r_), g(g_), b(b_) {}
    Col operator+(const Col& o) const { return {r + o.r, g + o.g, b + o.b}; }
    Col operator-(const Col& o) const { return {r - o.r, g - o.g, b - o.b}; }
    Col operator*(float k) const { return {r * k, g * k, b * k}; }
    Col operator*(const Col& o) const { return {r * o.r, g * o.g, b * o.b}; }
    Col& operator+=(const Col& o)
    {
        r += o.r;
        g += o.g;
        b += o.b;
        return *this;
    }
    float luma() const { return 0.2126f * r + 0.7152f * g + 0.0722f * b; }
};
inline Col mix(const Col& a, const Col& b, float t)
{
    return a + (b - a) * t;
}
inline float clamp01(float v)
{
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
inline float smooth(float a, float b, float x)
{
    float t = clamp01((x - a) / (b - a));
    return t * t * (3 - 2 * t);
}
// A colour as picked on screen (sRGB-like display value), turned into linear light.
inline Col hex(uint32_t v)
{
    auto lin = [](uint32_t c) { return std::pow(c / 255.0f, 2.2f); };
    return {lin((v >> 16) & 255), lin((v >> 8) & 255), lin(v & 255)};
}

// Linear-light float RGB image, row 0 at the top.
struct Image {
    int w = 0, h = 0;
    std::vector<Col> px;
    Image() = default;
    Image(int w_, int h_, Col fill = {}) : w(w_), h(h_), px(static_cast<size_t>(w_) * h_, fill) {}
    Col& at(int x, int y) { return px[static_cast<size_t>(y) * w + x]; }
    const Col& at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
    Col bilinear(float x, float y) const;                          // clamped to the edges
    void addGlow(float cx, float cy, float radius, Col c);         // additive soft spot
    void addStreak(float cx, float cy, float rx, float ry, Col c); // additive ellipse glow
};

Image resize(const Image& src, int w, int h);
void blur(Image& img, float radius); // three box passes, about a gaussian
// Film finish: tone map, vignette, grain, optional colour grade; deterministic from seed.
struct Finish {
    float exposure = 1.0f;
    float vignette = 0.35f;
    float grain = 0.035f;
    Col lift{0, 0, 0};
    Col gain{1, 1, 1};
    float saturation = 1.0f;
    float aberration = 0.0f;
};
void finish(Image& img, const Finish& f, uint32_t seed);

// 8-bit output (display values: the finish pass's result, clamped).
std::vector<uint8_t> toRGB8(const Image& img);

bool writeJpeg(const std::string& path, const uint8_t* data, int w, int h, int comps, int quality);
std::vector<uint8_t> jpegBytes(const uint8_t* data, int w, int h, int comps, int quality);
bool writePng(const std::string& path, const uint8_t* data, int w, int h, int comps);
bool writeTga(const std::string& path, const uint8_t* rgba, int w, int h); // 32-bit, top-left
bool writeBmp(const std::string& path, const uint8_t* rgb, int w, int h);  // 24-bit
bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes);
// Little-endian fields of the file headers written by hand (TGA, BMP, DDS, FTX).
inline void put16(std::vector<uint8_t>& v, uint32_t x)
{
    v.push_back(x & 255);
    v.push_back((x >> 8) & 255);
}
inline void put32(std::vector<uint8_t>& v, uint32_t x)
{
    put16(v, x & 0xFFFF);
    put16(v, x >> 16);
}
bool makeDirs(const std::string& path); // the folders of a file path

// ---- generator parts --------------------------------------------------------------------

// Renders the stream frame named "Stream/<folder>/<file>" (without the "Stream/").
Image renderStreamFrame(const std::string& folder, const std::string& file, int w, int h);
// Every texture the animations name, plus noise.png and ZirAdav.jpg, into `dir`.
bool writeTextures(const std::string& dir);
// The soundtrack, Ogg Vorbis, into `path`; `seconds` shortens it for tests.
bool writeMusic(const std::string& path, double seconds);

} // namespace gen
