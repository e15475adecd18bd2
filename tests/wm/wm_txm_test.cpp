/* wm_txm_test.cpp - texture manager on a real GL context: uploads read back, compressed
 * DXT1/DXT5 uploads, sharing and release counts, scaling, the listing, reload, and the
 * fatal ends. Image files are written by the test itself. */
#include <cstring>
#include <fstream>
#include <vector>

#include "texture/txm.h"
#include "wm_test_env.h"

namespace {

// Appends the low 16 bits of v, low byte first, as TGA and DDS store them: 0x0140 becomes 40 01.
// Higher bits are dropped by the casts, so a caller with a wider value has to split it first, as
// put32 does.
void put16(std::vector<uint8_t>& b, uint32_t v)
{
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
// Low half first, so the whole value comes out little-endian: 0x12345678 becomes 78 56 34 12.
void put32(std::vector<uint8_t>& b, uint32_t v)
{
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// Replaces the file if it exists. Binary mode keeps Windows from turning a 0x0A byte of the pixels
// into two bytes. The stream closes on return, so the loader can open the file straight away.
void writeFile(const std::string& name, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

/* Uncompressed 24-bit TGA, top row first, with a pattern that depends on the seed. */
void writeTga(const std::string& name, int w, int h, int seed)
{
    // The first 12 bytes of the 18-byte TGA header: no ID field, no colour map, type 2
    // (uncompressed true colour) and a zero origin. Width, height, depth and the descriptor
    // follow.
    std::vector<uint8_t> b = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    put16(b, static_cast<uint32_t>(w));
    put16(b, static_cast<uint32_t>(h));
    b.push_back(24);
    // Descriptor bit 5 puts the first stored row at the top; without it the rows would count from
    // the bottom.
    b.push_back(0x20);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            // TGA stores blue first, while the tests read red first. Sums above 255 wrap in the
            // cast, which the tests avoid relying on by checking small coordinates.
            b.push_back(static_cast<uint8_t>(x * 7 + seed));  /* blue */
            b.push_back(static_cast<uint8_t>(y * 13 + seed)); /* green */
            b.push_back(static_cast<uint8_t>(x + y + seed));  /* red */
        }
    writeFile(name, b);
}

/* A DXT1 block of two colours (RGB565) with 2-bit indices, and a DXT5 block that adds
 * an alpha part with two alpha end points and 3-bit indices. */
void dxt1Block(std::vector<uint8_t>& b, uint16_t c0, uint16_t c1, uint32_t indices)
{
    // Eight bytes per 4x4 block. In DXT1 the order of the end points also picks the mode: c0 > c1
    // gives four opaque colours, otherwise index 3 means black or transparent. Index 0 is c0 and
    // index 1 is c1 in both modes.
    put16(b, c0);
    put16(b, c1);
    put32(b, indices);
}

// Writes the 8-byte alpha half of a DXT5 block: two end points, then 16 indices of 3 bits as 48
// bits, low byte first. It has to be followed by a dxt1Block for the colour half, 16 bytes in all.
void dxt5AlphaBlock(std::vector<uint8_t>& b, uint8_t a0, uint8_t a1, uint64_t indices48)
{
    b.push_back(a0);
    b.push_back(a1);
    for (int i = 0; i < 6; i++)
        b.push_back(static_cast<uint8_t>(indices48 >> (8 * i)));
}

/* Indices: pixel i (row-major in the 4x4 block) takes colour (i % 2) -> columns alternate. */
constexpr uint32_t kAlternating = 0x44444444u; /* 01 00 01 00 ... per row: c0 c1 c0 c1 */
// RGB565 with one channel full: 31 << 11 is 0xF800 and 31 is 0x001F. Full and empty channels
// decode to exactly 255 and 0, so the tests can compare without a tolerance.
constexpr uint16_t kRed = 0xF800, kBlue = 0x001F;

// Writes the 4-byte magic, the 124-byte header and then the blocks. The header describes a single
// level, so blocks must hold level 0 only, with 8 bytes per 4x4 block for DXT1.
void writeDds(const std::string& name, uint32_t fourcc, int w, int h, const std::vector<uint8_t>& blocks)
{
    std::vector<uint8_t> b = {'D', 'D', 'S', ' '};
    put32(b, 124);
    // Flags saying which fields are valid: caps, height, width, pixel format and linear size.
    put32(b, 0x1 | 0x2 | 0x4 | 0x1000 | 0x80000);
    // Height comes before width in this header, the reverse of TGA.
    put32(b, static_cast<uint32_t>(h));
    put32(b, static_cast<uint32_t>(w));
    put32(b, static_cast<uint32_t>(blocks.size()));
    put32(b, 0);
    put32(b, 1);
    for (int i = 0; i < 11; i++)
        put32(b, 0);
    // The pixel format part, 32 bytes long itself; flag 0x4 says that the four-character code
    // names the format, so the five bit-count and mask fields stay zero.
    put32(b, 32);
    put32(b, 0x4);
    put32(b, fourcc);
    for (int i = 0; i < 5; i++)
        put32(b, 0);
    put32(b, 0x1000);
    for (int i = 0; i < 4; i++)
        put32(b, 0);
    b.insert(b.end(), blocks.begin(), blocks.end());
    writeFile(name, b);
}

// Gives each test a current GL context and an empty texture table. Window, context and texture
// library are shared by all tests of the process, so a test that changes global state has to put
// it back.
class TxmTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // In this style a death test runs the program anew in a child, which goes through this
        // set-up itself and gets its own window and GL context instead of a forked copy of the
        // parent's.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        wmtest::startGraphics("wm_txm_test");
        // A failed ASSERT inside startGraphics only returns from that function, so the missing
        // window has to be caught here before it is used.
        ASSERT_NE(wmtest::mainWindow(), nullptr);
        ASSERT_EQ(wmMakeCurrent(wmtest::mainWindow()), 1);
        static bool once = false;
        if (!once) {
            once = true;
            ASSERT_EQ(glInitExt(), 0);
            txInit(nullptr);
        }
        // Red-first order is what the GL_RGB comparisons expect. Releasing everything then lets a
        // test count on its first load taking node 0 and its second node 1.
        txSetParam(TX_PARAM_ORDER, TX_TYPE_RGB);
        txmReleaseAll();
        // Rows are read back without padding. With GL's default of 4, a 5-pixel RGB row would take
        // 16 bytes instead of 15 and overrun the buffer that readBack sizes.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
    }

    // Sizes the buffer from what GL reports for the level, so a wrong upload size shows up as a
    // wrong px.size(). bytesPerPixel has to match format. The texture stays bound afterwards, and
    // some tests query its parameters on that basis.
    static std::vector<uint8_t> readBack(GLuint tex, GLenum format, int level, int bytesPerPixel)
    {
        glBindTexture(GL_TEXTURE_2D, tex);
        GLint w = 0, h = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &w);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &h);
        std::vector<uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * static_cast<size_t>(bytesPerPixel));
        glGetTexImage(GL_TEXTURE_2D, level, format, GL_UNSIGNED_BYTE, px.data());
        return px;
    }

    // Also leaves the texture bound. A level that was never given an image reports width 0, which
    // tests use to show that no image or mipmap exists.
    static GLint levelParam(GLuint tex, int level, GLenum name)
    {
        glBindTexture(GL_TEXTURE_2D, tex);
        GLint v = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, name, &v);
        return v;
    }
};

