// Empty regions of interface-layer textures: read back once per texture, kept per GL name.
#include "demo/ifecells.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "demo/fxvariant.h"
#include "wm/gl.h"

namespace {

constexpr int32_t kMaxCells = 32;     // per side
constexpr int32_t kMinCellTexels = 8; // smaller cells would cost more in primitives than they save

struct Entry {
    int32_t n = 0; // 0: no cell is empty, or the texture cannot be split
    std::vector<uint8_t> alphaLive, anyLive;
};

std::unordered_map<uint32_t, Entry> cache;

// Whether any texel of `nonzero` (w x h) in the wrapped box [x0, x1] x [y0, y1] is set.
bool anySet(const std::vector<uint8_t>& nonzero, int32_t w, int32_t h, int32_t x0, int32_t x1, int32_t y0, int32_t y1)
{
    for (int32_t y = y0; y <= y1; y++) {
        const uint8_t* row = nonzero.data() + static_cast<size_t>((y % h + h) % h) * w;
        for (int32_t x = x0; x <= x1; x++)
            if (row[(x % w + w) % w])
                return true;
    }
    return false;
}

Entry measure()
{
    Entry e;
    GLint minFilter = 0, w = 0, h = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    // Mipmaps would sample coarser levels that mix whole regions.
    if ((minFilter != GL_LINEAR && minFilter != GL_NEAREST) || w < 2 * kMinCellTexels || h < 2 * kMinCellTexels)
        return e;
    const int32_t n = std::min(kMaxCells, std::min(w, h) / kMinCellTexels);
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<uint8_t> alpha(static_cast<size_t>(w) * h), any(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < alpha.size(); i++) {
        const uint8_t* p = &rgba[i * 4];
        alpha[i] = p[3] != 0;
        any[i] = (p[0] | p[1] | p[2] | p[3]) != 0;
    }
    e.alphaLive.resize(static_cast<size_t>(n) * n);
    e.anyLive.resize(static_cast<size_t>(n) * n);
    bool someEmpty = false;
    for (int32_t cy = 0; cy < n; cy++)
        for (int32_t cx = 0; cx < n; cx++) {
            // A bilinear sample inside the cell reaches one texel past each side; the
            // wrap covers both repeat and clamp.
            const int32_t x0 = cx * w / n - 1, x1 = (cx + 1) * w / n;
            const int32_t y0 = cy * h / n - 1, y1 = (cy + 1) * h / n;
            const size_t at = static_cast<size_t>(cy) * n + cx;
            e.alphaLive[at] = anySet(alpha, w, h, x0, x1, y0, y1);
            e.anyLive[at] = e.alphaLive[at] || anySet(any, w, h, x0, x1, y0, y1);
            someEmpty = someEmpty || !e.alphaLive[at] || !e.anyLive[at];
        }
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
    return true;
}

void ifeCellsForget(void)
{
    cache.clear();
}
