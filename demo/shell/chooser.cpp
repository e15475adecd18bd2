// Display-mode chooser on SDL2: radio entries and two push buttons drawn with SDL2_ttf
// in a small window, in the sans font fontconfig picks; the outcomes follow the dialog
// procedure of the original dialog.
#include "demo/shell/chooser.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/sys.h"
#include "demo/core/exit.h"
#include "demo/shell/settings.h"
#include "demo/shell/text.h"
#include "demo/shell/window.h"

namespace {
ChooserChoice choice;
} // namespace

ChooserChoice& chooserChoice(void)
{
    return choice;
}

int ChooserModeIndex(int32_t width, int32_t height)
{
    for (int i = 0; i < CHOOSER_MODES; i++) {
        int w = 0, h = 0;
        if (std::sscanf(settingsModeLabels[i], "%dx%d ", &w, &h) == 2 && w == width && h == height)
            return i;
    }
    return -1;
}

ChooserOutcome ChooserCommand(int32_t id)
{
    if (id == CHOOSER_ID_RUN)
        return CHOOSER_RUN;
    if (id == CHOOSER_ID_EXIT)
        return CHOOSER_EXIT_0;
    if (id >= CHOOSER_ID_FULL && id <= CHOOSER_ID_WINDOW)
        choice.chosenScreen = id - CHOOSER_ID_FULL;
    if (id == CHOOSER_ID_VSYNC)
        choice.chosenVsync = !choice.chosenVsync;
    if (id == CHOOSER_ID_REMEMBER)
        choice.chosenRemember = !choice.chosenRemember;
    if (id == CHOOSER_ID_DISPLAY)
        choice.chosenDisplay = choice.chooserDisplays > 1 ? (choice.chosenDisplay + 1) % choice.chooserDisplays : 0;
    if (id >= CHOOSER_ID_MODE && id < CHOOSER_ID_MODE + CHOOSER_MODES) {
        int w = 0, h = 0;
        if (std::sscanf(settingsModeLabels[id - CHOOSER_ID_MODE], "%dx%d ", &w, &h) == 2) {
            choice.chosenWidth = w;
            choice.chosenHeight = h;
        }
    }
    return CHOOSER_CONTINUE;
}

ChooserOutcome ChooserChar(int32_t character)
{
    if (character == 13)
        return CHOOSER_RUN;
    if (character == 27)
        return CHOOSER_EXIT_0;
    return CHOOSER_CONTINUE;
}

ChooserOutcome ChooserClose(void)
{
    return CHOOSER_EXIT_1;
}

void ChooserPreset(const DemoSettings& s)
{
    choice.chosenWidth = s.width;
    choice.chosenHeight = s.height;
    choice.chosenScreen = s.screen;
    choice.chosenVsync = s.vsync;
    choice.chosenDisplay = s.display;
    choice.chosenRemember = true;
}

void ChooserSettings(DemoSettings* s)
{
    s->width = choice.chosenWidth;
    s->height = choice.chosenHeight;
    s->screen = static_cast<SettingsScreen>(choice.chosenScreen);
    s->vsync = choice.chosenVsync;
    s->display = choice.chosenDisplay;
}

