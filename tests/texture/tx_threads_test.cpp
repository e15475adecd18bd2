// The loader from several threads at once (the demo decodes the next stream frame on a
// worker while its main thread may load too): every load gives what it gives alone.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "tests/support/tx_fixtures.h"

using namespace txt;

TEST(LoaderThreads, LoadsFromSeveralThreadsTakeTurns)
{
    resetLoader();
    ScratchDir dir;
    // A picture with an alpha map beside it (a second load inside the first) and a JPEG.
    Bytes rgb, grey, photo;
    for (int i = 0; i < 32 * 32; i++) {
        rgb.insert(rgb.end(), {static_cast<uint8_t>(i), static_cast<uint8_t>(i >> 2), 7});
        grey.push_back(static_cast<uint8_t>(255 - i / 4));
    }
    for (int i = 0; i < 64 * 48 * 3; i++)
        photo.push_back(static_cast<uint8_t>((i * 29) ^ (i >> 5)));
    writeFile(dir / "a.png", makePng(32, 32, PNG_COLOR_TYPE_RGB, 8, rgb));
    writeFile(dir / "a_a.png", makePng(32, 32, PNG_COLOR_TYPE_GRAY, 8, grey));
    writeFile(dir / "b.jpg", makeJpeg(64, 48, 3, photo, 90));
    const std::string names[2] = {dir / "a.png", dir / "b.jpg"};
    Bytes alone[2];
    for (int k = 0; k < 2; k++) {
        txBitmap* b = txLoad(names[k].c_str());
        ASSERT_NE(b, nullptr) << names[k];
        alone[k] = level0(b);
        txFree(&b);
    }
    ASSERT_EQ(alone[0].size(), 32u * 32u * 4u) << "the alpha map was not merged";

    std::atomic<int> wrong{0}, failed{0};
    auto loads = [&](int first) {
        for (int i = 0; i < 60; i++) {
            const int k = (first + i) % 2;
            txBitmap* b = txLoad(names[k].c_str());
            if (!b) {
                failed++;
                continue;
            }
            wrong += level0(b) != alone[k];
            txFree(&b);
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; t++)
        threads.emplace_back(loads, t);
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(failed.load(), 0);
    EXPECT_EQ(wrong.load(), 0);
    resetLoader();
}
