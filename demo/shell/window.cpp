// Demo window and clock, the part every system shares: the letterbox and the drawable
// size; the window itself is each system's (sdl/window.cpp, win32/window.cpp).
#include "demo/shell/window.h"

#include <cmath>

#include "base/sys.h"
#include "demo/shell/window-internal.h"
#include "wm/gl.h"

namespace {
DemoWindowState win;
} // namespace

DemoWindowState& demoWindowState(void)
{
    return win;
}

void DemoWindowSetDrawable(int32_t w, int32_t h)
{
    if (w <= 0 || h <= 0) {
        w = win.screen.demoWidth;
        h = win.screen.demoHeight;
    }
    if (w != win.drawableWidth || h != win.drawableHeight)
        SYS_LOG(2, "[ombrl]", "drawable %dx%d for a %dx%d window\n", w, h, win.screen.demoWidth, win.screen.demoHeight);
    win.drawableWidth = w;
    win.drawableHeight = h;
}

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
    return win.drawableWidth > 0 ? win.drawableWidth : win.screen.demoWidth;
}
int32_t DemoDrawableHeight(void)
{
    return win.drawableHeight > 0 ? win.drawableHeight : win.screen.demoHeight;
}

void SetLetterboxViewport(void)
{
    const int32_t w = DemoDrawableWidth();
    const int32_t h = DemoDrawableHeight();
    win.screen.viewHeight = LetterboxHeight(w);
    glViewport(0, LetterboxOffset(h, win.screen.viewHeight), w, win.screen.viewHeight);
}

DemoScreen& demoScreen(void)
{
    return win.screen;
}

DemoClock& demoClock(void)
{
    return win.clock;
}

void DemoSetKeyHandler(DemoKeyHandler handler)
{
    win.keyHandler = handler;
}

std::string DemoKeyName(int32_t key)
{
    // The names SDL gives these keys, so that messages read the same on every system.
    static const struct {
        int32_t key;
        const char* name;
    } named[] = {{DEMO_KEY_RETURN, "Return"},     {DEMO_KEY_ESCAPE, "Escape"}, {DEMO_KEY_SPACE, "Space"},
                 {DEMO_KEY_HOME, "Home"},         {DEMO_KEY_PAGEUP, "PageUp"}, {DEMO_KEY_END, "End"},
                 {DEMO_KEY_PAGEDOWN, "PageDown"}, {DEMO_KEY_RIGHT, "Right"},   {DEMO_KEY_LEFT, "Left"},
                 {DEMO_KEY_DOWN, "Down"},         {DEMO_KEY_UP, "Up"}};
    for (const auto& n : named)
        if (n.key == key)
            return n.name;
    if (key >= DEMO_KEY_F1 && key < DEMO_KEY_F1 + 12)
        return "F" + std::to_string(key - DEMO_KEY_F1 + 1);
    if (key > ' ' && key < 127)
        return std::string(1, static_cast<char>(key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key));
    return "";
}
