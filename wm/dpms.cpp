/* dpms.cpp - screen saver and display power-off while the program runs.
 *
 * SDL's screen-saver control covers both (on X11 it suspends the screen saver and DPMS
 * together) and its inhibition ends with the process, so the user's settings are never
 * left switched off after the program ends.
 */
#include <SDL2/SDL.h>

#include "wm/wm_internal.h"

namespace {
int savedSaver = 0, savedPower = 0;
bool saverRead = false, powerRead = false;

void setBoth(int on)
{
    if (on)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}
} // namespace

int32_t dpmsInit(void)
{
    /* Readable whenever the video subsystem runs; power-off follows the screen saver. */
    saverRead = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    savedSaver = saverRead && SDL_IsScreenSaverEnabled() ? 1 : 0;
    powerRead = saverRead;
    savedPower = savedSaver;
    DPMS_LOG("ScreenSaver: %d (%d)", saverRead ? 1 : 0, savedSaver);
    DPMS_LOG("DPMS: %d (%d)", powerRead ? 1 : 0, savedPower);
    return 0;
}

int32_t dpmsEnable(int32_t on)
{
    DPMS_LOG("ScreenSaver & DPMS %s.", on ? "enabled" : "disabled");
    if (saverRead || powerRead)
        setBoth(on);
    return 0;
}

int32_t dpmsRestore(void)
{
    if (saverRead)
        setBoth(savedSaver);
    else if (powerRead)
        setBoth(savedPower);
    return 0;
}
