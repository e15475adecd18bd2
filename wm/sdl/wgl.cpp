/* wgl.cpp - GL loader and per-window GL context.
 *
 * The WGL calls map onto SDL: the pixel-format request becomes SDL's GL attributes (set
 * before the native window exists, because X11 picks the visual then), the context is an
 * SDL_GLContext on the window. The loader keeps its own few GL pointers for the window
 * manager's logging.
 */
#include <SDL2/SDL.h>

#include "base/sys.h"
#include "wm/gl.h"
#include "wm/sdl/sdl-internal.h"
#include "wm/wm_internal.h"

wglProcs_t wglProcs = {};

namespace {
void* wglLib = nullptr;
}

int32_t wglInit(void)
{
    WGL_LOG("loading OpenGL32.dll ...");
    wglLib = wmOpenLibrary(wmGLLibraryName());
    if (!wglLib) {
        WGL_LOG("... failed.");
        return 1;
    }
    WGL_LOG("... loaded.");
    wglProcs.createContext = wmSdlCreateContext;
    wglProcs.makeCurrent = wmSdlMakeCurrent;
    wglProcs.deleteContext = wmSdlDeleteContext;
    wglProcs.getProcAddress = wmSdlGetProcAddress;
    wglProcs.viewport = reinterpret_cast<decltype(wglProcs.viewport)>(SYS_DlGetProc(wglLib, "glViewport"));
    wglProcs.getString = reinterpret_cast<decltype(wglProcs.getString)>(SYS_DlGetProc(wglLib, "glGetString"));
    wglProcs.getIntegerv = reinterpret_cast<decltype(wglProcs.getIntegerv)>(SYS_DlGetProc(wglLib, "glGetIntegerv"));
    return 0;
}

int32_t wglDone(void)
{
    /* The module loader hands every opener the same handle; while the GL module still
     * holds it, closing it here would take the library from under it. */
    if (wglLib && wglLib != glLibHandle)
        SYS_DlClose(wglLib);
    wglLib = nullptr;
    wglProcs = {};
    return 0;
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

void wglPixelFormatRequest(wm_window_t* window)
{
    int32_t bits = dmDesktopBits();
    if (bits <= 0) {
        SDL_DisplayMode m;
        bits = SDL_GetDesktopDisplayMode(0, &m) == 0 ? dmFormatBits(m.format) : 32;
    }
    wm_pixelformat_t pfd = {};
    pfd.colorBits = bits > 16 ? 24 : bits;
    pfd.alphaBits = bits > 16 ? 8 : 0;
    pfd.depthBits = 24;
    pfd.doubleBuffer = 1;
    if (window)
        window->pfd = pfd;

    wglSetPixelFormat(&pfd);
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
    window->glContext = wmSdlCreateContext(w);
    if (!window->glContext) {
        WGL_LOG("error in GL context creating.");
        return 1;
    }
    if (!wmSdlMakeCurrent(w, window->glContext)) {
        WGL_LOG("error in context switching.");
        return 1;
    }
    return 0;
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
