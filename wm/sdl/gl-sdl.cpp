/* gl-sdl.cpp - SDL's procedures under the WGL names the GL module installs: on this
 * platform a "device context" is the SDL window and a GL context an SDL_GLContext.
 */
#include <SDL2/SDL.h>

#include "wm/gl.h"
#include "wm/gl_internal.h"
#include "wm/sdl/sdl-internal.h"

void* wmSdlGetProcAddress(const char* name)
{
    return name ? SDL_GL_GetProcAddress(name) : nullptr;
}

void* wmSdlCreateContext(void* dc)
{
    return dc ? SDL_GL_CreateContext(static_cast<SDL_Window*>(dc)) : nullptr;
}

int wmSdlMakeCurrent(void* dc, void* context)
{
    return SDL_GL_MakeCurrent(static_cast<SDL_Window*>(dc), static_cast<SDL_GLContext>(context)) == 0;
}

int wmSdlDeleteContext(void* context)
{
    if (!context)
        return 0;
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
    return 1;
}

int wmSdlSwapInterval(int interval)
{
    return SDL_GL_SetSwapInterval(interval) == 0;
}

int wmSdlGetSwapInterval(void)
{
    return SDL_GL_GetSwapInterval();
}

void wmPlatGlInstallWgl(void* glLibrary)
{
    /* Layer contexts and context copies have no counterpart and stay null. */
    const bool on = glLibrary != nullptr;
    wglGetProcAddress = on ? wmSdlGetProcAddress : nullptr;
    wglCopyContext = nullptr;
    wglCreateContext = on ? wmSdlCreateContext : nullptr;
    wglCreateLayerContext = nullptr;
    wglDeleteContext = on ? wmSdlDeleteContext : nullptr;
    wglMakeCurrent = on ? wmSdlMakeCurrent : nullptr;
}

void wmPlatGlInstallSwapControl(void)
{
    /* The swap-interval extension is SDL's swap-interval control here. */
    wglSwapIntervalEXT = wmSdlSwapInterval;
    wglGetSwapIntervalEXT = wmSdlGetSwapInterval;
}
