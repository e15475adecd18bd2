/* wm_window_test.cpp - windows, options and input: key, mouse, wheel and close events
 * arriving as wm_event_t records. On Linux they are real input sent through the X server
 * (xdotool, and a WM_DELETE_WINDOW client message); on Windows the system's messages
 * posted to the window and taken by the real message pump and window procedure. */
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "wm_test_env.h"

#ifndef _WIN32
/* After gtest: Xlib defines macros that gtest's names collide with. */
#include <X11/Xlib.h>
#endif

namespace {

// Filled by collect and shared by the tests. A test empties it right before the input it wants to
// examine, so that counts and indexes refer to that input alone.
std::vector<wm_event_t> events;

/* Where the last mouse event of the process was, whichever test saw it: the pointer
 * may already rest inside the window when it appears. */
int lastMouseX = 0, lastMouseY = 0;

// The callback the tests register through WM_OPT_CALLBACK. It stores a copy, so the tests never
// depend on the record behind e once the call has returned. Wheel records are of the mouse type
// too, so their screen coordinates also become the last position, and the next move's delta is
// reckoned from there.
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
    // At most 300 rounds with 10 ms of sleep each, so a condition that never holds costs about 3 s
    // plus the pumping. The condition is checked after a pump and before the sleep, so messages
    // already waiting are seen without any delay.
    for (int i = 0; i < 300; i++) {
        wmPumpMessages();
        if (done())
            return true;
        wmtest::sleepMs(10);
    }
    return false;
}

#ifndef _WIN32
// Hands the line to the shell and returns its raw status. The callers compare it with 0, which
// means that the command ran and succeeded.
int run(const std::string& cmd)
{
    return std::system(cmd.c_str());
}
#endif

// Returns copies in order of arrival, which stay valid when events is cleared or grows. The vector
// is a temporary at many call sites, so an element taken with front() has to be copied, not bound
// to a reference.
std::vector<wm_event_t> ofType(int32_t type)
{
    std::vector<wm_event_t> out;
    for (const wm_event_t& e : events)
        if (e.type == type)
            out.push_back(e);
    return out;
}

// The tests share the window that wmtest::mainWindow gives, so each starts by taking the callback
// back and dropping old events. A test that shows a window of its own makes win current again
// before it ends.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // In this style gtest runs the binary afresh for a death test instead of going on in a
        // forked child, which matters once a process may hold threads.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        wmtest::startGraphics("wm_window_test");
        win = wmtest::mainWindow();
        ASSERT_NE(win, nullptr);
        // wmOptions takes one integer argument for every option, so pointers, here that of a
        // function, travel as intptr_t.
        wmOptions(win, WM_OPT_CALLBACK, reinterpret_cast<intptr_t>(&collect));
#ifndef _WIN32
        // The X id of the window, which xdotool and XSendEvent need. X uses 0 for no window, hence
        // the check below.
        wid = wmtest::x11Window(win);
        ASSERT_NE(wid, 0u);
#endif
        // The pump comes before the clear: events left over from an earlier test or from showing
        // the window are delivered now and thrown away, while lastMouseX and lastMouseY still take
        // in their positions. The other way round they would turn up in the test's own events.
        wmPumpMessages();
        events.clear();
    }
    wm_window_t* win = nullptr;
    unsigned long wid = 0;
};

#ifndef _WIN32
// Calls the mapping directly, so it needs neither a window nor the fixture. The symbol and the
// scancode are both passed, because a symbol outside the table can still be placed by its
// position.
TEST(KeyTable, SdlKeysGiveTheTableCodes)
{
    // One key as SDL reports it, with the code expected for it.
    struct Case {
        int32_t sym, scancode, code;
    };
    // Runs of neighbouring keys are mostly checked at their ends. Q to P are ten keys, 39 to 48,
    // and A to L are nine, 60 to 68, so an entry too many or too few within a run shows at its far
    // end.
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
    // The symbol is printed on a mismatch because the loop gives the same source line for every
    // row.
    for (const Case& c : cases)
        EXPECT_EQ(wmKeyCode(c.sym, c.scancode), c.code) << "sym " << c.sym;
    /* Table entries the key messages never carry, present all the same. */
    EXPECT_EQ(wmKeyTable[0xA0], 75);
    // Read straight from the table, since wmKeyCode gives 106 for either shift key above. The
    // Windows key test meets the same 75 and 87 when it posts VK_LSHIFT and VK_RSHIFT to the
    // window.
    EXPECT_EQ(wmKeyTable[0xA1], 87);
    EXPECT_EQ(wmKeyTable[0x2C], 0);
}
#endif

