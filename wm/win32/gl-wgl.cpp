/* gl-wgl.cpp - the WGL-named variables of the GL module on Windows: the system's own
 * procedures, from "OpenGL32.dll" by name; the swap-interval pair through the context's
 * lookup, which hands them out only where the driver has the extension.
 */
#include <windows.h>

#include "base/sys.h"
#include "wm/gl.h"
#include "wm/gl_internal.h"

namespace {

template <typename T>
void take(T& slot, void* library, const char* name)
{
    slot = reinterpret_cast<T>(library ? SYS_DlGetProc(library, name) : nullptr);
}

} // namespace

void wmPlatGlInstallWgl(void* glLibrary)
{
    take(wglGetProcAddress, glLibrary, "wglGetProcAddress");
    take(wglCopyContext, glLibrary, "wglCopyContext");
    take(wglCreateContext, glLibrary, "wglCreateContext");
    take(wglCreateLayerContext, glLibrary, "wglCreateLayerContext");
    take(wglDeleteContext, glLibrary, "wglDeleteContext");
    take(wglMakeCurrent, glLibrary, "wglMakeCurrent");
}

void wmPlatGlInstallSwapControl(void)
{
    wglSwapIntervalEXT = nullptr;
    wglGetSwapIntervalEXT = nullptr;
    if (!wglGetProcAddress)
        return;
    wglSwapIntervalEXT = reinterpret_cast<PFNTVLWGLSWAPINTERVALEXT>(wglGetProcAddress("wglSwapIntervalEXT"));
    wglGetSwapIntervalEXT = reinterpret_cast<PFNTVLWGLGETSWAPINTERVALEXT>(wglGetProcAddress("wglGetSwapIntervalEXT"));
}
