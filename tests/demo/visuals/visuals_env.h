// Shared set-up of the visuals tests: the base library logging into a file of the test's
// own, GL and GLU modules, one window with a current GL context on the X display (Xvfb
// under the test command), the texture loader and manager, and a scratch directory that
// becomes the current directory so the fixtures are found by their relative names.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "base/sys.h"
#include "tests/support/jpeg_encode.h"
#include "texture/tx.h"
#include "texture/txm.h"
#include "wm/gl.h"
#include "wm/wm.h"

namespace vt {

// A program found in Mesa's shader cache comes back without its link messages: the cache
// is switched off before any library reads the environment.
inline const bool kShaderCacheOff = setenv("MESA_SHADER_CACHE_DISABLE", "true", 1) == 0;

constexpr int kWidth = 320;
constexpr int kHeight = 240;

inline std::string& logPath()
{
    static std::string p;
    return p;
}

inline std::string& scratchDir()
{
    static std::string d;
    return d;
}

inline std::string& baseDir()
{
    static std::string d;
    return d;
}

inline std::string readFile(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline std::string readLog()
{
    return readFile(logPath());
}

inline void writeFile(const std::string& name, const std::string& bytes)
{
    const size_t slash = name.rfind('/');
    if (slash != std::string::npos) {
        std::string dir;
        for (size_t i = 0; i <= slash; ++i) {
            if (name[i] == '/' && !dir.empty())
                mkdir(dir.c_str(), 0755);
            dir += name[i];
        }
    }
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Uncompressed 24-bit TGA, top row first, every pixel the same colour.
inline void writeTga(const std::string& name, int w, int h, uint8_t r, uint8_t g, uint8_t b)
{
    std::string out = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    out += static_cast<char>(w & 0xFF);
    out += static_cast<char>(w >> 8);
    out += static_cast<char>(h & 0xFF);
    out += static_cast<char>(h >> 8);
    out += static_cast<char>(24);
    out += static_cast<char>(0x20);
    for (int i = 0; i < w * h; ++i) {
        out += static_cast<char>(b);
        out += static_cast<char>(g);
        out += static_cast<char>(r);
    }
    writeFile(name, out);
}

// Baseline RGB JPEG of w x h whose top half is (r1,g1,b1) and bottom half (r2,g2,b2).
inline std::string jpegBytes(int w, int h, const uint8_t top[3], const uint8_t bottom[3], int quality = 95)
{
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            std::memcpy(&pixels[(static_cast<size_t>(y) * w + x) * 3], y < h / 2 ? top : bottom, 3);
    const std::vector<uint8_t> jpeg = tvltest::encodeJpeg(pixels.data(), w, h, 3, quality, false);
    return std::string(jpeg.begin(), jpeg.end());
}

// Base library, GL, window and texture modules once per process; the scratch directory
// becomes the current directory.
inline void startGraphics(const char* name)
{
    static bool started = false;
    if (started)
        return;
    started = true;
    const bool child = !GTEST_FLAG_GET(internal_run_death_test).empty();
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    baseDir() = cwd;
    logPath() = std::string(cwd) + "/" + name + (child ? "_child" : "") + ".log";
    std::remove(logPath().c_str());
    static std::string prog = name, v = "-v", opt = "-debug-log", file;
    file = logPath();
    static char* argv[] = {prog.data(), v.data(), opt.data(), file.data(), nullptr};
    SYS_BaseInit(nullptr, 4, argv, nullptr);

    scratchDir() = std::string(cwd) + "/" + name + (child ? "_child" : "") + "_files";
    std::string cmd = "rm -rf '" + scratchDir() + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    ASSERT_EQ(mkdir(scratchDir().c_str(), 0755), 0);
    ASSERT_EQ(chdir(scratchDir().c_str()), 0);

    glModuleInit();
    gluModuleInit();
    ASSERT_EQ(wmInit(), 0) << "no display: run the test under xvfb-run";
    wm_window_t* w = wmNewWindow(0, 0, kWidth, kHeight);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(wmShowWindow(w), 0);
    ASSERT_EQ(wmMakeCurrent(w), 1);
    ASSERT_EQ(glInitExt(), 0);
    txInit(nullptr);
    txSetParam(TX_PARAM_ORDER, TX_TYPE_RGB);
    txmInit();
}

inline void clearBlack()
{
    glViewport(0, 0, kWidth, kHeight);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

struct Rgb {
    int r, g, b;
};

// Pixel at window coordinates (x from the left, y from the bottom).
inline Rgb pixel(int x, int y)
{
    unsigned char p[4] = {0, 0, 0, 0};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return Rgb{p[0], p[1], p[2]};
}

inline ::testing::AssertionResult near(Rgb got, Rgb want, int tolerance)
{
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << "), want (" << want.r
                                         << ", " << want.g << ", " << want.b << ") +-" << tolerance;
}

// Where a death-test child leaves what it printed: the test's working directory, which
// parent and child share.
inline std::string stdoutFile(const char* tag)
{
    return baseDir() + "/" + tag + "_stdout.txt";
}

// In a death-test child: standard output into the file the parent reads afterwards.
inline void captureStdout(const char* tag)
{
    if (!std::freopen(stdoutFile(tag).c_str(), "w", stdout))
        std::_Exit(98);
}

} // namespace vt
