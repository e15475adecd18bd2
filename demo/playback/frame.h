// A frame of the demo without presenting it, and the drawing's warm-up.
#pragma once

#include <cstdint>

// One frame of the loop without presenting it (steps 2-7): clear, viewport, matrices,
// timeline. Returns true when no part holds `time` (the demo is over).
bool DrawDemoFrame(uint32_t time);
// Draws the whole timeline once, a frame every two seconds, into a few pixels of the back buffer
// (cleared afterwards): the renderer compiles its code for every combination of program,
// blending and texture the parts use now instead of on their first frame. Part clocks,
// the random sequence and the stream position are as before. Fast path only.
void PrepareDemoDrawing(void);
// Procedures called before a frame is drawn and after it (the live reload's poll and its
// notice); none by default.
void DemoSetFrameHooks(void (*before)(void), void (*after)(void));
