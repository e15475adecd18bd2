// Part scripts: every part draws the stream frame through the effect program, the lit
// boxes and the overlays; a few add their own effects and interface-layer animations.
#include "demo/playback/parts.h"

#include <chrono>
#include <cmath>

#include "demo/core/loading.h"
#include "demo/visuals/assets.h"
#include "demo/visuals/fx.h"
#include "demo/visuals/overlay.h"
#include "demo/visuals/random.h"
#include "demo/visuals/stream.h"
#include "wm/gl.h"

namespace {
// Started flag and first frame's time of parts 2 to 19 (index = part number).
struct PartClock {
    // A flag of its own is needed because 0 is a valid first time and could not also mean "not
    // started".
    int32_t started;
    uint32_t firstTime;
};
// Indexed by part number, hence 20 entries for part 19. No render procedure here reads entries 0
// and 1, since part 1 uses the demo time directly.
PartClock partClocks[20];

// Latches the first `now` it sees for a part, so local time counts from the first frame drawn and
// not from the table's start: a first frame at 15016 gives 0, the next at 15033 gives 17.
// PartsStartClock sets the latch beforehand when a seek needs the true start.
uint32_t localTime(int part, uint32_t now)
{
    PartClock& c = partClocks[part];
    if (!c.started) {
        c.started = 1;
        c.firstTime = now;
    }
    return PartLocalTime(now, c.firstTime);
}

float flicker()
{
    // Takes one number from the random sequence, so adding or dropping a call changes the draws
    // that follow it.
    return PartFlicker(demoRandom(128));
}

void jitter()
{
    // Two statements fix the order of the draws; as arguments of one call, C++ would leave it
    // unspecified. The shift stays within 0 to 0.004 across and 0 to 0.002 down.
    const int32_t x = demoRandom(5); // drawn first
    const int32_t y = demoRandom(3);
    fxMove(static_cast<float>(x * 0.001L), static_cast<float>(y * 0.001L));
}

void stream(uint32_t now)
{
    StreamState& player = streamState();
    // A hold skips only the update: the part still goes on to call streamDraw.
    if (player.partStreamHold)
        return;
    // The timed path is kept apart because glFinish waits for the GL to complete its work, a stall
    // that ordinary frames must not pay for.
    if (!player.partStreamTiming) {
        streamUpdate(now);
        return;
    }
    const auto t0 = std::chrono::steady_clock::now();
    streamUpdate(now);
    glFinish(); // the upload counts too
    player.partStreamNs += static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - t0).count());
}

// Steps 6 to 8 of every part: the stream frame, the boxes, effect toggles closed.
void drawFrameAndBoxes(uint32_t now)
{
    // Callers set brightness, distortion and dreams before this point, because fxEndFrame closes
    // the toggles behind the boxes. Whatever is drawn later needs a block of its own or goes
    // without them.
    streamDraw();
    fxBoxes(static_cast<int32_t>(now), 0.0f, 1.0f);
    fxEndFrame();
}

// Steps 10 and 11: the old-TV overlay and one or two film-noise overlays.
void overlays(uint32_t now, int noiseCount)
{
    fxOldTvDraw(0, static_cast<float>(now));
    for (int i = 0; i < noiseCount; i++)
        fxNoiseDraw(static_cast<int32_t>(now), 0);
}

// Steps 1 to 3 of the recipe (parts 2 to 19): local time, the stream, toggles reset.
uint32_t beginPart(int part, uint32_t now)
{
    // Called even for parts that drop the result, so that their clocks start too.
    const uint32_t local = localTime(part, now);
    stream(now);
    fxResetToggles();
    return local;
}

// Opens a second effect block once the frame's own is closed, with fresh flicker and shift; this
// costs three random draws. The caller must close it with fxEndFrame.
void beginLayerBlock()
{
    fxResetToggles();
    fxBrSaCo(flicker(), 1.0f, 1.0f);
    jitter();
}

