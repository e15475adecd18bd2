/* win32/wgl.cpp - pixel format and per-window GL context on WGL.
 *
 * The loader's context procedures are the WGL ones of the GL library it opened; the pixel
 * format is the record's request, chosen and set on the window's own device context (the
 * class gives each window one). The loader and the request are wm/wgl.cpp's.
 */
#include <windows.h>

#include "base/sys.h"
#include "wm/platform-internal.h"
#include "wm/wm_internal.h"

namespace {

/* The last request made, for a window whose record asks for none. */
wm_pixelformat_t lastRequest = {24, 8, 24, 0, 0, 1};

template <typename T>
void take(T& slot, void* library, const char* name)
{
    void* proc = SYS_DlGetProc(library, name);
    slot = reinterpret_cast<T>(proc);
}

} // namespace

void wmPlatWglProcs(void* glLibrary, wglProcs_t* procs)
{
    take(procs->createContext, glLibrary, "wglCreateContext");
    take(procs->makeCurrent, glLibrary, "wglMakeCurrent");
    take(procs->deleteContext, glLibrary, "wglDeleteContext");
    take(procs->getProcAddress, glLibrary, "wglGetProcAddress");
}

void wglSetPixelFormat(const wm_pixelformat_t* pfd)
{
    if (pfd)
        lastRequest = *pfd;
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
    return wglContextMake(window);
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
