// The chooser's remembered choice end to end: the real executable on the X display,
// picked with real clicks and keys (xdotool), started again to see its preset; settings
// files that cannot serve, and places the file cannot be written to.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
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

using launch::Child;
using launch::Result;
using tvltest::readFile;
using tvltest::waitUntil;
// No value: the variable is unset in the child.
using Env = std::vector<std::pair<std::string, std::optional<std::string>>>;

// A copy of the executable beside the pack.
std::string stage(const std::string& name)
{
    const std::string dir = launch::scratch("demo_dialog") + "/" + name;
    fs::remove_all(dir);
    launch::stageProgram(dir, DEMO_EXE, DEMO_PACK);
    return dir;
}

// The run's log is emptied first.
Child start(const std::string& dir, const Env& env)
{
    fs::remove(dir + "/debug.log");
    return Child({.program = dir + "/ombrel",
                  .args = {"-start", "200", "-v"},
                  .outDir = dir,
                  .log = dir + "/debug.log",
                  .env = env});
}

bool logHas(const Child& c, const char* text)
{
    return c.log().find(text) != std::string::npos;
}

// Where the dialog's controls are (client coordinates).
struct Point {
    int x, y;
};
constexpr Point mode800x600{40, 12}, mode1024x768{40, 32}, mode1920x1200{40, 192}, runButton{120, 217};
constexpr Point screenFull{40, 247}, screenDesktop{40, 267}, screenWindow{40, 287}, vsyncBox{40, 307},
    rememberBox{40, 352};

// The dialog's window as it is now; the old id when none is found (the dialog has gone).
void lookUpAgain(Child& c, std::string* id)
{
    const std::string now = xdo::window("choose!", c.pid());
    if (!now.empty())
        *id = now;
}

// A click at a point of the dialog. When the pointer is never seen over the window, the
// id may name a window that is not the dialog on the screen: it is looked up again and
// the click tried again; what the display held is printed for the record.
bool clickOnDialog(Child& c, std::string* id, Point p)
{
    for (int attempt = 0; attempt < 3 && !c.ended(); attempt++) {
        if (xdo::clickAt(*id, p.x, p.y, 15))
            return true;
        std::printf("the pointer did not get over the dialog %s for the click at %d,%d (attempt %d)\n%s", id->c_str(),
                    p.x, p.y, attempt + 1, xdo::describe(c.pid()).c_str());
        std::fflush(stdout);
        lookUpAgain(c, id);
    }
    return false;
}

// Waits for the child's dialog (with its log line), clicks the points, then sends the key.
// True when the dialog came up.
bool useDialog(Child& c, const std::vector<Point>& clicks, const char* key, std::string* id)
{
    // The window is looked for once the dialog says it is shown, and only a mapped one:
    // input aimed at a window not on the screen is lost.
    if (!waitUntil([&] { return logHas(c, "] chooser shown"); }, 60))
        return false;
    if (!xdo::waitWindow("choose!", c.pid(), id, 60))
        return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(500)); // the dialog has drawn itself
    for (const Point& p : clicks)
        EXPECT_TRUE(clickOnDialog(c, id, p)) << "no click at " << p.x << "," << p.y << " reached the dialog";
    // A key sent before the dialog takes input may be lost: again while it stays open
    // (the clicks are not repeated, as the boxes toggle). From the third try on the key
    // goes straight to the window, needing neither the focus nor the pointer.
    for (int attempt = 0; attempt < 5; attempt++) {
        if (attempt < 2) {
            xdo::key(*id, key);
        } else {
            if (attempt == 2) {
                std::printf("the dialog %s did not take the key %s through the focus\n%s", id->c_str(), key,
                            xdo::describe(c.pid()).c_str());
                std::fflush(stdout);
            }
            lookUpAgain(c, id);
            xdo::sendKey(*id, key);
        }
        if (waitUntil([&] { return c.ended() || logHas(c, "] chooser: "); }, 5))
            return true;
    }
    return true;
}

bool has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

class Dialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fs::exists(DEMO_PACK)) << "no data pack at " << DEMO_PACK << ": build it first";
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under xvfb-run";
    }
};

} // namespace

