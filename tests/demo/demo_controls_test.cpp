// Playback controls end to end: the real demo on the X display driven by real key presses
// (xdotool), what it did read from its log (the stream frame each seek landed on), from
// the window's pixels (XGetImage) and from OpenAL Soft's wave writer.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/demo_launch.h"
#include "tests/support/own_xvfb.h"
#include "tests/support/test_util.h"
#include "tests/support/xdo.h"

namespace fs = std::filesystem;

namespace {

// Clicks land wherever the pointer is and pixels are read from the screen, so another
// test's window on the shared display could take them: this program gets a display of its own.
const ::testing::Environment* const ownDisplay =
    ::testing::AddGlobalTestEnvironment(new tvltest::OwnDisplay(1920, 1080));

using tvltest::readFile;
using tvltest::waitUntil;
void pause(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// The stream frame the player shows at a demo time: 17 a second, each second whole.
int frameAt(uint32_t t)
{
    const uint32_t frame = t / 1000 * 17 + t % 1000 / 59;
    return frame > 1930 ? 1930 : static_cast<int>(frame);
}

std::string landed(uint32_t t, int part)
{
    return "seek to " + std::to_string(t) + " ms: stream frame " + std::to_string(frameAt(t)) + ", part " +
           std::to_string(part) + "\n";
}

// One run of the demo in its own directory (a copy of the program beside a link to the pack).
class DemoRun {
public:
    DemoRun(const std::string& name, std::vector<std::string> args, const std::string& alsoftConf = "")
    {
        dir_ = launch::scratch("demo_controls") + "/" + name;
        fs::remove_all(dir_);
        launch::stageProgram(dir_, DEMO_EXE, DEMO_PACK);
        launch::Start s{.program = dir_ + "/ombrel",
                        .args = std::move(args),
                        .outDir = dir_,
                        .log = dir_ + "/debug.log",
                        .leakCheck = true};
        if (!alsoftConf.empty())
            s.env = {{"ALSOFT_DRIVERS", "wave"}, {"ALSOFT_CONF", alsoftConf}};
        child_ = launch::Child(std::move(s));
    }

    std::string log() const { return child_.log(); }
    std::string err() const { return readFile(dir_ + "/stderr.txt"); }
    const std::string& dir() const { return dir_; }

    // Waits for `text` in the log (or standard error) past `from`.
    bool waitFor(const std::string& text, size_t from = 0, int seconds = 60) const
    {
        return waitUntil(
            [&] {
                const std::string l = log();
                return (l.size() > from && l.find(text, from) != std::string::npos) ||
                       err().find(text) != std::string::npos;
            },
            seconds);
    }

    // The demo's own window; keys go to it, as the test programs share the display.
    bool findWindow() { return xdo::waitWindow("oru", child_.pid(), &window_); }
    void key(const std::string& name) const { xdo::key(window_, name); }

    // The window's pixels as the X server holds them.
    std::vector<char> grab() const
    {
        std::vector<char> pixels;
        Display* d = XOpenDisplay(nullptr);
        if (!d)
            return pixels;
        const Window w = static_cast<Window>(std::stoul(window_));
        XWindowAttributes a{};
        if (XGetWindowAttributes(d, w, &a)) {
            if (XImage* img = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap)) {
                pixels.assign(img->data, img->data + static_cast<size_t>(img->bytes_per_line) * img->height);
                XDestroyImage(img);
            }
        }
        XCloseDisplay(d);
        return pixels;
    }

    // Exit code once the run has ended; -1 when killed or past the deadline.
    int finish(int seconds) { return child_.finish(seconds).code; }

private:
    std::string dir_, window_;
    launch::Child child_;
};

class Controls : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fs::exists(DEMO_PACK)) << "no data pack at " << DEMO_PACK << ": build it first";
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under xvfb-run";
    }
};

// One key and what the log (or standard error) shows after it.
struct Step {
    const char* key;                                     // xdotool key name
    std::vector<std::string> expected;                   // each after the log as it stood before the key
    std::function<void(const std::string& added)> check; // optional, on what the key added
};

struct Scenario {
    const char* name;
    std::vector<std::string> args;
    std::vector<Step> steps;
    bool endsByItself; // else Escape ends it
    const char* endLine;
};

// After Right from the first seconds: the landing time 5 s further on, and its frame.
void landedFiveOn(const std::string& added)
{
    std::smatch m;
    ASSERT_TRUE(std::regex_search(added, m, std::regex("seek to ([0-9]+) ms: stream frame ([0-9]+), part 1\n")))
        << added;
    const uint32_t t = static_cast<uint32_t>(std::stoul(m[1]));
    EXPECT_GE(t, 5000u);
    EXPECT_LT(t, 9000u);
    EXPECT_EQ(std::stoi(m[2]), frameAt(t));
}