// The recipe of the parts without effects of their own.
void plainPart(int part, uint32_t now, int noiseCount)
{
    beginPart(part, now);
    fxBrSaCo(flicker(), 1.0f, 1.0f);
    drawFrameAndBoxes(now);
    overlays(now, noiseCount);
}

// The phase follows demo time, not the part's clock, so it does not restart with a part: at 15000
// with divisor 50 it is 300.
void distortH(uint32_t now, uint32_t divisor, float amplitude)
{
    fxDistortH(0, fxState().noiseTexture, PartPhase(now, divisor), amplitude);
}

void distortV(uint32_t now, uint32_t divisor, float amplitude)
{
    fxDistortV(0, fxState().noiseTexture, PartPhase(now, divisor), amplitude);
}
} // namespace

// ---- Decisions ---------------------------------------------------------------------------

uint32_t PartLocalTime(uint32_t now, uint32_t firstTime)
{
    // A `now` before the first time wraps instead of going negative: 100 - 200 becomes 4294967196,
    // which lies past every upper bound tested below.
    const int64_t d = static_cast<int64_t>(now) - static_cast<int64_t>(firstTime);
    return static_cast<uint32_t>(d);
}

// Never darkens: r = 0 gives 1.0, 64 gives 1.1 and 127 about 1.198.
float PartFlicker(int32_t r)
{
    return static_cast<float>(1.0L + r / 128.0L * 0.2L);
}
float PartStrongFlicker(int32_t r)
{
    return static_cast<float>(1.0L + r / 128.0L * 0.4L);
}
float PartPhase(uint32_t now, uint32_t divisor)
{
    // Dividing as floating point keeps the fraction, so the phase moves a little each millisecond:
    // 14010 / 50 is 280.2. The divisor must not be 0.
    return static_cast<float>(static_cast<long double>(now) / divisor);
}

bool Part1Distorts(uint32_t now)
{
    // Part 1 ends at 15000, so this covers its last second.
    return now > 14000;
}

bool Part1FadeIn(uint32_t now, int32_t* pos)
{
    // The position climbs from 0 to 999 (1999 / 2). On false `*pos` is left as it was, as in the
    // other procedures with an output.
    if (now >= 2000)
        return false;
    *pos = static_cast<int32_t>(now / 2);
    return true;
}

bool Part1Title(uint32_t now, float* pos)
{
    if (!(4000 < now && now < 7000))
        return false;
    // Half a sine wave: near 0 just after 4000, about 3 at 5500, near 0 again before 7000. As 3.14
    // is below pi, the position never turns negative.
    const long double t = static_cast<long double>(now) - 4000.0L;
    *pos = static_cast<float>(3.0L * std::sin(3.14L * t / 3000.0L));
    return true;
}

bool Part2Distorts(uint32_t local)
{
    // These starts are inclusive, unlike those of parts 3 and 4. The part's span is 5000 ms, so
    // the second window reaches to its end.
    return (1000 <= local && local < 2500) || (4000 <= local && local < 5000);
}

bool Part3Distorts(uint32_t local)
{
    return 1600 < local && local < 2100;
}
bool Part4Distorts(uint32_t local)
{
    return 500 < local && local < 1500;
}

bool Part8Distorts(uint32_t local, float* amplitude)
{
    // The amplitude grows from 0, so the effect sets in without a jump: 15500 gives 1.5, and
    // 15999, the last millisecond of the span, about 2.25.
    if (local < 14500)
        return false;
    *amplitude = static_cast<float>((static_cast<long double>(local) - 14500.0L) / 1000.0L * 1.5L);
    return true;
}

float Part13Dreams(uint32_t local)
{
    // Adding 1 keeps the first frame from dividing by 0. The value starts at -4978, turns positive
    // at 227, reaches 17 at 999 and levels off toward 22.
    return static_cast<float>(22.0L - 2000.0L / (static_cast<long double>(local) + 1.0L) * 2.5L);
}

float Part16Contrast(uint32_t local)
{
    // Starts at 201, falls to 2 by 199 and settles toward 1, the neutral value the other parts
    // pass.
    return static_cast<float>(1.0L + 200.0L / (static_cast<long double>(local) + 1.0L));
}

