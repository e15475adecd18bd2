/* wm_internal.h - what the window manager's own modules share (not a public header). */
#ifndef TVL_WM_WM_INTERNAL_H
#define TVL_WM_WM_INTERNAL_H

#include <cstdint>

#include "base/sys_bail.h"
#include "base/sys_log.h"
#include "wm/gl_internal.h"
#include "wm/wm.h"

/* Log lines of the window manager and its platform modules: the tag, the call site, then
 * the text as it stands. */
#define WM_LOG(fmt, ...)   SYS_LOG_AT(2, "[wm]", fmt "\n" __VA_OPT__(, ) __VA_ARGS__)
#define WGL_LOG(fmt, ...)  SYS_LOG_AT(2, "[wm][gl]", fmt "\n" __VA_OPT__(, ) __VA_ARGS__)
#define DM_LOG(fmt, ...)   SYS_LOG_AT(2, "[wm][dm]", fmt "\n" __VA_OPT__(, ) __VA_ARGS__)
#define DPMS_LOG(fmt, ...) SYS_LOG_AT(2, "[wm][dpms]", fmt "\n" __VA_OPT__(, ) __VA_ARGS__)
#define DD_LOG(fmt, ...)   SYS_LOG_AT(2, "[wm][ddraw]", fmt "\n" __VA_OPT__(, ) __VA_ARGS__)

/* The WGL loader's own entry points (filled by wglInit). */
struct wglProcs_t {
    void* (*createContext)(void* dc);
    int (*makeCurrent)(void* dc, void* context);
    int (*deleteContext)(void* context);
    void* (*getProcAddress)(const char* name);
    void (*viewport)(int x, int y, int width, int height);
    const unsigned char* (*getString)(unsigned int name);
    void (*getIntegerv)(unsigned int name, int* params);
};
extern wglProcs_t wglProcs;

/* Desktop mode recorded by dmInit. */
int32_t dmDesktopWidth(void);
int32_t dmDesktopHeight(void);
int32_t dmDesktopBits(void);
int32_t dmDesktopFrequency(void);
/* Bits per pixel of an SDL pixel format as the display reports it (4-byte formats: 32). */
int32_t dmFormatBits(uint32_t sdlFormat);

/* The window list, for the display-mode switch. */
SYS_List_p wmWindowList(void);

/* Drawable pixels <-> window coordinates of an SDL window (equal without HiDPI). */
void wmPixelScale(void* sdlWindow, double* sx, double* sy);

#endif
