// Overlay effects: film noise, old TV, black fade, the three lit rotating boxes, their
// start-up resources, and the small vector helpers of the boxes' view matrix.
#pragma once

#include <cstdint>

#include "demo/visuals/ife.h"

// The demo's pseudo-random generator: uniform in 0 .. n-1 (0 when n <= 0). Never seeded
// from the clock, so every run draws the same sequence.
int32_t demoRandom(int32_t n);
// Restarts the sequence (tests and capture runs).
void demoRandomSeed(uint32_t seed);
// Where the sequence stands: demoRandomSeed(demoRandomState()) continues it unchanged.
uint32_t demoRandomState(void);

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

struct vec3 {
    float x, y, z;
};
vec3 vec3Zero(void);
vec3 vec3Cross(vec3 a, vec3 b);
float vec3Length(vec3 a);
vec3 vec3Normalize(vec3 a); // a zero vector stays zero
vec3 vec3Sub(vec3 a, vec3 b);
vec3 vec3Add(vec3 a, vec3 b);
vec3 vec3Scale(vec3 a, float s);
