// The demo end to end: the real executable started as a child process with a time limit
// on the X display, sound through OpenAL Soft's null output, real X input (xdotool) and
// close requests, packs with missing entries built with tvlpack, captured frames read
// back with libpng.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/sys.h"
#include "tests/support/demo_launch.h"
#include "tests/support/own_xvfb.h"
#include "tests/support/png_read.h"
#include "tests/support/test_util.h"
#include "tests/support/xdo.h"

namespace fs = std::filesystem;

namespace {

// Clicks land wherever the pointer is and pixels are read from the screen, so another
// test's window on the shared display could take them: this program gets a display of its own.
const ::testing::Environment* const ownDisplay =
    ::testing::AddGlobalTestEnvironment(new tvltest::OwnDisplay(1920, 1080));

using launch::Child;
using launch::Result;
using pngread::frameName;
using pngread::Image;
using pngread::readPng;
using tvltest::readFile;
using tvltest::shell;
using tvltest::waitUntil;

std::string root()
{
    return launch::scratch("demo_e2e");
}

// A directory holding a copy of the executable (it finds its pack beside itself) and
// the given pack as "ombrel.dat".
std::string stage(const std::string& name, const std::string& pack)
{
    const std::string dir = root() + "/" + name;
    fs::remove_all(dir);
    launch::stageProgram(dir, DEMO_EXE, pack);
    return dir;
}

using Env = std::vector<std::pair<std::string, std::optional<std::string>>>;

Child start(const std::string& dir, std::vector<std::string> args, Env env = {})
{
    // A choice the tester's own chooser remembered must not preset the runs here.
    env.insert(env.begin(), {"XDG_CONFIG_HOME", dir + "/config"});
    return Child(
        {.program = dir + "/ombrel", .args = std::move(args), .outDir = dir, .log = dir + "/debug.log", .env = env});
}

Result run(const std::string& dir, std::vector<std::string> args, int seconds, const Env& env = {})
{
    return start(dir, std::move(args), env).finish(seconds);
}

// The window manager's close request, as Xvfb has no window manager to send it.
void closeRequest(const std::string& id)
{
    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = static_cast<Window>(std::stoul(id));
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, e.xclient.window, False, NoEventMask, &e);
    XFlush(d);
    XCloseDisplay(d);
}

class Demo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fs::exists(DEMO_PACK)) << "no data pack at " << DEMO_PACK << ": build it first";
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under xvfb-run";
    }
};

TEST_F(Demo, StartAt110EndsByItselfWithTheLogComplete)
{
    const std::string dir = stage("start110", DEMO_PACK);
    const Result r = run(dir, {"-debug", "-start", "110", "-v"}, 120);
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.log.find("--- Tarvolin application framework 0.85"), std::string::npos);
    for (const char* line : {"[init] call : Window manager ...", "[init] call : GL unit ...",
                             "[init] call : GLU unit ...", "[init] call : Texture loader ..."})
        EXPECT_NE(r.log.find(line), std::string::npos) << line;
    EXPECT_NE(r.log.find("loading step 33\n"), std::string::npos);
    EXPECT_EQ(r.log.find("loading step 34\n"), std::string::npos);
    EXPECT_NE(r.log.find("screen 1024x576\n"), std::string::npos);
    EXPECT_NE(r.log.find("demo ended at 114"), std::string::npos);
}

TEST_F(Demo, StartBeyondTheEndEndsAtOnce)
{
    const std::string dir = stage("start200", DEMO_PACK);
    const Result r = run(dir, {"-debug", "-start", "200", "-v"}, 120);
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.log.find("demo ended at 2000"), std::string::npos);
}

TEST_F(Demo, EscapeDuringTheFrameLoopEndsWithZero)
{
    const std::string dir = stage("escape_loop", DEMO_PACK);
    Child c = start(dir, {"-debug", "-start", "20", "-v"});
    ASSERT_TRUE(waitUntil([&] { return readFile(dir + "/debug.log").find("loading done") != std::string::npos; }, 120));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::string id;
    ASSERT_TRUE(xdo::waitWindow("oru", c.pid(), &id));
    xdo::key(id, "Escape");
    const Result r = c.finish(60);
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.log.find("demo ended at"), std::string::npos);
}

