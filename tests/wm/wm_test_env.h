/* wm_test_env.h - shared set-up of the window-manager tests: the base library with its
 * log in a file of the test's own, the GL and GLU modules, the window manager and one
 * window with a current GL context on the real display (Xvfb under the test command; on
 * Windows, Wine on it), and what the tests ask the window system itself.
 */
#ifndef TVL_TESTS_WM_TEST_ENV_H
#define TVL_TESTS_WM_TEST_ENV_H

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "base/sys.h"
#include "wm/gl.h"
#include "wm/wm.h"

namespace wmtest {

inline std::string& logPath()
{
    static std::string p;
    return p;
}

/* The screen saver and the display mode go back when the tests end, while the window
 * system is still there: under Wine the program's exit handlers come too late to reach
 * the X server, and the next test's program would find the server's saver off. */
struct RestoreScreen : ::testing::Environment {
    void TearDown() override { wmRestoreScreen(); }
};
inline ::testing::Environment* const restoreScreen = ::testing::AddGlobalTestEnvironment(new RestoreScreen);

/* Starts the base library once per process with logging into <name>.log. */
inline void startBase(const char* name)
{
    static bool started = false;
    if (started)
        return;
    started = true;
    /* A death-test child keeps its own log, so the parent's stays whole. */
    const bool child = !GTEST_FLAG_GET(internal_run_death_test).empty();
    logPath() = std::string(name) + (child ? "_child" : "") + ".log";
    std::remove(logPath().c_str());
    static std::string prog = name, v = "-v", opt = "-debug-log", file;
    file = logPath();
    static char* argv[] = {prog.data(), v.data(), opt.data(), file.data(), nullptr};
    SYS_BaseInit(nullptr, 4, argv, nullptr);
}

inline std::string readLog()
{
    std::ifstream in(logPath());
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

/* Whether some line of the log ends with the text (the call-site prefix comes before). */
inline bool logHasLineEnding(const std::string& text)
{
    std::istringstream in(readLog());
    std::string line;
    while (std::getline(in, line))
        if (line.size() >= text.size() && line.compare(line.size() - text.size(), text.size(), text) == 0)
            return true;
    return false;
}

inline bool logHas(const std::string& text)
{
    return readLog().find(text) != std::string::npos;
}

/* GL, GLU, the window manager and one shown window with a current context. */
inline wm_window_t*& mainWindow()
{
    static wm_window_t* w = nullptr;
    return w;
}

inline void startGraphics(const char* name)
{
    startBase(name);
    if (mainWindow())
        return;
#ifdef _WIN32
    /* A fresh installation may start with them off: the user's settings this test
     * restores are both on, as on the Linux side. */
    SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, TRUE, nullptr, 0);
    SystemParametersInfoA(SPI_SETPOWEROFFACTIVE, TRUE, nullptr, 0);
#endif
    glModuleInit();
    gluModuleInit();
    ASSERT_EQ(wmInit(), 0) << "no display: run the test under xvfb-run";
    wm_window_t* w = wmNewWindow(100, 100, 320, 240);
    ASSERT_NE(w, nullptr);
    wmOptions(w, WM_OPT_TITLE, reinterpret_cast<intptr_t>("wm test"));
    ASSERT_EQ(wmShowWindow(w), 0);
    mainWindow() = w;
}

/* ---- the window system's own answers ---- */

struct Mode {
    int width = 0, height = 0, bits = 0, rate = 0;
};

#ifdef _WIN32

inline Mode toMode(const DEVMODEA& dm)
{
    return Mode{static_cast<int>(dm.dmPelsWidth), static_cast<int>(dm.dmPelsHeight), static_cast<int>(dm.dmBitsPerPel),
                static_cast<int>(dm.dmDisplayFrequency)};
}

inline Mode currentMode()
{
    DEVMODEA dm = {};
    dm.dmSize = sizeof dm;
    EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &dm);
    return toMode(dm);
}

/* The display's mode as the window manager saw it at start. */
inline Mode desktopMode()
{
    return currentMode();
}

inline int modeCount()
{
    DEVMODEA dm = {};
    dm.dmSize = sizeof dm;
    int n = 0;
    while (EnumDisplaySettingsA(nullptr, static_cast<DWORD>(n), &dm))
        n++;
    return n;
}

