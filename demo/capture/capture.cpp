// Capture mode: every frame of demo time at 1000/N ms steps read back with glReadPixels
// and written as DIR/frame_NNNNNN.png; the music decoded from the pack into DIR/audio.wav;
// no sound device is opened. "-bench" times the same run instead of writing files.
#include "demo/capture/capture.h"


#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "base/sys.h"
#include "demo/capture/bare/read_assets.h"
#include "demo/capture/videoout.h"
#include "demo/core/options.h"
#include "demo/core/playlist.h"
#include "demo/playback/frame.h"
#include "demo/playback/load.h"
#include "demo/playback/parts.h"
#include "demo/playback/timeline.h"
#include "demo/shell/window.h"
#include "demo/visuals/assets.h"
#include "demo/visuals/ifecells.h"
#include "demo/visuals/quad.h"
#include "demo/visuals/shader.h"
#include "demo/visuals/stream.h"
#include "sound/fss.h"
#include "texture/tx.h"
#include "texture/txm.h"
#include "wm/gl.h"

bool CaptureFrameTime(uint32_t startMs, uint32_t fps, uint64_t index, uint32_t* time)
{
    if (fps == 0)
        return false;
    const uint64_t t = static_cast<uint64_t>(startMs) + index * 1000u / fps;
    if (t > UINT32_MAX)
        return false;
    *time = static_cast<uint32_t>(t);
    return true;
}

bool CaptureWritePng(const char* fileName, const uint8_t* rgba, int32_t width, int32_t height)
{
    // Through the texture loader's writer (whole or not at all), at zlib level 1: speed
    // over size, these are intermediate files.
    const size_t stride = static_cast<size_t>(width) * 3;
    std::vector<uint8_t> rgb(stride * static_cast<size_t>(height));
    for (int32_t y = 0; y < height; y++) { // GL rows start at the bottom
        const uint8_t* src = rgba + static_cast<size_t>(height - 1 - y) * width * 4;
        uint8_t* row = rgb.data() + static_cast<size_t>(y) * stride;
        for (int32_t x = 0; x < width; x++) {
            row[x * 3 + 0] = src[x * 4 + 0];
            row[x * 3 + 1] = src[x * 4 + 1];
            row[x * 3 + 2] = src[x * 4 + 2];
        }
    }
    txBitmap bitmap{};
    bitmap.type = TX_TYPE_RGB;
    bitmap.subtype = TX_SUB_1; // bytes in red, green, blue order
    bitmap.width = width;
    bitmap.height = height;
    bitmap.bits = 24;
    bitmap.levels = 1;
    bitmap.imagesize[0] = static_cast<uint32_t>(rgb.size());
    bitmap.image[0] = rgb.data();
    const int32_t level = txGetParam(TX_PARAM_PNG_LEVEL);
    txSetParam(TX_PARAM_PNG_LEVEL, 1);
    errno = 0;
    const bool ok = pngWrite(fileName, &bitmap) == 0;
    const int why = errno;
    txSetParam(TX_PARAM_PNG_LEVEL, level);
    errno = why;
    return ok;
}

namespace {
void put16(std::string& s, uint32_t v)
{
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& s, uint32_t v)
{
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}
} // namespace

bool CaptureWriteWav(const char* fileName, const int16_t* samples, uint64_t frames, int channels, int rate)
{
    const uint64_t dataBytes = frames * static_cast<uint64_t>(channels) * 2;
    if (channels <= 0 || rate <= 0 || dataBytes > 0xFFFFFFFFull - 36)
        return false;
    std::string h = "RIFF";
    put32(h, static_cast<uint32_t>(36 + dataBytes));
    h += "WAVEfmt ";
    put32(h, 16);
    put16(h, 1); // PCM
    put16(h, static_cast<uint32_t>(channels));
    put32(h, static_cast<uint32_t>(rate));
    put32(h, static_cast<uint32_t>(rate * channels * 2));
    put16(h, static_cast<uint32_t>(channels * 2));
    put16(h, 16);
    h += "data";
    put32(h, static_cast<uint32_t>(dataBytes));
    FILE* f = std::fopen(fileName, "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(h.data(), 1, h.size(), f) == h.size();
    // Little-endian samples, as the decoder gives them on this platform.
    if (ok && dataBytes)
        ok = std::fwrite(samples, 1, static_cast<size_t>(dataBytes), f) == dataBytes;
    return std::fclose(f) == 0 && ok;
}

double CapturePercentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const double pos = fraction * static_cast<double>(values.size() - 1);
    const size_t lo = static_cast<size_t>(std::floor(pos));
    const size_t hi = std::min(lo + 1, values.size() - 1);
    return values[lo] + (values[hi] - values[lo]) * (pos - static_cast<double>(lo));
}