TEST_F(Controls, KeysLandPictureOnTheExpectedStreamFrame)
{
    const Scenario scenarios[] = {
        {"jumps",
         {"-debug", "-start", "16", "-v"},
         {
             {"Next", {landed(20000, 3)}, nullptr},
             {"Prior", {landed(15000, 2)}, nullptr},
             {"Prior", {landed(0, 1)}, nullptr},
             {"Prior", {"no part before part 1: back to its start", landed(0, 1)}, nullptr},
             {"Left", {"seek before the start: playing from 0", landed(0, 1)}, nullptr},
             {"Right", {"seek to "}, landedFiveOn},
         },
         false,
         "demo ended at"},
        {"part_loop",
         {"-debug", "-start", "100", "-v"},
         {
             {"l", {"part loop on: part 17 (100000 to 102000 ms)", "part 17 again\n", landed(100000, 17)}, nullptr},
             // The loop follows the viewer into the part a jump lands in.
             {"Next", {landed(102000, 18), "part 18 again\n"}, nullptr},
             {"Next", {landed(104000, 19)}, nullptr},
             {"Next", {"no part after part 19: the demo ends"}, nullptr},
         },
         true,
         "demo ended at 114"},
        {"past_the_end",
         {"-debug", "-start", "111", "-v"},
         {{"Right", {"seek past the end (11"}, nullptr}},
         true,
         "demo ended at 11"},
        {"whole_loop",
         {"-debug", "-start", "112", "-loop", "-v"},
         {{nullptr, {"the end at 114", "again from the start", landed(0, 1)}, nullptr}},
         false,
         "demo ended at"},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        DemoRun run(std::string("keys_") + s.name, s.args);
        ASSERT_TRUE(run.waitFor("loading done", 0, 120)) << run.err();
        ASSERT_TRUE(run.findWindow());
        pause(300);
        for (const Step& step : s.steps) {
            SCOPED_TRACE(step.key ? step.key : "(no key)");
            const size_t before = run.log().size();
            if (step.key)
                run.key(step.key);
            for (const std::string& text : step.expected)
                EXPECT_TRUE(run.waitFor(text, before, 30)) << "missing: " << text << "\n" << run.log().substr(before);
            if (step.check) {
                pause(200);
                step.check(run.log().substr(before));
            }
        }
        if (!s.endsByItself)
            run.key("Escape");
        EXPECT_EQ(run.finish(60), 0) << run.err();
        EXPECT_NE(run.log().find(s.endLine), std::string::npos) << run.log();
    }
}

TEST_F(Controls, KeysDuringLoadingAreRefusedAndTheRunGoesOn)
{
    DemoRun run("loading", {"-debug", "-v"});
    ASSERT_TRUE(run.waitFor("loading step 1\n", 0, 120));
    ASSERT_TRUE(run.findWindow());
    run.key("space");
    EXPECT_TRUE(run.waitFor("key Space ignored: the demo is still loading", 0, 60)) << run.err();
    ASSERT_TRUE(run.waitFor("loading done", 0, 120));
    pause(1500);
    // The refused key left the demo running: no pause came of it.
    EXPECT_EQ(run.log().find("paused at"), std::string::npos);
    run.key("Escape");
    EXPECT_EQ(run.finish(60), 0);
}

// ---- pause: the picture and the sound -------------------------------------------------------

// The 16-bit samples OpenAL Soft's wave writer has put out so far (header skipped).
std::vector<int16_t> waveSamples(const std::string& name)
{
    const std::string bytes = readFile(name);
    std::vector<int16_t> samples;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        uint32_t size = 0;
        std::memcpy(&size, bytes.data() + at + 4, 4);
        if (bytes.compare(at, 4, "data") == 0) {
            const size_t n = (bytes.size() - at - 8) / 2; // the size field is written at the end
            samples.resize(n);
            std::memcpy(samples.data(), bytes.data() + at + 8, n * 2);
            break;
        }
        at += 8 + size;
    }
    return samples;
}

double rms(const std::vector<int16_t>& s, size_t from, size_t to)
{
    double sum = 0;
    for (size_t i = from; i < to && i < s.size(); i++)
        sum += static_cast<double>(s[i]) * s[i];
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0;
}

