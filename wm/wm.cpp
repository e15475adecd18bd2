/* wm.cpp - window manager: graphics start-up, windows with their GL context, options,
 * and the message pump that turns SDL events into wm_event_t records.
 *
 * Each window's events go to its callback. Events of SDL windows that are not ours are
 * put back into SDL's queue for their owner; events of no window are dropped (a close
 * request reaches the program as a window event of its window).
 */
#include <SDL2/SDL.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/sys.h"
#include "wm/gl.h"
#include "wm/wm_internal.h"

namespace {

bool videoStarted = false;
SYS_List_p windows = nullptr;
char* adapterName = nullptr;
int32_t videoMemory = 0;

/* Win32 virtual-key codes the key table is indexed by. */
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

constexpr std::array<int32_t, 256> makeKeyTable()
{
    std::array<int32_t, 256> t{};
    t[VK_ESCAPE] = 1;
    for (int i = 0; i < 12; i++)
        t[VK_F1 + i] = 2 + i;
    t[VK_SCROLL] = 15;
    t[VK_PAUSE] = 16;
    t[VK_OEM_3] = 17;
    for (int i = 0; i < 9; i++)
        t['1' + i] = 18 + i;
    t['0'] = 27;
    t[VK_OEM_MINUS] = 28;
    t[VK_OEM_PLUS] = 29;
    t[VK_BACK] = 30;
    t[VK_INSERT] = 31;
    t[VK_HOME] = 32;
    t[VK_PRIOR] = 33;
    t[VK_NUMLOCK] = 34;
    t[VK_DIVIDE] = 35;
    t[VK_MULTIPLY] = 36;
    t[VK_SUBTRACT] = 37;
    t[VK_TAB] = 38;
    const char row1[] = "QWERTYUIOP";
    for (int i = 0; i < 10; i++)
        t[static_cast<unsigned char>(row1[i])] = 39 + i;
    t[VK_OEM_4] = 49;
    t[VK_OEM_6] = 50;
    t[VK_RETURN] = 51;
    t[VK_DELETE] = 52;
    t[VK_END] = 53;
    t[VK_NEXT] = 54;
    t[VK_NUMPAD0 + 7] = 55;
    t[VK_NUMPAD0 + 8] = 56;
    t[VK_NUMPAD0 + 9] = 57;
    t[VK_ADD] = 58;
    t[VK_CAPITAL] = 59;
    const char row2[] = "ASDFGHJKL";
    for (int i = 0; i < 9; i++)
        t[static_cast<unsigned char>(row2[i])] = 60 + i;
    t[VK_OEM_1] = 69;
    t[VK_OEM_7] = 70;
    t[VK_OEM_102] = 71;
    t[VK_NUMPAD0 + 4] = 72;
    t[VK_NUMPAD0 + 5] = 73;
    t[VK_NUMPAD0 + 6] = 74;
    t[VK_LSHIFT] = 75;
    t[VK_OEM_5] = 76;
    const char row3[] = "ZXCVBNM";
    for (int i = 0; i < 7; i++)
        t[static_cast<unsigned char>(row3[i])] = 77 + i;
    t[VK_OEM_COMMA] = 84;
    t[VK_OEM_PERIOD] = 85;
    t[VK_OEM_2] = 86;
    t[VK_RSHIFT] = 87;
    t[VK_UP] = 88;
    t[VK_NUMPAD0 + 1] = 89;
    t[VK_NUMPAD0 + 2] = 90;
    t[VK_NUMPAD0 + 3] = 91;
    t[VK_SPACE] = 95;
    t[VK_LEFT] = 98;
    t[VK_DOWN] = 99;
    t[VK_RIGHT] = 100;
    t[VK_NUMPAD0] = 101;
    t[VK_DECIMAL] = 102;
    t[VK_SHIFT] = 106;
    t[VK_CONTROL] = 107;
    t[VK_LWIN] = 108;
    t[VK_RWIN] = 108;
    t[VK_MENU] = 109;
    return t;
}

constexpr std::array<int32_t, 256> keyTable = makeKeyTable();

wm_window_t* findWindow(Uint32 windowID)
{
    SDL_Window* w = SDL_GetWindowFromID(windowID);
    if (!w)
        return nullptr;
    for (SYS_List_p n = windows; n; n = n->next) {
        auto* rec = static_cast<wm_window_t*>(n->data);
        if (rec->handle == w)
            return rec;
    }
    return nullptr;
}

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

void updateSize(wm_window_t* rec)
{
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(rec->handle), &w, &h);
    rec->width = w;
    rec->height = h;
}

