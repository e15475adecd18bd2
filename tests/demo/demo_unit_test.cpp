// The demo's rules that need no window: the timeline table and its two procedures, the
// letterbox rule, the part scripts' time decisions, the chooser's outcomes, the command
// line check and the capture helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "demo/app/startup.h"
#include "demo/capture/capture.h"
#include "demo/playback/avsync.h"
#include "demo/playback/parts.h"
#include "demo/playback/timeline.h"
#include "demo/shell/chooser.h"
#include "demo/shell/window.h"
#include "demo/visuals/ife.h"
#include "demo/visuals/ifecells.h"

namespace {

TEST(Timeline, TableIsContiguousFromZeroTo114Seconds)
{
    const uint32_t starts[TIMELINE_PARTS] = {0,     15000, 20000, 23000, 30000, 43000, 54000,  58000,  74000, 78000,
                                             82000, 86000, 90000, 92000, 94000, 96000, 100000, 102000, 104000};
    for (int i = 0; i < TIMELINE_PARTS; i++) {
        EXPECT_EQ(Timeline[i].startMs, starts[i]) << "part " << i + 1;
        EXPECT_EQ(Timeline[i].endMs, i + 1 < TIMELINE_PARTS ? starts[i + 1] : 114000u) << "part " << i + 1;
        EXPECT_NE(Timeline[i].render, nullptr);
        EXPECT_NE(Timeline[i].prepare, nullptr);
    }
    EXPECT_EQ(Timeline[0].prepare, &Part1Prepare);
    EXPECT_EQ(Timeline[17].prepare, &Part18Prepare);
    EXPECT_EQ(Timeline[18].prepare, &Part19Prepare);
    for (int i = 1; i < 17; i++)
        EXPECT_EQ(Timeline[i].prepare, &PartEmptyPrepare) << "part " << i + 1;
}

// A recording table: which render procedures ran, with which time.
std::vector<std::pair<int, uint32_t>> rendered;
std::vector<int> prepared;
template <int N>
void rec(uint32_t now)
{
    rendered.emplace_back(N, now);
}
template <int N>
void prep()
{
    prepared.push_back(N);
}

const TimelinePart testParts[] = {
    {0, 100, prep<1>, rec<1>},
    {100, 200, nullptr, rec<2>},
    {300, 400, prep<3>, rec<3>}, // a gap from 200 to 300
    {350, 500, nullptr, rec<4>}, // overlaps part 3
};

TEST(Timeline, PrepareCallsPresentProceduresInOrder)
{
    prepared.clear();
    TimelinePrepare(testParts, 4);
    EXPECT_EQ(prepared, (std::vector<int>{1, 3}));
}

TEST(Timeline, RenderDrawsThePartsHoldingTheTime)
{
    struct Case {
        uint32_t now;
        bool finished;
        std::vector<std::pair<int, uint32_t>> drawn;
    };
    const Case cases[] = {
        {0, false, {{1, 0}}},
        {99, false, {{1, 99}}},
        {100, false, {{2, 100}}},           // the end of a span belongs to the next part
        {250, true, {}},                    // a gap ends the demo
        {360, false, {{3, 360}, {4, 360}}}, // overlaps draw in table order
        {500, true, {}},
        {2147483648u, true, {}},
        {0xFFFFFFFFu, true, {}},
    };
    for (const Case& c : cases) {
        rendered.clear();
        EXPECT_EQ(TimelineRender(testParts, 4, c.now), c.finished) << c.now;
        EXPECT_EQ(rendered, c.drawn) << c.now;
    }
}

TEST(Timeline, ProductionSpansPickTheRightPart)
{
    struct Case {
        uint32_t now;
        int part; // 0: none
    };
    const Case cases[] = {{0, 1}, {14999, 1}, {15000, 2}, {57999, 7}, {58000, 8}, {113999, 19}, {114000, 0}};
    for (const Case& c : cases) {
        int found = 0;
        for (int i = 0; i < TIMELINE_PARTS; i++)
            if (Timeline[i].startMs <= c.now && c.now < Timeline[i].endMs)
                found = found ? -1 : i + 1;
        EXPECT_EQ(found, c.part) << c.now;
    }
}

TEST(Letterbox, HeightAndRowForEveryMode)
{
    struct Case {
        int32_t w, h, height, row;
    };
    const Case cases[] = {
        {1280, 720, 720, 0},   {1024, 576, 576, 0},      {1440, 900, 810, 45},  {1920, 1200, 1080, 60},
        {1024, 768, 576, 96},  {1280, 1024, 720, 152},   {1680, 1050, 945, 52}, {800, 600, 450, 75},
        {1920, 1080, 1080, 0}, {2560, 1080, 1440, -180}, // wider than 16:9: a negative row
    };
    for (const Case& c : cases) {
        const int32_t vh = LetterboxHeight(c.w);
        EXPECT_EQ(vh, c.height) << c.w << "x" << c.h;
        EXPECT_EQ(LetterboxOffset(c.h, vh), c.row) << c.w << "x" << c.h;
    }
    // Ties round to even: 8 / 16 * 9 = 4.5 -> 4; 24 / 16 * 9 = 13.5 -> 14.
    EXPECT_EQ(LetterboxHeight(8), 4);
    EXPECT_EQ(LetterboxHeight(24), 14);
    EXPECT_EQ(LetterboxOffset(5, 0), 2);
    EXPECT_EQ(LetterboxOffset(-5, 0), -2); // div truncates toward zero
}

TEST(Parts, LocalTimeIsAnUnsignedDifference)
{
    EXPECT_EQ(PartLocalTime(15000, 15000), 0u);
    EXPECT_EQ(PartLocalTime(16000, 15017), 983u);
    EXPECT_EQ(PartLocalTime(5, 10), 0xFFFFFFFBu);
}

TEST(Parts, FlickerRange)
{
    EXPECT_FLOAT_EQ(PartFlicker(0), 1.0f);
    EXPECT_FLOAT_EQ(PartFlicker(127), 1.1984375f);
    EXPECT_FLOAT_EQ(PartStrongFlicker(64), 1.2f);
    EXPECT_FLOAT_EQ(PartPhase(14001, 50), 280.02f);
}

TEST(Parts, Part1Thresholds)
{
    EXPECT_FALSE(Part1Distorts(14000));
    EXPECT_TRUE(Part1Distorts(14001));
    int32_t fade = -1;
    EXPECT_TRUE(Part1FadeIn(0, &fade));
    EXPECT_EQ(fade, 0);
    EXPECT_TRUE(Part1FadeIn(1999, &fade));
    EXPECT_EQ(fade, 999);
    EXPECT_FALSE(Part1FadeIn(2000, &fade)); // a start at 5 s skips the fade-in
    float pos = -1;
    EXPECT_FALSE(Part1Title(4000, &pos));
    EXPECT_TRUE(Part1Title(4001, &pos));
    EXPECT_NEAR(pos, 0.0f, 0.01f);
    EXPECT_TRUE(Part1Title(5500, &pos));
    EXPECT_NEAR(pos, 3.0f, 0.001f);
    EXPECT_TRUE(Part1Title(6999, &pos));
    EXPECT_NEAR(pos, 0.0f, 0.01f);
    EXPECT_FALSE(Part1Title(7000, &pos));
}

TEST(Parts, DistortionWindows)
{
    struct Case {
        bool (*decide)(uint32_t);
        uint32_t local;
        bool on;
    };
    const Case cases[] = {
        {Part2Distorts, 999, false},  {Part2Distorts, 1000, true},  {Part2Distorts, 2499, true},
        {Part2Distorts, 2500, false}, {Part2Distorts, 3999, false}, {Part2Distorts, 4000, true},
        {Part2Distorts, 4999, true},  {Part2Distorts, 5000, false}, {Part3Distorts, 1600, false},
        {Part3Distorts, 1601, true},  {Part3Distorts, 2099, true},  {Part3Distorts, 2100, false},
        {Part4Distorts, 500, false},  {Part4Distorts, 501, true},   {Part4Distorts, 1499, true},
        {Part4Distorts, 1500, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.decide(c.local), c.on) << c.local;

    float amplitude = -1;
    EXPECT_FALSE(Part8Distorts(14499, &amplitude));
    EXPECT_TRUE(Part8Distorts(14500, &amplitude));
    EXPECT_FLOAT_EQ(amplitude, 0.0f);
    EXPECT_TRUE(Part8Distorts(15500, &amplitude));
    EXPECT_FLOAT_EQ(amplitude, 1.5f);
}

TEST(Parts, DreamsAndContrastCurves)
{
    EXPECT_FLOAT_EQ(Part13Dreams(0), -4978.0f);
    EXPECT_NEAR(Part13Dreams(1999), 19.5f, 0.01f);
    EXPECT_FLOAT_EQ(Part16Contrast(0), 201.0f);
    EXPECT_NEAR(Part16Contrast(3999), 1.05f, 0.001f);
    EXPECT_FLOAT_EQ(Part16Dreams(0), 2012.5f);
    EXPECT_NEAR(Part16Dreams(3999), 13.0f, 0.001f);
}

TEST(Parts, EndAndClosingBlocks)
{
    float pos = -1;
    EXPECT_TRUE(Part18End(999, &pos));
    EXPECT_FLOAT_EQ(pos, 999.0f);
    EXPECT_FALSE(Part18End(1000, &pos));

    EXPECT_TRUE(Part19Bye(499, &pos));
    EXPECT_FLOAT_EQ(pos, 0.0f);
    EXPECT_TRUE(Part19Bye(500, &pos)); // second branch: (500 - 500) / 2
    EXPECT_FLOAT_EQ(pos, 0.0f);
    EXPECT_TRUE(Part19Bye(2499, &pos));
    EXPECT_FLOAT_EQ(pos, 999.5f);
    EXPECT_FALSE(Part19Bye(2500, &pos));

    EXPECT_FALSE(Part19MainTitle(3330, &pos));
    EXPECT_TRUE(Part19MainTitle(3331, &pos));
    EXPECT_NEAR(pos, 1.0f / 2.67f, 1e-6f);
    EXPECT_TRUE(Part19MainTitle(5999, &pos));
    EXPECT_FALSE(Part19MainTitle(6000, &pos));

    int32_t fade = -1;
    EXPECT_FALSE(Part19Fade(8000, &fade)); // a start at 110 s never reaches the fade-out
    EXPECT_TRUE(Part19Fade(8001, &fade));
    EXPECT_EQ(fade, 999);
    EXPECT_TRUE(Part19Fade(10000, &fade));
    EXPECT_EQ(fade, 0);
}

// Layers the fast path may leave out: nothing they draw can change a pixel of the plane.
TEST(Layers, VisibleUnlessTransparentOrOutsideThePlane)
{
    struct Case {
        uint8_t blend;
        float alpha, x, y, angle, w, h;
        bool visible;
    };
    const Case cases[] = {
        {2, 0.0f, 640, 360, 0, 1280, 720, false},  // alpha blend, fully transparent
        {5, -0.1f, 640, 360, 0, 1280, 720, false}, // additive by alpha, below zero
        {5, 0.01f, 640, 360, 0, 1280, 720, true},
        {1, 0.0f, 640, 360, 0, 1280, 720, true}, // additive: alpha does not matter
        {0, 0.0f, 640, 360, 0, 1280, 720, true}, // no blending: drawn as is
        {3, 0.0f, 640, 360, 0, 1280, 720, true},
        {5, 1.0f, 640, -60, 0, 1280, 90, false},  // the hum bar below the picture
        {5, 1.0f, 640, 780, 0, 1280, 90, false},  // and above it
        {5, 1.0f, 640, 700, 0, 1280, 90, true},   // partly inside
        {2, 1.0f, -100, 360, 0, 150, 100, false}, // left of the plane
        {2, 1.0f, -100, 360, 90, 150, 300, true}, // turned, it reaches in
        {2, 1.0f, 1400, 360, 0, 200, 100, false}, // right of it (left edge at 1300)
        {2, 1.0f, 1350, 360, 0, 200, 100, true},  // left edge at 1250
        {2, 1.0f, 640, 360, 0, 1284, -724, true}, // negative height (upright ghost)
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ifeLayerVisible(c.blend, c.alpha, c.x, c.y, c.angle, c.w, c.h), c.visible)
            << int(c.blend) << " " << c.alpha << " " << c.x << "," << c.y << " " << c.angle;
    }
}

TEST(Chooser, CommandsAndCharacters)
{
    EXPECT_EQ(chooserChoice().chosenWidth, 1280); // the preset matches the entry selected at start
    EXPECT_EQ(chooserChoice().chosenHeight, 720);
    const int32_t sizes[CHOOSER_MODES][2] = {{800, 600},  {1024, 768},  {1280, 720},  {1280, 800},  {1280, 1024},
                                             {1440, 900}, {1600, 1200}, {1680, 1050}, {1920, 1080}, {1920, 1200}};
    for (int i = 0; i < CHOOSER_MODES; i++) {
        EXPECT_EQ(ChooserCommand(CHOOSER_ID_MODE + i), CHOOSER_CONTINUE);
        EXPECT_EQ(chooserChoice().chosenWidth, sizes[i][0]) << settingsModeLabels[i];
        EXPECT_EQ(chooserChoice().chosenHeight, sizes[i][1]) << settingsModeLabels[i];
    }
    ChooserCommand(CHOOSER_ID_MODE + 1); // the last click wins
    EXPECT_EQ(chooserChoice().chosenWidth, 1024);
    EXPECT_EQ(ChooserCommand(CHOOSER_ID_MODE + CHOOSER_MODES), CHOOSER_CONTINUE);
    EXPECT_EQ(chooserChoice().chosenWidth, 1024);
    EXPECT_EQ(ChooserCommand(CHOOSER_ID_RUN), CHOOSER_RUN);
    EXPECT_EQ(ChooserCommand(CHOOSER_ID_EXIT), CHOOSER_EXIT_0);
    EXPECT_EQ(ChooserCommand(7), CHOOSER_CONTINUE);
    EXPECT_EQ(ChooserChar(13), CHOOSER_RUN);
    EXPECT_EQ(ChooserChar(27), CHOOSER_EXIT_0);
    EXPECT_EQ(ChooserChar('a'), CHOOSER_CONTINUE);
    EXPECT_EQ(ChooserClose(), CHOOSER_EXIT_1);
    EXPECT_STREQ(settingsModeLabels[2], "1280x720 16:9 <-----");
}

int check(std::vector<std::string> args)
{
    args.insert(args.begin(), "ombrel");
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::fflush(stdout);
    return DemoCheckOptions(static_cast<int>(args.size()), argv.data());
}

TEST(CommandLine, KnownUnknownAndBadValues)
{
    struct Case {
        std::vector<std::string> args;
        int result;
    };
    const Case cases[] = {
        {{}, -1},
        {{"-debug", "-fs", "-start", "30", "-airtunes"}, -1},
        {{"/DEBUG", "-Start", "-5"}, -1},
        {{"-v", "-c", "-debug-all", "-mf", "x.txt", "-disable-sse", "-debug-log", "/tmp/l.log"}, -1},
        {{"-debug-tl", "-disable-dxt5", "-debug-memleak", "-disable-3dnowext"}, -1},
        {{"-capture", "out", "-fps", "30", "-size", "640x360", "-frames", "5", "-bench"}, -1},
        {{"-debug", "-avlog", "sync.txt", "-avsync"}, -1},
        {{"-capture", "out", "-bench", "-frame-log", "frames.txt"}, -1},
        {{"-avlog"}, 1},
        {{"-avlog", ""}, 1},
        {{"-frame-log", ""}, 1},
        {{"-start"}, -1}, // no value: no effect
        {{"-start", "abc"}, 1},
        {{"-start", "12.5"}, 1},
        {{"-start", ""}, 1},
        {{"-bogus"}, 1},
        {{"--debug"}, 1},
        {{"stray"}, 1},
        {{"-debug-log"}, 1},
        {{"-fps", "0"}, 1},
        {{"-size", "640"}, 1},
        {{"-size", "10x10"}, 1},
        {{"-frames", "-3"}, 1},
        {{"--help"}, 0},
        {{"-debug", "-h"}, 0},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const std::string& a : c.args)
            joined += a + " ";
        EXPECT_EQ(check(c.args), c.result) << joined;
    }
}

