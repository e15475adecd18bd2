// Image readers of the texture loader on small images of every layout, loaded through
// txLoad and the file layer, with the channel order left as each reader produced it.
#include <algorithm>

#include <gtest/gtest.h>

#include "tests/support/tx_fixtures.h"

using namespace txt;

namespace {

class Readers : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetLoader();
        // Order 1 leaves RGB readers' pixels alone; BGR readers' are swapped, so the
        // tests below read back exactly what each reader made by asking for its own type.
    }
    void TearDown() override { resetLoader(); }

    // Loads with the channel order set to the reader's own type (no swap).
    txBitmap* loadAsIs(const std::string& path, int32_t readerType)
    {
        txSetParam(TX_PARAM_ORDER, readerType);
        return txLoad(path.c_str());
    }
    ScratchDir dir;
};

TEST_F(Readers, Bmp24WithRowPaddingTopRowFirst)
{
    // 3 x 2 pixels: rows of 9 bytes padded to 12 in the file.
    const Bytes rows = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    writeFile(dir / "pad.bmp", makeBmp(3, 2, 24, rows));
    txBitmap* b = loadAsIs(dir / "pad.bmp", TX_TYPE_BGR);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->filter, TX_FILTER_BMP);
    EXPECT_EQ(b->type, TX_TYPE_BGR);
    EXPECT_EQ(b->subtype, TX_SUB_RGB24);
    EXPECT_EQ(b->width, 3);
    EXPECT_EQ(b->height, 2);
    EXPECT_EQ(b->bits, 24);
    EXPECT_EQ(b->levels, 1);
    EXPECT_EQ(level0(b), rows);
    txFree(&b);
}

TEST_F(Readers, Bmp24WithoutPaddingAnd32Bit)
{
    const Bytes rows24 = flat(4, 2, {10, 20, 30});
    Bytes rows24b = rows24;
    rows24b[0] = 99; // top-left pixel marks the top row
    writeFile(dir / "w4.bmp", makeBmp(4, 2, 24, rows24b));
    txBitmap* b = loadAsIs(dir / "w4.bmp", TX_TYPE_BGR);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(level0(b), rows24b);
    txFree(&b);

    Bytes rows32 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    writeFile(dir / "c32.bmp", makeBmp(2, 2, 32, rows32));
    b = loadAsIs(dir / "c32.bmp", TX_TYPE_BGR);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->bits, 32);
    EXPECT_EQ(b->subtype, TX_SUB_RGBA32);
    EXPECT_EQ(level0(b), rows32);
    txFree(&b);
}

TEST_F(Readers, Bmp8WithPaletteAndGrey)
{
    Bytes palette;
    for (int i = 0; i < 256; i++) {
        palette.push_back(static_cast<uint8_t>(i));       // blue
        palette.push_back(static_cast<uint8_t>(255 - i)); // green
        palette.push_back(7);                             // red
        palette.push_back(0);
    }
    const Bytes idx = {0, 1, 2, 3, 4, 5}; // 3 x 2, rows padded from 3 to 4 bytes
    writeFile(dir / "pal.bmp", makeBmp(3, 2, 8, idx, palette));
    txBitmap* b = txLoad((dir / "pal.bmp").c_str());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->bits, 8);
    EXPECT_EQ(b->subtype, TX_SUB_PAL8);
    ASSERT_NE(b->palette, nullptr);
    EXPECT_EQ(Bytes(b->palette, b->palette + 1024), palette);
    EXPECT_EQ(level0(b), idx);
    txFree(&b);

    // No colours-used count: read as grey.
    Bytes grey = makeBmp(3, 2, 8, idx);
    writeFile(dir / "grey.bmp", grey);
    b = txLoad((dir / "grey.bmp").c_str());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->subtype, TX_SUB_GREY8);
    EXPECT_EQ(b->palette, nullptr);
    EXPECT_EQ(level0(b), idx);
    txFree(&b);
}