TEST_F(Demo, EscapeDuringLoadingEndsWithOne)
{
    const std::string dir = stage("escape_loading", DEMO_PACK);
    Child c = start(dir, {"-debug", "-v"});
    ASSERT_TRUE(
        waitUntil([&] { return readFile(dir + "/debug.log").find("loading step 1\n") != std::string::npos; }, 120));
    std::string id;
    ASSERT_TRUE(xdo::waitWindow("oru", c.pid(), &id));
    xdo::key(id, "Escape");
    const Result r = c.finish(60);
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.log.find("loading done"), std::string::npos);
}

// The chooser: what the viewer does, and how the program ends.
struct ChooserCase {
    const char* name;
    std::function<void(const std::string& id)> act;
    int code;
    const char* screenLine; // null: the demo never starts
};

// Waits for the chooser of a running child, then acts on it until it has an outcome.
void actOnChooser(Child& c, const std::function<void(const std::string& id)>& act)
{
    // The window is looked for once the dialog says it is shown, and only a mapped one:
    // input aimed at a window not on the screen is lost.
    ASSERT_TRUE(waitUntil([&] { return c.log().find("] chooser shown") != std::string::npos; }, 60));
    std::string id;
    ASSERT_TRUE(xdo::waitWindow("choose!", c.pid(), &id));
    // Input sent before the dialog has drawn itself may be lost: act again while the
    // program still runs (every action here gives the same outcome when repeated).
    for (int attempt = 0; attempt < 5; attempt++) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        act(id);
        if (waitUntil([&] { return c.ended() || c.log().find("] chooser: ") != std::string::npos; }, 10))
            break;
    }
}

TEST_F(Demo, ChooserOutcomes)
{
    const ChooserCase cases[] = {
        {"enter", [](const std::string& id) { xdo::key(id, "Return"); }, 0, "screen 1280x720 full screen\n"},
        {"run", [](const std::string& id) { xdo::clickAt(id, 120, 217); }, 0, "screen 1280x720 full screen\n"},
        {"mode_then_run",
         [](const std::string& id) {
             xdo::clickAt(id, 40, 192); // "1920x1200 16:10"
             xdo::clickAt(id, 40, 92);  // "1280x1024 5:4": the last click wins
             xdo::clickAt(id, 120, 217);
         },
         0, "screen 1280x1024 full screen\n"},
        {"exit", [](const std::string& id) { xdo::clickAt(id, 40, 217); }, 0, nullptr},
        {"escape", [](const std::string& id) { xdo::key(id, "Escape"); }, 0, nullptr},
        {"close", [](const std::string& id) { closeRequest(id); }, 1, nullptr},
    };
    for (const ChooserCase& k : cases) {
        SCOPED_TRACE(k.name);
        const std::string dir = stage(std::string("chooser_") + k.name, DEMO_PACK);
        Child c = start(dir, {"-start", "200", "-v"});
        actOnChooser(c, k.act);
        const Result r = c.finish(120);
        ASSERT_FALSE(r.timedOut);
        EXPECT_EQ(r.code, k.code) << r.err;
        if (k.screenLine) {
            EXPECT_NE(r.log.find(k.screenLine), std::string::npos);
            EXPECT_NE(r.log.find("demo ended at"), std::string::npos);
        } else {
            EXPECT_EQ(r.log.find("screen "), std::string::npos);
        }
    }
}

