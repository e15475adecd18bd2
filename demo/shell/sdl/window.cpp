// Demo window on SDL2: one borderless window "oru" of W x H at the origin, switched to
// full screen when asked, its GL context and its messages.
#include "demo/shell/window.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "base/sys.h"
#include "demo/shell/window-internal.h"
#include "wm/gl.h"
#include "wm/wm.h"

namespace {
// What the SDL twin keeps beside the shared state.
struct {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
} sdl;

void readDrawableSize()
{
    int w = 0, h = 0;
    if (sdl.window)
        SDL_GL_GetDrawableSize(sdl.window, &w, &h);
    DemoWindowSetDrawable(w, h);
}

// The key codes of window.h are SDL's.
static_assert(DEMO_KEY_SPACE == SDLK_SPACE && DEMO_KEY_LEFT == SDLK_LEFT && DEMO_KEY_RIGHT == SDLK_RIGHT &&
              DEMO_KEY_PAGEUP == SDLK_PAGEUP && DEMO_KEY_PAGEDOWN == SDLK_PAGEDOWN && DEMO_KEY_RETURN == SDLK_RETURN &&
              DEMO_KEY_ESCAPE == SDLK_ESCAPE && DEMO_KEY_UP == SDLK_UP && DEMO_KEY_DOWN == SDLK_DOWN &&
              DEMO_KEY_HOME == SDLK_HOME && DEMO_KEY_END == SDLK_END && DEMO_KEY_F1 == SDLK_F1);
} // namespace

void* DemoWindowHandle(void)
{
    return sdl.window;
}

void DemoSetWindowTitle(const char* title)
{
    if (sdl.window)
        SDL_SetWindowTitle(sdl.window, title);
}

bool CreateDemoWindow(void)
{
    DemoWindowState& win = demoWindowState();
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        SYS_LOG(2, "[ombrl]", "no video: %s\n", SDL_GetError());
        return false;
    }
    // The pixel format asked for: 32 colour bits (8 per channel), 24 depth bits, no
    // alpha, stencil or accumulation bits, double buffered.
    SDL_GL_ResetAttributes();
    wm_pixelformat_t pfd{};
    pfd.colorBits = 24;
    pfd.depthBits = 24;
    pfd.doubleBuffer = 1;
    wglSetPixelFormat(&pfd);

    // Another display than the first: the window goes to its top left corner (the first
    // keeps the desktop's origin). One that went away since the choice gives the first.
    int display = win.screen.demoDisplay;
    SDL_Rect bounds{0, 0, 0, 0};
    if (display != 0 &&
        (display < 0 || display >= SDL_GetNumVideoDisplays() || SDL_GetDisplayBounds(display, &bounds) != 0)) {
        SYS_LOG(2, "[ombrl]", "display %d not available: the first display\n", display + 1);
        display = 0;
        bounds = SDL_Rect{0, 0, 0, 0};
    }
    // Full screen asks the display for W x H x 32 (refresh rate left to the system).
    // Where it has no such mode (a virtual screen, Wayland), or the viewer asked for the
    // desktop's size, the window covers the desktop as it is instead, and the picture is
    // letterboxed into the size that gives.
    SDL_DisplayMode mode{};
    mode.format = SDL_PIXELFORMAT_RGB888;
    mode.w = win.screen.demoWidth;
    mode.h = win.screen.demoHeight;
    SDL_DisplayMode closest{};
    const bool modeAvailable = SDL_GetClosestDisplayMode(display, &mode, &closest) &&
                               closest.w == win.screen.demoWidth && closest.h == win.screen.demoHeight;
    int createWidth = win.screen.demoWidth, createHeight = win.screen.demoHeight;
    uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN;
    SDL_DisplayMode desktop{};
    if (win.screen.demoFullscreen && (win.screen.demoDesktopSize || !modeAvailable) &&
        SDL_GetDesktopDisplayMode(display, &desktop) == 0) {
        if (win.screen.demoDesktopSize)
            SYS_LOG(2, "[ombrl]", "full screen at the desktop's %dx%d\n", desktop.w, desktop.h);
        else
            SYS_LOG(2, "[ombrl]", "display mode %dx%dx32 not available: full screen at the desktop's %dx%d\n",
                    win.screen.demoWidth, win.screen.demoHeight, desktop.w, desktop.h);
        createWidth = desktop.w;
        createHeight = desktop.h;
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    sdl.window = SDL_CreateWindow("oru", bounds.x, bounds.y, createWidth, createHeight, flags);
    if (!sdl.window) {
        SYS_LOG(2, "[ombrl]", "window: %s\n", SDL_GetError());
        return false;
    }
    SDL_ShowWindow(sdl.window);
    SDL_RaiseWindow(sdl.window);
    SDL_SetWindowInputFocus(sdl.window);
    SDL_ShowCursor(SDL_DISABLE);
    if (win.screen.demoFullscreen && !(flags & SDL_WINDOW_FULLSCREEN_DESKTOP)) {
        // The result of the switch is ignored: the window keeps its size on a refusal.
        if (SDL_SetWindowDisplayMode(sdl.window, modeAvailable ? &closest : &mode) != 0 ||
            SDL_SetWindowFullscreen(sdl.window, SDL_WINDOW_FULLSCREEN) != 0)
            SYS_LOG(2, "[ombrl]", "display mode %dx%dx32 refused: %s\n", win.screen.demoWidth, win.screen.demoHeight,
                    SDL_GetError());
    }
    if (win.screen.demoFullscreen)
        wmKeepVideoMode(sdl.window); // every exit from here on switches back
    sdl.context = SDL_GL_CreateContext(sdl.window);
    if (!sdl.context) {
        SYS_LOG(2, "[ombrl]", "GL context: %s\n", SDL_GetError());
        return false;
    }
    if (SDL_GL_MakeCurrent(sdl.window, sdl.context) != 0) {
        SYS_LOG(2, "[ombrl]", "make current: %s\n", SDL_GetError());
        return false;
    }
    // Let a pending fullscreen switch settle so the drawable size read is the real one.
    SDL_PumpEvents();
    readDrawableSize();
    win.clock.demoQuit = 0;
    return true;
}

void CloseDemoWindow(void)
{
    DemoWindowState& win = demoWindowState();
    if (sdl.window) {
        if (win.screen.demoFullscreen)
            SDL_SetWindowFullscreen(sdl.window, 0); // back to the desktop mode
        if (sdl.context) {
            SDL_GL_MakeCurrent(sdl.window, nullptr);
            SDL_GL_DeleteContext(sdl.context);
        }
        SDL_DestroyWindow(sdl.window);
        sdl.window = nullptr;
        sdl.context = nullptr;
        SDL_ShowCursor(SDL_ENABLE);
    }
    win.clock.demoQuit = 1;
}

uint8_t PumpMessages(void)
{
    if (sdl.window)
        SDL_GL_SwapWindow(sdl.window);
    return PollMessages();
}

uint8_t PollMessages(void)
{
    DemoWindowState& win = demoWindowState();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: win.clock.demoQuit = 1; break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.key.keysym.sym == SDLK_ESCAPE)
                CloseDemoWindow();
            else if (e.type == SDL_KEYDOWN && win.keyHandler) // the playback controls, when on
                win.keyHandler(e.key.keysym.sym, e.key.repeat != 0);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE)
                CloseDemoWindow();
            else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && sdl.window)
                readDrawableSize();
            break;
        default: break;
        }
    }
    return win.clock.demoQuit;
}
