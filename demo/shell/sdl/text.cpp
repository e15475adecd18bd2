// Fonts through fontconfig and text into textures with SDL_ttf. A configuration of our
// own, dropped afterwards, keeps no fontconfig state alive.
#include "demo/shell/text.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

namespace {

// The shell's font handle is SDL_ttf's font itself here.
TextFontRef systemFont(TTF_Font* font)
{
    // A null font stays null through the cast, which TextOpenFont relies on to detect a failed
    // open.
    return reinterpret_cast<TextFontRef>(font);
}

TTF_Font* ttfFont(TextFontRef font)
{
    return reinterpret_cast<TTF_Font*>(font);
}

// The file and face fontconfig matches for `family`; "" when it matches none.
std::string fontconfigMatch(const char* family, int* index)
{
    std::string file;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config)
        return file;
    if (FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family))) {
        // Both substitutions must come before FcFontMatch: the first applies the configuration's
        // rules, the second fills in what the pattern leaves open.
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        // The match is the nearest font, not necessarily the family asked for.
        if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
            FcChar8* path = nullptr;
            if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
                // The path belongs to the match, so it is copied before the pattern is destroyed.
                file = reinterpret_cast<const char*>(path);
                // The index selects a face within a collection file; without one the first face is
                // used.
                if (FcPatternGetInteger(match, FC_INDEX, 0, index) != FcResultMatch)
                    *index = 0;
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    FcConfigDestroy(config);
    return file;
}

} // namespace

// Tries fontconfig's match first, then the fixed places. The result records how it went: library
// is false when SDL_ttf does not start, matchError is set when the matched file does not open, and
// tried lists the places attempted. A null font means that nothing opened.
TextFont TextOpenFont(const char* family, int size, const char* fallback)
{
    TextFont found;
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        found.library = false;
        return found;
    }
    int index = 0;
    found.matched = fontconfigMatch(family, &index);
    if (!found.matched.empty()) {
        found.font = systemFont(TTF_OpenFontIndex(found.matched.c_str(), size, index));
        if (found.font)
            return found;
        // Read at once, since a later failing SDL_ttf call replaces the message.
        found.matchError = TTF_GetError();
    }
    static const char* const places[] = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", // Debian, Ubuntu
        "/usr/share/fonts/TTF/DejaVuSans.ttf",             // Arch
        "/usr/share/fonts/dejavu/DejaVuSans.ttf",          // Fedora
    };
    for (const char* place : places) {
        // A given fallback stands in for the whole list, so the break below ends the loop after
        // one attempt.
        const char* path = fallback ? fallback : place;
        found.tried += std::string(found.tried.empty() ? "" : ", ") + path;
        if ((found.font = systemFont(TTF_OpenFont(path, size)))) {
            found.fallback = path;
            return found;
        }
        if (fallback)
            break;
    }
    return found;
}

// Accepts null, so the result of a failed TextOpenFont may be passed in.
void TextCloseFont(TextFontRef font)
{
    if (font)
        TTF_CloseFont(ttfFont(font));
}

// Draws the text and uploads it as a texture, on one line unless wrapWidth is above 0. On failure
// it returns false before any of the three outputs is touched.
bool TextToTexture(TextFontRef font, const char* text, TextColour rgba8, int wrapWidth, uint32_t* texture, int* width,
                   int* height)
{
    const SDL_Color colour{rgba8.r, rgba8.g, rgba8.b, rgba8.a};
    SDL_Surface* drawn =
        wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(ttfFont(font), text, colour, static_cast<Uint32>(wrapWidth))
                      : TTF_RenderUTF8_Blended(ttfFont(font), text, colour);
    if (!drawn)
        return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0); // R, G, B, A bytes
    SDL_FreeSurface(drawn);
    if (!rgba)
        return false;
    // The pitch is in bytes and a pixel takes 4, so a pitch of 400 means rows of 100 pixels, which
    // may be more than the width.
    TextUpload(rgba->pixels, rgba->w, rgba->h, rgba->pitch / 4, texture);
    *width = rgba->w;
    *height = rgba->h;
    SDL_FreeSurface(rgba);
    return true;
}
