// Image-stream step benchmark: streamUpdate for a new frame (txLoad of the JPEG from the
// data pack, then the upload into texture 0) against a bare libjpeg-turbo decode of the
// same bytes plus glTexImage2D, in the same GL context, each timed to glFinish. Runs on
// the production's pack: TVL_DATA_PACK, else <build>/bin/ombrel.dat. Needs an X display.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <unistd.h>

#include "base/sys.h"
#include "demo/core/options.h"
#include "demo/core/playlist.h"
#include "demo/visuals/fxvariant.h"
#include "demo/visuals/stream.h"
#include "texture/tx.h"
#include "texture/txm.h"
#include "wm/gl.h"
#include "wm/wm.h"

namespace {

// Frames spread over the whole playlist, every one a different index.
constexpr int kFrames = 48;
std::vector<int32_t> frameIndex;
std::vector<std::string> frameBytes;

uint32_t timeOfFrame(int32_t index)
{
    return static_cast<uint32_t>(index / 17) * 1000u + static_cast<uint32_t>(index % 17) * 59u;
}

bool prepare(const char* argv0)
{
    static std::string prog = argv0, v = "-v";
    static char* args[] = {prog.data(), v.data(), nullptr};
    SYS_BaseInit(nullptr, 2, args, nullptr);

    std::string pack;
    if (const char* env = std::getenv("TVL_DATA_PACK"); env && env[0])
        pack = env;
    else
        pack =
            (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "bin" / "ombrel.dat").string();
    if (SYS_FilePackOpen(pack.c_str()) != 0) {
        std::fprintf(stderr, "no data pack at %s (set TVL_DATA_PACK)\n", pack.c_str());
        return false;
    }
    glModuleInit();
    gluModuleInit();
    if (wmInit() != 0) {
        std::fprintf(stderr, "no display: run under xvfb-run\n");
        return false;
    }
    wm_window_t* w = wmNewWindow(0, 0, 320, 180);
    if (!w || wmShowWindow(w) != 0 || wmMakeCurrent(w) != 1 || glInitExt() != 0)
        return false;
    txInit(nullptr);
    txSetParam(TX_PARAM_ORDER, TX_TYPE_RGB);
    txmInit();
    // The step itself, decode and upload in line: the demo's fast path decodes the next
    // frame ahead on a worker, which takes the decode off the frame but not off the
    // machine; the demo's own -bench shows that side.
    demoOptions().fastPath = false;

    for (int k = 0; k < kFrames; ++k) {
        const int32_t index = k * (STREAM_FRAME_COUNT - 1) / (kFrames - 1);
        if (streamFrameIndex(timeOfFrame(index)) != index)
            return false;
        const char* name = streamFrames[index];
        SYS_File_t* f = SYS_FileOpen(name, SYS_FILE_READ);
        if (!f) {
            std::fprintf(stderr, "frame %s is not in the pack\n", name);
            return false;
        }
        std::string bytes(f->size, '\0');
        const long got = SYS_FileRead(f, bytes.data(), bytes.size());
        SYS_FileClose(f);
        if (got != static_cast<long>(bytes.size()))
            return false;
        frameIndex.push_back(index);
        frameBytes.push_back(std::move(bytes));
    }
    return true;
}

void BM_streamUpdate(benchmark::State& state)
{
    size_t k = 0;
    for (auto _ : state) {
        streamUpdate(timeOfFrame(frameIndex[k]));
        glFinish();
        k = (k + 1) % frameIndex.size();
    }
}

void BM_libjpegUpload(benchmark::State& state)
{
    size_t k = 0;
    std::vector<uint8_t> out;
    for (auto _ : state) {
        const std::string& bytes = frameBytes[k];
        jpeg_decompress_struct c;
        jpeg_error_mgr e;
        c.err = jpeg_std_error(&e);
        jpeg_create_decompress(&c);
        jpeg_mem_src(&c, reinterpret_cast<const unsigned char*>(bytes.data()),
                     static_cast<unsigned long>(bytes.size()));
        jpeg_read_header(&c, TRUE);
        c.out_color_space = JCS_RGB;
        jpeg_start_decompress(&c);
        const size_t stride = static_cast<size_t>(c.output_width) * 3;
        out.resize(stride * c.output_height);
        JSAMPROW rows[16];
        while (c.output_scanline < c.output_height) {
            JDIMENSION n = c.output_height - c.output_scanline;
            if (n > 16)
                n = 16;
            for (JDIMENSION i = 0; i < n; i++)
                rows[i] = out.data() + (c.output_scanline + i) * stride;
            jpeg_read_scanlines(&c, rows, n);
        }
        const GLsizei width = static_cast<GLsizei>(c.output_width), height = static_cast<GLsizei>(c.output_height);
        jpeg_finish_decompress(&c);
        jpeg_destroy_decompress(&c);
        glBindTexture(GL_TEXTURE_2D, 0);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, 3, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, out.data());
        glFinish();
        k = (k + 1) % frameBytes.size();
    }
}

BENCHMARK(BM_streamUpdate)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_libjpegUpload)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(10)->ReportAggregatesOnly(true);

// Keeps the median times of every benchmark for the ratio line.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.aggregate_name == "median") {
                cpu[r.run_name.function_name] = r.GetAdjustedCPUTime();
                real[r.run_name.function_name] = r.GetAdjustedRealTime();
            }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> cpu, real;
};

} // namespace

int main(int argc, char** argv)
{
    if (!prepare(argv[0]))
        return 1;
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    RatioReporter rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    const char* ours = "BM_streamUpdate";
    const char* ref = "BM_libjpegUpload";
    if (rep.real.count(ours) && rep.real.count(ref) && rep.real[ref] > 0 && rep.cpu[ref] > 0) {
        std::printf("stream step %.3f ms, libjpeg-turbo + glTexImage2D %.3f ms (wall, to glFinish); processor-time "
                    "ratio %.3f\n",
                    rep.real[ours], rep.real[ref], rep.cpu[ours] / rep.cpu[ref]);
        std::printf("ratio ours/reference: %.3f\n", rep.real[ours] / rep.real[ref]);
    } else {
        std::fprintf(stderr, "visuals_stream_bench: a side measured nothing\n");
        std::fflush(nullptr);
        std::_Exit(1);
    }
    benchmark::Shutdown();
    std::fflush(stdout);
    std::_Exit(0); // the window and GL context go with the process
}
