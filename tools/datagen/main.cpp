// datagen: builds the production's data tree (stream frames, textures, animations,
// shaders, soundtrack), checks a built pack for every name the demo asks for, and draws
// a contact sheet of the result.
#include "demo/core/playlist.h"
#include "tools/datagen/gen.h"
#include "tools/datagen/ife.h"
#include "tools/datagen/textures.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;
using namespace gen;

namespace {

// Same 16:9 shape as the 1280 x 720 plane of the animations, at half its size.
constexpr int kFrameW = 640, kFrameH = 360;
constexpr int kFrameQuality = 88;

// The one list from which animations are parsed, copied, checked against a pack and drawn. A new
// .ife file has no effect on any of these until it is named here.
const char* const kAnimations[] = {"loadingbar.ife", "background.ife", "credits.ife",    "h_blur.ife", "v_blur.ife",
                                   "whiteflash.ife", "noise.ife",      "blackfade.ife",  "oldtv.ife",  "title.ife",
                                   "end.ife",        "bye.ife",        "OmbrelMain5.ife"};
// These paths are relative to the data folder and the output tree alike, and serve unchanged as
// names in the pack.
const char* const kShaders[] = {"Shaders/horizontal_distort.fs", "Shaders/vertical_distort.fs",
                                "Shaders/shaders_lib.fs"};

void usage()
{
    std::fprintf(
        stderr, "usage: datagen [--data DIR] --out TREE [--threads N] [--only PARTS] [--frames N] [--music-seconds S]\n"
                "       datagen [--data DIR] --check-pack PACK --tvlpack TOOL\n"
                "       datagen [--data DIR] --contact-sheet OUT.png\n"
                "DIR: the hand-written sources (default: the data folder of the source tree)\n"
                "PARTS: comma-separated frames,textures,anims,shaders,music (default: all)\n");
}

// Binary mode keeps each byte as it is, which copyFile relies on as well as the parser.
bool readText(const std::string& path, std::string& out)
{
    std::ifstream f(path, std::ios::binary);
    if (!f)
        return false;
    std::ostringstream s;
    s << f.rdbuf();
    out = s.str();
    return true;
}

// Stream names split into folder and file ("Stream/death-2/3/00000309.jpg").
std::pair<std::string, std::string> splitFrame(const std::string& name)
{
    // Expects the 7 characters of "Stream/" in front. The cut is at the last slash, so nested
    // folders stay together: "Stream/death-2/3/00000309.jpg" gives "death-2/3" and "00000309.jpg".
    std::string rest = name.substr(7); // after "Stream/"
    size_t slash = rest.rfind('/');
    return {rest.substr(0, slash), rest.substr(slash + 1)};
}

// Drops repeated playlist entries but keeps the order of first use, so a frame limit takes the
// first distinct frames of the playlist. Distinct names also mean that no two workers write the
// same file.
std::vector<std::string> distinctFrames()
{
    std::vector<std::string> v;
    std::set<std::string> seen;
    for (int i = 0; i < STREAM_FRAME_COUNT; ++i)
        if (seen.insert(streamFrames[i]).second)
            v.push_back(streamFrames[i]);
    return v;
}

// Stops at the first file that cannot be read or parsed and prints why. The map may then hold the
// files before it.
bool loadAnimations(const std::string& dataDir, std::map<std::string, IfeAnim>& out)
{
    for (const char* name : kAnimations) {
        std::string text, err;
        if (!readText(dataDir + "/ife/" + name, text)) {
            std::fprintf(stderr, "datagen: cannot read %s/ife/%s\n", dataDir.c_str(), name);
            return false;
        }
        IfeAnim a;
        if (!parseIfe(text, a, err)) {
            std::fprintf(stderr, "datagen: %s: %s\n", name, err.c_str());
            return false;
        }
        out[name] = std::move(a);
    }
    return true;
}

// Every name the demo opens from the pack.
bool requiredNames(const std::string& dataDir, std::set<std::string>& names)
{
    // Parsing the sources again ties the check to the textures the layers name at present; the set
    // merges names used more than once.
    std::map<std::string, IfeAnim> anims;
    if (!loadAnimations(dataDir, anims))
        return false;
    for (int i = 0; i < STREAM_FRAME_COUNT; ++i)
        names.insert(streamFrames[i]);
    for (const auto& [file, anim] : anims) {
        names.insert(file);
        for (const IfeLayer& l : anim.layers)
            if (ifeNeedsTexture(l.texName))
                names.insert(l.texName);
    }
    for (const char* s : kShaders)
        names.insert(s);
    // Added by hand, as the loops above do not look for them. If a layer names one too, the set
    // absorbs it.
    names.insert("v01.ogg");
    names.insert("noise.png");
    names.insert("ZirAdav.jpg");
    return true;
}

// Writing through writeFile creates the folders and puts the file in place by renaming, as for
// generated files.
bool copyFile(const std::string& from, const std::string& to)
{
    std::string text;
    if (!readText(from, text))
        return false;
    return writeFile(to, std::vector<uint8_t>(text.begin(), text.end()));
}

// Builds the wanted parts one after another, with the soundtrack alongside, and returns 1 at the
// first failure. Parts finished before that stay on disk.
int generate(const std::string& dataDir, const std::string& out, int threads, const std::set<std::string>& only,
             int frameLimit, double musicSeconds)
{
    // An empty set means that all parts are wanted.
    auto want = [&](const char* part) { return only.empty() || only.count(part); };
    auto t0 = std::chrono::steady_clock::now();
    // Prints the time since the start of the run, not the length of the part. The flush shows
    // progress at once when the output is piped.
    auto stamp = [&](const char* what) {
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        std::printf("datagen: %-9s done at %6.1f s\n", what, s);
        std::fflush(stdout);
    };
    fs::create_directories(out);
    // All animations are parsed before the first is copied, so a malformed one stops the run
    // before any .ife file is written.
    if (want("anims")) {
        std::map<std::string, IfeAnim> anims;
        if (!loadAnimations(dataDir, anims))
            return 1;
        for (const char* name : kAnimations)
            if (!copyFile(dataDir + "/ife/" + name, out + "/" + name))
                return 1;
        stamp("anims");
    }
    if (want("shaders")) {
        for (const char* s : kShaders)
            if (!copyFile(dataDir + "/" + s, out + "/" + s)) {
                std::fprintf(stderr, "datagen: cannot copy %s\n", s);
                return 1;
            }
        stamp("shaders");
    }
    // The soundtrack renders on its own thread while the frames take the others.
    std::atomic<bool> musicOk{true};
    // Declared outside the if so that each later return can join it. Destroying a joinable
    // std::thread ends the program, and the lambda refers to locals of this function, which must
    // outlive it.
    std::thread music;
    if (want("music"))
        music = std::thread([&] { musicOk = writeMusic(out + "/v01.ogg", musicSeconds); });
    if (want("textures")) {
        if (!writeTextures(out)) {
            std::fprintf(stderr, "datagen: cannot write the textures\n");
            if (music.joinable())
                music.join();
            return 1;
        }
        stamp("textures");
    }
    if (want("frames")) {
        std::vector<std::string> frames = distinctFrames();
        // A negative limit means no limit; 0 renders none.
        if (frameLimit >= 0 && frameLimit < static_cast<int>(frames.size()))
            frames.resize(static_cast<size_t>(frameLimit));
        // Shared counter that hands each index to exactly one worker, so slow and fast frames even
        // out between the threads.
        std::atomic<size_t> next{0};
        std::atomic<bool> ok{true};
        auto worker = [&] {
            // The index is taken before the tests, so the counter may run past the end, which does
            // no harm. After a failed write the other workers finish the frame in hand and then
            // stop.
            for (size_t i; (i = next++) < frames.size() && ok;) {
                auto [folder, file] = splitFrame(frames[i]);
                Image img = renderStreamFrame(folder, file, kFrameW, kFrameH);
                std::vector<uint8_t> rgb = toRGB8(img);
                if (!writeJpeg(out + "/" + frames[i], rgb.data(), img.w, img.h, 3, kFrameQuality)) {
                    std::fprintf(stderr, "datagen: cannot write %s\n", frames[i].c_str());
                    ok = false;
                }
            }
        };
        std::vector<std::thread> pool;
        // At least one worker runs, even for a thread count of 0 or text that atoi reads as 0.
        for (int i = 0; i < std::max(1, threads); ++i)
            pool.emplace_back(worker);
        for (auto& t : pool)
            t.join();
        if (!ok) {
            if (music.joinable())
                music.join();
            return 1;
        }
        std::printf("datagen: %zu stream frames\n", frames.size());
        stamp("frames");
    }
    if (music.joinable()) {
        // The flag is final only once the thread has ended, so the join comes before the test.
        music.join();
        if (!musicOk) {
            std::fprintf(stderr, "datagen: cannot make the soundtrack\n");
            return 1;
        }
        stamp("music");
    }
    return 0;
}

// Runs `tvlpack list PACK` and compares its names with what the demo opens.
int checkPack(const std::string& dataDir, const std::string& pack, const std::string& tool)
{
    std::set<std::string> need;
    if (!requiredNames(dataDir, need))
        return 1;
    // Both paths are placed between single quotes in a shell command, where a quote inside would
    // end the quoting early.
    for (const std::string& s : {pack, tool})
        if (s.find('\'') != std::string::npos) {
            std::fprintf(stderr, "datagen: refusing a path with a quote: %s\n", s.c_str());
            return 1;
        }
    std::string cmd = "'" + tool + "' list '" + pack + "'";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) {
        std::fprintf(stderr, "datagen: cannot run %s\n", cmd.c_str());
        return 1;
    }
    std::set<std::string> have;
    char line[4096];
    while (std::fgets(line, sizeof line, p)) {
        std::string l(line);
        // The name is the text before the first tab; lines without a tab are skipped.
        size_t tab = l.find('\t');
        if (tab != std::string::npos)
            have.insert(l.substr(0, tab));
    }
    // popen succeeds as long as the shell starts, so a tool that does not exist shows up only
    // here, as a nonzero status.
    int rc = pclose(p);
    if (rc != 0) {
        std::fprintf(stderr, "datagen: '%s' failed\n", cmd.c_str());
        return 1;
    }
    int missing = 0;
    // Reports each missing name before failing, so one run shows the whole list. Extra entries in
    // the pack are no error.
    for (const std::string& n : need)
        if (!have.count(n)) {
            std::fprintf(stderr, "datagen: missing from %s: %s\n", pack.c_str(), n.c_str());
            ++missing;
        }
    if (missing) {
        std::fprintf(stderr, "datagen: %d names missing\n", missing);
        return 1;
    }
    std::printf("datagen: all %zu names the demo opens are in %s (%zu entries)\n", need.size(), pack.c_str(),
                have.size());
    return 0;
}

