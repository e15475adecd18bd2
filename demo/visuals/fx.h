// Post-processing shader programs: building GLSL programs from the data pack, the
// library program's uniform interface and the per-frame effect setters.
#pragma once

#include <cstdint>

#include "demo/visuals/fxvariant.h" // FX_SOURCE_MAX, FxState

// Compiles one shader file (GL_FRAGMENT_SHADER_ARB or GL_VERTEX_SHADER_ARB): handle or -1.
int32_t fxCompileShader(const char* fileName, uint32_t shaderType);
// Builds a program from a fragment and/or vertex file (null or empty: stage skipped);
// -1 also when the GL lacks an entry point that the programs or their setters call.
int32_t fxBuildProgram(const char* fragmentFile, const char* vertexFile);
// Builds the three programs (three loading steps); without progLib the program ends
// with "shader_lib: -1" on standard output and exit code 1.
void fxLoadShaders(void);

void fxUseProgram(int32_t program);
void fxStopProgram(void);
void fxSetFloat(int32_t program, const char* name, float value);
void fxSetInt(int32_t program, const char* name, int32_t value);
// Binds `texture` on unit GL_TEXTURE0_ARB + unit (left active) and points the sampler at it.
void fxSetSampler(int32_t program, const char* name, int32_t unit, uint32_t texture);
void fxDisableUnit(int32_t unit);

// Makes progLib current and switches its six effect toggles off.
void fxResetToggles(void);
// The gated effects: they do nothing when maxTextureSize is exactly 1024.
void fxDistortV(uint32_t image, uint32_t noise, float time, float amplitude);
void fxDistortH(uint32_t image, uint32_t noise, float time, float amplitude);
void fxDreams(float strength);
void fxBrSaCo(float brightness, float saturation, float contrast);
// Image offset; never gated.
void fxMove(float x, float y);
// Toggles off, 2D texturing on for units 1..15, then unit 0 active with texturing on.
void fxEndFrame(void);

// A texture outside the texture manager: linear filtering, repeat wrap. A file that
// cannot be loaded is logged ("Texture <name> not found") and the empty texture returned.
uint32_t fxLoadTexture(const char* fileName);
