// Interface layers on a real GL context: the .ife loader's line and field rules, the
// reserved texture names and shared textures, the fatal reports for malformed files,
// and the drawing read back from the frame buffer.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "demo/core/options.h"
#include "demo/visuals/ife.h"
#include "tests/support/tracked_memory.h"
#include "visuals_env.h"

namespace {

// Runs before every test, so each body can load, draw and read pixels at once. The expected
// colours count on the black frame it leaves.
class IfeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The threadsafe style runs the test binary again for each EXPECT_EXIT instead of only
        // forking, so the child passes through this SetUp itself and starts its own graphics.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        vt::startGraphics("visuals_ife_test");
        vt::clearBlack();
    }
};

// One layer over the whole plane at time 0.
std::string oneLayer(const std::string& name, int blend, const std::string& keys, int keyCount)
{
    // The file order is layer count, header, then per layer the name, two text lines, key count,
    // blend mode and keys. The key count comes before the blend, unlike in the parameter list, and
    // must match the lines in keys, each ending in a newline.
    return "1\n0\n" + name + "\nfree one\nfree two\n" + std::to_string(keyCount) + "\n" + std::to_string(blend) + "\n" +
           keys;
}

// A key line holds time, x, y, interpolation type, one more number, width, height, red, green,
// blue and alpha. The position is the centre, so 640 360 with size 1280 x 720 covers the plane
// exactly.
const char* kFullWhite = "0 640 360 0 0 1280 720 255 255 255 255\n";

// Text and read position for memReadLine. The position has to persist between calls, because the
// parser gets only an opaque pointer to it.
struct MemSource {
    std::string text;
    size_t pos = 0;
};

// Follows the contract of fgets: it keeps the newline, ends the buffer with a zero and returns
// null once the text is used up.
char* memReadLine(void* source, char* buffer, size_t size)
{
    MemSource* s = static_cast<MemSource*>(source);
    if (s->pos >= s->text.size() || size == 0)
        return nullptr;
    size_t n = 0;
    // One byte stays free for the terminator. A longer line is handed out in pieces: with size 4,
    // "abcdef\n" arrives as "abc", "def" and "\n".
    while (s->pos < s->text.size() && n + 1 < size) {
        const char c = s->text[s->pos++];
        buffer[n++] = c;
        if (c == '\n')
            break;
    }
    buffer[n] = 0;
    return buffer;
}

// Parses from memory, without the file access and fatal exit of ifeLoad: the result is 0 on
// success and -1 on refusal. After a success the caller must release anim with ifeFree. The name
// "mem.ife" is what the error messages quote.
int32_t parseText(ifeAnim* anim, const std::string& text, std::string* error = nullptr)
{
    MemSource src{text, 0};
    char message[1024] = "";
    const int32_t r = ifeParse(anim, "mem.ife", "", memReadLine, &src, text.size(), message, sizeof message);
    if (error)
        *error = message;
    return r;
}

TEST_F(IfeTest, KeyLineFieldsAndCommentsLoad)
{
    vt::writeFile("plain.ife", oneLayer("white.tga", 2, kFullWhite, 1));
    // The same layer as in plain.ife with a comment line before most values, one of them a bare
    // "#". Both files must therefore meet identical expectations.
    vt::writeFile("commented.ife", "# head\n1\n#x\n0\n# layer\nwhite.tga\n#\nfree one\nfree two\n#k\n1\n2\n# key\n" +
                                       std::string(kFullWhite));
    for (const char* file : {"plain.ife", "commented.ife"}) {
        ifeAnim anim{};
        ifeLoad(&anim, file, "");
        ASSERT_EQ(anim.layerCount, 1) << file;
        EXPECT_EQ(anim.headerValue, 0);
        const ifeLayer& l = anim.layers[0];
        EXPECT_STREQ(l.texName, "white.tga");
        EXPECT_STREQ(l.text1, "free one");
        EXPECT_STREQ(l.text2, "free two");
        // No white.tga is written by this test: the name is reserved, so nothing is loaded from
        // disk and the texture stays 0.
        EXPECT_EQ(l.texture, 0u);
        EXPECT_EQ(l.blend, 2);
        ASSERT_EQ(l.keyCount, 1);
        const ifeKey& k = l.keys[0];
        EXPECT_EQ(k.time, 0);
        EXPECT_FLOAT_EQ(k.x, 640);
        EXPECT_FLOAT_EQ(k.y, 360);
        EXPECT_EQ(k.interp, 0);
        EXPECT_FLOAT_EQ(k.width, 1280);
        EXPECT_FLOAT_EQ(k.height, 720);
        EXPECT_FLOAT_EQ(k.alpha, 255);
        ifeFree(&anim);
        EXPECT_EQ(anim.layerCount, 0);
        EXPECT_EQ(anim.layers, nullptr);
    }
    const std::string log = vt::readLog();
    EXPECT_NE(log.find("[ife] load: plain.ife"), std::string::npos);
    EXPECT_NE(log.find("[ife] free one\n"), std::string::npos); // value lines are logged as read
    EXPECT_EQ(log.find("# head"), std::string::npos);           // comments are not
}