// The data-offset field puts the pixels after a gap (a larger info header, bytes of the
// writer's own, alignment): the rows come from the offset, never from right after the
// headers and colour table, and the colour table stays what it was.
TEST_F(Readers, BmpPixelsStartAtTheDataOffset)
{
    Bytes palette;
    for (uint8_t i = 0; i < 4; i++)
        palette.insert(palette.end(), {static_cast<uint8_t>(10 * i), static_cast<uint8_t>(20 * i), 30, 0});
    const struct Case {
        const char* name;
        int bits;
        Bytes rows; // 3 x 2, top row first
        Bytes palette;
        uint32_t gap;
    } cases[] = {
        {"24-bit, 1-byte gap", 24, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19}, {}, 1},
        {"24-bit, 70-byte gap", 24, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19}, {}, 70},
        {"32-bit, 8-byte gap", 32, Bytes(24, 0x5A), {}, 8},
        {"8-bit palette, 6-byte gap", 8, {0, 1, 2, 3, 2, 1}, palette, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes file = makeBmp(3, 2, c.bits, c.rows, c.palette);
        const size_t pixels = 54 + c.palette.size();
        // Junk that would show up in the image if the rows were taken from `pixels`.
        file.insert(file.begin() + static_cast<std::ptrdiff_t>(pixels), c.gap, 0xEE);
        const uint32_t offset = static_cast<uint32_t>(pixels) + c.gap;
        const uint32_t size = static_cast<uint32_t>(file.size());
        for (int i = 0; i < 4; i++) {
            file[10 + i] = static_cast<uint8_t>(offset >> (8 * i));
            file[2 + i] = static_cast<uint8_t>(size >> (8 * i));
        }
        writeFile(dir / "gap.bmp", file);
        txBitmap* b = loadAsIs(dir / "gap.bmp", TX_TYPE_BGR);
        ASSERT_NE(b, nullptr) << "error " << errGetLastError();
        EXPECT_EQ(b->width, 3);
        EXPECT_EQ(b->height, 2);
        EXPECT_EQ(level0(b), c.rows);
        if (!c.palette.empty()) {
            ASSERT_NE(b->palette, nullptr);
            EXPECT_EQ(Bytes(b->palette, b->palette + c.palette.size()), c.palette);
        }
        txFree(&b);
    }
}

