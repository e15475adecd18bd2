/* sdl/window.cpp - the window manager's windows on SDL2: the video subsystem, SDL windows,
 * and the message pump that turns SDL events into wm_event_t records.
 *
 * Each window's events go to its callback. Events of SDL windows that are not ours are
 * put back into SDL's queue for their owner; events of no window are dropped (a close
 * request reaches the program as a window event of its window). The key messages'
 * virtual-key codes come from SDL's keys (wmVirtualKey).
 */
#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/sys.h"
#include "wm/platform-internal.h"
#include "wm/sdl/sdl-internal.h"
#include "wm/wm_internal.h"

namespace {

/* The window ID an SDL event belongs to, 0 for events of no window. */
Uint32 eventWindowID(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_WINDOWEVENT: return e.window.windowID;
    case SDL_KEYDOWN:
    case SDL_KEYUP: return e.key.windowID;
    case SDL_MOUSEMOTION: return e.motion.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return e.button.windowID;
    case SDL_MOUSEWHEEL: return e.wheel.windowID;
    case SDL_TEXTINPUT: return e.text.windowID;
    case SDL_TEXTEDITING: return e.edit.windowID;
    case SDL_DROPFILE:
    case SDL_DROPTEXT:
    case SDL_DROPBEGIN:
    case SDL_DROPCOMPLETE: return e.drop.windowID;
    default: return 0;
    }
}

SDL_Window* sdlWindow(wm_window_t* rec)
{
    return static_cast<SDL_Window*>(rec->handle);
}

void updateSize(wm_window_t* rec)
{
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(sdlWindow(rec), &w, &h);
    rec->width = w;
    rec->height = h;
}

/* A position in window coordinates, in pixels. */
void toPixels(wm_window_t* rec, int wx, int wy, int32_t* px, int32_t* py)
{
    double sx = 1, sy = 1;
    wmPixelScale(rec->handle, &sx, &sy);
    *px = static_cast<int32_t>(wx * sx);
    *py = static_cast<int32_t>(wy * sy);
}

/* Translates one event of one of our windows and hands it to the callback. Returns
 * whether the event produced a record. */
bool translate(wm_window_t* rec, const SDL_Event& e)
{
    wm_event_t ev;
    wmEventStart(&ev, rec);
    bool mouse = false;
    int32_t mx = 0, my = 0;
    switch (e.type) {
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            ev.type = WM_EVENT_WINDOW;
            ev.conf.action = WM_CONF_CLOSE;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            ev.type = WM_EVENT_WINDOW;
            ev.conf.action = WM_CONF_CHANGED;
            updateSize(rec);
            ev.conf.width = rec->width;
            ev.conf.height = rec->height;
            break;
        case SDL_WINDOWEVENT_MOVED:
            /* The record and the event follow the window's position on the screen. */
            ev.type = WM_EVENT_WINDOW;
            ev.conf.action = WM_CONF_CHANGED;
            updateSize(rec);
            rec->x = e.window.data1;
            rec->y = e.window.data2;
            ev.conf.x = rec->x;
            ev.conf.y = rec->y;
            ev.conf.width = rec->width;
            ev.conf.height = rec->height;
            break;
        default: return false;
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        ev.type = WM_EVENT_KEY;
        ev.key.action = e.type == SDL_KEYDOWN ? WM_KEY_PRESSED : WM_KEY_RELEASED;
        ev.key.code = wmKeyCode(e.key.keysym.sym, e.key.keysym.scancode);
        break;
    case SDL_MOUSEMOTION:
        mouse = true;
        ev.mouse.action = WM_MOUSE_MOVE;
        toPixels(rec, e.motion.x, e.motion.y, &mx, &my);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        switch (e.button.button) {
        case SDL_BUTTON_LEFT:
            rec->left = down;
            ev.mouse.action = down ? WM_MOUSE_LEFT_DOWN : WM_MOUSE_LEFT_UP;
            break;
        case SDL_BUTTON_RIGHT:
            rec->right = down;
            ev.mouse.action = down ? WM_MOUSE_RIGHT_DOWN : WM_MOUSE_RIGHT_UP;
            break;
        case SDL_BUTTON_MIDDLE:
            rec->middle = down;
            ev.mouse.action = down ? WM_MOUSE_MIDDLE_DOWN : WM_MOUSE_MIDDLE_UP;
            break;
        default: return false; /* extra buttons have no message of their own */
        }
        mouse = true;
        toPixels(rec, e.button.x, e.button.y, &mx, &my);
        break;
    }
    case SDL_MOUSEWHEEL: {
        int dy = e.wheel.y;
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
            dy = -dy;
        if (dy == 0 && e.wheel.x != 0)
            return false; /* a sideways wheel is another message */
        mouse = true;
        ev.mouse.action = WM_MOUSE_MOVE;
        if (dy > 0)
            ev.mouse.wheelUp = 1;
        else
            ev.mouse.wheelDown = 1;
        /* The wheel message carries screen coordinates, and they are used as they are. */
        int gx = 0, gy = 0;
        SDL_GetGlobalMouseState(&gx, &gy);
        mx = gx;
        my = gy;
        break;
    }
    default: return false;
    }
    if (mouse)
        wmMouseEvent(&ev, mx, my);
    wmDeliver(&ev);
    return true;
}

} // namespace