TEST_F(IfeTest, KeyFieldRules)
{
    struct Case {
        const char* line;
        int32_t time;
        float x, y;
        int interp;
        float alpha;
    };
    // Fields are split at single spaces. In the second case the double space makes x empty (0), y
    // becomes 640, the type takes 360, cut to a byte as 104, and alpha is left with "255 255",
    // which is no number and reads 0. Times round to nearest, so 2.5 gives 2 and 3.5 gives 4, and
    // 1e20 is held at INT32_MAX. An empty line is still a key, with all fields 0.
    const Case cases[] = {
        {"0 640 360 0 0 1280 720 255 255 255 255", 0, 640, 360, 0, 255},
        {"0  640 360 0 0 1280 720 255 255 255 255", 0, 0, 640, 360 & 0xFF, 0}, // empty field shifts the rest
        {"2.5 -1.5e2 +3. 1 0 0 0 0 0 0 7 extra", 2, -150, 3, 1, 0},            // ties to even; last field runs on
        {"3.5 abc 1x 2 0 0 0 0 0 0 255", 4, 0, 0, 2, 255},                     // non-numbers read 0
        {"1e20 nan inf 300 0 0 0 0 0 0 1", INT32_MAX, 0, 0, 300 & 0xFF, 1},
        {"", 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        ifeAnim anim{};
        ASSERT_EQ(parseText(&anim, oneLayer("BUF3.JPG", 0, std::string(c.line) + "\n", 1)), 0) << c.line;
        const ifeKey& k = anim.layers[0].keys[0];
        EXPECT_EQ(k.time, c.time) << c.line;
        EXPECT_FLOAT_EQ(k.x, c.x) << c.line;
        EXPECT_FLOAT_EQ(k.y, c.y) << c.line;
        EXPECT_EQ(k.interp, c.interp) << c.line;
        EXPECT_FLOAT_EQ(k.alpha, c.alpha) << c.line;
        ifeFree(&anim);
    }
}

TEST_F(IfeTest, ReservedNamesAndSharedTextures)
{
    vt::writeTga("tex/a.tga", 4, 4, 10, 20, 30);
    vt::writeTga("b.tga", 4, 4, 40, 50, 60);
    // 300 characters, more than a layer name can hold. The load must cut it to 255 and carry on.
    const std::string longName = "BUF" + std::string(297, 'x');
    // Seven layers: five reserved names, one real file and the overlong name. The blank lines are
    // the two text values of each layer; empty lines count as values and are not skipped.
    const std::string text = "7\n3\nwhite.tga\n\n\n1\n0\n" + std::string(kFullWhite) + "BUF0.JPG\n\n\n1\n0\n" +
                             kFullWhite + "BUF9.JPG\n\n\n1\n0\n" + kFullWhite + "RT\n\n\n1\n0\n" + kFullWhite +
                             "GLOW\n\n\n1\n0\n" + kFullWhite + "a.tga\n\n\n1\n0\n" + kFullWhite + longName +
                             "\n\n\n0\n0\n";
    vt::writeFile("names.ife", text);
    ifeAnim first{}, second{};
    // The directory argument is joined to the layer's name, so "a.tga" is found as tex/a.tga,
    // which is also the name the texture manager keeps.
    ifeLoad(&first, "names.ife", "tex");
    ifeLoad(&second, "names.ife", "tex");
    ASSERT_EQ(first.layerCount, 7);
    EXPECT_EQ(first.headerValue, 3);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(first.layers[i].texture, 0u) << first.layers[i].texName;
    const uint32_t shared = first.layers[5].texture;
    EXPECT_NE(shared, 0u);
    EXPECT_EQ(second.layers[5].texture, shared);
    EXPECT_EQ(std::strlen(first.layers[6].texName), 255u);
    EXPECT_EQ(first.layers[6].keyCount, 0);
    // Both animations use the same GL texture, so its manager node must hold two requests. The
    // count has to be taken before either ifeFree gives its request back.
    int refs = 0;
    for (int i = 0; i < TXM_NODES; ++i)
        if (!txmNode(i)->free && txmNode(i)->glRef == static_cast<int32_t>(shared)) {
            EXPECT_STREQ(txmNode(i)->name, "tex/a.tga");
            refs = txmNode(i)->reqs;
        }
    EXPECT_EQ(refs, 2);
    GLint wrap = 0;
    glBindTexture(GL_TEXTURE_2D, shared);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrap);
    EXPECT_EQ(wrap, GL_CLAMP);
    ifeFree(&second);
    ifeFree(&first);
}