TEST_F(TxmTest, ResetTable)
{
    txmInit();
    for (int i = 0; i < TXM_NODES; i++) {
        const txNode* n = txmNode(i);
        ASSERT_NE(n, nullptr);
        EXPECT_STREQ(n->name, "empty");
        EXPECT_EQ(n->glRef, 0);
        EXPECT_FALSE(n->uploaded);
        EXPECT_TRUE(n->free);
        EXPECT_EQ(n->filterType, 3);
        EXPECT_EQ(n->reqs, 0);
    }
    // The first index past either end gives null; valid ones run from 0 to TXM_NODES - 1.
    EXPECT_EQ(txmNode(-1), nullptr);
    EXPECT_EQ(txmNode(TXM_NODES), nullptr);
}

TEST_F(TxmTest, PlainUploadsReadBackEqual)
{
    /* Odd widths: rows without padding must not shear. */
    struct Case {
        int kind, bits;
        GLenum format;
        int w, h;
    };
    // Row lengths are 15, 28 and 3 bytes. The first and last are not multiples of 4, so an upload
    // with the default alignment would read them shifted.
    const Case cases[] = {{1, 24, GL_RGB, 5, 3}, {2, 32, GL_RGBA, 7, 5}, {3, 8, GL_LUMINANCE, 3, 3}};
    for (const Case& c : cases) {
        txBitmap* bmp = txCreateDummy(c.kind, c.w, c.h);
        ASSERT_NE(bmp, nullptr);
        ASSERT_EQ(bmp->bits, c.bits);
        // 37 is odd, so the byte values repeat only after 256 steps (11, 48, 85, ...) and a
        // shifted or swapped row cannot match by chance at these sizes.
        for (uint32_t i = 0; i < bmp->imagesize[0]; i++)
            bmp->image[0][i] = static_cast<uint8_t>(i * 37 + 11);
        GLuint tex = 0;
        glGenTextures(1, &tex);
        glBindTexture(GL_TEXTURE_2D, tex);
        txmUpload(bmp, true);
        const std::vector<uint8_t> px = readBack(tex, c.format, 0, c.bits / 8);
        ASSERT_EQ(px.size(), bmp->imagesize[0]) << c.bits;
        EXPECT_EQ(0, std::memcmp(px.data(), bmp->image[0], px.size())) << c.bits;
        GLint align = 0;
        glGetIntegerv(GL_UNPACK_ALIGNMENT, &align);
        EXPECT_EQ(align, 4); /* restored */
        glDeleteTextures(1, &tex);
        txFree(&bmp);
    }
}

