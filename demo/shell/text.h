// Text on the screen: the font fontconfig picks for a family, with DejaVu Sans where
// systems keep it as the fallback, and text drawn with SDL_ttf into a GL texture.
#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <string>

// How the search for a font went, so that each caller tells it in its own words.
struct TextFont {
    TTF_Font* font = nullptr; // the caller closes it
    bool library = true;      // false: SDL_ttf does not start, and nothing was tried
    std::string matched;      // the file fontconfig chose; "" when it chose none
    std::string matchError;   // why `matched` did not open; "" when it did
    std::string fallback;     // the fallback file that opened; "" when none was needed or none opened
    std::string tried;        // the fallback files tried, ", " between them
};

// `family` (a fontconfig pattern such as "DejaVu Sans Mono") at `size` points: the file
// and face fontconfig matches, else the first of DejaVu Sans's usual places that opens
// (only `fallback` when it is not null). Starts SDL_ttf when it has not been started.
TextFont TextOpenFont(const char* family, int size, const char* fallback);

// `text` in `colour` as an RGBA texture the size of the text, one line, or wrapped at
// `wrapWidth` pixels when that is above 0. Into *texture, made when it is 0; nearest
// filtering, clamped to its edges; texture 0 (the stream frame) is left bound. False
// when SDL_ttf cannot draw it (then *texture is as it was).
bool TextToTexture(TTF_Font* font, const char* text, SDL_Color colour, int wrapWidth, uint32_t* texture, int* width,
                   int* height);
