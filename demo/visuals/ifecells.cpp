// Empty regions of interface-layer textures (read back once per texture, kept per GL name),
// the screen rectangles a layer is drawn in around them.
#include "demo/visuals/ifecells.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <unordered_map>
#include <vector>

#include "demo/visuals/fxvariant.h"
#include "wm/gl.h"

namespace {

constexpr int32_t kMaxCells = 32;     // per side
constexpr int32_t kMinCellTexels = 8; // smaller cells would cost more in primitives than they save

// What is known of one texture: its cells, read back when a layer first asks for them.
struct Entry {
    bool measured = false;
    int32_t n = 0; // 0: no cell is empty, or the texture cannot be split
    int32_t width = 0, height = 0;
    bool mipmapped = false;
    std::vector<uint8_t> alphaLive, anyLive;
};

std::unordered_map<uint32_t, Entry> cache;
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
    e.measured = true;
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

Entry& entryFor(uint32_t texture)
{
    return cache.try_emplace(texture).first->second;
}
} // namespace

bool ifeCellsFor(uint32_t texture, uint8_t blend, ifeCells* cells)
{
    // Source-alpha blends add nothing where alpha is 0; additive and source-colour blends
    // add nothing where all four channels are 0. The others change the frame regardless.
    const bool alphaOnly = blend == 2 || blend == 5;
    if (!(alphaOnly || blend == 1 || blend == 4) || texture == 0 || !cells || !fxVariantsKeepZero(alphaOnly))
        return false;
    Entry& e = entryFor(texture);
    if (!e.measured)
        e = measure();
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

namespace {
constexpr int32_t kTile = 16;      // pixels a side: the screen is tested for live cells in tiles
constexpr double kMargin = 1e-3;   // cells, for the rasteriser's rounding of sample positions
constexpr double kMagnified = 0.9; // texels per pixel under which no coarser level is sampled

// Runs of live tiles in a row, a run the row below repeats growing into it, as rectangles.
void mergeTiles(const std::vector<uint8_t>& live, int32_t tw, int32_t th,
                const std::function<void(int32_t, int32_t, int32_t, int32_t)>& emit)
{
    struct Run {
        int32_t tx0, tx1, ty0;
    };
    std::vector<Run> open, next;
    for (int32_t ty = 0; ty <= th; ty++) {
        next.clear();
        for (int32_t tx = 0; ty < th && tx < tw;) {
            if (!live[static_cast<size_t>(ty) * tw + tx]) {
                tx++;
                continue;
            }
            const int32_t start = tx;
            while (tx < tw && live[static_cast<size_t>(ty) * tw + tx])
                tx++;
            Run run{start, tx, ty};
            for (const Run& o : open)
                if (o.tx0 == start && o.tx1 == tx)
                    run.ty0 = o.ty0;
            next.push_back(run);
        }
        for (const Run& o : open) {
            bool continues = false;
            for (const Run& r : next)
                continues = continues || (r.tx0 == o.tx0 && r.tx1 == o.tx1);
            if (!continues)
                emit(o.tx0, o.tx1, o.ty0, ty);
        }
        open.swap(next);
    }
}
} // namespace

bool ifeCellsRects(const ifeCells& cells, const ifeLayerPlace& p, std::vector<ifeRect>* rects, uint64_t* skipped)
{
    rects->clear();
    *skipped = 0;
    const double det = p.axx * p.ayy - p.ayx * p.axy;
    if (!std::isfinite(det) || std::fabs(det) < 1e-12 || !(p.w > 0.0) || !(p.h > 0.0) || cells.n <= 0)
        return false;
    if (cells.mipmapped) {
        // Texels per pixel along the window's axes (the larger); under 1 every sample takes
        // the first level, and the margin covers renderers' estimates of it.
        const double su = cells.width / (2.0 * p.w) / det, sv = cells.height / (2.0 * p.h) / det;
        const double rho = std::max(std::hypot(su * p.ayy, sv * p.axy), std::hypot(su * p.ayx, sv * p.axx));
        if (!(rho <= kMagnified))
            return false;
    }
    const int32_t n = cells.n;
    // Cell coordinates (0..n across the texture, row 0 at the top) of a window point.
    auto toCell = [&](double X, double Y, double* cx, double* cy) {
        const double dx = X - p.ox, dy = Y - p.oy;
        const double px = (p.ayy * dx - p.ayx * dy) / det, py = (p.axx * dy - p.axy * dx) / det;
        *cx = (px / p.w + 1.0) / 2.0 * n;
        *cy = (1.0 - py / p.h) / 2.0 * n;
    };
    // Live cells counted over every rectangle from cell (0, 0): any live cell in a range in O(1).
    const size_t stride = static_cast<size_t>(n) + 1;
    std::vector<int32_t> sum(stride * stride, 0);
    for (size_t y = 0; y < static_cast<size_t>(n); y++)
        for (size_t x = 0; x < static_cast<size_t>(n); x++)
            sum[(y + 1) * stride + x + 1] =
                cells.live[y * n + x] + sum[y * stride + x + 1] + sum[(y + 1) * stride + x] - sum[y * stride + x];
    // Pixels the rectangle can touch: its corners' bounds, within the allowed pixels.
    double lo[2] = {HUGE_VAL, HUGE_VAL}, hi[2] = {-HUGE_VAL, -HUGE_VAL};
    for (const auto& c : {std::array<double, 2>{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}) {
        const double X = p.ox + p.axx * c[0] * p.w + p.ayx * c[1] * p.h;
        const double Y = p.oy + p.axy * c[0] * p.w + p.ayy * c[1] * p.h;
        lo[0] = std::min(lo[0], X), hi[0] = std::max(hi[0], X);
        lo[1] = std::min(lo[1], Y), hi[1] = std::max(hi[1], Y);
    }
    if (!(std::isfinite(lo[0]) && std::isfinite(lo[1]) && std::isfinite(hi[0]) && std::isfinite(hi[1])))
        return false;
    const int32_t x0 = std::max<int32_t>(p.x0, static_cast<int32_t>(std::clamp(std::floor(lo[0]) - 1.0, -1e9, 1e9)));
    const int32_t y0 = std::max<int32_t>(p.y0, static_cast<int32_t>(std::clamp(std::floor(lo[1]) - 1.0, -1e9, 1e9)));
    const int32_t x1 = std::min<int32_t>(p.x1, static_cast<int32_t>(std::clamp(std::ceil(hi[0]) + 1.0, -1e9, 1e9)));
    const int32_t y1 = std::min<int32_t>(p.y1, static_cast<int32_t>(std::clamp(std::ceil(hi[1]) + 1.0, -1e9, 1e9)));
    if (x1 <= x0 || y1 <= y0)
        return true; // nothing of it can change a pixel
    const int32_t tw = (x1 - x0 + kTile - 1) / kTile, th = (y1 - y0 + kTile - 1) / kTile;
    // A tile is live when the cells under its pixel centres (their bounds, widened by the
    // margin) hold a live one; cells already reach a texel past their sides. Only centres
    // inside the rectangle are drawn, so the bounds are taken within it.
    std::vector<uint8_t> live(static_cast<size_t>(tw) * th);
    for (int32_t ty = 0; ty < th; ty++)
        for (int32_t tx = 0; tx < tw; tx++) {
            const int32_t px0 = x0 + tx * kTile, py0 = y0 + ty * kTile;
            const int32_t px1 = std::min(px0 + kTile, x1), py1 = std::min(py0 + kTile, y1);
            double clo[2] = {HUGE_VAL, HUGE_VAL}, chi[2] = {-HUGE_VAL, -HUGE_VAL};
            bool inside = true;
            for (const double X : {px0 + 0.5, px1 - 0.5})
                for (const double Y : {py0 + 0.5, py1 - 0.5}) {
                    double cx, cy;
                    toCell(X, Y, &cx, &cy);
                    clo[0] = std::min(clo[0], cx), chi[0] = std::max(chi[0], cx);
                    clo[1] = std::min(clo[1], cy), chi[1] = std::max(chi[1], cy);
                    inside = inside && cx >= 0.0 && cx <= n && cy >= 0.0 && cy <= n;
                }
            auto cell = [n](double v) { return static_cast<size_t>(std::clamp(v, 0.0, static_cast<double>(n))); };
            const size_t cx0 = cell(std::floor(clo[0] - kMargin)), cy0 = cell(std::floor(clo[1] - kMargin));
            const size_t cx1 = cell(std::floor(chi[0] + kMargin) + 1.0), cy1 = cell(std::floor(chi[1] + kMargin) + 1.0);
            const bool any =
                cx1 > cx0 && cy1 > cy0 &&
                sum[cy1 * stride + cx1] - sum[cy0 * stride + cx1] - sum[cy1 * stride + cx0] + sum[cy0 * stride + cx0] >
                    0;
            live[static_cast<size_t>(ty) * tw + tx] = any;
            // Counted as covered only when wholly inside the rectangle.
            if (!any && inside)
                *skipped += static_cast<uint64_t>(px1 - px0) * static_cast<uint64_t>(py1 - py0);
        }
    mergeTiles(live, tw, th, [&](int32_t tx0, int32_t tx1, int32_t ty0, int32_t ty1) {
        const int32_t px0 = x0 + tx0 * kTile, py0 = y0 + ty0 * kTile;
        rects->push_back({px0, py0, std::min(x0 + tx1 * kTile, x1) - px0, std::min(y0 + ty1 * kTile, y1) - py0});
    });
    return true;
}

void ifeCellsForget(void)
{
    cache.clear();
}

void ifeCellsAddSkipped(uint64_t pixels)
{
    skipped += pixels;
}

uint64_t ifeCellsSkipped(void)
{
    return skipped;
}
