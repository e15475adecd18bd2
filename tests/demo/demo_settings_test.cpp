// The remembered chooser settings on their own: the file's text both ways, files that
// must be refused, where the file lies, and writing it to real directories.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "demo/shell/chooser.h"
#include "demo/shell/settings.h"
#include "tests/support/test_util.h"

namespace fs = std::filesystem;

namespace {

// Each test gets a directory of its own, emptied on entry and not on exit, so what a failed run
// wrote stays until the next one. The path is made absolute and free of dot parts because the
// tests build expected paths and messages from it.
std::string scratch(const std::string& name)
{
    const char* b = std::getenv("TVL_BINARY_DIR");
    const std::string dir = std::string(b ? b : ".") + "/tests/demo_settings_files/" + name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return fs::absolute(dir).lexically_normal().string();
}

using tvltest::readFile;
// Line order and spelling match what SettingsFormat writes, since TextBothWays compares the whole
// string.
const std::string good = "ombrel settings 1\nmode 800x600\nscreen window\nvsync off\ndisplay 2\n";

} // namespace

TEST(Settings, TextBothWays)
{
    DemoSettings s;
    std::string why;
    ASSERT_TRUE(SettingsParse(good, &s, &why)) << why;
    EXPECT_EQ(s.width, 800);
    EXPECT_EQ(s.height, 600);
    EXPECT_EQ(s.screen, SCREEN_WINDOW);
    EXPECT_FALSE(s.vsync);
    // The file counts displays from 1 and the struct from 0, so "display 2" is read as 1.
    EXPECT_EQ(s.display, 1);
    EXPECT_EQ(SettingsFormat(s), good);
    // Pins the built-in defaults through their text; display index 0 comes out as "display 1".
    const DemoSettings defaults;
    EXPECT_EQ(SettingsFormat(defaults), "ombrel settings 1\nmode 1280x720\nscreen full\nvsync on\ndisplay 1\n");
    EXPECT_EQ(SettingsDescribe(s), "800x600, window, vsync off, display 2");
}

TEST(Settings, RefusedTexts)
{
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    // Texts with nul bytes need an explicit length, or std::string would stop at the first nul;
    // the 32 takes in the written nul and the literal's own terminator. The reasons also fix the
    // order of checks: version 2 is reported before its unknown "hdr" line, a bad mode before the
    // missing lines, and a bare header names only "mode", the first line it lacks.
    const Case cases[] = {
        {"empty", "", "the file is empty"},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "not an ombrel settings file"},
        {"nul after the header", std::string("ombrel settings 1\nmode 800x600\0", 32), "not an ombrel settings file"},
        {"another program's", "[General]\ngeometry=1\n", "not an ombrel settings file"},
        {"newer version", "ombrel settings 2\nmode 800x600\nscreen window\nvsync off\ndisplay 1\nhdr on\n",
         "written by a newer version of ombrel (settings version 2, this one reads 1)"},
        {"version not a number", "ombrel settings x1\n", "not an ombrel settings file"},
        {"version too long", "ombrel settings 99999999999\n", "not an ombrel settings file"},
        {"version zero", "ombrel settings 0\n", "not an ombrel settings file"},
        {"mode with more after it", "ombrel settings 1\nmode 800x600x32\n",
         "mode '800x600x32' is not one of the chooser's"},
        {"mode overflowing", "ombrel settings 1\nmode 99999999999x600\n",
         "mode '99999999999x600' is not one of the chooser's"},
        {"mode not in the list", "ombrel settings 1\nmode 640x480\nscreen full\nvsync on\ndisplay 1\n",
         "mode '640x480' is not one of the chooser's"},
        {"screen word", "ombrel settings 1\nmode 800x600\nscreen huge\nvsync on\ndisplay 1\n",
         "screen 'huge' is not full, desktop or window"},
        {"vsync word", "ombrel settings 1\nmode 800x600\nscreen full\nvsync 1\ndisplay 1\n",
         "vsync '1' is not on or off"},
        {"display zero", "ombrel settings 1\nmode 800x600\nscreen full\nvsync on\ndisplay 0\n",
         "display '0' is not a number from 1 to 64"},
        {"display huge", "ombrel settings 1\nmode 800x600\nscreen full\nvsync on\ndisplay 99999999999\n",
         "display '99999999999' is not a number from 1 to 64"},
        {"unknown line", "ombrel settings 1\nmode 800x600\ncolour red\n", "unknown line 'colour red'"},
        {"line missing", "ombrel settings 1\nmode 800x600\nscreen full\nvsync on\n", "no 'display' line"},
        {"header only", "ombrel settings 1\n", "no 'mode' line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DemoSettings s;
        // 1600 is neither the default width (1280) nor the 800 that many of the texts carry ahead
        // of their bad line, so both a reset and a half-applied parse would show.
        s.width = 1600; // left as it was on a refusal
        std::string why;
        EXPECT_FALSE(SettingsParse(c.text, &s, &why));
        EXPECT_EQ(why, c.reason);
        EXPECT_EQ(s.width, 1600);
    }
}

