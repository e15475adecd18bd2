/* wm_window_test.cpp - windows, options and real input: key, mouse, wheel and close
 * events sent through the X server (xdotool, and a WM_DELETE_WINDOW client message)
 * arriving as wm_event_t records. */
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "wm_test_env.h"

/* After gtest: Xlib defines macros that gtest's names collide with. */
#include <X11/Xlib.h>

namespace {

std::vector<wm_event_t> events;

/* Where the last mouse event of the process was, whichever test saw it: the pointer
 * may already rest inside the window when it appears. */
int lastMouseX = 0, lastMouseY = 0;

void collect(wm_event_t* e)
{
    events.push_back(*e);
    if (e->type == WM_EVENT_MOUSE) {
        lastMouseX = e->mouse.x;
        lastMouseY = e->mouse.y;
    }
}

/* Pumps until the condition holds; false when it never does (bounded, not timed). */
bool pumpUntil(const std::function<bool()>& done)
{
    for (int i = 0; i < 300; i++) {
        wmPumpMessages();
        if (done())
            return true;
        SDL_Delay(10);
    }
    return false;
}

int run(const std::string& cmd)
{
    return std::system(cmd.c_str());
}

std::vector<wm_event_t> ofType(int32_t type)
{
    std::vector<wm_event_t> out;
    for (const wm_event_t& e : events)
        if (e.type == type)
            out.push_back(e);
    return out;
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        wmtest::startGraphics("wm_window_test");
        win = wmtest::mainWindow();
        ASSERT_NE(win, nullptr);
        wmOptions(win, WM_OPT_CALLBACK, reinterpret_cast<intptr_t>(&collect));
        wid = wmtest::x11Window(win);
        ASSERT_NE(wid, 0u);
        wmPumpMessages();
        events.clear();
    }
    wm_window_t* win = nullptr;
    unsigned long wid = 0;
};