inline Mode modeAt(int i)
{
    DEVMODEA dm = {};
    dm.dmSize = sizeof dm;
    EnumDisplaySettingsA(nullptr, static_cast<DWORD>(i), &dm);
    return toMode(dm);
}

inline bool screenSaverOn()
{
    BOOL on = FALSE;
    SystemParametersInfoA(SPI_GETSCREENSAVEACTIVE, 0, &on, 0);
    return on != FALSE;
}

inline bool powerOffOn()
{
    BOOL on = FALSE;
    SystemParametersInfoA(SPI_GETPOWEROFFACTIVE, 0, &on, 0);
    return on != FALSE;
}

inline void sleepMs(int ms)
{
    Sleep(static_cast<DWORD>(ms));
}

inline HWND hwnd(wm_window_t* w)
{
    return static_cast<HWND>(w->handle);
}

inline bool isResizable(wm_window_t* w)
{
    return (GetWindowLongW(hwnd(w), GWL_STYLE) & WS_THICKFRAME) != 0;
}

inline bool isBorderless(wm_window_t* w)
{
    return (GetWindowLongW(hwnd(w), GWL_STYLE) & WS_CAPTION) != WS_CAPTION;
}

inline bool isShown(wm_window_t* w)
{
    return IsWindowVisible(hwnd(w)) != FALSE;
}

inline std::string title(wm_window_t* w)
{
    wchar_t text[256] = {};
    GetWindowTextW(hwnd(w), text, 256);
    char out[1024] = {};
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out, sizeof out, nullptr, nullptr);
    return out;
}

/* The thread's cursor display counter (shown while it is 0 or more). */
inline int cursorCount()
{
    const int count = ShowCursor(TRUE) - 1;
    ShowCursor(FALSE);
    return count;
}

inline void drawableSize(wm_window_t* w, int* width, int* height)
{
    RECT r = {};
    GetClientRect(hwnd(w), &r);
    *width = r.right - r.left;
    *height = r.bottom - r.top;
}

#else

inline Mode toMode(const SDL_DisplayMode& m)
{
    return Mode{m.w, m.h, SDL_BYTESPERPIXEL(m.format) == 4 ? 32 : static_cast<int>(SDL_BITSPERPIXEL(m.format)),
                m.refresh_rate};
}

inline Mode desktopMode()
{
    SDL_DisplayMode m = {};
    SDL_GetDesktopDisplayMode(0, &m);
    return toMode(m);
}

inline int modeCount()
{
    return SDL_GetNumDisplayModes(0);
}

inline Mode modeAt(int i)
{
    SDL_DisplayMode m = {};
    SDL_GetDisplayMode(0, i, &m);
    return toMode(m);
}

inline bool screenSaverOn()
{
    return SDL_IsScreenSaverEnabled();
}

inline void sleepMs(int ms)
{
    SDL_Delay(static_cast<Uint32>(ms));
}

inline SDL_Window* sdlWindow(wm_window_t* w)
{
    return static_cast<SDL_Window*>(w->handle);
}

inline bool isResizable(wm_window_t* w)
{
    return SDL_GetWindowFlags(sdlWindow(w)) & SDL_WINDOW_RESIZABLE;
}

inline bool isBorderless(wm_window_t* w)
{
    return SDL_GetWindowFlags(sdlWindow(w)) & SDL_WINDOW_BORDERLESS;
}

inline bool isShown(wm_window_t* w)
{
    return SDL_GetWindowFlags(sdlWindow(w)) & SDL_WINDOW_SHOWN;
}

inline std::string title(wm_window_t* w)
{
    return SDL_GetWindowTitle(sdlWindow(w));
}

inline bool cursorShown()
{
    return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE;
}

inline void drawableSize(wm_window_t* w, int* width, int* height)
{
    SDL_GL_GetDrawableSize(sdlWindow(w), width, height);
}

inline unsigned long x11Window(wm_window_t* w)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(static_cast<SDL_Window*>(w->handle), &info))
        return 0;
    return info.info.x11.window;
}

#endif

} // namespace wmtest

#endif