TEST(Settings, PathFollowsXdgConfigHome)
{
    struct Case {
        const char* xdg;  // null: unset
        const char* home; // null: unset
        const char* path;
    };
    // An empty or relative XDG_CONFIG_HOME counts as unset and falls back to HOME; with neither
    // variable the path is empty.
    const Case cases[] = {
        {"/x/cfg", "/h", "/x/cfg/ombrel/settings.conf"},
        {nullptr, "/h", "/h/.config/ombrel/settings.conf"},
        {"", "/h", "/h/.config/ombrel/settings.conf"},
        {"relative/cfg", "/h", "/h/.config/ombrel/settings.conf"}, // not absolute: ignored
        {nullptr, nullptr, ""},
    };
    const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
    const char* oldHome = std::getenv("HOME");
    // The values are copied because setenv and unsetenv may invalidate what getenv returned;
    // afterwards the old pointers only tell set from unset.
    const std::string keepXdg = oldXdg ? oldXdg : "", keepHome = oldHome ? oldHome : "";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        c.xdg ? setenv("XDG_CONFIG_HOME", c.xdg, 1) : unsetenv("XDG_CONFIG_HOME");
        c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
        EXPECT_EQ(SettingsPath(), c.path);
    }
    // The environment belongs to the whole process, so later tests would see the last case's
    // values. A variable that was unset is removed again, not left empty.
    oldXdg ? setenv("XDG_CONFIG_HOME", keepXdg.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
    oldHome ? setenv("HOME", keepHome.c_str(), 1) : unsetenv("HOME");
}

// Saved into missing directories, read back, replaced whole with nothing left beside it.
TEST(Settings, SaveLoadAndReplace)
{
    const std::string dir = scratch("save");
    const std::string path = dir + "/a/b/ombrel/settings.conf";
    DemoSettings s, back;
    std::string why;
    bool missing = false;
    // The load returns false for an absent file as for an unusable one; only the missing flag
    // tells them apart.
    EXPECT_FALSE(SettingsLoad(path, &back, &why, &missing));
    EXPECT_TRUE(missing);
    // The size, screen and vsync all differ from the defaults, so a load that leaves its target
    // untouched cannot pass. The size must be one of the chooser's modes, or reading it back would
    // be refused.
    s.width = 1920, s.height = 1200, s.screen = SCREEN_DESKTOP, s.vsync = false;
    ASSERT_TRUE(SettingsSave(path, s, &why)) << why;
    ASSERT_TRUE(SettingsLoad(path, &back, &why, &missing)) << why;
    EXPECT_EQ(SettingsFormat(back), SettingsFormat(s));
    struct stat st {};
    ASSERT_EQ(stat((dir + "/a").c_str(), &st), 0);
    // Directories that the save had to create are open to the owner only.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    s.screen = SCREEN_FULL;
    ASSERT_TRUE(SettingsSave(path, s, &why)) << why;
    // "screen full" is three characters shorter than "screen desktop", so remains of the old text
    // would show up here.
    EXPECT_EQ(readFile(path), SettingsFormat(s));
    int entries = 0;
    for (const auto& e : fs::directory_iterator(dir + "/a/b/ombrel"))
        entries += e.path().filename() == "settings.conf" ? 0 : 1;
    EXPECT_EQ(entries, 0) << "a temporary file was left behind";
    ASSERT_TRUE(SettingsForget(path, &why)) << why;
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(SettingsForget(path, &why)) << "a missing file is already forgotten";
}