TEST(KeyTable, SdlKeysGiveTheTableCodes)
{
    struct Case {
        int32_t sym, scancode, code;
    };
    const Case cases[] = {
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 1},
        {SDLK_F1, SDL_SCANCODE_F1, 2},
        {SDLK_F12, SDL_SCANCODE_F12, 13},
        {SDLK_SCROLLLOCK, SDL_SCANCODE_SCROLLLOCK, 15},
        {SDLK_PAUSE, SDL_SCANCODE_PAUSE, 16},
        {SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, 17},
        {SDLK_1, SDL_SCANCODE_1, 18},
        {SDLK_9, SDL_SCANCODE_9, 26},
        {SDLK_0, SDL_SCANCODE_0, 27},
        {SDLK_MINUS, SDL_SCANCODE_MINUS, 28},
        {SDLK_EQUALS, SDL_SCANCODE_EQUALS, 29},
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 30},
        {SDLK_INSERT, SDL_SCANCODE_INSERT, 31},
        {SDLK_HOME, SDL_SCANCODE_HOME, 32},
        {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, 33},
        {SDLK_NUMLOCKCLEAR, SDL_SCANCODE_NUMLOCKCLEAR, 34},
        {SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE, 35},
        {SDLK_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY, 36},
        {SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, 37},
        {SDLK_TAB, SDL_SCANCODE_TAB, 38},
        {SDLK_q, SDL_SCANCODE_Q, 39},
        {SDLK_p, SDL_SCANCODE_P, 48},
        {SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET, 49},
        {SDLK_RIGHTBRACKET, SDL_SCANCODE_RIGHTBRACKET, 50},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, 51},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 51},
        {SDLK_DELETE, SDL_SCANCODE_DELETE, 52},
        {SDLK_END, SDL_SCANCODE_END, 53},
        {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 54},
        {SDLK_KP_7, SDL_SCANCODE_KP_7, 55},
        {SDLK_KP_9, SDL_SCANCODE_KP_9, 57},
        {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, 58},
        {SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, 59},
        {SDLK_a, SDL_SCANCODE_A, 60},
        {SDLK_l, SDL_SCANCODE_L, 68},
        {SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, 69},
        {SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE, 70},
        {SDLK_LESS, SDL_SCANCODE_NONUSBACKSLASH, 71},
        {SDLK_KP_4, SDL_SCANCODE_KP_4, 72},
        {SDLK_KP_6, SDL_SCANCODE_KP_6, 74},
        {SDLK_BACKSLASH, SDL_SCANCODE_BACKSLASH, 76},
        {SDLK_z, SDL_SCANCODE_Z, 77},
        {SDLK_m, SDL_SCANCODE_M, 83},
        {SDLK_COMMA, SDL_SCANCODE_COMMA, 84},
        {SDLK_PERIOD, SDL_SCANCODE_PERIOD, 85},
        {SDLK_SLASH, SDL_SCANCODE_SLASH, 86},
        {SDLK_UP, SDL_SCANCODE_UP, 88},
        {SDLK_KP_1, SDL_SCANCODE_KP_1, 89},
        {SDLK_KP_3, SDL_SCANCODE_KP_3, 91},
        {SDLK_SPACE, SDL_SCANCODE_SPACE, 95},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, 98},
        {SDLK_DOWN, SDL_SCANCODE_DOWN, 99},
        {SDLK_RIGHT, SDL_SCANCODE_RIGHT, 100},
        {SDLK_KP_0, SDL_SCANCODE_KP_0, 101},
        {SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, 102},
        /* The key messages name the generic shift, control and alt keys. */
        {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 106},
        {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, 106},
        {SDLK_LCTRL, SDL_SCANCODE_LCTRL, 107},
        {SDLK_RCTRL, SDL_SCANCODE_RCTRL, 107},
        {SDLK_LGUI, SDL_SCANCODE_LGUI, 108},
        {SDLK_RGUI, SDL_SCANCODE_RGUI, 108},
        {SDLK_LALT, SDL_SCANCODE_LALT, 109},
        {SDLK_RALT, SDL_SCANCODE_RALT, 109},
        /* Unlisted virtual keys give 0. */
        {SDLK_PRINTSCREEN, SDL_SCANCODE_PRINTSCREEN, 0},
        {SDLK_APPLICATION, SDL_SCANCODE_APPLICATION, 0},
        {SDLK_F13, SDL_SCANCODE_F13, 0},
        /* A layout whose symbol is no Latin letter: by position. */
        {0x0439, SDL_SCANCODE_Q, 39},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wmKeyCode(c.sym, c.scancode), c.code) << "sym " << c.sym;
    /* Table entries the key messages never carry, present all the same. */
    EXPECT_EQ(wmKeyTable[0xA0], 75);
    EXPECT_EQ(wmKeyTable[0xA1], 87);
    EXPECT_EQ(wmKeyTable[0x2C], 0);
}