// The chooser's font: looked up through fontconfig (a configuration of our own whose only
// folder the test fills), then at the fallback path (moved by the test), else a clear end.
TEST_F(Demo, ChooserFontLookup)
{
    const std::string system = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    ASSERT_TRUE(fs::exists(system)) << "fonts-dejavu-core is not installed";
    struct Case {
        const char* name;
        bool inFontconfig; // a copy of the font in fontconfig's folder
        bool atFallback;   // a copy at the fallback path
        int code;
    };
    const Case cases[] = {
        {"fontconfig", true, false, 0},
        {"fallback", false, true, 0},
        {"none", false, false, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const std::string dir = stage(std::string("font_") + k.name, DEMO_PACK);
        const std::string fonts = dir + "/fonts", fallback = dir + "/fallback/chooser-fallback.ttf";
        fs::create_directories(fonts);
        fs::create_directories(dir + "/fallback");
        const std::string copy = fonts + "/chooser-sans.ttf";
        if (k.inFontconfig)
            fs::copy_file(system, copy);
        if (k.atFallback)
            fs::copy_file(system, fallback);
        std::ofstream(dir + "/fonts.conf")
            << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
               "<fontconfig>\n  <dir>"
            << fonts << "</dir>\n  <cachedir>" << dir << "/fontcache</cachedir>\n</fontconfig>\n";
        const Env env = {{"FONTCONFIG_FILE", dir + "/fonts.conf"}, {"TVL_CHOOSER_FALLBACK_FONT", fallback}};
        Child c = start(dir, {"-start", "200", "-v"}, env);
        if (k.code == 0)
            actOnChooser(c, [](const std::string& id) { xdo::key(id, "Escape"); });
        const Result r = c.finish(60);
        ASSERT_FALSE(r.timedOut) << "still running: the chooser did not end";
        EXPECT_EQ(r.code, k.code) << r.err;
        if (k.code == 0) {
            const std::string used = k.inFontconfig ? copy : fallback;
            EXPECT_NE(r.log.find("] chooser font: " + used + "\n"), std::string::npos) << r.log;
        } else {
            EXPECT_NE(r.err.find("ombrel: no font for the chooser"), std::string::npos) << r.err;
            EXPECT_NE(r.err.find("fonts-dejavu-core"), std::string::npos) << r.err;
            EXPECT_EQ(r.log.find("] chooser shown"), std::string::npos);
        }
    }
}

// Packs with an entry left out, made from the production's pack without its image stream.
class BrokenPacks : public Demo {
protected:
    static std::string tree;
    static void SetUpTestSuite()
    {
        if (!fs::exists(DEMO_PACK))
            return;
        tree = root() + "/tree";
        fs::remove_all(tree);
        fs::create_directories(tree);
        std::stringstream names(shell(std::string("'") + DEMO_TVLPACK + "' list '" + DEMO_PACK + "'"));
        std::string line, wanted;
        while (std::getline(names, line)) {
            const std::string name = line.substr(0, line.find('\t'));
            if (name.rfind("Stream/", 0) != 0 && name != "v01.ogg")
                wanted += " '" + name + "'";
        }
        shell(std::string("'") + DEMO_TVLPACK + "' extract '" + DEMO_PACK + "' '" + tree + "'" + wanted);
    }
    std::string pack(const std::string& name, bool withMusic)
    {
        if (withMusic)
            shell(std::string("'") + DEMO_TVLPACK + "' extract '" + DEMO_PACK + "' '" + tree + "' v01.ogg");
        else
            fs::remove(tree + "/v01.ogg");
        const std::string out = root() + "/" + name + ".dat";
        shell(std::string("'") + DEMO_TVLPACK + "' create '" + out + "' '" + tree + "' --level 1");
        return out;
    }
};
std::string BrokenPacks::tree;

TEST_F(BrokenPacks, NoMusicEndsThroughTheErrorReport)
{
    ASSERT_TRUE(fs::exists(tree + "/loadingbar.ife"));
    const std::string dir = stage("no_music", pack("no_music", false));
    const Result r = run(dir, {"-debug", "-start", "200"}, 120);
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("Unable to load music."), std::string::npos) << r.err;
}