TEST_F(IfeTest, MalformedFilesAreRefusedWithAMessage)
{
    struct Case {
        const char* text;
        const char* message;
    };
    // The message is matched as a part of the whole text. 2000000000 fits 32 bits and fails as a
    // key count, whereas 3000000000 does not fit and is reported as no integer. In the last case
    // the odd bytes in the name pass, and the blend line is what fails. Its literal is split after
    // \x01 because the B of BUF is a hex digit and would join the escape.
    const Case cases[] = {
        {"", "layer count"},
        {"x\n0\n", "layer count \"x\" is not an integer"},
        {"1\n1.5\n", "header \"1.5\" is not an integer"},
        {"1\n0\nwhite.tga\n\n\n2\nadd\n", "blend mode \"add\" is not an integer"},
        {"1\n0\nwhite.tga\n\n\nmany\n0\n", "key count \"many\" is not an integer"},
        {"-1\n0\n", "Invalid layer count -1"},
        {"99999\n0\n", "Invalid layer count 99999"},
        {"1\n0\nwhite.tga\n\n\n2000000000\n0\n", "Invalid key count 2000000000"},
        {"1\n0\nwhite.tga\n\n\n-3\n0\n", "Invalid key count -3"},
        {"1\n0\nwhite.tga\n\n\n3\n0\n0 1 2\n", "Unexpected end of mem.ife"},
        {"2\n0\nwhite.tga\n\n\n0\n0\n", "Unexpected end of mem.ife"},
        {"3000000000\n0\n", "is not an integer"},
        {"1\n0\n\x01"
         "BUF\xff\xfe\n\n\n0\n\x7f",
         "blend mode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Declared first, so it is destroyed last in each pass, after error has released its own
        // memory. There is no ifeFree here: a refused parse has to clean up after itself and leave
        // anim empty.
        const TrackedMemory tracked;
        ifeAnim anim{};
        std::string error;
        EXPECT_EQ(parseText(&anim, c.text, &error), -1) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_EQ(anim.layerCount, 0);
        EXPECT_EQ(anim.layers, nullptr);
    }
}

TEST_F(IfeTest, FatalReportsEndTheProgram)
{
    vt::writeFile("badcount.ife", "two\n0\n");
    // parseText returns -1 for the same kind of error, but ifeLoad ends the process with status 1.
    // The text is matched against what the child writes to stderr.
    EXPECT_EXIT(
        {
            ifeAnim a{};
            ifeLoad(&a, "badcount.ife", "");
        },
        ::testing::ExitedWithCode(1), "layer count \"two\" is not an integer");
    EXPECT_EXIT(
        {
            ifeAnim a{};
            ifeLoad(&a, "nothere.ife", "");
        },
        ::testing::ExitedWithCode(1), "Unable to open nothere.ife");
}

// Draws a file's animation at `time` over a black frame.
void drawFile(const std::string& text, float time)
{
    vt::writeFile("draw.ife", text);
    ifeAnim anim{};
    ifeLoad(&anim, "draw.ife", "");
    vt::clearBlack();
    ifeDraw(&anim, time);
    // The finished picture stays in the frame buffer, so callers read their pixels after the
    // animation has been freed.
    glFinish();
    ifeFree(&anim);
}

// A DXT5 DDS of 8 x 8 with its four levels, every block different.
std::string dxt5Dds()
{
    std::string out = "DDS ";
    // Appends the value lowest byte first, the order DDS uses, whatever the byte order of the
    // machine.
    const auto u32 = [&out](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    // These 7 values, the 11 zeros and the 13 values below make 31 words, the 124 bytes that the
    // first one announces. The 64 is the size of the top level: 4 blocks of 16 bytes.
    for (uint32_t v : {124u, 0xA1007u, 8u, 8u, 64u, 0u, 4u})
        u32(v);
    for (int i = 0; i < 11; ++i)
        u32(0);
    for (uint32_t v : {32u, 4u, 0x35545844u /* DXT5 */, 0u, 0u, 0u, 0u, 0u, 0x401008u, 0u, 0u, 0u, 0u})
        u32(v);
    // A block covers 4 x 4 texels, so 8 x 8 takes four, and the 4 x 4, 2 x 2 and 1 x 1 levels take
    // one each.
    for (uint32_t b = 0; b < 4 + 1 + 1 + 1; ++b) {
        // The first end point is the larger up to block 5 (105 against 100) and the smaller in
        // block 6 (75 against 120). DXT5 interpolates alpha differently in those two cases, so
        // both get decoded.
        out += static_cast<char>(255 - 30 * b); // alpha end points
        out += static_cast<char>(20 * b);
        for (uint32_t k = 0; k < 6; ++k)
            out += static_cast<char>((b * 37 + k * 11) & 0xFF);
        // Two RGB565 colours, pure red and pure green in block 0 and altered in the later ones.
        // With 8 bytes of alpha before them and 4 bytes of indices after, a block comes to 16
        // bytes.
        const uint32_t c0 = 0xF800 ^ (b * 0x1234), c1 = 0x07E0 + b * 0x0101;
        for (uint32_t v : {c0 & 0xFF, c0 >> 8 & 0xFF, c1 & 0xFF, c1 >> 8 & 0xFF})
            out += static_cast<char>(v);
        // Two bits per texel pick the colour. The product may exceed 32 bits, where unsigned
        // arithmetic simply wraps.
        const uint32_t indices = (b + 1) * 0x9E3779B1u;
        u32(indices);
    }
    return out;
}

// The fast path hands a compressed layer texture to GL decoded, as plain RGBA: every
// level holds the texels GL decoded from the blocks, and the layer draws the same
// picture.
TEST_F(IfeTest, FastPathUnpacksCompressedTexturesToTheSameTexels)
{
    vt::writeFile("glow.dds", dxt5Dds());
    vt::writeFile("dxt.ife", oneLayer("glow.dds", 0, "0 640 360 0 0 1280 720 255 255 255 255\n", 1));
    struct Seen {
        GLint compressed = -1;
        std::vector<std::vector<uint8_t>> levels;
        std::vector<uint8_t> frame;
    };
    // Loads, inspects, draws and frees in one go. Freeing matters: loaded textures are shared by
    // name, so one still held from the first call could be handed to the second and hide the
    // difference.
    const auto load = [](bool fast) {
        Seen seen;
        demoOptions().fastPath = fast;
        ifeAnim anim{};
        ifeLoad(&anim, "dxt.ife", "");
        EXPECT_EQ(anim.layerCount, 1);
        // ASSERT_EQ cannot be used in a lambda that returns a value. The empty result makes the
        // checks on the level count fail instead.
        if (anim.layerCount != 1)
            return seen;
        glBindTexture(GL_TEXTURE_2D, anim.layers[0].texture);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_COMPRESSED, &seen.compressed);
        // GL reports size 0 for a level that was never defined, which ends the loop: widths 8, 4,
        // 2 and 1 are stored, and level 4 stops it.
        for (GLint level = 0;; ++level) {
            GLint w = 0, h = 0;
            glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &w);
            glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &h);
            if (w <= 0 || h <= 0)
                break;
            std::vector<uint8_t> texels(static_cast<size_t>(w * h * 4));
            // GL decodes compressed levels on the way out, so both variants arrive as RGBA bytes
            // and can be compared directly.
            glGetTexImage(GL_TEXTURE_2D, level, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
            seen.levels.push_back(texels);
        }
        // Drawn the same way both times: only the texture differs.
        demoOptions().fastPath = false;
        vt::clearBlack();
        ifeDraw(&anim, 0.0f);
        GLint viewport[4] = {};
        glGetIntegerv(GL_VIEWPORT, viewport);
        seen.frame.resize(static_cast<size_t>(viewport[2] * viewport[3] * 4));
        glReadPixels(0, 0, viewport[2], viewport[3], GL_RGBA, GL_UNSIGNED_BYTE, seen.frame.data());
        ifeFree(&anim);
        return seen;
    };
    const Seen general = load(false), fast = load(true);
    // The lambda leaves the option off, so it is switched on again here for the tests that follow.
    demoOptions().fastPath = true;
    EXPECT_EQ(general.compressed, GL_TRUE);
    EXPECT_EQ(fast.compressed, GL_FALSE);
    ASSERT_EQ(general.levels.size(), 4u);
    EXPECT_TRUE(fast.levels == general.levels);
    ASSERT_FALSE(general.frame.empty());
    ASSERT_EQ(fast.frame.size(), general.frame.size());
    // The renderer filters the two kinds apart in its last bit: the fast path's bound.
    int largest = 0;
    // The bytes are promoted to int before the subtraction, so a negative difference does not
    // wrap.
    for (size_t i = 0; i < fast.frame.size(); ++i)
        largest = std::max(largest, std::abs(fast.frame[i] - general.frame[i]));
    EXPECT_LE(largest, 1);
    // Two equally blank frames would pass the comparison above, so at least one byte must differ
    // from zero.
    EXPECT_NE(std::count(general.frame.begin(), general.frame.end(), 0), static_cast<long>(general.frame.size()))
        << "the layer drew nothing";
}

