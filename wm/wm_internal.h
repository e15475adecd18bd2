/* wm_internal.h - what the window manager's own modules share (not a public header). */
#ifndef TVL_WM_WM_INTERNAL_H
#define TVL_WM_WM_INTERNAL_H

#include <cstdint>

#include "base/sys_bail.h"
#include "base/sys_log.h"
#include "wm/gl_internal.h"
#include "wm/wm.h"

/* The virtual-key codes the key table is indexed by: the system's own on Windows, the
 * same values elsewhere. */
#ifdef _WIN32
#include <windows.h>
#else
enum : int32_t {
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_RETURN = 0x0D,
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_MENU = 0x12,
    VK_PAUSE = 0x13,
    VK_CAPITAL = 0x14,
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_PRIOR = 0x21,
    VK_NEXT = 0x22,
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_SNAPSHOT = 0x2C,
    VK_INSERT = 0x2D,
    VK_DELETE = 0x2E,
    VK_LWIN = 0x5B,
    VK_RWIN = 0x5C,
    VK_APPS = 0x5D,
    VK_NUMPAD0 = 0x60,
    VK_MULTIPLY = 0x6A,
    VK_ADD = 0x6B,
    VK_SUBTRACT = 0x6D,
    VK_DECIMAL = 0x6E,
    VK_DIVIDE = 0x6F,
    VK_F1 = 0x70,
    VK_NUMLOCK = 0x90,
    VK_SCROLL = 0x91,
    VK_LSHIFT = 0xA0,
    VK_RSHIFT = 0xA1,
    VK_OEM_1 = 0xBA,
    VK_OEM_PLUS = 0xBB,
    VK_OEM_COMMA = 0xBC,
    VK_OEM_MINUS = 0xBD,
    VK_OEM_PERIOD = 0xBE,
    VK_OEM_2 = 0xBF,
    VK_OEM_3 = 0xC0,
    VK_OEM_4 = 0xDB,
    VK_OEM_5 = 0xDC,
    VK_OEM_6 = 0xDD,
    VK_OEM_7 = 0xDE,
    VK_OEM_102 = 0xE2
};
#endif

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
/* The rest of wglContextCreate once the window's pixel format is set: a context on its
 * drawable (window->dc) through wglProcs, made current. 0, or 1 after logging why. */
int32_t wglContextMake(wm_window_t* window);

/* Desktop mode recorded by dmInit. */
int32_t dmDesktopWidth(void);
int32_t dmDesktopHeight(void);
int32_t dmDesktopBits(void);
int32_t dmDesktopFrequency(void);

/* The window list: the record of a native window (null when it is none of ours). */
SYS_List_p wmWindowList(void);
wm_window_t* wmFindWindow(const void* handle);

/* Event delivery, the same on every system: a record cleared for the window, a mouse
 * event completed from the position in window pixels (button states, the packed
 * coordinates' 16 bits, deltas from the previous mouse event), the callback called. */
void wmEventStart(wm_event_t* event, wm_window_t* window);
void wmMouseEvent(wm_event_t* event, int32_t x, int32_t y);
void wmDeliver(wm_event_t* event);

#ifdef _WIN32
/* Adapter libraries the report opens (defaults "d3d9.dll" and "ddraw.dll"; null keeps
 * the current one). For tests of a machine without them. */
void ddSetLibraryNames(const char* d3d9, const char* ddraw);
#endif

#endif