TEST_F(TxmTest, MipmapsForOneLevelBitmaps)
{
    txBitmap* bmp = txCreateDummy(1, 8, 8);
    ASSERT_NE(bmp, nullptr);
    // A flat colour stays the same under averaging, so the smallest level must hold 200 whatever
    // filter builds it.
    std::memset(bmp->image[0], 200, bmp->imagesize[0]);
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    txmUpload(bmp, false);
    // The chain runs 8, 4, 2, 1, so level 3 is the single last pixel and its RGB read-back is 3
    // bytes.
    EXPECT_EQ(levelParam(tex, 3, GL_TEXTURE_WIDTH), 1);
    const std::vector<uint8_t> px = readBack(tex, GL_RGB, 3, 3);
    ASSERT_EQ(px.size(), 3u);
    EXPECT_EQ(px[0], 200);
    glDeleteTextures(1, &tex);
    txFree(&bmp);
}

TEST_F(TxmTest, CompressedDxt1AndDxt5ReadBackDecoded)
{
    ASSERT_TRUE(dxt1Supported && dxt5Supported) << "the renderer offers no S3TC";
    struct Case {
        int subtype;
        bool alpha;
    };
    for (const Case& c : {Case{TX_GL_DXT1, false}, Case{TX_GL_DXT5, true}}) {
        /* Two levels: 8x8 (four blocks) and 4x4 (one block). */
        std::vector<uint8_t> l0, l1;
        for (int i = 0; i < 4; i++) {
            if (c.alpha)
                dxt5AlphaBlock(l0, 255, 0, 0); /* all index 0: alpha 255 */
            dxt1Block(l0, kRed, kBlue, kAlternating);
        }
        if (c.alpha)
            dxt5AlphaBlock(l1, 0, 255, 0); /* index 0: alpha 0 */
        dxt1Block(l1, kBlue, kRed, 0);
        // The bitmap only points into l0 and l1. They have to outlive the upload, and txFree must
        // not be called on it.
        txBitmap bmp = {};
        bmp.type = TX_TYPE_S3TC;
        bmp.subtype = c.subtype;
        bmp.width = 8;
        bmp.height = 8;
        bmp.bits = c.alpha ? 32 : 24;
        bmp.levels = 2;
        bmp.imagesize[0] = static_cast<uint32_t>(l0.size());
        bmp.image[0] = l0.data();
        bmp.imagesize[1] = static_cast<uint32_t>(l1.size());
        bmp.image[1] = l1.data();

        GLuint tex = 0;
        glGenTextures(1, &tex);
        glBindTexture(GL_TEXTURE_2D, tex);
        txmUpload(&bmp, true);
        EXPECT_EQ(levelParam(tex, 0, GL_TEXTURE_COMPRESSED), GL_TRUE);
        // The same format as the source shows that the blocks were passed on rather than
        // re-encoded.
        EXPECT_EQ(levelParam(tex, 0, GL_TEXTURE_INTERNAL_FORMAT), c.subtype);
        // Two levels give a highest level of 1. GL's default of 1000 would make the texture
        // incomplete for mipmap filters, since the chain stops at 4x4.
        GLint maxLevel = -1;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, &maxLevel);
        EXPECT_EQ(maxLevel, 1);

        const std::vector<uint8_t> px = readBack(tex, GL_RGBA, 0, 4);
        ASSERT_EQ(px.size(), 8u * 8u * 4u);
        for (int y = 0; y < 8; y++)
            for (int x = 0; x < 8; x++) {
                const uint8_t* p = &px[static_cast<size_t>((y * 8 + x) * 4)];
                // Each block starts at an even column, so the alternation c0, c1 runs on unbroken
                // across the block edge at x = 4.
                const bool red = (x % 2) == 0;
                EXPECT_EQ(p[0], red ? 255 : 0) << x << "," << y;
                EXPECT_EQ(p[1], 0);
                EXPECT_EQ(p[2], red ? 0 : 255);
                EXPECT_EQ(p[3], 255);
            }
        const std::vector<uint8_t> small = readBack(tex, GL_RGBA, 1, 4);
        ASSERT_EQ(small.size(), 4u * 4u * 4u);
        // Level 1 has its end points swapped and all indices 0, so it is plain blue. That tells it
        // apart from level 0, whose first pixel is red.
        EXPECT_EQ(small[0], 0);
        EXPECT_EQ(small[2], 255);
        EXPECT_EQ(small[3], c.alpha ? 0 : 255);
        glDeleteTextures(1, &tex);
    }
}

