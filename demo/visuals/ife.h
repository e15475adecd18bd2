// Interface layers: key-framed, textured and coloured rectangles in a 1280 x 720 plane,
// loaded from ".ife" text files and drawn at a time position.
#pragma once

#include <cstddef>
#include <cstdint>

#define IFE_TEXT_MAX     255 // characters kept of a text line
#define IFE_BUF_TEXTURES 8   // entries of the "BUF0.JPG" .. "BUF7.JPG" table

struct ifeKey {
    int32_t time;   // on the animation's own time axis
    float x, y;     // centre; origin bottom left
    uint8_t interp; // 0 linear, 1 ease-out sine, 2 ease-in sine (towards the next key)
    float angle;    // degrees, counter-clockwise
    float width, height;
    float red, green, blue, alpha; // 0..255
};

struct ifeLayer {
    char texName[IFE_TEXT_MAX + 1];
    char text1[IFE_TEXT_MAX + 1]; // free texts, kept but not interpreted
    char text2[IFE_TEXT_MAX + 1];
    uint32_t texture; // GL texture name; 0 is the image-stream frame
    int32_t keyCount;
    uint8_t blend; // 0..5, other values keep the previous blending
    ifeKey* keys;
};

struct ifeAnim {
    int32_t layerCount;
    int32_t headerValue;
    ifeLayer* layers;
};

// Fills `anim` from the file (previous contents are overwritten, not released). Texture
// files are requested as directory + "/" + name, or by the bare name when `directory` is
// empty. Needs a current GL context. An unreadable or malformed file stops the program
// through SYS_ErrorBox.
void ifeLoad(ifeAnim* anim, const char* fileName, const char* directory);
// Releases the layers' textures and all records; `anim` is empty afterwards.
void ifeFree(ifeAnim* anim);

// Draws every layer at time position `time` into the 1280 x 720 plane over the viewport.
void ifeDraw(const ifeAnim* anim, float time);
// False when a layer cannot change a pixel of the 1280 x 720 plane: fully transparent
// under a source-alpha blend (modes 2 and 5), or its turned rectangle wholly outside.
bool ifeLayerVisible(uint8_t blend, float alpha, float x, float y, float angle, float width, float height);
// Value between two keys: `f` in 0..1 with the given interpolation type (others: linear).
float ifeInterpolate(uint8_t interp, float from, float to, float f);

// ---- The loader's parts, for tests and the fuzz target -----------------------------

// Source of lines: like SYS_FileGetStr, null at the end of the data.
typedef char* (*ifeReadLine_f)(void* source, char* buffer, size_t size);

// How textures are resolved while loading: `load` is txmLoad by default, `clamp` sets
// the clamp wrap mode on the bound texture, `release` (txmRelease) gives back what a
// failed parse had requested. The fuzz target replaces them.
struct ifeTextureHooks {
    int32_t (*load)(const char* name, int32_t type);
    void (*clamp)(void);
    void (*release)(int32_t texture);
};

// What the loader resolves the special texture names and texture files through.
struct IfeState {
    // Texture names of the "BUF0.JPG" .. "BUF7.JPG" layers. Nothing writes it, so those
    // layers show texture 0 (the current image-stream frame).
    uint32_t ifeBufTextures[IFE_BUF_TEXTURES] = {};
    // Textures of the 3D world engine's render target ("RT") and glow ("GLOW") layers; 0
    // while that engine is not running, as in the demo.
    uint32_t ifeRenderTarget = 0;
    uint32_t ifeGlowTexture = 0;
    ifeTextureHooks ifeTextures{};
};
IfeState& ifeState(void);

// Parses an animation from a line source holding `sizeBytes` bytes (bounds every count).
// 0 on success; -1 with a message in `error` (nothing is left allocated in `anim` then).
int32_t ifeParse(ifeAnim* anim, const char* fileName, const char* directory, ifeReadLine_f readLine, void* source,
                 uint64_t sizeBytes, char* error, size_t errorSize);
