/* win32/wgl.cpp - GL loader and per-window GL context on WGL.
 *
 * "OpenGL32.dll" is opened by name and the WGL and GL 1.1 procedures the window manager
 * needs for itself are taken from it; the pixel format is the record's request, chosen
 * and set on the window's own device context (the class gives each window one).
 */
#include <windows.h>

#include "base/sys.h"
#include "wm/gl.h"
#include "wm/wm_internal.h"

wglProcs_t wglProcs = {};

namespace {

void* wglLib = nullptr;
/* The last request made, for a window whose record asks for none. */
wm_pixelformat_t lastRequest = {24, 8, 24, 0, 0, 1};

template <typename T>
void take(T& slot, const char* name)
{
    void* proc = SYS_DlGetProc(wglLib, name);
    slot = reinterpret_cast<T>(proc);
}

} // namespace

int32_t wglInit(void)
{
    WGL_LOG("loading OpenGL32.dll ...");
    wglLib = wmOpenLibrary(wmGLLibraryName());
    if (!wglLib) {
        WGL_LOG("... failed.");
        return 1;
    }
    WGL_LOG("... loaded.");
    take(wglProcs.createContext, "wglCreateContext");
    take(wglProcs.makeCurrent, "wglMakeCurrent");
    take(wglProcs.deleteContext, "wglDeleteContext");
    take(wglProcs.getProcAddress, "wglGetProcAddress");
    take(wglProcs.viewport, "glViewport");
    take(wglProcs.getString, "glGetString");
    take(wglProcs.getIntegerv, "glGetIntegerv");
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
    if (pfd)
        lastRequest = *pfd;
}

void wglPixelFormatRequest(wm_window_t* window)
{
    int32_t bits = dmDesktopBits();
    if (bits <= 0) {
        HDC screen = GetDC(nullptr);
        bits = screen ? GetDeviceCaps(screen, BITSPIXEL) : 32;
        if (screen)
            ReleaseDC(nullptr, screen);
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
    if (!window || !window->handle)
        return 1;
    HWND hwnd = static_cast<HWND>(window->handle);
    HDC dc = GetDC(hwnd);
    window->dc = dc;
    const wm_pixelformat_t& want = window->pfd.colorBits ? window->pfd : lastRequest;
    PIXELFORMATDESCRIPTOR pfd = {};
    pfd.nSize = sizeof pfd;
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_SUPPORT_OPENGL | PFD_DRAW_TO_WINDOW | (want.doubleBuffer ? PFD_DOUBLEBUFFER : 0);
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = static_cast<BYTE>(want.colorBits);
    pfd.cAlphaBits = static_cast<BYTE>(want.alphaBits);
    pfd.cDepthBits = static_cast<BYTE>(want.depthBits);
    pfd.cStencilBits = static_cast<BYTE>(want.stencilBits);
    pfd.cAccumBits = static_cast<BYTE>(want.accumBits);
    pfd.iLayerType = PFD_MAIN_PLANE;
    window->pixelFormat = dc ? ChoosePixelFormat(dc, &pfd) : 0;
    if (window->pixelFormat == 0) {
        WGL_LOG("error in choose pixel format.");
        return 1;
    }
    window->pixelFormatSet = SetPixelFormat(dc, window->pixelFormat, &pfd) ? 1 : 0;
    if (!window->pixelFormatSet) {
        WGL_LOG("error in pixel format setting.");
        return 1;
    }
    window->glContext = wglProcs.createContext ? wglProcs.createContext(dc) : nullptr;
    if (!window->glContext) {
        WGL_LOG("error in GL context creating.");
        return 1;
    }
    if (!wglProcs.makeCurrent || !wglProcs.makeCurrent(dc, window->glContext)) {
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
        if (wglProcs.makeCurrent)
            wglProcs.makeCurrent(window->dc, nullptr);
        if (wglProcs.deleteContext)
            wglProcs.deleteContext(window->glContext);
        window->glContext = nullptr;
    }
    ReleaseDC(static_cast<HWND>(window->handle), static_cast<HDC>(window->dc));
    window->dc = nullptr;
    return 0;
}