/* Window coordinates of a position in pixels and back. */
void toPixels(wm_window_t* rec, int wx, int wy, int32_t* px, int32_t* py)
{
    double sx = 1, sy = 1;
    wmPixelScale(rec->handle, &sx, &sy);
    *px = static_cast<int32_t>(wx * sx);
    *py = static_cast<int32_t>(wy * sy);
}

void applyStyle(wm_window_t* rec)
{
    SDL_Window* w = static_cast<SDL_Window*>(rec->handle);
    SDL_SetWindowBordered(w, (rec->style & WM_STYLE_CAPTION) ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowResizable(w, (rec->style & WM_STYLE_THICKFRAME) ? SDL_TRUE : SDL_FALSE);
}

/* Translates one event of one of our windows and hands it to the callback. Returns
 * whether the event produced a record. */
bool translate(wm_window_t* rec, const SDL_Event& e)
{
    wm_event_t ev;
    std::memset(&ev, 0, sizeof ev);
    ev.window = rec;
    bool mouse = false;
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
        toPixels(rec, e.motion.x, e.motion.y, &ev.mouse.x, &ev.mouse.y);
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
        toPixels(rec, e.button.x, e.button.y, &ev.mouse.x, &ev.mouse.y);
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
        ev.mouse.x = gx;
        ev.mouse.y = gy;
        break;
    }
    default: return false;
    }
    if (mouse) {
        ev.type = WM_EVENT_MOUSE;
        ev.mouse.left = rec->left;
        ev.mouse.right = rec->right;
        ev.mouse.middle = rec->middle;
        /* As the packed message coordinates read: x unsigned, y signed, 16 bits each. */
        ev.mouse.x = static_cast<uint16_t>(ev.mouse.x);
        ev.mouse.y = static_cast<int16_t>(ev.mouse.y);
        ev.mouse.dx = ev.mouse.x - rec->lastMouseX;
        ev.mouse.dy = ev.mouse.y - rec->lastMouseY;
        rec->lastMouseX = ev.mouse.x;
        rec->lastMouseY = ev.mouse.y;
    }
    if (rec->callback)
        rec->callback(&ev);
    return true;
}

void moduleStart(void)
{
    if (wmInit() != 0)
        SYS_ErrorBox("WM initialization error.");
}

/* The user's display must not stay switched after a fatal error ends the program. */
void moduleStop(void)
{
    wmRestoreScreen();
}

} // namespace

const int32_t wmKeyTable[256] = {
#define K(i)   keyTable[i]
#define K8(i)  K(i), K(i + 1), K(i + 2), K(i + 3), K(i + 4), K(i + 5), K(i + 6), K(i + 7)
#define K64(i) K8(i), K8(i + 8), K8(i + 16), K8(i + 24), K8(i + 32), K8(i + 40), K8(i + 48), K8(i + 56)
    K64(0), K64(64), K64(128), K64(192)
#undef K64
#undef K8
#undef K
};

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

SYS_List_p wmWindowList(void)
{
    return windows;
}

