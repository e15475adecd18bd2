// Live reload end to end: the real executable in capture mode on the X display, run from
// a folder extracted from the production's pack with -data and -watch, while the test
// saves shaders and animations into that folder and reads the captured frames back.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/demo_launch.h"
#include "tests/support/png_read.h"
#include "tests/support/test_util.h"

namespace fs = std::filesystem;

namespace {

using tvltest::readFile;
// Saved as an editor does: a new file renamed over the old one.
void save(const std::string& name, const std::string& text)
{
    const std::string tmp = fs::path(name).parent_path().string() + "/.save.tmp";
    std::ofstream(tmp, std::ios::binary) << text;
    fs::rename(tmp, name);
}

std::string root()
{
    return launch::scratch("demo_reload");
}

using pngread::frameName;
using pngread::Image;
using pngread::readPng;
using tvltest::waitUntil;

// Share of pixels in rows [y0, y1) (fractions of the height, top first) near the colour.
double share(const Image& img, double y0, double y1, int r, int g, int b)
{
    size_t hit = 0, n = 0;
    for (int y = static_cast<int>(y0 * img.h); y < static_cast<int>(y1 * img.h); y++)
        for (int x = 0; x < img.w; x++) {
            const uint8_t* p = &img.rgb[(static_cast<size_t>(y) * img.w + x) * 3];
            hit += std::abs(p[0] - r) < 40 && std::abs(p[1] - g) < 40 && std::abs(p[2] - b) < 40;
            n++;
        }
    return n ? static_cast<double>(hit) / static_cast<double>(n) : 0;
}

// The program from a staged copy (no pack beside it: everything comes from -data).
struct Child {
    std::string dir;
    launch::Child run;
};

Child start(const std::string& name, const std::vector<std::string>& options)
{
    Child r;
    r.dir = root() + "/" + name;
    fs::remove_all(r.dir);
    launch::stageProgram(r.dir, DEMO_EXE, "");
    r.run = launch::Child({.program = r.dir + "/ombrel", .args = options, .outDir = r.dir});
    return r;
}

bool alive(Child& r)
{
    return !r.run.ended();
}

void stop(Child& r)
{
    r.run.stop();
}

int finish(Child& r, int seconds)
{
    return r.run.finish(seconds).code;
}

class Reload : public ::testing::Test {
protected:
    static std::string tree;
    static void SetUpTestSuite()
    {
        if (!fs::exists(DEMO_PACK))
            return;
        tree = root() + "/tree";
        fs::remove_all(tree);
        fs::create_directories(tree);
        const std::string cmd = std::string("'") + DEMO_TVLPACK + "' extract '" + DEMO_PACK + "' '" + tree + "'";
        if (std::system(cmd.c_str()) != 0)
            fs::remove_all(tree);
    }
    void SetUp() override
    {
        ASSERT_TRUE(fs::exists(DEMO_PACK)) << "no data pack at " << DEMO_PACK << ": build it first";
        ASSERT_TRUE(fs::exists(tree + "/loadingbar.ife")) << "the pack did not extract";
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under xvfb-run";
        // The library source of this checkout (it can be specialised), so a reload has
        // the specialised builds to replace as well.
        fs::copy_file(DEMO_SOURCE "/data/Shaders/shaders_lib.fs", tree + "/Shaders/shaders_lib.fs",
                      fs::copy_options::overwrite_existing);
    }
};
std::string Reload::tree;

// Waits for a frame written after `from` that `test` accepts; its index, or -1.
int frameWhere(Child& run, const std::string& shots, int from, const std::function<bool(const Image&)>& test)
{
    int found = -1, next = from;
    waitUntil(
        [&] {
            // A frame is complete once the one after it exists.
            while (fs::exists(frameName(shots, next + 1))) {
                if (test(readPng(frameName(shots, next)))) {
                    found = next;
                    return true;
                }
                next++;
            }
            return !alive(run);
        },
        60);
    return found;
}

int lastFrame(const std::string& shots)
{
    int i = 0;
    while (fs::exists(frameName(shots, i + 1)))
        i++;
    return i;
}

TEST_F(Reload, SavedShaderShowsInTheNextFramesAndABrokenOneKeepsTheLastGood)
{
    const std::string lib = tree + "/Shaders/shaders_lib.fs";
    const std::string good = readFile(lib);
    const std::string last = "gl_FragColor = c * gl_Color;";
    ASSERT_NE(good.find(last), std::string::npos);
    auto painted = [&](const char* colour) {
        std::string s = good;
        return s.replace(s.find(last), last.size(), std::string("gl_FragColor = ") + colour + ";");
    };
    Child run = start("shader", {"-data", tree, "-watch", "-capture", root() + "/shader/shots", "-fps", "50", "-size",
                                 "320x180", "-start", "20", "-v"});
    const std::string shots = run.dir + "/shots", log = run.dir + "/debug.log";
    ASSERT_TRUE(waitUntil([&] { return fs::exists(frameName(shots, 3)) || !alive(run); }, 120))
        << readFile(run.dir + "/stdout.txt");
    ASSERT_TRUE(alive(run)) << readFile(run.dir + "/stdout.txt");
    const Image before = readPng(frameName(shots, 2));
    ASSERT_GT(before.w, 0);
    EXPECT_LT(share(before, 0, 1, 255, 0, 0), 0.5);

    // Solid red through every build of the library program.
    save(lib, painted("vec4(1.0, 0.0, 0.0, 1.0)"));
    const auto red = [](const Image& i) { return i.w > 0 && share(i, 0, 1, 255, 0, 0) > 0.95; };
    const int redAt = frameWhere(run, shots, 3, red);
    ASSERT_GE(redAt, 0) << "no red frame; log:\n" << readFile(log);

    // A save that does not compile: the message in the log and over the picture, and the
    // red program goes on below it.
    std::ofstream(lib, std::ios::binary) << "void main() { gl_FragColor = vec4(0.0, 1.0, 0.0, 1.0) }\n";
    ASSERT_TRUE(waitUntil([&] { return readFile(log).find("not reloaded") != std::string::npos || !alive(run); }, 60));
    const std::string text = readFile(log);
    EXPECT_NE(text.find("Shaders/shaders_lib.fs not reloaded, the last good version stays: "), std::string::npos)
        << text;
    EXPECT_NE(text.find("error"), std::string::npos) << text;
    const int failedAt = lastFrame(shots);
    const int noticeAt = frameWhere(run, shots, failedAt, [](const Image& i) {
        return i.w > 0 && share(i, 0, 0.08, 255, 0, 0) < 0.5 && share(i, 0.5, 1, 255, 0, 0) > 0.95;
    });
    EXPECT_GE(noticeAt, 0) << "no frame with the message over the red picture";
    EXPECT_TRUE(alive(run));

    // A good save again: green, and the message is gone.
    save(lib, painted("vec4(0.0, 1.0, 0.0, 1.0)"));
    const int greenAt = frameWhere(run, shots, noticeAt > 0 ? noticeAt : failedAt,
                                   [](const Image& i) { return i.w > 0 && share(i, 0, 1, 0, 255, 0) > 0.95; });
    EXPECT_GE(greenAt, 0) << "no green frame without the message";
    EXPECT_TRUE(alive(run));
    stop(run);
}

TEST_F(Reload, AnimationsAndTexturesReloadAndBadOnesAreKept)
{
    const std::string anim = tree + "/title.ife", distort = tree + "/Shaders/vertical_distort.fs";
    const std::string original = readFile(anim), distortText = readFile(distort);
    Child run = start("anim", {"-data", tree, "-watch", "-capture", root() + "/anim/shots", "-fps", "50", "-size",
                               "160x90", "-start", "20", "-v"});
    const std::string shots = run.dir + "/shots", log = run.dir + "/debug.log";
    ASSERT_TRUE(waitUntil([&] { return fs::exists(frameName(shots, 1)) || !alive(run); }, 120))
        << readFile(run.dir + "/stdout.txt");
    struct Step {
        const char* file;
        std::string text;
        const char* line; // expected in the log afterwards
    };
    const Step steps[] = {
        {"title.ife", "this is not an animation\n", "title.ife not reloaded, the last good version stays: "},
        {"title.ife", original, "reloaded title.ife"},
        {"noise.png", "half a PNG", "noise.png not reloaded, the last good version stays: "},
        {"noise.png", readFile(tree + "/noise.png"), "reloaded noise.png"},
        {"Shaders/vertical_distort.fs", "",
         "Shaders/vertical_distort.fs not reloaded, the last good version stays: the file is empty"},
    };
    for (const Step& s : steps) {
        const size_t seen = readFile(log).size();
        save(tree + "/" + s.file, s.text);
        EXPECT_TRUE(waitUntil([&] { return readFile(log).find(s.line, seen) != std::string::npos || !alive(run); }, 60))
            << s.file << ": " << s.line << "\n"
            << readFile(log).substr(seen);
        EXPECT_TRUE(alive(run)) << s.file << "\n" << readFile(run.dir + "/stdout.txt");
    }
    stop(run);
    save(anim, original);
    save(distort, distortText);
}

// Each refused before a window opens, with exit code 1 and the reason.
TEST_F(Reload, BadDataFoldersAndOptions)
{
    const std::string lacking = root() + "/lacking";
    fs::remove_all(lacking);
    fs::create_directories(lacking + "/Shaders");
    fs::copy_file(tree + "/loadingbar.ife", lacking + "/loadingbar.ife");
    fs::copy_file(tree + "/Shaders/shaders_lib.fs", lacking + "/Shaders/shaders_lib.fs");
    const std::string plain = root() + "/plain.txt";
    std::ofstream(plain) << "a file";
    struct Case {
        std::vector<std::string> args;
        const char* text; // in standard output or error
    };
    const Case cases[] = {
        {{"-debug", "-watch"}, "-watch needs -data DIR"},
        {{"-debug", "-data", ""}, "-data needs a directory"},
        {{"-debug", "-data", root() + "/nowhere"}, "Unable to find the data folder: "},
        {{"-debug", "-data", plain}, "not a directory."},
        {{"-debug", "-data", lacking, "-watch"}, "it lacks "},
        {{"-debug", "-data", lacking}, "Shaders/horizontal_distort.fs"},
    };
    for (const Case& c : cases) {
        Child run = start("options", c.args);
        EXPECT_EQ(finish(run, 60), 1) << c.args.back();
        const std::string said = readFile(run.dir + "/stdout.txt") + readFile(run.dir + "/stderr.txt");
        EXPECT_NE(said.find(c.text), std::string::npos) << c.args.back() << ": " << said;
    }
}

} // namespace
