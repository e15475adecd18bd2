/* wm.cpp - window manager: graphics start-up, window records and their options, the key
 * table, and the events' content. The window system's side is behind
 * wm/platform-internal.h (sdl/ on Linux, win32/ on Windows).
 */
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/sys.h"
#include "wm/gl.h"
#include "wm/platform-internal.h"
#include "wm/wm_internal.h"

namespace {

// Only wmPlatStart is guarded by this flag. It stays true after wmDone, so a later wmInit skips
// that step and repeats all the others.
bool systemStarted = false;
// Newest record first. A record enters in wmNewWindow and leaves in wmDestroyWindow, whether or
// not it has a native window.
SYS_List_p windows = nullptr;
// Owned here. WM_OPT_ADAPTER hands out this very pointer, so a caller must not free it or keep it
// across another wmInit, which replaces the string.
char* adapterName = nullptr;
int32_t videoMemory = 0;

// The index is a Win32 virtual-key code and the value is the program's own key code. Entries not
// set below stay 0, the code for an unlisted key.
constexpr std::array<int32_t, 256> makeKeyTable()
{
    std::array<int32_t, 256> t{};
    t[VK_ESCAPE] = 1;
    // The function keys have consecutive virtual-key codes, so F1 gives 2 and F12 gives 13.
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
    // The virtual-key code of a letter is its uppercase ASCII value, so the characters index the
    // table directly: Q gives 39 and P gives 48. The strings must stay uppercase.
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
    // Win32 key messages carry this side-neutral code in wParam, so windowProc reports either
    // Shift key as 106, not as 75 or 87.
    t[VK_SHIFT] = 106;
    t[VK_CONTROL] = 107;
    // Both Windows keys share one code, so a callback cannot tell left from right.
    t[VK_LWIN] = 108;
    t[VK_RWIN] = 108;
    t[VK_MENU] = 109;
    return t;
}

constexpr std::array<int32_t, 256> keyTable = makeKeyTable();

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

// Needs a current GL context, which is why wmShowWindow calls it only after wglContextCreate
// succeeded. A missing getString or a null answer is logged as an empty string.
void logGLStrings(void)
{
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
        // glGetIntegerv leaves its output alone when it rejects a name, so a limit the driver does
        // not know is logged as 0.
        int v = 0;
        if (wglProcs.getIntegerv)
            wglProcs.getIntegerv(l.name, &v);
        char fmt[96];
        // The format is built in two passes. Here %%s and %%d shrink to %s and %d, while the %d
        // inside l.text passes through untouched; the call below then fills in file, line,
        // function and v. The longest text yields 64 characters, so 96 is enough; a much longer
        // one would be cut and could lose its %d.
        std::snprintf(fmt, sizeof fmt, "[wm][%%s:%%d:%%s()]%s\n", l.text);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
        SYS_DbgMessage(2, fmt, __FILE_NAME__, __LINE__, __func__, v);
#pragma GCC diagnostic pop
    }
}

} // namespace

// The macros spell out all 256 entries because a plain array cannot be initialized from a
// std::array. K64(64), for example, expands to keyTable[64] through keyTable[127].
const int32_t wmKeyTable[256] = {
#define K(i)   keyTable[i]
#define K8(i)  K(i), K(i + 1), K(i + 2), K(i + 3), K(i + 4), K(i + 5), K(i + 6), K(i + 7)
#define K64(i) K8(i), K8(i + 8), K8(i + 16), K8(i + 24), K8(i + 32), K8(i + 40), K8(i + 48), K8(i + 56)
    K64(0), K64(64), K64(128), K64(192)
#undef K64
#undef K8
#undef K
};

// The list is lent, not copied. The head changes when a window is created, and a node may go when
// one is destroyed, so fetch it again after either.
SYS_List_p wmWindowList(void)
{
    return windows;
}

// A null handle is refused because records not yet shown hold null too, and the first of them
// would match.
wm_window_t* wmFindWindow(const void* handle)
{
    if (!handle)
        return nullptr;
    for (SYS_List_p n = windows; n; n = n->next) {
        auto* rec = static_cast<wm_window_t*>(n->data);
        if (rec->handle == handle)
            return rec;
    }
    return nullptr;
}

// Zeroing also sets defaults: an action of 0 is WM_MOUSE_MOVE, so windowProc sets no action for
// plain moves or wheel turns.
void wmEventStart(wm_event_t* event, wm_window_t* window)
{
    std::memset(event, 0, sizeof *event);
    event->window = window;
}

