/* wm.h - window manager: graphics start-up, windows with a GL context, input events,
 * display modes, screen power and the adapter report.
 *
 * On Linux built on SDL2: a window's native handle and drawable are its SDL_Window*, its
 * GL context an SDL_GLContext. On Windows the native handle is the HWND, the drawable its
 * HDC, the GL context an HGLRC. Sizes are drawable pixels. Operations clear the last
 * error on entry and set it before returning -1 (codes 3001-3008, and 5 and 10 of the
 * base library).
 */
#ifndef TVL_WM_WM_H
#define TVL_WM_WM_H

#include <cstdint>

#include "base/sys_list.h"

/* Error codes of the window manager. */
enum {
    WM_ERR_GL = 3001,       /* GL library, GL entry points or GL context failed */
    WM_ERR_CREATE = 3005,   /* the native window could not be created */
    WM_ERR_NOWINDOW = 3006, /* the option needs a window and none was given */
    WM_ERR_MODE = 3007,     /* display-mode switch failed */
    WM_ERR_CLASS = 3008     /* window class registration failed */
};

/* Event types and actions. */
enum { WM_EVENT_KEY = 0, WM_EVENT_MOUSE = 1, WM_EVENT_WINDOW = 2 };
enum {
    WM_MOUSE_MOVE = 0,
    WM_MOUSE_LEFT_DOWN = 1,
    WM_MOUSE_RIGHT_DOWN = 2,
    WM_MOUSE_MIDDLE_DOWN = 3,
    WM_MOUSE_LEFT_UP = 4,
    WM_MOUSE_RIGHT_UP = 5,
    WM_MOUSE_MIDDLE_UP = 6
};
enum { WM_KEY_PRESSED = 6, WM_KEY_RELEASED = 7 };
enum { WM_CONF_CLOSE = 5, WM_CONF_CHANGED = 12 };

/* Option codes of wmOptions. */
enum {
    WM_OPT_ADAPTER = 0,       /* get: adapter description (null when unknown) */
    WM_OPT_VIDEOMEM = 1,      /* get: total video memory in MB (0 when unknown) */
    WM_OPT_CALLBACK = 3,      /* set: event callback */
    WM_OPT_GEOMETRY = 4,      /* set: x, y, width, height from a wm_conf_t */
    WM_OPT_DESKTOP_WIDTH = 5, /* get: desktop mode of dmInit */
    WM_OPT_DESKTOP_HEIGHT = 6,
    WM_OPT_DESKTOP_BITS = 7,
    WM_OPT_DESKTOP_FREQ = 8,
    WM_OPT_WIDTH = 9, /* get */
    WM_OPT_HEIGHT = 10,
    WM_OPT_X = 11,
    WM_OPT_Y = 12,
    WM_OPT_GET_GEOMETRY = 13, /* copy x, y, width, height into a wm_conf_t */
    WM_OPT_CURSOR_HIDDEN = 100,
    WM_OPT_FULLSCREEN = 101, /* stored only */
    WM_OPT_TITLE = 102,
    WM_OPT_UNDECORATED = 104,
    WM_OPT_SET_USERDATA = 105,
    WM_OPT_GET_USERDATA = 106,
    WM_OPT_RESIZABLE = 108
};

/* Window style bits kept for the options (the Win32 values). */
#define WM_STYLE_DEFAULT          0x90CE0000u /* popup, visible, caption, system menu, frame, min box */
#define WM_STYLE_UNDECORATED_MASK 0x6F31FFFFu
#define WM_STYLE_THICKFRAME       0x00040000u
#define WM_STYLE_CAPTION          0x00C00000u

struct wm_window_t;

typedef struct wm_mouse_t {
    int32_t reserved;
    int32_t action;              /* WM_MOUSE_* */
    int32_t left, right, middle; /* button states, 1 while held */
    int32_t wheelUp, wheelDown;
    int32_t x, y;
    int32_t dx, dy;
} wm_mouse_t;

typedef struct wm_key_t {
    int32_t action; /* WM_KEY_PRESSED / WM_KEY_RELEASED */
    int32_t code;   /* key code of the table (0 for unlisted keys) */
    int32_t reserved;
} wm_key_t;

typedef struct wm_conf_t {
    int32_t action; /* WM_CONF_CLOSE / WM_CONF_CHANGED */
    int32_t x, y, width, height;
} wm_conf_t;

typedef struct wm_event_t {
    int32_t type; /* WM_EVENT_* */
    wm_window_t* window;
    wm_mouse_t mouse;
    wm_key_t key;
    wm_conf_t conf;
} wm_event_t;

/* Receives every event of its window; the event is valid only during the call. */
typedef void (*wm_callback_t)(wm_event_t* event);

/* The pixel format asked for (stand-in for the Win32 descriptor). */
typedef struct wm_pixelformat_t {
    int32_t colorBits, alphaBits, depthBits, stencilBits, accumBits;
    int32_t doubleBuffer;
} wm_pixelformat_t;

