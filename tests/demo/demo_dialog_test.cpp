// The chooser's remembered choice end to end: the real executable on the X display,
// picked with real clicks and keys (xdotool), started again to see its preset; settings
// files that cannot serve, and places the file cannot be written to.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/own_xvfb.h"
#include "tests/support/test_util.h"
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Clicks land wherever the pointer is and pixels are read from the screen, so another
// test's window on the shared display could take them: this program gets a display of its own.
const ::testing::Environment* const ownDisplay =
    ::testing::AddGlobalTestEnvironment(new tvltest::OwnDisplay(1920, 1080));

using tvltest::readFile;
using tvltest::shell;
using tvltest::waitUntil;
// null value: the variable is unset in the child.
using Env = std::vector<std::pair<std::string, const char*>>;

struct Child {
    pid_t pid = -1;
    std::string dir;
    bool done = false;
    int status = 0;
};

bool ended(Child& c)
{
    if (!c.done && waitpid(c.pid, &c.status, WNOHANG) == c.pid)
        c.done = true;
    return c.done;
}

// A copy of the executable beside the pack; the run's log is emptied.
std::string stage(const std::string& name)
{
    const char* b = std::getenv("TVL_BINARY_DIR");
    const std::string dir =
        fs::absolute(std::string(b ? b : ".") + "/tests/demo_dialog_files/" + name).lexically_normal();
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy_file(DEMO_EXE, dir + "/ombrel");
    fs::create_symlink(fs::absolute(DEMO_PACK), dir + "/ombrel.dat");
    return dir;
}

Child start(const std::string& dir, const Env& env)
{
    Child c;
    c.dir = dir;
    fs::remove(dir + "/debug.log");
    c.pid = fork();
    if (c.pid == 0) {
        if (!std::freopen((dir + "/stdout.txt").c_str(), "w", stdout) ||
            !std::freopen((dir + "/stderr.txt").c_str(), "w", stderr))
            _exit(97);
        setenv("ALSOFT_DRIVERS", "null", 1);
        setenv("TVL_NONINTERACTIVE", "1", 1);
        const char* asan = std::getenv("ASAN_OPTIONS");
        setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
        for (const auto& [k, v] : env)
            v ? setenv(k.c_str(), v, 1) : unsetenv(k.c_str());
        const std::string exe = dir + "/ombrel";
        execl(exe.c_str(), exe.c_str(), "-start", "200", "-v", static_cast<char*>(nullptr));
        _exit(98);
    }
    return c;
}

struct Result {
    int code = -1; // -1: killed or timed out
    std::string err, log;
};

Result finish(Child& c, int seconds)
{
    Result r;
    if (!waitUntil([&] { return ended(c); }, seconds)) {
        kill(c.pid, SIGKILL);
        waitpid(c.pid, &c.status, 0);
    } else if (WIFEXITED(c.status)) {
        r.code = WEXITSTATUS(c.status);
    }
    r.err = readFile(c.dir + "/stderr.txt");
    r.log = readFile(c.dir + "/debug.log");
    return r;
}

std::string windowOf(const std::string& title, pid_t pid)
{
    std::string id =
        shell("xdotool search --all --pid " + std::to_string(pid) + " --name '^" + title + "$' 2>/dev/null | head -1");
    while (!id.empty() && (id.back() == '\n' || id.back() == ' '))
        id.pop_back();
    return id;
}

// A click lands on whatever lies under the pointer: it is sent only once the pointer is
// seen over the dialog (on a busy machine the window may not be there yet), else lost.
void clickAt(const std::string& id, int x, int y)
{
    const std::string move =
        "xdotool mousemove --window " + id + " " + std::to_string(x) + " " + std::to_string(y) + " 2>/dev/null";
    waitUntil(
        [&] {
            shell(move);
            const std::string where = shell("xdotool getmouselocation --shell 2>/dev/null");
            return where.find("WINDOW=" + id + "\n") != std::string::npos;
        },
        30);
    shell("xdotool click 1 2>/dev/null");
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
}

void keyTo(const std::string& id, const char* key)
{
    shell("xdotool windowfocus " + id + " key " + key + " 2>/dev/null");
}

// Where the dialog's controls are (client coordinates).
struct Point {
    int x, y;
};
constexpr Point mode800x600{40, 12}, mode1024x768{40, 32}, mode1920x1200{40, 192}, runButton{120, 217};
constexpr Point screenFull{40, 247}, screenDesktop{40, 267}, screenWindow{40, 287}, vsyncBox{40, 307},
    rememberBox{40, 352};

// Waits for the child's dialog (with its log line), clicks the points, then sends the key.
// True when the dialog came up.
bool useDialog(Child& c, const std::vector<Point>& clicks, const char* key, std::string* id)
{
    if (!waitUntil([&] { return !(*id = windowOf("choose!", c.pid)).empty(); }, 60))
        return false;
    if (!waitUntil([&] { return readFile(c.dir + "/debug.log").find("] chooser shown") != std::string::npos; }, 60))
        return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(500)); // the dialog has drawn itself
    for (const Point& p : clicks)
        clickAt(*id, p.x, p.y);
    // A key sent before the dialog takes input may be lost: again while it stays open
    // (the clicks are not repeated, as the boxes toggle).
    for (int attempt = 0; attempt < 5; attempt++) {
        keyTo(*id, key);
        if (waitUntil(
                [&] { return ended(c) || readFile(c.dir + "/debug.log").find("] chooser: ") != std::string::npos; }, 5))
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
        const Env env = {{"XDG_CONFIG_HOME", config.c_str()}};
        std::string id;
        Child first = start(dir, env);
        ASSERT_TRUE(useDialog(first, k.clicks, "Return", &id));
        const Result one = finish(first, 120);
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
        if (k.geometry && waitUntil([&] { return !(id = windowOf("oru", second.pid)).empty(); }, 60))
            geometry = shell("xdotool getwindowgeometry " + id + " 2>/dev/null");
        const Result two = finish(second, 120);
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
    const Env env = {{"XDG_CONFIG_HOME", config.c_str()}};
    std::string id;
    Child c = start(dir, env);
    ASSERT_TRUE(useDialog(c, {rememberBox}, "Escape", &id)); // leaving keeps the file
    Result r = finish(c, 60);
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(fs::exists(file));
    c = start(dir, env);
    ASSERT_TRUE(useDialog(c, {rememberBox}, "Return", &id));
    r = finish(c, 120);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(has(r.log, "] screen 1024x768 full screen\n")) << r.log;
    EXPECT_TRUE(has(r.log, "] settings forgotten: " + file + " removed\n")) << r.log;
    EXPECT_FALSE(fs::exists(file));
    c = start(dir, env);
    ASSERT_TRUE(useDialog(c, {}, "Escape", &id));
    r = finish(c, 60);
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
        Child c = start(dir, {{"XDG_CONFIG_HOME", config.c_str()}});
        ASSERT_TRUE(useDialog(c, k.remember ? std::vector<Point>{rememberBox} : std::vector<Point>{},
                              k.remember ? "Return" : "Escape", &id));
        const Result r = finish(c, 120);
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
    const Env env = {{"XDG_CONFIG_HOME", nullptr}, {"HOME", home.c_str()}};
    std::string id;
    Child c = start(dir, env);
    ASSERT_TRUE(useDialog(c, {mode1024x768, rememberBox}, "Return", &id));
    const Result r = finish(c, 120);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(readFile(home + "/.config/ombrel/settings.conf"),
              "ombrel settings 1\nmode 1024x768\nscreen full\nvsync on\ndisplay 1\n");
}