// ---- contact sheet ------------------------------------------------------------------------

struct Canvas {
    Image img; // display values 0..1, the plane 1280 x 720 scaled to the canvas
    explicit Canvas(const Image& frame) : img(frame) {}
};

// Blends the four nearest texels, with s and u clamped to 0..1. The ends fall on the first and
// last texel centres: in a texture 256 wide, s = 0.5 reads position 127.5. The colour is not
// multiplied by alpha, which is returned apart.
Col sampleRgba(const Rgba& t, float s, float u, float& alpha)
{
    float x = std::clamp(s, 0.0f, 1.0f) * (t.w - 1), y = std::clamp(u, 0.0f, 1.0f) * (t.h - 1);
    int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    int x1 = std::min(x0 + 1, t.w - 1), y1 = std::min(y0 + 1, t.h - 1);
    float fx = x - x0, fy = y - y0;
    float c[4];
    for (int k = 0; k < 4; ++k) {
        auto at = [&](int a, int b) { return t.p[(static_cast<size_t>(b) * t.w + a) * 4 + k] / 255.0f; };
        float top = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * fx;
        float bot = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * fx;
        c[k] = top + (bot - top) * fy;
    }
    alpha = c[3];
    return {c[0], c[1], c[2]};
}

// Draws an animation the way the demo's layer drawing does, in software.
void drawIfe(Image& dst, const IfeAnim& anim, float time, const std::map<std::string, Rgba>& tex, const Rgba& stream)
{
    // Layer coordinates belong to a 1280 x 720 plane; on a 640 x 360 image both factors are 0.5.
    const float sx = dst.w / 1280.0f, sy = dst.h / 720.0f;
    for (const IfeLayer& layer : anim.layers) {
        IfeKey k = ifeSample(layer, time);
        // Stays null for "white.tga" and for names not in tex, and the layer is then drawn as
        // plain tint. All names starting with "BUF" show the same stream picture.
        const Rgba* t = nullptr;
        bool flip = layer.texName == "BUF0.JPG" || layer.texName == "RT";
        if (layer.texName.rfind("BUF", 0) == 0)
            t = &stream;
        else if (layer.texName != "white.tga") {
            auto it = tex.find(layer.texName);
            if (it != tex.end())
                t = &it->second;
        }
        const float a = k.angle * 3.14159265f / 180.0f, ca = std::cos(a), sa = std::sin(a);
        const float hw = std::fabs(k.width) / 2, hh = std::fabs(k.height) / 2;
        // Half the diagonal covers the rectangle at any angle: a 300 x 400 layer reaches 250 from
        // its centre, so the pixel box below needs no rotation.
        const float reach = std::sqrt(hw * hw + hh * hh);
        int x0 = std::max(0, static_cast<int>((k.x - reach) * sx)),
            x1 = std::min(dst.w - 1, static_cast<int>((k.x + reach) * sx) + 1);
        // The plane's y axis points up and image rows run down, hence 720 - y: a layer centred at
        // y = 720 sits on the top row.
        int y0 = std::max(0, static_cast<int>((720 - k.y - reach) * sy)),
            y1 = std::min(dst.h - 1, static_cast<int>((720 - k.y + reach) * sy) + 1);
        Col tint(k.red / 255.0f, k.green / 255.0f, k.blue / 255.0f);
        float ta = k.alpha / 255.0f;
        for (int py = y0; py <= y1; ++py)
            for (int px = x0; px <= x1; ++px) {
                // Takes the pixel's centre back to the plane, relative to the layer's centre. The
                // next line turns it by minus the angle, so the inside test can use an upright
                // rectangle.
                float wx = (px + 0.5f) / sx - k.x, wy = (720 - (py + 0.5f) / sy) - k.y;
                float lx = wx * ca + wy * sa, ly = -wx * sa + wy * ca;
                // The zero tests matter at the exact centre line, where the size tests pass and
                // the division below would be by zero.
                if (std::fabs(lx) > hw || std::fabs(ly) > hh || hw == 0 || hh == 0)
                    continue;
                // Divides by the signed size while the inside test uses the absolute one, so a
                // negative width or height mirrors the texture. The layer's upper edge reads u = 0
                // unless flipped.
                float s = lx / k.width + 0.5f, u = 0.5f - ly / k.height;
                if (flip)
                    u = 1 - u;
                float alpha = 1;
                Col c(1, 1, 1);
                if (t)
                    c = sampleRgba(*t, s, u, alpha);
                c = c * tint;
                alpha *= ta;
                Col& d = dst.at(px, py);
                // Modes, with c the tinted texel and d the canvas: 0 replaces, 1 adds, 2 mixes by
                // alpha, 3 mixes by its inverse, 4 weighs c by itself and d by 1 - c, and 5 adds c
                // scaled by alpha. parseIfe admits no other mode. With c = d = 0.5, mode 4 gives
                // 0.25 + 0.25 = 0.5.
                switch (layer.blend) {
                case 0: d = c; break;
                case 1: d = d + c; break;
                case 2: d = c * alpha + d * (1 - alpha); break;
                case 3: d = c * (1 - alpha) + d * alpha; break;
                case 4: d = c * c + d * Col(1 - c.r, 1 - c.g, 1 - c.b); break;
                case 5: d = c * alpha + d; break;
                }
                // Clamping after each layer, as a fixed-point frame buffer does, makes layer order
                // count: light added above 1 is lost before a later layer darkens the pixel.
                d = Col(clamp01(d.r), clamp01(d.g), clamp01(d.b));
            }
    }
}