// What other programs write: run-length palette images (8- and 4-bit), a longer info
// header before the colour table, and 32-bit pixels described by bit-field masks.
TEST_F(Readers, BmpCompressedAndLongerHeaders)
{
    Bytes pal16;
    for (int i = 0; i < 16; i++)
        pal16.insert(pal16.end(), {static_cast<uint8_t>(i), static_cast<uint8_t>(100 + i), 200, 0});
    Bytes masks;
    put32(masks, 0x00FF0000);
    put32(masks, 0x0000FF00);
    put32(masks, 0x000000FF);
    Bytes v5(84, 0); // the fields of a 124-byte header past its first 40 bytes
    v5[0] = 0xEE;    // (a red mask there must not be taken for the colour table)
    struct Case {
        const char* name;
        Bytes file;
        int w, h, bits;
        Bytes pixels; // top row first
    };
    const Case cases[] = {
        // 4 x 3. Bottom row: a run of three 5s and one 7. Middle: three literal indices
        // (padded to an even count) and a run. Top: a move of two pixels right, a run of
        // two 4s, the end of the bitmap.
        {"rle8",
         makeBmpWith(4, 3, 8, 1, {3, 5, 1, 7, 0, 0, 0, 3, 1, 2, 3, 0, 1, 9, 0, 0, 0, 2, 2, 0, 2, 4, 0, 1}, pal16),
         4,
         3,
         8,
         {0, 0, 4, 4, 1, 2, 3, 9, 5, 5, 5, 7}},
        // 5 x 4, two indices a byte, high nibble first. Bottom row: a run alternating 1
        // and 2. Next: five literal nibbles (3 bytes, padded to 4). Then a move one right
        // and one up, which leaves a whole row at 0, and three literal nibbles.
        {"rle4",
         makeBmpWith(5, 4, 4, 2, {5, 0x12, 0, 0, 0, 5, 0x67, 0x89, 0xA0, 0, 0, 0, 0, 2, 1, 1, 0, 3, 0x34, 0x50, 0, 1},
                     pal16),
         5,
         4,
         8,
         {0, 3, 4, 5, 0, 0, 0, 0, 0, 0, 6, 7, 8, 9, 10, 1, 2, 1, 2, 1}},
        // Uncompressed 8-bit with a 124-byte header: the colour table follows it.
        {"v5 header", makeBmpWith(2, 1, 8, 0, {1, 0, 0, 0}, pal16, v5, 124), 2, 1, 8, {1, 0}},
        // 32-bit with the standard masks after the header: read like plain 32-bit.
        {"bitfields",
         makeBmpWith(2, 1, 32, 3, {1, 2, 3, 4, 5, 6, 7, 8}, {}, masks),
         2,
         1,
         32,
         {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(dir / "c.bmp", c.file);
        txBitmap* b = loadAsIs(dir / "c.bmp", TX_TYPE_BGR);
        ASSERT_NE(b, nullptr) << errGetLastError();
        EXPECT_EQ(b->width, c.w);
        EXPECT_EQ(b->height, c.h);
        EXPECT_EQ(b->bits, c.bits);
        EXPECT_EQ(b->imagesize[0], c.pixels.size());
        EXPECT_EQ(level0(b), c.pixels);
        if (c.bits == 8) {
            EXPECT_EQ(b->subtype, TX_SUB_PAL8);
            ASSERT_NE(b->palette, nullptr);
            EXPECT_EQ(Bytes(b->palette, b->palette + pal16.size()), pal16);
        } else {
            EXPECT_EQ(b->subtype, TX_SUB_RGBA32);
        }
        txFree(&b);
    }
}

// The same picture stored top row first: the height negated and the rows in reverse.
Bytes topDownBmp(const Bytes& bottomUp, int32_t h, uint32_t stride)
{
    Bytes b = bottomUp;
    const uint32_t dataOff = b[10] | b[11] << 8 | b[12] << 16 | static_cast<uint32_t>(b[13]) << 24;
    const uint32_t negative = static_cast<uint32_t>(-h);
    for (int i = 0; i < 4; i++)
        b[22 + static_cast<size_t>(i)] = static_cast<uint8_t>(negative >> (8 * i));
    for (int32_t r = 0; r < h; r++)
        std::copy_n(bottomUp.begin() + dataOff + static_cast<long>(r) * stride, stride,
                    b.begin() + dataOff + static_cast<long>(h - 1 - r) * stride);
    return b;
}

TEST_F(Readers, BmpStoredTopDownEqualsBottomUp)
{
    struct Case {
        int bits;
        Bytes palette;
    };
    Bytes pal(1024);
    for (size_t i = 0; i < pal.size(); i++)
        pal[i] = static_cast<uint8_t>(i * 7);
    // 3 x 4 pixels: rows padded (8 and 24 bits) or not (32 bits), an even and odd count.
    for (const Case& c : {Case{8, pal}, Case{24, {}}, Case{32, {}}}) {
        for (int32_t h : {4, 3}) {
            SCOPED_TRACE(std::to_string(c.bits) + " bits, " + std::to_string(h) + " rows");
            const int32_t w = 3;
            Bytes rows(static_cast<size_t>(w * h * c.bits / 8));
            for (size_t i = 0; i < rows.size(); i++)
                rows[i] = static_cast<uint8_t>(i * 13 + 1);
            const Bytes up = makeBmp(w, h, c.bits, rows, c.palette);
            const uint32_t stride = static_cast<uint32_t>(w * c.bits / 8 + 3) / 4 * 4;
            writeFile(dir / "up.bmp", up);
            writeFile(dir / "down.bmp", topDownBmp(up, h, stride));
            txBitmap* a = loadAsIs(dir / "up.bmp", TX_TYPE_BGR);
            txBitmap* b = loadAsIs(dir / "down.bmp", TX_TYPE_BGR);
            ASSERT_NE(a, nullptr);
            ASSERT_NE(b, nullptr) << errGetLastError();
            EXPECT_EQ(b->width, w);
            EXPECT_EQ(b->height, h);
            EXPECT_EQ(b->bits, a->bits);
            EXPECT_EQ(b->subtype, a->subtype);
            EXPECT_EQ(level0(b), level0(a));
            EXPECT_EQ(level0(a), rows); // and both top row first
            if (c.bits == 8) {
                ASSERT_NE(b->palette, nullptr);
                EXPECT_EQ(Bytes(b->palette, b->palette + 1024), Bytes(a->palette, a->palette + 1024));
            }
            txFree(&a);
            txFree(&b);
        }
    }
}

TEST_F(Readers, TgaBottomUpAndTopDownBothTopRowFirst)
{
    const Bytes top = {1, 2, 3, 4, 5, 6};
    const Bytes bottom = {7, 8, 9, 10, 11, 12};
    Bytes bottomUp = bottom;
    bottomUp.insert(bottomUp.end(), top.begin(), top.end());
    Bytes topDown = top;
    topDown.insert(topDown.end(), bottom.begin(), bottom.end());
    writeFile(dir / "bu.tga", makeTga(2, 2, 2, 24, 0x00, bottomUp));
    writeFile(dir / "td.tga", makeTga(2, 2, 2, 24, 0x20, topDown, {}, 0, 3));
    for (const char* name : {"bu.tga", "td.tga"}) {
        txBitmap* b = loadAsIs(dir / name, TX_TYPE_BGR);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_EQ(b->filter, TX_FILTER_TGA);
        EXPECT_EQ(b->subtype, TX_SUB_RGB24);
        EXPECT_EQ(level0(b), topDown) << name;
        txFree(&b);
    }
}

TEST_F(Readers, Tga32GreyAndColourMapped)
{
    const Bytes px32 = {1, 2, 3, 4, 5, 6, 7, 8};
    writeFile(dir / "a.tga", makeTga(2, 2, 1, 32, 0x28, px32));
    txBitmap* b = loadAsIs(dir / "a.tga", TX_TYPE_BGR);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->bits, 32);
    EXPECT_EQ(b->subtype, TX_SUB_RGBA32);
    EXPECT_EQ(level0(b), px32);
    txFree(&b);

    const Bytes g = {9, 8, 7, 6, 5, 4};
    writeFile(dir / "g.tga", makeTga(3, 3, 2, 8, 0x20, g));
    b = txLoad((dir / "g.tga").c_str());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->subtype, TX_SUB_GREY8);
    EXPECT_EQ(level0(b), g);
    txFree(&b);

    // Colour map entry stored b, g, r gives pixels r, g, b; the type stays 0.
    Bytes map;
    for (int i = 0; i < 256; i++) {
        map.push_back(static_cast<uint8_t>(i));   // b
        map.push_back(100);                       // g
        map.push_back(static_cast<uint8_t>(200)); // r
    }
    writeFile(dir / "m.tga", makeTga(1, 2, 1, 8, 0x20, {5, 6}, map, 256));
    b = loadAsIs(dir / "m.tga", TX_TYPE_BGR);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->type, TX_TYPE_BGR);
    EXPECT_EQ(b->bits, 24);
    EXPECT_EQ(b->subtype, TX_SUB_RGB24);
    EXPECT_EQ(level0(b), (Bytes{200, 100, 5, 200, 100, 6}));
    txFree(&b);
}

