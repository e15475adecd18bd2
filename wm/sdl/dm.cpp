/* sdl/dm.cpp - display modes on SDL2.
 *
 * SDL changes the display mode through fullscreen windows, so a switch is a mode that
 * the window manager's windows (and any SDL window handed to wmApplyVideoMode) take in
 * fullscreen; leaving fullscreen returns the display to the desktop mode. A mode set
 * through RandR outlives the process that set it, so every exit must take that way back.
 */
#include <SDL2/SDL.h>

#include <vector>

#include "base/sys.h"
#include "wm/platform-internal.h"
#include "wm/sdl/sdl-internal.h"
#include "wm/wm_internal.h"

namespace {

bool haveMode = false;
SDL_DisplayMode switchMode = {};
std::vector<Uint32> switchedWindows; /* by id: a destroyed window is simply not found */

void remember(SDL_Window* w)
{
    const Uint32 id = SDL_GetWindowID(w);
    for (Uint32 s : switchedWindows)
        if (s == id)
            return;
    switchedWindows.push_back(id);
}

int applyMode(SDL_Window* w)
{
    if (!w)
        return -1;
    if (SDL_SetWindowDisplayMode(w, &switchMode) != 0)
        return -1;
    if (SDL_SetWindowFullscreen(w, SDL_WINDOW_FULLSCREEN) != 0)
        return -1;
    remember(w);
    return 0;
}

void toMode(const SDL_DisplayMode& m, wm_videomode_t* mode)
{
    mode->width = m.w;
    mode->height = m.h;
    mode->bits = dmFormatBits(m.format);
    mode->frequency = static_cast<float>(m.refresh_rate);
}

} // namespace

int32_t dmFormatBits(uint32_t format)
{
    int bits = SDL_BITSPERPIXEL(format);
    if (bits >= 24 && SDL_BYTESPERPIXEL(format) == 4)
        return 32;
    return bits;
}

void wmPlatDesktopMode(wm_videomode_t* mode)
{
    SDL_DisplayMode m = {};
    if (SDL_GetDesktopDisplayMode(0, &m) == 0)
        toMode(m, mode);
}

bool wmPlatModeAt(int index, wm_videomode_t* mode)
{
    SDL_DisplayMode m;
    if (index >= SDL_GetNumDisplayModes(0) || SDL_GetDisplayMode(0, index, &m) != 0)
        return false;
    toMode(m, mode);
    return true;
}

int wmPlatSwitchMode(int32_t width, int32_t height, int32_t bits, float frequency)
{
    /* Like the mode-switch call it replaces: only a mode the display lists is taken;
     * a frequency of 0 leaves the rate to the driver, any other is truncated. */
    const int wantRate = static_cast<int>(frequency);
    bool found = false;
    SDL_DisplayMode chosen = {};
    const int n = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < n && !found; i++) {
        SDL_DisplayMode m;
        if (SDL_GetDisplayMode(0, i, &m) != 0)
            break;
        if (m.w != width || m.h != height || dmFormatBits(m.format) != bits)
            continue;
        if (wantRate != 0 && m.refresh_rate != 0 && m.refresh_rate != wantRate)
            continue;
        chosen = m;
        found = true;
    }
    if (!found)
        return -1;
    switchMode = chosen;
    haveMode = true;
    for (SYS_List_p n2 = wmWindowList(); n2; n2 = n2->next) {
        auto* win = static_cast<wm_window_t*>(n2->data);
        if (win->handle && applyMode(static_cast<SDL_Window*>(win->handle)) != 0)
            return -1;
    }
    return 0;
}

void wmPlatRestoreMode(void)
{
    /* Windows are listed only once switched, by wmSetVideoMode or their owner. */
    for (Uint32 id : switchedWindows) {
        SDL_Window* w = SDL_GetWindowFromID(id);
        if (w)
            SDL_SetWindowFullscreen(w, 0);
    }
    switchedWindows.clear();
}

int32_t wmKeepVideoMode(void* sdlWindow)
{
    errClear();
    SYS_BAIL_IF(!sdlWindow, SYS_ERR_ARGUMENT, -1);
    remember(static_cast<SDL_Window*>(sdlWindow));
    return 0;
}

int32_t wmApplyVideoMode(void* sdlWindow)
{
    errClear();
    SYS_BAIL_IF(!sdlWindow, SYS_ERR_ARGUMENT, -1);
    if (!haveMode)
        return 0;
    SYS_BAIL_IF_DO(applyMode(static_cast<SDL_Window*>(sdlWindow)) != 0, WM_ERR_MODE, -1,
                   DM_LOG("  ! unable to switch to requested mode."));
    return 0;
}