TEST_F(IfeTest, WhiteLayerBlendTwoIsHalfRed)
{
    // Alpha 128 of 255 scales the red to 128 over black. The second pixel lies near a corner and
    // shows that the layer reaches the edges.
    drawFile(oneLayer("white.tga", 2, "0 640 360 0 0 1280 720 255 0 0 128\n", 1), 0.0f);
    EXPECT_TRUE(vt::near(vt::pixel(160, 120), {128, 0, 0}, 2));
    EXPECT_TRUE(vt::near(vt::pixel(5, 5), {128, 0, 0}, 2));
}

TEST_F(IfeTest, BeforeFirstAndAfterLastKey)
{
    // A 200 x 200 red square moving from plane x = 320 (key at 1000) to 960 (key at 2000).
    const std::string keys = "1000 320 360 0 0 200 200 255 0 0 255\n2000 960 360 0 0 200 200 255 0 0 255\n";
    const std::string text = oneLayer("white.tga", 0, keys, 2);
    // Outside the keyed range the nearest key is held. Extrapolating to time 0 would put the
    // square at x = -320, off the plane. Four plane units make one pixel, so x = 320 and 960 are
    // looked up at pixels 80 and 240.
    for (float t : {-5000.0f, 0.0f, 999.0f}) {
        drawFile(text, t);
        EXPECT_TRUE(vt::near(vt::pixel(80, 120), {255, 0, 0}, 0)) << t;
        EXPECT_TRUE(vt::near(vt::pixel(240, 120), {0, 0, 0}, 0)) << t;
    }
    for (float t : {2001.0f, 1e9f}) {
        drawFile(text, t);
        EXPECT_TRUE(vt::near(vt::pixel(80, 120), {0, 0, 0}, 0)) << t;
        EXPECT_TRUE(vt::near(vt::pixel(240, 120), {255, 0, 0}, 0)) << t;
    }
}

