// Specialised builds of the library program: the same source compiled with its effect
// toggles fixed, one program per toggle set, chosen behind progLib's handle and uniform
// interface so that a layer pays only for the effects it has on.
#pragma once

#include <cstdint>

#define FX_SOURCE_MAX 65536 // a shader source must be shorter than this

constexpr int FX_NOISE_TEXTURES = 10; // film-noise images the noise overlay picks from

// The effects' state: the programs, the images they and the overlays sample, and the
// fast-path switch. Kept in this, the lowest of the effect modules, so that fx, the
// overlays and the layers reach the same one.
struct FxState {
    // Program handles; -1 when not available.
    int32_t progHDistort = -1;
    int32_t progVDistort = -1;
    int32_t progLib = -1;
    // The noise image of the distortions ("noise.png"), loaded by the main procedure.
    uint32_t noiseTexture = 0;
    uint32_t noiseTextures[FX_NOISE_TEXTURES] = {};
    uint32_t screenTexture = 0; // 512 x 512 screen copy (created, not sampled)
    uint32_t blurTexture = 0;   // 512 x 512 blur target (created, not sampled)
    // Within the fast path: the dreams taps taken once per texel of the picture rather
    // than per pixel drawn (a picture a viewer cannot tell apart, not the same to the level).
    bool fxDreamsAtPictureSize = true;
};
FxState& fxState(void);

// Takes over the library program `generic`, built from `fileName`. When the source can
// be specialised (it tests FX_VARIANT), builds the variants of the demo's toggle sets and
// returns the all-off variant, which becomes progLib; otherwise returns `generic`.
int32_t fxVariantsInit(int32_t generic, const char* fileName);
// Forgets every variant (the library program is rebuilt or released).
void fxVariantsClear(void);
// True when `program` is the library program and its variants stand behind it.
bool fxVariantsOwn(int32_t program);
// The general program that stands behind the variants (-1 without them).
int32_t fxVariantsGeneric(void);
// Makes the variant for the current toggles current.
void fxVariantsUse(void);
// A uniform of the library program: toggles choose the variant, values are kept and
// passed on to whichever variant is or becomes current.
void fxVariantsSetInt(const char* name, int32_t value);
void fxVariantsSetFloat(const char* name, float value);
// All six toggles off with one switch of program (the all-off variant is progLib).
void fxVariantsResetToggles(void);
// Number of variants built so far (their programs are drawn once during loading).
int32_t fxVariantsBuilt(void);

// The dreams taps' mean written beforehand (fxdreams.h): true when the dreams toggle is
// on, the builds for it are there and the colour stages after it are gentle enough;
// `texUnit` gets the unit the effect samples its picture on.
bool fxVariantsDreamsWanted(int32_t* texUnit);
// Makes the pass current that writes the mean of the dreams taps around each texel
// centre of `tex`, one pixel per texel, with the values set so far; false without it.
bool fxVariantsUseDreamsPass(void);
// The picture's size in texels, for that pass.
void fxVariantsDreamsPassSize(int32_t width, int32_t height);
// Until the toggles are reset, the dreams sets read that mean from `unit` instead of
// taking the taps.
void fxVariantsDreamsImageOn(int32_t unit);

// Whether the program in use leaves a texel of zero as zero where it is sampled: alpha
// alone (`alphaOnly`) or all four channels. Then a layer's regions whose texels are all
// zero cannot change a pixel under blends that add nothing for such a source. False
// unless the specialised builds are in use and no effect moves or lifts the texels.
bool fxVariantsKeepZero(bool alphaOnly);
