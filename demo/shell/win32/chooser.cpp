// Display-mode chooser on Win32: a window of the system's dialog class "choose!" with the
// ten automatic radio entries, "[run]" and "[exit]", and below them the screen, vertical
// sync, display and "remember" controls, in the system's dialog font. Its procedure hands
// every command to chooser.cpp; Enter and Escape reach it from whichever control has
// the focus.
#include "demo/shell/chooser.h"

#include <windows.h>

#include <string>

#include "base/sys.h"
#include "demo/shell/chooser-internal.h"
#include "demo/shell/settings.h"

namespace {

// The original dialog's 173 x 270 keeps its layout; the further choices lie below it.
constexpr int kWidth = 173;
constexpr int kHeight = 370;

struct {
    HWND window = nullptr;
    HFONT font = nullptr;
    ChooserOutcome outcome = CHOOSER_CONTINUE;
} dlg;

std::wstring wide(const char* utf8)
{
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    std::wstring out(n > 0 ? static_cast<size_t>(n) : 1, L'\0');
    if (n > 0)
        MultiByteToWideChar(CP_UTF8, 0, utf8, -1, out.data(), n);
    out.resize(out.size() - 1);
    return out;
}

HWND addControl(const char* text, DWORD style, int x, int y, int w, int h, int id)
{
    HWND c = CreateWindowExW(0, L"BUTTON", wide(text).c_str(), WS_CHILD | WS_VISIBLE | style, x, y, w, h, dlg.window,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    if (c && dlg.font)
        SendMessageW(c, WM_SETFONT, reinterpret_cast<WPARAM>(dlg.font), FALSE);
    return c;
}

void check(int id, bool on)
{
    SendDlgItemMessageW(dlg.window, id, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
}

void showDisplayLabel()
{
    char label[32];
    ChooserDisplayLabel(label, sizeof label);
    SetDlgItemTextW(dlg.window, CHOOSER_ID_DISPLAY, wide(label).c_str());
}

void settle(ChooserOutcome outcome)
{
    if (outcome == CHOOSER_CONTINUE)
        return;
    dlg.outcome = outcome;
    PostQuitMessage(0);
}

LRESULT CALLBACK chooserProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE: settle(ChooserClose()); return 0;
    case WM_CHAR: settle(ChooserChar(static_cast<int32_t>(wParam))); return 0;
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        if (HIWORD(wParam) != BN_CLICKED)
            break;
        settle(ChooserCommand(id));
        if (id == CHOOSER_ID_DISPLAY)
            showDisplayLabel();
        // The boxes follow the choice rather than their own toggling.
        check(CHOOSER_ID_VSYNC, chooserChoice().chosenVsync);
        check(CHOOSER_ID_REMEMBER, chooserChoice().chosenRemember);
        return 0;
    }
    default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

void ChooseDisplayMode(void)
{
    ChooserChoice& choice = chooserChoice();
    // The client area is the layout's size.
    RECT frame{0, 0, kWidth, kHeight};
    const DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    dlg.window = CreateWindowExW(0, L"#32770", L"choose!", style, 100, 100, frame.right - frame.left,
                                 frame.bottom - frame.top, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!dlg.window) {
        // Without a dialog the preset mode is taken, as if "[run]" had been pressed.
        SYS_LOG(2, "[ombrl]", "chooser window not available (error %lu): running at %dx%d\n", GetLastError(),
                choice.chosenWidth, choice.chosenHeight);
        return;
    }
    SetWindowLongPtrW(dlg.window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(chooserProc));
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        dlg.font = CreateFontIndirectW(&metrics.lfMessageFont);
    ChooserSetDisplays(GetSystemMetrics(SM_CMONITORS));

    addControl("[run]", BS_PUSHBUTTON, 85, 205, 75, 25, CHOOSER_ID_RUN);
    addControl("[exit]", BS_PUSHBUTTON, 5, 205, 75, 25, CHOOSER_ID_EXIT);
    for (int i = 0; i < CHOOSER_MODES; i++)
        addControl(settingsModeLabels[i], BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP : 0), 5, 5 + 20 * i, 150, 15,
                   CHOOSER_ID_MODE + i);
    addControl("full screen", BS_AUTORADIOBUTTON | WS_GROUP, 5, 240, 150, 15, CHOOSER_ID_FULL);
    addControl("full screen, desktop size", BS_AUTORADIOBUTTON, 5, 260, 160, 15, CHOOSER_ID_DESKTOP);
    addControl("window", BS_AUTORADIOBUTTON, 5, 280, 150, 15, CHOOSER_ID_WINDOW);
    addControl("vertical sync", BS_CHECKBOX | WS_GROUP, 5, 300, 150, 15, CHOOSER_ID_VSYNC);
    addControl("", BS_PUSHBUTTON, 5, 320, 155, 18, CHOOSER_ID_DISPLAY);
    addControl("remember", BS_CHECKBOX, 5, 345, 150, 15, CHOOSER_ID_REMEMBER);

    // The 1280x720 entry unless a remembered mode is preset; checking it sends no command.
    const int preset = ChooserModeIndex(choice.chosenWidth, choice.chosenHeight);
    check(CHOOSER_ID_MODE + (preset >= 0 ? preset : 2), true);
    check(CHOOSER_ID_FULL + choice.chosenScreen, true);
    check(CHOOSER_ID_VSYNC, choice.chosenVsync);
    check(CHOOSER_ID_REMEMBER, choice.chosenRemember);
    showDisplayLabel();
    ShowWindow(dlg.window, SW_SHOW);
    SetForegroundWindow(dlg.window);
    ChooserLogShown();

    dlg.outcome = CHOOSER_CONTINUE;
    MSG msg;
    while (dlg.outcome == CHOOSER_CONTINUE && GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // Enter and Escape go to the dialog whichever of its controls has the focus.
        if (msg.message == WM_CHAR && (msg.wParam == 13 || msg.wParam == 27) &&
            (msg.hwnd == dlg.window || IsChild(dlg.window, msg.hwnd))) {
            settle(ChooserChar(static_cast<int32_t>(msg.wParam)));
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    if (dlg.outcome == CHOOSER_CONTINUE) // a quit message from elsewhere: as a close
        dlg.outcome = ChooserClose();
    ChooserFinish(dlg.outcome);

    ShowWindow(dlg.window, SW_HIDE);
    DestroyWindow(dlg.window);
    dlg.window = nullptr;
    if (dlg.font)
        DeleteObject(dlg.font);
    dlg.font = nullptr;
    // Nothing of the dialog reaches the demo, the quit message included.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {}
}
