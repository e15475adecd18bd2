// DXT decoders against hand-computed blocks, the DDS reader (keep or decode, level
// dropping, short chains) and the packed DDS format written and read back.
#include <gtest/gtest.h>

#include "tests/support/tx_fixtures.h"

using namespace txt;

namespace {

// Lays out a DXT colour block as two 16-bit endpoints followed by 32 index bits, two bits per
// pixel with the lowest bits first. In 0xE4 the lowest byte is binary 11100100, so row 0 reads 0,
// 1, 2, 3, and the three zero bytes above it give the remaining rows index 0.
Bytes block1(uint16_t c0, uint16_t c1, uint32_t idx)
{
    Bytes b;
    put16(b, c0);
    put16(b, c1);
    put32(b, idx);
    return b;
}

// Cuts the d bytes of pixel (x, y) out of an image whose rows are w pixels wide with no padding
// between them. Pixel (3, 3) of a 4 wide image at 3 bytes starts at (3 * 4 + 3) * 3 = 45. The
// pixel must lie inside img.
std::vector<uint8_t> px(const Bytes& img, int w, int x, int y, int d)
{
    const size_t o =
        (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * static_cast<size_t>(d);
    return std::vector<uint8_t>(img.begin() + static_cast<long>(o), img.begin() + static_cast<long>(o) + d);
}

using V = std::vector<uint8_t>;

TEST(Dxt, Dxt1FourColourBlock)
{
    // c0 red (0xF800 -> 248,0,0), c1 blue (0x001F -> 0,0,248); row 0 indices 0,1,2,3.
    const Bytes blk = block1(0xF800, 0x001F, 0xE4);
    // The filler 0xEE (238) is none of the channel values expected below, so a pixel the decoder
    // skipped cannot pass by chance.
    Bytes out(4 * 4 * 3, 0xEE);
    txDecodeDXT1(blk.data(), out.data(), 4, 4, 24, blk.size());
    EXPECT_EQ(px(out, 4, 0, 0, 3), (V{248, 0, 0}));
    EXPECT_EQ(px(out, 4, 1, 0, 3), (V{0, 0, 248}));
    EXPECT_EQ(px(out, 4, 2, 0, 3), (V{165, 0, 83})); // (2*248+0+1)/3, (0+248+1)/3
    // Index 3 weighs the endpoints the other way round: red (248 + 0 + 1) / 3 = 83, blue (0 + 2 *
    // 248 + 1) / 3 = 165.
    EXPECT_EQ(px(out, 4, 3, 0, 3), (V{83, 0, 165}));
    EXPECT_EQ(px(out, 4, 3, 3, 3), (V{248, 0, 0}));
}

TEST(Dxt, Dxt1ThreeColourBlockAveragesAndTransparentFourth)
{
    // c0 <= c1: index 2 is the plain average, index 3 is interpolated with alpha 0.
    const Bytes blk = block1(0x001F, 0xF800, 0xE4);
    Bytes out24(48), out32(64);
    txDecodeDXT1(blk.data(), out24.data(), 4, 4, 24, blk.size());
    // Index 2 is the midpoint of blue and red, (0 + 248) / 2 = 124, without the thirds used when
    // c0 is the larger value.
    EXPECT_EQ(px(out24, 4, 2, 0, 3), (V{124, 0, 124}));
    EXPECT_EQ(px(out24, 4, 3, 0, 3), (V{165, 0, 83})); // 24 bits: colour shows, alpha dropped
    txDecodeDXT1(blk.data(), out32.data(), 4, 4, 32, blk.size());
    EXPECT_EQ(px(out32, 4, 0, 0, 4), (V{0, 0, 248, 255}));
    // Index 3 carries the colour (c0 + 2 * c1 + 1) / 3, here red 497 / 3 = 165 and blue 249 / 3 =
    // 83, and is told apart by its alpha of 0 alone.
    EXPECT_EQ(px(out32, 4, 3, 0, 4), (V{165, 0, 83, 0}));
    // Green: 0x07E0 expands to 63 << 2 without bit replication.
    const Bytes g = block1(0x07E0, 0x07E0, 0);
    txDecodeDXT1(g.data(), out24.data(), 4, 4, 24, g.size());
    EXPECT_EQ(px(out24, 4, 1, 1, 3), (V{0, 252, 0}));
}

TEST(Dxt, Dxt3ExplicitAlphaAndFourColoursAlways)
{
    Bytes blk;
    // Alpha takes four bits per pixel, lowest nibble first, and widens by a factor of 17: nibble 5
    // becomes 85 and nibble 15 becomes 255. The nibbles of 0x1111 therefore give 17 across row 1.
    put16(blk, 0xFA50); // row 0: alpha 0, 5, 10, 15 -> 0, 85, 170, 255
    put16(blk, 0x1111);
    put16(blk, 0);
    put16(blk, 0);
    // Colour part with c0 < c1: DXT3 still interpolates index 2 as (2 c0 + c1 + 1) / 3.
    const Bytes c = block1(0x0000, 0x07E0, 0x02);
    // The eight alpha bytes must come before the eight colour bytes, which together make the
    // 16-byte block.
    blk.insert(blk.end(), c.begin(), c.end());
    Bytes out(64);
    txDecodeDXT3(blk.data(), out.data(), 4, 4, 32, blk.size());
    // Pixel 0 is the one with index 2: green (2 * 0 + 252 + 1) / 3 = 84. The other pixels use
    // index 0, black, so they show their alpha by itself.
    EXPECT_EQ(px(out, 4, 0, 0, 4), (V{0, 84, 0, 0}));
    EXPECT_EQ(px(out, 4, 1, 0, 4), (V{0, 0, 0, 85}));
    EXPECT_EQ(px(out, 4, 2, 0, 4), (V{0, 0, 0, 170}));
    EXPECT_EQ(px(out, 4, 3, 0, 4), (V{0, 0, 0, 255}));
    EXPECT_EQ(px(out, 4, 0, 1, 4), (V{0, 0, 0, 17}));
    EXPECT_EQ(px(out, 4, 0, 2, 4), (V{0, 0, 0, 0}));
}

TEST(Dxt, Dxt5AlphaTables)
{
    uint8_t t[8];
    // A first endpoint above the second selects six steps between them. Entry 2 is (6 * 255 + 0 +
    // 3) / 7 = 219, where plain truncation would give 218.
    txDXT5AlphaTable(255, 0, t);
    EXPECT_EQ(V(t, t + 8), (V{255, 0, 219, 182, 146, 109, 73, 36}));
    // A first endpoint below the second leaves four steps, such as (4 * 10 + 20) / 5 = 12, and the
    // last two entries become the constants 0 and 255.
    txDXT5AlphaTable(10, 20, t);
    EXPECT_EQ(V(t, t + 8), (V{10, 20, 12, 14, 16, 18, 0, 255}));
}

TEST(Dxt, Dxt5BlockUsesThreeBitIndices)
{
    Bytes blk = {255, 0};
    uint64_t bits = 0;
    // Three bits per pixel for eight pixels fill the low 24 bits. The upper 24 of the 48 index
    // bits stay zero, so pixels 8 to 15 use entry 0.
    for (int k = 0; k < 8; k++)
        bits |= static_cast<uint64_t>(k) << (3 * k); // pixels 0..7 use entries 0..7
    // The 48 index bits go out lowest byte first, because an index can straddle two bytes: pixel 2
    // takes bits 6 to 8.
    for (int i = 0; i < 6; i++)
        blk.push_back(static_cast<uint8_t>(bits >> (8 * i)));
    const Bytes c = block1(0xF800, 0x0000, 0);
    blk.insert(blk.end(), c.begin(), c.end());
    Bytes out(64);
    txDecodeDXT5(blk.data(), out.data(), 4, 4, 32, blk.size());
    const V want = {255, 0, 219, 182, 146, 109, 73, 36};
    // Pixels run row by row, so k = 5 is column 1 of row 1 and should carry table entry 5, 109.
    // Colour is red throughout, which leaves alpha as the varying part.
    for (int k = 0; k < 8; k++)
        EXPECT_EQ(px(out, 4, k % 4, k / 4, 4), (V{248, 0, 0, want[static_cast<size_t>(k)]})) << k;
    EXPECT_EQ(px(out, 4, 0, 2, 4)[3], 255); // index 0
}

TEST(Dxt, PixelsOutsideTheLevelAreNotWritten)
{
    const Bytes blk = block1(0xF800, 0xF800, 0);
    // A 2 x 2 level takes 12 bytes of a block that describes 16 pixels. The six extra bytes are a
    // guard that shows writes beyond the level.
    Bytes out(2 * 2 * 3 + 6, 0xEE);
    txDecodeDXT1(blk.data(), out.data(), 2, 2, 24, blk.size());
    for (size_t i = 0; i < 12; i++)
        EXPECT_EQ(out[i], i % 3 == 0 ? 248 : 0);
    for (size_t i = 12; i < out.size(); i++)
        EXPECT_EQ(out[i], 0xEE);
    // Missing blocks in the source are left alone too.
    Bytes wide(8 * 4 * 3, 0xEE);
    // An 8 x 4 level needs two blocks, 16 bytes, while the source size passed is 8. Pixel (4, 0)
    // is the first one of the missing block.
    txDecodeDXT1(blk.data(), wide.data(), 8, 4, 24, blk.size());
    EXPECT_EQ(px(wide, 8, 4, 0, 3), (V{0xEE, 0xEE, 0xEE}));
}

// Parameters set through txSetParam stay in force for later loads, so the loader is reset on both
// sides of a test and no setting reaches the next one. GoogleTest builds a new fixture object per
// test, which gives each its own dir.
class Dds : public ::testing::Test {
protected:
    void SetUp() override { resetLoader(); }
    void TearDown() override { resetLoader(); }
    ScratchDir dir;
};

TEST_F(Dds, KeptWhenTheGlTakesTheFormatElseDecoded)
{
    const Bytes blk = block1(0xF800, 0x001F, 0xE4);
    writeFile(dir / "one.dds", makeDds(4, 4, 1, "DXT1", blk));
    txSetParam(TX_GL_DXT1, 1);
    txBitmap* b = txLoad((dir / "one.dds").c_str());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->filter, TX_FILTER_DDS);
    EXPECT_EQ(b->type, TX_TYPE_S3TC);
    EXPECT_EQ(b->subtype, TX_GL_DXT1);
    EXPECT_EQ(b->fourcc, TX_FOURCC_DXT1);
    EXPECT_EQ(b->bits, 24);
    EXPECT_EQ(b->levels, 1);
    EXPECT_EQ(level0(b), blk);
    txFree(&b);

    txSetParam(TX_GL_DXT1, 0);
    // Order 1 asks for red first, which the pixel comparison below relies on.
    txSetParam(TX_PARAM_ORDER, 1);
    b = txLoad((dir / "one.dds").c_str());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->type, TX_TYPE_RGB);
    EXPECT_EQ(b->subtype, TX_SUB_RGB24);
    EXPECT_EQ(b->imagesize[0], 64u); // 48 bytes raised to 64
    Bytes img = level0(b);
    EXPECT_EQ(px(img, 4, 2, 0, 3), (V{165, 0, 83}));
    txFree(&b);
}

