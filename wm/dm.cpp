/* dm.cpp - display modes: the desktop mode, the mode list, the fullscreen mode switch and
 * the way back to the desktop.
 *
 * SDL changes the display mode through fullscreen windows, so a switch is a mode that
 * the window manager's windows (and any SDL window handed to wmApplyVideoMode) take in
 * fullscreen; leaving fullscreen returns the display to the desktop mode. A mode set
 * through RandR outlives the process that set it, so every exit must take that way back.
 */
#include <SDL2/SDL.h>

#include <vector>

#include "base/sys.h"
#include "wm/wm_internal.h"

namespace {

int32_t desktopWidth = 0, desktopHeight = 0, desktopBits = 0, desktopFreq = 0;
bool modeChanged = false;
bool haveMode = false;
SDL_DisplayMode switchMode = {};
std::vector<Uint32> switchedWindows; /* by id: a destroyed window is simply not found */

int applyMode(SDL_Window* w)
{
    if (!w)
        return -1;
    if (SDL_SetWindowDisplayMode(w, &switchMode) != 0)
        return -1;
    if (SDL_SetWindowFullscreen(w, SDL_WINDOW_FULLSCREEN) != 0)
        return -1;
    Uint32 id = SDL_GetWindowID(w);
    for (Uint32 s : switchedWindows)
        if (s == id)
            return 0;
    switchedWindows.push_back(id);
    return 0;
}

} // namespace

int32_t dmFormatBits(uint32_t format)
{
    int bits = SDL_BITSPERPIXEL(format);
    if (bits >= 24 && SDL_BYTESPERPIXEL(format) == 4)
        return 32;
    return bits;
}

int32_t dmDesktopWidth(void)
{
    return desktopWidth;
}
int32_t dmDesktopHeight(void)
{
    return desktopHeight;
}
int32_t dmDesktopBits(void)
{
    return desktopBits;
}
int32_t dmDesktopFrequency(void)
{
    return desktopFreq;
}
int32_t dmModeChanged(void)
{
    return modeChanged ? 1 : 0;
}

int32_t dmInit(void)
{
    SDL_DisplayMode m = {};
    if (SDL_GetDesktopDisplayMode(0, &m) == 0) {
        desktopWidth = m.w;
        desktopHeight = m.h;
        desktopBits = dmFormatBits(m.format);
        desktopFreq = m.refresh_rate;
    }
    DM_LOG("Screen size: %dx%d %.2fHz %dbits", desktopWidth, desktopHeight, static_cast<double>(desktopFreq),
           desktopBits);
    return 0;
}

void dmRestore(void)
{
    /* Windows are listed only once switched, by wmSetVideoMode or their owner. */
    for (Uint32 id : switchedWindows) {
        SDL_Window* w = SDL_GetWindowFromID(id);
        if (w)
            SDL_SetWindowFullscreen(w, 0);
    }
    switchedWindows.clear();
}

SYS_List_p wmGetVideoModes(void)
{
    SYS_List_p list = nullptr;
    int n = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < n; i++) {
        SDL_DisplayMode m;
        if (SDL_GetDisplayMode(0, i, &m) != 0)
            break;
        auto* mode = static_cast<wm_videomode_t*>(SYS_MemGet(sizeof(wm_videomode_t), "wmGetVideoModes"));
        if (!mode)
            break;
        mode->width = m.w;
        mode->height = m.h;
        mode->bits = dmFormatBits(m.format);
        mode->frequency = static_cast<float>(m.refresh_rate);
        SYS_List_p grown = SYS_ListAddFirst(list, mode);
        if (!grown) {
            SYS_MemFree(&mode);
            break;
        }
        list = grown;
    }
    return list;
}

int32_t wmSetVideoMode(int32_t width, int32_t height, int32_t bits, float frequency)
{
    errClear();
    if (width == desktopWidth && height == desktopHeight && bits == desktopBits &&
        frequency == static_cast<float>(desktopFreq))
        return 0;
    DM_LOG("switch to %dx%d (%.2fHz) %d bits", width, height, static_cast<double>(frequency), bits);

    /* Like the mode-switch call it replaces: only a mode the display lists is taken;
     * a frequency of 0 leaves the rate to the driver, any other is truncated. */
    const int wantRate = static_cast<int>(frequency);
    bool found = false;
    SDL_DisplayMode chosen = {};
    int n = SDL_GetNumDisplayModes(0);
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
    SYS_BAIL_IF_DO(!found, WM_ERR_MODE, -1, DM_LOG("  ! unable to switch to requested mode."));
    switchMode = chosen;
    haveMode = true;
    for (SYS_List_p n2 = wmWindowList(); n2; n2 = n2->next) {
        auto* win = static_cast<wm_window_t*>(n2->data);
        if (!win->handle)
            continue;
        SYS_BAIL_IF_DO(applyMode(static_cast<SDL_Window*>(win->handle)) != 0, WM_ERR_MODE, -1,
                       DM_LOG("  ! unable to switch to requested mode."));
    }
    modeChanged = true;
    return 0;
}

int32_t wmKeepVideoMode(void* sdlWindow)
{
    errClear();
    SYS_BAIL_IF(!sdlWindow, SYS_ERR_ARGUMENT, -1);
    const Uint32 id = SDL_GetWindowID(static_cast<SDL_Window*>(sdlWindow));
    for (Uint32 s : switchedWindows)
        if (s == id)
            return 0;
    switchedWindows.push_back(id);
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
