// Tests of the production's animation files: they parse by the format's line rules, every
// texture they name is generated, and each is shaped for the positions the demo draws it at.
#include "tools/datagen/ife.h"
#include "tools/datagen/textures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

using gen::IfeAnim;
using gen::IfeKey;

// Parses the listed animation files once for the suite and checks them against the textures, key
// ranges and sizes that their use needs. The setup fills maps keyed by file name: the text of each
// file, then either the parsed animation or the parser's message. The fixture's tests read these
// maps and sample layers at chosen positions. The IfeChecker tests need no files and give the
// parser and the sampler hand-made input.
const char* const kFiles[] = {"loadingbar.ife", "background.ife", "credits.ife",    "h_blur.ife", "v_blur.ife",
                              "whiteflash.ife", "noise.ife",      "blackfade.ife",  "oldtv.ife",  "title.ife",
                              "end.ife",        "bye.ife",        "OmbrelMain5.ife"};

// A file that cannot be opened gives an empty string, which EveryFileParses reports. Binary mode
// leaves the line ends as they are on disk, so the parser sees any carriage return.
std::string readFile(const std::string& name)
{
    const char* src = std::getenv("TVL_SOURCE_DIR");
    std::ifstream f(std::string(src ? src : ".") + "/data/ife/" + name, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

class Animations : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        for (const char* f : kFiles) {
            std::string err;
            IfeAnim a;
            text()[f] = readFile(f);
            if (gen::parseIfe(text()[f], a, err))
                anims()[f] = a;
            else
                errors()[f] = err;
        }
    }
    static std::map<std::string, IfeAnim>& anims()
    {
        static std::map<std::string, IfeAnim> m;
        return m;
    }
    static std::map<std::string, std::string>& errors()
    {
        static std::map<std::string, std::string> m;
        return m;
    }
    static std::map<std::string, std::string>& text()
    {
        static std::map<std::string, std::string> m;
        return m;
    }
    // A file that did not parse has no entry, so at() throws and fails the test that asked for it
    // instead of handing out an empty animation.
    static const IfeAnim& anim(const char* f) { return anims().at(f); }
    // The bounds start crossed, at 2^30 and -2^30, so the first key replaces both. An animation
    // without keys leaves them crossed, which no expected range matches.
    static void keyRange(const IfeAnim& a, int& lo, int& hi)
    {
        lo = 1 << 30;
        hi = -(1 << 30);
        for (const auto& l : a.layers)
            for (const auto& k : l.keys) {
                lo = std::min(lo, k.time);
                hi = std::max(hi, k.time);
            }
    }
};

TEST_F(Animations, EveryFileParses)
{
    for (const char* f : kFiles) {
        EXPECT_FALSE(text()[f].empty()) << f << " is missing or empty";
        // The message operand is evaluated only when the check fails, so errors()[f] adds no empty
        // entry for a file that parsed.
        EXPECT_EQ(errors().count(f), 0u) << f << ": " << errors()[f];
    }
}

TEST_F(Animations, EveryNamedTextureIsGenerated)
{
    std::set<std::string> made;
    for (const auto& t : gen::buildTextures())
        made.insert(t.name);
    // Only files that parsed are in the map; one that did not is reported by EveryFileParses and
    // is passed over here.
    for (const auto& [file, a] : anims())
        for (const auto& l : a.layers)
            if (gen::ifeNeedsTexture(l.texName)) {
                EXPECT_TRUE(made.count(l.texName)) << file << " names " << l.texName;
            }
    EXPECT_TRUE(made.count("noise.png"));
    EXPECT_TRUE(made.count("ZirAdav.jpg"));
}

