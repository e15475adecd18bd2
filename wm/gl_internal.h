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

/* SDL stand-ins for the WGL-named procedures. */
void* wmSdlGetProcAddress(const char* name);
void* wmSdlCreateContext(void* dc);
int wmSdlMakeCurrent(void* dc, void* context);
int wmSdlDeleteContext(void* context);
int wmSdlSwapInterval(int interval);
int wmSdlGetSwapInterval(void);

#endif