// Choices picked, run, and the program started again: the preset is the choice, and
// Enter alone runs the demo the same way.
TEST_F(Dialog, ChoiceSurvivesARestart)
{
    struct Case {
        const char* name;
        std::vector<Point> clicks;
        const char* file;     // the settings file after the first run; null: none
        const char* preset;   // the second start's preset line
        const char* screen;   // the "screen" line of both runs
        const char* geometry; // the demo window's size, null: not checked
    };
    const Case cases[] = {
        {"window_vsync_off",
         {mode800x600, screenWindow, vsyncBox, rememberBox, runButton},
         "ombrel settings 1\nmode 800x600\nscreen window\nvsync off\ndisplay 1\n",
         "] chooser preset: 800x600, window, vsync off, display 1, remember\n",
         "] screen 800x600\n",
         "800x600"},
        {"desktop_size",
         {mode1920x1200, screenDesktop, rememberBox, runButton},
         "ombrel settings 1\nmode 1920x1200\nscreen desktop\nvsync on\ndisplay 1\n",
         "] chooser preset: 1920x1200, full screen at the desktop's size, vsync on, display 1, remember\n",
         "] screen 1920x1200 full screen at the desktop's size\n",
         nullptr},
        {"full_screen_mode",
         {mode1024x768, screenWindow, screenFull, rememberBox, runButton},
         "ombrel settings 1\nmode 1024x768\nscreen full\nvsync on\ndisplay 1\n",
         "] chooser preset: 1024x768, full screen, vsync on, display 1, remember\n",
         "] screen 1024x768 full screen\n",
         nullptr},
        {"not_remembered",
         {mode800x600, screenWindow, runButton},
         nullptr,
         "] chooser preset: 1280x720, full screen, vsync on, display 1\n",
         nullptr,
         nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const std::string dir = stage(std::string("restart_") + k.name);
        const std::string config = dir + "/config", file = config + "/ombrel/settings.conf";
        const Env env = {{"XDG_CONFIG_HOME", config}};
        std::string id;
        Child first = start(dir, env);
        ASSERT_TRUE(useDialog(first, k.clicks, "Return", &id));
        const Result one = first.finish(120);
        EXPECT_EQ(one.code, 0) << one.err;
        EXPECT_TRUE(has(one.log, "demo ended at")) << one.log;
        if (k.screen) {
            EXPECT_TRUE(has(one.log, k.screen)) << one.log;
        }
        if (k.file) {
            EXPECT_EQ(readFile(file), k.file);
            EXPECT_TRUE(has(one.log, "] settings saved to " + file + ": ")) << one.log;
        } else {
            EXPECT_FALSE(fs::exists(file));
        }

        Child second = start(dir, env);
        ASSERT_TRUE(useDialog(second, {}, "Return", &id));
        std::string geometry;
        if (k.geometry && xdo::waitWindow("oru", second.pid(), &id))
            geometry = xdo::geometry(id);
        const Result two = second.finish(120);
        EXPECT_EQ(two.code, 0) << two.err;
        EXPECT_TRUE(has(two.log, k.preset)) << two.log;
        EXPECT_TRUE(has(two.log, k.screen ? k.screen : "] screen 1280x720 full screen\n")) << two.log;
        if (k.geometry) {
            EXPECT_TRUE(has(geometry, std::string("Geometry: ") + k.geometry + "\n")) << geometry;
        }
        if (k.file) {
            EXPECT_EQ(readFile(file), k.file) << "the preset was run as it is: the same file";
            EXPECT_EQ(has(two.log, "] vertical sync off\n"), has(k.file, "vsync off"));
        }
    }
}

// Unticking "remember" forgets the stored choice: the next start has the defaults.
TEST_F(Dialog, UntickedRememberForgets)
{
    const std::string dir = stage("forget");
    const std::string config = dir + "/config", file = config + "/ombrel/settings.conf";
    fs::create_directories(config + "/ombrel");
    std::ofstream(file) << "ombrel settings 1\nmode 1024x768\nscreen full\nvsync on\ndisplay 1\n";
    const Env env = {{"XDG_CONFIG_HOME", config}};
    std::string id;
    Child c = start(dir, env);
    ASSERT_TRUE(useDialog(c, {rememberBox}, "Escape", &id)); // leaving keeps the file
    Result r = c.finish(60);
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(fs::exists(file));
    c = start(dir, env);
    ASSERT_TRUE(useDialog(c, {rememberBox}, "Return", &id));
    r = c.finish(120);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(has(r.log, "] screen 1024x768 full screen\n")) << r.log;
    EXPECT_TRUE(has(r.log, "] settings forgotten: " + file + " removed\n")) << r.log;
    EXPECT_FALSE(fs::exists(file));
    c = start(dir, env);
    ASSERT_TRUE(useDialog(c, {}, "Escape", &id));
    r = c.finish(60);
    EXPECT_TRUE(has(r.log, "] chooser preset: 1280x720, full screen, vsync on, display 1\n")) << r.log;
}

// Settings that cannot serve and places the file cannot go: a message, the defaults (or
// the choice made) and the demo plays; nothing is overwritten unless the viewer asks.
TEST_F(Dialog, BadSettingsAreReportedAndTheRunGoesOn)
{
    struct Case {
        const char* name;
        std::function<void(const std::string& config)> make; // fills the configuration directory
        bool remember;                                       // tick "remember" and run; otherwise leave with Escape
        const char* message;                                 // on standard error and in the log; null: none
        const char* logLine;                                 // a further log line
    };
    const std::string header = "ombrel settings 1\n";
    auto file = [](const std::string& config, const std::string& text) {
        fs::create_directories(config + "/ombrel");
        std::ofstream(config + "/ombrel/settings.conf", std::ios::binary) << text;
    };
    const Case cases[] = {
        {"empty", [&](const std::string& c) { file(c, ""); }, false,
         "settings ignored: @/ombrel/settings.conf: the file is empty\n", nullptr},
        {"binary",
         [&](const std::string& c) {
             file(c, std::string("\x7f"
                                 "ELF\2\1\1\0\0\0",
                                 10));
         },
         false, "settings ignored: @/ombrel/settings.conf: not an ombrel settings file\n", nullptr},
        {"newer_version",
         [&](const std::string& c) { file(c, "ombrel settings 3\nmode 800x600\nscreen window\nhdr on\n"); }, false,
         "settings ignored: @/ombrel/settings.conf: written by a newer version of ombrel (settings version 3, this "
         "one reads 1)\n",
         nullptr},
        {"directory_in_its_place", [&](const std::string& c) { fs::create_directories(c + "/ombrel/settings.conf"); },
         true, "settings not saved: cannot replace @/ombrel/settings.conf: Is a directory\n",
         "settings ignored: @/ombrel/settings.conf is not a regular file\n"},
        {"unwritable_directory",
         [&](const std::string& c) {
             fs::create_directories(c);
             std::ofstream(c + "/ombrel") << "not a directory";
         },
         true, "settings not saved: cannot make the directory @/ombrel: Not a directory\n", nullptr},
        {"display_gone",
         [&](const std::string& c) { file(c, header + "mode 800x600\nscreen window\nvsync on\ndisplay 3\n"); }, false,
         nullptr, "] display 3 is not there (1 displays): display 1 instead\n"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const std::string dir = stage(std::string("bad_") + k.name);
        const std::string config = dir + "/config";
        k.make(config);
        const std::string target =
            fs::is_directory(config + "/ombrel") ? config + "/ombrel/settings.conf" : config + "/ombrel";
        const std::string before = fs::is_regular_file(target) ? readFile(target) : "(dir)";
        auto at = [&](const char* text) {
            std::string s = text;
            const size_t i = s.find('@');
            return i == std::string::npos ? s : s.replace(i, 1, config);
        };
        std::string id;
        Child c = start(dir, {{"XDG_CONFIG_HOME", config}});
        ASSERT_TRUE(useDialog(c, k.remember ? std::vector<Point>{rememberBox} : std::vector<Point>{},
                              k.remember ? "Return" : "Escape", &id));
        const Result r = c.finish(120);
        EXPECT_EQ(r.code, 0) << r.err;
        if (k.message) {
            EXPECT_TRUE(has(r.log, "] " + at(k.message))) << r.log;
            EXPECT_TRUE(has(r.err, "ombrel: " + at(k.message))) << r.err;
        }
        if (k.logLine) {
            EXPECT_TRUE(has(r.log, at(k.logLine))) << r.log;
        }
        if (k.remember) {
            EXPECT_TRUE(has(r.log, "demo ended at")) << r.log;
        }
        EXPECT_EQ(fs::is_regular_file(target) ? readFile(target) : "(dir)", before) << "what was there is kept";
    }
}

// Without XDG_CONFIG_HOME the file lies in ~/.config.
TEST_F(Dialog, HomeConfigWithoutXdgConfigHome)
{
    const std::string dir = stage("home");
    const std::string home = dir + "/home";
    fs::create_directories(home);
    const Env env = {{"XDG_CONFIG_HOME", std::nullopt}, {"HOME", home}};
    std::string id;
    Child c = start(dir, env);
    ASSERT_TRUE(useDialog(c, {mode1024x768, rememberBox}, "Return", &id));
    const Result r = c.finish(120);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(readFile(home + "/.config/ombrel/settings.conf"),
              "ombrel settings 1\nmode 1024x768\nscreen full\nvsync on\ndisplay 1\n");
}
