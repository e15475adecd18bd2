// Drawing in pixels over the finished frame (the playback status line, the reload notice):
// the frame's GL state (program, texture units, blending, matrices, viewport) is kept
// aside between Begin and End and put back afterwards.
#pragma once

#include <cstdint>

// Fixed pipeline, no texture unit on, alpha blending, coordinates in pixels of the
// viewport (x, y, width, height) with y up.
void ScreenPixelsBegin(int32_t x, int32_t y, int32_t width, int32_t height);
void ScreenPixelsEnd(void);
// A quad from (x0, y0) to (x1, y1) in the current colour; with a texture (not 0) that
// texture, its first row at the top.
void ScreenQuad(float x0, float y0, float x1, float y1, uint32_t texture);
