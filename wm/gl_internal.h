/* gl_internal.h - what the GL module lends the window manager's other modules (not a
 * public header).
 */
#ifndef TVL_WM_GL_INTERNAL_H
#define TVL_WM_GL_INTERNAL_H

/* Opens a library through the module loader by its described name, then by this
 * platform's name for it ("OpenGL32.dll" -> libGL.so.1, "glu32.dll" -> libGLU.so.1). */
void* wmOpenLibrary(const char* name);
/* Name the GL module and the WGL loader open (default "OpenGL32.dll"). */
const char* wmGLLibraryName(void);

/* What each window system fills in for the GL module (sdl/ or win32/, beside
 * wm/platform-internal.h): the six WGL variables from the open GL library (null: clears
 * them), and wglSwapIntervalEXT / wglGetSwapIntervalEXT once a context is current. */
void wmPlatGlInstallWgl(void* glLibrary);
void wmPlatGlInstallSwapControl(void);

#endif