// Passes through toRGB8 so that gamma and rounding equal those of the written frames. The result
// holds display values and must not go through toRGB8 again.
Image toDisplay(const Image& linear)
{
    std::vector<uint8_t> b = toRGB8(linear);
    Image out(linear.w, linear.h);
    for (size_t i = 0; i < out.px.size(); ++i)
        out.px[i] = Col(b[i * 3] / 255.0f, b[i * 3 + 1] / 255.0f, b[i * 3 + 2] / 255.0f);
    return out;
}

int contactSheet(const std::string& dataDir, const std::string& outPath)
{
    std::map<std::string, IfeAnim> anims;
    if (!loadAnimations(dataDir, anims))
        return 1;
    std::map<std::string, Rgba> tex;
    for (NamedTexture& t : buildTextures())
        tex[t.name] = std::move(t.image);
    // Cells of 400 x 225 keep the 16:9 shape of the frames.
    const int cw = 400, ch = 225, cols = 5;
    // One frame per folder, in playlist order.
    std::vector<std::pair<std::string, std::string>> picks;
    std::set<std::string> folders;
    for (int i = 0; i < STREAM_FRAME_COUNT; ++i) {
        auto [folder, file] = splitFrame(streamFrames[i]);
        // For "photos" each ninth playlist position is taken while fewer than 40 picks exist; for
        // other folders insert() reports true only at the first visit, which leaves one frame
        // each.
        if (folder == "photos" ? picks.size() < 40 && (i % 9) == 0 : folders.insert(folder).second)
            picks.push_back({folder, file});
    }
    // Keep the sheet to the shots plus six photographs.
    std::vector<std::pair<std::string, std::string>> shots;
    int photos = 0;
    // The count rises only for photographs, because the || skips it for other folders; the first
    // six pass.
    for (auto& p : picks)
        if (p.first != "photos" || photos++ < 6)
            shots.push_back(p);
    struct Cell {
        Image img;
        std::string label;
    };
    std::vector<Cell> cells;
    for (auto& [folder, file] : shots)
        cells.push_back({toDisplay(renderStreamFrame(folder, file, kFrameW, kFrameH)), folder + "/" + file});
    // Animations at chosen positions, over the frames they are drawn on.
    const Image sea = toDisplay(renderStreamFrame("2-2", "00000002.jpg", kFrameW, kFrameH));
    const Image dusk = toDisplay(renderStreamFrame("1", "00000301.png.jpg", kFrameW, kFrameH));
    const Image dark = toDisplay(renderStreamFrame("death-2/5", "00000523.jpg", kFrameW, kFrameH));
    // Turns display values into an opaque 8-bit texture for layers that show the stream.
    auto rgbaOf = [](const Image& im) {
        Rgba r{im.w, im.h, std::vector<uint8_t>(im.px.size() * 4)};
        for (size_t i = 0; i < im.px.size(); ++i) {
            r.p[i * 4] = static_cast<uint8_t>(clamp01(im.px[i].r) * 255);
            r.p[i * 4 + 1] = static_cast<uint8_t>(clamp01(im.px[i].g) * 255);
            r.p[i * 4 + 2] = static_cast<uint8_t>(clamp01(im.px[i].b) * 255);
            r.p[i * 4 + 3] = 255;
        }
        return r;
    };
    struct Shot {
        const char* anim;
        float pos;
        const Image* bg;
    };
    const Image black(kFrameW, kFrameH);
    for (const Shot& s : {Shot{"loadingbar.ife", 600, &black}, Shot{"title.ife", 2.6f, &dusk},
                          Shot{"blackfade.ife", 500, &dusk}, Shot{"whiteflash.ife", 0, &dark},
                          Shot{"end.ife", 400, &sea}, Shot{"bye.ife", 150, &sea}, Shot{"OmbrelMain5.ife", 450, &sea},
                          Shot{"credits.ife", 450, &dark}, Shot{"oldtv.ife", 0, &dusk}, Shot{"noise.ife", 0, &dusk}}) {
        Image img = *s.bg;
        // Taken from the background before any drawing, so "BUF" layers show the plain frame and
        // not the layers below them.
        Rgba stream = rgbaOf(*s.bg);
        // The "oldtv.ife" overlay goes on top of each animation except itself and the loading bar.
        // The lookups need names from kAnimations; any other would yield an empty animation that
        // draws nothing.
        if (std::string(s.anim) != "oldtv.ife" && std::string(s.anim) != "loadingbar.ife") {
            drawIfe(img, anims[s.anim], s.pos, tex, stream);
            drawIfe(img, anims["oldtv.ife"], 300, tex, stream);
        } else {
            drawIfe(img, anims[s.anim], s.pos, tex, stream);
        }
        char label[96];
        std::snprintf(label, sizeof label, "%s @ %g", s.anim, s.pos);
        cells.push_back({img, label});
    }
    // Rounds up, so a partly filled last row still gets its space: 23 cells make (23 + 4) / 5 = 5
    // rows.
    const int rows = static_cast<int>((cells.size() + cols - 1) / cols);
    const int pad = 6;
    Image sheet(cols * (cw + pad) + pad, rows * (ch + pad) + pad, Col(0.08f, 0.08f, 0.09f));
    for (size_t i = 0; i < cells.size(); ++i) {
        Image small = resize(cells[i].img, cw, ch);
        // Cells fill row by row: i = 6 lies in column 1, row 1, so its corner is at 6 + 406 = 412
        // across and 6 + 231 = 237 down.
        int ox = pad + static_cast<int>(i % cols) * (cw + pad), oy = pad + static_cast<int>(i / cols) * (ch + pad);
        for (int y = 0; y < ch; ++y)
            for (int x = 0; x < cw; ++x)
                sheet.at(ox + x, oy + y) = small.at(x, y);
        // The cell's name on a dark band along its bottom edge.
        const int lh = 18;
        Rgba label = textLabel(cells[i].label, cw, lh);
        for (int y = 0; y < lh; ++y)
            for (int x = 0; x < cw; ++x) {
                Col& d = sheet.at(ox + x, oy + ch - lh + y);
                const uint8_t* p = &label.p[(static_cast<size_t>(y) * cw + x) * 4];
                float a = p[3] / 255.0f;
                // Dims the picture to 45 percent, then lays the text over it at up to 90 percent.
                // It must follow the copy of the cell, which would otherwise cover the label.
                d = mix(d * 0.45f, Col(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f), a * 0.9f);
            }
        std::printf("cell %zu: %s\n", i + 1, cells[i].label.c_str());
    }
    std::vector<uint8_t> bytes(sheet.px.size() * 3);
    // Converted directly and not by toRGB8, because the sheet already holds display values and
    // gamma would be applied twice.
    for (size_t i = 0; i < sheet.px.size(); ++i) {
        bytes[i * 3] = static_cast<uint8_t>(clamp01(sheet.px[i].r) * 255 + 0.5f);
        bytes[i * 3 + 1] = static_cast<uint8_t>(clamp01(sheet.px[i].g) * 255 + 0.5f);
        bytes[i * 3 + 2] = static_cast<uint8_t>(clamp01(sheet.px[i].b) * 255 + 0.5f);
    }
    if (!writePng(outPath, bytes.data(), sheet.w, sheet.h, 3)) {
        std::fprintf(stderr, "datagen: cannot write %s\n", outPath.c_str());
        return 1;
    }
    std::printf("datagen: contact sheet %s (%dx%d)\n", outPath.c_str(), sheet.w, sheet.h);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
#ifdef DATAGEN_SOURCE_DATA
    std::string dataDir = DATAGEN_SOURCE_DATA; // the checkout this tool was built from
#else
    std::string dataDir;
#endif
    std::string out, pack, tool, sheet;
    // The -1 stands for all frames.
    int threads = 2, frameLimit = -1;
    double musicSeconds = 114.0;
    std::set<std::string> only;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves i on to the option's argument, so it must be called once per option. A missing
        // argument prints the usage and exits with 2.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                usage();
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--data")
            dataDir = value();
        else if (a == "--out")
            out = value();
        else if (a == "--threads")
            threads = std::atoi(value().c_str());
        else if (a == "--frames")
            frameLimit = std::atoi(value().c_str());
        else if (a == "--music-seconds")
            musicSeconds = std::atof(value().c_str());
        else if (a == "--check-pack")
            pack = value();
        else if (a == "--tvlpack")
            tool = value();
        else if (a == "--contact-sheet")
            sheet = value();
        else if (a == "--only") {
            std::stringstream s(value());
            for (std::string p; std::getline(s, p, ',');)
                only.insert(p);
        } else if (a == "--help" || a == "-h") {
            usage();
            return 0;
        } else {
            usage();
            return 2;
        }
    }
    // Needs a data folder and at least one job. Text that atof cannot read becomes 0 and is
    // refused here along with other lengths outside the range above 0 up to 600 seconds.
    if (dataDir.empty() || (out.empty() && pack.empty() && sheet.empty()) || musicSeconds <= 0 || musicSeconds > 600) {
        usage();
        return 2;
    }
    // Only one job runs: the pack check comes before the contact sheet, and that before
    // generating. The check also needs the tool's path, or the exit code is 2.
    if (!pack.empty())
        return tool.empty() ? (usage(), 2) : checkPack(dataDir, pack, tool);
    if (!sheet.empty())
        return contactSheet(dataDir, sheet);
    return generate(dataDir, out, threads, only, frameLimit, musicSeconds);
}