TEST_F(Dds, CompressedBitmapGetsNoPostProcessing)
{
    Bytes blk = {255, 0, 0, 0, 0, 0, 0, 0};
    const Bytes c = block1(0xF800, 0x001F, 0xE4);
    blk.insert(blk.end(), c.begin(), c.end());
    writeFile(dir / "t.dds", makeDds(4, 4, 1, "DXT5", blk));
    // The flip and quality settings that follow would change an uncompressed image. Here the block
    // must come back byte for byte, with the neighbouring _a file left unmerged.
    writeFile(dir / "t_a.dds", makeDds(4, 4, 1, "DXT5", blk)); // would be merged if searched
    txSetParam(TX_GL_DXT5, 1);
    txSetParam(TX_PARAM_FLIP, 1);
    txSetParam(TX_PARAM_QUALITY, 3);
    txBitmap* b = txLoad((dir / "t.dds").c_str());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->type, TX_TYPE_S3TC);
    EXPECT_EQ(b->subtype, TX_GL_DXT5);
    EXPECT_EQ(b->width, 4);
    EXPECT_EQ(level0(b), blk);
    EXPECT_EQ(txAlphaMerged(), 0);
    txFree(&b);
}

TEST_F(Dds, QualityDropsLargestLevels)
{
    std::vector<Bytes> levels;
    // Halving 256 down to 1 gives 9 levels. The separate copies in levels let the kept ones be
    // compared after the drop.
    const Bytes chain = dxtChain(256, 256, 9, 16, &levels);
    writeFile(dir / "big.dds", makeDds(256, 256, 9, "DXT5", chain));
    txSetParam(TX_GL_DXT5, 1);
    txSetParam(TX_PARAM_QUALITY, 1);
    txBitmap* b = txLoad((dir / "big.dds").c_str());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->width, 128);
    EXPECT_EQ(b->height, 128);
    EXPECT_EQ(b->levels, 8);
    // With one level gone the top is 128 x 128, or 32 * 32 blocks of 16 bytes = 16384.
    EXPECT_EQ(b->imagesize[0], 16384u);
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(Bytes(b->image[i], b->image[i] + b->imagesize[i]), levels[static_cast<size_t>(i) + 1]) << i;
    // The slot after the last kept level must be null, so no pointer to a dropped or shifted level
    // remains.
    EXPECT_EQ(b->image[8], nullptr);
    txFree(&b);

    txSetParam(TX_PARAM_QUALITY, 2);
    b = txLoad((dir / "big.dds").c_str());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->width, 64);
    EXPECT_EQ(b->levels, 7);
    EXPECT_EQ(level0(b), levels[2]);
    txFree(&b);

    txSetParam(TX_PARAM_QUALITY, 3); // other values drop nothing
    b = txLoad((dir / "big.dds").c_str());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->width, 256);
    EXPECT_EQ(b->levels, 9);
    txFree(&b);
}

