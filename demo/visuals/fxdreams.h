// The dreams effect's taps at the resolution of its picture: their mean is written once
// per texel of the picture into a texture of its size, which the drawing then samples
// once, bilinearly, instead of taking the eight taps for every pixel drawn (fast path;
// the straightforward drawing takes them per pixel).
#pragma once

#include <cstdint>

// The unit the means are bound on while the library program reads them.
constexpr int32_t FX_DREAMS_UNIT = 2;

// Before a draw with the dreams toggle on: writes the means of the picture on the
// effect's unit and has the library program read them until its toggles are reset.
// False (nothing changed, the taps stay per pixel) off the fast path, without the
// toggle, behind a steep colour stage, for a picture without a mirrored repeat wrap,
// without the builds for it or without render-to-texture.
bool fxDreamsDraw(void);
// At the toggles' reset: the means leave their unit (no-op when not bound).
void fxDreamsRelease(void);
// The texture of the last means written (0 before any), and its size.
uint32_t fxDreamsTarget(int32_t* width, int32_t* height);
// Frees the texture and its framebuffer (a new context, tests).
void fxDreamsFree(void);
