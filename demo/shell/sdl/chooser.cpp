// Display-mode chooser on SDL2: radio entries and two push buttons drawn with SDL2_ttf
// in a small window, in the sans font fontconfig picks; the outcomes are chooser.cpp's.
#include "demo/shell/chooser.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/sys.h"
#include "demo/shell/chooser-internal.h"
#include "demo/shell/settings.h"
#include "demo/shell/text.h"
#include "demo/shell/window.h"

namespace {
// The original dialog's 173 x 270 keeps its layout; the further choices lie below it.
constexpr int kWidth = 173;
// The lowest control, "remember", ends at 345 + 15 = 360, which leaves a margin of 10 pixels.
constexpr int kHeight = 370;

// A PUSH acts only when the press and the release hit the same button; RADIO and CHECK act on the
// release alone.
enum Kind { PUSH, RADIO, CHECK };
// One entry of the dialog. The rectangle is both where it is drawn and where it takes clicks, and
// the text is a borrowed pointer that must outlive the table.
struct Control {
    int id;
    SDL_Rect rect;
    const char* text;
    Kind kind;
};

constexpr int kExtras = 6;
// The dialog's controls and where its preset came from.
struct {
    // Two push buttons first, then the display modes, then the extras. draw and hit walk the whole
    // array, so buildControls has to fill every entry before either runs.
    Control controls[CHOOSER_MODES + 2 + kExtras];
    char displayLabel[32];
} dlg;

// Lays out the table in window pixels. Mode i sits at y = 5 + 20 * i, so the tenth starts at 185
// and ends at 200, just above the two buttons at 205.
void buildControls()
{
    dlg.controls[0] = Control{CHOOSER_ID_RUN, SDL_Rect{85, 205, 75, 25}, "[run]", PUSH};
    dlg.controls[1] = Control{CHOOSER_ID_EXIT, SDL_Rect{5, 205, 75, 25}, "[exit]", PUSH};
    for (int i = 0; i < CHOOSER_MODES; i++)
        dlg.controls[2 + i] =
            Control{CHOOSER_ID_MODE + i, SDL_Rect{5, 5 + 20 * i, 150, 15}, settingsModeLabels[i], RADIO};
    // The display button points at dlg.displayLabel itself, so its caption follows whatever draw
    // last wrote there and the table need not be built again.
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

// Tells whether a radio entry or check box is shown as set. The display mode comes from the
// caller's selection, everything else from chooserChoice(). Mode ids are tested first with >=, so
// they must lie above all the other ids.
bool isOn(const Control& c, int selectedMode)
{
    if (c.id >= CHOOSER_ID_MODE)
        return c.id == selectedMode;
    // The distance from CHOOSER_ID_FULL is compared with the chosen screen, so these three ids
    // must be consecutive and in the order of its values: an id one above CHOOSER_ID_FULL is on
    // when chosenScreen is 1.
    if (c.id >= CHOOSER_ID_FULL && c.id <= CHOOSER_ID_WINDOW)
        return c.id - CHOOSER_ID_FULL == chooserChoice().chosenScreen;
    return c.id == CHOOSER_ID_VSYNC ? chooserChoice().chosenVsync
                                    : c.id == CHOOSER_ID_REMEMBER && chooserChoice().chosenRemember;
}

// Renders the text afresh on each call and frees both the surface and the texture before
// returning; if either cannot be made, the text is left out and the rest of the dialog still
// appears. boxWidth counts only when centred: a text 35 wide in a box of 75 starts 20 pixels in.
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

// Tests each pixel of the enclosing square by its squared distance from the centre. With radius 6
// the ring takes distances from 25 to 36 and the dot those up to 9, which leaves a gap between
// them.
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

// The tick is 6 pixels wide, set 3 pixels inside the box of 12, so the outline stays visible
// around it.
void drawBox(SDL_Renderer* r, int x, int y, bool ticked)
{
    const SDL_Rect box{x, y, 12, 12}, tick{x + 3, y + 3, 6, 6};
    SDL_RenderDrawRect(r, &box);
    if (ticked)
        SDL_RenderFillRect(r, &tick);
}

// Repaints the whole window from the current state, so callers change the state and call it again;
// nothing is updated in part.
void draw(SDL_Renderer* r, TTF_Font* font, int selected, int pressed)
{
    // Refreshed before the loop, because the display button's text is this buffer.
    ChooserDisplayLabel(dlg.displayLabel, sizeof dlg.displayLabel);
    SDL_SetRenderDrawColor(r, 240, 240, 240, 255);
    SDL_RenderClear(r);
    for (const Control& c : dlg.controls) {
        if (c.kind != PUSH) {
            SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
            if (c.kind == RADIO)
                drawCircle(r, c.rect.x + 6, c.rect.y + c.rect.h / 2, 6, isOn(c, selected));
            else
                drawBox(r, c.rect.x, c.rect.y + c.rect.h / 2 - 6, isOn(c, selected));
            // The mark takes about the first 12 pixels of the rectangle, so a label starting at 16
            // stays clear of it.
            drawText(r, font, c.text, c.rect.x + 16, c.rect.y, false, 0);
        } else {
            // The held button is drawn darker. A pressed value of 0 stands for none, so no button
            // may have the id 0.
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

// Finds the control under a point, or nullptr between controls. The result points into
// dlg.controls and stays valid. SDL leaves out the right and bottom edges: a rectangle at x 5 with
// width 150 takes x from 5 to 154.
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
        ChooserEnd(1);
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
        return reinterpret_cast<TTF_Font*>(found.font); // the shell's handle is SDL_ttf's font here
    std::fprintf(stderr,
                 "ombrel: no font for the chooser: fontconfig finds none and none is at %s "
                 "(install fonts-dejavu-core)\n",
                 found.tried.c_str());
    ChooserEnd(1);
}
} // namespace

// Runs the dialog until an event yields an outcome other than CHOOSER_CONTINUE, then hands that to
// ChooserFinish. When video or the window is not available it returns early, without
// ChooserFinish, and the choice stays as it was preset.
void ChooseDisplayMode(void)
{
    buildControls();
    // Video is started only when it is not running yet, and it is left running on return;
    // CreateDemoWindow makes the same test.
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        SYS_LOG(2, "[ombrl]", "no video for the chooser (%s): running at %dx%d\n", SDL_GetError(),
                chooserChoice().chosenWidth, chooserChoice().chosenHeight);
        return;
    }
    SDL_Window* window = SDL_CreateWindow("choose!", 100, 100, kWidth, kHeight, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!window || !renderer) {
        // Without a dialog the preset mode is taken, as if "[run]" had been pressed.
        SYS_LOG(2, "[ombrl]", "chooser window not available (%s): running at %dx%d\n", SDL_GetError(),
                chooserChoice().chosenWidth, chooserChoice().chosenHeight);
        if (window)
            SDL_DestroyWindow(window);
        return;
    }
    TTF_Font* font = openFont();
    ChooserSetDisplays(SDL_GetNumVideoDisplays());
    // The 1280x720 entry unless a remembered mode is preset; no command is sent.
    const int preset = ChooserModeIndex(chooserChoice().chosenWidth, chooserChoice().chosenHeight);
    int selected = CHOOSER_ID_MODE + (preset >= 0 ? preset : 2);
    // Id of the push button held down, 0 for none.
    int pressed = 0;
    draw(renderer, font, selected, pressed);
    SDL_RaiseWindow(window);
    ChooserLogShown();

    ChooserOutcome outcome = CHOOSER_CONTINUE;
    while (outcome == CHOOSER_CONTINUE) {
        SDL_Event e;
        // A failed wait leaves the outcome unchanged, so the loop simply waits again.
        if (!SDL_WaitEvent(&e))
            continue;
        switch (e.type) {
        case SDL_QUIT: outcome = ChooserClose(); break;
        case SDL_WINDOWEVENT:
            // SDL also sends SDL_QUIT when the last window is closed. Whichever comes first ends
            // the loop, and the other is flushed at the end.
            if (e.window.event == SDL_WINDOWEVENT_CLOSE)
                outcome = ChooserClose();
            break;
        case SDL_KEYDOWN:
            // Both Enter keys are passed on as character 13, carriage return, and Escape as 27.
            if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
                outcome = ChooserChar(13);
            else if (e.key.keysym.sym == SDLK_ESCAPE)
                outcome = ChooserChar(27);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                const Control* c = hit(e.button.x, e.button.y);
                // A press only marks the button. Pressing anywhere else stores 0, so a drag from
                // there onto a button does not trigger it.
                pressed = c && c->kind == PUSH ? c->id : 0;
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) {
                const Control* c = hit(e.button.x, e.button.y);
                if (c && c->kind != PUSH) {
                    // Only display modes are tracked here; the screen entries and check boxes get
                    // their state through chooserChoice() in isOn.
                    if (c->id >= CHOOSER_ID_MODE)
                        selected = c->id; // automatic radio button
                    outcome = ChooserCommand(c->id);
                } else if (c && c->id == pressed) {
                    outcome = ChooserCommand(c->id); // a push button acts on release
                }
                // Cleared after the comparison above, so a release away from the button cancels
                // the click.
                pressed = 0;
            }
            break;
        default: break;
        }
        // Repainting after every event, even one not handled above, also restores the picture when
        // the window is uncovered.
        if (outcome == CHOOSER_CONTINUE)
            draw(renderer, font, selected, pressed);
    }
    ChooserFinish(outcome);

    SDL_HideWindow(window);
    // Only the font is closed. SDL_ttf stays started, which the TTF_WasInit test in TextOpenFont
    // takes into account.
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    // Flushing drops only what is already in SDL's queue, so events still waiting in the system
    // are pumped into it first.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); // nothing of the dialog reaches the demo
}
