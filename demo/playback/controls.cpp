// Playback controls: the keys move the demo clock (its origin), the parts' own clocks and
// the music together; a pause holds the clock and redraws the same frame; the status
// line is text drawn by the shell into a texture over the finished frame.
#include "demo/playback/controls.h"

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/sys.h"
#include "demo/playback/avsync.h"
#include "demo/playback/parts.h"
#include "demo/playback/timeline.h"
#include "demo/shell/screenpixels.h"
#include "demo/shell/text.h"
#include "demo/shell/window.h"
#include "demo/visuals/assets.h"
#include "demo/visuals/overlay.h"
#include "demo/visuals/random.h"
#include "demo/visuals/stream.h"
#include "sound/fss.h"
#include "wm/gl.h"

namespace {
using Clock = std::chrono::steady_clock;
// The controls' state.
struct {
    bool keysOn = false;
    bool loopAll = false;
    bool running = false; // the frame loop has begun
    uint32_t current = 0; // demo time of the frame being shown
    bool paused = false;
    uint32_t frameRandom = 0; // the random sequence where the held frame began
    bool musicPaused = false; // the pause reached the music
    bool musicBehind = false; // seeks while paused: the music follows on resume
    int32_t loopPart = -1;    // part repeated by L, -1 none
    bool landing = false;     // a seek whose first frame is not drawn yet
    bool statusShown = false;
    Clock::time_point rateStart; // the frame rate: frames counted since rateStart
    int32_t rateFrames = 0;
    double frameRate = 0;
    TextFontRef statusFont = nullptr; // the status line
    bool fontTried = false;
    GLuint statusTexture = 0;
    int statusWidth = 0, statusHeight = 0;
    std::string statusText;
} ctl;

const uint32_t timelineEnd = Timeline[TIMELINE_PARTS - 1].endMs;

// What the viewer should hear about (limits, refusals): the log and standard error.
SYS_PRINTF_LIKE(1, 2) void note(const char* fmt, ...)
{
    char text[256];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    SYS_LOG(2, "[ombrl]", "%s\n", text);
    std::fprintf(stderr, "ombrel: %s\n", text);
}

void seekTo(uint32_t target)
{
    demoClock().clockBase = SYS_TimerGet() - target;
    ctl.current = target;
    TimelineSeek(target);
    if (ctl.loopPart >= 0)
        ctl.loopPart = TimelinePartAt(target); // the part loop follows the viewer
    if (ctl.paused) {
        ctl.musicBehind = true;
    } else if (demoAssets().demoMusic) {
        FSS_JumpMusicTime(demoAssets().demoMusic, static_cast<int32_t>(target < timelineEnd ? target : timelineEnd));
        AvSyncAlign(target);
    }
    ctl.landing = true;
}

bool musicEnded()
{
    return !demoAssets().demoMusic || FSS_GetMusicState(demoAssets().demoMusic) == FSS_MUSIC_FINISHED;
}

void togglePause()
{
    if (!ctl.paused) {
        ctl.paused = true;
        ctl.musicPaused = !musicEnded();
        if (ctl.musicPaused)
            FSS_PauseMusic(demoAssets().demoMusic);
        SYS_LOG(2, "[ombrl]", "paused at %u ms: stream frame %d\n", ctl.current, streamState().lastFrame);
        return;
    }
    ctl.paused = false;
    demoClock().clockBase = SYS_TimerGet() - ctl.current;
    if (ctl.musicBehind && demoAssets().demoMusic)
        FSS_JumpMusicTime(demoAssets().demoMusic,
                          static_cast<int32_t>(ctl.current < timelineEnd ? ctl.current : timelineEnd));
    if (ctl.musicPaused)
        FSS_PauseMusic(demoAssets().demoMusic);
    if (ctl.musicBehind || ctl.musicPaused)
        AvSyncAlign(ctl.current);
    ctl.musicBehind = ctl.musicPaused = false;
    SYS_LOG(2, "[ombrl]", "resumed at %u ms\n", ctl.current);
}

void seekBy(int32_t delta)
{
    const uint32_t target = ControlsSeekTarget(ctl.current, delta);
    if (delta < 0 && ctl.current < static_cast<uint32_t>(-delta))
        note("seek before the start: playing from 0");
    else if (target >= timelineEnd)
        note("seek past the end (%u ms): the demo %s", target, ctl.loopAll ? "starts again" : "ends");
    seekTo(target);
}

void jumpPart(bool forward)
{
    const int32_t part = TimelinePartAt(ctl.current);
    if (!forward && part == 0)
        note("no part before part 1: back to its start");
    if (forward && part == TIMELINE_PARTS - 1)
        note("no part after part %d: the demo %s", TIMELINE_PARTS, ctl.loopAll ? "starts again" : "ends");
    seekTo(forward ? ControlsNextPart(ctl.current) : ControlsPreviousPart(ctl.current));
}

void toggleLoopPart()
{
    if (ctl.loopPart >= 0) {
        ctl.loopPart = -1;
        SYS_LOG(2, "[ombrl]", "part loop off\n");
        return;
    }
    ctl.loopPart = TimelinePartAt(ctl.current);
    if (ctl.loopPart >= 0)
        SYS_LOG(2, "[ombrl]", "part loop on: part %d (%u to %u ms)\n", ctl.loopPart + 1, Timeline[ctl.loopPart].startMs,
                Timeline[ctl.loopPart].endMs);
}

// ---- frame rate ---------------------------------------------------------------------------

void countFrame()
{
    const Clock::time_point t = Clock::now();
    if (ctl.rateFrames++ == 0) {
        ctl.rateStart = t;
        return;
    }
    const double seconds = std::chrono::duration<double>(t - ctl.rateStart).count();
    if (seconds >= 1.0) {
        ctl.frameRate = (ctl.rateFrames - 1) / seconds;
        ctl.rateFrames = 1;
        ctl.rateStart = t;
    }
}

// ---- status line --------------------------------------------------------------------------

TextFontRef openStatusFont(int size)
{
    const TextFont found = TextOpenFont("DejaVu Sans Mono", size, nullptr);
    if (!found.matched.empty())
        SYS_LOG(2, "[ombrl]", "status line font: %s%s\n", found.matched.c_str(),
                found.matchError.empty() ? "" : " (does not open)");
    if (!found.fallback.empty())
        SYS_LOG(2, "[ombrl]", "status line font: %s\n", found.fallback.c_str());
    return found.font;
}

// The text into the texture (white on transparent); false when there is no font.
bool renderStatus(const std::string& text)
{
    if (!ctl.fontTried) {
        ctl.fontTried = true;
        ctl.statusFont = openStatusFont(DemoDrawableHeight() / 36 > 12 ? DemoDrawableHeight() / 36 : 12);
        if (!ctl.statusFont)
            note("no font for the status line: it is shown in the window title");
    }
    if (!ctl.statusFont)
        return false;
    if (text == ctl.statusText && ctl.statusTexture)
        return true;
    if (!TextToTexture(ctl.statusFont, text.c_str(), TextColour{255, 255, 255, 255}, 0, &ctl.statusTexture,
                       &ctl.statusWidth, &ctl.statusHeight))
        return false;
    ctl.statusText = text;
    return true;
}

// Drawn in window pixels at the bottom left of the picture, with the fixed pipeline; the
// frame's GL state (program, units, blending, matrices) is put back afterwards.
void drawStatus(const std::string& text)
{
    if (!renderStatus(text)) {
        DemoSetWindowTitle(("oru  " + text).c_str());
        return;
    }
    const int32_t w = DemoDrawableWidth(), h = DemoDrawableHeight();
    const int32_t bottom = LetterboxOffset(h, LetterboxHeight(w));
    ScreenPixelsBegin(0, 0, w, h);
    const float x0 = 8, y0 = static_cast<float>((bottom > 0 ? bottom : 0) + 8);
    glColor4f(0, 0, 0, 0.6f);
    ScreenQuad(x0 - 4, y0 - 2, x0 + ctl.statusWidth + 4, y0 + ctl.statusHeight + 2, 0);
    glColor4f(1, 1, 1, 1);
    ScreenQuad(x0, y0, x0 + ctl.statusWidth, y0 + ctl.statusHeight, ctl.statusTexture);
    ScreenPixelsEnd();
}

std::string statusLine(uint32_t time)
{
    const int32_t part = TimelinePartAt(time);
    char text[128];
    std::snprintf(text, sizeof text, "%02u:%02u.%u  part %d/%d  %.1f fps%s%s%s", time / 60000, time / 1000 % 60,
                  time / 100 % 10, part + 1, TIMELINE_PARTS, ctl.frameRate, ctl.paused ? "  paused" : "",
                  ctl.loopPart >= 0 ? "  loop part" : "", ctl.loopAll ? "  loop" : "");
    return text;
}
} // namespace