// Button states are copied from the record, so the caller must update rec->left, right or middle
// first.
void wmMouseEvent(wm_event_t* event, int32_t x, int32_t y)
{
    wm_window_t* rec = event->window;
    event->type = WM_EVENT_MOUSE;
    event->mouse.left = rec->left;
    event->mouse.right = rec->right;
    event->mouse.middle = rec->middle;
    /* As the packed message coordinates read: x unsigned, y signed, 16 bits each. */
    event->mouse.x = static_cast<uint16_t>(x);
    event->mouse.y = static_cast<int16_t>(y);
    // The differences must be taken before the last position is overwritten. From (100, 50) to
    // (110, 45) they are 10 and -5.
    event->mouse.dx = event->mouse.x - rec->lastMouseX;
    event->mouse.dy = event->mouse.y - rec->lastMouseY;
    rec->lastMouseX = event->mouse.x;
    rec->lastMouseY = event->mouse.y;
}

// The callback runs inside this call, on the caller's stack, and a window without one drops the
// event.
void wmDeliver(wm_event_t* event)
{
    if (event->window && event->window->callback)
        event->window->callback(event);
}

int32_t wmInit(void)
{
    errClear();
    if (!systemStarted) {
        std::string reason;
        SYS_BAIL_IF_DO(wmPlatStart(&reason) != 0, WM_ERR_GL, -1, WM_LOG("  ! no display available: %s", reason.c_str());
                       std::fprintf(stderr, "No display available (%s).\n", reason.c_str()));
        systemStarted = true;
    }
    WM_LOG("  - initialize WGL subsystem...");
    SYS_BAIL_IF_DO(wglInit() != 0, WM_ERR_GL, -1, WM_LOG("  ! FATAL ERROR in WGL initialization."));
    WM_LOG("  ...done.");
    SYS_BAIL_IF_DO(gl_stub() != 0, WM_ERR_GL, -1, WM_LOG("  ! FATAL ERROR in OpenGL initialization."));
    WM_LOG("  - initialize DirectX subsystem...");
    // The adapter report is optional: if it fails, start-up goes on and the name and memory size
    // keep their previous values, null and 0 at first.
    if (ddInit() == 0) {
        SYS_MemFree(&adapterName);
        adapterName = ddGetDriverName();
        videoMemory = ddCheckVideoMemory();
    }
    WM_LOG("  ...done.");
    dpmsInit();
    dpmsEnable(0);
    dmInit();
    // A static initializer runs once, so repeated wmInit calls register the exit handler a single
    // time.
    static const bool atExit = std::atexit(wmRestoreScreen) == 0;
    (void)atExit;
    SYS_BAIL_IF(wmPlatRegisterClass() != 0, WM_ERR_CLASS, -1);
    return 0;
}

void wmRestoreScreen(void)
{
    dpmsRestore();
    dmRestore();
}

// Window records are not touched here; each still needs its own wmDestroyWindow.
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

// Creates only the record. The native window and GL context come with wmShowWindow, so options set
// in between just shape the record.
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
    // The new head is held apart until it is known to be valid; assigning a null result straight
    // to windows would lose the whole list.
    SYS_List_p grown = SYS_ListAddFirst(windows, w);
    SYS_BAIL_IF_DO(!grown, SYS_ERR_NO_MEMORY, nullptr, SYS_MemFree(&w));
    windows = grown;
    return w;
}

int32_t wmShowWindow(wm_window_t* window)
{
    errClear();
    SYS_BAIL_IF(!window, SYS_ERR_ARGUMENT, -1);
    // A set handle means the native window exists, and creating another would overwrite it.
    if (window->handle)
        return 0;
    // With no handle yet this only adjusts the style bits, so it must precede wmPlatCreateWindow,
    // which reads them.
    wmOptions(window, WM_OPT_RESIZABLE, window->resizable);
    errClear();
    wglPixelFormatRequest(window);
    SYS_BAIL_IF(wmPlatCreateWindow(window) != 0, WM_ERR_CREATE, -1);
    wmOptions(window, WM_OPT_CURSOR_HIDDEN, window->cursorHidden);
    wmPlatShowWindow(window);
    // On failure the native window and its handle stay with the record until wmDestroyWindow
    // releases them.
    SYS_BAIL_IF(wglContextCreate(window) != 0, WM_ERR_GL, -1);
    logGLStrings();
    return 0;
}