// What the calls return for a null window, and which error they leave behind. The error is read
// right after each call, before another one can replace it.
TEST_F(WindowTest, OptionsWithoutWindow)
{
    // The desktop's colour depth belongs to no window, so this option answers even with a null
    // one.
    EXPECT_EQ(wmOptions(nullptr, WM_OPT_DESKTOP_BITS, 0), wmtest::desktopMode().bits);
    // With no window these codes all fail the same way, 999 included, so the missing window is
    // what gets reported whatever the code is.
    for (uint32_t code : {2u, 3u, 4u, 9u, 10u, 11u, 12u, 13u, 100u, 101u, 102u, 103u, 104u, 105u, 106u, 108u, 999u}) {
        EXPECT_EQ(wmOptions(nullptr, code, 0), -1) << code;
        EXPECT_EQ(errGetLastError(), WM_ERR_NOWINDOW) << code;
    }
    // Hiding and destroying report a bad argument instead of the missing window error that
    // wmOptions gives.
    EXPECT_EQ(wmHideWindow(nullptr), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    EXPECT_EQ(wmDestroyWindow(nullptr), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    // These two signal failure with 0 and success with 1, unlike the calls above, where 0 is
    // success and -1 failure.
    EXPECT_EQ(wmSwapBuffers(nullptr), 0);
    EXPECT_EQ(wmMakeCurrent(nullptr), 0);
}

// The window is never shown here, so the options are judged by the record and by what wmOptions
// reads back. No context is made current either, which is why the test need not restore the main
// window's.
TEST_F(WindowTest, OptionsOnAWindowBeforeItIsShown)
{
    wm_window_t* w = wmNewWindow(5, 6, 70, 80);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->style, WM_STYLE_DEFAULT);
    EXPECT_EQ(wmOptions(w, WM_OPT_X, 0), 5);
    EXPECT_EQ(wmOptions(w, WM_OPT_Y, 0), 6);
    EXPECT_EQ(wmOptions(w, WM_OPT_WIDTH, 0), 70);
    EXPECT_EQ(wmOptions(w, WM_OPT_HEIGHT, 0), 80);
    // The action of 99 is there to be ignored: the geometry read back below has action 0, so only
    // position and size are kept.
    wm_conf_t geo = {99, 1, 2, 3, 4};
    EXPECT_EQ(wmOptions(w, WM_OPT_GEOMETRY, reinterpret_cast<intptr_t>(&geo)), 0);
    wm_conf_t back = {};
    EXPECT_EQ(wmOptions(w, WM_OPT_GET_GEOMETRY, reinterpret_cast<intptr_t>(&back)), 0);
    EXPECT_EQ(back.action, 0);
    EXPECT_EQ(back.x, 1);
    EXPECT_EQ(back.y, 2);
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 4);
    // A null destination is accepted and still counts as success.
    EXPECT_EQ(wmOptions(w, WM_OPT_GET_GEOMETRY, 0), 0);

    int marker = 0;
    EXPECT_EQ(wmOptions(w, WM_OPT_SET_USERDATA, reinterpret_cast<intptr_t>(&marker)), 0);
    // The user data comes back as the return value itself, not through a pointer as the geometry
    // does.
    EXPECT_EQ(wmOptions(w, WM_OPT_GET_USERDATA, 0), reinterpret_cast<intptr_t>(&marker));
    EXPECT_EQ(wmOptions(w, WM_OPT_TITLE, reinterpret_cast<intptr_t>("first")), 0);
    // A second title replaces the first.
    EXPECT_EQ(wmOptions(w, WM_OPT_TITLE, reinterpret_cast<intptr_t>("second")), 0);
    EXPECT_STREQ(w->title, "second");
    // Codes 2 and 103 do succeed once there is a window; with a null one they gave -1 in the test
    // before.
    EXPECT_EQ(wmOptions(w, 2, 0), 0);
    EXPECT_EQ(wmOptions(w, 103, 0), 0);
    EXPECT_EQ(wmOptions(w, WM_OPT_FULLSCREEN, 1), 0);
    EXPECT_EQ(w->fullscreen, 1);

    /* Undecorated set then cleared gives the creation style back, frame included,
     * whatever the resizable option stored. */
    EXPECT_EQ(wmOptions(w, WM_OPT_RESIZABLE, 0), 0);
    // Turning resizing off takes away the thick frame bit and leaves the rest of the style alone.
    EXPECT_EQ(w->style, WM_STYLE_DEFAULT & ~WM_STYLE_THICKFRAME);
    EXPECT_EQ(wmOptions(w, WM_OPT_UNDECORATED, 1), 0);
    EXPECT_EQ(w->style, 0u);
    EXPECT_EQ(wmOptions(w, WM_OPT_UNDECORATED, 0), 0);
    EXPECT_EQ(w->style, WM_STYLE_DEFAULT);
    // The frame bit is back already at this point, so setting the option again must leave the
    // style as it is.
    EXPECT_EQ(wmOptions(w, WM_OPT_RESIZABLE, 1), 0);
    EXPECT_EQ(w->style, WM_STYLE_DEFAULT);
    EXPECT_EQ(wmDestroyWindow(w), 0);
}