int32_t wmVirtualKey(int32_t sym, int32_t scancode)
{
    if (sym >= 'a' && sym <= 'z')
        return sym - 'a' + 'A';
    if (sym >= '0' && sym <= '9')
        return sym;
    if (sym >= SDLK_F1 && sym <= SDLK_F12)
        return VK_F1 + (sym - SDLK_F1);
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9)
        return VK_NUMPAD0 + 1 + (sym - SDLK_KP_1);
    switch (sym) {
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_TAB: return VK_TAB;
    case SDLK_RETURN: return VK_RETURN;
    case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_INSERT: return VK_INSERT;
    case SDLK_HOME: return VK_HOME;
    case SDLK_END: return VK_END;
    case SDLK_PAGEUP: return VK_PRIOR;
    case SDLK_PAGEDOWN: return VK_NEXT;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_UP: return VK_UP;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_PAUSE: return VK_PAUSE;
    case SDLK_SCROLLLOCK: return VK_SCROLL;
    case SDLK_NUMLOCKCLEAR: return VK_NUMLOCK;
    case SDLK_CAPSLOCK: return VK_CAPITAL;
    case SDLK_PRINTSCREEN: return VK_SNAPSHOT;
    case SDLK_APPLICATION: return VK_APPS;
    /* The key message names the generic shift, control and alt keys. */
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT: return VK_MENU;
    case SDLK_LGUI: return VK_LWIN;
    case SDLK_RGUI: return VK_RWIN;
    case SDLK_KP_0: return VK_NUMPAD0;
    case SDLK_KP_DIVIDE: return VK_DIVIDE;
    case SDLK_KP_MULTIPLY: return VK_MULTIPLY;
    case SDLK_KP_MINUS: return VK_SUBTRACT;
    case SDLK_KP_PLUS: return VK_ADD;
    case SDLK_KP_PERIOD: return VK_DECIMAL;
    case SDLK_SEMICOLON: return VK_OEM_1;
    case SDLK_EQUALS: return VK_OEM_PLUS;
    case SDLK_COMMA: return VK_OEM_COMMA;
    case SDLK_MINUS: return VK_OEM_MINUS;
    case SDLK_PERIOD: return VK_OEM_PERIOD;
    case SDLK_SLASH: return VK_OEM_2;
    case SDLK_BACKQUOTE: return VK_OEM_3;
    case SDLK_LEFTBRACKET: return VK_OEM_4;
    case SDLK_BACKSLASH: return VK_OEM_5;
    case SDLK_RIGHTBRACKET: return VK_OEM_6;
    case SDLK_QUOTE: return VK_OEM_7;
    case SDLK_LESS: return VK_OEM_102;
    default: break;
    }
    /* Keys whose symbol this layout does not name: by position on a US keyboard. */
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return 'A' + (scancode - SDL_SCANCODE_A);
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return '1' + (scancode - SDL_SCANCODE_1);
    switch (scancode) {
    case SDL_SCANCODE_0: return '0';
    case SDL_SCANCODE_GRAVE: return VK_OEM_3;
    case SDL_SCANCODE_MINUS: return VK_OEM_MINUS;
    case SDL_SCANCODE_EQUALS: return VK_OEM_PLUS;
    case SDL_SCANCODE_LEFTBRACKET: return VK_OEM_4;
    case SDL_SCANCODE_RIGHTBRACKET: return VK_OEM_6;
    case SDL_SCANCODE_BACKSLASH: return VK_OEM_5;
    case SDL_SCANCODE_SEMICOLON: return VK_OEM_1;
    case SDL_SCANCODE_APOSTROPHE: return VK_OEM_7;
    case SDL_SCANCODE_COMMA: return VK_OEM_COMMA;
    case SDL_SCANCODE_PERIOD: return VK_OEM_PERIOD;
    case SDL_SCANCODE_SLASH: return VK_OEM_2;
    case SDL_SCANCODE_NONUSBACKSLASH: return VK_OEM_102;
    default: return 0;
    }
}

