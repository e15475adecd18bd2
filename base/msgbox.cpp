/* msgbox.cpp - modal message box of fatal reports. Without a display, or when
 * TVL_NONINTERACTIVE is set, the text goes to standard error so nothing waits for a click.
 */
#include "base/msgbox.h"

#include <SDL_messagebox.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

using ShowBox = decltype(&SDL_ShowSimpleMessageBox);

/* SDL is opened when a box is first asked for instead of linked, so that programs
 * without a window (the pack and image tools, the fuzz targets) do not carry it; in the
 * demo this finds the copy the window manager already loaded. Null without SDL. */
ShowBox sdlShowBox()
{
    static const ShowBox show = [] {
        void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        return sdl ? reinterpret_cast<ShowBox>(dlsym(sdl, "SDL_ShowSimpleMessageBox")) : nullptr;
    }();
    return show;
}

} // namespace

int SYS_MessageBox(const char* caption, const char* text, int icon)
{
    if (!caption)
        caption = "";
    if (!text)
        text = "";
    const char* quiet = getenv("TVL_NONINTERACTIVE");
    if (!quiet || !*quiet) {
        Uint32 flags = icon == SYS_MB_ICONWARNING ? SDL_MESSAGEBOX_WARNING
                       : icon == SYS_MB_ICONINFO  ? SDL_MESSAGEBOX_INFORMATION
                                                  : SDL_MESSAGEBOX_ERROR;
        ShowBox show = sdlShowBox();
        if (show && show(flags, caption, text, nullptr) == 0)
            return 0;
    }
    fprintf(stderr, "%s: %s\n", caption, text);
    fflush(stderr);
    return 1;
}
