/* gl.h - GL and GLU entry points, resolved by name at start-up, and the extension check.
 *
 * Every GL, GLU and WGL-named procedure the program calls is a variable filled by name:
 * the GL module (registry slot 2) opens "OpenGL32.dll" (libGL.so.1 on Linux), the GLU
 * module (slot 3) "glu32.dll" (libGLU.so.1), glInitExt resolves the extension and newer core
 * entry points through the context's procedure lookup, each only when the context lists
 * an extension or reaches a core version that provides it. A name that does not resolve
 * leaves its variable null; test optional entry points before calling them.
 *
 * Include this header instead of <GL/gl.h>: after it, a GL name such as glBindTexture is
 * a macro for its variable. Do not include SDL_opengl.h or GL prototypes with
 * GL_GLEXT_PROTOTYPES after it.
 */
#ifndef TVL_WM_GL_H
#define TVL_WM_GL_H

#ifdef _WIN32
/* The sysroot's gl.h stops at GL 1.1: the tables' types need the newer prototypes. */
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#endif
#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>

#include <cstdint>

/* The WGL-named entry points. On Linux a "device context" is the SDL window
 * (SDL_Window*) and a GL context is an SDL_GLContext; the procedures are SDL's. On
 * Windows they are the system's (HDC, HGLRC), taken from "OpenGL32.dll" by name, and
 * the names are macros for the variables, as the GL names are. */
#ifdef _WIN32
#define wglGetProcAddress     tvl_wglGetProcAddress
#define wglCopyContext        tvl_wglCopyContext
#define wglCreateContext      tvl_wglCreateContext
#define wglCreateLayerContext tvl_wglCreateLayerContext
#define wglDeleteContext      tvl_wglDeleteContext
#define wglMakeCurrent        tvl_wglMakeCurrent
#define wglSwapIntervalEXT    tvl_wglSwapIntervalEXT
#define wglGetSwapIntervalEXT tvl_wglGetSwapIntervalEXT
#endif
typedef void* (*PFNTVLWGLGETPROCADDRESS)(const char* name);
typedef void* (*PFNTVLWGLCREATECONTEXT)(void* dc);
typedef int (*PFNTVLWGLMAKECURRENT)(void* dc, void* context);
typedef int (*PFNTVLWGLDELETECONTEXT)(void* context);
typedef int (*PFNTVLWGLCOPYCONTEXT)(void* source, void* target, unsigned int mask);
typedef void* (*PFNTVLWGLCREATELAYERCONTEXT)(void* dc, int layer);
typedef int (*PFNTVLWGLSWAPINTERVALEXT)(int interval);
typedef int (*PFNTVLWGLGETSWAPINTERVALEXT)(void);

extern PFNTVLWGLGETPROCADDRESS wglGetProcAddress;         /* SDL_GL_GetProcAddress */
extern PFNTVLWGLCOPYCONTEXT wglCopyContext;               /* Linux: no counterpart, null */
extern PFNTVLWGLCREATECONTEXT wglCreateContext;           /* SDL_GL_CreateContext */
extern PFNTVLWGLCREATELAYERCONTEXT wglCreateLayerContext; /* Linux: no counterpart, null */
extern PFNTVLWGLDELETECONTEXT wglDeleteContext;           /* SDL_GL_DeleteContext */
extern PFNTVLWGLMAKECURRENT wglMakeCurrent;               /* SDL_GL_MakeCurrent */
extern PFNTVLWGLSWAPINTERVALEXT wglSwapIntervalEXT;       /* SDL_GL_SetSwapInterval; set by glInitExt */
extern PFNTVLWGLGETSWAPINTERVALEXT wglGetSwapIntervalEXT; /* SDL_GL_GetSwapInterval; set by glInitExt */

/* One variable per GL/GLU entry point, and the macros naming them. */
#include "wm/generated/gl_entry.h"

/* Extension flags of glInitExt, in the order they are checked. */
extern bool extCompiledVertexArray; /* GL_EXT_compiled_vertex_array */
extern bool extTextureCubeMap;      /* GL_EXT_texture_cube_map */
extern bool extMultitexture;        /* GL_ARB_multitexture */
extern bool extTexEnvCombine;       /* GL_ARB_texture_env_combine */
extern bool extTexEnvDot3;          /* GL_ARB_texture_env_dot3 */
extern bool extTextureCompression;  /* GL_ARB_texture_compression, then GL_EXT_texture_compression_s3tc */
extern bool extAnisotropic;         /* GL_EXT_texture_filter_anisotropic */
extern bool extMultisample;         /* GL_ARB_multisample */
extern bool extFragmentShader;      /* GL_ARB_shading_language_100, then GL_ARB_fragment_shader */
extern bool extVertexShader;        /* GL_ARB_vertex_shader */

/* GL_MAX_TEXTURE_SIZE, or 1024 on the renderers that are known to need it. */
extern int32_t maxTextureSize;
/* The driver lists the DXT1 / DXT3 / DXT5 compressed formats. */
extern bool dxt1Supported, dxt3Supported, dxt5Supported;

/* Library handles of the GL and GLU modules (null when not loaded). */
extern void* glLibHandle;
extern void* gluLibHandle;

/* Extension check; needs a current GL context. 0; -1 when no GL is reachable. The
 * extensions named in the environment variable TVL_GL_HIDE_EXTENSIONS (separated by
 * spaces or commas) count as absent: their flags stay false, their entry points null. */
int32_t glInitExt(void);

/* The framework's own table of 1191 GL entry points from "OpenGL32.dll". 0; -1 with the
 * system's last error when the library cannot be opened. */
int32_t gl_stub(void);
/* Entry of the framework table by name (null when absent or not loaded). */
void* gl_stubLookup(const char* name);
/* Number of names in the framework table. */
int32_t gl_stubCount(void);

/* Module start and stop procedures of the GL and GLU modules (registry slots 2 and 3).
 * A missing library ends the program through SYS_ErrorBox. */
void glModuleInit(void);
void glModuleDone(void);
void gluModuleInit(void);
void gluModuleDone(void);
/* Registers "GL unit ..." / "Uninit GL unit ..." in slot 2 and "GLU unit ..." /
 * "Uninit GLU unit ..." in slot 3. */
void glRegisterModule(void);
void gluRegisterModule(void);

/* Library names the modules open (defaults "OpenGL32.dll" and "glu32.dll"; null keeps
 * the current one). For tests and ports. */
void glSetLibraryNames(const char* gl, const char* glu);

#endif