TEST_F(WindowTest, OptionsWithoutWindow)
{
    SDL_DisplayMode m;
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &m), 0);
    const int bits = SDL_BYTESPERPIXEL(m.format) == 4 ? 32 : SDL_BITSPERPIXEL(m.format);
    EXPECT_EQ(wmOptions(nullptr, WM_OPT_DESKTOP_BITS, 0), bits);
    for (uint32_t code : {2u, 3u, 4u, 9u, 10u, 11u, 12u, 13u, 100u, 101u, 102u, 103u, 104u, 105u, 106u, 108u, 999u}) {
        EXPECT_EQ(wmOptions(nullptr, code, 0), -1) << code;
        EXPECT_EQ(errGetLastError(), WM_ERR_NOWINDOW) << code;
    }
    EXPECT_EQ(wmHideWindow(nullptr), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    EXPECT_EQ(wmDestroyWindow(nullptr), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    EXPECT_EQ(wmSwapBuffers(nullptr), 0);
    EXPECT_EQ(wmMakeCurrent(nullptr), 0);
}

TEST_F(WindowTest, OptionsOnAWindowBeforeItIsShown)
{
    wm_window_t* w = wmNewWindow(5, 6, 70, 80);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->style, WM_STYLE_DEFAULT);
    EXPECT_EQ(wmOptions(w, WM_OPT_X, 0), 5);
    EXPECT_EQ(wmOptions(w, WM_OPT_Y, 0), 6);
    EXPECT_EQ(wmOptions(w, WM_OPT_WIDTH, 0), 70);
    EXPECT_EQ(wmOptions(w, WM_OPT_HEIGHT, 0), 80);
    wm_conf_t geo = {99, 1, 2, 3, 4};
    EXPECT_EQ(wmOptions(w, WM_OPT_GEOMETRY, reinterpret_cast<intptr_t>(&geo)), 0);
    wm_conf_t back = {};
    EXPECT_EQ(wmOptions(w, WM_OPT_GET_GEOMETRY, reinterpret_cast<intptr_t>(&back)), 0);
    EXPECT_EQ(back.action, 0);
    EXPECT_EQ(back.x, 1);
    EXPECT_EQ(back.y, 2);
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 4);
    EXPECT_EQ(wmOptions(w, WM_OPT_GET_GEOMETRY, 0), 0);

    int marker = 0;
    EXPECT_EQ(wmOptions(w, WM_OPT_SET_USERDATA, reinterpret_cast<intptr_t>(&marker)), 0);
    EXPECT_EQ(wmOptions(w, WM_OPT_GET_USERDATA, 0), reinterpret_cast<intptr_t>(&marker));
    EXPECT_EQ(wmOptions(w, WM_OPT_TITLE, reinterpret_cast<intptr_t>("first")), 0);
    EXPECT_EQ(wmOptions(w, WM_OPT_TITLE, reinterpret_cast<intptr_t>("second")), 0);
    EXPECT_STREQ(w->title, "second");
    EXPECT_EQ(wmOptions(w, 2, 0), 0);
    EXPECT_EQ(wmOptions(w, 103, 0), 0);
    EXPECT_EQ(wmOptions(w, WM_OPT_FULLSCREEN, 1), 0);
    EXPECT_EQ(w->fullscreen, 1);

    /* Undecorated set then cleared gives the creation style back, frame included,
     * whatever the resizable option stored. */
    EXPECT_EQ(wmOptions(w, WM_OPT_RESIZABLE, 0), 0);
    EXPECT_EQ(w->style, WM_STYLE_DEFAULT & ~WM_STYLE_THICKFRAME);
    EXPECT_EQ(wmOptions(w, WM_OPT_UNDECORATED, 1), 0);
    EXPECT_EQ(w->style, 0u);
    EXPECT_EQ(wmOptions(w, WM_OPT_UNDECORATED, 0), 0);
    EXPECT_EQ(w->style, WM_STYLE_DEFAULT);
    EXPECT_EQ(wmOptions(w, WM_OPT_RESIZABLE, 1), 0);
    EXPECT_EQ(w->style, WM_STYLE_DEFAULT);
    EXPECT_EQ(wmDestroyWindow(w), 0);
}

TEST_F(WindowTest, StyleOptionsActOnTheShownWindow)
{
    wm_window_t* w = wmNewWindow(500, 100, 64, 48);
    ASSERT_NE(w, nullptr);
    wmOptions(w, WM_OPT_RESIZABLE, 1);
    ASSERT_EQ(wmShowWindow(w), 0);
    SDL_Window* s = static_cast<SDL_Window*>(w->handle);
    EXPECT_TRUE(SDL_GetWindowFlags(s) & SDL_WINDOW_RESIZABLE);
    EXPECT_FALSE(SDL_GetWindowFlags(s) & SDL_WINDOW_BORDERLESS);
    wmOptions(w, WM_OPT_UNDECORATED, 1);
    EXPECT_TRUE(SDL_GetWindowFlags(s) & SDL_WINDOW_BORDERLESS);
    wmOptions(w, WM_OPT_UNDECORATED, 0);
    EXPECT_FALSE(SDL_GetWindowFlags(s) & SDL_WINDOW_BORDERLESS);
    EXPECT_TRUE(SDL_GetWindowFlags(s) & SDL_WINDOW_RESIZABLE);
    wmOptions(w, WM_OPT_TITLE, reinterpret_cast<intptr_t>("renamed"));
    EXPECT_STREQ(SDL_GetWindowTitle(s), "renamed");
    wmOptions(w, WM_OPT_FULLSCREEN, 1);
    EXPECT_TRUE(wmtest::logHas("]  ! TODO: switch fullscreen (wm.cpp:"));
    EXPECT_FALSE(SDL_GetWindowFlags(s) & SDL_WINDOW_FULLSCREEN);
    wmOptions(w, WM_OPT_CURSOR_HIDDEN, 1);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    wmOptions(w, WM_OPT_CURSOR_HIDDEN, 0);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    EXPECT_EQ(wmHideWindow(w), 0);
    EXPECT_FALSE(SDL_GetWindowFlags(s) & SDL_WINDOW_SHOWN);
    EXPECT_EQ(wmDestroyWindow(w), 0);
    ASSERT_EQ(wmMakeCurrent(win), 1);
}

