// Demo window and clock on SDL2: one borderless window "oru" of W x H at the origin,
// switched to full screen when asked, its GL context and its messages.
#include "demo/shell/window.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/sys.h"
#include "wm/gl.h"
#include "wm/wm.h"

namespace {
DemoScreen screen;
DemoClock clockState;
SDL_Window* demoWindow = nullptr;
SDL_GLContext demoContext = nullptr;
int32_t drawableWidth = 0;
int32_t drawableHeight = 0;

void readDrawableSize()
{
    int w = 0, h = 0;
    if (demoWindow)
        SDL_GL_GetDrawableSize(demoWindow, &w, &h);
    if (w <= 0 || h <= 0) {
        w = screen.demoWidth;
        h = screen.demoHeight;
    }
    if (w != drawableWidth || h != drawableHeight)
        SYS_LOG(2, "[ombrl]", "drawable %dx%d for a %dx%d window\n", w, h, screen.demoWidth, screen.demoHeight);
    drawableWidth = w;
    drawableHeight = h;
}
} // namespace

int32_t LetterboxHeight(int32_t width)
{
    // Extended precision, rounded to nearest with ties to even (the default mode).
    const long double h = static_cast<long double>(width) / 16.0L * 9.0L;
    return static_cast<int32_t>(std::nearbyintl(h));
}

int32_t LetterboxOffset(int32_t height, int32_t viewportHeight)
{
    return (height - viewportHeight) / 2; // truncates toward zero
}

int32_t DemoDrawableWidth(void)
{
    return drawableWidth > 0 ? drawableWidth : screen.demoWidth;
}
int32_t DemoDrawableHeight(void)
{
    return drawableHeight > 0 ? drawableHeight : screen.demoHeight;
}

void SetLetterboxViewport(void)
{
    const int32_t w = DemoDrawableWidth();
    const int32_t h = DemoDrawableHeight();
    screen.viewHeight = LetterboxHeight(w);
    glViewport(0, LetterboxOffset(h, screen.viewHeight), w, screen.viewHeight);
}

DemoScreen& demoScreen(void)
{
    return screen;
}

DemoClock& demoClock(void)
{
    return clockState;
}

void* DemoWindowHandle(void)
{
    return demoWindow;
}

bool CreateDemoWindow(void)
{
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
    int display = screen.demoDisplay;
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
    mode.w = screen.demoWidth;
    mode.h = screen.demoHeight;
    SDL_DisplayMode closest{};
    const bool modeAvailable = SDL_GetClosestDisplayMode(display, &mode, &closest) && closest.w == screen.demoWidth &&
                               closest.h == screen.demoHeight;
    int createWidth = screen.demoWidth, createHeight = screen.demoHeight;
    uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN;
    SDL_DisplayMode desktop{};
    if (screen.demoFullscreen && (screen.demoDesktopSize || !modeAvailable) &&
        SDL_GetDesktopDisplayMode(display, &desktop) == 0) {
        if (screen.demoDesktopSize)
            SYS_LOG(2, "[ombrl]", "full screen at the desktop's %dx%d\n", desktop.w, desktop.h);
        else
            SYS_LOG(2, "[ombrl]", "display mode %dx%dx32 not available: full screen at the desktop's %dx%d\n",
                    screen.demoWidth, screen.demoHeight, desktop.w, desktop.h);
        createWidth = desktop.w;
        createHeight = desktop.h;
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    demoWindow = SDL_CreateWindow("oru", bounds.x, bounds.y, createWidth, createHeight, flags);
    if (!demoWindow) {
        SYS_LOG(2, "[ombrl]", "window: %s\n", SDL_GetError());
        return false;
    }
    SDL_ShowWindow(demoWindow);
    SDL_RaiseWindow(demoWindow);
    SDL_SetWindowInputFocus(demoWindow);
    SDL_ShowCursor(SDL_DISABLE);
    if (screen.demoFullscreen && !(flags & SDL_WINDOW_FULLSCREEN_DESKTOP)) {
        // The result of the switch is ignored: the window keeps its size on a refusal.
        if (SDL_SetWindowDisplayMode(demoWindow, modeAvailable ? &closest : &mode) != 0 ||
            SDL_SetWindowFullscreen(demoWindow, SDL_WINDOW_FULLSCREEN) != 0)
            SYS_LOG(2, "[ombrl]", "display mode %dx%dx32 refused: %s\n", screen.demoWidth, screen.demoHeight,
                    SDL_GetError());
    }
    if (screen.demoFullscreen)
        wmKeepVideoMode(demoWindow); // every exit from here on switches back
    demoContext = SDL_GL_CreateContext(demoWindow);
    if (!demoContext) {
        SYS_LOG(2, "[ombrl]", "GL context: %s\n", SDL_GetError());
        return false;
    }
    if (SDL_GL_MakeCurrent(demoWindow, demoContext) != 0) {
        SYS_LOG(2, "[ombrl]", "make current: %s\n", SDL_GetError());
        return false;
    }
    // Let a pending fullscreen switch settle so the drawable size read is the real one.
    SDL_PumpEvents();
    readDrawableSize();
    clockState.demoQuit = 0;
    return true;
}

void CloseDemoWindow(void)
{
    if (demoWindow) {
        if (screen.demoFullscreen)
            SDL_SetWindowFullscreen(demoWindow, 0); // back to the desktop mode
        if (demoContext) {
            SDL_GL_MakeCurrent(demoWindow, nullptr);
            SDL_GL_DeleteContext(demoContext);
        }
        SDL_DestroyWindow(demoWindow);
        demoWindow = nullptr;
        demoContext = nullptr;
        SDL_ShowCursor(SDL_ENABLE);
    }
    clockState.demoQuit = 1;
}

uint8_t PumpMessages(void)
{
    if (demoWindow)
        SDL_GL_SwapWindow(demoWindow);
    return PollMessages();
}

namespace {
DemoKeyHandler keyHandler = nullptr;
} // namespace

void DemoSetKeyHandler(DemoKeyHandler handler)
{
    keyHandler = handler;
}

uint8_t PollMessages(void)
{
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: clockState.demoQuit = 1; break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.key.keysym.sym == SDLK_ESCAPE)
                CloseDemoWindow();
            else if (e.type == SDL_KEYDOWN && keyHandler) // the playback controls, when on
                keyHandler(e.key.keysym.sym, e.key.repeat != 0);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE)
                CloseDemoWindow();
            else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && demoWindow)
                readDrawableSize();
            break;
        default: break;
        }
    }
    return clockState.demoQuit;
}
