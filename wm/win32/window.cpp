/* win32/window.cpp - the window manager's windows on Win32: the window class, popup
 * windows of the record's style, the message pump and the window procedure that turns
 * the messages of our windows into wm_event_t records (keys by their virtual-key code).
 */
#include <windows.h>

#include <string>

#include "base/sys.h"
#include "wm/gl.h"
#include "wm/platform-internal.h"
#include "wm/wm_internal.h"

namespace {

HINSTANCE instance = nullptr;
const wchar_t windowClass[] = L"Tarvolin";

std::wstring wide(const char* s)
{
    if (!s || !*s)
        return std::wstring();
    const int n = MultiByteToWideChar(CP_UTF8, 0, s, -1, nullptr, 0);
    if (n <= 1)
        return std::wstring();
    std::wstring w(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s, -1, w.data(), n);
    w.resize(static_cast<size_t>(n - 1));
    return w;
}

HWND hwndOf(wm_window_t* rec)
{
    return static_cast<HWND>(rec->handle);
}

void readClientSize(wm_window_t* rec)
{
    RECT r = {};
    GetClientRect(hwndOf(rec), &r);
    rec->width = r.right - r.left;
    rec->height = r.bottom - r.top;
}

/* The outer rectangle whose client area is the record's geometry. */
RECT outerRect(const wm_window_t* rec)
{
    RECT r = {rec->x, rec->y, rec->x + rec->width, rec->y + rec->height};
    AdjustWindowRect(&r, rec->style, FALSE);
    return r;
}

LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    /* Messages of CreateWindowEx come before the record has its handle: not ours yet. */
    wm_window_t* rec = wmFindWindow(hwnd);
    if (!rec)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    wm_event_t ev;
    wmEventStart(&ev, rec);
    bool mouse = false;
    switch (message) {
    case WM_CLOSE:
    case WM_DESTROY:
        ev.type = WM_EVENT_WINDOW;
        ev.conf.action = WM_CONF_CLOSE;
        break;
    case WM_SIZE:
    case WM_SIZING:
    case WM_WINDOWPOSCHANGED:
        ev.type = WM_EVENT_WINDOW;
        ev.conf.action = WM_CONF_CHANGED;
        readClientSize(rec);
        ev.conf.width = rec->width;
        ev.conf.height = rec->height;
        if (message == WM_WINDOWPOSCHANGED) {
            /* The record and the event follow the client area's place on the screen. */
            POINT origin = {0, 0};
            ClientToScreen(hwnd, &origin);
            rec->x = origin.x;
            rec->y = origin.y;
            ev.conf.x = rec->x;
            ev.conf.y = rec->y;
        }
        break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP:
        ev.type = WM_EVENT_KEY;
        ev.key.action = message == WM_KEYDOWN || message == WM_SYSKEYDOWN ? WM_KEY_PRESSED : WM_KEY_RELEASED;
        ev.key.code = wParam < 256 ? wmKeyTable[wParam] : 0;
        break;
    case WM_MOUSEMOVE: mouse = true; break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        mouse = true;
        rec->left = message == WM_LBUTTONDOWN;
        ev.mouse.action = rec->left ? WM_MOUSE_LEFT_DOWN : WM_MOUSE_LEFT_UP;
        break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        mouse = true;
        rec->right = message == WM_RBUTTONDOWN;
        ev.mouse.action = rec->right ? WM_MOUSE_RIGHT_DOWN : WM_MOUSE_RIGHT_UP;
        break;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        mouse = true;
        rec->middle = message == WM_MBUTTONDOWN;
        ev.mouse.action = rec->middle ? WM_MOUSE_MIDDLE_DOWN : WM_MOUSE_MIDDLE_UP;
        break;
    case WM_MOUSEWHEEL:
        /* Its position is on the screen, and it is used as it is. */
        mouse = true;
        if (static_cast<short>(HIWORD(wParam)) > 0)
            ev.mouse.wheelUp = 1;
        else
            ev.mouse.wheelDown = 1;
        break;
    default: return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    if (mouse)
        wmMouseEvent(&ev, LOWORD(lParam), static_cast<short>(HIWORD(lParam)));
    /* Answered here: a close request closes nothing until the program destroys the window. */
    wmDeliver(&ev);
    return 0;
}

} // namespace

int wmPlatStart(std::string* reason)
{
    instance = GetModuleHandleW(nullptr);
    HDC screen = GetDC(nullptr);
    if (!screen) {
        *reason = "the screen's device context cannot be had (error " + std::to_string(GetLastError()) + ")";
        return -1;
    }
    ReleaseDC(nullptr, screen);
    return 0;
}

int wmPlatRegisterClass(void)
{
    WNDCLASSW wc = {};
    wc.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = windowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    wc.lpszClassName = windowClass;
    if (RegisterClassW(&wc))
        return 0;
    /* A second start (after wmDone) finds its own class. */
    const DWORD error = GetLastError();
    if (error == ERROR_CLASS_ALREADY_EXISTS)
        return 0;
    WM_LOG("  ! unable to register the window class (error %lu)", error);
    return -1;
}

int wmPlatCreateWindow(wm_window_t* window)
{
    const RECT r = outerRect(window);
    const std::wstring title = wide(window->title);
    HWND hwnd = CreateWindowExW(0, windowClass, title.c_str(), window->style, r.left, r.top, r.right - r.left,
                                r.bottom - r.top, nullptr, nullptr, instance, nullptr);
    if (!hwnd) {
        WM_LOG("  ! unable to create the window (error %lu)", GetLastError());
        return -1;
    }
    window->handle = hwnd;
    return 0;
}

void wmPlatShowWindow(wm_window_t* window)
{
    HWND hwnd = hwndOf(window);
    ShowWindow(hwnd, SW_SHOW);
    SetForegroundWindow(hwnd);
    UpdateWindow(hwnd);
    SetFocus(hwnd);
    readClientSize(window);
}

void wmPlatHideWindow(wm_window_t* window)
{
    ShowWindow(hwndOf(window), SW_HIDE);
}

void wmPlatDestroyWindow(wm_window_t* window)
{
    /* WM_DESTROY reaches the callback: the record is still listed. */
    DestroyWindow(hwndOf(window));
    window->handle = nullptr;
}

void wmPlatSetGeometry(wm_window_t* window)
{
    const RECT r = outerRect(window);
    SetWindowPos(hwndOf(window), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_SHOWWINDOW | SWP_NOZORDER);
}

void wmPlatSetTitle(wm_window_t* window)
{
    SetWindowTextW(hwndOf(window), wide(window->title).c_str());
}

void wmPlatApplyStyle(wm_window_t* window, bool hideFirst)
{
    HWND hwnd = hwndOf(window);
    if (hideFirst)
        ShowWindow(hwnd, SW_HIDE);
    SetWindowLongW(hwnd, GWL_STYLE, static_cast<LONG>(window->style));
    /* A frame change shows only once the window is told of it. */
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    if (hideFirst)
        ShowWindow(hwnd, SW_SHOW);
}

void wmPlatShowCursor(bool show)
{
    ShowCursor(show ? TRUE : FALSE);
}

void wmPlatPumpMessages(void)
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

int32_t wmPlatSwapBuffers(wm_window_t* window)
{
    return SwapBuffers(static_cast<HDC>(window->dc)) ? 1 : 0;
}

int32_t wmPlatMakeCurrent(wm_window_t* window)
{
    if (!wglProcs.makeCurrent || !window->dc)
        return 0;
    return wglProcs.makeCurrent(window->dc, window->glContext) ? 1 : 0;
}