// The same options on a window that is on the screen, judged by what the system reports through
// the wmtest helpers and not by the record.
TEST_F(WindowTest, StyleOptionsActOnTheShownWindow)
{
    wm_window_t* w = wmNewWindow(500, 100, 64, 48);
    ASSERT_NE(w, nullptr);
    // Set before the window exists on the screen, so this value has to be applied when it is
    // shown; the later calls change the live window.
    wmOptions(w, WM_OPT_RESIZABLE, 1);
    ASSERT_EQ(wmShowWindow(w), 0);
    EXPECT_TRUE(wmtest::isResizable(w));
    EXPECT_FALSE(wmtest::isBorderless(w));
    wmOptions(w, WM_OPT_UNDECORATED, 1);
    EXPECT_TRUE(wmtest::isBorderless(w));
    wmOptions(w, WM_OPT_UNDECORATED, 0);
    EXPECT_FALSE(wmtest::isBorderless(w));
    // The frame must return together with the decorations, and the change of style must not have
    // hidden the window.
    EXPECT_TRUE(wmtest::isResizable(w));
    EXPECT_TRUE(wmtest::isShown(w));
    wmOptions(w, WM_OPT_RESIZABLE, 0);
    EXPECT_FALSE(wmtest::isResizable(w));
    // The escapes are the UTF-8 bytes of a letter outside ASCII, so the comparison below also
    // checks that the title survives any conversion on its way to the system and back.
    wmOptions(w, WM_OPT_TITLE, reinterpret_cast<intptr_t>("renamed \xc3\xa9t\xc3\xa9"));
    EXPECT_EQ(wmtest::title(w), "renamed \xc3\xa9t\xc3\xa9");
    wmOptions(w, WM_OPT_FULLSCREEN, 1);
    EXPECT_TRUE(wmtest::logHas("]  ! TODO: switch fullscreen (wm.cpp:"));
#ifndef _WIN32
    EXPECT_FALSE(SDL_GetWindowFlags(wmtest::sdlWindow(w)) & SDL_WINDOW_FULLSCREEN);
#endif
#ifdef _WIN32
    /* The display counter moves by two each way. */
    const int before = wmtest::cursorCount();
    // Win32 shows the cursor while its display counter is at least 0. The test compares with the
    // count it found, because the counter need not start at a fixed value.
    wmOptions(w, WM_OPT_CURSOR_HIDDEN, 1);
    EXPECT_EQ(wmtest::cursorCount(), before - 2);
    wmOptions(w, WM_OPT_CURSOR_HIDDEN, 0);
    EXPECT_EQ(wmtest::cursorCount(), before);
#else
    wmOptions(w, WM_OPT_CURSOR_HIDDEN, 1);
    EXPECT_FALSE(wmtest::cursorShown());
    wmOptions(w, WM_OPT_CURSOR_HIDDEN, 0);
    EXPECT_TRUE(wmtest::cursorShown());
#endif
    EXPECT_EQ(wmHideWindow(w), 0);
    EXPECT_FALSE(wmtest::isShown(w));
    EXPECT_EQ(wmDestroyWindow(w), 0);
    // Showing w moved the current context away from the main window and destroying w removed it,
    // so the main window's is selected again for whatever draws next.
    ASSERT_EQ(wmMakeCurrent(win), 1);
}