TEST_F(Dds, MipCountZeroIsOneAndShortChainsStop)
{
    const Bytes blk = block1(0xF800, 0x001F, 0);
    writeFile(dir / "z.dds", makeDds(4, 4, 0, "DXT1", blk));
    txSetParam(TX_GL_DXT1, 1);
    txBitmap* b = txLoad((dir / "z.dds").c_str());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->levels, 1);
    txFree(&b);

    // 4 x 4 has 3 levels (4, 2, 1) whatever the header promises.
    writeFile(dir / "s.dds", makeDds(4, 4, 7, "DXT1", dxtChain(4, 4, 3, 8)));
    b = txLoad((dir / "s.dds").c_str());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->levels, 3);
    EXPECT_EQ(b->imagesize[2], 8u); // a 1 x 1 level still takes one block
    txFree(&b);

    // Decoded 1 x 1 levels get 64-byte buffers.
    txSetParam(TX_GL_DXT1, 0);
    b = txLoad((dir / "s.dds").c_str());
    ASSERT_NE(b, nullptr);
    // Both sizes are raised to the minimum: 4 x 4 x 3 is 48 bytes and 1 x 1 x 3 is 3 bytes.
    EXPECT_EQ(b->imagesize[0], 64u);
    EXPECT_EQ(b->imagesize[2], 64u);
    txFree(&b);
}

