/* wgl.cpp - pixel format and per-window GL context on SDL.
 *
 * The WGL calls map onto SDL: the pixel-format request becomes SDL's GL attributes (set
 * before the native window exists, because X11 picks the visual then), the context is an
 * SDL_GLContext on the window, and the loader's context procedures are SDL's. The loader
 * and the request are wm/wgl.cpp's.
 */
#include <SDL2/SDL.h>

#include "wm/platform-internal.h"
#include "wm/sdl/sdl-internal.h"
#include "wm/wm_internal.h"

void wmPlatWglProcs(void*, wglProcs_t* procs)
{
    procs->createContext = wmSdlCreateContext;
    procs->makeCurrent = wmSdlMakeCurrent;
    procs->deleteContext = wmSdlDeleteContext;
    procs->getProcAddress = wmSdlGetProcAddress;
}

void wglSetPixelFormat(const wm_pixelformat_t* pfd)
{
    if (pfd->colorBits >= 24) {
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    } else if (pfd->colorBits == 16) {
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 5);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 6);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 5);
    } else {
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 3);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 3);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 2);
    }
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, pfd->alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, pfd->depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, pfd->stencilBits);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_RED_SIZE, pfd->accumBits / 4);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_GREEN_SIZE, pfd->accumBits / 4);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_BLUE_SIZE, pfd->accumBits / 4);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_ALPHA_SIZE, pfd->accumBits / 4);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, pfd->doubleBuffer ? 1 : 0);
}

int32_t wglContextCreate(wm_window_t* window)
{
    if (!window)
        return 1;
    SDL_Window* w = static_cast<SDL_Window*>(window->handle);
    window->dc = w;
    /* The visual was chosen with the window; a window without GL support has none. */
    if (!w || !(SDL_GetWindowFlags(w) & SDL_WINDOW_OPENGL)) {
        WGL_LOG("error in choose pixel format.");
        return 1;
    }
    window->pixelFormat = static_cast<int32_t>(SDL_GetWindowPixelFormat(w));
    if (window->pixelFormat == static_cast<int32_t>(SDL_PIXELFORMAT_UNKNOWN)) {
        WGL_LOG("error in choose pixel format.");
        return 1;
    }
    window->pixelFormatSet = 1;
    return wglContextMake(window);
}

int32_t wglContextDestroy(wm_window_t* window)
{
    if (!window || !window->dc)
        return 0;
    if (window->glContext) {
        if (SDL_GL_GetCurrentContext() == window->glContext)
            wmSdlMakeCurrent(window->dc, nullptr);
        wmSdlDeleteContext(window->glContext);
        window->glContext = nullptr;
    }
    window->dc = nullptr;
    return 0;
}