TEST_F(WindowTest, DrawAndSwap)
{
    ASSERT_EQ(wmMakeCurrent(win), 1);
    glViewport(0, 0, win->width, win->height);
    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    unsigned char px[4] = {};
    glReadPixels(1, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    EXPECT_EQ(px[0], 0);
    EXPECT_EQ(px[1], 255);
    EXPECT_EQ(px[2], 0);
    EXPECT_EQ(wmSwapBuffers(win), 1);
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(win->handle), &dw, &dh);
    EXPECT_EQ(win->width, dw);
    EXPECT_EQ(win->height, dh);
}

TEST_F(WindowTest, RealMouseAndWheelEvents)
{
    const std::string w = std::to_string(wid);
    const int priorX = lastMouseX, priorY = lastMouseY;
    ASSERT_EQ(run("xdotool mousemove --sync --window " + w + " 10 20"), 0);
    ASSERT_TRUE(pumpUntil([] {
        for (const wm_event_t& e : events)
            if (e.type == WM_EVENT_MOUSE && e.mouse.x == 10 && e.mouse.y == 20)
                return true;
        return false;
    }));
    ASSERT_EQ(run("xdotool mousemove --sync --window " + w + " 15 18"), 0);
    ASSERT_TRUE(pumpUntil([] {
        for (const wm_event_t& e : events)
            if (e.type == WM_EVENT_MOUSE && e.mouse.x == 15 && e.mouse.y == 18)
                return true;
        return false;
    }));
    std::vector<wm_event_t> moves = ofType(WM_EVENT_MOUSE);
    ASSERT_GE(moves.size(), 2u);
    /* Deltas from the previous mouse event (the process's first from (0,0)). */
    EXPECT_EQ(moves[0].mouse.dx, moves[0].mouse.x - priorX);
    EXPECT_EQ(moves[0].mouse.dy, moves[0].mouse.y - priorY);
    for (size_t i = 1; i < moves.size(); i++) {
        EXPECT_EQ(moves[i].mouse.dx, moves[i].mouse.x - moves[i - 1].mouse.x);
        EXPECT_EQ(moves[i].mouse.dy, moves[i].mouse.y - moves[i - 1].mouse.y);
    }
    const wm_event_t& last = moves.back();
    EXPECT_EQ(last.mouse.action, WM_MOUSE_MOVE);
    EXPECT_EQ(last.mouse.x, 15);
    EXPECT_EQ(last.mouse.y, 18);
    if (moves.size() >= 2 && moves[moves.size() - 2].mouse.x == 10) {
        EXPECT_EQ(last.mouse.dx, 5);
        EXPECT_EQ(last.mouse.dy, -2);
    }
    EXPECT_EQ(last.window, win);

    /* Buttons: 1 left, 3 right, 2 middle; each press then release. */
    struct Click {
        int button;
        int32_t down, up;
    };
    for (const Click& c :
         {Click{1, WM_MOUSE_LEFT_DOWN, WM_MOUSE_LEFT_UP}, Click{3, WM_MOUSE_RIGHT_DOWN, WM_MOUSE_RIGHT_UP},
          Click{2, WM_MOUSE_MIDDLE_DOWN, WM_MOUSE_MIDDLE_UP}}) {
        events.clear();
        ASSERT_EQ(run("xdotool click " + std::to_string(c.button)), 0);
        ASSERT_TRUE(pumpUntil([&] {
            for (const wm_event_t& e : events)
                if (e.type == WM_EVENT_MOUSE && e.mouse.action == c.up)
                    return true;
            return false;
        })) << "button "
            << c.button;
        std::vector<wm_event_t> b = ofType(WM_EVENT_MOUSE);
        ASSERT_EQ(b.size(), 2u);
        EXPECT_EQ(b[0].mouse.action, c.down);
        EXPECT_EQ(b[1].mouse.action, c.up);
        const int32_t* held0 = c.button == 1   ? &b[0].mouse.left
                               : c.button == 3 ? &b[0].mouse.right
                                               : &b[0].mouse.middle;
        const int32_t* held1 = c.button == 1   ? &b[1].mouse.left
                               : c.button == 3 ? &b[1].mouse.right
                                               : &b[1].mouse.middle;
        EXPECT_EQ(*held0, 1);
        EXPECT_EQ(*held1, 0);
        EXPECT_EQ(b[0].mouse.x, 15);
        EXPECT_EQ(b[0].mouse.y, 18);
        EXPECT_EQ(b[0].mouse.dx, 0);
        EXPECT_EQ(b[0].mouse.dy, 0);
    }

    /* Wheel: 4 away from the user, 5 towards; screen coordinates as they are. */
    int wx = 0, wy = 0;
    SDL_GetWindowPosition(static_cast<SDL_Window*>(win->handle), &wx, &wy);
    for (int button : {4, 5}) {
        events.clear();
        ASSERT_EQ(run("xdotool click " + std::to_string(button)), 0);
        ASSERT_TRUE(pumpUntil([] { return !ofType(WM_EVENT_MOUSE).empty(); }));
        const wm_event_t e = ofType(WM_EVENT_MOUSE).front();
        EXPECT_EQ(e.mouse.action, WM_MOUSE_MOVE);
        EXPECT_EQ(e.mouse.wheelUp, button == 4 ? 1 : 0);
        EXPECT_EQ(e.mouse.wheelDown, button == 5 ? 1 : 0);
        EXPECT_EQ(e.mouse.x, wx + 15);
        EXPECT_EQ(e.mouse.y, wy + 18);
    }
}

