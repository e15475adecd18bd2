/* wm_test_env.h - shared set-up of the window-manager tests: the base library with its
 * log in a file of the test's own, the GL and GLU modules, the window manager and one
 * window with a current GL context on the real display (Xvfb under the test command).
 */
#ifndef TVL_TESTS_WM_TEST_ENV_H
#define TVL_TESTS_WM_TEST_ENV_H

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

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
    glModuleInit();
    gluModuleInit();
    ASSERT_EQ(wmInit(), 0) << "no display: run the test under xvfb-run";
    wm_window_t* w = wmNewWindow(100, 100, 320, 240);
    ASSERT_NE(w, nullptr);
    wmOptions(w, WM_OPT_TITLE, reinterpret_cast<intptr_t>("wm test"));
    ASSERT_EQ(wmShowWindow(w), 0);
    mainWindow() = w;
}

inline unsigned long x11Window(wm_window_t* w)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(static_cast<SDL_Window*>(w->handle), &info))
        return 0;
    return info.info.x11.window;
}

} // namespace wmtest

#endif
