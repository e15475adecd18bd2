// The nineteen part scripts drawn for real (the data pack, the effect program, a window on
// the X display) with the call trace on: at chosen times, every part must make exactly
// the effect, draw and layer calls of its script, with its time windows, thresholds and
// arguments. One table holds every frame checked.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/sys.h"
#include "demo/app/startup.h"
#include "demo/core/trace.h"
#include "demo/playback/frame.h"
#include "demo/playback/parts.h"
#include "demo/shell/window.h"
#include "demo/visuals/assets.h"
#include "demo/visuals/fx.h"
#include "demo/visuals/overlay.h"
#include "demo/visuals/random.h"
#include "demo/visuals/stream.h"
#include "texture/tx.h"
#include "texture/txm.h"
#include "wm/gl.h"
#include "wm/wm.h"

namespace {

struct Call {
    std::string name;
    const void* object = nullptr;
    std::vector<double> args;
};

std::vector<Call> trace;

void record(const char* name, const void* object, const double* args, size_t count)
{
    trace.push_back(Call{name, object, std::vector<double>(args, args + count)});
}

// One frame of a part. `first` is the demo time of the part's first frame (its local time
// 0), drawn before `now` when earlier. The columns are the steps of the recipe every
// part follows; the recipe's fixed steps are added by the test:
//   streamUpdate(now) fxResetToggles <effects> streamDraw fxBoxes(now,0,1) fxEndFrame
//   <layers> fxOldTvDraw(0,now) fxNoiseDraw(now,0) x noise <closing>
// In the columns, F is the brightness flicker 1 + r / 128 * 0.2 of the frame's last
// Random(128) draw r, G the same with 0.4, J the jitter fxMove(a * 0.001, b * 0.001) of its
// draws a = Random(5), b = Random(3) in that order, N the noise texture, and [ ... ] a
// layer block: fxResetToggles fxBrSaCo(F,1,1) fxMove(J) ... fxEndFrame.
struct Frame {
    int part;
    uint32_t first, now;
    const char* effects;
    const char* layers;
    int noise;
    const char* closing;
};

#define PLAIN "fxBrSaCo(F,1,1)"

const Frame kFrames[] = {
    // Part 1 uses the demo time itself: fade-in, title block, distortion after 14 s.
    {1, 0, 0, PLAIN, "fxBlackFadeDraw(0)", 1, ""},
    {1, 1999, 1999, PLAIN, "fxBlackFadeDraw(999)", 1, ""},
    {1, 2000, 2000, PLAIN, "", 1, ""},
    {1, 4000, 4000, PLAIN, "", 1, ""},
    {1, 4001, 4001, PLAIN, "[ifeDraw(title,0.00313999943)]", 1, ""},
    {1, 5500, 5500, PLAIN, "[ifeDraw(title,2.99999905)]", 1, ""},
    {1, 6999, 6999, PLAIN, "[ifeDraw(title,0.00791795158)]", 1, ""},
    {1, 7000, 7000, PLAIN, "", 1, ""},
    {1, 14000, 14000, PLAIN, "", 1, ""},
    {1, 14001, 14001, PLAIN " fxDistortH(0,N,280.02,2)", "", 1, ""},
    // Part 2: 1000 <= local < 2500 and 4000 <= local < 5000, local from the first frame.
    {2, 15000, 15000, PLAIN, "", 1, ""},
    {2, 15000, 15999, PLAIN, "", 1, ""},
    {2, 15000, 16000, PLAIN " fxDistortH(0,N,320,1)", "", 1, ""},
    {2, 15000, 17499, PLAIN " fxDistortH(0,N,349.98,1)", "", 1, ""},
    {2, 15000, 17500, PLAIN, "", 1, ""},
    {2, 15000, 18999, PLAIN, "", 1, ""},
    {2, 15000, 19000, PLAIN " fxDistortH(0,N,380,1)", "", 1, ""},
    {2, 15000, 19999, PLAIN " fxDistortH(0,N,399.98,1)", "", 1, ""},
    {2, 15500, 16499, PLAIN, "", 1, ""},
    {2, 15500, 16500, PLAIN " fxDistortH(0,N,330,1)", "", 1, ""},
    // Part 3: 1600 < local < 2100. Part 4: 500 < local < 1500.
    {3, 20000, 21600, PLAIN, "", 1, ""},
    {3, 20000, 21601, PLAIN " fxDistortH(0,N,432.02,1)", "", 1, ""},
    {3, 20000, 22099, PLAIN " fxDistortH(0,N,441.98,1)", "", 1, ""},
    {3, 20000, 22100, PLAIN, "", 1, ""},
    {4, 23000, 23500, PLAIN, "", 1, ""},
    {4, 23000, 23501, PLAIN " fxDistortH(0,N,470.02,1)", "", 1, ""},
    {4, 23000, 24499, PLAIN " fxDistortH(0,N,489.98,1)", "", 1, ""},
    {4, 23000, 24500, PLAIN, "", 1, ""},
    {5, 30000, 30000, PLAIN, "", 1, ""},
    {5, 30000, 42999, PLAIN, "", 1, ""},
    // Part 6: the stronger flicker and a distortion on every frame.
    {6, 43000, 43000, "fxBrSaCo(G,1,1) fxDistortH(0,N,430,1.1)", "", 1, ""},
    {6, 43000, 53999, "fxBrSaCo(G,1,1) fxDistortH(0,N,539.99,1.1)", "", 1, ""},
    {7, 54000, 55000, PLAIN, "", 2, ""},
    // Part 8: a vertical distortion growing from local 14500.
    {8, 58000, 72499, PLAIN, "", 1, ""},
    {8, 58000, 72500, PLAIN " fxDistortV(0,N,1450,0)", "", 1, ""},
    {8, 58000, 73999, PLAIN " fxDistortV(0,N,1479.98,2.2485)", "", 1, ""},
    {9, 74000, 75000, PLAIN, "", 2, ""},
    {10, 78000, 79000, PLAIN, "", 1, ""},
    {11, 82000, 83000, PLAIN, "", 2, ""},
    {12, 86000, 87000, PLAIN, "", 1, ""},
    // Part 13: dreams from -4978 towards 19.5.
    {13, 90000, 90000, PLAIN " fxDreams(-4978)", "", 2, ""},
    {13, 90000, 91999, PLAIN " fxDreams(19.5)", "", 2, ""},
    // Part 14: its distortion comes before the brightness.
    {14, 92000, 93000, "fxDistortH(0,N,930,2) fxBrSaCo(F,1,1)", "", 1, ""},
    {15, 94000, 95000, PLAIN " fxDistortV(0,N,475,7)", "", 1, ""},
    // Part 16: contrast and dreams falling from 201 and 2012.5; the white flash last.
    {16, 96000, 96000, "fxBrSaCo(F,1,201) fxDistortV(0,N,960,1) fxDreams(2012.5)", "", 1, "ifeDraw(flash,0)"},
    {16, 96000, 99999, "fxBrSaCo(F,1,1.05) fxDistortV(0,N,999.99,1) fxDreams(13)", "", 1, "ifeDraw(flash,0)"},
    {17, 100000, 101000, PLAIN, "", 1, ""},
    // Part 18: the end animation during the first second only.
    {18, 102000, 102000, PLAIN, "[ifeDraw(end,0)]", 1, ""},
    {18, 102000, 102999, PLAIN, "[ifeDraw(end,999)]", 1, ""},
    {18, 102000, 103000, PLAIN, "", 1, ""},
    // Part 19: the closing block on every frame, the fade-out after local 8000.
    {19, 104000, 104000, PLAIN, "[ifeDraw(bye,0)]", 1, ""},
    {19, 104000, 104499, PLAIN, "[ifeDraw(bye,0)]", 1, ""},
    {19, 104000, 104500, PLAIN, "[ifeDraw(bye,0)]", 1, ""},
    {19, 104000, 104501, PLAIN, "[ifeDraw(bye,0.5)]", 1, ""},
    {19, 104000, 106499, PLAIN, "[ifeDraw(bye,999.5)]", 1, ""},
    {19, 104000, 106500, PLAIN, "[]", 1, ""},
    {19, 104000, 107330, PLAIN, "[]", 1, ""},
    {19, 104000, 107331, PLAIN, "[ifeDraw(main,0.374531835)]", 1, ""},
    {19, 104000, 109999, PLAIN, "[ifeDraw(main,999.625468)]", 1, ""},
    {19, 104000, 110000, PLAIN, "[]", 1, ""},
    {19, 104000, 112000, PLAIN, "[]", 1, ""},
    {19, 104000, 112001, PLAIN, "[]", 1, "fxBlackFadeDraw(999)"},
    {19, 104000, 113999, PLAIN, "[]", 1, "fxBlackFadeDraw(0)"},
    // Started at 110 s: local time from the first frame drawn, no fade-out.
    {19, 110001, 113999, PLAIN, "[ifeDraw(main,250.187266)]", 1, ""},
};

// "name(a,b) name2 [ ... ]" into calls; arguments stay text for the comparison.
struct Want {
    std::string name;
    std::vector<std::string> args;
};

void parse(const std::string& text, std::vector<Want>& out)
{
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        if (word == "[" || word.front() == '[') {
            out.push_back({"fxResetToggles", {}});
            out.push_back({"fxBrSaCo", {"F", "1", "1"}});
            out.push_back({"fxMove", {"J"}});
            word = word.substr(1);
        }
        const bool closes = !word.empty() && word.back() == ']';
        if (closes)
            word.pop_back();
        if (!word.empty()) {
            Want w;
            const size_t open = word.find('(');
            w.name = word.substr(0, open);
            if (open != std::string::npos) {
                std::istringstream args(word.substr(open + 1, word.size() - open - 2));
                for (std::string a; std::getline(args, a, ',');)
                    w.args.push_back(a);
            }
            out.push_back(w);
        }
        if (closes)
            out.push_back({"fxEndFrame", {}});
    }
}

