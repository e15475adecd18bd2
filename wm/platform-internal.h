/* platform-internal.h - what each window system provides to the window manager.
 *
 * Every call below has one definition in sdl/ (Linux, on SDL2) and one in win32/; exactly
 * one of the two folders is built. The window manager's logic above them (the window
 * records and their options, the start-up order, the events' content, the desktop-mode
 * rules, the screen-saver bookkeeping, the GL loaders, the pixel-format request) is written
 * once, in wm/. Besides these calls each folder holds its own wgl.cpp (choosing the pixel
 * format, the GL context) and ddraw.cpp (adapter report), whose procedures wm.h declares,
 * and, for wm.h's procedures that hand over a native window of the program's own,
 * wmApplyVideoMode and wmKeepVideoMode.
 * Texts are UTF-8 on this side; a system whose calls take another encoding converts.
 */
#ifndef TVL_WM_PLATFORM_INTERNAL_H
#define TVL_WM_PLATFORM_INTERNAL_H

#include <cstdint>
#include <string>

struct wm_window_t;    /* wm/wm.h */
struct wm_videomode_t; /* wm/wm.h */
struct wglProcs_t;     /* wm/wm_internal.h */

/* ---- start-up ------------------------------------------------------------------------ */

/* Opens the window system. 0; -1 with the reason when there is no display to open. */
int wmPlatStart(std::string* reason);
/* Makes whatever the windows of the window manager share (the window class). 0 or -1. */
int wmPlatRegisterClass(void);

/* ---- windows ------------------------------------------------------------------------- */

/* Creates the native window of the record (its style, title, geometry; not yet shown)
 * and sets window->handle. 0; -1 after logging why. */
int wmPlatCreateWindow(wm_window_t* window);
/* Shows, raises and focuses the created window and reads its client size. */
void wmPlatShowWindow(wm_window_t* window);
void wmPlatHideWindow(wm_window_t* window);
/* Destroys the native window, which is still listed: its callback hears of it as a
 * close event once more. Clears window->handle. */
void wmPlatDestroyWindow(wm_window_t* window);
/* The record's x, y, width and height onto the window, which is then shown. */
void wmPlatSetGeometry(wm_window_t* window);
void wmPlatSetTitle(wm_window_t* window);
/* The record's style bits onto the window; hideFirst hides it for the change and shows
 * it again (a frame change). */
void wmPlatApplyStyle(wm_window_t* window, bool hideFirst);
/* Moves the cursor's display counter (show: up, else down), as often as the caller asks. */
void wmPlatShowCursor(bool show);
/* Takes every waiting message of the calling thread and hands our windows' events out. */
void wmPlatPumpMessages(void);
/* Present the back buffer / make the window's context current: the system's result. */
int32_t wmPlatSwapBuffers(wm_window_t* window);
int32_t wmPlatMakeCurrent(wm_window_t* window);

/* ---- display modes ------------------------------------------------------------------- */

/* The desktop's mode now (any field it cannot tell is left as it was). */
void wmPlatDesktopMode(wm_videomode_t* mode);
/* Mode number index of the display's list: false past its end. */
bool wmPlatModeAt(int index, wm_videomode_t* mode);
/* The full-screen switch: a frequency of 0 leaves the rate to the driver, any other is
 * truncated. 0, or -1 when the display refuses. */
int wmPlatSwitchMode(int32_t width, int32_t height, int32_t bits, float frequency);
/* Back to the desktop mode, after a switch of ours or of the program's own window. */
void wmPlatRestoreMode(void);

/* ---- screen saver and power-off ------------------------------------------------------ */

enum { WM_SAVER = 0, WM_POWEROFF = 1 };
/* Reads one setting: false when it cannot be read. */
bool wmPlatScreenPowerGet(int which, int32_t* on);
void wmPlatScreenPowerSet(int which, int32_t on);

/* ---- GL entry points with WGL names -------------------------------------------------- */

/* The WGL loader's context procedures (create, make current, delete, get a procedure's
 * address) into procs: the GL library's own WGL ones, or the window system's under their
 * names. glLibrary is the library the loader opened. */
void wmPlatWglProcs(void* glLibrary, wglProcs_t* procs);

/* wmPlatGlInstallWgl and wmPlatGlInstallSwapControl, declared in gl_internal.h (the GL
 * module calls them and builds on nothing else of the window manager). */

#endif