float Part16Dreams(uint32_t local)
{
    // Falls from 2012.5 at 0 to 14.5 at 999, then toward 12.5.
    return static_cast<float>(2000.0L / (static_cast<long double>(local) + 1.0L) + 12.5L);
}

bool Part18End(uint32_t local, float* pos)
{
    if (local >= 1000)
        return false;
    *pos = static_cast<float>(local);
    return true;
}

bool Part19Bye(uint32_t local, float* pos)
{
    // Holds the first position for half a second, then runs at half a unit per millisecond: 1500
    // gives 500 and 2499 gives 999.5.
    if (local < 500) {
        *pos = 0.0f;
        return true;
    }
    if (local < 2500) {
        *pos = static_cast<float>((static_cast<long double>(local) - 500.0L) / 2.0L);
        return true;
    }
    return false;
}

bool Part19MainTitle(uint32_t local, float* pos)
{
    // Dividing by 2.67 spreads the 2670 ms window over positions 0 to 1000: 5999 gives about
    // 999.6.
    if (!(3330 < local && local < 6000))
        return false;
    *pos = static_cast<float>((static_cast<long double>(local) - 3330.0L) / 2.67L);
    return true;
}

bool Part19Fade(uint32_t local, int32_t* pos)
{
    if (local <= 8000)
        return false;
    *pos = (10000 - static_cast<int32_t>(local)) / 2;
    return true;
}

// ---- Prepare procedures ----------------------------------------------------------------

void Part1Prepare(void)
{
    // DemoLoadingStep measures the bar in 23rds, so adding or removing a step in these procedures
    // moves the point where the bar ends.
    demoAssets().roadTexture = fxLoadTexture("ZirAdav.jpg");
    LoadingStep();
    DemoLoadAnim("title.ife");
    LoadingStep();
}

void Part18Prepare(void)
{
    DemoLoadAnim("end.ife");
    LoadingStep();
}

void Part19Prepare(void)
{
    DemoLoadAnim("bye.ife");
    LoadingStep();
    DemoLoadAnim("OmbrelMain5.ife");
    LoadingStep();
}

void PartEmptyPrepare(void) {}

void PartsReset(void)
{
    for (PartClock& c : partClocks)
        c = PartClock{0, 0};
}

void PartsStartClock(int32_t part, uint32_t startMs)
{
    // Numbers outside the array are ignored. With the flag already set, localTime keeps startMs
    // instead of latching the next frame.
    if (part >= 0 && part < static_cast<int32_t>(sizeof partClocks / sizeof partClocks[0]))
        partClocks[part] = PartClock{1, startMs};
}

// ---- Render procedures -----------------------------------------------------------------

void Part1Render(uint32_t now)
{
    stream(now);
    // Parts 2 to 19 make no such calls themselves.
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    fxResetToggles();
    fxBrSaCo(flicker(), 1.0f, 1.0f);
    if (Part1Distorts(now))
        distortH(now, 50, 2.0f);
    streamDraw();
    glEnable(GL_TEXTURE_2D);
    fxBoxes(static_cast<int32_t>(now), 0.0f, 1.0f);
    fxEndFrame();
    int32_t fade = 0;
    if (Part1FadeIn(now, &fade))
        fxBlackFadeDraw(fade);
    float title = 0;
    if (Part1Title(now, &title)) {
        beginLayerBlock();
        ifeDraw(&demoAssets().titleAnim, title);
        fxEndFrame();
    }
    overlays(now, 1);
}

// Parts 2 to 4: the recipe with a horizontal distortion during their own time windows.
static void distortedPart(int part, uint32_t now, bool (*distorts)(uint32_t local))
{
    const uint32_t local = beginPart(part, now);
    fxBrSaCo(flicker(), 1.0f, 1.0f);
    if (distorts(local))
        distortH(now, 50, 1.0f);
    drawFrameAndBoxes(now);
    overlays(now, 1);
}

void Part2Render(uint32_t now)
{
    distortedPart(2, now, Part2Distorts);
}
void Part3Render(uint32_t now)
{
    distortedPart(3, now, Part3Distorts);
}
void Part4Render(uint32_t now)
{
    distortedPart(4, now, Part4Distorts);
}