TEST_F(WindowTest, RealKeyEvents)
{
    const std::string w = std::to_string(wid);
    ASSERT_EQ(run("xdotool mousemove --sync --window " + w + " 30 30"), 0);
    run("xdotool windowfocus --sync " + w);
    wmPumpMessages();
    events.clear();
    struct Key {
        const char* name;
        int32_t code;
    };
    const Key keys[] = {{"Escape", 1},    {"a", 60},          {"F1", 2},  {"q", 39}, {"space", 95}, {"Return", 51},
                        {"Shift_L", 106}, {"Control_L", 107}, {"Up", 88}, {"0", 27}, {"Print", 0}};
    std::string cmd = "xdotool key --delay 5";
    for (const Key& k : keys)
        cmd += std::string(" ") + k.name;
    ASSERT_EQ(run(cmd), 0);
    const size_t want = 2 * (sizeof keys / sizeof keys[0]);
    ASSERT_TRUE(pumpUntil([&] { return ofType(WM_EVENT_KEY).size() >= want; })) << ofType(WM_EVENT_KEY).size();
    std::vector<wm_event_t> k = ofType(WM_EVENT_KEY);
    std::string seen;
    for (const wm_event_t& e : k)
        seen += std::to_string(e.key.action) + ":" + std::to_string(e.key.code) + " ";
    ASSERT_EQ(k.size(), want) << seen;
    for (size_t i = 0; i < sizeof keys / sizeof keys[0]; i++) {
        EXPECT_EQ(k[2 * i].key.action, WM_KEY_PRESSED) << keys[i].name;
        EXPECT_EQ(k[2 * i].key.code, keys[i].code) << keys[i].name;
        EXPECT_EQ(k[2 * i + 1].key.action, WM_KEY_RELEASED) << keys[i].name;
        EXPECT_EQ(k[2 * i + 1].key.code, keys[i].code) << keys[i].name;
        EXPECT_EQ(k[2 * i].key.reserved, 0);
        EXPECT_EQ(k[2 * i].window, win);
    }
}

TEST_F(WindowTest, CloseRequestIsAWindowEvent)
{
    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr);
    XEvent ev = {};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = wid;
    ev.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    ASSERT_NE(XSendEvent(d, wid, False, NoEventMask, &ev), 0);
    XFlush(d);
    XCloseDisplay(d);
    ASSERT_TRUE(pumpUntil([] { return !ofType(WM_EVENT_WINDOW).empty(); }));
    const wm_event_t e = ofType(WM_EVENT_WINDOW).front();
    EXPECT_EQ(e.conf.action, WM_CONF_CLOSE);
    EXPECT_EQ(e.window, win);
    /* Consumed: the window stays until the program destroys it. */
    EXPECT_NE(SDL_GetWindowFromID(SDL_GetWindowID(static_cast<SDL_Window*>(win->handle))), nullptr);
    EXPECT_TRUE(SDL_GetWindowFlags(static_cast<SDL_Window*>(win->handle)) & SDL_WINDOW_SHOWN);
}

