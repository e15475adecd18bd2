// Overlay effects: film noise, old TV, black fade, the three lit rotating boxes, and their
// start-up resources.
#pragma once

#include <cstdint>

#include "demo/visuals/ife.h"

// Start-up (loading steps: 11, 1, 3, 1, 1).
void fxNoiseInit(void);
void fxScreenTexInit(void);
void fxBlurInit(void);
void fxBlackFadeLoad(void);
void fxOldTvLoad(void);

// Per frame.
void fxNoiseDraw(int32_t phase, int32_t base);
void fxOldTvDraw(int32_t base, float x);
void fxBlackFadeDraw(int32_t time);
// The three boxes textured with the stream frame; slowdown 0 means no rotation.
void fxBoxes(int32_t time, float zoom, float slowdown);
// Five faces of the cube -1..1 (no +Z face) as one GL_QUADS batch.
void fxOpenBox(void);
// Multiplies the current matrix by the view matrix gluLookAt builds.
void fxLookAt(float eyeX, float eyeY, float eyeZ, float centreX, float centreY, float centreZ, float upX, float upY,
              float upZ);
void fxSetLight(float x, float y, float z, float ambient, float diffuse);