namespace {
// The original dialog's 173 x 270 keeps its layout; the further choices lie below it.
constexpr int kWidth = 173;
constexpr int kHeight = 370;

enum Kind { PUSH, RADIO, CHECK };
struct Control {
    int id;
    SDL_Rect rect;
    const char* text;
    Kind kind;
};

constexpr int kExtras = 6;
// The dialog's controls and where its preset came from.
struct {
    Control controls[CHOOSER_MODES + 2 + kExtras];
    char displayLabel[32];
    bool remembered = false; // the chooser's preset came from the file
} dlg;

void buildControls()
{
    dlg.controls[0] = Control{CHOOSER_ID_RUN, SDL_Rect{85, 205, 75, 25}, "[run]", PUSH};
    dlg.controls[1] = Control{CHOOSER_ID_EXIT, SDL_Rect{5, 205, 75, 25}, "[exit]", PUSH};
    for (int i = 0; i < CHOOSER_MODES; i++)
        dlg.controls[2 + i] =
            Control{CHOOSER_ID_MODE + i, SDL_Rect{5, 5 + 20 * i, 150, 15}, settingsModeLabels[i], RADIO};
    const Control extras[kExtras] = {
        {CHOOSER_ID_FULL, SDL_Rect{5, 240, 150, 15}, "full screen", RADIO},
        {CHOOSER_ID_DESKTOP, SDL_Rect{5, 260, 150, 15}, "full screen, desktop size", RADIO},
        {CHOOSER_ID_WINDOW, SDL_Rect{5, 280, 150, 15}, "window", RADIO},
        {CHOOSER_ID_VSYNC, SDL_Rect{5, 300, 150, 15}, "vertical sync", CHECK},
        {CHOOSER_ID_DISPLAY, SDL_Rect{5, 320, 155, 18}, dlg.displayLabel, PUSH},
        {CHOOSER_ID_REMEMBER, SDL_Rect{5, 345, 150, 15}, "remember", CHECK},
    };
    for (int i = 0; i < kExtras; i++)
        dlg.controls[2 + CHOOSER_MODES + i] = extras[i];
}

bool isOn(const Control& c, int selectedMode)
{
    if (c.id >= CHOOSER_ID_MODE)
        return c.id == selectedMode;
    if (c.id >= CHOOSER_ID_FULL && c.id <= CHOOSER_ID_WINDOW)
        return c.id - CHOOSER_ID_FULL == choice.chosenScreen;
    return c.id == CHOOSER_ID_VSYNC ? choice.chosenVsync : c.id == CHOOSER_ID_REMEMBER && choice.chosenRemember;
}

[[noreturn]] void endProgram(int code)
{
    DemoExit(code); // at once: no shutdown procedures run
}

void drawText(SDL_Renderer* r, TTF_Font* font, const char* text, int x, int y, bool centred, int boxWidth)
{
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text, SDL_Color{0, 0, 0, 255});
    if (!s)
        return;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    if (t) {
        SDL_Rect dst{x, y, s->w, s->h};
        if (centred)
            dst.x = x + (boxWidth - s->w) / 2;
        SDL_RenderCopy(r, t, nullptr, &dst);
        SDL_DestroyTexture(t);
    }
    SDL_FreeSurface(s);
}

void drawCircle(SDL_Renderer* r, int cx, int cy, int radius, bool filled)
{
    for (int dy = -radius; dy <= radius; dy++)
        for (int dx = -radius; dx <= radius; dx++) {
            const int d = dx * dx + dy * dy;
            const bool ring = d <= radius * radius && d >= (radius - 1) * (radius - 1);
            const bool dot = filled && d <= (radius - 3) * (radius - 3);
            if (ring || dot)
                SDL_RenderDrawPoint(r, cx + dx, cy + dy);
        }
}

void drawBox(SDL_Renderer* r, int x, int y, bool ticked)
{
    const SDL_Rect box{x, y, 12, 12}, tick{x + 3, y + 3, 6, 6};
    SDL_RenderDrawRect(r, &box);
    if (ticked)
        SDL_RenderFillRect(r, &tick);
}

void draw(SDL_Renderer* r, TTF_Font* font, int selected, int pressed)
{
    std::snprintf(dlg.displayLabel, sizeof dlg.displayLabel, "display %d of %d  >", choice.chosenDisplay + 1,
                  choice.chooserDisplays);
    SDL_SetRenderDrawColor(r, 240, 240, 240, 255);
    SDL_RenderClear(r);
    for (const Control& c : dlg.controls) {
        if (c.kind != PUSH) {
            SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
            if (c.kind == RADIO)
                drawCircle(r, c.rect.x + 6, c.rect.y + c.rect.h / 2, 6, isOn(c, selected));
            else
                drawBox(r, c.rect.x, c.rect.y + c.rect.h / 2 - 6, isOn(c, selected));
            drawText(r, font, c.text, c.rect.x + 16, c.rect.y, false, 0);
        } else {
            SDL_SetRenderDrawColor(r, c.id == pressed ? 200 : 225, c.id == pressed ? 200 : 225,
                                   c.id == pressed ? 200 : 225, 255);
            SDL_RenderFillRect(r, &c.rect);
            SDL_SetRenderDrawColor(r, 96, 96, 96, 255);
            SDL_RenderDrawRect(r, &c.rect);
            drawText(r, font, c.text, c.rect.x, c.rect.y + 4, true, c.rect.w);
        }
    }
    SDL_RenderPresent(r);
}