TEST_F(TxmTest, CompressedOneLevelSetsMaxLevelZero)
{
    std::vector<uint8_t> l0;
    dxt1Block(l0, kRed, kRed, 0);
    txBitmap bmp = {};
    bmp.type = TX_TYPE_S3TC;
    bmp.subtype = TX_GL_DXT1;
    bmp.width = bmp.height = 4;
    bmp.bits = 24;
    bmp.levels = 1;
    bmp.imagesize[0] = static_cast<uint32_t>(l0.size());
    bmp.image[0] = l0.data();
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    txmUpload(&bmp, false);
    GLint maxLevel = -1;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, &maxLevel);
    // Highest level is levels - 1 = 0, although the same false argument gives a plain one-level
    // bitmap a full mip chain.
    EXPECT_EQ(maxLevel, 0);
    glDeleteTextures(1, &tex);
}

TEST_F(TxmTest, LoadedFileReadsBackAsTheBitmap)
{
    writeTga("wm_txm_pic.tga", 9, 5, 3);
    const int32_t ref = txmLoad("wm_txm_pic.tga", TXM_LINEAR);
    ASSERT_NE(ref, 0);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, ref); /* a new load leaves its texture bound */
    // A second, direct load of the same file supplies the expected bytes, so the comparison covers
    // the upload and not the TGA decoding; the fixed values below cover that.
    txBitmap* bmp = txLoad("wm_txm_pic.tga");
    ASSERT_NE(bmp, nullptr);
    ASSERT_EQ(bmp->bits, 24);
    const std::vector<uint8_t> px = readBack(static_cast<GLuint>(ref), GL_RGB, 0, 3);
    ASSERT_EQ(px.size(), bmp->imagesize[0]);
    EXPECT_EQ(0, std::memcmp(px.data(), bmp->image[0], px.size()));
    /* Red first: byte 0 of pixel (x,y) is x + y + 3. */
    EXPECT_EQ(px[0], 3);
    // Byte 12 is the red of pixel (4,0): 4 + 0 + 3 = 7.
    EXPECT_EQ(px[3 * 4], 7);
    EXPECT_EQ(txmBitsOf(ref), 24);
    // These queries work on the bound texture, which is still ref after readBack.
    GLint mag = 0, min = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &mag);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &min);
    EXPECT_EQ(mag, GL_LINEAR);
    EXPECT_EQ(min, GL_LINEAR);
    txFree(&bmp);
}

