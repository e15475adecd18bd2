// Text on the screen: the font the system picks for a family and text drawn into an
// RGBA GL texture. On Linux fontconfig picks it, with DejaVu Sans where systems keep it
// as the fallback, and SDL_ttf draws (sdl/text.cpp); on Windows GDI does both
// (win32/text.cpp). The texture's upload is shared (text.cpp).
#pragma once

#include <cstdint>
#include <string>

// The system's font (SDL_ttf's on Linux, a GDI font and its size on Windows), only ever
// handed back to the calls below.
struct TextSystemFont;
using TextFontRef = TextSystemFont*;
struct TextColour {
    uint8_t r, g, b, a;
};

// How the search for a font went, so that each caller tells it in its own words.
struct TextFont {
    TextFontRef font = nullptr; // the caller closes it (TextCloseFont)
    bool library = true;        // false: the font library does not start, and nothing was tried
    std::string matched;        // the file fontconfig chose (the face GDI chose); "" when none
    std::string matchError;     // why `matched` did not open; "" when it did
    std::string fallback;       // the fallback file that opened; "" when none was needed or none opened
    std::string tried;          // the fallback files tried, ", " between them
};

// `family` (a fontconfig pattern such as "DejaVu Sans Mono") at `size` points: the file
// and face fontconfig matches, else the first of DejaVu Sans's usual places that opens
// (only `fallback` when it is not null). Starts SDL_ttf when it has not been started.
// On Windows the family's name (before any ":") at `size` pixels, as GDI maps it.
TextFont TextOpenFont(const char* family, int size, const char* fallback);
void TextCloseFont(TextFontRef font);

// `text` in `colour` as an RGBA texture the size of the text, one line, or wrapped at
// `wrapWidth` pixels when that is above 0. Into *texture, made when it is 0; nearest
// filtering, clamped to its edges; texture 0 (the stream frame) is left bound. False
// when the text cannot be drawn (then *texture is as it was).
bool TextToTexture(TextFontRef font, const char* text, TextColour colour, int wrapWidth, uint32_t* texture, int* width,
                   int* height);

// R, G, B, A bytes of width x height pixels, rows `rowPixels` apart, into *texture as
// TextToTexture describes.
void TextUpload(const void* pixels, int width, int height, int rowPixels, uint32_t* texture);
