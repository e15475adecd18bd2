// Empty regions of interface-layer textures: read back once per texture, kept per GL name.
#include "demo/ifecells.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "demo/fxvariant.h"
#include "wm/gl.h"

namespace {

constexpr int32_t kMaxCells = 32;     // per side
constexpr int32_t kMinCellTexels = 8; // smaller cells would cost more in primitives than they save

struct Entry {
    int32_t n = 0; // 0: no cell is empty, or the texture cannot be split
    int32_t width = 0, height = 0;
    bool mipmapped = false;
    std::vector<uint8_t> alphaLive, anyLive;
};

std::unordered_map<uint32_t, Entry> cache;
std::unordered_set<uint32_t> prepared;
uint64_t skipped = 0;

// The cells (at most two a side) whose samples reach texel `i` of `size`: a bilinear
// sample inside a cell reaches one texel past each of its sides, wrapping around (which
// covers both repeat and clamp).
std::vector<std::array<int32_t, 2>> reach(int32_t size, int32_t n)
{
    std::vector<std::array<int32_t, 2>> cells(static_cast<size_t>(size), {-1, -1});
    for (int32_t c = 0; c < n; c++)
        for (int32_t i = c * size / n - 1; i <= (c + 1) * size / n; i++) {
            auto& slot = cells[static_cast<size_t>((i % size + size) % size)];
            if (slot[0] != c && slot[1] != c)
                (slot[0] < 0 ? slot[0] : slot[1]) = c;
        }
    return cells;
}

Entry measure()
{
    Entry e;
    GLint minFilter = 0, w = 0, h = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    if (w < 2 * kMinCellTexels || h < 2 * kMinCellTexels)
        return e;
    // Mipmaps sample coarser levels that mix whole regions, unless the layer is magnified.
    e.mipmapped = minFilter != GL_LINEAR && minFilter != GL_NEAREST;
    e.width = w;
    e.height = h;
    const int32_t n = std::min(kMaxCells, std::min(w, h) / kMinCellTexels);
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    const auto columns = reach(w, n), rows = reach(h, n);
    e.alphaLive.assign(static_cast<size_t>(n) * n, 0);
    e.anyLive.assign(static_cast<size_t>(n) * n, 0);
    for (int32_t y = 0; y < h; y++) {
        const uint8_t* p = rgba.data() + static_cast<size_t>(y) * w * 4;
        for (int32_t x = 0; x < w; x++, p += 4) {
            if ((p[0] | p[1] | p[2] | p[3]) == 0)
                continue;
            for (int32_t cy : rows[static_cast<size_t>(y)])
                for (int32_t cx : columns[static_cast<size_t>(x)])
                    if (cy >= 0 && cx >= 0) {
                        e.anyLive[static_cast<size_t>(cy) * n + cx] = 1;
                        if (p[3])
                            e.alphaLive[static_cast<size_t>(cy) * n + cx] = 1;
                    }
        }
    }
    const bool someEmpty = std::find(e.anyLive.begin(), e.anyLive.end(), 0) != e.anyLive.end() ||
                           std::find(e.alphaLive.begin(), e.alphaLive.end(), 0) != e.alphaLive.end();
    e.n = someEmpty ? n : 0;
    return e;
}

} // namespace

bool ifeCellsFor(uint32_t texture, uint8_t blend, ifeCells* cells)
{
    // Source-alpha blends add nothing where alpha is 0; additive and source-colour blends
    // add nothing where all four channels are 0. The others change the frame regardless.
    const bool alphaOnly = blend == 2 || blend == 5;
    if (!(alphaOnly || blend == 1 || blend == 4) || texture == 0 || !cells || !fxVariantsKeepZero(alphaOnly))
        return false;
    auto it = cache.find(texture);
    if (it == cache.end())
        it = cache.emplace(texture, measure()).first;
    const Entry& e = it->second;
    if (e.n == 0)
        return false;
    const std::vector<uint8_t>& live = alphaOnly ? e.alphaLive : e.anyLive;
    if (std::find(live.begin(), live.end(), 0) == live.end())
        return false;
    cells->n = e.n;
    cells->live = live.data();
    cells->width = e.width;
    cells->height = e.height;
    cells->mipmapped = e.mipmapped;
    return true;
}

void ifeTexturePrepare(uint32_t texture)
{
    if (texture == 0 || !prepared.insert(texture).second)
        return;
    GLint compressed = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_COMPRESSED_ARB, &compressed);
    if (!compressed)
        return;
    // Every level, decoded once by the renderer itself, stored as the texels it would decode
    // on each sample.
    for (GLint level = 0;; level++) {
        GLint w = 0, h = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &w);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &h);
        if (w <= 0 || h <= 0)
            break;
        std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
        glGetTexImage(GL_TEXTURE_2D, level, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        if (w == 1 && h == 1)
            break;
    }
}

void ifeCellsForget(void)
{
    cache.clear();
    prepared.clear();
}

void ifeCellsAddSkipped(uint64_t pixels)
{
    skipped += pixels;
}

uint64_t ifeCellsSkipped(void)
{
    return skipped;
}