// ---- decisions ----------------------------------------------------------------------------

uint32_t ControlsSeekTarget(uint32_t time, int32_t deltaMs)
{
    const int64_t t = static_cast<int64_t>(time) + deltaMs;
    if (t < 0)
        return 0;
    return t > timelineEnd ? timelineEnd : static_cast<uint32_t>(t);
}

uint32_t ControlsPreviousPart(uint32_t time)
{
    const int32_t part = TimelinePartAt(time);
    if (part < 0)
        return Timeline[TIMELINE_PARTS - 1].startMs;
    return Timeline[part > 0 ? part - 1 : 0].startMs;
}

uint32_t ControlsNextPart(uint32_t time)
{
    const int32_t part = TimelinePartAt(time);
    return part < 0 || part + 1 >= TIMELINE_PARTS ? timelineEnd : Timeline[part + 1].startMs;
}

// ---- hooks --------------------------------------------------------------------------------

void ControlsSetup(bool keys, bool loop)
{
    ctl.keysOn = keys;
    ctl.loopAll = loop;
    if (keys || loop)
        SYS_LOG(2, "[ombrl]", "playback controls:%s%s\n", keys ? " keys" : "", loop ? " loop" : "");
}

void ControlsStart(void)
{
    ctl.running = true;
}

bool ControlsKey(int32_t key, bool repeat)
{
    if (!ctl.keysOn)
        return false;
    const bool ours = key == DEMO_KEY_SPACE || key == DEMO_KEY_LEFT || key == DEMO_KEY_RIGHT ||
                      key == DEMO_KEY_PAGEUP || key == DEMO_KEY_PAGEDOWN || key == 'l' || key == 'i';
    if (!ours)
        return false;
    if (!ctl.running) {
        if (!repeat)
            note("key %s ignored: the demo is still loading", DemoKeyName(key).c_str());
        return true;
    }
    // Held keys repeat the seeks only; a held Space, L or I acts once.
    if (repeat && key != DEMO_KEY_LEFT && key != DEMO_KEY_RIGHT)
        return true;
    switch (key) {
    case DEMO_KEY_SPACE: togglePause(); break;
    case DEMO_KEY_LEFT: seekBy(-CONTROLS_SEEK_MS); break;
    case DEMO_KEY_RIGHT: seekBy(CONTROLS_SEEK_MS); break;
    case DEMO_KEY_PAGEUP: jumpPart(false); break;
    case DEMO_KEY_PAGEDOWN: jumpPart(true); break;
    case 'l': toggleLoopPart(); break;
    case 'i':
        ctl.statusShown = !ctl.statusShown;
        SYS_LOG(2, "[ombrl]", "status line %s\n", ctl.statusShown ? "on" : "off");
        if (!ctl.statusShown && !ctl.statusFont)
            DemoSetWindowTitle("oru");
        break;
    }
    return true;
}