TEST_F(WindowTest, SizeChangeIsAWindowEvent)
{
    wm_conf_t geo = {0, 100, 100, 400, 300};
    wmOptions(win, WM_OPT_GEOMETRY, reinterpret_cast<intptr_t>(&geo));
    ASSERT_TRUE(pumpUntil([] {
        for (const wm_event_t& e : events)
            if (e.type == WM_EVENT_WINDOW && e.conf.action == WM_CONF_CHANGED && e.conf.width == 400 &&
                e.conf.height == 300)
                return true;
        return false;
    }));
    EXPECT_EQ(wmOptions(win, WM_OPT_WIDTH, 0), 400);
    EXPECT_EQ(wmOptions(win, WM_OPT_HEIGHT, 0), 300);
    geo = {0, 100, 100, 320, 240};
    wmOptions(win, WM_OPT_GEOMETRY, reinterpret_cast<intptr_t>(&geo));
    EXPECT_TRUE(pumpUntil([this] { return win->width == 320 && win->height == 240; }));
}

TEST_F(WindowTest, EventsOfOtherWindowsStayInTheQueue)
{
    SDL_Window* other = SDL_CreateWindow("other", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
    ASSERT_NE(other, nullptr);
    SDL_Event key = {};
    key.type = SDL_KEYDOWN;
    key.key.windowID = SDL_GetWindowID(other);
    key.key.keysym.sym = SDLK_x;
    key.key.keysym.scancode = SDL_SCANCODE_X;
    ASSERT_EQ(SDL_PushEvent(&key), 1);
    SDL_Event mine = key;
    mine.key.windowID = SDL_GetWindowID(static_cast<SDL_Window*>(win->handle));
    mine.key.keysym.sym = SDLK_ESCAPE;
    mine.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    ASSERT_EQ(SDL_PushEvent(&mine), 1);
    wmPumpMessages();
    std::vector<wm_event_t> k = ofType(WM_EVENT_KEY);
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].key.code, 1);
    bool found = false;
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (e.type == SDL_KEYDOWN && e.key.windowID == SDL_GetWindowID(other) && e.key.keysym.sym == SDLK_x)
            found = true;
    EXPECT_TRUE(found);
    SDL_DestroyWindow(other);
}

TEST_F(WindowTest, DestroyDeliversOneMoreCloseEvent)
{
    wm_window_t* w = wmNewWindow(600, 100, 32, 32);
    ASSERT_NE(w, nullptr);
    wmOptions(w, WM_OPT_CALLBACK, reinterpret_cast<intptr_t>(&collect));
    ASSERT_EQ(wmShowWindow(w), 0);
    wmPumpMessages();
    events.clear();
    ASSERT_EQ(wmDestroyWindow(w), 0);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, WM_EVENT_WINDOW);
    EXPECT_EQ(events[0].conf.action, WM_CONF_CLOSE);
    ASSERT_EQ(wmMakeCurrent(win), 1);
}

TEST_F(WindowTest, CreationFailures)
{
    /* No native window of that size: 3005. */
    wm_window_t* huge = wmNewWindow(0, 0, 100000, 100000);
    ASSERT_NE(huge, nullptr);
    EXPECT_EQ(wmShowWindow(huge), -1);
    EXPECT_EQ(errGetLastError(), WM_ERR_CREATE);
    EXPECT_EQ(huge->handle, nullptr);
    EXPECT_EQ(wmDestroyWindow(huge), 0);

    /* A context the driver cannot make: 3001 and its log line. */
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 9);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 9);
    wm_window_t* w = wmNewWindow(700, 100, 32, 32);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(wmShowWindow(w), -1);
    EXPECT_EQ(errGetLastError(), WM_ERR_GL);
    EXPECT_TRUE(wmtest::logHasLineEnding("]error in GL context creating."));
    SDL_GL_ResetAttributes();
    EXPECT_EQ(wmDestroyWindow(w), 0);
    ASSERT_EQ(wmMakeCurrent(win), 1);
}

} // namespace
