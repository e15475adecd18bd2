/* posix/msgbox.cpp - the message box through SDL, opened when a box is first asked for. */
#include "base/msgbox.h"
#include "base/platform-internal.h"

#include <SDL_messagebox.h>
#include <dlfcn.h>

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

int sysPlatMessageBox(const char* caption, const char* text, int icon)
{
    Uint32 flags = icon == SYS_MB_ICONWARNING ? SDL_MESSAGEBOX_WARNING
                   : icon == SYS_MB_ICONINFO  ? SDL_MESSAGEBOX_INFORMATION
                                              : SDL_MESSAGEBOX_ERROR;
    ShowBox show = sdlShowBox();
    return show && show(flags, caption, text, nullptr) == 0 ? 0 : -1;
}
