// The letterbox when the display gives another size than the one asked for: full screen
// at 1440 x 900 on a 4:3 screen of 1600 x 1200 that has no such mode. The picture must be
// letterboxed into what the display gave (1600 x 900 at row 150), not into the size
// asked for. The test runs its own X server, so the screen's shape is known and no other
// test's window is covered.
#include "tests/support/own_xvfb.h"
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "base/sys.h"
#include "demo/shell/window.h"
#include "wm/gl.h"
#include "wm/wm.h"

namespace {

constexpr int kScreenW = 1600, kScreenH = 1200;

tvltest::OwnXvfb server;

class Viewport : public ::testing::Test {
protected:
    static void TearDownTestSuite()
    {
        CloseDemoWindow();
        server.stop();
    }
};

TEST_F(Viewport, FullScreenWithoutTheModeLetterboxesIntoTheScreen)
{
    ASSERT_TRUE(server.start(kScreenW, kScreenH)) << "Xvfb did not start";
    static std::string prog = "demo_viewport_test", v = "-v", opt = "-debug-log", file = "demo_viewport_test.log";
    static char* argv[] = {prog.data(), v.data(), opt.data(), file.data(), nullptr};
    SYS_BaseInit(nullptr, 4, argv, nullptr);
    ASSERT_EQ(wmInit(), 0);
    glModuleInit();
    gluModuleInit();

    demoScreen().demoFullscreen = 1;
    demoScreen().demoWidth = 1440;
    demoScreen().demoHeight = 900;
    ASSERT_TRUE(CreateDemoWindow());
    ASSERT_EQ(DemoDrawableWidth(), kScreenW);
    ASSERT_EQ(DemoDrawableHeight(), kScreenH);

    glClearColor(0, 0, 0, 0);
    glViewport(0, 0, kScreenW, kScreenH);
    glClear(GL_COLOR_BUFFER_BIT);
    SetLetterboxViewport();
    GLint vp[4] = {};
    glGetIntegerv(GL_VIEWPORT, vp);
    EXPECT_EQ(std::vector<GLint>(vp, vp + 4), (std::vector<GLint>{0, 150, 1600, 900}));
    EXPECT_EQ(demoScreen().viewHeight, 900);

    // The demo's whole 1280 x 720 plane in white: it must fill exactly the letterbox.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluOrtho2D(0, 1280, 0, 720);
    glDisable(GL_TEXTURE_2D);
    glColor3f(1, 1, 1);
    glBegin(GL_QUADS);
    glVertex2f(0, 0);
    glVertex2f(1280, 0);
    glVertex2f(1280, 720);
    glVertex2f(0, 720);
    glEnd();
    glFinish();
    std::vector<unsigned char> column(kScreenH * 4), row(kScreenW * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(kScreenW / 2, 0, 1, kScreenH, GL_RGBA, GL_UNSIGNED_BYTE, column.data());
    glReadPixels(0, kScreenH / 2, kScreenW, 1, GL_RGBA, GL_UNSIGNED_BYTE, row.data());
    int first = -1, last = -1;
    for (int y = 0; y < kScreenH; y++)
        if (column[y * 4] > 128) {
            if (first < 0)
                first = y;
            last = y;
        }
    EXPECT_EQ(first, 150) << "black bar below the picture";
    EXPECT_EQ(last, 1049) << "black bar above the picture";
    int lit = 0;
    for (int x = 0; x < kScreenW; x++)
        lit += row[x * 4] > 128;
    EXPECT_EQ(lit, kScreenW) << "the picture spans the screen's width";
}

} // namespace
