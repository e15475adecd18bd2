/* msgbox.cpp - modal message box of fatal reports. Without a display, or when
 * TVL_NONINTERACTIVE is set, the text goes to standard error so nothing waits for a click.
 */
#include "base/msgbox.h"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>

int SYS_MessageBox(const char* caption, const char* text, int icon)
{
    if (!caption) caption = "";
    if (!text) text = "";
    const char* quiet = getenv("TVL_NONINTERACTIVE");
    if (!quiet || !*quiet) {
        Uint32 flags = icon == SYS_MB_ICONWARNING ? SDL_MESSAGEBOX_WARNING
                     : icon == SYS_MB_ICONINFO    ? SDL_MESSAGEBOX_INFORMATION
                                                  : SDL_MESSAGEBOX_ERROR;
        if (SDL_ShowSimpleMessageBox(flags, caption, text, nullptr) == 0)
            return 0;
    }
    fprintf(stderr, "%s: %s\n", caption, text);
    fflush(stderr);
    return 1;
}