uint32_t ControlsFrameTime(uint32_t clockTime)
{
    if (!ctl.keysOn && !ctl.loopAll)
        return clockTime;
    if (ctl.paused) {
        // The same time and the same random draws: the held frame is drawn again as it was.
        demoRandomSeed(ctl.frameRandom);
        SYS_Sleep(10);
        return ctl.current;
    }
    if (ctl.landing) {
        demoClock().clockBase = SYS_TimerGet() - ctl.current; // the first frame after a seek shows its target itself
        if (AvSyncAligning())
            AvSyncAlign(ctl.current); // the hold counts from the frame that shows it
    } else
        ctl.current = clockTime;
    if (ctl.loopPart >= 0 && ctl.current >= Timeline[ctl.loopPart].endMs) {
        SYS_LOG(2, "[ombrl]", "part %d again\n", ctl.loopPart + 1);
        seekTo(Timeline[ctl.loopPart].startMs);
    }
    ctl.frameRandom = demoRandomState();
    return ctl.current;
}

bool ControlsAtEnd(uint32_t time)
{
    if (!ctl.loopAll)
        return false;
    SYS_LOG(2, "[ombrl]", "the end at %u ms: again from the start\n", time);
    seekTo(0);
    if (ctl.paused)
        ctl.frameRandom = demoRandomState();
    return true;
}

void ControlsAfterFrame(uint32_t time)
{
    if (!ctl.keysOn && !ctl.loopAll)
        return;
    countFrame();
    if (ctl.landing) {
        ctl.landing = false;
        SYS_LOG(2, "[ombrl]", "seek to %u ms: stream frame %d, part %d\n", time, streamState().lastFrame,
                TimelinePartAt(time) + 1);
    }
    if (ctl.statusShown)
        drawStatus(statusLine(time));
}