TEST_F(Readers, PngLayouts)
{
    struct Case {
        const char* name;
        int colour, depth, w, h;
        Bytes rows;
        int bits, subtype;
    };
    const Case cases[] = {
        {"rgb", PNG_COLOR_TYPE_RGB, 8, 2, 1, {10, 20, 30, 40, 50, 60}, 24, TX_SUB_RGB24},
        {"rgba", PNG_COLOR_TYPE_RGB_ALPHA, 8, 1, 2, {1, 2, 3, 4, 5, 6, 7, 8}, 32, TX_SUB_RGBA32},
        {"grey", PNG_COLOR_TYPE_GRAY, 8, 3, 1, {0, 128, 255}, 8, TX_SUB_GREY8},
        {"rgb16", PNG_COLOR_TYPE_RGB, 16, 1, 1, {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC}, 48, TX_SUB_OTHER},
        {"rgba16", PNG_COLOR_TYPE_RGB_ALPHA, 16, 1, 1, {1, 2, 3, 4, 5, 6, 7, 8}, 64, TX_SUB_OTHER},
        {"ga", PNG_COLOR_TYPE_GRAY_ALPHA, 8, 2, 1, {1, 2, 3, 4}, 16, TX_SUB_OTHER},
    };
    for (const Case& c : cases) {
        writeFile(dir / (std::string(c.name) + ".png"), makePng(c.w, c.h, c.colour, c.depth, c.rows));
        txBitmap* b = loadAsIs(dir / (std::string(c.name) + ".png"), TX_TYPE_RGB);
        ASSERT_NE(b, nullptr) << c.name;
        EXPECT_EQ(b->filter, TX_FILTER_PNG);
        EXPECT_EQ(b->type, TX_TYPE_RGB);
        EXPECT_EQ(b->bits, c.bits) << c.name;
        EXPECT_EQ(b->subtype, c.subtype) << c.name;
        EXPECT_EQ(b->width, c.w);
        EXPECT_EQ(b->height, c.h);
        EXPECT_EQ(level0(b), c.rows) << c.name;
        txFree(&b);
    }
}

