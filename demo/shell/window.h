// Demo window and clock: the borderless "oru" window with its GL context, the message
// pump and the 16:9 letterbox viewport.
#pragma once

#include <cstdint>
#include <string>

#include "demo/core/exit.h" // DemoExit

// How the demo takes the screen.
struct DemoScreen {
    int32_t demoFullscreen = 1;   // 1: switch the display to W x H; 0: plain window
    int32_t demoWidth = 1024;     // W
    int32_t demoHeight = 576;     // H
    bool demoDesktopSize = false; // full screen at the desktop's mode instead of switching to W x H
    bool demoVsync = true;        // swap with the retrace wait
    int32_t demoDisplay = 0;      // display the window goes to, 0 the first
    int32_t viewHeight = 0;       // height of the letterbox viewport
    // Set by the bench: frames are drawn inside a samples-passed query, which the
    // renderer compiles into its code, so the preparation draws inside one too.
    bool demoCountSamples = false;
};
DemoScreen& demoScreen(void);

// The demo's clock: what the frame loop, the timeline, the controls, the sync and the
// capture read and move.
struct DemoClock {
    uint32_t now = 0;       // demo time of the current frame, ms
    uint32_t clockBase = 0; // timer value that is demo time 0
    uint8_t demoQuit = 0;   // quit flag
};
DemoClock& demoClock(void);

// Letterbox rule: W / 16 * 9 rounded to nearest (ties to even), and the row of the
// viewport's bottom edge, (H - height) div 2 (negative for modes wider than 16:9).
int32_t LetterboxHeight(int32_t width);
int32_t LetterboxOffset(int32_t height, int32_t viewportHeight);

// Pixel size of the window's drawable: W x H unless a fullscreen switch could not give
// that mode (then the size obtained) or the display scales (HiDPI).
int32_t DemoDrawableWidth(void);
int32_t DemoDrawableHeight(void);

// Recomputes viewHeight and sets glViewport to the letterbox inside the drawable.
void SetLetterboxViewport(void);

bool CreateDemoWindow(void);
void CloseDemoWindow(void);
// Presents the back buffer, then handles every waiting event; returns the quit flag.
uint8_t PumpMessages(void);
// Handles every waiting event without presenting; returns the quit flag.
uint8_t PollMessages(void);
// Key codes the handler below receives, the same on every system (SDL's numbers):
// printable keys are their lower-case character.
constexpr int32_t DEMO_KEY_RETURN = '\r';
constexpr int32_t DEMO_KEY_ESCAPE = 27;
constexpr int32_t DEMO_KEY_SPACE = ' ';
constexpr int32_t DEMO_KEY_F1 = 0x4000003A; // F2 ... F12 follow
constexpr int32_t DEMO_KEY_HOME = 0x4000004A;
constexpr int32_t DEMO_KEY_PAGEUP = 0x4000004B;
constexpr int32_t DEMO_KEY_END = 0x4000004D;
constexpr int32_t DEMO_KEY_PAGEDOWN = 0x4000004E;
constexpr int32_t DEMO_KEY_RIGHT = 0x4000004F;
constexpr int32_t DEMO_KEY_LEFT = 0x40000050;
constexpr int32_t DEMO_KEY_DOWN = 0x40000051;
constexpr int32_t DEMO_KEY_UP = 0x40000052;
// Key presses other than Escape go to this handler (the playback controls); none: ignored.
// The return value tells whether the key was taken.
using DemoKeyHandler = bool (*)(int32_t key, bool repeat);
void DemoSetKeyHandler(DemoKeyHandler handler);
// The system's window (SDL_Window*; HWND on Windows), none when closed.
void* DemoWindowHandle(void);
// The window's title, UTF-8; nothing happens while there is no window.
void DemoSetWindowTitle(const char* title);
// A key's name as a viewer reads it ("Space", "Left", "L"), for messages.
std::string DemoKeyName(int32_t key);
