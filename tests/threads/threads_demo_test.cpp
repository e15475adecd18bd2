// The demo end to end under ThreadSanitizer on the X display with OpenAL Soft's null
// output: loading, the music thread started and sought to 100 s, refilling its buffers
// while the frame loop runs to the end of the timeline, the shutdown that stops the
// music. Exit code 0, no report.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "threads_run.h"

namespace fs = std::filesystem;

namespace {

TEST(Threads, DemoFromTheLastSecondsToTheEnd)
{
    ASSERT_TRUE(fs::exists(DEMO_PACK)) << "no data pack at " << DEMO_PACK;
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under xvfb-run";
    // The program finds its pack beside itself.
    const std::string dir = threads::scratch("demo");
    fs::copy_file(DEMO_EXE, dir + "/ombrel");
    fs::create_symlink(fs::absolute(DEMO_PACK), dir + "/ombrel.dat");
    // Mesa's rasterizer and shader-cache threads stay off: the driver synchronises them
    // through futexes the sanitizer cannot see, and its reports would be about Mesa. The
    // threads left are the program's own and OpenAL Soft's.
    const threads::Run r = threads::run(
        {dir + "/ombrel", "-debug", "-start", "100", "-v"}, dir, 150,
        {"ALSOFT_DRIVERS=null", "TVL_NONINTERACTIVE=1", "LP_NUM_THREADS=0", "MESA_SHADER_CACHE_DISABLE=true"});
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_FALSE(threads::raceReported(r.err)) << r.err;
    std::ifstream in(dir + "/debug.log");
    std::stringstream log;
    log << in.rdbuf();
    // The frame loop ran until the timeline ran out (the first frame past it may come
    // late: frames are slow under the sanitizer), with the music playing.
    const std::string text = log.str();
    const size_t end = text.find("demo ended at ");
    ASSERT_NE(end, std::string::npos) << text;
    EXPECT_GE(std::atol(text.c_str() + end + 14), 114000) << text.substr(end);
    EXPECT_NE(text.find("[_FSS_MusicPlayer] start playing"), std::string::npos);
}

} // namespace