// The catalog still names "loadingbar.ife", but its stored Z block is spoiled in place,
// so the entry opens without content: the first animation load ends with a message.
TEST_F(BrokenPacks, DamagedEntryEndsWithAMessage)
{
    const std::string out = pack("damaged", true);
    std::string bytes;
    {
        std::ifstream f(out, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    auto le = [&](const uint8_t* p, int n) {
        uint32_t v = 0;
        for (int i = n - 1; i >= 0; i--)
            v = v << 8 | p[i];
        return v;
    };
    ASSERT_GT(bytes.size(), 12u);
    const uint32_t catalogAt = le(reinterpret_cast<const uint8_t*>(bytes.data()) + 8, 4);
    ASSERT_LT(catalogAt, bytes.size());
    uint8_t* catalog = nullptr;
    uint32_t catalogSize = 0;
    ASSERT_EQ(SYS_ZUncompress(bytes.data() + catalogAt, static_cast<uint32_t>(bytes.size() - catalogAt), &catalog,
                              &catalogSize),
              0);
    uint32_t at = 0, length = 0;
    for (uint32_t i = 0; i + 11 <= catalogSize;) {
        const uint32_t nameLength = le(catalog + i + 9, 2);
        if (std::string(reinterpret_cast<char*>(catalog) + i + 11, nameLength) == "loadingbar.ife") {
            ASSERT_EQ(catalog[i + 8] & 1, 1) << "stored as a Z block";
            length = le(catalog + i, 4);
            at = le(catalog + i + 4, 4);
        }
        i += 11 + nameLength;
    }
    SYS_MemFree(&catalog);
    ASSERT_GT(length, 32u);
    ASSERT_LE(static_cast<size_t>(at) + length, catalogAt);
    for (uint32_t i = length / 2; i < length / 2 + 16; i++)
        bytes[at + i] = static_cast<char>(bytes[at + i] ^ 0x5A);
    std::ofstream(out, std::ios::binary | std::ios::trunc) << bytes;

    const Result r = run(stage("damaged", out), {"-debug"}, 120);
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE((r.out + r.err).find("loadingbar.ife"), std::string::npos) << r.out << r.err;
}

TEST_F(BrokenPacks, MissingStreamFrameEndsWithItsLine)
{
    const std::string dir = stage("no_stream", pack("no_stream", true));
    const Result r = run(dir, {"-debug"}, 120);
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out.rfind("Fos textura: Stream/", 0), 0u) << r.out;
}

TEST_F(Demo, BadPacksAndCommandLines)
{
    {
        const std::string garbage = root() + "/garbage.dat";
        fs::create_directories(root());
        std::ofstream(garbage) << "this is not a pack archive at all";
        const Result r = run(stage("not_a_pack", garbage), {"-debug"}, 60);
        ASSERT_FALSE(r.timedOut);
        EXPECT_EQ(r.code, 1);
    }
    {
        const Result r = run(stage("no_pack", ""), {"-debug"}, 60);
        ASSERT_FALSE(r.timedOut);
        EXPECT_EQ(r.code, 1);
    }
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* text; // in standard output or error
    };
    const Case cases[] = {
        {{"-nonsense"}, 1, "unknown option '-nonsense'"},
        {{"-debug", "-start", "soon"}, 1, "whole number of seconds"},
        {{"--help"}, 0, "-capture DIR"},
    };
    const std::string dir = stage("options", DEMO_PACK);
    for (const Case& c : cases) {
        const Result r = run(dir, c.args, 30);
        ASSERT_FALSE(r.timedOut);
        EXPECT_EQ(r.code, c.code);
        EXPECT_NE((r.out + r.err).find(c.text), std::string::npos) << r.out << r.err;
    }
}

// A driver without an extension the demo uses: the demo takes its path for that case,
// and calls no entry point that is not there (a null one would crash it).
TEST_F(Demo, WithoutAnExtensionTakesItsOtherPath)
{
    struct Case {
        const char* var;
        const char* value;
        int code;
        const char* out;
        const char* logText;
    };
    const Case cases[] = {
        // No shader objects (Mesa will not switch them off): no post-processing library.
        {"TVL_GL_HIDE_EXTENSIONS", "GL_ARB_shader_objects", 1, "shader_lib: -1\n", "no shader support"},
        // No S3TC: the compressed image is decoded and the demo plays to its end.
        {"MESA_EXTENSION_OVERRIDE", "-GL_EXT_texture_compression_s3tc", 0, "", "demo ended at 114"},
    };
    const std::string dir = stage("without_extension", DEMO_PACK);
    for (const Case& c : cases) {
        const Result r = run(dir, {"-debug", "-start", "110", "-v"}, 120, {{c.var, c.value}});
        ASSERT_FALSE(r.timedOut) << c.var;
        EXPECT_EQ(r.code, c.code) << c.var << ": " << r.err;
        EXPECT_EQ(r.out, c.out) << c.var;
        EXPECT_NE(r.log.find(c.logText), std::string::npos) << c.var;
    }
}

// ---- captured frames --------------------------------------------------------------------

// Mean luma over rows [y0, y1) of the picture (fractions of the height).
double meanLuma(const Image& img, double y0 = 0, double y1 = 1)
{
    double sum = 0;
    size_t n = 0;
    for (int y = static_cast<int>(y0 * img.h); y < static_cast<int>(y1 * img.h); y++)
        for (int x = 0; x < img.w; x++) {
            const uint8_t* p = &img.rgb[(static_cast<size_t>(y) * img.w + x) * 3];
            sum += 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
            n++;
        }
    return n ? sum / static_cast<double>(n) : 0;
}