void Part5Render(uint32_t now)
{
    plainPart(5, now, 1);
}

void Part6Render(uint32_t now)
{
    beginPart(6, now);
    // One draw, just as flicker() takes, so the sequence advances equally.
    fxBrSaCo(PartStrongFlicker(demoRandom(128)), 1.0f, 1.0f);
    distortH(now, 100, 1.1f);
    drawFrameAndBoxes(now);
    overlays(now, 1);
}

void Part7Render(uint32_t now)
{
    plainPart(7, now, 2);
}

void Part8Render(uint32_t now)
{
    const uint32_t local = beginPart(8, now);
    fxBrSaCo(flicker(), 1.0f, 1.0f);
    float amplitude = 0;
    if (Part8Distorts(local, &amplitude))
        distortV(now, 50, amplitude);
    drawFrameAndBoxes(now);
    overlays(now, 1);
}

void Part9Render(uint32_t now)
{
    plainPart(9, now, 2);
}
void Part10Render(uint32_t now)
{
    plainPart(10, now, 1);
}
void Part11Render(uint32_t now)
{
    plainPart(11, now, 2);
}
void Part12Render(uint32_t now)
{
    plainPart(12, now, 1);
}

void Part13Render(uint32_t now)
{
    const uint32_t local = beginPart(13, now);
    fxBrSaCo(flicker(), 1.0f, 1.0f);
    fxDreams(Part13Dreams(local));
    drawFrameAndBoxes(now);
    overlays(now, 2);
}

void Part14Render(uint32_t now)
{
    beginPart(14, now);
    distortH(now, 100, 2.0f);
    fxBrSaCo(flicker(), 1.0f, 1.0f);
    drawFrameAndBoxes(now);
    overlays(now, 1);
}

void Part15Render(uint32_t now)
{
    beginPart(15, now);
    fxBrSaCo(flicker(), 1.0f, 1.0f);
    distortV(now, 200, 7.0f);
    drawFrameAndBoxes(now);
    overlays(now, 1);
}

void Part16Render(uint32_t now)
{
    const uint32_t local = beginPart(16, now);
    fxBrSaCo(flicker(), 1.0f, Part16Contrast(local));
    distortV(now, 100, 1.0f);
    fxDreams(Part16Dreams(local));
    drawFrameAndBoxes(now);
    overlays(now, 1);
    // Drawn last, over the overlays, at position 0 on every frame of the part.
    ifeDraw(&demoAssets().whiteFlashAnim, 0.0f);
}

void Part17Render(uint32_t now)
{
    plainPart(17, now, 1);
}

void Part18Render(uint32_t now)
{
    const uint32_t local = beginPart(18, now);
    fxBrSaCo(flicker(), 1.0f, 1.0f);
    drawFrameAndBoxes(now);
    float pos = 0;
    // The extra block, and with it three more random draws, exists only during the first second.
    if (Part18End(local, &pos)) {
        beginLayerBlock();
        ifeDraw(&demoAssets().endAnim, pos);
        fxEndFrame();
    }
    overlays(now, 1);
}

void Part19Render(uint32_t now)
{
    const uint32_t local = beginPart(19, now);
    fxBrSaCo(flicker(), 1.0f, 1.0f);
    drawFrameAndBoxes(now);
    // Opened on every frame, even between 2500 and 3330 when neither animation shows. The two
    // windows never overlap, so at most one is drawn.
    beginLayerBlock();
    float pos = 0;
    if (Part19Bye(local, &pos))
        ifeDraw(&demoAssets().byeAnim, pos);
    if (Part19MainTitle(local, &pos))
        ifeDraw(&demoAssets().mainTitleAnim, pos);
    fxEndFrame();
    overlays(now, 1);
    int32_t fade = 0;
    // Comes after the overlays so that it fades them too; part 1 draws its fade beneath them.
    if (Part19Fade(local, &fade))
        fxBlackFadeDraw(fade);
}