namespace {
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

bool makeDirs(const std::string& dir)
{
    SYS_MkDir(dir.c_str()); // and its parents; it may be there already
    std::error_code ec;
    return std::filesystem::is_directory(DemoSystemPath(dir), ec);
}

std::string shellQuote(const std::string& s)
{
    std::string out = "'";
    for (char c : s) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

bool writeAudio(const std::string& fileName, uint32_t startMs, uint32_t lengthMs)
{
    Vorbis_t* v = VorbisOpen("v01.ogg");
    if (!v) {
        std::fprintf(stderr, "ombrel: v01.ogg cannot be decoded from the pack\n");
        return false;
    }
    long bytes = 0;
    void* pcm = VorbisDecodeAll(v, &bytes);
    const int channels = v->channels, rate = v->rate;
    VorbisClose(v);
    if (!pcm || channels <= 0 || rate <= 0) {
        SYS_MemFree(&pcm);
        return false;
    }
    const uint64_t frameBytes = static_cast<uint64_t>(channels) * 2;
    const uint64_t total = static_cast<uint64_t>(bytes) / frameBytes;
    const uint64_t first = std::min<uint64_t>(total, static_cast<uint64_t>(startMs) * rate / 1000);
    const uint64_t count = std::min<uint64_t>(total - first, static_cast<uint64_t>(lengthMs) * rate / 1000);
    errno = 0;
    const bool ok =
        CaptureWriteWav(fileName.c_str(), static_cast<const int16_t*>(pcm) + first * channels, count, channels, rate);
    const int e = errno; // the caller tells why
    SYS_MemFree(&pcm);
    errno = e;
    return ok;
}

// The system's reason for the last failed write, for messages.
const char* writeError()
{
    return errno ? std::strerror(errno) : "write error";
}

// Frames from `startMs` until the timeline runs out or `limit` (when positive): the total
// of the progress line and the length of the soundtrack beside a video.
uint64_t frameTotal(uint32_t startMs, uint32_t fps, int32_t limit)
{
    uint64_t k = 0;
    for (uint32_t t = 0; (limit <= 0 || k < static_cast<uint64_t>(limit)) && CaptureFrameTime(startMs, fps, k, &t);
         k++) {
        if (TimelinePartAt(t) < 0)
            break;
    }
    return k;
}

// Reading and decoding what the loading read, without GL: the reference of the bench.
// What the loading reads: the texts read whole, the images read and decoded.
struct BenchAssets {
    std::vector<std::string> texts, images;
};

BenchAssets benchAssets()
{
    BenchAssets a;
    for (int i = 0; i < demoAssetFileCount; ++i) {
        const DemoAssetFile& f = demoAssetFiles[i];
        if (f.kind == DEMO_ASSET_ANIM || f.kind == DEMO_ASSET_SHADER)
            a.texts.push_back(f.name);
        else if (f.kind == DEMO_ASSET_IMAGE)
            a.images.push_back(f.name);
    }
    a.images.push_back(streamFrames[0]);
    for (int i = 0; i < TXM_NODES; i++) {
        const txNode* n = txmNode(i);
        if (n && n->uploaded)
            a.images.push_back(n->name);
    }
    return a;
}

double assetsAloneMs()
{
    const BenchAssets assets = benchAssets();
    const auto t0 = Clock::now();
    BenchReadAssets(assets.texts, assets.images);
    return msSince(t0);
}

// The reference of the frame time: a plain texture x colour program drawn over the whole
// picture under alpha blending, the stream frame as texture. The program is built once;
// each pass leaves the GL state as it found it, so that it can run between frames.
class PlainReference {
public:
    PlainReference()
    {
        static const char* plain =
            "uniform sampler2D tex;\nvoid main() { gl_FragColor = texture2D(tex, gl_TexCoord[0].st) * gl_Color; }\n";
        std::string message;
        program_ = ShaderBuild(GL_FRAGMENT_SHADER_ARB, &plain, 1, &message);
        if (!program_)
            SYS_LOG(2, "[ombrl]", "bench: the reference program is not built: %s\n", message.c_str());
    }
    ~PlainReference()
    {
        if (program_)
            glDeleteObjectARB(program_); // its shader goes with it
    }
    PlainReference(const PlainReference&) = delete;
    PlainReference& operator=(const PlainReference&) = delete;

    // Milliseconds to cover `pixels` pixels of w x h with full-screen quads (the last one
    // cut short), to glFinish; -1 without the program.
    double Pass(uint64_t pixels, int32_t w, int32_t h)
    {
        if (!program_ || pixels == 0 || w <= 0 || h <= 0)
            return -1;
        const GLhandleARB previous = glGetHandleARB(GL_PROGRAM_OBJECT_ARB);
        GLint active = GL_TEXTURE0_ARB, bound = 0;
        glGetIntegerv(GL_ACTIVE_TEXTURE_ARB, &active);
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        glUseProgramObjectARB(program_);
        glUniform1iARB(glGetUniformLocationARB(program_, "tex"), 0);
        glViewport(0, 0, w, h);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_LIGHTING);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glActiveTextureARB(GL_TEXTURE0_ARB);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        glBindTexture(GL_TEXTURE_2D, 0);
        glColor4f(1, 1, 1, 0.5f);
        const uint64_t screen = static_cast<uint64_t>(w) * static_cast<uint64_t>(h);
        glFinish();
        const auto t0 = Clock::now();
        for (uint64_t i = 0; i < pixels / screen; i++)
            DrawViewQuad(false, 1.0f);
        const uint64_t rows = (pixels % screen) / static_cast<uint64_t>(w);
        if (rows > 0)
            DrawViewQuad(false, -1.0f + 2.0f * static_cast<float>(rows) / static_cast<float>(h));
        glFinish();
        const double ms = msSince(t0);
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
        glUseProgramObjectARB(previous);
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
        glPopAttrib();
        glActiveTextureARB(static_cast<GLenum>(active));
        return ms;
    }

private:
    GLhandleARB program_ = 0;
};

// The start-up reference: ombrel_bare (beside the program) opens a window of the same
// size, presents one frame and reads and decodes the same assets from the same pack, in a
// process of its own, so that it pays what the demo pays before its first frame:
// the program's start, the GL library and the context. The median of three runs; -1 when
// it cannot run.
double bareProgramMs(int32_t w, int32_t h)
{
    char* program = SYS_PathGet(SYS_PATH_SYSTEM_DIR, "ombrel_bare");
    char* packPath = SYS_PathGet(SYS_PATH_SYSTEM_DIR, "ombrel.dat");
    if (!program || !packPath) {
        SYS_MemFree(&program);
        SYS_MemFree(&packPath);
        return -1;
    }
    const std::string data = DemoDataDir();
    std::vector<std::string> args = {program, data.empty() ? std::string(packPath) : data, std::to_string(w),
                                     std::to_string(h)};
    SYS_MemFree(&program);
    SYS_MemFree(&packPath);
    const BenchAssets assets = benchAssets();
    for (const std::string& t : assets.texts)
        args.push_back("t:" + t);
    for (const std::string& i : assets.images)
        args.push_back("i:" + i);
    std::vector<const char*> argv;
    for (const std::string& a : args)
        argv.push_back(a.c_str());
    argv.push_back(nullptr);

    std::vector<double> runs;
    for (int run = 0; run < 3; run++) {
        SYS_Process_t* bare = SYS_ProcessStart(argv.data(), SYS_PROCESS_OUTPUT, nullptr);
        // A minute is many times what it takes; one that hangs is not waited for longer.
        int code = -1;
        const bool ended = SYS_ProcessWait(bare, 60000, &code) == SYS_PROCESS_EXITED && code == 0;
        const std::string text = ended ? SYS_ProcessOutput(bare, nullptr) : "";
        SYS_ProcessFree(&bare);
        double ms = 0;
        if (!ended || std::sscanf(text.c_str(), "bare start: %lf ms", &ms) != 1)
            return -1;
        runs.push_back(ms);
    }
    return CapturePercentile(runs, 0.5);
}
} // namespace

