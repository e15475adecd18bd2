// Capture straight into a video: the real demo pipes its frames into the real ffmpeg and
// ffprobe measures what came out; ffmpeg missing, ffmpeg quitting early and a disk that
// fills (a file-size limit set in the child, so writes fail with EFBIG) each end with a
// message, exit code 1 and no file left behind; the progress line on a terminal.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/demo_launch.h"
#include "tests/support/test_util.h"

namespace fs = std::filesystem;

namespace {

std::string quote(const std::string& s)
{
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

using tvltest::shell;
bool haveFfprobe()
{
    return std::system("ffprobe -version >/dev/null 2>&1") == 0 && std::system("ffmpeg -version >/dev/null 2>&1") == 0;
}

// A directory with a copy of the executable and the pack beside it.
std::string stage(const std::string& name)
{
    const std::string dir = launch::scratch("demo_video") + "/" + name;
    fs::remove_all(dir);
    launch::stageProgram(dir, DEMO_EXE, DEMO_PACK);
    return dir;
}

struct Run {
    std::vector<std::string> args;
    std::string path;      // PATH for the demo; empty: the test's own
    long fileLimit = 0;    // bytes a file may grow to (RLIMIT_FSIZE); 0: none
    bool terminal = false; // standard error on a pseudo-terminal
};

using launch::Result;

Result run(const std::string& dir, const Run& how, int seconds = 120)
{
    launch::Start s{.program = dir + "/ombrel",
                    .args = how.args,
                    .outDir = dir,
                    .terminal = how.terminal,
                    .fileLimit = how.fileLimit};
    if (!how.path.empty())
        s.env = {{"PATH", how.path}};
    return launch::run(s, seconds);
}

// Files under `dir` (recursively) whose name holds ".part": what a failed video left.
std::vector<std::string> leftovers(const std::string& dir)
{
    std::vector<std::string> found;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.path().filename().string().find(".part") != std::string::npos)
            found.push_back(e.path().string());
    return found;
}

std::string probe(const std::string& file, const std::string& what)
{
    std::string v = shell("ffprobe -v error " + what + " -of default=noprint_wrappers=1:nokey=1 " + quote(file));
    while (!v.empty() && (v.back() == '\n' || v.back() == ' '))
        v.pop_back();
    return v;
}

const std::vector<std::string> kShort = {"-start", "100", "-frames", "12", "-fps", "6", "-size", "160x90"};

std::vector<std::string> capture(const std::string& target, std::vector<std::string> rest = kShort)
{
    rest.insert(rest.begin(), {"-capture", target});
    return rest;
}

TEST(VideoCapture, EachContainerHoldsTheFramesAndTheSoundtrack)
{
    if (!haveFfprobe())
        GTEST_SKIP() << "ffmpeg/ffprobe not installed";
    struct Case {
        const char* file;
        const char* video;
        const char* audio;
    };
    const Case cases[] = {
        {"out.mp4", "h264", "aac"},
        {"out.MKV", "h264", "flac"},
        {"sub/dir/out.webm", "vp9", "opus"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string dir = stage("kinds");
        const std::string target = dir + "/" + c.file;
        const Result r = run(dir, {capture(target), "", 0, false});
        ASSERT_FALSE(r.timedOut);
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_NE(r.out.find("captured 12 frames at 6 fps into " + target), std::string::npos) << r.out;
        EXPECT_EQ(r.err.find("capture: "), std::string::npos) << "no progress line off a terminal: " << r.err;
        ASSERT_TRUE(fs::exists(target));
        EXPECT_EQ(probe(target, "-select_streams v:0 -show_entries stream=codec_name,width,height"),
                  std::string(c.video) + "\n160\n90");
        EXPECT_EQ(probe(target, "-select_streams v:0 -count_frames -show_entries stream=nb_read_frames"), "12");
        EXPECT_EQ(probe(target, "-select_streams a:0 -show_entries stream=codec_name"), c.audio);
        // 12 frames at 6 a second; the soundtrack is cut to the same length.
        const double duration = std::atof(probe(target, "-show_entries format=duration").c_str());
        EXPECT_NEAR(duration, 2.0, 0.05);
        const std::string packets = probe(target, "-select_streams a:0 -show_entries packet=pts_time");
        const double lastAudio = std::atof(packets.substr(packets.find_last_of('\n') + 1).c_str());
        EXPECT_NEAR(lastAudio, 2.0, 0.1) << "last audio packet";
        EXPECT_TRUE(leftovers(dir).empty()) << leftovers(dir).front();
    }
}

// With no -fps or -size, an MP4 is what a party takes as a video entry: H.264 Main
// profile at level 4.1 or below, 30 frames a second, 1280x720 at 3 Mbit/s or more, AAC
// stereo at 128 kbit/s or more.
TEST(VideoCapture, Mp4MeetsThePartyRules)
{
    if (!haveFfprobe())
        GTEST_SKIP() << "ffmpeg/ffprobe not installed";
    const std::string dir = stage("party");
    const std::string target = dir + "/entry.mp4";
    const Result r = run(dir, {capture(target, {"-start", "100", "-frames", "60"}), "", 0, false});
    ASSERT_FALSE(r.timedOut);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("captured 60 frames at 30 fps into " + target), std::string::npos) << r.out;
    EXPECT_EQ(probe(target, "-select_streams v:0 -show_entries stream=codec_name,profile,width,height,r_frame_rate"),
              "h264\nMain\n1280\n720\n30/1");
    const int level = std::atoi(probe(target, "-select_streams v:0 -show_entries stream=level").c_str());
    EXPECT_GT(level, 0);
    EXPECT_LE(level, 41);
    EXPECT_GE(std::atol(probe(target, "-select_streams v:0 -show_entries stream=bit_rate").c_str()), 3000000L);
    EXPECT_EQ(probe(target, "-select_streams a:0 -show_entries stream=codec_name,channels"), "aac\n2");
    EXPECT_GE(std::atol(probe(target, "-select_streams a:0 -show_entries stream=bit_rate").c_str()), 128000L);
}

// The video shows the same pictures as the PNG frames, the right way up.
TEST(VideoCapture, FramesMatchThePngCapture)
{
    if (!haveFfprobe())
        GTEST_SKIP() << "ffmpeg/ffprobe not installed";
    const std::string dir = stage("match");
    const std::vector<std::string> args = {"-start", "100", "-frames", "2", "-fps", "6", "-size", "160x90"};
    ASSERT_EQ(run(dir, {capture(dir + "/out.mkv", args), "", 0, false}).code, 0);
    ASSERT_EQ(run(dir, {capture(dir + "/png", args), "", 0, false}).code, 0);
    const auto raw = [](const std::string& input) {
        return shell("ffmpeg -v error -i " + quote(input) + " -frames:v 1 -f rawvideo -pix_fmt rgb24 -");
    };
    const std::string video = raw(dir + "/out.mkv"), png = raw(dir + "/png/frame_000000.png");
    ASSERT_EQ(video.size(), 160u * 90u * 3u);
    ASSERT_EQ(png.size(), video.size());
    const auto meanDiff = [&](bool flip) {
        double sum = 0;
        for (size_t y = 0; y < 90; y++)
            for (size_t x = 0; x < 160 * 3; x++) {
                const size_t vy = flip ? 89 - y : y;
                sum += std::abs(static_cast<uint8_t>(video[vy * 480 + x]) - static_cast<uint8_t>(png[y * 480 + x]));
            }
        return sum / static_cast<double>(png.size());
    };
    EXPECT_LT(meanDiff(false), 8.0);
    EXPECT_LT(meanDiff(false) * 2, meanDiff(true));
}

TEST(VideoCapture, FailuresEndWithAMessageAndLeaveNoFile)
{
    const std::string bin = launch::scratch("demo_video") + "/bin";
    fs::remove_all(bin);
    fs::create_directories(bin + "/none");
    fs::create_directories(bin + "/quits");
    {
        std::ofstream s(bin + "/quits/ffmpeg");
        s << "#!/bin/sh\nhead -c 1000 >/dev/null\necho 'fake ffmpeg: giving up' >&2\nexit 1\n";
    }
    fs::permissions(bin + "/quits/ffmpeg", fs::perms::owner_all);
    const bool real = haveFfprobe();
    const std::vector<std::string> big = {"-start", "100", "-frames", "12", "-fps", "60", "-size", "640x360"};
    struct Case {
        const char* name;
        const char* target; // under the staged directory
        std::vector<std::string> args;
        std::string path;
        long fileLimit;
        bool needsFfmpeg;
        const char* message; // after "TARGET" in the message
        const char* gone;    // a file that must not exist afterwards
    };
    const Case cases[] = {
        {"ffmpeg missing", "out.mp4", kShort, bin + "/none", 0, false,
         "needs ffmpeg, which is not installed (not in PATH)", "out.mp4"},
        {"odd size",
         "out.mp4",
         {"-frames", "1", "-size", "161x90"},
         "",
         0,
         false,
         " needs an even width and height, not 161x90",
         "out.mp4"},
        {"ffmpeg quits early", "out.mp4", kShort, bin + "/quits:/usr/bin:/bin", 0, false,
         ": ffmpeg stopped before the last frame (exit code 1): fake ffmpeg: giving up", "out.mp4"},
        {"disk full under ffmpeg", "out.webm", big, "", 100 * 1024, true, ": File too large", "out.webm"},
        {"disk full under the soundtrack", "out.mkv", kShort, "", 100 * 1024, true, ".part.wav: File too large",
         "out.mkv"},
        {"disk full under a PNG frame", "png", big, "", 100 * 1024, false, "/frame_000000.png: File too large",
         "png/frame_000000.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsFfmpeg && !real)
            continue; // only these need the real encoder
        const std::string dir = stage("fail");
        const std::string target = dir + "/" + c.target;
        const Result r = run(dir, {capture(target, c.args), c.path, c.fileLimit, false});
        ASSERT_FALSE(r.timedOut);
        EXPECT_EQ(r.code, 1) << r.err;
        EXPECT_NE(r.err.find("ombrel: "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(target), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(dir + "/" + c.gone));
        EXPECT_TRUE(leftovers(dir).empty()) << leftovers(dir).front();
    }
}

TEST(VideoCapture, ProgressLineOnATerminal)
{
    for (const char* target : {"png", "out.mp4"}) {
        SCOPED_TRACE(target);
        if (std::string(target) != "png" && !haveFfprobe())
            continue;
        const std::string dir = stage("progress");
        const Result r = run(dir, {capture(dir + "/" + target), "", 0, true});
        ASSERT_FALSE(r.timedOut);
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_NE(r.err.find("\rcapture: 12/12 frames (100%), 0:00 left"), std::string::npos) << r.err;
    }
}

} // namespace