void wmPixelScale(void* sdlWindow, double* sx, double* sy)
{
    *sx = *sy = 1;
    SDL_Window* w = static_cast<SDL_Window*>(sdlWindow);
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

int32_t wmInit(void)
{
    errClear();
    if (!videoStarted) {
        /* Leave the screen saver alone at start: dpmsEnable decides below. */
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        std::string reason;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            reason = SDL_GetError();
        } else {
            /* SDL falls back to drivers that show nothing; only take them when asked for. */
            const char* driver = SDL_GetCurrentVideoDriver();
            const char* asked = std::getenv("SDL_VIDEODRIVER");
            if (driver && (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy")) && !(asked && *asked)) {
                reason = std::string("only the ") + driver + " video driver could be started";
                SDL_QuitSubSystem(SDL_INIT_VIDEO);
            }
        }
        SYS_BAIL_IF_DO(!reason.empty(), WM_ERR_GL, -1, WM_LOG("  ! no display available: %s", reason.c_str());
                       std::fprintf(stderr, "No display available (%s).\n", reason.c_str()));
        videoStarted = true;
        WM_LOG("  - video driver: %s", SDL_GetCurrentVideoDriver());
    }
    WM_LOG("  - initialize WGL subsystem...");
    SYS_BAIL_IF_DO(wglInit() != 0, WM_ERR_GL, -1, WM_LOG("  ! FATAL ERROR in WGL initialization."));
    WM_LOG("  ...done.");
    SYS_BAIL_IF_DO(gl_stub() != 0, WM_ERR_GL, -1, WM_LOG("  ! FATAL ERROR in OpenGL initialization."));
    WM_LOG("  - initialize DirectX subsystem...");
    if (ddInit() == 0) {
        SYS_MemFree(&adapterName);
        adapterName = ddGetDriverName();
        videoMemory = ddCheckVideoMemory();
    }
    WM_LOG("  ...done.");
    dpmsInit();
    dpmsEnable(0);
    dmInit();
    static const bool atExit = std::atexit(wmRestoreScreen) == 0;
    (void)atExit;
    /* No window class to register: SDL windows need none. */
    return 0;
}

void wmRestoreScreen(void)
{
    dpmsRestore();
    dmRestore();
}

int32_t wmDone(void)
{
    ddDone();
    wglDone();
    dpmsRestore();
    dmRestore();
    return 0;
}

void wmRegisterModule(void)
{
    SYS_RegisterInit("Window manager ...", 1, moduleStart);
    SYS_RegisterExit("Uninit window manager ...", 1, moduleStop);
}

void wmRegisterModules(void)
{
    wmRegisterModule();
    glRegisterModule();
    gluRegisterModule();
}

wm_window_t* wmNewWindow(int32_t x, int32_t y, int32_t width, int32_t height)
{
    errClear();
    auto* w = static_cast<wm_window_t*>(SYS_MemGet(sizeof(wm_window_t), "New Window"));
    SYS_BAIL_IF(!w, SYS_ERR_NO_MEMORY, nullptr);
    w->x = x;
    w->y = y;
    w->width = width;
    w->height = height;
    w->style = WM_STYLE_DEFAULT;
    SYS_List_p grown = SYS_ListAddFirst(windows, w);
    SYS_BAIL_IF_DO(!grown, SYS_ERR_NO_MEMORY, nullptr, SYS_MemFree(&w));
    windows = grown;
    return w;
}

int32_t wmShowWindow(wm_window_t* window)
{
    errClear();
    SYS_BAIL_IF(!window, SYS_ERR_ARGUMENT, -1);
    if (window->handle)
        return 0;
    wmOptions(window, WM_OPT_RESIZABLE, window->resizable);
    errClear();
    wglPixelFormatRequest(window);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!(window->style & WM_STYLE_CAPTION))
        flags |= SDL_WINDOW_BORDERLESS;
    if (window->style & WM_STYLE_THICKFRAME)
        flags |= SDL_WINDOW_RESIZABLE;
    SDL_Window* w = SDL_CreateWindow(window->title ? window->title : "", window->x, window->y, window->width,
                                     window->height, flags | SDL_WINDOW_HIDDEN);
    SYS_BAIL_IF_DO(!w, WM_ERR_CREATE, -1, WM_LOG("  ! unable to create the window: %s", SDL_GetError()));
    window->handle = w;
    wmOptions(window, WM_OPT_CURSOR_HIDDEN, window->cursorHidden);
    SDL_ShowWindow(w);
    SDL_RaiseWindow(w);
    SDL_SetWindowInputFocus(w);
    updateSize(window);

    SYS_BAIL_IF(wglContextCreate(window) != 0, WM_ERR_GL, -1);

    auto str = [](unsigned int name) {
        const unsigned char* s = wglProcs.getString ? wglProcs.getString(name) : nullptr;
        return s ? reinterpret_cast<const char*>(s) : "";
    };
    WM_LOG("  - GL_VENDOR: %s", str(GL_VENDOR));
    WM_LOG("  - GL_RENDERER: %s", str(GL_RENDERER));
    WM_LOG("  - GL_VERSION: %s", str(GL_VERSION));
    WM_LOG("  - GL_SHADING_LANGUAGE_VERSION: %s", str(GL_SHADING_LANGUAGE_VERSION));
    WM_LOG("  - GL_EXTENSIONS: %s", str(GL_EXTENSIONS));
    struct Limit {
        const char* text;
        unsigned int name;
    };
    static const Limit limits[] = {
        {"  - GL_MAX_TEXTURE_UNITS: %d", GL_MAX_TEXTURE_UNITS},
        {"  - GL_MAX_VERTEX_ATTRIBS_ARB: %d", GL_MAX_VERTEX_ATTRIBS_ARB},
        {"  - GL_MAX_VERTEX_UNIFORM_COMPONENTS_ARB: %d", GL_MAX_VERTEX_UNIFORM_COMPONENTS_ARB},
        {"  - GL_MAX_VERTEX_TEXTURE_IMAGE_UNITS_ARB: %d", GL_MAX_VERTEX_TEXTURE_IMAGE_UNITS_ARB},
        {"  - GL_MAX_VARYING_FLOATS_ARB: %d", GL_MAX_VARYING_FLOATS_ARB},
        {"  - GL_MAX_TEXTURE_IMAGE_UNITS_ARB: %d", GL_MAX_TEXTURE_IMAGE_UNITS_ARB},
        {"  - GL_MAX_TEXTURE_COORDS_ARB: %d", GL_MAX_TEXTURE_COORDS_ARB},
        {"  - GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS_ARB: %d", GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS_ARB},
        {"  - GL_MAX_FRAGMENT_UNIFORM_COMPONENTS_ARB: %d", GL_MAX_FRAGMENT_UNIFORM_COMPONENTS_ARB},
    };
    for (const Limit& l : limits) {
        int v = 0;
        if (wglProcs.getIntegerv)
            wglProcs.getIntegerv(l.name, &v);
        char fmt[96];
        std::snprintf(fmt, sizeof fmt, "[wm][%%s:%%d:%%s()]%s\n", l.text);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
        SYS_DbgMessage(2, fmt, __FILE_NAME__, __LINE__, __func__, v);
#pragma GCC diagnostic pop
    }
    return 0;
}

