// The screen saver seen from outside the demo, on an X server of the test's own: it
// works before the demo starts, stays off while the demo plays, works again once the
// demo has ended, and the user's saver settings (`xset q`'s timeout and cycle) are the
// same afterwards. The saver's timeout is set to a few seconds so that each phase shows.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/support/demo_launch.h"
#include "tests/support/own_xvfb.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kSaverSeconds = 2;

int saverState(Display* dpy)
{
    XScreenSaverInfo* info = XScreenSaverAllocInfo();
    XScreenSaverQueryInfo(dpy, DefaultRootWindow(dpy), info);
    const int state = info->state;
    XFree(info);
    return state;
}

struct SaverSettings {
    int timeout = -1, interval = -1, blanking = -1, exposures = -1;
    bool operator==(const SaverSettings&) const = default;
};

SaverSettings saverSettings(Display* dpy)
{
    SaverSettings s;
    XGetScreenSaver(dpy, &s.timeout, &s.interval, &s.blanking, &s.exposures);
    return s;
}

// Waits until `text` shows in the file, or the time is up.
bool waitForLine(const std::string& file, const std::string& text, std::chrono::seconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (launch::readFile(file).find(text) != std::string::npos)
            return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

TEST(ScreenSaver, OffWhileTheDemoPlaysAndBackAfterwards)
{
    tvltest::OwnXvfb server;
    ASSERT_TRUE(server.start(1280, 720)) << "Xvfb did not start";
    Display* dpy = XOpenDisplay(server.display().c_str());
    ASSERT_NE(dpy, nullptr);
    int event = 0, error = 0;
    ASSERT_TRUE(XScreenSaverQueryExtension(dpy, &event, &error)) << "the server has no screen-saver extension";

    XSetScreenSaver(dpy, kSaverSeconds, 0, DontPreferBlanking, AllowExposures);
    const SaverSettings before = saverSettings(dpy);
    XForceScreenSaver(dpy, ScreenSaverReset);
    XSync(dpy, False);
    std::this_thread::sleep_for(std::chrono::seconds(kSaverSeconds + 2));
    ASSERT_EQ(saverState(dpy), ScreenSaverOn) << "the saver does not start on this server at all";

    const std::string dir = launch::scratch("demo_saver_test");
    fs::remove_all(dir);
    launch::stageProgram(dir, DEMO_EXE, DEMO_PACK);
    const launch::Start start{
        .program = dir + "/ombrel", .args = {"-debug", "-start", "107", "-v"}, .cwd = dir, .outDir = dir + "/out"};
    launch::Result result;
    std::thread demo([&] { result = launch::run(start, 120); });

    // Playing: well past the saver's timeout without input, the saver must not come on.
    const bool playing = waitForLine(dir + "/debug.log", "loading done", 60s);
    int during = -1;
    if (playing) {
        XForceScreenSaver(dpy, ScreenSaverReset);
        XSync(dpy, False);
        std::this_thread::sleep_for(std::chrono::seconds(kSaverSeconds + 1));
        during = saverState(dpy);
    }
    demo.join();
    ASSERT_TRUE(playing) << "the demo did not finish loading\n" << result.err;
    EXPECT_EQ(result.code, 0) << result.err;
    EXPECT_TRUE(waitForLine(dir + "/debug.log", "demo ended at 114", 1s)) << "the demo did not play to its end";
    EXPECT_NE(during, ScreenSaverOn) << "the saver came on while the demo played";

    // Ended: the saver works again and the settings are the user's.
    XForceScreenSaver(dpy, ScreenSaverReset);
    XSync(dpy, False);
    std::this_thread::sleep_for(std::chrono::seconds(kSaverSeconds + 2));
    EXPECT_EQ(saverState(dpy), ScreenSaverOn) << "the saver stays off after the demo ended";
    EXPECT_TRUE(saverSettings(dpy) == before);

    XCloseDisplay(dpy);
    server.stop();
}

} // namespace