TEST_F(IfeTest, InterpolationTypesAtTheMidpoint)
{
    struct Case {
        int interp;
        double factor;
    };
    // Expected share of the second key halfway: 0.5 gives red 128, type 1 about 0.707 gives 180,
    // and type 2 about 0.293 gives 75. The unknown type 9 falls back to the linear result.
    const Case cases[] = {{0, 0.5}, {1, std::sin(M_PI / 4)}, {2, 1 - std::sin(3 * M_PI / 4)}, {9, 0.5}};
    for (const Case& c : cases) {
        // The type under test sits on the first key, because the key that opens a segment decides
        // how it is interpolated.
        const std::string keys =
            "0 640 360 " + std::to_string(c.interp) + " 0 1280 720 0 0 0 255\n1000 640 360 0 0 1280 720 255 0 0 255\n";
        drawFile(oneLayer("white.tga", 0, keys, 2), 500.0f);
        const int want = static_cast<int>(std::lround(255 * c.factor));
        EXPECT_TRUE(vt::near(vt::pixel(160, 120), {want, 0, 0}, 2)) << c.interp;
        EXPECT_NEAR(ifeInterpolate(static_cast<uint8_t>(c.interp), 10.0f, 20.0f, 0.5f), 10 + 10 * c.factor, 1e-4);
    }
}

