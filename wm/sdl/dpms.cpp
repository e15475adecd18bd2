/* sdl/dpms.cpp - screen saver and display power-off on SDL2.
 *
 * SDL's screen-saver control covers both (on X11 it suspends the screen saver and DPMS
 * together), so power-off reads and follows the screen saver; its inhibition ends with
 * the process, so the user's settings are never left switched off after the program ends.
 */
#include <SDL2/SDL.h>

#include "wm/platform-internal.h"

bool wmPlatScreenPowerGet(int which, int32_t* on)
{
    (void)which;
    /* Readable whenever the video subsystem runs. */
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return false;
    *on = SDL_IsScreenSaverEnabled() ? 1 : 0;
    return true;
}

void wmPlatScreenPowerSet(int which, int32_t on)
{
    (void)which;
    if (on)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}