typedef struct wm_window_t {
    void* handle;          /* SDL_Window* or HWND, null until wmShowWindow */
    int32_t x, y;          /* requested position */
    int32_t width, height; /* drawable size */
    int32_t fullscreen;    /* option 101 */
    int32_t undecorated;   /* option 104 */
    int32_t resizable;     /* option 108 */
    uint32_t style;        /* WM_STYLE_* bits */
    int32_t cursorHidden;  /* option 100 */
    int32_t lastMouseX, lastMouseY;
    int32_t left, middle, right; /* button states */
    wm_pixelformat_t pfd;        /* filled by wglContextCreate */
    void* dc;                    /* the drawable: the SDL window, or the window's HDC */
    int32_t pixelFormat;         /* SDL pixel format, or the index ChoosePixelFormat gave */
    void* glContext;             /* SDL_GLContext or HGLRC */
    int32_t pixelFormatSet;
    wm_callback_t callback;
    char* title;    /* tracked copy, null until option 102 */
    void* userData; /* options 105/106 */
} wm_window_t;

typedef struct wm_videomode_t {
    int32_t width, height, bits;
    float frequency;
} wm_videomode_t;

/* ---- window manager (slot 1) ---- */
int32_t wmInit(void);
int32_t wmDone(void);
wm_window_t* wmNewWindow(int32_t x, int32_t y, int32_t width, int32_t height);
int32_t wmShowWindow(wm_window_t* window);
int32_t wmHideWindow(wm_window_t* window);
int32_t wmDestroyWindow(wm_window_t* window);
/* value and result are integers, pointers or strings depending on the code. */
intptr_t wmOptions(wm_window_t* window, uint32_t code, intptr_t value);
int32_t wmPumpMessages(void);
int32_t wmSwapBuffers(wm_window_t* window);
int32_t wmMakeCurrent(wm_window_t* window);
/* Registers "Window manager ..." / "Uninit window manager ..." in slot 1 (a failing
 * wmInit ends the program with "WM initialization error."). */
void wmRegisterModule(void);
/* Slots 1, 2 and 3: the window manager, GL and GLU modules. */
void wmRegisterModules(void);

/* Key codes: the 256-entry table indexed by Win32 virtual-key code; on Linux also the
 * mapping of SDL keys (keycode, scancode) to that virtual-key code (0 when unknown). */
extern const int32_t wmKeyTable[256];
#ifndef _WIN32
int32_t wmVirtualKey(int32_t sdlKeycode, int32_t sdlScancode);
int32_t wmKeyCode(int32_t sdlKeycode, int32_t sdlScancode);
#endif

/* ---- GL context (wgl) ---- */
int32_t wglInit(void); /* 0, or 1 when the GL library cannot be opened */
int32_t wglDone(void);
/* Sets the pixel-format request; on Linux as SDL's GL attributes, before the native
 * window exists. wglSetPixelFormat asks for the given format, wglPixelFormatRequest for
 * the window manager's own (from the desktop's depth) and keeps it in the window record,
 * from which wglContextCreate chooses the format on Windows. */
void wglSetPixelFormat(const wm_pixelformat_t* pfd);
void wglPixelFormatRequest(wm_window_t* window);
int32_t wglContextCreate(wm_window_t* window); /* 0 or 1 */
int32_t wglContextDestroy(wm_window_t* window);

/* ---- display modes (dm) ---- */
int32_t dmInit(void);
void dmRestore(void);
/* New list of wm_videomode_t (the caller owns list and records), reverse enumeration
 * order; null when there is none. */
SYS_List_p wmGetVideoModes(void);
/* Fullscreen mode switch: 0, or -1 with error 3007. On Linux the mode goes to every shown
 * window of the window manager and wmApplyVideoMode hands it to another SDL window; on
 * Windows the display itself switches and wmApplyVideoMode has nothing left to do. */
int32_t wmSetVideoMode(int32_t width, int32_t height, int32_t bits, float frequency);
int32_t wmApplyVideoMode(void* sdlWindow);
/* A window (SDL_Window* or HWND) whose owner switched the display itself: dmRestore
 * takes it back to the desktop mode too. 0, or -1 with error 10 for no window. */
int32_t wmKeepVideoMode(void* sdlWindow);
/* Whether a wmSetVideoMode switch succeeded since start (the flag is never cleared). */
int32_t dmModeChanged(void);

/* ---- screen saver and power-off (dpms) ---- */
int32_t dpmsInit(void);
int32_t dpmsEnable(int32_t on);
int32_t dpmsRestore(void);

/* The screen as the program found it: the screen saver and power-off settings back
 * (dpmsRestore), every switched window back to the desktop mode (dmRestore). Safe at any
 * time and more than once; the window manager's exit slot and any process end through
 * exit() run it, and a program that ends with _Exit calls it first. */
void wmRestoreScreen(void);

/* ---- adapter report (dd) ---- */
int32_t ddInit(void); /* 0, or 1 when no adapter can be queried */
int32_t ddDone(void);
char* ddGetDriverName(void);      /* tracked copy owned by the caller; "Unknown" when absent */
int32_t ddCheckVideoMemory(void); /* MB, 0 when unknown */

#endif