int CaptureMain(void)
{
    const intptr_t dirValue = SYS_CfgGet("capture", SYS_CFG_STRING);
    std::string dir = dirValue > 0 ? reinterpret_cast<const char*>(dirValue) : "";
    // A relative directory is the caller's, not the program directory start-up moved to.
    dir = DemoLaunchPath(dir);
    int32_t fps = static_cast<int32_t>(SYS_CfgGet("fps", SYS_CFG_INT));
    if (fps <= 0)
        fps = VideoDefaultFps(dir);
    int32_t width = 1280, height = 720;
    const intptr_t sizeValue = SYS_CfgGet("size", SYS_CFG_STRING);
    if (sizeValue > 0 && !DemoParseSize(reinterpret_cast<const char*>(sizeValue), &width, &height)) {
        std::fprintf(stderr, "ombrel: bad -size\n");
        return 1;
    }
    int32_t start = static_cast<int32_t>(SYS_CfgGet("start", SYS_CFG_INT));
    if (start < 0)
        start = 0;
    const int32_t frameLimit = static_cast<int32_t>(SYS_CfgGet("frames", SYS_CFG_INT));
    const bool bench = SYS_CfgGet("bench", SYS_CFG_BOOL) != 0;
    if (dir.empty()) {
        std::fprintf(stderr, "ombrel: -capture needs a directory\n");
        return 1;
    }
    // With the bench, every frame's figures for plotting: "demo_ms frame_ms" a line.
    FILE* frameLog = nullptr;
    const intptr_t frameLogValue = bench ? SYS_CfgGet("frame-log", SYS_CFG_STRING) : 0;
    if (frameLogValue > 0) {
        std::string name = reinterpret_cast<const char*>(frameLogValue);
        name = DemoLaunchPath(name);
        frameLog = std::fopen(name.c_str(), "w");
        if (!frameLog) {
            std::fprintf(stderr, "ombrel: cannot write the frame log %s: %s\n", name.c_str(), std::strerror(errno));
            return 1;
        }
    }
    // A target ending in .mp4, .mkv or .webm is a video made by ffmpeg, else a directory.
    const bool video = !bench && VideoIsTarget(dir);
    std::string ffmpeg;
    if (video) {
        ffmpeg = VideoFindProgram("ffmpeg");
        if (ffmpeg.empty()) {
            std::fprintf(stderr,
                         "ombrel: capturing into %s needs ffmpeg, which is not installed (not in PATH); "
                         "install it (e.g. apt-get install ffmpeg) or capture into a directory\n",
                         dir.c_str());
            return 1;
        }
        if (width % 2 || height % 2) {
            std::fprintf(stderr, "ombrel: the video %s needs an even width and height, not %dx%d\n", dir.c_str(), width,
                         height);
            return 1;
        }
        const size_t slash = dir.rfind('/');
        if (slash != std::string::npos && slash > 0 && !makeDirs(dir.substr(0, slash))) {
            std::fprintf(stderr, "ombrel: cannot create the directory %s\n", dir.substr(0, slash).c_str());
            return 1;
        }
    }
    if (!bench && !video && !makeDirs(dir)) {
        std::fprintf(stderr, "ombrel: cannot create the directory %s\n", dir.c_str());
        return 1;
    }

    demoScreen().demoFullscreen = 0;
    demoScreen().demoWidth = width;
    demoScreen().demoHeight = height;
    // Where the time to the first frame goes, for the bench: framework start-up with the
    // GL library, the window and context, the loading steps, the first frame.
    const double mainAge = SYS_ProcessAgeMs();
    DemoOpenWindow();
    const double windowAge = SYS_ProcessAgeMs();
    demoScreen().demoCountSamples = bench && glGenQueries && glBeginQuery && glEndQuery && glGetQueryObjectuiv;
    GLuint query = 0;
    if (demoScreen().demoCountSamples)
        glGenQueries(1, &query);
    std::vector<double> covered; // pixels the frame's layers cover, per frame
    std::vector<double> drawn;   // of those, the ones drawn (samples passed)
    DemoLoadAssets();
    const double loadedAge = SYS_ProcessAgeMs();
    if (bench && wglSwapIntervalEXT)
        wglSwapIntervalEXT(0); // time the drawing, not the display's refresh

    const int32_t w = DemoDrawableWidth(), h = DemoDrawableHeight();
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    std::vector<double> frameMs;
    std::vector<int> framePart; // timeline index of the part drawn, -1 for none
    double totalMs = 0, loadingMs = -1;
    const uint32_t startMs = static_cast<uint32_t>(start) * 1000u;
    streamState().partStreamTiming = bench;
    streamState().partStreamNs = 0;
    uint64_t written = 0;
    constexpr size_t kWarmFrames = 10; // shaders compile and caches fill on the first frames
    uint64_t streamNsWarm = 0;
    const uint64_t total = frameTotal(startMs, static_cast<uint32_t>(fps), frameLimit);
    std::unique_ptr<VideoOut> videoOut;
    if (video) {
        videoOut = std::make_unique<VideoOut>(dir);
        if (w % 2 || h % 2) {
            std::fprintf(stderr, "ombrel: the video %s needs an even width and height, not %dx%d\n", dir.c_str(), w, h);
            return 1;
        }
        // The soundtrack goes first: ffmpeg reads it beside the frames as they come.
        if (!writeAudio(videoOut->AudioName(), startMs,
                        static_cast<uint32_t>(total * 1000u / static_cast<uint32_t>(fps)))) {
            std::fprintf(stderr, "ombrel: cannot write %s: %s\n", videoOut->AudioName().c_str(), writeError());
            return 1;
        }
        if (!videoOut->Open(ffmpeg, w, h, fps)) {
            std::fprintf(stderr, "ombrel: cannot write the video %s: %s\n", dir.c_str(), videoOut->Error().c_str());
            return 1;
        }
    }
    CaptureProgress progress(bench ? 0 : total);
    // After every frame the bench times the plain program over as many pixels as the frame
    // covered: on a shared machine the cost of a pixel changes from second to second, and
    // a part's frames are set against the plain passes timed beside them.
    std::unique_ptr<PlainReference> reference;
    if (bench)
        reference = std::make_unique<PlainReference>();
    std::vector<double> plainMs; // per frame: one plain screen's time, -1 when not timed

    for (uint64_t k = 0; frameLimit <= 0 || k < static_cast<uint64_t>(frameLimit); k++) {
        uint32_t t = 0;
        if (!CaptureFrameTime(startMs, static_cast<uint32_t>(fps), k, &t))
            break;
        demoClock().now = t;
        const auto t0 = Clock::now();
        const uint64_t skippedBefore = ifeCellsSkipped();
        if (query)
            glBeginQuery(GL_SAMPLES_PASSED, query);
        const bool over = DrawDemoFrame(t);
        if (query)
            glEndQuery(GL_SAMPLES_PASSED);
        if (over)
            break;
        if (bench) {
            glFinish();
            GLuint samples = 0;
            if (query)
                glGetQueryObjectuiv(query, GL_QUERY_RESULT, &samples);
            drawn.push_back(samples);
            // Pixels of a layer left out because its texels there are empty are covered by
            // the layer all the same.
            covered.push_back(static_cast<double>(samples) + static_cast<double>(ifeCellsSkipped() - skippedBefore));
        } else {
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glReadBuffer(GL_BACK);
            glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
            if (videoOut) {
                if (!videoOut->Write(pixels.data())) {
                    progress.End();
                    std::fprintf(stderr, "ombrel: cannot write the video %s: %s\n", dir.c_str(),
                                 videoOut->Error().c_str());
                    return 1;
                }
            } else {
                char name[64];
                std::snprintf(name, sizeof name, "/frame_%06llu.png", static_cast<unsigned long long>(k));
                errno = 0;
                if (!CaptureWritePng((dir + name).c_str(), pixels.data(), w, h)) {
                    const std::string why = writeError();
                    std::remove((dir + name).c_str()); // no half image left among the whole ones
                    progress.End();
                    std::fprintf(stderr, "ombrel: cannot write %s%s: %s\n", dir.c_str(), name, why.c_str());
                    return 1;
                }
            }
        }
        const uint8_t quit = PumpMessages();
        const double ms = msSince(t0);
        if (k == 0)
            loadingMs = SYS_ProcessAgeMs();
        if (reference) {
            const double plain =
                query && covered.back() >= 1 ? reference->Pass(static_cast<uint64_t>(covered.back()), w, h) : -1;
            plainMs.push_back(plain > 0 ? plain * static_cast<double>(w) * h / covered.back() : -1);
        }
        frameMs.push_back(ms);
        if (frameLog)
            std::fprintf(frameLog, "%u %.3f\n", t, ms);
        framePart.push_back(TimelinePartAt(t));
        if (frameMs.size() == kWarmFrames)
            streamNsWarm = streamState().partStreamNs;
        written++;
        if (!bench)
            progress.Step(written);
        if (quit)
            break;
    }
    progress.End();
    streamState().partStreamTiming = false;
    if (frameLog)
        std::fclose(frameLog);
    const uint32_t lengthMs = static_cast<uint32_t>(written * 1000u / static_cast<uint32_t>(fps));
    SYS_LOG(2, "[ombrl]", "captured %llu frames\n", static_cast<unsigned long long>(written));

    if (bench) {
        std::vector<double> steady(frameMs.size() > kWarmFrames ? frameMs.begin() + kWarmFrames : frameMs.end(),
                                   frameMs.end());
        for (double v : steady)
            totalMs += v;
        const double median = CapturePercentile(steady, 0.5);
        const double p99 = CapturePercentile(steady, 0.99);
        const double streamMs = static_cast<double>(streamState().partStreamNs - streamNsWarm) / 1e6;
        const double alone = assetsAloneMs();
        std::printf("bench: %zu frames at %dx%d, step %.3f ms of demo time from %u ms (first %zu excluded)\n",
                    steady.size(), w, h, 1000.0 / fps, startMs, kWarmFrames);
        std::printf("frame time median: %.2f ms, 99th percentile: %.2f ms\n", median, p99);
        std::printf("ratio p99/median: %.2f (target <= 1.5)\n", median > 0 ? p99 / median : 0.0);
        const double allMedian = CapturePercentile(frameMs, 0.5), allP99 = CapturePercentile(frameMs, 0.99);
        std::printf("all %zu frames, first ones included: median %.2f ms, 99th percentile %.2f ms, ratio %.2f, "
                    "slowest %.2f ms\n",
                    frameMs.size(), allMedian, allP99, allMedian > 0 ? allP99 / allMedian : 0.0,
                    frameMs.empty() ? 0.0 : *std::max_element(frameMs.begin(), frameMs.end()));
        // The reference: the plain screens timed between the frames, per pixel.
        const double screen = static_cast<double>(w) * h;
        const double medianCovered = CapturePercentile(covered, 0.5);
        const auto timedPlain = [&](auto keep) {
            std::vector<double> v;
            for (size_t k = 0; k < plainMs.size(); k++)
                if (plainMs[k] > 0 && keep(k))
                    v.push_back(plainMs[k]);
            return v.empty() ? -1.0 : CapturePercentile(v, 0.5);
        };
        const double plainScreenMs =
            timedPlain([&](size_t k) { return k >= kWarmFrames || plainMs.size() <= kWarmFrames; });
        const double msPerPixel = plainScreenMs > 0 ? plainScreenMs / screen : 0;
        const double refMs = medianCovered * msPerPixel;
        double steadyCovered = 0;
        for (size_t k = kWarmFrames; k < covered.size(); k++)
            steadyCovered += covered[k];
        if (msPerPixel > 0) {
            std::printf("covered per frame (median): %.0f pixels = %.2f screens; plain texture x colour over as "
                        "many, alpha blended: %.2f ms\n",
                        medianCovered, medianCovered / screen, refMs);
            std::printf("plain texture x colour, timed after each frame over as many pixels (median): %.3f ms a "
                        "screen\n",
                        plainScreenMs);
            std::printf("ratio frame time/plain reference: %.2f (target <= 1.25)\n",
                        steadyCovered > 0 ? totalMs / (steadyCovered * msPerPixel) : 0.0);
            double steadyDrawn = 0;
            for (size_t k = kWarmFrames; k < drawn.size(); k++)
                steadyDrawn += drawn[k];
            std::printf("  of those pixels drawn: %.1f %% (empty regions of layers left out); frame time/plain "
                        "reference over the drawn pixels only: %.2f\n",
                        steadyCovered > 0 ? 100.0 * steadyDrawn / steadyCovered : 0.0,
                        steadyDrawn > 0 ? totalMs / (steadyDrawn * msPerPixel) : 0.0);
        }
        std::printf("%-6s %-8s %-7s %-10s %-10s %-10s %-9s %-9s %-9s\n", "part", "from s", "frames", "median ms",
                    "p99 ms", "first ms", "screens", "ratio", "plain scr");
        for (int p = 0; p < TIMELINE_PARTS; p++) {
            std::vector<double> own, ownCovered;
            for (size_t k = 0; k < frameMs.size(); k++)
                if (framePart[k] == p) {
                    own.push_back(frameMs[k]);
                    if (k < covered.size())
                        ownCovered.push_back(covered[k]);
                }
            if (own.empty())
                continue;
            const double c = CapturePercentile(ownCovered, 0.5);
            const double m = CapturePercentile(own, 0.5);
            // The part's median against the plain screens timed beside its own frames.
            const double ownPlain = timedPlain([&](size_t k) { return framePart[k] == p; });
            std::printf("%-6d %-8u %-7zu %-10.2f %-10.2f %-10.2f %-9.2f %-9.2f %-9.2f\n", p + 1,
                        Timeline[p].startMs / 1000, own.size(), m, CapturePercentile(own, 0.99), own.front(),
                        c / screen, msPerPixel > 0 && c > 0 ? m / (c * msPerPixel) : 0.0,
                        ownPlain > 0 ? m / ownPlain : 0.0);
        }
        std::printf("stream decode+upload share of frame time: %.1f %%\n",
                    totalMs > 0 ? 100.0 * streamMs / totalMs : 0.0);
        std::printf("loading: process start to first frame %.0f ms, the same assets read and decoded alone %.0f ms\n",
                    loadingMs, alone);
        std::printf("ratio loading/assets alone: %.2f (target <= 1.5)\n", alone > 0 ? loadingMs / alone : 0.0);
        std::printf("  framework start-up and GL library %.0f ms, window and GL context %.0f ms,\n"
                    "  loading steps %.0f ms (ratio to assets alone %.2f), first frame %.0f ms\n",
                    mainAge, windowAge - mainAge, loadedAge - windowAge,
                    alone > 0 ? (loadedAge - windowAge) / alone : 0.0, loadingMs - loadedAge);
        const double bare = bareProgramMs(w, h);
        if (bare > 0)
            std::printf("start-up reference: a bare program opening a GL window, presenting one frame and reading "
                        "and decoding the same assets %.0f ms; ratio process start to first frame/that: %.2f "
                        "(target <= 1.3)\n",
                        bare, loadingMs / bare);
        else
            std::printf("start-up reference: ombrel_bare beside the program did not run\n");
        std::printf("peak memory: %.1f MiB\n", static_cast<double>(SYS_ProcessPeakBytes()) / (1024.0 * 1024.0));
        std::fflush(stdout);
    } else if (videoOut) {
        if (!videoOut->Finish()) {
            std::fprintf(stderr, "ombrel: cannot write the video %s: %s\n", dir.c_str(), videoOut->Error().c_str());
            return 1;
        }
        std::printf("captured %llu frames at %d fps into %s\n", static_cast<unsigned long long>(written), fps,
                    dir.c_str());
        std::fflush(stdout);
    } else {
        errno = 0;
        if (!writeAudio(dir + "/audio.wav", startMs, lengthMs)) {
            const std::string why = writeError();
            std::remove((dir + "/audio.wav").c_str());
            std::fprintf(stderr, "ombrel: cannot write %s/audio.wav: %s\n", dir.c_str(), why.c_str());
            return 1;
        }
        std::printf("captured %llu frames at %d fps into %s\n", static_cast<unsigned long long>(written), fps,
                    dir.c_str());
        std::printf("join them with:\n  ffmpeg -framerate %d -i %s -i %s -c:v libx264 -pix_fmt yuv420p -c:a aac "
                    "-shortest %s\n",
                    fps, shellQuote(dir + "/frame_%06d.png").c_str(), shellQuote(dir + "/audio.wav").c_str(),
                    shellQuote(dir + "/ombrel.mp4").c_str());
        std::fflush(stdout);
    }
    CloseDemoWindow();
    DemoExit(0);
}
