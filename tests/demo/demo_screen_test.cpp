// The display as the user left it after every failing exit of a full-screen run: an X
// server of its own (Xorg with the dummy driver, which switches modes through RandR like
// a real screen does), the demo made to fail after its mode switch, and the server's
// mode and screen-saver settings read with xrandr and xset before and after.
#include <gtest/gtest.h>

#include <fcntl.h>

#include <functional>

#include "tests/support/demo_launch.h"
#include "tests/support/test_util.h"

namespace {

namespace fs = std::filesystem;

const std::string root = launch::scratch("demo_screen");

using tvltest::shell;
const char* const xorgConf = R"(Section "Device"
  Identifier "dev"
  Driver "dummy"
  VideoRam 64000
EndSection
Section "Monitor"
  Identifier "mon"
  HorizSync 5.0-1000.0
  VertRefresh 5.0-200.0
  Modeline "1920x1080" 148.50 1920 2008 2052 2200 1080 1084 1089 1125 +hsync +vsync
  Modeline "1440x900" 106.50 1440 1528 1672 1904 900 903 909 934 -hsync +vsync
EndSection
Section "Screen"
  Identifier "scr"
  Device "dev"
  Monitor "mon"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Modes "1920x1080" "1440x900"
    Virtual 1920 1080
  EndSubSection
EndSection
)";

class Screen : public ::testing::Test {
protected:
    static pid_t server;
    static std::string display, tree;

    static void SetUpTestSuite()
    {
        fs::remove_all(root);
        fs::create_directories(root);
        std::ofstream(root + "/xorg.conf") << xorgConf;
        // A display number nobody holds; the server is ready once a client gets through.
        for (int n = 40; n < 100 && display.empty(); n++)
            if (!fs::exists("/tmp/.X" + std::to_string(n) + "-lock") &&
                !fs::exists("/tmp/.X11-unix/X" + std::to_string(n)))
                display = ":" + std::to_string(n);
        server = fork();
        if (server == 0) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            execlp("Xorg", "Xorg", display.c_str(), "-config", (root + "/xorg.conf").c_str(), "-noreset", "-nolisten",
                   "tcp", "-logfile", (root + "/xorg.log").c_str(), "-novtswitch", "-sharevts",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        bool ready = false;
        for (int i = 0; i < 200 && !ready; i++) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            ready = std::system(("DISPLAY=" + display + " xset q >/dev/null 2>&1").c_str()) == 0;
        }
        if (!ready)
            display.clear();

        // The pack's files without the image stream, to be spoiled one way per case.
        tree = root + "/tree";
        fs::create_directories(tree);
        std::stringstream names(shell(std::string("'") + DEMO_TVLPACK + "' list '" + DEMO_PACK + "'"));
        std::string line, wanted;
        while (std::getline(names, line)) {
            const std::string name = line.substr(0, line.find('\t'));
            if (name.rfind("Stream/", 0) != 0)
                wanted += " '" + name + "'";
        }
        shell(std::string("'") + DEMO_TVLPACK + "' extract '" + DEMO_PACK + "' '" + tree + "'" + wanted);
    }

    static void TearDownTestSuite()
    {
        if (server > 0) {
            kill(server, SIGTERM);
            waitpid(server, nullptr, 0);
        }
    }

    void SetUp() override
    {
        ASSERT_TRUE(fs::exists(DEMO_PACK)) << "no data pack at " << DEMO_PACK << ": build it first";
        ASSERT_FALSE(display.empty()) << "Xorg with the dummy driver did not start; see " << root << "/xorg.log";
        ASSERT_NE(state().find("1920x1080+0+0"), std::string::npos) << state();
    }

    // The output's current geometry and mode, and the screen-saver and power settings.
    static std::string state()
    {
        const std::string env = "DISPLAY=" + display + " ";
        std::string s = shell(env + "xrandr | grep -E ' connected|\\*'");
        const std::string q = shell(env + "xset q");
        const size_t from = q.find("Screen Saver:"), to = q.find("Colors:");
        if (from != std::string::npos && to != std::string::npos)
            s += q.substr(from, to - from);
        const size_t dpms = q.find("DPMS");
        if (dpms != std::string::npos)
            s += q.substr(dpms);
        return s;
    }
};
pid_t Screen::server = -1;
std::string Screen::display, Screen::tree;

TEST_F(Screen, ComesBackAfterEveryFailingExit)
{
    struct Case {
        const char* name;
        std::function<void(const std::string& tree)> spoil;
        const char* text; // in the output
    };
    const Case cases[] = {
        {"a missing stream frame (at once)", [](const std::string&) {}, "Fos textura: Stream/"},
        {"a bad animation file (the fatal-error report)",
         [](const std::string& t) { std::ofstream(t + "/credits.ife") << "not an animation\n"; }, "Error!"},
        {"a shader that does not compile (at once)",
         [](const std::string& t) { std::ofstream(t + "/Shaders/shaders_lib.fs") << "void main() { nonsense }\n"; },
         "shader_lib: -1"},
    };
    const std::string before = state();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string work = root + "/work";
        fs::remove_all(work);
        fs::copy(tree, work, fs::copy_options::recursive);
        c.spoil(work);
        const std::string pack = root + "/broken.dat";
        shell(std::string("'") + DEMO_TVLPACK + "' create '" + pack + "' '" + work + "' --level 1 >/dev/null");
        const std::string dir = root + "/prog";
        launch::stageProgram(dir, DEMO_EXE, pack);
        fs::remove(dir + "/debug.log");
        const launch::Start s{.program = dir + "/ombrel",
                              .args = {"-debug", "-fs", "-v"},
                              .cwd = dir,
                              .outDir = root + "/out",
                              .env = {{"DISPLAY", display}}};
        const launch::Result r = launch::run(s, 120);
        ASSERT_FALSE(r.timedOut);
        EXPECT_EQ(r.code, 1);
        EXPECT_NE((r.out + r.err).find(c.text), std::string::npos) << r.out << r.err;
        // The switch took place: the picture was drawn at the mode's size.
        EXPECT_NE(launch::readFile(dir + "/debug.log").find("drawable 1440x900 for a 1440x900 window"),
                  std::string::npos);
        EXPECT_EQ(state(), before);
        if (state() != before) // the next case starts from the desktop mode again
            shell("DISPLAY=" + display + " xrandr --output DUMMY0 --mode 1920x1080");
    }
}

} // namespace