const Control* hit(int x, int y)
{
    const SDL_Point p{x, y};
    for (const Control& c : dlg.controls)
        if (SDL_PointInRect(&p, &c.rect))
            return &c;
    return nullptr;
}

// The labels' font; without one the dialog would be blank, so the program ends.
TTF_Font* openFont()
{
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        std::fprintf(stderr, "ombrel: no font for the chooser: the font library does not start (%s)\n", TTF_GetError());
        endProgram(1);
    }
    // The font the desktop would use for "DejaVu Sans" (another sans when it is missing),
    // else DejaVu Sans where it lies when fontconfig cannot tell. TVL_CHOOSER_FALLBACK_FONT
    // replaces those places; it exists for the tests, which cannot remove the installed font.
    const TextFont found = TextOpenFont("DejaVu Sans:style=Book", 10, std::getenv("TVL_CHOOSER_FALLBACK_FONT"));
    if (!found.matched.empty() && found.matchError.empty())
        SYS_LOG(2, "[ombrl]", "chooser font: %s\n", found.matched.c_str());
    else if (!found.matched.empty())
        SYS_LOG(2, "[ombrl]", "fontconfig's font %s does not open: %s\n", found.matched.c_str(),
                found.matchError.c_str());
    if (!found.fallback.empty())
        SYS_LOG(2, "[ombrl]", "chooser font: %s\n", found.fallback.c_str());
    if (found.font)
        return found.font;
    std::fprintf(stderr,
                 "ombrel: no font for the chooser: fontconfig finds none and none is at %s "
                 "(install fonts-dejavu-core)\n",
                 found.tried.c_str());
    endProgram(1);
}
} // namespace