int32_t wmHideWindow(wm_window_t* window)
{
    errClear();
    SYS_BAIL_IF(!window, SYS_ERR_ARGUMENT, -1);
    if (window->handle)
        SDL_HideWindow(static_cast<SDL_Window*>(window->handle));
    return 0;
}

int32_t wmDestroyWindow(wm_window_t* window)
{
    errClear();
    SYS_BAIL_IF(!window, SYS_ERR_ARGUMENT, -1);
    SDL_Window* w = static_cast<SDL_Window*>(window->handle);
    if (w)
        SDL_HideWindow(w);
    SDL_ShowCursor(SDL_ENABLE);
    wglContextDestroy(window);
    if (w) {
        /* The window is still listed while it goes: its callback hears of it once more. */
        if (window->callback) {
            wm_event_t ev;
            std::memset(&ev, 0, sizeof ev);
            ev.type = WM_EVENT_WINDOW;
            ev.window = window;
            ev.conf.action = WM_CONF_CLOSE;
            window->callback(&ev);
        }
        SDL_DestroyWindow(w);
        window->handle = nullptr;
    }
    windows = SYS_ListDelItem(windows, window);
    SYS_MemFree(&window->title);
    SYS_MemFree(&window);
    return 0;
}

intptr_t wmOptions(wm_window_t* window, uint32_t code, intptr_t value)
{
    errClear();
    switch (code) {
    case WM_OPT_ADAPTER: return reinterpret_cast<intptr_t>(adapterName);
    case WM_OPT_VIDEOMEM: return videoMemory;
    case WM_OPT_DESKTOP_WIDTH: return dmDesktopWidth();
    case WM_OPT_DESKTOP_HEIGHT: return dmDesktopHeight();
    case WM_OPT_DESKTOP_BITS: return dmDesktopBits();
    case WM_OPT_DESKTOP_FREQ: return dmDesktopFrequency();
    default: break;
    }
    SYS_BAIL_IF(!window, WM_ERR_NOWINDOW, -1);
    SDL_Window* w = static_cast<SDL_Window*>(window->handle);
    switch (code) {
    case WM_OPT_CALLBACK: window->callback = reinterpret_cast<wm_callback_t>(value); return 0;
    case WM_OPT_GEOMETRY: {
        const wm_conf_t* c = reinterpret_cast<const wm_conf_t*>(value);
        if (!c)
            return 0;
        window->x = c->x;
        window->y = c->y;
        window->width = c->width;
        window->height = c->height;
        if (w) {
            double sx = 1, sy = 1;
            wmPixelScale(w, &sx, &sy);
            SDL_SetWindowPosition(w, window->x, window->y);
            SDL_SetWindowSize(w, static_cast<int>(window->width / sx), static_cast<int>(window->height / sy));
            SDL_ShowWindow(w);
        }
        return 0;
    }
    case WM_OPT_WIDTH: return window->width;
    case WM_OPT_HEIGHT: return window->height;
    case WM_OPT_X: return window->x;
    case WM_OPT_Y: return window->y;
    case WM_OPT_GET_GEOMETRY: {
        wm_conf_t* c = reinterpret_cast<wm_conf_t*>(value);
        if (c) {
            c->x = window->x;
            c->y = window->y;
            c->width = window->width;
            c->height = window->height;
        }
        return 0;
    }
    case WM_OPT_CURSOR_HIDDEN:
        window->cursorHidden = static_cast<int32_t>(value);
        SDL_ShowCursor(value == 0 ? SDL_ENABLE : SDL_DISABLE);
        return 0;
    case WM_OPT_FULLSCREEN:
        window->fullscreen = static_cast<int32_t>(value);
        if (w)
            WM_LOG("  ! TODO: switch fullscreen (%s:%d)", __FILE_NAME__, __LINE__);
        return 0;
    case WM_OPT_TITLE:
        SYS_MemFree(&window->title);
        window->title = value ? SYS_StrDup(reinterpret_cast<const char*>(value)) : nullptr;
        if (w)
            SDL_SetWindowTitle(w, window->title ? window->title : "");
        return 0;
    case WM_OPT_UNDECORATED:
        window->undecorated = static_cast<int32_t>(value);
        if (value)
            window->style &= WM_STYLE_UNDECORATED_MASK;
        else
            window->style |= WM_STYLE_DEFAULT;
        if (w) {
            SDL_HideWindow(w);
            applyStyle(window);
            SDL_ShowWindow(w);
        }
        return 0;
    case WM_OPT_SET_USERDATA: window->userData = reinterpret_cast<void*>(value); return 0;
    case WM_OPT_GET_USERDATA: return reinterpret_cast<intptr_t>(window->userData);
    case WM_OPT_RESIZABLE:
        window->resizable = static_cast<int32_t>(value);
        if (value)
            window->style |= WM_STYLE_THICKFRAME;
        else
            window->style &= ~WM_STYLE_THICKFRAME;
        if (w)
            SDL_SetWindowResizable(w, value ? SDL_TRUE : SDL_FALSE);
        return 0;
    default: return 0;
    }
}

int32_t wmPumpMessages(void)
{
    errClear();
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return 0;
    SDL_PumpEvents();
    std::vector<SDL_Event> foreign;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        const Uint32 id = eventWindowID(e);
        if (id == 0)
            continue;
        wm_window_t* rec = findWindow(id);
        if (rec)
            translate(rec, e);
        else if (SDL_GetWindowFromID(id))
            foreign.push_back(e);
    }
    /* Another part of the program owns those windows and reads their events itself. */
    for (SDL_Event& f : foreign)
        SDL_PushEvent(&f);
    return 0;
}

int32_t wmSwapBuffers(wm_window_t* window)
{
    if (!window || !window->handle || !window->glContext)
        return 0;
    SDL_GL_SwapWindow(static_cast<SDL_Window*>(window->handle));
    return 1;
}

int32_t wmMakeCurrent(wm_window_t* window)
{
    if (!window || !window->handle)
        return 0;
    return wmSdlMakeCurrent(window->handle, window->glContext);
}