// Share of near-white pixels in rows [y0, y1).
double whiteShare(const Image& img, double y0, double y1)
{
    size_t white = 0, n = 0;
    for (int y = static_cast<int>(y0 * img.h); y < static_cast<int>(y1 * img.h); y++)
        for (int x = 0; x < img.w; x++) {
            const uint8_t* p = &img.rgb[(static_cast<size_t>(y) * img.w + x) * 3];
            white += p[0] > 200 && p[1] > 200 && p[2] > 200;
            n++;
        }
    return n ? static_cast<double>(white) / static_cast<double>(n) : 0;
}

TEST_F(Demo, CapturedFramesShowTheExpectedParts)
{
    const std::string dir = stage("capture", DEMO_PACK);
    // Frames every 0.5 s from 0 to 6 s.
    const Result r = run(dir, {"-capture", dir + "/shots", "-fps", "2", "-frames", "13", "-size", "640x360"}, 300);
    ASSERT_FALSE(r.timedOut);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("ffmpeg -framerate 2"), std::string::npos) << r.out;
    const std::string shots = dir + "/shots";
    const Image fade = readPng(frameName(shots, 1));   // 0.5 s: fading in from black
    const Image plain = readPng(frameName(shots, 6));  // 3.0 s: no fade, no title
    const Image title = readPng(frameName(shots, 11)); // 5.5 s: the title at its height
    ASSERT_EQ(fade.w, 640);
    ASSERT_EQ(fade.h, 360);
    ASSERT_EQ(plain.w, 640);
    ASSERT_EQ(title.w, 640);
    EXPECT_LT(meanLuma(fade), meanLuma(plain) * 0.8) << meanLuma(fade) << " vs " << meanLuma(plain);
    EXPECT_GT(whiteShare(title, 0.3, 0.6), whiteShare(plain, 0.3, 0.6) + 0.01)
        << whiteShare(title, 0.3, 0.6) << " vs " << whiteShare(plain, 0.3, 0.6);
    EXPECT_FALSE(fs::exists(frameName(shots, 13)));

    // The soundtrack of the same 6.5 s: 16-bit stereo at 44100 Hz.
    const std::string wav = readFile(shots + "/audio.wav");
    ASSERT_GE(wav.size(), 44u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.size(), 44u + 6500u * 441u / 10u * 4u);

    // The same data gives the same frames.
    const Result again = run(dir, {"-capture", dir + "/again", "-fps", "2", "-frames", "2", "-size", "640x360"}, 300);
    ASSERT_EQ(again.code, 0);
    EXPECT_EQ(readFile(frameName(dir + "/again", 1)), readFile(frameName(shots, 1)));
}

// Part 16 opens with contrast 201 falling off, the dreams effect and the white-flash
// layer on top: its frames look nothing like part 15's plain recipe.
TEST_F(Demo, CapturedPart16AgainstPart15)
{
    const std::string dir = stage("capture16", DEMO_PACK);
    const Result r15 =
        run(dir, {"-capture", dir + "/p15", "-start", "95", "-fps", "4", "-frames", "2", "-size", "640x360"}, 300);
    const Result r16 =
        run(dir, {"-capture", dir + "/p16", "-start", "96", "-fps", "4", "-frames", "2", "-size", "640x360"}, 300);
    ASSERT_EQ(r15.code, 0) << r15.err;
    ASSERT_EQ(r16.code, 0) << r16.err;
    const Image before = readPng(frameName(dir + "/p15", 1));
    const Image flash = readPng(frameName(dir + "/p16", 1));
    ASSERT_EQ(flash.w, 640);
    ASSERT_EQ(before.w, 640);
    EXPECT_LT(meanLuma(flash), meanLuma(before) * 0.6) << meanLuma(flash) << " vs " << meanLuma(before);
}

} // namespace

using pngread::difference;
using FrameDifference = pngread::Difference;

// The dream parts (13 and 16: 90-92 s, 96-100 s) take the dreams taps at the stream
// frame's resolution on the fast path: a picture a viewer cannot tell apart, not the same
// to the level.
bool inDreamPart(uint32_t ms)
{
    return (90000 <= ms && ms < 92000) || (96000 <= ms && ms < 100000);
}
constexpr double kDreamPsnr = 40.0; // dB, each frame
constexpr int kSameLevels = 2;      // largest difference, every other frame

struct Capture {
    const char* name;
    uint32_t startS, fps;
    int frames;
    const char* size;
};