TEST_F(Controls, PauseHoldsTheFrameAndSilencesTheSound)
{
    const std::string base = launch::scratch("demo_controls");
    fs::create_directories(base);
    const std::string wav = fs::absolute(base + "/pause.wav").string(), conf = base + "/alsoft.conf";
    fs::remove(wav);
    std::ofstream(conf) << "[general]\ndrivers = wave\nchannels = stereo\nsample-type = int16\nfrequency = 44100\n"
                           "dither = false\n" // silence stays all zero
                           "[wave]\nfile = "
                        << wav << "\n";
    DemoRun run("pause", {"-debug", "-start", "30", "-v"}, conf);
    ASSERT_TRUE(run.waitFor("loading done", 0, 120)) << run.err();
    ASSERT_TRUE(run.findWindow());
    pause(1500);
    const size_t second = 44100 * 2; // stereo samples a second

    // Playing: the picture moves and the music sounds.
    const std::vector<char> moving1 = run.grab();
    pause(300);
    const std::vector<char> moving2 = run.grab();
    ASSERT_FALSE(moving1.empty());
    EXPECT_NE(moving1, moving2) << "the picture does not move while playing: the check below proves nothing";
    std::vector<int16_t> s = waveSamples(wav);
    ASSERT_GT(s.size(), second);
    EXPECT_GT(rms(s, s.size() - second / 2, s.size()), 100.0) << "silent while playing";

    const size_t before = run.log().size();
    run.key("space");
    ASSERT_TRUE(run.waitFor("paused at", before, 30)) << run.log().substr(before);
    pause(500); // what the writer had mixed before the pause is flushed
    const size_t from = waveSamples(wav).size();
    const std::vector<char> held1 = run.grab();
    pause(1500);
    const std::vector<char> held2 = run.grab();
    const std::vector<int16_t> during = waveSamples(wav);
    ASSERT_GT(during.size(), from + second / 2) << "the wave writer stalled";
    size_t loud = 0;
    for (size_t i = from; i < during.size(); i++)
        loud += during[i] != 0;
    EXPECT_EQ(loud, 0u) << "non-silent samples during the pause, of " << during.size() - from;
    EXPECT_EQ(held1, held2) << "the picture changed during the pause";

    // Resumed: the picture moves again and the music is back.
    run.key("space");
    ASSERT_TRUE(run.waitFor("resumed at", before, 30));
    pause(1000);
    const std::vector<char> after = run.grab();
    EXPECT_NE(after, held2);
    s = waveSamples(wav);
    EXPECT_GT(rms(s, s.size() - second / 2, s.size()), 100.0) << "still silent after the resume";
    run.key("Escape");
    EXPECT_EQ(run.finish(60), 0) << run.err();
}

// The picture against the music heard (the sync log's "t_picture t_audio" lines) where the
// music starts: at -start and after a seek back, on the wave output, which plays in real
// time after the player's prefill and its own latency. Timed from the music asked for,
// the picture ran about 80 ms ahead of what was heard.
TEST_F(Controls, PictureMeetsTheMusicHeardAtTheStartAndAfterASeek)
{
    const std::string base = launch::scratch("demo_controls");
    fs::create_directories(base);
    const std::string wav = fs::absolute(base + "/sync.wav").string(), conf = base + "/alsoft-sync.conf";
    std::ofstream(conf) << "[general]\ndrivers = wave\n[wave]\nfile = " << wav << "\n";
    const std::string syncLog = fs::absolute(base + "/sync.txt").string();
    fs::remove(syncLog);
    DemoRun run("sync", {"-debug", "-start", "100", "-v", "-avlog", syncLog}, conf);
    ASSERT_TRUE(run.waitFor("loading done", 0, 120)) << run.err();
    ASSERT_TRUE(run.waitFor("until the music was heard there", 0, 30)) << run.log();
    ASSERT_TRUE(run.findWindow());
    pause(3500);
    const size_t before = run.log().size();
    run.key("Left"); // 5 s back: about 98 s
    ASSERT_TRUE(run.waitFor("seek to ", before, 30)) << run.log().substr(before);
    ASSERT_TRUE(run.waitFor("until the music was heard there", before, 30)) << run.log().substr(before);
    EXPECT_EQ(run.finish(60), 0) << run.err();

    // Each logged second, but the first after a start or a seek (the picture holds there).
    std::istringstream lines(readFile(syncLog));
    double picture = 0, heard = 0, previous = -10;
    int checked = 0;
    while (lines >> picture >> heard) {
        const bool settled = picture >= previous && picture - previous < 1.5;
        previous = picture;
        if (!settled)
            continue;
        EXPECT_LT(std::fabs(picture - heard) * 1000.0, 45.0) << "picture " << picture << " s, heard " << heard << " s";
        checked++;
    }
    EXPECT_GE(checked, 10) << readFile(syncLog);
}

} // namespace
