// tvlpack's compression workers and the data generator's frame and soundtrack threads,
// run whole under ThreadSanitizer on small inputs: the programs must finish with exit
// code 0, do their work and leave no report.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "threads_run.h"

namespace fs = std::filesystem;

namespace {

// Every report is a finding, whatever the sanitizer's options say about halting.
void expectClean(const threads::Run& r)
{
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_FALSE(threads::raceReported(r.err)) << r.err;
}

TEST(Threads, TvlpackCreateOnASmallTree)
{
    const std::string dir = threads::scratch("tvlpack");
    // More entries than the workers may prepare ahead of the writer, so they wait for
    // it as well as it for them; text compresses, noise is stored plain, some by glob.
    std::mt19937 rng(7);
    const int kFiles = 150;
    for (int i = 0; i < kFiles; i++) {
        const fs::path name = fs::path(dir) / "tree" / ("d" + std::to_string(i % 7)) /
                              ("f" + std::to_string(i) + (i % 5 == 0 ? ".bin" : ".txt"));
        fs::create_directories(name.parent_path());
        std::ofstream out(name, std::ios::binary);
        const size_t size = 1 + rng() % 20000;
        for (size_t k = 0; k < size; k++)
            out.put(i % 3 == 0 ? static_cast<char>(rng()) : static_cast<char>('a' + k % 13));
    }
    expectClean(threads::run({TVLPACK_EXE, "create", "out.dat", "tree", "--store", "*.bin"}, dir, 240));
    const threads::Run verify = threads::run({TVLPACK_EXE, "verify", "out.dat"}, dir, 60);
    expectClean(verify);
    const threads::Run list = threads::run({TVLPACK_EXE, "list", "out.dat"}, dir, 60);
    expectClean(list);
    EXPECT_EQ(std::count(list.out.begin(), list.out.end(), '\n'), kFiles) << list.out;
}

TEST(Threads, DatagenSmallRunWithEveryThread)
{
    const std::string dir = threads::scratch("datagen");
    // Three frame workers on a shared counter and the soundtrack thread beside them. The
    // synthesizer's OpenMP team stays one thread: libgomp synchronises through futexes
    // the sanitizer cannot see, and its reports would be about the library, not us.
    const threads::Run r = threads::run({DATAGEN_EXE, "--data", DATA_DIR, "--out", dir + "/tree", "--threads", "3",
                                         "--frames", "6", "--music-seconds", "1"},
                                        dir, 240, {"OMP_NUM_THREADS=1"});
    expectClean(r);
    EXPECT_NE(r.out.find("datagen: 6 stream frames"), std::string::npos) << r.out;
    EXPECT_GT(fs::file_size(dir + "/tree/v01.ogg"), 1000u);
    int frames = 0;
    for (const auto& e : fs::recursive_directory_iterator(dir + "/tree/Stream"))
        frames += e.is_regular_file() && e.path().extension() == ".jpg";
    EXPECT_EQ(frames, 6);
}

} // namespace