TEST_F(Readers, PngPalette)
{
    std::vector<png_color> plte = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    writeFile(dir / "p.png", makePng(3, 1, PNG_COLOR_TYPE_PALETTE, 8, {2, 1, 0}, plte));
    txBitmap* b = txLoad((dir / "p.png").c_str());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->bits, 8);
    EXPECT_EQ(b->subtype, TX_SUB_PAL8);
    EXPECT_EQ(level0(b), (Bytes{2, 1, 0}));
    ASSERT_NE(b->palette, nullptr);
    EXPECT_EQ(Bytes(b->palette, b->palette + 12), (Bytes{255, 0, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0}));
    txFree(&b);
}

// Transparency from a tRNS chunk comes out as an alpha channel: palette alphas, and the
// colour keys of RGB and grey images (a low bit depth is widened to 8 bits too).
TEST_F(Readers, PngTransparencyChunkBecomesAlpha)
{
    const std::vector<png_color> plte = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    auto alphas = [](std::vector<png_byte> a) {
        return [a](png_structp png, png_infop info) {
            png_set_tRNS(png, info, a.data(), static_cast<int>(a.size()), nullptr);
        };
    };
    auto key = [](png_color_16 k) {
        return [k](png_structp png, png_infop info) { png_set_tRNS(png, info, nullptr, 0, &k); };
    };
    struct Case {
        const char* name;
        Bytes file;
        int w;
        Bytes rgba;
    };
    const Case cases[] = {
        {"palette",
         makePng(3, 1, PNG_COLOR_TYPE_PALETTE, 8, {2, 1, 0}, plte, alphas({0, 128})),
         3,
         {0, 0, 255, 255, 0, 255, 0, 128, 255, 0, 0, 0}},
        {"palette 2-bit",
         makePng(3, 1, PNG_COLOR_TYPE_PALETTE, 2, {0x90}, plte, alphas({64})),
         3,
         {0, 0, 255, 255, 0, 255, 0, 255, 255, 0, 0, 64}},
        {"rgb key",
         makePng(2, 1, PNG_COLOR_TYPE_RGB, 8, {10, 20, 30, 40, 50, 60}, {}, key({0, 10, 20, 30, 0})),
         2,
         {10, 20, 30, 0, 40, 50, 60, 255}},
        {"grey key",
         makePng(2, 1, PNG_COLOR_TYPE_GRAY, 8, {7, 8}, {}, key({0, 0, 0, 0, 7})),
         2,
         {7, 7, 7, 0, 8, 8, 8, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(dir / "t.png", c.file);
        txBitmap* b = loadAsIs(dir / "t.png", TX_TYPE_RGB);
        ASSERT_NE(b, nullptr) << errGetLastError();
        EXPECT_EQ(b->type, TX_TYPE_RGB);
        EXPECT_EQ(b->bits, 32);
        EXPECT_EQ(b->subtype, TX_SUB_RGBA32);
        EXPECT_EQ(b->width, c.w);
        EXPECT_EQ(b->palette, nullptr);
        EXPECT_EQ(level0(b), c.rgba);
        txFree(&b);
    }
}

TEST_F(Readers, ChannelOrderFollowsKey3)
{
    writeFile(dir / "c.png", makePng(1, 1, PNG_COLOR_TYPE_RGB, 8, {10, 20, 30}));
    writeFile(dir / "c.tga", makeTga(2, 1, 1, 24, 0x20, {10, 20, 30}));
    txSetParam(TX_PARAM_ORDER, 0);
    txBitmap* b = txLoad((dir / "c.png").c_str());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(level0(b), (Bytes{30, 20, 10}));
    EXPECT_EQ(b->type, TX_TYPE_RGB); // the type keeps the reader's value
    txFree(&b);
    txSetParam(TX_PARAM_ORDER, 1);
    EXPECT_EQ(txSetParam(TX_PARAM_GET_ORDER, 0), 1);
    b = txLoad((dir / "c.png").c_str());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(level0(b), (Bytes{10, 20, 30}));
    txFree(&b);
    b = txLoad((dir / "c.tga").c_str());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(level0(b), (Bytes{30, 20, 10}));
    txFree(&b);
}

TEST_F(Readers, SixteenBitSamplesSwapWhole)
{
    // Red and blue exchange as whole 16-bit samples; green stays.
    writeFile(dir / "d.png", makePng(1, 1, PNG_COLOR_TYPE_RGB, 16, {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC}));
    txSetParam(TX_PARAM_ORDER, 0);
    txBitmap* b = txLoad((dir / "d.png").c_str());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(level0(b), (Bytes{0x9A, 0xBC, 0x56, 0x78, 0x12, 0x34}));
    // Quality reduction leaves 16-bit samples alone rather than averaging their bytes.
    txFree(&b);
    txSetParam(TX_PARAM_QUALITY, 1);
    writeFile(dir / "d2.png", makePng(2, 2, PNG_COLOR_TYPE_RGB, 16, Bytes(24, 0x40)));
    b = txLoad((dir / "d2.png").c_str());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->width, 2);
    EXPECT_EQ(b->bits, 48);
    txFree(&b);
}

TEST_F(Readers, ContentDecidesNotExtension)
{
    writeFile(dir / "wall.jpg", makePng(1, 1, PNG_COLOR_TYPE_GRAY, 8, {77}));
    txBitmap* b = txLoad((dir / "wall.jpg").c_str());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->filter, TX_FILTER_PNG);
    txFree(&b);
}