std::vector<Want> expected(const Frame& f)
{
    const std::string now = std::to_string(f.now);
    std::vector<Want> w;
    parse("streamUpdate(" + now + ") fxResetToggles", w);
    parse(f.effects, w);
    parse("streamDraw fxBoxes(" + now + ",0,1) fxEndFrame", w);
    parse(f.layers, w);
    parse("fxOldTvDraw(0," + now + ")", w);
    for (int i = 0; i < f.noise; i++)
        parse("fxNoiseDraw(" + now + ",0)", w);
    parse(f.closing, w);
    return w;
}

std::string show(const Call& c)
{
    std::ostringstream s;
    s << c.name << "(";
    for (size_t i = 0; i < c.args.size(); i++)
        s << (i ? "," : "") << c.args[i];
    return s.str() + ")";
}

bool close(double got, double want)
{
    return std::fabs(got - want) <= 1e-6 * std::max(1.0, std::fabs(want));
}

// Compares the frame's calls (random draws aside) with the wanted ones; the draws give
// the exact values of F, G and J.
::testing::AssertionResult matches(const std::vector<Call>& calls, const std::vector<Want>& want)
{
    const std::map<std::string, const void*> anims = {{"title", &demoAssets().titleAnim},
                                                      {"end", &demoAssets().endAnim},
                                                      {"bye", &demoAssets().byeAnim},
                                                      {"main", &demoAssets().mainTitleAnim},
                                                      {"flash", &demoAssets().whiteFlashAnim}};
    std::vector<std::pair<int, int>> draws;
    size_t k = 0;
    for (const Call& c : calls) {
        if (c.name == "demoRandom") {
            draws.push_back({static_cast<int>(c.args[0]), static_cast<int>(c.args[1])});
            continue;
        }
        auto fail = [&](const std::string& why) {
            return ::testing::AssertionFailure() << "call " << k + 1 << " " << show(c) << ": " << why;
        };
        if (k >= want.size())
            return fail("more calls than the script makes");
        const Want& w = want[k++];
        if (c.name != w.name)
            return fail("the script calls " + w.name + " here");
        std::vector<std::string> args = w.args;
        if (c.name == "ifeDraw") { // the table's first argument names the animation
            const std::string anim = args.empty() ? "" : args[0];
            if (!anims.count(anim) || anims.at(anim) != c.object)
                return fail("not the animation " + anim);
            args.erase(args.begin());
        }
        std::vector<double> values;
        for (const std::string& a : args) {
            if (a == "F" || a == "G") {
                if (draws.empty() || draws.back().first != 128)
                    return fail("no Random(128) draw before the flicker");
                values.push_back(static_cast<float>(1.0L + draws.back().second / 128.0L * (a == "F" ? 0.2L : 0.4L)));
            } else if (a == "J") {
                if (draws.size() < 2 || draws[draws.size() - 2].first != 5 || draws.back().first != 3)
                    return fail("the jitter is not drawn as Random(5), then Random(3)");
                values.push_back(draws[draws.size() - 2].second * 0.001);
                values.push_back(draws.back().second * 0.001);
            } else if (a == "N") {
                values.push_back(fxState().noiseTexture);
            } else {
                values.push_back(std::stod(a));
            }
        }
        if (values.size() != c.args.size())
            return fail("wanted " + std::to_string(values.size()) + " arguments");
        for (size_t i = 0; i < values.size(); i++)
            if (!close(c.args[i], values[i]))
                return fail("argument " + std::to_string(i + 1) + " should be " + std::to_string(values[i]));
        draws.clear();
    }
    if (k != want.size())
        return ::testing::AssertionFailure() << "the script's call " << k + 1 << " " << want[k].name << " is missing";
    return ::testing::AssertionSuccess();
}

