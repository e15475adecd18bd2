// Empty regions of interface-layer textures. A layer whose texture is mostly empty (the
// film scratches: thin lines on transparency) would make a software rasteriser shade and
// blend every pixel of its rectangle; drawn as the grid cells that hold something, it
// changes the same pixels at a fraction of the cost.
#pragma once

#include <cstdint>
#include <vector>

struct ifeCells {
    int32_t n;             // the texture's grid: n x n cells
    const uint8_t* live;   // n * n entries, row by row from texture row 0: 1 when a texel the
                           // cell's samples can reach is not zero (alpha, or all channels)
    int32_t width, height; // of the texture's first level
    bool mipmapped;        // the cells hold only where the layer is magnified (no coarser level sampled)
};

// The cells of the bound 2D texture for a layer of blend mode `blend`, or false when the
// whole rectangle must be drawn: a blend that changes the frame even for a zero source,
// a texture with no empty cell, or a program that does not keep zero texels at zero.
// `texture` names the bound texture for the cache.
bool ifeCellsFor(uint32_t texture, uint8_t blend, ifeCells* cells);
// Where a layer lies on the screen: window = origin + ax * x + ay * y for a point (x, y) of
// its own plane, where it spans [-w, w] x [-h, h] (texture row 0 at y = h); pixels it may
// change: [x0, x1) x [y0, y1).
struct ifeLayerPlace {
    double ox, oy, axx, axy, ayx, ayy;
    double w, h;
    int32_t x0, y0, x1, y1;
};
struct ifeRect {
    int32_t x, y, w, h;
};
// The window rectangles, apart from one another, outside which every pixel of the layer
// samples only empty texels, and the pixels of the layer left out (the bench counts them
// as covered); false when the layer must be drawn whole (its transform is degenerate, or
// it is mipmapped and not magnified).
bool ifeCellsRects(const ifeCells& cells, const ifeLayerPlace& place, std::vector<ifeRect>* rects, uint64_t* skipped);
// Forgets every texture's cells (textures were reloaded or released).
void ifeCellsForget(void);

// Pixels of layer rectangles left undrawn because their cells are empty, counted since
// the start: the bench counts them as covered, as the whole rectangle would have been.
void ifeCellsAddSkipped(uint64_t pixels);
uint64_t ifeCellsSkipped(void);