// Draws in the main window and reads a pixel back, which works only with that window's context
// current.
TEST_F(WindowTest, DrawAndSwap)
{
    ASSERT_EQ(wmMakeCurrent(win), 1);
    glViewport(0, 0, win->width, win->height);
    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    unsigned char px[4] = {};
    // Read before the swap, since the contents of the back buffer are undefined after it. Full
    // green comes back as 0, 255, 0; the alpha byte is left unchecked.
    glReadPixels(1, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    EXPECT_EQ(px[0], 0);
    EXPECT_EQ(px[1], 255);
    EXPECT_EQ(px[2], 0);
    EXPECT_EQ(wmSwapBuffers(win), 1);
    int dw = 0, dh = 0;
    // The size in the record has to equal the drawable area in pixels, as the viewport above is
    // set from it.
    wmtest::drawableSize(win, &dw, &dh);
    EXPECT_EQ(win->width, dw);
    EXPECT_EQ(win->height, dh);
}

#ifndef _WIN32
// Moves, clicks and wheel steps made by xdotool in one sequence. Each part relies on where the one
// before left the pointer: the clicks and wheel steps all happen at (15,18).
TEST_F(WindowTest, RealMouseAndWheelEvents)
{
    const std::string w = std::to_string(wid);
    // Taken before the pointer moves, because collect overwrites both with the first event.
    const int priorX = lastMouseX, priorY = lastMouseY;
    ASSERT_EQ(run("xdotool mousemove --sync --window " + w + " 10 20"), 0);
    // Waits for the exact position and not just for some mouse event, since the pointer entering
    // the window may give others first.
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
    // Every delta has to match the position just before it, however many events the system made of
    // the two moves.
    for (size_t i = 1; i < moves.size(); i++) {
        EXPECT_EQ(moves[i].mouse.dx, moves[i].mouse.x - moves[i - 1].mouse.x);
        EXPECT_EQ(moves[i].mouse.dy, moves[i].mouse.y - moves[i - 1].mouse.y);
    }
    const wm_event_t& last = moves.back();
    EXPECT_EQ(last.mouse.action, WM_MOUSE_MOVE);
    EXPECT_EQ(last.mouse.x, 15);
    EXPECT_EQ(last.mouse.y, 18);
    // The fixed numbers hold only if the event before last was the stop at (10,20): 15 - 10 = 5
    // and 18 - 20 = -2.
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
    // The numbers are those of X, where 2 is the middle button and 3 the right one, so the order
    // here is left, right, middle.
    for (const Click& c :
         {Click{1, WM_MOUSE_LEFT_DOWN, WM_MOUSE_LEFT_UP}, Click{3, WM_MOUSE_RIGHT_DOWN, WM_MOUSE_RIGHT_UP},
          Click{2, WM_MOUSE_MIDDLE_DOWN, WM_MOUSE_MIDDLE_UP}}) {
        events.clear();
        ASSERT_EQ(run("xdotool click " + std::to_string(c.button)), 0);
        // Waits for the release, which follows the press, so both are there once it has come.
        ASSERT_TRUE(pumpUntil([&] {
            for (const wm_event_t& e : events)
                if (e.type == WM_EVENT_MOUSE && e.mouse.action == c.up)
                    return true;
            return false;
        })) << "button "
            << c.button;
        std::vector<wm_event_t> b = ofType(WM_EVENT_MOUSE);
        // Exactly two: a click with the pointer at rest must not add a move.
        ASSERT_EQ(b.size(), 2u);
        EXPECT_EQ(b[0].mouse.action, c.down);
        EXPECT_EQ(b[1].mouse.action, c.up);
        // Picks the held flag of the button under test. The flag tells the state after the event,
        // so it is 1 in the press and already 0 in the release.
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
    // A wheel event carries screen coordinates, so the pointer at (15,18) in the window is
    // expected at the window's position plus 15 and 18.
    SDL_GetWindowPosition(static_cast<SDL_Window*>(win->handle), &wx, &wy);
    for (int button : {4, 5}) {
        events.clear();
        ASSERT_EQ(run("xdotool click " + std::to_string(button)), 0);
        // Any mouse event will do here, since events was emptied and the pointer does not move.
        ASSERT_TRUE(pumpUntil([] { return !ofType(WM_EVENT_MOUSE).empty(); }));
        const wm_event_t e = ofType(WM_EVENT_MOUSE).front();
        EXPECT_EQ(e.mouse.action, WM_MOUSE_MOVE);
        EXPECT_EQ(e.mouse.wheelUp, button == 4 ? 1 : 0);
        EXPECT_EQ(e.mouse.wheelDown, button == 5 ? 1 : 0);
        EXPECT_EQ(e.mouse.x, wx + 15);
        EXPECT_EQ(e.mouse.y, wy + 18);
    }
}

// Types a list of keys with xdotool and expects a press and a release for each, in the order
// typed.
TEST_F(WindowTest, RealKeyEvents)
{
    const std::string w = std::to_string(wid);
    ASSERT_EQ(run("xdotool mousemove --sync --window " + w + " 30 30"), 0);
    // The typing command below names no window, so its keys go to whichever one has the focus.
    run("xdotool windowfocus --sync " + w);
    wmPumpMessages();
    // Drops what the pointer move and the focus change caused, before the keys are typed.
    events.clear();
    // The key's name as xdotool takes it, and the code expected.
    struct Key {
        const char* name;
        int32_t code;
    };
    // Left shift gives the generic 106. Print has no code in the table, yet its events must still
    // arrive, with code 0.
    const Key keys[] = {{"Escape", 1},    {"a", 60},          {"F1", 2},  {"q", 39}, {"space", 95}, {"Return", 51},
                        {"Shift_L", 106}, {"Control_L", 107}, {"Up", 88}, {"0", 27}, {"Print", 0}};
    std::string cmd = "xdotool key --delay 5";
    for (const Key& k : keys)
        cmd += std::string(" ") + k.name;
    ASSERT_EQ(run(cmd), 0);
    // Two events for each key: 11 keys make 22.
    const size_t want = 2 * (sizeof keys / sizeof keys[0]);
    ASSERT_TRUE(pumpUntil([&] { return ofType(WM_EVENT_KEY).size() >= want; })) << ofType(WM_EVENT_KEY).size();
    std::vector<wm_event_t> k = ofType(WM_EVENT_KEY);
    // Lists the action and code of each event received, so that a wrong count shows which key is
    // missing or extra.
    std::string seen;
    for (const wm_event_t& e : k)
        seen += std::to_string(e.key.action) + ":" + std::to_string(e.key.code) + " ";
    ASSERT_EQ(k.size(), want) << seen;
    // Key i has its press at 2i and its release at 2i + 1; "a" is key 1, so code 60 is expected at
    // 2 and 3.
    for (size_t i = 0; i < sizeof keys / sizeof keys[0]; i++) {
        EXPECT_EQ(k[2 * i].key.action, WM_KEY_PRESSED) << keys[i].name;
        EXPECT_EQ(k[2 * i].key.code, keys[i].code) << keys[i].name;
        EXPECT_EQ(k[2 * i + 1].key.action, WM_KEY_RELEASED) << keys[i].name;
        EXPECT_EQ(k[2 * i + 1].key.code, keys[i].code) << keys[i].name;
        EXPECT_EQ(k[2 * i].key.reserved, 0);
        EXPECT_EQ(k[2 * i].window, win);
    }
}

// Sends the client message a window manager sends when the user closes a window, over an X
// connection of the test's own.
TEST_F(WindowTest, CloseRequestIsAWindowEvent)
{
    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr);
    XEvent ev = {};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = wid;
    ev.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    // Format 32 means the data is read as the longs in data.l; the first names the protocol, the
    // second is the time.
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    // With an empty event mask X delivers the event to the client that created the window, which
    // is how it reaches the program under test.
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
#endif

// Resizes through the geometry option and waits for the change to come back as an event.
TEST_F(WindowTest, SizeChangeIsAWindowEvent)
{
    wm_conf_t geo = {0, 100, 100, 400, 300};
    wmOptions(win, WM_OPT_GEOMETRY, reinterpret_cast<intptr_t>(&geo));
    // The size is part of the condition because a change event may come earlier for the new
    // position alone.
    ASSERT_TRUE(pumpUntil([] {
        for (const wm_event_t& e : events)
            if (e.type == WM_EVENT_WINDOW && e.conf.action == WM_CONF_CHANGED && e.conf.width == 400 &&
                e.conf.height == 300)
                return true;
        return false;
    }));
    EXPECT_EQ(wmOptions(win, WM_OPT_WIDTH, 0), 400);
    EXPECT_EQ(wmOptions(win, WM_OPT_HEIGHT, 0), 300);
    // Then a smaller size, this time watched through the record, which must follow the window
    // without being asked.
    geo = {0, 100, 100, 320, 240};
    wmOptions(win, WM_OPT_GEOMETRY, reinterpret_cast<intptr_t>(&geo));
    EXPECT_TRUE(pumpUntil([this] { return win->width == 320 && win->height == 240; }));
}

#ifndef _WIN32
// Two key events are put into SDL's queue, one for a window the library does not own. The pump
// must take its own and leave the other for the rest of the program.
TEST_F(WindowTest, EventsOfOtherWindowsStayInTheQueue)
{
    SDL_Window* other = SDL_CreateWindow("other", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
    ASSERT_NE(other, nullptr);
    SDL_Event key = {};
    key.type = SDL_KEYDOWN;
    key.key.windowID = SDL_GetWindowID(other);
    key.key.keysym.sym = SDLK_x;
    key.key.keysym.scancode = SDL_SCANCODE_X;
    // Pushed first, so the pump has to get past the foreign event to find the one behind it.
    ASSERT_EQ(SDL_PushEvent(&key), 1);
    SDL_Event mine = key;
    mine.key.windowID = SDL_GetWindowID(static_cast<SDL_Window*>(win->handle));
    mine.key.keysym.sym = SDLK_ESCAPE;
    mine.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    ASSERT_EQ(SDL_PushEvent(&mine), 1);
    wmPumpMessages();
    std::vector<wm_event_t> k = ofType(WM_EVENT_KEY);
    // Just the escape key, code 1, may have been delivered; a second event would be the X key of
    // the other window.
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].key.code, 1);
    bool found = false;
    SDL_Event e;
    // Empties the queue and looks for the foreign event, which must still be there with its window
    // and key unchanged.
    while (SDL_PollEvent(&e))
        if (e.type == SDL_KEYDOWN && e.key.windowID == SDL_GetWindowID(other) && e.key.keysym.sym == SDLK_x)
            found = true;
    EXPECT_TRUE(found);
    SDL_DestroyWindow(other);
}
#endif

// Destroying a shown window tells its callback about the close while the call is still running, so
// the test does not pump afterwards.
TEST_F(WindowTest, DestroyDeliversOneMoreCloseEvent)
{
    wm_window_t* w = wmNewWindow(600, 100, 32, 32);
    ASSERT_NE(w, nullptr);
    // The callback belongs to a window, so the new one needs its own registration.
    wmOptions(w, WM_OPT_CALLBACK, reinterpret_cast<intptr_t>(&collect));
    ASSERT_EQ(wmShowWindow(w), 0);
    wmPumpMessages();
    // Showing the window may have sent events of its own, which must not be counted with those of
    // the destroy call.
    events.clear();
    ASSERT_EQ(wmDestroyWindow(w), 0);
    /* Hiding it first may tell of its changed place (Win32); the close comes last, once. */
    ASSERT_FALSE(events.empty());
    int closes = 0;
    for (const wm_event_t& e : events) {
        EXPECT_EQ(e.type, WM_EVENT_WINDOW);
        EXPECT_EQ(e.window, w);
        // The comparison adds 1 for a close and 0 for any other action.
        closes += e.conf.action == WM_CONF_CLOSE;
    }
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(events.back().conf.action, WM_CONF_CLOSE);
    ASSERT_EQ(wmMakeCurrent(win), 1);
}

#ifndef _WIN32
TEST_F(WindowTest, CreationFailures)
{
    /* No native window of that size: 3005. */
    wm_window_t* huge = wmNewWindow(0, 0, 100000, 100000);
    // Making the record succeeds at any size. The native window is created when it is shown, so
    // that is where the failure appears.
    ASSERT_NE(huge, nullptr);
    EXPECT_EQ(wmShowWindow(huge), -1);
    EXPECT_EQ(errGetLastError(), WM_ERR_CREATE);
    // No handle is left behind, and the record can still be destroyed as usual.
    EXPECT_EQ(huge->handle, nullptr);
    EXPECT_EQ(wmDestroyWindow(huge), 0);

    /* A context the driver cannot make: 3001 and its log line. */
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 9);
    // SDL keeps these attributes for the whole process and uses them for the next context, so
    // asking for version 9.9 makes the coming creation fail.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 9);
    wm_window_t* w = wmNewWindow(700, 100, 32, 32);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(wmShowWindow(w), -1);
    EXPECT_EQ(errGetLastError(), WM_ERR_GL);
    EXPECT_TRUE(wmtest::logHasLineEnding("]error in GL context creating."));
    // Without this reset every context made later in the process would be asked for with version
    // 9.9 and fail too.
    SDL_GL_ResetAttributes();
    EXPECT_EQ(wmDestroyWindow(w), 0);
    ASSERT_EQ(wmMakeCurrent(win), 1);
}
#endif