TEST_F(TxmTest, FilterTypes)
{
    writeTga("wm_txm_f.tga", 4, 4, 1);
    struct Case {
        int32_t type;
        GLint mag, min;
        bool mipmapped;
    };
    const Case cases[] = {{0, GL_NEAREST, GL_NEAREST, false},
                          {1, GL_LINEAR, GL_LINEAR, false},
                          {2, GL_NEAREST, GL_NEAREST_MIPMAP_NEAREST, true},
                          {3, GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR, true}};
    for (const Case& c : cases) {
        const int32_t ref = txmLoad("wm_txm_f.tga", c.type);
        ASSERT_NE(ref, 0);
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(ref));
        GLint mag = 0, min = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &mag);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &min);
        EXPECT_EQ(mag, c.mag) << c.type;
        EXPECT_EQ(min, c.min) << c.type;
        // Level 2 of a 4x4 image is 1x1 when mipmaps were built and has width 0 when they were
        // not.
        EXPECT_EQ(levelParam(static_cast<GLuint>(ref), 2, GL_TEXTURE_WIDTH), c.mipmapped ? 1 : 0) << c.type;
    }
    /* A type outside 0..3: a texture name with no image, marked uploaded. */
    const int32_t odd = txmLoad("wm_txm_f.tga", 9);
    ASSERT_NE(odd, 0);
    EXPECT_EQ(levelParam(static_cast<GLuint>(odd), 0, GL_TEXTURE_WIDTH), 0);
    bool found = false;
    for (int i = 0; i < TXM_NODES; i++)
        if (txmNode(i)->glRef == odd && !txmNode(i)->free)
            found = txmNode(i)->uploaded;
    EXPECT_TRUE(found);
}

TEST_F(TxmTest, SharingAndReleaseCounts)
{
    // The names differ only in letter case, to show that the lookup compares them exactly.
    writeTga("wm_txm_s.tga", 4, 2, 5);
    writeTga("WM_TXM_S.TGA", 4, 2, 9);
    const int32_t a = txmLoad("wm_txm_s.tga", 1);
    const int32_t b = txmLoad("wm_txm_s.tga", 1);
    EXPECT_EQ(a, b);
    EXPECT_EQ(txmNode(0)->reqs, 2);
    EXPECT_STREQ(txmNode(0)->name, "wm_txm_s.tga");
    EXPECT_EQ(txmNode(0)->filterType, 1);
    /* Another type, another texture; letter case matters. */
    const int32_t c = txmLoad("wm_txm_s.tga", 0);
    EXPECT_NE(c, a);
    const int32_t d = txmLoad("WM_TXM_S.TGA", 1);
    EXPECT_NE(d, a);
    // Node 1 belongs to c, the second distinct name and type pair; the repeated load of a took no
    // node.
    EXPECT_EQ(txmNode(1)->reqs, 1);

    /* A shared hit binds nothing. */
    glBindTexture(GL_TEXTURE_2D, 0);
    EXPECT_EQ(txmLoad("wm_txm_s.tga", 1), a);
    GLint bound = -1;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, 0);
    EXPECT_EQ(txmNode(0)->reqs, 3);

    // Three loads stand against three releases: the count goes 3, 2, 1 with the GL texture alive,
    // and the last release deletes it and frees the node.
    txmRelease(a);
    txmRelease(a);
    EXPECT_TRUE(glIsTexture(static_cast<GLuint>(a)));
    EXPECT_EQ(txmNode(0)->reqs, 1);
    txmRelease(a);
    EXPECT_FALSE(glIsTexture(static_cast<GLuint>(a)));
    EXPECT_TRUE(txmNode(0)->free);
    EXPECT_FALSE(txmNode(0)->uploaded);
    EXPECT_EQ(txmBitsOf(a), 0);
    txmRelease(a); /* nothing left to release */
    EXPECT_EQ(txmNode(0)->reqs, 0);
    EXPECT_EQ(txmBitsOf(12345), 0);

    /* Released once after one load: deleted at once; the freed node is claimed again. */
    EXPECT_TRUE(glIsTexture(static_cast<GLuint>(c)));
    txmRelease(c);
    EXPECT_FALSE(glIsTexture(static_cast<GLuint>(c)));
    const int32_t again = txmLoad("wm_txm_s.tga", 1);
    // GL may hand out a deleted name again, so the new reference is not compared with the old one.
    EXPECT_NE(again, 0);
    EXPECT_STREQ(txmNode(0)->name, "wm_txm_s.tga");
    EXPECT_FALSE(txmNode(0)->free);
}