TEST(AvSync, SlewRateAgainstTheDrift)
{
    struct Case {
        double driftMs; // picture minus heard
        double rate;    // speed change of the picture clock
    };
    const Case cases[] = {
        {0, 0},         {9.9, 0},      {-9.9, 0},     // inside the dead band
        {10, -0.001},   {-10, 0.001},  {25, -0.0025}, // proportional, against the drift
        {50, -0.005},   {-50, 0.005},  {59, -0.005},  // the whole change, no more
        {5000, -0.005}, {-1e9, 0.005}, {NAN, 0},      {INFINITY, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(AvSyncSlewRate(c.driftMs), c.rate, 1e-12) << c.driftMs;
    // A timer that stood still or went back moves nothing.
    EXPECT_EQ(AvSyncSlewStep(3.0, 100, 0), 3.0);
    EXPECT_EQ(AvSyncSlewStep(3.0, 100, -16), 3.0);
}

// A picture clock that starts 200 ms ahead of (or behind) the sound is brought within the
// dead band; one whose timer runs 0.3 % fast or slow is held at the drift where the slew
// makes up for it (30 ms). No frame ever steps by more than 0.5 % of the timer's step
// off, or goes back.
TEST(AvSync, SlewHoldsThePictureWithoutAJump)
{
    struct Case {
        double startDriftMs;
        double timerSpeed; // timer ms per ms of sound
        double settleS;    // held from this picture time on
        double holdMs;     // within this drift
    };
    const Case cases[] = {{200, 1, 60, 11}, {-200, 1, 60, 11}, {0, 1.003, 0, 31}, {80, 0.997, 40, 31}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startDriftMs);
        double correction = 0, lastPicture = c.startDriftMs, timer = 0;
        for (int frame = 1; frame <= 60 * 114; frame++) {
            const double step = frame % 7 ? 1000.0 / 60 : 45; // now and then a slow frame
            // the drift as the frame reads it, the slew over the step to it
            const double drift = timer + c.startDriftMs + correction - timer / c.timerSpeed;
            correction = AvSyncSlewStep(correction, drift, step);
            timer += step;
            const double heard = timer / c.timerSpeed;
            const double picture = timer + c.startDriftMs + correction;
            ASSERT_GE(picture - lastPicture, step * 0.995 - 1e-9) << frame;
            ASSERT_LE(picture - lastPicture, step * 1.005 + 1e-9) << frame;
            lastPicture = picture;
            if (timer > c.settleS * 1000) {
                ASSERT_LT(std::fabs(picture - heard), c.holdMs) << "at " << timer << " ms";
            }
        }
    }
}

TEST(Capture, FrameTimesAndSizes)
{
    uint32_t t = 0;
    ASSERT_TRUE(CaptureFrameTime(0, 60, 1, &t));
    EXPECT_EQ(t, 16u);
    ASSERT_TRUE(CaptureFrameTime(0, 60, 3, &t));
    EXPECT_EQ(t, 50u);
    ASSERT_TRUE(CaptureFrameTime(96000, 10, 5, &t));
    EXPECT_EQ(t, 96500u);
    EXPECT_FALSE(CaptureFrameTime(0xFFFFFF00u, 1, 1, &t));
    EXPECT_FALSE(CaptureFrameTime(0, 0, 1, &t));

    int32_t w = 0, h = 0;
    EXPECT_TRUE(DemoParseSize("1280x720", &w, &h));
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    EXPECT_FALSE(DemoParseSize("1280x720x", &w, &h));
    EXPECT_FALSE(DemoParseSize("99999x10", &w, &h));
    EXPECT_FALSE(DemoParseSize("x", &w, &h));

    EXPECT_DOUBLE_EQ(CapturePercentile({3, 1, 2}, 0.5), 2.0);
    EXPECT_DOUBLE_EQ(CapturePercentile({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 0.99), 10.9);
    EXPECT_DOUBLE_EQ(CapturePercentile({}, 0.5), 0.0);
}

TEST(Capture, WavHeaderAndSamples)
{
    const std::string name = std::string(::testing::TempDir()) + "demo_unit.wav";
    const int16_t samples[6] = {1, -1, 2, -2, 0x1234, -0x1234};
    ASSERT_TRUE(CaptureWriteWav(name.c_str(), samples, 3, 2, 44100));
    std::ifstream in(name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string b = ss.str();
    ASSERT_EQ(b.size(), 44u + 12u);
    EXPECT_EQ(b.substr(0, 4), "RIFF");
    EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(b.substr(36, 4), "data");
    auto u32 = [&](size_t o) {
        return static_cast<uint32_t>(static_cast<uint8_t>(b[o])) |
               static_cast<uint32_t>(static_cast<uint8_t>(b[o + 1])) << 8 |
               static_cast<uint32_t>(static_cast<uint8_t>(b[o + 2])) << 16 |
               static_cast<uint32_t>(static_cast<uint8_t>(b[o + 3])) << 24;
    };
    EXPECT_EQ(u32(4), 36u + 12u);
    EXPECT_EQ(u32(24), 44100u);
    EXPECT_EQ(u32(28), 44100u * 4);
    EXPECT_EQ(u32(40), 12u);
    EXPECT_EQ(static_cast<uint8_t>(b[52]), 0x34);
    EXPECT_EQ(static_cast<uint8_t>(b[53]), 0x12);
    EXPECT_FALSE(CaptureWriteWav(name.c_str(), samples, 1, 0, 44100));
    std::remove(name.c_str());
}

// A layer split around its empty cells: every pixel whose centre falls on a live cell of
// the layer lies in exactly one rectangle (so it is drawn once, as by one whole draw), no
// rectangle leaves the allowed pixels, and the pixels counted as left out are really not
// drawn; a mipmapped layer is split only where it is magnified.
TEST(LayerCells, RectanglesHoldEveryPixelOnALiveCellOnce)
{
    constexpr int32_t n = 16;
    std::vector<uint8_t> live(n * n, 0);
    live[0] = 1;                     // a corner
    live[5 * n + 9] = 1;             // one alone inside
    for (int32_t i = 3; i < 12; i++) // a diagonal streak
        live[static_cast<size_t>(i) * n + i] = 1;
    struct Case {
        const char* what;
        double degrees, scale; // turn, and pixels per unit of the layer's plane
        double ox, oy, w, h;
        int32_t x0, y0, x1, y1; // pixels the layer may change
        bool mipmapped;
        bool split;
    };
    const Case cases[] = {
        {"upright, the whole screen", 0, 1, 160, 90, 160, 90, 0, 0, 320, 180, false, true},
        {"turned a little", 0.25, 1, 160, 90, 164, 92, 0, 0, 320, 180, false, true},
        {"turned 30 degrees, partly off screen", 30, 1.3, 200, 60, 150, 80, 0, 0, 320, 180, false, true},
        {"turned upside down", 180, 0.8, 150, 100, 120, 90, 0, 0, 320, 180, false, true},
        {"under a scissor", 10, 1, 160, 90, 160, 90, 40, 30, 250, 120, false, true},
        {"mipmapped, magnified", 0, 1, 160, 90, 160, 90, 0, 0, 320, 180, true, true},
        {"mipmapped, minified", 0, 0.2, 160, 90, 160, 90, 0, 0, 320, 180, true, false},
        {"wholly off screen", 0, 1, 900, 90, 50, 50, 0, 0, 320, 180, false, true},
        {"degenerate", 0, 0, 160, 90, 160, 90, 0, 0, 320, 180, false, false},
    };
    for (const Case& c : cases) {
        const double a = c.degrees * 3.14159265358979323846 / 180.0;
        const ifeLayerPlace place{c.ox,
                                  c.oy,
                                  std::cos(a) * c.scale,
                                  std::sin(a) * c.scale,
                                  -std::sin(a) * c.scale,
                                  std::cos(a) * c.scale,
                                  c.w,
                                  c.h,
                                  c.x0,
                                  c.y0,
                                  c.x1,
                                  c.y1};
        // 64 x 64 texels: magnified above a scale of 64 / (2 w) pixels per unit.
        const ifeCells cells{n, live.data(), 64, 64, c.mipmapped};
        std::vector<ifeRect> rects;
        uint64_t skipped = 0;
        ASSERT_EQ(ifeCellsRects(cells, place, &rects, &skipped), c.split) << c.what;
        if (!c.split)
            continue;
        std::vector<int> drawn(320 * 180, 0);
        for (const ifeRect& r : rects) {
            ASSERT_TRUE(r.w > 0 && r.h > 0 && r.x >= c.x0 && r.y >= c.y0 && r.x + r.w <= c.x1 && r.y + r.h <= c.y1)
                << c.what;
            for (int32_t y = r.y; y < r.y + r.h; y++)
                for (int32_t x = r.x; x < r.x + r.w; x++)
                    drawn[static_cast<size_t>(y) * 320 + x]++;
        }
        const double det = place.axx * place.ayy - place.ayx * place.axy;
        uint64_t inside = 0, insideDrawn = 0;
        int missed = 0, twice = 0;
        for (int32_t y = c.y0; y < c.y1; y++)
            for (int32_t x = c.x0; x < c.x1; x++) {
                const double dx = x + 0.5 - place.ox, dy = y + 0.5 - place.oy;
                const double px = (place.ayy * dx - place.ayx * dy) / det, py = (place.axx * dy - place.axy * dx) / det;
                const int d = drawn[static_cast<size_t>(y) * 320 + x];
                twice += d > 1;
                if (std::fabs(px) >= c.w || std::fabs(py) >= c.h)
                    continue;
                inside++;
                insideDrawn += d > 0;
                const int32_t cx = static_cast<int32_t>((px / c.w + 1.0) / 2.0 * n);
                const int32_t cy = static_cast<int32_t>((1.0 - py / c.h) / 2.0 * n);
                missed += live[static_cast<size_t>(cy) * n + cx] && d == 0;
            }
        EXPECT_EQ(missed, 0) << c.what;
        EXPECT_EQ(twice, 0) << c.what;
        EXPECT_LE(skipped, inside - insideDrawn) << c.what;
        if (inside > 0) {
            EXPECT_LT(insideDrawn, inside) << c.what << ": nothing left out";
        }
    }
}

} // namespace