#ifdef _WIN32
/* Each virtual key, pressed and released through the window procedure, gives its table
 * code; keys the table does not list give 0. */
TEST_F(WindowTest, KeyMessagesGiveTheTableCodes)
{
    // A virtual key, the code expected, and whether it is posted as a system key message.
    struct Key {
        WPARAM vk;
        int32_t code;
        bool sys; /* a key of the system's menu (Alt) */
    };
    // VK_LSHIFT and VK_RSHIFT give 75 and 87 here because they are posted as they are; typed on a
    // keyboard they arrive as VK_SHIFT, with 106.
    const Key keys[] = {
        {VK_ESCAPE, 1, false},      {VK_F1, 2, false},         {VK_F12, 13, false},      {VK_SCROLL, 15, false},
        {VK_PAUSE, 16, false},      {VK_OEM_3, 17, false},     {'1', 18, false},         {'9', 26, false},
        {'0', 27, false},           {VK_OEM_MINUS, 28, false}, {VK_OEM_PLUS, 29, false}, {VK_BACK, 30, false},
        {VK_INSERT, 31, false},     {VK_HOME, 32, false},      {VK_PRIOR, 33, false},    {VK_NUMLOCK, 34, false},
        {VK_DIVIDE, 35, false},     {VK_MULTIPLY, 36, false},  {VK_SUBTRACT, 37, false}, {VK_TAB, 38, false},
        {'Q', 39, false},           {'P', 48, false},          {VK_OEM_4, 49, false},    {VK_OEM_6, 50, false},
        {VK_RETURN, 51, false},     {VK_DELETE, 52, false},    {VK_END, 53, false},      {VK_NEXT, 54, false},
        {VK_NUMPAD7, 55, false},    {VK_NUMPAD9, 57, false},   {VK_ADD, 58, false},      {VK_CAPITAL, 59, false},
        {'A', 60, false},           {'L', 68, false},          {VK_OEM_1, 69, false},    {VK_OEM_7, 70, false},
        {VK_OEM_102, 71, false},    {VK_NUMPAD4, 72, false},   {VK_NUMPAD6, 74, false},  {VK_LSHIFT, 75, false},
        {VK_OEM_5, 76, false},      {'Z', 77, false},          {'M', 83, false},         {VK_OEM_COMMA, 84, false},
        {VK_OEM_PERIOD, 85, false}, {VK_OEM_2, 86, false},     {VK_RSHIFT, 87, false},   {VK_UP, 88, false},
        {VK_NUMPAD1, 89, false},    {VK_NUMPAD3, 91, false},   {VK_SPACE, 95, false},    {VK_LEFT, 98, false},
        {VK_DOWN, 99, false},       {VK_RIGHT, 100, false},    {VK_NUMPAD0, 101, false}, {VK_DECIMAL, 102, false},
        {VK_SHIFT, 106, false},     {VK_CONTROL, 107, false},  {VK_LWIN, 108, false},    {VK_RWIN, 108, false},
        {VK_MENU, 109, true},       {VK_F4, 5, true},          {VK_SNAPSHOT, 0, false},  {VK_APPS, 0, false},
        {VK_F13, 0, false},
    };
    HWND h = wmtest::hwnd(win);
    for (const Key& k : keys) {
        // With Alt held Windows sends the WM_SYSKEY messages instead of the plain ones, hence the
        // two forms. The 1 is the repeat count.
        ASSERT_TRUE(PostMessageW(h, k.sys ? WM_SYSKEYDOWN : WM_KEYDOWN, k.vk, 1));
        // The two top bits say that the key was down before and is now being released, as in a
        // real key-up message.
        ASSERT_TRUE(PostMessageW(h, k.sys ? WM_SYSKEYUP : WM_KEYUP, k.vk, static_cast<LPARAM>(0xC0000001u)));
    }
    const size_t want = 2 * (sizeof keys / sizeof keys[0]);
    ASSERT_TRUE(pumpUntil([&] { return ofType(WM_EVENT_KEY).size() >= want; })) << ofType(WM_EVENT_KEY).size();
    std::vector<wm_event_t> k = ofType(WM_EVENT_KEY);
    ASSERT_EQ(k.size(), want);
    // Posted messages keep their order, so each key again takes two neighbouring places, press
    // then release.
    for (size_t i = 0; i < sizeof keys / sizeof keys[0]; i++) {
        EXPECT_EQ(k[2 * i].key.action, WM_KEY_PRESSED) << keys[i].vk;
        EXPECT_EQ(k[2 * i].key.code, keys[i].code) << keys[i].vk;
        EXPECT_EQ(k[2 * i + 1].key.action, WM_KEY_RELEASED) << keys[i].vk;
        EXPECT_EQ(k[2 * i + 1].key.code, keys[i].code) << keys[i].vk;
        EXPECT_EQ(k[2 * i].key.reserved, 0);
        EXPECT_EQ(k[2 * i].window, win);
    }
    /* Alt+F4 is a key like any other: nothing asked the window to close. */
    EXPECT_TRUE(ofType(WM_EVENT_WINDOW).empty() || ofType(WM_EVENT_WINDOW).back().conf.action != WM_CONF_CLOSE);
    EXPECT_TRUE(IsWindow(h));
}