TEST_F(IfeTest, KeysWithTheSameTimeGiveOneOfThem)
{
    // Two keys share time 500, a segment of zero length. Either may win, but a mixture such as (0,
    // 100, 100) is an error.
    const std::string keys = "0 640 360 0 0 1280 720 0 0 0 255\n500 640 360 0 0 1280 720 0 200 0 255\n"
                             "500 640 360 0 0 1280 720 0 0 200 255\n1000 640 360 0 0 1280 720 0 0 0 255\n";
    drawFile(oneLayer("white.tga", 0, keys, 4), 500.0f);
    const vt::Rgb p = vt::pixel(160, 120);
    EXPECT_TRUE(vt::near(p, {0, 200, 0}, 1) || vt::near(p, {0, 0, 200}, 1));
}

TEST_F(IfeTest, LayerWithoutKeysIsSkipped)
{
    // The empty layer still has all its header lines, so the parser must move on correctly to the
    // second one, whose green shows that drawing continued.
    const std::string text = "2\n0\nwhite.tga\n\n\n0\n0\nwhite.tga\n\n\n1\n0\n0 640 360 0 0 1280 720 0 255 0 255\n";
    drawFile(text, 0.0f);
    EXPECT_TRUE(vt::near(vt::pixel(160, 120), {0, 255, 0}, 0));
}

TEST_F(IfeTest, BlendSevenKeepsThePreviousBlending)
{
    // Layer 1 adds blue; layer 2 (mode 7) must add red on top instead of replacing.
    const std::string text = "2\n0\nwhite.tga\n\n\n1\n1\n0 640 360 0 0 1280 720 0 0 100 255\n"
                             "white.tga\n\n\n1\n7\n0 640 360 0 0 1280 720 100 0 0 255\n";
    drawFile(text, 0.0f);
    EXPECT_TRUE(vt::near(vt::pixel(160, 120), {100, 0, 100}, 1));
    // With blending switched off by the caller, a lone mode-7 layer replaces.
    vt::writeFile("seven.ife", oneLayer("white.tga", 7, "0 640 360 0 0 1280 720 100 0 0 128\n", 1));
    ifeAnim anim{};
    ifeLoad(&anim, "seven.ife", "");
    vt::clearBlack();
    // drawFile leaves no room for this, since the state has to change between load and draw. Alpha
    // 128 tells the outcomes apart: blended by alpha, red would be about 50, while replacing gives
    // the full 100.
    glDisable(GL_BLEND);
    ifeDraw(&anim, 0.0f);
    EXPECT_TRUE(vt::near(vt::pixel(160, 120), {100, 0, 0}, 1));
    ifeFree(&anim);
}