int32_t wmKeyCode(int32_t sym, int32_t scancode)
{
    const int32_t vk = wmVirtualKey(sym, scancode);
    return vk >= 0 && vk < 256 ? wmKeyTable[vk] : 0;
}

void wmPixelScale(void* handle, double* sx, double* sy)
{
    *sx = *sy = 1;
    SDL_Window* w = static_cast<SDL_Window*>(handle);
    if (!w)
        return;
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    SDL_GL_GetDrawableSize(w, &dw, &dh);
    if (ww > 0 && dw > 0)
        *sx = static_cast<double>(dw) / ww;
    if (wh > 0 && dh > 0)
        *sy = static_cast<double>(dh) / wh;
}

int wmPlatStart(std::string* reason)
{
    /* Leave the screen saver alone at start: dpmsEnable decides. */
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        *reason = SDL_GetError();
        return -1;
    }
    /* SDL falls back to drivers that show nothing; only take them when asked for. */
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (driver && (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy")) && !(asked && *asked)) {
        *reason = std::string("only the ") + driver + " video driver could be started";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return -1;
    }
    WM_LOG("  - video driver: %s", SDL_GetCurrentVideoDriver());
    return 0;
}

int wmPlatRegisterClass(void)
{
    return 0; /* SDL windows need no class */
}

int wmPlatCreateWindow(wm_window_t* window)
{
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!(window->style & WM_STYLE_CAPTION))
        flags |= SDL_WINDOW_BORDERLESS;
    if (window->style & WM_STYLE_THICKFRAME)
        flags |= SDL_WINDOW_RESIZABLE;
    SDL_Window* w = SDL_CreateWindow(window->title ? window->title : "", window->x, window->y, window->width,
                                     window->height, flags | SDL_WINDOW_HIDDEN);
    if (!w) {
        WM_LOG("  ! unable to create the window: %s", SDL_GetError());
        return -1;
    }
    window->handle = w;
    return 0;
}

void wmPlatShowWindow(wm_window_t* window)
{
    SDL_Window* w = sdlWindow(window);
    SDL_ShowWindow(w);
    SDL_RaiseWindow(w);
    SDL_SetWindowInputFocus(w);
    updateSize(window);
}

void wmPlatHideWindow(wm_window_t* window)
{
    SDL_HideWindow(sdlWindow(window));
}

void wmPlatDestroyWindow(wm_window_t* window)
{
    /* SDL says nothing of a window it destroys: the close event is the window manager's. */
    wm_event_t ev;
    wmEventStart(&ev, window);
    ev.type = WM_EVENT_WINDOW;
    ev.conf.action = WM_CONF_CLOSE;
    wmDeliver(&ev);
    SDL_DestroyWindow(sdlWindow(window));
    window->handle = nullptr;
}

void wmPlatSetGeometry(wm_window_t* window)
{
    SDL_Window* w = sdlWindow(window);
    double sx = 1, sy = 1;
    wmPixelScale(w, &sx, &sy);
    SDL_SetWindowPosition(w, window->x, window->y);
    SDL_SetWindowSize(w, static_cast<int>(window->width / sx), static_cast<int>(window->height / sy));
    SDL_ShowWindow(w);
}

void wmPlatSetTitle(wm_window_t* window)
{
    SDL_SetWindowTitle(sdlWindow(window), window->title ? window->title : "");
}

void wmPlatApplyStyle(wm_window_t* window, bool hideFirst)
{
    SDL_Window* w = sdlWindow(window);
    if (hideFirst)
        SDL_HideWindow(w);
    SDL_SetWindowBordered(w, (window->style & WM_STYLE_CAPTION) ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowResizable(w, (window->style & WM_STYLE_THICKFRAME) ? SDL_TRUE : SDL_FALSE);
    if (hideFirst)
        SDL_ShowWindow(w);
}

void wmPlatShowCursor(bool show)
{
    /* SDL keeps a state, not a counter. */
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void wmPlatPumpMessages(void)
{
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return;
    SDL_PumpEvents();
    std::vector<SDL_Event> foreign;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        const Uint32 id = eventWindowID(e);
        if (id == 0)
            continue;
        SDL_Window* w = SDL_GetWindowFromID(id);
        wm_window_t* rec = wmFindWindow(w);
        if (rec)
            translate(rec, e);
        else if (w)
            foreign.push_back(e);
    }
    /* Another part of the program owns those windows and reads their events itself. */
    for (SDL_Event& f : foreign)
        SDL_PushEvent(&f);
}

int32_t wmPlatSwapBuffers(wm_window_t* window)
{
    SDL_GL_SwapWindow(sdlWindow(window));
    return 1;
}

int32_t wmPlatMakeCurrent(wm_window_t* window)
{
    return wmSdlMakeCurrent(window->handle, window->glContext);
}