class Parts : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under xvfb-run";
        ASSERT_TRUE(std::filesystem::exists(DEMO_PACK)) << "no data pack at " << DEMO_PACK;
        static std::string prog = "demo_parts_test", v = "-v", opt = "-debug-log", file = "demo_parts_test.log";
        static char* argv[] = {prog.data(), v.data(), opt.data(), file.data(), nullptr};
        SYS_BaseInit(nullptr, 4, argv, nullptr);
        ASSERT_EQ(wmInit(), 0);
        glModuleInit();
        gluModuleInit();
        txInit(nullptr);
        ASSERT_EQ(SYS_FilePackOpen(DEMO_PACK), 0);
        demoScreen().demoFullscreen = 0;
        demoScreen().demoWidth = 320;
        demoScreen().demoHeight = 180;
        DemoOpenWindow(); // ends the process on failure
        DemoLoadAssets(); // the parts' own assets too
    }
};

TEST_F(Parts, EveryPartCallsWhatItsScriptSays)
{
    for (const Frame& f : kFrames) {
        SCOPED_TRACE("part " + std::to_string(f.part) + ", first frame at " + std::to_string(f.first) + ", frame at " +
                     std::to_string(f.now));
        PartsReset();
        if (f.first < f.now)
            DrawDemoFrame(f.first);
        trace.clear();
        demoTraceSink = record;
        DrawDemoFrame(f.now);
        demoTraceSink = nullptr;
        EXPECT_TRUE(matches(trace, expected(f)));
    }
}