TEST_F(IfeTest, LaterLayerCoversEarlier)
{
    // Both layers are opaque and cover the same area, so only the order in the file can decide the
    // colour.
    const std::string text = "2\n0\nwhite.tga\n\n\n1\n0\n0 640 360 0 0 1280 720 255 0 0 255\n"
                             "white.tga\n\n\n1\n0\n0 640 360 0 0 1280 720 0 0 255 255\n";
    drawFile(text, 0.0f);
    EXPECT_TRUE(vt::near(vt::pixel(160, 120), {0, 0, 255}, 0));
}

TEST_F(IfeTest, BufZeroAndRenderTargetAreUpsideDown)
{
    // Texture 0 (the stream frame): rows 0-1 red, rows 2-3 green.
    unsigned char px[4 * 4 * 3];
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            unsigned char* p = &px[(y * 4 + x) * 3];
            p[0] = y < 2 ? 255 : 0;
            p[1] = y < 2 ? 0 : 255;
            p[2] = 0;
        }
    struct Case {
        const char* name;
        bool flipped;
    };
    for (const Case& c : {Case{"BUF0.JPG", true}, Case{"RT", true}, Case{"BUF1.JPG", false}}) {
        ifeAnim anim{};
        ASSERT_EQ(parseText(&anim, oneLayer(c.name, 0, kFullWhite, 1)), 0);
        // The reserved names carry texture 0, so the layers draw whatever image the default
        // texture object holds at that moment.
        glBindTexture(GL_TEXTURE_2D, 0);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 4, 4, 0, GL_RGB, GL_UNSIGNED_BYTE, px);
        // Only level 0 is uploaded, and the default minifying filter expects mipmaps, without
        // which the texture is incomplete. Nearest filtering also keeps red and green unmixed, as
        // the tolerance of 0 requires.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        vt::clearBlack();
        ifeDraw(&anim, 0.0f);
        // The first uploaded row is red. BUF1.JPG shows it at the top, while BUF0.JPG and RT show
        // it at the bottom, leaving green on top.
        const vt::Rgb top = vt::pixel(160, vt::kHeight - 10);
        const vt::Rgb bottom = vt::pixel(160, 10);
        const vt::Rgb red{255, 0, 0}, green{0, 255, 0};
        EXPECT_TRUE(vt::near(top, c.flipped ? green : red, 0)) << c.name;
        EXPECT_TRUE(vt::near(bottom, c.flipped ? red : green, 0)) << c.name;
        ifeFree(&anim);
    }
}

TEST_F(IfeTest, StateOnReturn)
{
    vt::writeTga("s.tga", 2, 2, 255, 255, 255);
    // An off-centre position and a nonzero fifth field, so a transform left behind by the layer
    // would show in the matrix read below.
    vt::writeFile("state.ife", oneLayer("s.tga", 5, "0 100 100 0 90 10 10 255 255 255 255\n", 1));
    ifeAnim anim{};
    ifeLoad(&anim, "state.ife", "");
    // Deliberately disturbs the state, so the checks prove that ifeDraw sets it up itself and does
    // not rely on what the caller had.
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glMatrixMode(GL_TEXTURE);
    glTranslatef(1, 2, 3);
    ifeDraw(&anim, 0.0f);
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
    GLfloat m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    // Matrices are stored by column, so element 12 is the x translation. In the texture matrix it
    // was 1 before the draw and must be back at 0.
    EXPECT_FLOAT_EQ(m[12], 0.0f);
    glGetFloatv(GL_TEXTURE_MATRIX, m);
    EXPECT_FLOAT_EQ(m[12], 0.0f);
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    // The layer's texture stays bound after drawing. This has to be read before ifeFree, which may
    // delete the texture and clears the layer list.
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<uint32_t>(bound), anim.layers[0].texture);
    ifeFree(&anim);
}

} // namespace