int32_t wmHideWindow(wm_window_t* window)
{
    errClear();
    SYS_BAIL_IF(!window, SYS_ERR_ARGUMENT, -1);
    if (window->handle)
        wmPlatHideWindow(window);
    return 0;
}

// The order matters. The context and device context go while their window still exists, and the
// record stays listed until the native window is gone, because on Win32 its destruction sends
// WM_DESTROY, which reaches the callback as WM_CONF_CLOSE. The caller's pointer is dead
// afterwards.
int32_t wmDestroyWindow(wm_window_t* window)
{
    errClear();
    SYS_BAIL_IF(!window, SYS_ERR_ARGUMENT, -1);
    if (window->handle)
        wmPlatHideWindow(window);
    wmPlatShowCursor(true);
    wglContextDestroy(window);
    if (window->handle)
        wmPlatDestroyWindow(window);
    windows = SYS_ListDelItem(windows, window);
    SYS_MemFree(&window->title);
    SYS_MemFree(&window);
    return 0;
}

// Codes in the first switch describe the machine and accept a null window; those in the second
// need one. Unknown codes return 0.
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
    // For a shown window, geometry, title and style changes are applied at once; otherwise they
    // wait in the record for wmPlatCreateWindow.
    const bool shown = window->handle != nullptr;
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
        if (shown)
            wmPlatSetGeometry(window);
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
        // The Win32 cursor counter accumulates, so repeating a request is not neutral: two hide
        // requests starting from 0 leave it at -4.
        window->cursorHidden = static_cast<int32_t>(value);
        /* Twice: the display counter moves by two, as it always has. */
        wmPlatShowCursor(value == 0);
        wmPlatShowCursor(value == 0);
        return 0;
    case WM_OPT_FULLSCREEN:
        window->fullscreen = static_cast<int32_t>(value);
        if (shown)
            WM_LOG("  ! TODO: switch fullscreen (%s:%d)", __FILE_NAME__, __LINE__);
        return 0;
    case WM_OPT_TITLE:
        SYS_MemFree(&window->title);
        // The record keeps its own copy, so the caller's string need not outlive the call. A value
        // of 0 drops the title.
        window->title = value ? SYS_StrDup(reinterpret_cast<const char*>(value)) : nullptr;
        if (shown)
            wmPlatSetTitle(window);
        return 0;
    case WM_OPT_UNDECORATED:
        window->undecorated = static_cast<int32_t>(value);
        // The mask is the exact complement of WM_STYLE_DEFAULT, so the default style 0x90CE0000
        // becomes 0. The other branch restores every default bit, the resize frame included.
        if (value)
            window->style &= WM_STYLE_UNDECORATED_MASK;
        else
            window->style |= WM_STYLE_DEFAULT;
        if (shown)
            wmPlatApplyStyle(window, true);
        return 0;
    case WM_OPT_SET_USERDATA: window->userData = reinterpret_cast<void*>(value); return 0;
    case WM_OPT_GET_USERDATA: return reinterpret_cast<intptr_t>(window->userData);
    case WM_OPT_RESIZABLE:
        window->resizable = static_cast<int32_t>(value);
        // Only one bit changes: clearing it turns 0x90CE0000 into 0x90CA0000.
        if (value)
            window->style |= WM_STYLE_THICKFRAME;
        else
            window->style &= ~WM_STYLE_THICKFRAME;
        if (shown)
            wmPlatApplyStyle(window, false);
        return 0;
    default: return 0;
    }
}

// On Win32 this drains the queue without waiting, and callbacks run before it returns. Some events
// also arrive outside it, since calls such as ShowWindow send messages directly.
int32_t wmPumpMessages(void)
{
    errClear();
    wmPlatPumpMessages();
    return 0;
}

// Returns 1 for success and 0 for failure, unlike the 0 and -1 of the operations above, and leaves
// the last error alone.
int32_t wmSwapBuffers(wm_window_t* window)
{
    if (!window || !window->handle || !window->glContext)
        return 0;
    return wmPlatSwapBuffers(window);
}

// Uses the same 1 or 0 result as wmSwapBuffers.
int32_t wmMakeCurrent(wm_window_t* window)
{
    if (!window || !window->handle)
        return 0;
    return wmPlatMakeCurrent(window);
}