TEST_F(TxmTest, LongNamesAreCut)
{
    // No such file exists, so the load ends the program and prints the stored name. The pattern
    // wants a space right after 255 letters, which proves the cut from 300.
    const std::string longName(300, 'n');
    EXPECT_EXIT(txmLoad(longName.c_str(), 1), ::testing::ExitedWithCode(1),
                "Texture Loader Error\\. \\( " + std::string(255, 'n') + " \\)");
}

TEST_F(TxmTest, ScalingDownToTheMaximumSize)
{
    writeTga("wm_txm_big.tga", 128, 32, 0);
    const int32_t saved = maxTextureSize;
    maxTextureSize = 64;
    const int32_t ref = txmLoad("wm_txm_big.tga", 1);
    // Restored before the first ASSERT, because a failing one leaves the test and the limit of 64
    // would stay for the tests that follow.
    maxTextureSize = saved;
    ASSERT_NE(ref, 0);
    EXPECT_EQ(levelParam(static_cast<GLuint>(ref), 0, GL_TEXTURE_WIDTH), 64);
    // Only the side above the limit shrinks: 128 becomes 64, while 32 already fits.
    EXPECT_EQ(levelParam(static_cast<GLuint>(ref), 0, GL_TEXTURE_HEIGHT), 32);
    EXPECT_TRUE(wmtest::logHasLineEnding(" - scaling down wm_txm_big.tga"));
    EXPECT_TRUE(wmtest::logHasLineEnding("   - 128x32 -> 64x32"));
}

TEST_F(TxmTest, CompressedFileStaysCompressed)
{
    std::vector<uint8_t> blocks;
    dxt1Block(blocks, kRed, kBlue, kAlternating);
    writeDds("wm_txm_c.dds", TX_FOURCC_DXT1, 4, 4, blocks);
    const int32_t ref = txmLoad("wm_txm_c.dds", 1);
    ASSERT_NE(ref, 0);
    EXPECT_EQ(levelParam(static_cast<GLuint>(ref), 0, GL_TEXTURE_COMPRESSED), GL_TRUE);
    EXPECT_EQ(levelParam(static_cast<GLuint>(ref), 0, GL_TEXTURE_INTERNAL_FORMAT), TX_GL_DXT1);
    const std::vector<uint8_t> px = readBack(static_cast<GLuint>(ref), GL_RGBA, 0, 4);
    ASSERT_EQ(px.size(), 64u);
    // Four bytes per pixel: px[0] and px[2] are red and blue of the first pixel, px[4] and px[6]
    // those of the second.
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[2], 0);
    EXPECT_EQ(px[4], 0);
    EXPECT_EQ(px[6], 255);
}

/* A driver that offers the S3TC formats but no compressed upload: the loader decodes the
 * blocks and the texture holds their colours instead of nothing. */
TEST_F(TxmTest, CompressedFileWithoutCompressedUploadIsDecoded)
{
    std::vector<uint8_t> blocks;
    dxt1Block(blocks, kRed, kBlue, kAlternating);
    writeDds("wm_txm_nc.dds", TX_FOURCC_DXT1, 4, 4, blocks);
    // The variable takes effect when glInitExt looks the extensions up, so it is set just before
    // that call and removed right after.
    setenv("TVL_GL_HIDE_EXTENSIONS", "GL_ARB_texture_compression", 1);
    ASSERT_EQ(glInitExt(), 0);
    unsetenv("TVL_GL_HIDE_EXTENSIONS");
    const bool noUpload = glCompressedTexImage2DARB == nullptr;
    const int32_t ref = txmLoad("wm_txm_nc.dds", 1);
    // The full set of entry points comes back before the checks, so a failing ASSERT cannot leave
    // later tests without compressed upload. For the same reason noUpload was noted beforehand.
    ASSERT_EQ(glInitExt(), 0);
    ASSERT_TRUE(noUpload) << "the hidden extension's entry point is still set";
    ASSERT_NE(ref, 0);
    EXPECT_EQ(levelParam(static_cast<GLuint>(ref), 0, GL_TEXTURE_COMPRESSED), GL_FALSE);
    const std::vector<uint8_t> px = readBack(static_cast<GLuint>(ref), GL_RGBA, 0, 4);
    ASSERT_EQ(px.size(), 64u);
    /* red, then blue: five bits of colour widened by the loader's decoder */
    EXPECT_GE(px[0], 248);
    EXPECT_EQ(px[2], 0);
    EXPECT_EQ(px[4], 0);
    EXPECT_GE(px[6], 248);
}