TEST_F(Dds, UnknownFourccIsKept)
{
    writeFile(dir / "u.dds", makeDds(4, 4, 1, "ATI2", Bytes(16, 3)));
    txBitmap* b = txLoad((dir / "u.dds").c_str());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->type, TX_TYPE_S3TC);
    // A code the loader does not know has no GL format to report, so subtype is 0, while the type
    // still says that the data is compressed.
    EXPECT_EQ(b->subtype, 0);
    EXPECT_EQ(b->imagesize[0], 16u);
    txFree(&b);
}

TEST_F(Dds, PackedRoundTripKeepsIdenticalBlocks)
{
    for (const char* fourcc : {"DXT1", "DXT3", "DXT5"}) {
        const uint32_t blockBytes = std::strcmp(fourcc, "DXT1") == 0 ? 8 : 16;
        std::vector<Bytes> levels;
        Bytes chain = dxtChain(64, 32, 7, blockBytes, &levels);
        // Make level 0 incompressible so that both raw and packed records are written.
        uint32_t x = 12345;
        // Writes the same pseudo-random byte to chain and to levels[0]. The two must stay equal,
        // since chain goes to the file and levels is what the results are compared with.
        for (size_t i = 0; i < levels[0].size(); i++) {
            x = x * 1103515245u + 12345u;
            chain[i] = levels[0][i] = static_cast<uint8_t>(x >> 16);
        }
        // ... and level 1 flat, so that it packs.
        for (size_t i = 0; i < levels[1].size(); i++)
            chain[levels[0].size() + i] = levels[1][i] = 0x55;
        writeFile(dir / "p.dds", makeDds(64, 32, 7, fourcc, chain));
        // The FTX writer refuses decoded pixels, so all three formats are switched on to have the
        // DDS blocks kept for saving.
        txSetParam(TX_GL_DXT1, 1);
        txSetParam(TX_GL_DXT3, 1);
        txSetParam(TX_GL_DXT5, 1);
        txBitmap* d = txLoad((dir / "p.dds").c_str());
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(txSave(TX_FILTER_FTX, (dir / "p.ftx").c_str(), d), 0) << errGetLastError();
        txFree(&d);

        const Bytes file = readFile(dir / "p.ftx");
        ASSERT_GE(file.size(), 14u);
        EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "FTX ");
        EXPECT_EQ(file[4] | (file[5] << 8), 64);
        EXPECT_EQ(file[6] | (file[7] << 8), 32);
        EXPECT_EQ(std::string(file.begin() + 8, file.begin() + 12), fourcc);
        EXPECT_EQ(file[12], 7);
        // Level 0 is stored raw (negative length), level 1 compressed (positive).
        const int32_t l0 = static_cast<int32_t>(file[14] | (file[15] << 8) | (file[16] << 16) |
                                                (static_cast<uint32_t>(file[17]) << 24));
        EXPECT_EQ(l0, -static_cast<int32_t>(levels[0].size()));
        // The second record starts after the 14-byte header, the first record's 4-byte length and
        // its raw data. For DXT1, level 0 is 1024 bytes, which puts it at 18 + 1024 = 1042.
        const size_t r1 = 18 + levels[0].size();
        const int32_t l1 = static_cast<int32_t>(file[r1] | (file[r1 + 1] << 8) | (file[r1 + 2] << 16) |
                                                (static_cast<uint32_t>(file[r1 + 3]) << 24));
        EXPECT_GT(l1, 0);

        txBitmap* p = txLoad((dir / "p.ftx").c_str());
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->filter, TX_FILTER_FTX);
        EXPECT_EQ(p->type, TX_TYPE_S3TC);
        // Unlike a bitmap loaded from DDS, one from the packed format reports no fourcc.
        EXPECT_EQ(p->fourcc, 0u);
        EXPECT_EQ(p->width, 64);
        EXPECT_EQ(p->height, 32);
        ASSERT_EQ(p->levels, 7);
        for (int i = 0; i < 7; i++)
            EXPECT_EQ(Bytes(p->image[i], p->image[i] + p->imagesize[i]), levels[static_cast<size_t>(i)])
                << fourcc << " " << i;
        txFree(&p);

        // Decoded from the packed file equals decoded from the DDS.
        txSetParam(TX_PARAM_KEEP_PACKED, 0);
        txSetParam(TX_GL_DXT1, 0);
        txSetParam(TX_GL_DXT3, 0);
        txSetParam(TX_GL_DXT5, 0);
        txSetParam(TX_PARAM_ORDER, 1);
        p = txLoad((dir / "p.ftx").c_str());
        d = txLoad((dir / "p.dds").c_str());
        ASSERT_NE(p, nullptr);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(p->type, TX_TYPE_RGB);
        EXPECT_EQ(d->type, TX_TYPE_RGB);
        ASSERT_EQ(p->levels, d->levels);
        for (int i = 0; i < p->levels; i++)
            EXPECT_EQ(Bytes(p->image[i], p->image[i] + p->imagesize[i]),
                      Bytes(d->image[i], d->image[i] + d->imagesize[i]));
        txFree(&p);
        txFree(&d);
        // The pass switched formats, order and packed keeping, so the next fourcc needs the
        // starting settings back.
        resetLoader();
    }
}