/* Keys typed through the system's input (SendInput) reach the focused window as key
 * messages of their virtual key: the left shift key as the generic shift key. */
TEST_F(WindowTest, TypedKeysArriveAsKeyEvents)
{
    HWND h = wmtest::hwnd(win);
    // SendInput addresses no window: its keys go to the one with the focus, so the test claims the
    // focus first.
    SetForegroundWindow(h);
    SetFocus(h);
    wmPumpMessages();
    events.clear();
    struct Key {
        WORD vk;
        int32_t code;
    };
    const Key keys[] = {{VK_ESCAPE, 1}, {'A', 60}, {VK_F1, 2}, {VK_SPACE, 95}, {VK_RETURN, 51}, {VK_LSHIFT, 106}};
    // A press and a release for each of the six keys, twelve entries in all.
    std::vector<INPUT> input;
    for (const Key& k : keys)
        for (DWORD flags : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}}) {
            INPUT in = {};
            in.type = INPUT_KEYBOARD;
            in.ki.wVk = k.vk;
            in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(k.vk, MAPVK_VK_TO_VSC));
            in.ki.dwFlags = flags;
            input.push_back(in);
        }
    // One call for the whole list, so no other input can slip in between. The return value is the
    // number of events inserted, and fewer would mean that some were blocked.
    ASSERT_EQ(SendInput(static_cast<UINT>(input.size()), input.data(), sizeof(INPUT)), input.size());
    const size_t want = input.size();
    ASSERT_TRUE(pumpUntil([&] { return ofType(WM_EVENT_KEY).size() >= want; })) << ofType(WM_EVENT_KEY).size();
    std::vector<wm_event_t> k = ofType(WM_EVENT_KEY);
    ASSERT_EQ(k.size(), want);
    for (size_t i = 0; i < sizeof keys / sizeof keys[0]; i++) {
        EXPECT_EQ(k[2 * i].key.action, WM_KEY_PRESSED) << i;
        EXPECT_EQ(k[2 * i].key.code, keys[i].code) << i;
        EXPECT_EQ(k[2 * i + 1].key.action, WM_KEY_RELEASED) << i;
        EXPECT_EQ(k[2 * i + 1].key.code, keys[i].code) << i;
    }
}