TEST_F(TxmTest, WriteListReleaseAllAndReload)
{
    writeTga("wm_txm_l1.tga", 2, 2, 1);
    writeTga("wm_txm_l2.tga", 2, 2, 2);
    const int32_t a = txmLoad("wm_txm_l1.tga", 1);
    txmLoad("wm_txm_l1.tga", 1);
    const int32_t b = txmLoad("wm_txm_l2.tga", 3);
    txmWriteList("wm_txm_list.txt");
    std::ifstream in("wm_txm_list.txt");
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_EQ(ss.str(), "Tarvolin texture management system\n \n"
                        "wm_txm_l1.tga OpenGL ref.:" +
                            std::to_string(a) +
                            " uploaded:TRUE type:1 reqs.:2\n"
                            "wm_txm_l2.tga OpenGL ref.:" +
                            std::to_string(b) + " uploaded:TRUE type:3 reqs.:1\n");
    txmWriteList("/nonexistent-dir/list.txt"); /* cannot be created: nothing happens */

    /* Reload: same names, types and counts, new GL names; a file gone keeps its node. */
    writeTga("wm_txm_l2.tga", 4, 4, 2);
    txmReloadAll();
    EXPECT_STREQ(txmNode(0)->name, "wm_txm_l1.tga");
    EXPECT_EQ(txmNode(0)->reqs, 2);
    EXPECT_EQ(txmNode(1)->filterType, 3);
    EXPECT_TRUE(txmNode(0)->uploaded);
    EXPECT_TRUE(glIsTexture(static_cast<GLuint>(txmNode(0)->glRef)));
    // The file was rewritten from 2x2 to 4x4, so width 4 proves that the reload read it again
    // instead of reusing old pixels.
    EXPECT_EQ(levelParam(static_cast<GLuint>(txmNode(1)->glRef), 0, GL_TEXTURE_WIDTH), 4);
    std::remove("wm_txm_l1.tga");
    // Taken after the first reload, since that replaced the GL names and a no longer refers to
    // node 0.
    const int32_t kept = txmNode(0)->glRef;
    txmReloadAll();
    // A missing file is only logged during a reload, whereas txmLoad ends the program for it.
    EXPECT_TRUE(wmtest::logHasLineEnding("Error occoured ! Texture Loader Error. (NIL RETURN VALUE)"));
    EXPECT_EQ(txmNode(0)->glRef, kept);
    EXPECT_TRUE(glIsTexture(static_cast<GLuint>(kept)));

    const int32_t last = txmNode(1)->glRef;
    txmReleaseAll();
    EXPECT_FALSE(glIsTexture(static_cast<GLuint>(kept)));
    EXPECT_FALSE(glIsTexture(static_cast<GLuint>(last)));
    EXPECT_TRUE(txmNode(0)->free);
    EXPECT_STREQ(txmNode(1)->name, "empty");
}

/* The whole path of a program on the framework: a texture from a mounted pack, drawn in
 * the window and read back from the frame. */