TEST_F(Readers, JpegColourAndGrey)
{
    writeFile(dir / "c.jpg", makeJpeg(16, 8, 3, flat(16, 8, {200, 100, 50})));
    txBitmap* b = loadAsIs(dir / "c.jpg", TX_TYPE_RGB);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->filter, TX_FILTER_JPEG);
    EXPECT_EQ(b->type, TX_TYPE_RGB);
    EXPECT_EQ(b->subtype, TX_SUB_RGB24);
    EXPECT_EQ(b->bits, 24);
    EXPECT_EQ(b->width, 16);
    EXPECT_EQ(b->height, 8);
    ASSERT_EQ(b->imagesize[0], 16u * 8 * 3);
    for (uint32_t i = 0; i < b->imagesize[0]; i += 3) {
        EXPECT_NEAR(b->image[0][i], 200, 3);
        EXPECT_NEAR(b->image[0][i + 1], 100, 3);
        EXPECT_NEAR(b->image[0][i + 2], 50, 3);
    }
    txFree(&b);

#ifdef _WIN32
    GTEST_SKIP() << "no encoder of one-component JPEGs in the Windows build (stb_image_write stores grey as colour)";
#endif
    writeFile(dir / "g.jpg", makeJpeg(8, 8, 1, flat(8, 8, {90})));
    b = txLoad((dir / "g.jpg").c_str());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->bits, 8);
    EXPECT_EQ(b->subtype, TX_SUB_GREY8);
    for (uint32_t i = 0; i < b->imagesize[0]; i++)
        EXPECT_NEAR(b->image[0][i], 90, 2);
    txFree(&b);
}

TEST_F(Readers, JpegWithExifIsNotRecognised)
{
    Bytes j = makeJpeg(8, 8, 1, flat(8, 8, {90}));
    std::memcpy(j.data() + 6, "Exif", 4);
    writeFile(dir / "exif.jpg", j);
    EXPECT_EQ(txLoad((dir / "exif.jpg").c_str()), nullptr);
    EXPECT_EQ(errGetLastError(), TX_ERR_UNKNOWN_FORMAT);
}

