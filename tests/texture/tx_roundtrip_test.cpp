// Every format and layout the loader's writers take, written and read back through
// txLoad: the same size, depth, layout, colours and levels (JPEG within its loss).
#include <gtest/gtest.h>

#include "tests/support/tx_fixtures.h"

using namespace txt;

namespace {

class RoundTrip : public ::testing::Test {
protected:
    void SetUp() override { resetLoader(); }
    void TearDown() override { resetLoader(); }
    ScratchDir dir;
};

// 3 x 4 picture, red-green-blue-alpha: the upper and lower halves differ in every
// channel (so swaps and flips show) and each column is a little brighter than the last.
uint8_t channel(int x, int y, int c)
{
    static const uint8_t upper[4] = {200, 120, 40, 90}, lower[4] = {30, 60, 220, 180};
    const uint8_t v = (y < 2 ? upper : lower)[c];
    return static_cast<uint8_t>(c == 3 ? v : v + 3 * x);
}
uint8_t grey(int x, int y)
{
    return static_cast<uint8_t>((y < 2 ? 60 : 190) + 3 * x);
}

// Pixels of the picture in a writer's layout (0 blue first, 1 red first, 2 blue first
// with alpha, 3 grey), or with redFirst as the loader hands it back.
Bytes picture(int subtype, bool redFirst = false)
{
    Bytes b;
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 3; x++) {
            if (subtype == TX_SUB_GREY8) {
                b.push_back(grey(x, y));
                continue;
            }
            const uint8_t r = channel(x, y, 0), g = channel(x, y, 1), bl = channel(x, y, 2);
            if (subtype == 1 || redFirst)
                b.insert(b.end(), {r, g, bl});
            else
                b.insert(b.end(), {bl, g, r});
            if (subtype == TX_SUB_RGBA32)
                b.push_back(channel(x, y, 3));
        }
    return b;
}

TEST_F(RoundTrip, EveryWriterAgreesWithItsReader)
{
    struct Case {
        const char* name;
        int filter;
        int subtype;   // layout handed to the writer (a GL enum for packed DXT)
        int tolerance; // per channel
    };
    const Case cases[] = {
        {"w.png", TX_FILTER_PNG, 0, 0},
        {"w1.png", TX_FILTER_PNG, 1, 0},
        {"w2.png", TX_FILTER_PNG, 2, 0},
        {"w3.png", TX_FILTER_PNG, 3, 0},
        {"w.tga", TX_FILTER_TGA, 0, 0},
        {"w1.tga", TX_FILTER_TGA, 1, 0},
        {"w2.tga", TX_FILTER_TGA, 2, 0},
        {"w3.tga", TX_FILTER_TGA, 3, 0},
        {"w.jpg", TX_FILTER_JPEG, 0, 4},
        {"w1.jpg", TX_FILTER_JPEG, 1, 4},
        {"w2.jpg", TX_FILTER_JPEG, 2, 4},
#ifndef _WIN32 // stb_image_write, the Windows build's encoder, stores grey as colour
        {"w3.jpg", TX_FILTER_JPEG, 3, 4},
#endif
        {"w.pnm", TX_FILTER_PNM, 0, 0},
        {"w1.pnm", TX_FILTER_PNM, 1, 0},
        {"w3.pnm", TX_FILTER_PNM, 3, 0},
        {"dxt1.ftx", TX_FILTER_FTX, TX_GL_DXT1, 0},
        {"dxt3.ftx", TX_FILTER_FTX, TX_GL_DXT3, 0},
        {"dxt5.ftx", TX_FILTER_FTX, TX_GL_DXT5, 0},
    };
    txSetParam(TX_PARAM_JPEG_QUALITY, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir / c.name;
        txSetParam(TX_PARAM_ORDER, 1);
        if (c.filter == TX_FILTER_FTX) {
            // Blocks kept from a DDS; the last level of the chain holds none, as a caller
            // may hand over: written as an empty record, it must read back as one.
            const bool dxt1 = c.subtype == TX_GL_DXT1;
            const char* fourcc = dxt1 ? "DXT1" : c.subtype == TX_GL_DXT3 ? "DXT3" : "DXT5";
            std::vector<Bytes> levels;
            writeFile(dir / "src.dds", makeDds(8, 8, 4, fourcc, dxtChain(8, 8, 4, dxt1 ? 8 : 16, &levels)));
            txSetParam(c.subtype, 1);
            txBitmap* d = txLoad((dir / "src.dds").c_str());
            ASSERT_NE(d, nullptr);
            ASSERT_EQ(d->levels, 4);
            SYS_MemFree(&d->image[3]);
            d->imagesize[3] = 0;
            levels[3].clear();
            ASSERT_EQ(txSave(c.filter, path.c_str(), d), 0) << errGetLastError();
            txFree(&d);
            txBitmap* b = txLoad(path.c_str());
            ASSERT_NE(b, nullptr) << errGetLastError();
            EXPECT_EQ(b->filter, TX_FILTER_FTX);
            EXPECT_EQ(b->type, TX_TYPE_S3TC);
            EXPECT_EQ(b->subtype, c.subtype);
            EXPECT_EQ(b->width, 8);
            EXPECT_EQ(b->height, 8);
            ASSERT_EQ(b->levels, 4);
            for (int i = 0; i < 4; i++)
                EXPECT_EQ(b->image[i] ? Bytes(b->image[i], b->image[i] + b->imagesize[i]) : Bytes{},
                          levels[static_cast<size_t>(i)])
                    << i;
            txFree(&b);
            // Decoded, the empty level is a blank one.
            txSetParam(c.subtype, 0);
            b = txLoad(path.c_str());
            ASSERT_NE(b, nullptr) << errGetLastError();
            ASSERT_EQ(b->levels, 4);
            EXPECT_EQ(level0(b).size(), 8u * 8 * static_cast<size_t>(b->bits / 8));
            EXPECT_EQ(Bytes(b->image[3], b->image[3] + b->imagesize[3]), Bytes(b->imagesize[3], 0));
            txFree(&b);
            continue;
        }

        txBitmap* src = txCreateDummy(c.subtype, 3, 4);
        ASSERT_NE(src, nullptr);
        src->type = c.subtype == 1 ? TX_TYPE_RGB : TX_TYPE_BGR;
        const Bytes pixels = picture(c.subtype);
        ASSERT_EQ(src->imagesize[0], pixels.size());
        std::copy(pixels.begin(), pixels.end(), src->image[0]);
        ASSERT_EQ(txSave(c.filter, path.c_str(), src), 0) << errGetLastError();
        EXPECT_EQ(level0(src), pixels); // the writer leaves the caller's pixels alone
        txFree(&src);

        txBitmap* b = txLoad(path.c_str());
        ASSERT_NE(b, nullptr) << errGetLastError();
        const int back = c.subtype == 1 ? TX_SUB_RGB24 : c.subtype;
        EXPECT_EQ(b->filter, c.filter);
        EXPECT_EQ(b->width, 3);
        EXPECT_EQ(b->height, 4);
        EXPECT_EQ(b->levels, 1);
        EXPECT_EQ(b->subtype, back);
        EXPECT_EQ(b->bits, back == TX_SUB_GREY8 ? 8 : back == TX_SUB_RGBA32 ? 32 : 24);
        const Bytes want = picture(back, true), got = level0(b);
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); i++)
            EXPECT_NEAR(got[i], want[i], c.tolerance) << "byte " << i;
        txFree(&b);
    }
}

} // namespace
