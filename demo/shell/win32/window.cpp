// Demo window on Win32: its own window class "oru", a popup window of W x H at the
// display's origin, the display switched to W x H x 32 (CDS_FULLSCREEN, which Windows
// undoes when the process ends however it ends, Wine does not: every exit switches back
// through the window manager, as on Linux), a pixel format and a WGL context from
// opengl32.dll opened by name, and the message loop. GL itself is reached through the GL
// module's entry table (wm/gl.h), which the window does not touch.
#include "demo/shell/window.h"

#include <windows.h>

#include <cstdio>
#include <string>

#include "base/sys.h"
#include "demo/shell/window-internal.h"
#include "wm/wm.h"

namespace {

constexpr const wchar_t* kName = L"oru";

// The WGL procedures the window needs, from opengl32.dll.
using CreateContextProc = HGLRC(WINAPI*)(HDC);
using MakeCurrentProc = BOOL(WINAPI*)(HDC, HGLRC);
using DeleteContextProc = BOOL(WINAPI*)(HGLRC);

// What the Win32 twin keeps beside the shared state.
struct {
    HWND window = nullptr;
    HDC dc = nullptr;
    HGLRC context = nullptr;
    bool classRegistered = false;
    bool modeSwitched = false;
    std::wstring device; // the display's device name, for the mode switch and its undoing
    HMODULE gl = nullptr;
    CreateContextProc createContext = nullptr;
    MakeCurrentProc makeCurrent = nullptr;
    DeleteContextProc deleteContext = nullptr;
} w32;

bool loadWgl()
{
    if (w32.createContext)
        return true;
    w32.gl = LoadLibraryW(L"opengl32.dll");
    if (!w32.gl)
        return false;
    w32.createContext =
        reinterpret_cast<CreateContextProc>(reinterpret_cast<void*>(GetProcAddress(w32.gl, "wglCreateContext")));
    w32.makeCurrent =
        reinterpret_cast<MakeCurrentProc>(reinterpret_cast<void*>(GetProcAddress(w32.gl, "wglMakeCurrent")));
    w32.deleteContext =
        reinterpret_cast<DeleteContextProc>(reinterpret_cast<void*>(GetProcAddress(w32.gl, "wglDeleteContext")));
    return w32.createContext && w32.makeCurrent && w32.deleteContext;
}

// The display of that index among those attached to the desktop: its device name and
// current mode (position and size). False when there is no such display.
bool displayAt(int index, std::wstring* device, DEVMODEW* current)
{
    DISPLAY_DEVICEW dd{};
    dd.cb = sizeof dd;
    int attached = 0;
    for (DWORD i = 0; EnumDisplayDevicesW(nullptr, i, &dd, 0); i++, dd.cb = sizeof dd) {
        if (!(dd.StateFlags & DISPLAY_DEVICE_ATTACHED_TO_DESKTOP))
            continue;
        if (attached++ != index)
            continue;
        *current = DEVMODEW{};
        current->dmSize = sizeof *current;
        if (!EnumDisplaySettingsW(dd.DeviceName, ENUM_CURRENT_SETTINGS, current))
            return false;
        *device = dd.DeviceName;
        return true;
    }
    return false;
}

// Whether the display lists W x H at 32 bits.
bool modeListed(const std::wstring& device, int width, int height)
{
    DEVMODEW m{};
    m.dmSize = sizeof m;
    for (DWORD i = 0; EnumDisplaySettingsW(device.c_str(), i, &m); i++)
        if (static_cast<int>(m.dmPelsWidth) == width && static_cast<int>(m.dmPelsHeight) == height &&
            m.dmBitsPerPel == 32)
            return true;
    return false;
}

void readDrawableSize()
{
    RECT r{};
    if (w32.window && GetClientRect(w32.window, &r))
        DemoWindowSetDrawable(r.right - r.left, r.bottom - r.top);
    else
        DemoWindowSetDrawable(0, 0);
}

// The viewer's control keys as the handler knows them (window.h); 0 for the others.
int32_t demoKey(WPARAM vk)
{
    switch (vk) {
    case VK_SPACE: return DEMO_KEY_SPACE;
    case VK_LEFT: return DEMO_KEY_LEFT;
    case VK_RIGHT: return DEMO_KEY_RIGHT;
    case VK_UP: return DEMO_KEY_UP;
    case VK_DOWN: return DEMO_KEY_DOWN;
    case VK_PRIOR: return DEMO_KEY_PAGEUP;
    case VK_NEXT: return DEMO_KEY_PAGEDOWN;
    case VK_HOME: return DEMO_KEY_HOME;
    case VK_END: return DEMO_KEY_END;
    case VK_RETURN: return DEMO_KEY_RETURN;
    default: break;
    }
    if (vk >= 'A' && vk <= 'Z')
        return static_cast<int32_t>(vk - 'A' + 'a');
    if (vk >= '0' && vk <= '9')
        return static_cast<int32_t>(vk);
    if (vk >= VK_F1 && vk <= VK_F12)
        return DEMO_KEY_F1 + static_cast<int32_t>(vk - VK_F1);
    return 0;
}

LRESULT CALLBACK demoWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    DemoWindowState& win = demoWindowState();
    switch (message) {
    case WM_DESTROY: PostQuitMessage(0); return 0;
    case WM_CLOSE: CloseDemoWindow(); return 0; // the close button, Alt-F4: at once
    case WM_KEYDOWN:
    case WM_KEYUP:
        if (wParam == VK_ESCAPE) {
            SendMessageW(window, WM_CLOSE, 0, 0);
        } else if (message == WM_KEYDOWN && win.keyHandler) { // the playback controls, when on
            if (const int32_t key = demoKey(wParam))
                win.keyHandler(key, (lParam & (1 << 30)) != 0); // bit 30: the key was already down
        }
        return 0;
    case WM_CHAR: return 0;
    case WM_SIZE: readDrawableSize(); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

void* DemoWindowHandle(void)
{
    return w32.window;
}

void DemoSetWindowTitle(const char* title)
{
    if (!w32.window || !title)
        return;
    const int n = MultiByteToWideChar(CP_UTF8, 0, title, -1, nullptr, 0);
    if (n <= 0)
        return;
    std::wstring wide(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, title, -1, wide.data(), n);
    SetWindowTextW(w32.window, wide.c_str());
}

bool CreateDemoWindow(void)
{
    DemoWindowState& win = demoWindowState();
    HINSTANCE instance = GetModuleHandleW(nullptr);
    if (!w32.classRegistered) {
        WNDCLASSW wc{};
        wc.style = CS_HREDRAW | CS_VREDRAW | CS_OWNDC;
        wc.lpfnWndProc = demoWindowProc;
        wc.hInstance = instance;
        wc.lpszClassName = kName;
        if (!RegisterClassW(&wc)) {
            SYS_LOG(2, "[ombrl]", "window class: error %lu\n", GetLastError());
            return false;
        }
        w32.classRegistered = true;
    }
    // Another display than the first: the window goes to its top left corner. One that
    // went away since the choice gives the first.
    int display = win.screen.demoDisplay;
    DEVMODEW current{};
    if (!displayAt(display, &w32.device, &current)) {
        if (display != 0)
            SYS_LOG(2, "[ombrl]", "display %d not available: the first display\n", display + 1);
        display = 0;
        if (!displayAt(0, &w32.device, &current))
            w32.device.clear();
    }
    const int x = w32.device.empty() ? 0 : current.dmPosition.x, y = w32.device.empty() ? 0 : current.dmPosition.y;
    // Full screen asks the display for W x H x 32; where it lists no such mode, or the
    // viewer asked for the desktop's size, the window covers the desktop as it is and the
    // picture is letterboxed into it.
    int width = win.screen.demoWidth, height = win.screen.demoHeight;
    bool switchMode = win.screen.demoFullscreen != 0;
    const bool listed = !w32.device.empty() && modeListed(w32.device, width, height);
    if (win.screen.demoFullscreen && (win.screen.demoDesktopSize || !listed) && !w32.device.empty()) {
        if (win.screen.demoDesktopSize)
            SYS_LOG(2, "[ombrl]", "full screen at the desktop's %lux%lu\n", current.dmPelsWidth, current.dmPelsHeight);
        else
            SYS_LOG(2, "[ombrl]", "display mode %dx%dx32 not available: full screen at the desktop's %lux%lu\n", width,
                    height, current.dmPelsWidth, current.dmPelsHeight);
        width = static_cast<int>(current.dmPelsWidth);
        height = static_cast<int>(current.dmPelsHeight);
        switchMode = false;
    }
    w32.window = CreateWindowExW(0, kName, kName, WS_POPUP | WS_VISIBLE, x, y, width, height, nullptr, nullptr,
                                 instance, nullptr);
    if (!w32.window) {
        SYS_LOG(2, "[ombrl]", "window: error %lu\n", GetLastError());
        return false;
    }
    ShowWindow(w32.window, SW_SHOW);
    UpdateWindow(w32.window);
    SetForegroundWindow(w32.window);
    SetFocus(w32.window);
    ShowCursor(FALSE);
    if (switchMode) {
        // The result of the switch is logged and otherwise ignored: the window keeps its
        // size on a refusal.
        DEVMODEW mode{};
        mode.dmSize = sizeof mode;
        mode.dmPelsWidth = static_cast<DWORD>(win.screen.demoWidth);
        mode.dmPelsHeight = static_cast<DWORD>(win.screen.demoHeight);
        mode.dmBitsPerPel = 32;
        mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT | DM_BITSPERPEL;
        const LONG result = ChangeDisplaySettingsExW(w32.device.empty() ? nullptr : w32.device.c_str(), &mode, nullptr,
                                                     CDS_FULLSCREEN, nullptr);
        w32.modeSwitched = result == DISP_CHANGE_SUCCESSFUL;
        if (w32.modeSwitched)
            wmKeepVideoMode(w32.window); // every exit from here on switches back
        else
            SYS_LOG(2, "[ombrl]", "display mode %dx%dx32 refused: %ld\n", win.screen.demoWidth, win.screen.demoHeight,
                    static_cast<long>(result));
    }
    w32.dc = GetDC(w32.window);
    // The pixel format asked for: 32 colour bits (8 per channel), 24 depth bits, no
    // alpha, stencil or accumulation bits, double buffered.
    PIXELFORMATDESCRIPTOR pfd{};
    pfd.nSize = sizeof pfd;
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 32;
    pfd.cDepthBits = 24;
    pfd.iLayerType = PFD_MAIN_PLANE;
    const int format = w32.dc ? ChoosePixelFormat(w32.dc, &pfd) : 0;
    if (format == 0) {
        SYS_LOG(2, "[ombrl]", "pixel format: none chosen (error %lu)\n", GetLastError());
        return false;
    }
    if (!SetPixelFormat(w32.dc, format, &pfd)) {
        SYS_LOG(2, "[ombrl]", "pixel format %d not set: error %lu\n", format, GetLastError());
        return false;
    }
    if (!loadWgl()) {
        SYS_LOG(2, "[ombrl]", "GL context: opengl32.dll or its context procedures are missing\n");
        return false;
    }
    w32.context = w32.createContext(w32.dc);
    if (!w32.context) {
        SYS_LOG(2, "[ombrl]", "GL context: error %lu\n", GetLastError());
        return false;
    }
    if (!w32.makeCurrent(w32.dc, w32.context)) {
        SYS_LOG(2, "[ombrl]", "make current: error %lu\n", GetLastError());
        return false;
    }
    readDrawableSize();
    win.clock.demoQuit = 0;
    return true;
}

void CloseDemoWindow(void)
{
    DemoWindowState& win = demoWindowState();
    if (w32.window) {
        if (w32.modeSwitched) // back to the desktop mode
            ChangeDisplaySettingsExW(w32.device.empty() ? nullptr : w32.device.c_str(), nullptr, nullptr, 0, nullptr);
        w32.modeSwitched = false;
        if (w32.context) {
            w32.makeCurrent(nullptr, nullptr);
            w32.deleteContext(w32.context);
        }
        if (w32.dc)
            ReleaseDC(w32.window, w32.dc);
        HWND window = w32.window;
        w32.window = nullptr; // the WM_DESTROY below finds it gone
        w32.dc = nullptr;
        w32.context = nullptr;
        DestroyWindow(window);
        ShowCursor(TRUE);
    }
    win.clock.demoQuit = 1;
}

uint8_t PumpMessages(void)
{
    if (w32.dc)
        SwapBuffers(w32.dc);
    return PollMessages();
}

uint8_t PollMessages(void)
{
    DemoWindowState& win = demoWindowState();
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            win.clock.demoQuit = 1;
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return win.clock.demoQuit;
}