TEST_F(Readers, PnmColourSwappedAndGrey)
{
    Bytes p6;
    putStr(p6, "P6\n# comment\n2 1\n255\n");
    const Bytes data = {1, 2, 3, 4, 5, 6};
    p6.insert(p6.end(), data.begin(), data.end());
    writeFile(dir / "c.ppm", p6);
    txBitmap* b = loadAsIs(dir / "c.ppm", TX_TYPE_BGR);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->filter, TX_FILTER_PNM);
    EXPECT_EQ(b->subtype, TX_SUB_RGB24);
    EXPECT_EQ(level0(b), (Bytes{3, 2, 1, 6, 5, 4}));
    // Writing it back gives the same data bytes as the file.
    ASSERT_EQ(txSave(TX_FILTER_PNM, (dir / "back.ppm").c_str(), b), 0);
    Bytes back = readFile(dir / "back.ppm");
    ASSERT_GE(back.size(), 6u);
    EXPECT_EQ(Bytes(back.end() - 6, back.end()), data);
    const std::string head(back.begin(), back.end() - 6);
    EXPECT_EQ(head, "P6\n# Created by Tarvolin's PNM output filter\n2 1\n255\n");
    txFree(&b);

    Bytes p5;
    putStr(p5, "P5\n3 1\n# max next\n255\n");
    p5.insert(p5.end(), {7, 8, 9});
    writeFile(dir / "g.pgm", p5);
    b = txLoad((dir / "g.pgm").c_str());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->bits, 8);
    EXPECT_EQ(b->subtype, TX_SUB_GREY8);
    EXPECT_EQ(level0(b), (Bytes{7, 8, 9}));
    txFree(&b);
}

TEST_F(Readers, Dicom)
{
    const Bytes px = {1, 2, 3, 4, 5, 6};
    writeFile(dir / "d.dcm", makeDicom(2, 3, 1, px));
    txBitmap* b = txLoad((dir / "d.dcm").c_str());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->filter, TX_FILTER_DICOM);
    EXPECT_EQ(b->width, 3);
    EXPECT_EQ(b->height, 2);
    EXPECT_EQ(b->bits, 8);
    EXPECT_EQ(b->subtype, TX_SUB_GREY8);
    EXPECT_EQ(b->type, TX_TYPE_BGR);
    EXPECT_EQ(level0(b), px);
    txFree(&b);

    writeFile(dir / "rgb.dcm", makeDicom(1, 2, 3, {1, 2, 3, 4, 5, 6}));
    b = loadAsIs(dir / "rgb.dcm", TX_TYPE_BGR);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->bits, 24);
    EXPECT_EQ(b->subtype, TX_SUB_OTHER);
    txFree(&b);
}

TEST_F(Readers, RegistryOrderIdsAndNames)
{
    const int32_t ids[] = {2, 3, 0, 1, 4, 5, 6, 7};
    const char* descriptions[] = {"Windows bitmap (BMP)",
                                  "Portable Network Graphics format (PNG)",
                                  "Targa (TGA)",
                                  "JPEG format (JPG)",
                                  "Windows DirectDrawSurface (DDS)",
                                  "Z packed DDS (FTX)",
                                  "Portable Pixmap (PNM)",
                                  "Digital Imaging and Communications in Medicine (DICOM)"};
    const bool writes[] = {false, true, true, true, false, true, true, false};
    ASSERT_EQ(txFilterCount(), 8);
    for (int i = 0; i < 8; i++) {
        const txFilter* f = txFilterAt(i);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->id, ids[i]);
        EXPECT_STREQ(f->description, descriptions[i]);
        EXPECT_EQ(f->write != nullptr, writes[i]) << f->name;
        EXPECT_EQ(txFilterById(ids[i]), f);
    }
    EXPECT_STREQ(txFilterById(5)->name, "Tarvolin's FTX filter");
    EXPECT_STREQ(txFilterById(7)->name, "Tarvolin's DICOM input filter");
    EXPECT_EQ(txFilterAt(8), nullptr);
}

} // namespace