void ChooseDisplayMode(void)
{
    buildControls();
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        SYS_LOG(2, "[ombrl]", "no video for the chooser (%s): running at %dx%d\n", SDL_GetError(), choice.chosenWidth,
                choice.chosenHeight);
        return;
    }
    SDL_Window* window = SDL_CreateWindow("choose!", 100, 100, kWidth, kHeight, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!window || !renderer) {
        // Without a dialog the preset mode is taken, as if "[run]" had been pressed.
        SYS_LOG(2, "[ombrl]", "chooser window not available (%s): running at %dx%d\n", SDL_GetError(),
                choice.chosenWidth, choice.chosenHeight);
        if (window)
            SDL_DestroyWindow(window);
        return;
    }
    TTF_Font* font = openFont();
    choice.chooserDisplays = SDL_GetNumVideoDisplays() > 1 ? SDL_GetNumVideoDisplays() : 1;
    if (choice.chosenDisplay >= choice.chooserDisplays) {
        SYS_LOG(2, "[ombrl]", "display %d is not there (%d displays): display 1 instead\n", choice.chosenDisplay + 1,
                choice.chooserDisplays);
        choice.chosenDisplay = 0;
    }
    // The 1280x720 entry unless a remembered mode is preset; no command is sent.
    const int preset = ChooserModeIndex(choice.chosenWidth, choice.chosenHeight);
    int selected = CHOOSER_ID_MODE + (preset >= 0 ? preset : 2);
    int pressed = 0;
    draw(renderer, font, selected, pressed);
    SDL_RaiseWindow(window);
    DemoSettings shown;
    ChooserSettings(&shown);
    SYS_LOG(2, "[ombrl]", "chooser preset: %s%s\n", SettingsDescribe(shown).c_str(),
            choice.chosenRemember ? ", remember" : "");
    SYS_LOG(2, "[ombrl]", "chooser shown\n");

    ChooserOutcome outcome = CHOOSER_CONTINUE;
    while (outcome == CHOOSER_CONTINUE) {
        SDL_Event e;
        if (!SDL_WaitEvent(&e))
            continue;
        switch (e.type) {
        case SDL_QUIT: outcome = ChooserClose(); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE)
                outcome = ChooserClose();
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
                outcome = ChooserChar(13);
            else if (e.key.keysym.sym == SDLK_ESCAPE)
                outcome = ChooserChar(27);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                const Control* c = hit(e.button.x, e.button.y);
                pressed = c && c->kind == PUSH ? c->id : 0;
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) {
                const Control* c = hit(e.button.x, e.button.y);
                if (c && c->kind != PUSH) {
                    if (c->id >= CHOOSER_ID_MODE)
                        selected = c->id; // automatic radio button
                    outcome = ChooserCommand(c->id);
                } else if (c && c->id == pressed) {
                    outcome = ChooserCommand(c->id); // a push button acts on release
                }
                pressed = 0;
            }
            break;
        default: break;
        }
        if (outcome == CHOOSER_CONTINUE)
            draw(renderer, font, selected, pressed);
    }
    SYS_LOG(2, "[ombrl]", "chooser: %s, %dx%d\n", outcome == CHOOSER_RUN ? "run" : "leave", choice.chosenWidth,
            choice.chosenHeight);
    DemoSettings chosen;
    ChooserSettings(&chosen);
    SYS_LOG(2, "[ombrl]", "chooser options: %s%s\n", SettingsDescribe(chosen).c_str(),
            choice.chosenRemember ? ", remember" : "");
    if (outcome == CHOOSER_EXIT_0)
        endProgram(0);
    if (outcome == CHOOSER_EXIT_1)
        endProgram(1);

    SDL_HideWindow(window);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); // nothing of the dialog reaches the demo
}

void ChooserLoadSettings(void)
{
    const std::string path = SettingsPath();
    if (path.empty()) {
        SYS_LOG(2, "[ombrl]", "no settings: neither XDG_CONFIG_HOME nor HOME is set\n");
        return;
    }
    DemoSettings s;
    std::string why;
    bool missing = false;
    if (SettingsLoad(path, &s, &why, &missing)) {
        ChooserPreset(s);
        dlg.remembered = true;
        SYS_LOG(2, "[ombrl]", "settings from %s: %s\n", path.c_str(), SettingsDescribe(s).c_str());
    } else if (missing) {
        SYS_LOG(2, "[ombrl]", "no settings at %s\n", path.c_str());
    } else {
        // Someone else's file or a damaged one: the chooser starts from its defaults.
        SYS_LOG(2, "[ombrl]", "settings ignored: %s\n", why.c_str());
        std::fprintf(stderr, "ombrel: settings ignored: %s\n", why.c_str());
    }
}

void ChooserStoreSettings(void)
{
    const std::string path = SettingsPath();
    std::string why;
    if (choice.chosenRemember) {
        DemoSettings s;
        ChooserSettings(&s);
        if (SettingsSave(path, s, &why)) {
            SYS_LOG(2, "[ombrl]", "settings saved to %s: %s\n", path.c_str(), SettingsDescribe(s).c_str());
        } else {
            SYS_LOG(2, "[ombrl]", "settings not saved: %s\n", why.c_str());
            std::fprintf(stderr, "ombrel: settings not saved: %s\n", why.c_str());
        }
    } else if (dlg.remembered) {
        if (SettingsForget(path, &why))
            SYS_LOG(2, "[ombrl]", "settings forgotten: %s removed\n", path.c_str());
        else
            SYS_LOG(2, "[ombrl]", "settings not forgotten: %s\n", why.c_str());
    }
}