TEST_F(TxmTest, TextureFromAPackIsDrawn)
{
    /* 2x2 TGA, top row first: red, green / blue, white. */
    std::vector<uint8_t> tga = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    put16(tga, 2);
    put16(tga, 2);
    tga.push_back(24);
    tga.push_back(0x20);
    // Stored blue first, so {0, 0, 255} is red.
    const uint8_t bgr[4][3] = {{0, 0, 255}, {0, 255, 0}, {255, 0, 0}, {255, 255, 255}};
    for (const auto& p : bgr)
        tga.insert(tga.end(), p, p + 3);

    /* Pack: header, one plain entry, the catalog as one Z block. */
    const std::string entry = "Tex/quad.tga";
    std::vector<uint8_t> catalog;
    // A catalog entry is the length (30), the offset, a zero byte for a plain entry, the name
    // length and the name. Offset 12 is the first byte after the pack's own header.
    put32(catalog, static_cast<uint32_t>(tga.size()));
    put32(catalog, 12);
    catalog.push_back(0);
    put16(catalog, static_cast<uint32_t>(entry.size()));
    catalog.insert(catalog.end(), entry.begin(), entry.end());
    uint8_t* block = nullptr;
    uint32_t blockLength = 0;
    ASSERT_EQ(SYS_ZCompress(catalog.data(), static_cast<uint32_t>(catalog.size()), &block, &blockLength), 0);
    std::vector<uint8_t> pack = {'T', 'V', 'L', 'P'};
    put32(pack, 1);
    // Position of the catalog: 12 header bytes plus the 30 of the TGA give 42.
    put32(pack, static_cast<uint32_t>(12 + tga.size()));
    pack.insert(pack.end(), tga.begin(), tga.end());
    pack.insert(pack.end(), block, block + blockLength);
    // The block was allocated by SYS_ZCompress and is released here, after its bytes were copied
    // into the pack.
    SYS_MemFree(&block);
    writeFile("wm_txm_pack.dat", pack);
    // Without a loose file of that name, the texture can only come from the pack.
    std::remove(entry.c_str());
    ASSERT_EQ(SYS_FilePackOpen("wm_txm_pack.dat"), 0);

    // Nearest filtering keeps the four texels as flat quarters, so each probe reads a pure colour.
    const int32_t ref = txmLoad(entry.c_str(), TXM_NEAREST);
    ASSERT_NE(ref, 0);

    wm_window_t* w = wmtest::mainWindow();
    glViewport(0, 0, w->width, w->height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Maps the unit square to the whole viewport, so the quad from 0 to 1 fills the window.
    glOrtho(0, 1, 0, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(ref));
    // The texel replaces the current colour, so whatever colour is set has no influence on the
    // result.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(0, 0);
    glTexCoord2f(1, 0);
    glVertex2f(1, 0);
    glTexCoord2f(1, 1);
    glVertex2f(1, 1);
    glTexCoord2f(0, 1);
    glVertex2f(0, 1);
    glEnd();
    glDisable(GL_TEXTURE_2D);
    glFinish();

    /* Texture row 0 (the image's top row) lies at the bottom of the frame. */
    struct Probe {
        int x, y;
        uint8_t r, g, b;
    };
    // The centres of the four quarters: for a 320x240 window (80,60), (240,60), (80,180) and
    // (240,180), well away from the texel edges.
    const Probe probes[] = {{w->width / 4, w->height / 4, 255, 0, 0},
                            {3 * w->width / 4, w->height / 4, 0, 255, 0},
                            {w->width / 4, 3 * w->height / 4, 0, 0, 255},
                            {3 * w->width / 4, 3 * w->height / 4, 255, 255, 255}};
    for (const Probe& p : probes) {
        uint8_t px[4] = {};
        glReadPixels(p.x, p.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
        EXPECT_EQ(px[0], p.r) << p.x << "," << p.y;
        EXPECT_EQ(px[1], p.g) << p.x << "," << p.y;
        EXPECT_EQ(px[2], p.b) << p.x << "," << p.y;
    }
    // Swapped only after the probes, as the back buffer's content is undefined after a swap.
    EXPECT_EQ(wmSwapBuffers(w), 1);
}

TEST_F(TxmTest, MissingFileEndsThroughTheErrorBox)
{
    EXPECT_EXIT(txmLoad("wm_txm_missing.tga", 1), ::testing::ExitedWithCode(1),
                "Error occoured ! Texture Loader Error\\. \\( wm_txm_missing\\.tga \\)");
}

TEST_F(TxmTest, FullTableEndsThroughTheErrorBox)
{
    // The table is filled in the child process only, so the parent's stays empty. Types from 10 up
    // get a texture name without an image, and 5000 lies beyond the last one used, so it cannot
    // share a node. The printed line proves that the exit came from the extra load and not from an
    // earlier one.
    writeTga("wm_txm_t.tga", 1, 1, 0);
    EXPECT_EXIT(
        {
            /* Every type is its own node: 1001 fill the table. */
            for (int i = 0; i < TXM_NODES; i++)
                txmLoad("wm_txm_t.tga", 10 + i);
            std::fprintf(stderr, "table filled\n");
            txmLoad("wm_txm_t.tga", 5000);
        },
        ::testing::ExitedWithCode(1), "table filled\n.*Texture table full\\. \\( wm_txm_t\\.tga \\)");
}

} // namespace
