/* wgl.cpp - the WGL loader and the pixel-format request, the same on every window system.
 *
 * The GL library is opened through the module loader and the GL 1.1 procedures the window
 * manager logs with are taken from it by name; the context procedures come from the window
 * system (wmPlatWglProcs). The request follows the desktop's depth. Choosing and setting
 * the format are each system's own wgl.cpp; the context is then made here.
 */
#include "base/sys.h"
#include "wm/gl.h"
#include "wm/platform-internal.h"
#include "wm/wm_internal.h"

wglProcs_t wglProcs = {};

namespace {

void* wglLib = nullptr;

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
    wmPlatWglProcs(wglLib, &wglProcs);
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

void wglPixelFormatRequest(wm_window_t* window)
{
    int32_t bits = dmDesktopBits();
    if (bits <= 0) {
        wm_videomode_t desktop = {};
        desktop.bits = 32; /* where the display cannot tell */
        wmPlatDesktopMode(&desktop);
        bits = desktop.bits;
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

int32_t wglContextMake(wm_window_t* window)
{
    window->glContext = wglProcs.createContext ? wglProcs.createContext(window->dc) : nullptr;
    if (!window->glContext) {
        WGL_LOG("error in GL context creating.");
        return 1;
    }
    if (!wglProcs.makeCurrent || !wglProcs.makeCurrent(window->dc, window->glContext)) {
        WGL_LOG("error in context switching.");
        return 1;
    }
    return 0;
}