TEST_F(WindowTest, MouseMessagesGiveMouseEvents)
{
    HWND h = wmtest::hwnd(win);
    // The last position of the process, from which the first delta below is measured.
    const int priorX = lastMouseX, priorY = lastMouseY;
    PostMessageW(h, WM_MOUSEMOVE, 0, MAKELPARAM(10, 20));
    PostMessageW(h, WM_MOUSEMOVE, 0, MAKELPARAM(15, 18));
    ASSERT_TRUE(pumpUntil([] { return ofType(WM_EVENT_MOUSE).size() >= 2; }));
    std::vector<wm_event_t> moves = ofType(WM_EVENT_MOUSE);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].mouse.x, 10);
    EXPECT_EQ(moves[0].mouse.y, 20);
    EXPECT_EQ(moves[0].mouse.dx, 10 - priorX);
    EXPECT_EQ(moves[0].mouse.dy, 20 - priorY);
    EXPECT_EQ(moves[1].mouse.action, WM_MOUSE_MOVE);
    EXPECT_EQ(moves[1].mouse.dx, 5);
    EXPECT_EQ(moves[1].mouse.dy, -2);
    EXPECT_EQ(moves[1].window, win);

    // The two messages of a button, the actions they must become, and the field of wm_mouse_t that
    // holds its state.
    struct Click {
        UINT down, up;
        int32_t downAction, upAction;
        int32_t wm_mouse_t::*held;
    };
    const Click clicks[] = {
        {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSE_LEFT_DOWN, WM_MOUSE_LEFT_UP, &wm_mouse_t::left},
        {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_MOUSE_RIGHT_DOWN, WM_MOUSE_RIGHT_UP, &wm_mouse_t::right},
        {WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MOUSE_MIDDLE_DOWN, WM_MOUSE_MIDDLE_UP, &wm_mouse_t::middle},
    };
    for (const Click& c : clicks) {
        events.clear();
        // The key state in wParam is left at 0, yet the press must report the button as held, so
        // that flag has to follow from the message itself.
        PostMessageW(h, c.down, 0, MAKELPARAM(15, 18));
        PostMessageW(h, c.up, 0, MAKELPARAM(15, 18));
        ASSERT_TRUE(pumpUntil([] { return ofType(WM_EVENT_MOUSE).size() >= 2; })) << c.down;
        std::vector<wm_event_t> b = ofType(WM_EVENT_MOUSE);
        ASSERT_EQ(b.size(), 2u);
        EXPECT_EQ(b[0].mouse.action, c.downAction);
        EXPECT_EQ(b[1].mouse.action, c.upAction);
        // The member pointer selects left, right or middle, so one loop body checks all three
        // buttons.
        EXPECT_EQ(b[0].mouse.*c.held, 1);
        EXPECT_EQ(b[1].mouse.*c.held, 0);
        EXPECT_EQ(b[0].mouse.x, 15);
        EXPECT_EQ(b[0].mouse.y, 18);
        EXPECT_EQ(b[0].mouse.dx, 0);
        EXPECT_EQ(b[0].mouse.dy, 0);
    }

    /* The wheel: away from the user is up, towards or none is down; its screen position
     * as it comes. The packed position: x unsigned, y signed. */
    struct Wheel {
        short delta;
        int32_t up, down;
    };
    // The sign alone decides: 120 is up, -120 is down, and 0 counts as down as well.
    for (const Wheel& w : {Wheel{WHEEL_DELTA, 1, 0}, Wheel{-WHEEL_DELTA, 0, 1}, Wheel{0, 0, 1}}) {
        events.clear();
        // The delta travels in the high word of wParam. The position is in screen coordinates and
        // must come out as 700 and 400, not converted to the window's own.
        PostMessageW(h, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(w.delta)), MAKELPARAM(700, 400));
        ASSERT_TRUE(pumpUntil([] { return !ofType(WM_EVENT_MOUSE).empty(); }));
        const wm_event_t e = ofType(WM_EVENT_MOUSE).front();
        EXPECT_EQ(e.mouse.action, WM_MOUSE_MOVE);
        EXPECT_EQ(e.mouse.wheelUp, w.up) << w.delta;
        EXPECT_EQ(e.mouse.wheelDown, w.down) << w.delta;
        EXPECT_EQ(e.mouse.x, 700);
        EXPECT_EQ(e.mouse.y, 400);
    }
    events.clear();
    // In the packed position -1 becomes the low word 0xFFFF, read unsigned as 65535, while the
    // high word is read signed and stays -5.
    PostMessageW(h, WM_MOUSEMOVE, 0, MAKELPARAM(-1, -5));
    ASSERT_TRUE(pumpUntil([] { return !ofType(WM_EVENT_MOUSE).empty(); }));
    EXPECT_EQ(ofType(WM_EVENT_MOUSE).front().mouse.x, 65535);
    EXPECT_EQ(ofType(WM_EVENT_MOUSE).front().mouse.y, -5);
}