// Places the file cannot be read from or written to: a reason, nothing lost.
TEST(Settings, UnusablePlaces)
{
    const std::string dir = scratch("unusable");
    DemoSettings s;
    std::string why;
    // Starts as true so that the load has to clear it: something is there, it just cannot be used.
    bool missing = true;

    fs::create_directories(dir + "/dir/settings.conf"); // a directory in place of the file
    EXPECT_FALSE(SettingsLoad(dir + "/dir/settings.conf", &s, &why, &missing));
    EXPECT_FALSE(missing);
    EXPECT_EQ(why, dir + "/dir/settings.conf is not a regular file");
    EXPECT_FALSE(SettingsSave(dir + "/dir/settings.conf", s, &why));
    EXPECT_NE(why.find("cannot replace " + dir + "/dir/settings.conf: Is a directory"), std::string::npos) << why;
    // The one entry allowed is the settings.conf directory itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir + "/dir"), fs::directory_iterator{}), 1)
        << "the temporary file was left behind";

    // The unnamed stream is closed at the end of the statement, so the text is on disk before the
    // save runs into it.
    std::ofstream(dir + "/ombrel") << "a file where the directory belongs";
    EXPECT_FALSE(SettingsSave(dir + "/ombrel/settings.conf", s, &why));
    EXPECT_EQ(why, "cannot make the directory " + dir + "/ombrel: Not a directory");
    EXPECT_EQ(readFile(dir + "/ombrel"), "a file where the directory belongs");

    // A valid 65-byte text padded to 5065 bytes, so its size is the only thing to object to.
    std::ofstream(dir + "/big.conf") << good << std::string(5000, '\n');
    EXPECT_FALSE(SettingsLoad(dir + "/big.conf", &s, &why, &missing));
    EXPECT_NE(why.find("too large"), std::string::npos) << why;

    std::ofstream(dir + "/bad.conf") << "ombrel settings 7\n";
    EXPECT_FALSE(SettingsLoad(dir + "/bad.conf", &s, &why, &missing));
    // The load puts the path before the parser's reason; rfind from position 0 matches only at the
    // start.
    EXPECT_EQ(why.rfind(dir + "/bad.conf: written by a newer version", 0), 0u) << why;
    // A refused file keeps its contents, so settings from a newer version survive.
    EXPECT_EQ(readFile(dir + "/bad.conf"), "ombrel settings 7\n");
    EXPECT_FALSE(SettingsSave("", s, &why));
}

// The choices below the buttons, as clicks reach them.
TEST(Settings, ChooserChoices)
{
    DemoSettings s;
    s.width = 1680, s.height = 1050, s.screen = SCREEN_WINDOW, s.vsync = false, s.display = 1;
    // The preset fills the state behind chooserChoice() and leaves "remember" switched on.
    ChooserPreset(s);
    EXPECT_TRUE(chooserChoice().chosenRemember);
    DemoSettings got;
    ChooserSettings(&got);
    EXPECT_EQ(SettingsFormat(got), SettingsFormat(s));
    // Indexes count from 0, so 7 is the eighth mode; width and height must both match, otherwise
    // the result is -1.
    EXPECT_EQ(ChooserModeIndex(1680, 1050), 7);
    EXPECT_EQ(ChooserModeIndex(1680, 1051), -1);
    struct Step {
        int id;
        int32_t screen;
        bool vsync, remember;
        int32_t display;
    };
    chooserChoice().chooserDisplays = 3;
    // Each row is the full state after its click and builds on the row before, so the order
    // matters and a click that disturbs another choice is caught. With three displays the choice
    // goes from the preset 1 to 2, then wraps to 0.
    const Step steps[] = {
        {CHOOSER_ID_FULL, SCREEN_FULL, false, true, 1},      {CHOOSER_ID_DESKTOP, SCREEN_DESKTOP, false, true, 1},
        {CHOOSER_ID_VSYNC, SCREEN_DESKTOP, true, true, 1},   {CHOOSER_ID_DISPLAY, SCREEN_DESKTOP, true, true, 2},
        {CHOOSER_ID_DISPLAY, SCREEN_DESKTOP, true, true, 0}, {CHOOSER_ID_REMEMBER, SCREEN_DESKTOP, true, false, 0},
        {CHOOSER_ID_WINDOW, SCREEN_WINDOW, true, false, 0},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.id);
        // These clicks only change a choice; none of them ends the chooser.
        EXPECT_EQ(ChooserCommand(st.id), CHOOSER_CONTINUE);
        EXPECT_EQ(chooserChoice().chosenScreen, st.screen);
        EXPECT_EQ(chooserChoice().chosenVsync, st.vsync);
        EXPECT_EQ(chooserChoice().chosenRemember, st.remember);
        EXPECT_EQ(chooserChoice().chosenDisplay, st.display);
    }
    // The steps left the display at 0, and with a count of one another click must keep it there.
    chooserChoice().chooserDisplays = 1;
    EXPECT_EQ(ChooserCommand(CHOOSER_ID_DISPLAY), CHOOSER_CONTINUE);
    EXPECT_EQ(chooserChoice().chosenDisplay, 0) << "one display: nothing to cycle through";
}