// The loading reads every animation of the asset table, each once: a second read would
// leave the first copy's records, and the textures it holds, for good. So every texture
// the manager holds is referenced exactly by the layers of the animations in the table.
TEST_F(Parts, EveryAnimationIsLoadedOnce)
{
    // By file name: a layer's texture may be swapped while drawing (the film noise's grain).
    std::map<std::string, int32_t> layers; // texture file -> layers loading it
    for (int i = 0; i < demoAssetFileCount; i++) {
        const DemoAssetFile& f = demoAssetFiles[i];
        if (f.kind != DEMO_ASSET_ANIM)
            continue;
        SCOPED_TRACE(f.name);
        const ifeAnim* anim = DemoAssetAnim(f.name);
        ASSERT_NE(anim, nullptr);
        EXPECT_EQ(DemoAssetLoads(f.name), 1);
        EXPECT_GT(anim->layerCount, 0);
        for (int32_t l = 0; l < anim->layerCount; l++)
            if (anim->layers[l].texName[0])
                layers[anim->layers[l].texName]++;
    }
    int held = 0;
    for (int32_t i = 0; i < TXM_NODES; i++) {
        const txNode* n = txmNode(i);
        if (!n || n->free || n->reqs == 0)
            continue;
        held++;
        EXPECT_EQ(n->reqs, layers[n->name]) << n->name;
    }
    EXPECT_GT(held, 0);
}

} // namespace