/* The system's close command becomes a close request, which closes nothing. */
TEST_F(WindowTest, CloseRequestIsAWindowEvent)
{
    HWND h = wmtest::hwnd(win);
    // Left to the default handling, this command would end in the window being destroyed, so the
    // checks below show that it was taken over.
    ASSERT_TRUE(PostMessageW(h, WM_SYSCOMMAND, SC_CLOSE, 0));
    ASSERT_TRUE(pumpUntil([] { return !ofType(WM_EVENT_WINDOW).empty(); }));
    const wm_event_t e = ofType(WM_EVENT_WINDOW).front();
    EXPECT_EQ(e.conf.action, WM_CONF_CLOSE);
    EXPECT_EQ(e.window, win);
    EXPECT_TRUE(IsWindow(h));
    EXPECT_TRUE(IsWindowVisible(h));
}

// Counts the one message otherProc looks for; the test sets it to 0 before posting.
int otherMessages = 0;
// Counts the private message and passes everything on to the default procedure, so the window
// otherwise behaves normally.
LRESULT CALLBACK otherProc(HWND h, UINT m, WPARAM w, LPARAM l)
{
    if (m == WM_USER + 7)
        otherMessages++;
    return DefWindowProcW(h, m, w, l);
}

/* Windows of another class keep their messages: the pump hands them to their own procedure. */
TEST_F(WindowTest, MessagesOfOtherWindowsGoToTheirOwnProcedure)
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = otherProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"wm_test_other";
    RegisterClassW(&wc);
    HWND other =
        CreateWindowExW(0, L"wm_test_other", L"other", WS_POPUP, 0, 0, 16, 16, nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(other, nullptr);
    otherMessages = 0;
    PostMessageW(other, WM_USER + 7, 0, 0);
    // This escape key belongs to the other window and must not show up among the events.
    PostMessageW(other, WM_KEYDOWN, VK_ESCAPE, 1);
    PostMessageW(wmtest::hwnd(win), WM_KEYDOWN, 'X', 1);
    // Waits for both sides: the private message in its own procedure and the key of the main
    // window in events.
    ASSERT_TRUE(pumpUntil([] { return otherMessages == 1 && !ofType(WM_EVENT_KEY).empty(); }));
    std::vector<wm_event_t> k = ofType(WM_EVENT_KEY);
    // One key event with code 78, that of X; the escape key of the other window would have added
    // one with code 1.
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].key.code, 78);
    EXPECT_EQ(k[0].window, win);
    DestroyWindow(other);
}

/* A window whose pixel format is already set cannot take another one: the context is
 * not made and the log says why. */
TEST_F(WindowTest, PixelFormatThatCannotBeSet)
{
    wm_window_t* w = wmNewWindow(700, 100, 32, 32);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(wmShowWindow(w), 0);
    // Kept to show later that the second attempt chose another format.
    const int32_t first = w->pixelFormat;
    EXPECT_GT(first, 0);
    EXPECT_EQ(w->pixelFormatSet, 1);
    // Removes the context but keeps the window. Windows lets the pixel format of a window be set
    // once, so the next creation meets one already in place.
    wglContextDestroy(w);
    // Asking for no double buffer and no alpha makes the search settle on a different format; the
    // same one again would not provoke the error.
    w->pfd.doubleBuffer = 0;
    w->pfd.alphaBits = 0;
    // Here 1 stands for failure, as the log line below confirms, unlike wmMakeCurrent, where it
    // means success.
    EXPECT_EQ(wglContextCreate(w), 1);
    EXPECT_NE(w->pixelFormat, first);
    EXPECT_TRUE(wmtest::logHasLineEnding("]error in pixel format setting."));
    EXPECT_EQ(wmDestroyWindow(w), 0);
    ASSERT_EQ(wmMakeCurrent(win), 1);
}
#endif

} // namespace