// Both ways, fast and -no-fastpath, by the program staged in dir into out/fast and
// out/slow; the log must show the specialised programs on the fast path only, or the
// comparison proves nothing.
void captureBothWays(const std::string& dir, const std::string& out, const Capture& c)
{
    const std::vector<std::string> common = {
        "-v",    "-start", std::to_string(c.startS), "-fps", std::to_string(c.fps), "-frames", std::to_string(c.frames),
        "-size", c.size};
    std::vector<std::string> fastArgs = {"-capture", out + "/fast"},
                             slowArgs = {"-capture", out + "/slow", "-no-fastpath"};
    fastArgs.insert(fastArgs.end(), common.begin(), common.end());
    slowArgs.insert(slowArgs.end(), common.begin(), common.end());
    const Result fast = run(dir, fastArgs, 600);
    ASSERT_EQ(fast.code, 0) << fast.err;
    EXPECT_NE(fast.log.find("specialised builds of the library program"), std::string::npos)
        << "the pack's effect program was not specialised: nothing to compare";
    const Result slow = run(dir, slowArgs, 600);
    ASSERT_EQ(slow.code, 0) << slow.err;
    EXPECT_EQ(slow.log.find("specialised builds of the library program"), std::string::npos);
}

// The fast path (specialised effect programs, invisible layers left out, the dreams taps
// at the stream's resolution) against the one general program: frames at every second of
// the timeline at 320 x 180, and every frame of the two dream parts at 1280 x 720 (17 a
// second, the stream's rate). Outside the dream parts a channel differs by at most 2
// levels; inside, each frame is at least 40 dB PSNR from its reference.
TEST_F(Demo, FastPathDrawsTheSamePictureAsTheGeneralProgram)
{
    const std::string dir = stage("fastpath", DEMO_PACK);
    const Capture captures[] = {
        {"timeline", 0, 1, 114, "320x180"},
        {"part 13", 90, 17, 34, "1280x720"},
        {"part 16", 96, 17, 68, "1280x720"},
    };
#if defined(__SANITIZE_ADDRESS__)
    // Under AddressSanitizer the timeline takes both ways through every drawing path; the
    // dream parts' frames at full size compare the picture, which that build does not change,
    // at the price of minutes of the test run.
    const size_t count = 1;
#else
    const size_t count = std::size(captures);
#endif
    for (size_t n = 0; n < count; n++) {
        const Capture& c = captures[n];
        const std::string out = dir + "/" + std::to_string(c.startS);
        captureBothWays(dir, out, c);
        if (HasFatalFailure())
            return;
        const int width = std::stoi(c.size);
        int worst = 0, worstFrame = -1, dreamFrames = 0;
        FrameDifference dreamWorst{0, 99};
        int largestFrame = -1, psnrFrame = -1;
        for (int i = 0; i < c.frames; i++) {
            const Image a = readPng(frameName(out + "/fast", i));
            const Image b = readPng(frameName(out + "/slow", i));
            ASSERT_EQ(a.w, width) << c.name << " " << i;
            ASSERT_EQ(b.w, width) << c.name << " " << i;
            ASSERT_EQ(a.rgb.size(), b.rgb.size()) << c.name << " " << i;
            const FrameDifference d = difference(a, b);
            if (!inDreamPart(c.startS * 1000u + static_cast<uint32_t>(i) * 1000u / c.fps)) {
                if (d.largest > worst)
                    worst = d.largest, worstFrame = i;
                continue;
            }
            dreamFrames++;
            if (d.largest > dreamWorst.largest)
                dreamWorst.largest = d.largest, largestFrame = i;
            if (d.psnr < dreamWorst.psnr)
                dreamWorst.psnr = d.psnr, psnrFrame = i;
            EXPECT_GE(d.psnr, kDreamPsnr) << c.name << " frame " << i << ", largest difference " << d.largest;
        }
        std::printf("fast path against the general program, %s at %s: ", c.name, c.size);
        if (worstFrame >= 0)
            std::printf("outside the dream parts largest difference %d levels (frame %d)%s", worst, worstFrame,
                        dreamFrames ? "; " : "");
        if (dreamFrames)
            std::printf("%d dream-part frames, lowest PSNR %.2f dB (frame %d), largest difference %d levels (frame %d)",
                        dreamFrames, dreamWorst.psnr, psnrFrame, dreamWorst.largest, largestFrame);
        std::printf("\n");
        std::fflush(stdout); // before the next capture forks
        EXPECT_LE(worst, kSameLevels) << c.name << " frame " << worstFrame;
    }
}