TEST_F(Dds, PackedRawRecordsAndDropping)
{
    std::vector<Bytes> levels;
    dxtChain(16, 16, 5, 8, &levels);
    Bytes f;
    // This tag differs from the "FTX " that the writer emits, and the reader has to accept it as
    // well.
    putStr(f, "DDZ ");
    put16(f, 16);
    put16(f, 16);
    putStr(f, "DXT1");
    put16(f, 5);
    for (const Bytes& l : levels) {
        // A negative length marks a raw record. The 16 x 16 level is 128 bytes, so -128 is stored
        // in two's complement.
        put32(f, static_cast<uint32_t>(-static_cast<int32_t>(l.size())));
        f.insert(f.end(), l.begin(), l.end());
    }
    writeFile(dir / "raw.ftx", f);
    txSetParam(TX_GL_DXT1, 1);
    // One dropped level means the reader has to step over the 16 x 16 record to find 8 x 8,
    // leaving 4 of 5 levels.
    txSetParam(TX_PARAM_QUALITY, 1);
    txBitmap* b = txLoad((dir / "raw.ftx").c_str());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->type, TX_TYPE_S3TC);
    EXPECT_EQ(b->width, 8);
    EXPECT_EQ(b->levels, 4);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(Bytes(b->image[i], b->image[i] + b->imagesize[i]), levels[static_cast<size_t>(i) + 1]);
    txFree(&b);
}

TEST_F(Dds, PackedWriterTakesOnlyKeptDdsBitmaps)
{
    txBitmap* dummy = txCreateDummy(0, 4, 4);
    ASSERT_NE(dummy, nullptr);
    // The dummy did not come from a DDS file, and its filter is rejected first. Setting the filter
    // below gets past that check to the one on the pixel type.
    EXPECT_EQ(txSave(TX_FILTER_FTX, (dir / "x.ftx").c_str(), dummy), -1);
    EXPECT_EQ(errGetLastError(), TX_ERR_UNKNOWN_FORMAT);
    dummy->filter = TX_FILTER_DDS; // decoded pixels under a DXT header are refused
    EXPECT_EQ(txSave(TX_FILTER_FTX, (dir / "x.ftx").c_str(), dummy), -1);
    EXPECT_EQ(errGetLastError(), TX_ERR_CANNOT_STORE);
    txFree(&dummy);
}

} // namespace