TEST_F(Animations, UseEveryBlendModeInterpolationAndReservedName)
{
    std::set<int> blends, interps;
    std::set<std::string> names;
    bool comments = false;
    for (const auto& [file, a] : anims()) {
        // The first test matches a # at the very start of the text, the second one at the start of
        // a later line; a # inside a line does not count as a comment.
        comments = comments || text()[file].rfind("#", 0) == 0 || text()[file].find("\n#") != std::string::npos;
        for (const auto& l : a.layers) {
            blends.insert(l.blend);
            names.insert(l.texName);
            // A key's mode governs the stretch up to the next key, so the last key's mode is left
            // out. Writing k + 1 on the left also keeps an empty key list from wrapping below
            // zero.
            for (size_t k = 0; k + 1 < l.keys.size(); ++k)
                interps.insert(l.keys[k].interp);
        }
    }
    EXPECT_EQ(blends, (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(interps, (std::set<int>{0, 1, 2}));
    EXPECT_TRUE(names.count("white.tga"));
    EXPECT_TRUE(names.count("BUF0.JPG"));
    EXPECT_TRUE(comments);
}

TEST_F(Animations, LoadingBarFillsOverItsRangeAndHolds)
{
    const IfeAnim& a = anim("loadingbar.ife");
    // The fill is the untextured layer that grows: empty at 0, full at 999, full beyond.
    const gen::IfeLayer* fill = nullptr;
    // Plain white layers with a single key do not move and are passed over; if several layers
    // qualify, the last one is taken.
    for (const auto& l : a.layers)
        if (l.texName == "white.tga" && l.keys.size() > 1)
            fill = &l;
    ASSERT_NE(fill, nullptr);
    EXPECT_FLOAT_EQ(gen::ifeSample(*fill, 0).width, 0.0f);
    const IfeKey full = gen::ifeSample(*fill, 999);
    EXPECT_GT(full.width, 400.0f);
    // The position is about 1433, well past 999, so the sampler has to hold the full width there.
    EXPECT_FLOAT_EQ(gen::ifeSample(*fill, 33.0f / 23 * 999).width, full.width);
    EXPECT_LT(gen::ifeSample(*fill, 500).width, full.width);
    // Its left edge stays put while it grows.
    for (float t : {0.0f, 250.0f, 700.0f, 999.0f}) {
        IfeKey k = gen::ifeSample(*fill, t);
        // x is the centre of the layer, so the left edge is x minus half the width. For the edge
        // to stay at 395, x must move by half of what the width gains: width 0 needs x = 395,
        // width 400 needs x = 595.
        EXPECT_NEAR(k.x - k.width / 2, 395.0f, 0.01f) << t;
    }
    // Loading never clears the screen: the first layer is an opaque backdrop.
    EXPECT_EQ(a.layers[0].blend, 0);
}

TEST_F(Animations, BlackFadeOpaqueAtZeroClearAt999)
{
    const IfeAnim& a = anim("blackfade.ife");
    ASSERT_EQ(a.layers.size(), 1u);
    IfeKey k0 = gen::ifeSample(a.layers[0], 0), k1 = gen::ifeSample(a.layers[0], 999);
    EXPECT_EQ(a.layers[0].texName, "white.tga");
    EXPECT_EQ(a.layers[0].blend, 2);
    EXPECT_FLOAT_EQ(k0.alpha, 255.0f);
    EXPECT_FLOAT_EQ(k1.alpha, 0.0f);
    EXPECT_FLOAT_EQ(k0.red + k0.green + k0.blue, 0.0f);
    EXPECT_GE(k0.width, 1280.0f);
    EXPECT_GE(k0.height, 720.0f);
}

TEST_F(Animations, KeysLieOnTheDrawnPositions)
{
    struct Range {
        const char* file;
        int lo, hi;
    };
    // The range is taken over all layers of a file together, and both ends must be met exactly. A
    // single layer may cover less, but a key outside the range fails the test.
    for (const Range& r :
         {Range{"title.ife", 0, 3}, Range{"end.ife", 0, 999}, Range{"bye.ife", 0, 1000},
          Range{"OmbrelMain5.ife", 0, 1000}, Range{"oldtv.ife", -1000, 1000}, Range{"noise.ife", -200, 200},
          Range{"blackfade.ife", 0, 999}, Range{"loadingbar.ife", 0, 999}}) {
        int lo, hi;
        keyRange(anim(r.file), lo, hi);
        EXPECT_EQ(lo, r.lo) << r.file;
        EXPECT_EQ(hi, r.hi) << r.file;
    }
    // The white flash is drawn at position 0 only: it must show something there.
    const IfeAnim& flash = anim("whiteflash.ife");
    bool visible = false;
    for (const auto& l : flash.layers) {
        IfeKey k = gen::ifeSample(l, 0);
        // One and the same layer must meet all the conditions; a black layer does not count, even
        // when it is opaque.
        visible = visible || (k.alpha > 0 && k.width > 0 && k.height > 0 && k.red + k.green + k.blue > 0);
    }
    EXPECT_TRUE(visible);
}

TEST_F(Animations, NoiseFirstLayerIsALoadedTexture)
{
    const IfeAnim& a = anim("noise.ife");
    ASSERT_FALSE(a.layers.empty());
    // Its texture is swapped every frame, but the name is still loaded at start-up.
    EXPECT_TRUE(gen::ifeNeedsTexture(a.layers[0].texName));
    // Bigger than the screen at every position, so the jumps never show an edge.
    for (int t = -200; t <= 200; t += 10) {
        IfeKey k = gen::ifeSample(a.layers[0], static_cast<float>(t));
        EXPECT_GE(k.x - k.width / 2, -1e-3f - 200) << t;
        EXPECT_LE(k.x - k.width / 2, 0.0f) << t;
        EXPECT_GE(k.x + k.width / 2, 1280.0f) << t;
        EXPECT_LE(k.y - k.height / 2, 0.0f) << t;
        EXPECT_GE(k.y + k.height / 2, 720.0f) << t;
    }
}

// The checker itself, on the line rules that catch hand-written mistakes.
TEST(IfeChecker, LineRules)
{
    struct Case {
        const char* text;
        bool ok;
    };
    const Case cases[] = {
        {"1\n0\nwhite.tga\na\nb\n1\n2\n0 640 360 0 0 1280 720 255 255 255 255\n", true},
        {"# c\n1\n# c\n0\n#\nwhite.tga\na\n# c\nb\n1\n2\n# c\n0 640 360 0 0 1280 720 255 255 255 255\n# end\n", true},
        {"1\n0\nwhite.tga\na\nb\n1\n2\n0 640 360 0 0 1280 720 255 255 255 255", true},
        {"1\r\n0\r\nwhite.tga\r\na\r\nb\r\n1\r\n2\r\n0 640 360 0 0 1280 720 255 255 255 255\r\n", true},
        {"1\n0\nwhite.tga\n\n\n1\n2\n0 640 360 0 0 1280 720 255 255 255 255\n", true},      // blank texts are values
        {"1\n\n0\nwhite.tga\na\nb\n1\n2\n0 640 360 0 0 1280 720 255 255 255 255\n", false}, // blank header
        {"1\n0\nwhite.tga\na\nb\n1\n2\n0 640  360 0 0 1280 720 255 255 255 255\n", false},  // two spaces
        {"1\n0\nwhite.tga\na\nb\n1\n2\n0 640 360 0 0 1280 720 255 255 255\n", false},       // ten fields
        {"1\n0\nwhite.tga\na\nb\n1\n2\n0 640 360 0 0 1280 720 255 255 255 x\n", false},     // not a number
        {"1\n0\nwhite.tga\na\nb\n1\n6\n0 640 360 0 0 1280 720 255 255 255 255\n", false},   // blend 6
        {"1\n0\nwhite.tga\na\nb\n1\n2\n0 640 360 3 0 1280 720 255 255 255 255\n", false},   // interp 3
        {"1\n0\nwhite.tga\na\nb\n2\n2\n5 0 0 0 0 1 1 1 1 1 1\n5 0 0 0 0 1 1 1 1 1 1\n", false}, // times repeat
        {"1\n0\nwhite.tga\na\nb\n2\n2\n0 0 0 0 0 1 1 1 1 1 1\n", false},                        // a key short
        {"2\n0\nwhite.tga\na\nb\n1\n2\n0 0 0 0 0 1 1 1 1 1 1\n", false},                        // a layer short
        {"1.5\n0\n", false},
        {"1\n0\nwhite.tga\na\nb\n1\n2\n0 0 0 0 0 1 1 1 1 1 1\nextra\n", false},
        {" # not a comment\n", false},
        {"", false},
    };
    for (const Case& c : cases) {
        // A new animation and message for each case keep results of an earlier parse out of the
        // next one.
        gen::IfeAnim a;
        std::string err;
        EXPECT_EQ(gen::parseIfe(c.text, a, err), c.ok) << c.text << "\n" << err;
    }
}

TEST(IfeChecker, InterpolationAtTheMidpoint)
{
    gen::IfeLayer l;
    l.keys = {IfeKey{}, IfeKey{}};
    l.keys[1].time = 1000;
    l.keys[1].x = 1;
    // Halfway between x = 0 and x = 1, mode 0 gives 0.5. Mode 1 runs ahead with 0.7071, the sine
    // of 45 degrees, and mode 2 lags with one minus that, 0.2929.
    const float expect[] = {0.5f, 0.70710678f, 0.29289322f};
    for (int i = 0; i < 3; ++i) {
        l.keys[0].interp = i;
        EXPECT_NEAR(gen::ifeSample(l, 500).x, expect[i], 1e-5f) << i;
    }
    // Outside the keys there is no extrapolation: positions before the first key take its value,
    // and positions after the last key take that one's.
    EXPECT_FLOAT_EQ(gen::ifeSample(l, -5).x, 0.0f);
    EXPECT_FLOAT_EQ(gen::ifeSample(l, 5000).x, 1.0f);
}

} // namespace
