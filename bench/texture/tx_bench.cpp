// txLoad of a 640x360 and a 1280x720 baseline JPEG through the file layer, against a
// bare libjpeg-turbo decode of the same bytes from memory in the same process. The
// loader's extra work (reading the file into its buffer, the alpha-map probe, the
// bitmap record) must stay small beside the decode. Beside them, the decoder the Windows
// build uses (stb_image) on the same bytes, against libjpeg-turbo: no target, it says
// what the stream step costs there.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <jpeglib.h>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

#include "base/sys.h"
#include "tests/support/jpeg_encode.h"
#include "texture/tx.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A picture with gradients, edges and some noise, encoded like a stream frame
// (baseline, 4:2:0, quality 85).
Bytes makeFrame(int w, int h)
{
    Bytes px(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    uint32_t seed = 1234567;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            seed = seed * 1103515245u + 12345u;
            const int noise = static_cast<int>((seed >> 16) & 15) - 8;
            uint8_t* p = px.data() + (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 3;
            const double fx = static_cast<double>(x) / w, fy = static_cast<double>(y) / h;
            const int band = ((x / 40) + (y / 30)) % 2 ? 40 : 0;
            p[0] = static_cast<uint8_t>(std::clamp(static_cast<int>(255 * fx) + noise + band, 0, 255));
            p[1] = static_cast<uint8_t>(
                std::clamp(static_cast<int>(128 + 100 * std::sin(fx * 12 + fy * 7)) + noise, 0, 255));
            p[2] = static_cast<uint8_t>(std::clamp(static_cast<int>(255 * fy) + noise - band, 0, 255));
        }
    return tvltest::encodeJpeg(px.data(), w, h, 3, 85, false);
}

struct Frame {
    Bytes bytes;
    std::string path;
};

std::map<int, Frame>& frames()
{
    static std::map<int, Frame> f;
    return f;
}

std::string gDir;

void prepare()
{
    const char* base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
    char tmpl[256];
    std::snprintf(tmpl, sizeof tmpl, "%s/tvl_txbench_XXXXXX", base);
    gDir = mkdtemp(tmpl);
    for (int w : {640, 1280}) {
        Frame f;
        f.bytes = makeFrame(w, w * 9 / 16);
        f.path = gDir + "/frame" + std::to_string(w) + ".jpg";
        std::ofstream(f.path, std::ios::binary)
            .write(reinterpret_cast<const char*>(f.bytes.data()), static_cast<std::streamsize>(f.bytes.size()));
        frames()[w] = f;
    }
    txInit(nullptr);
    txSetParam(3, 1); // red first, as the demo asks for its GL uploads
}

void BM_txLoad(benchmark::State& state)
{
    const Frame& f = frames()[static_cast<int>(state.range(0))];
    for (auto _ : state) {
        txBitmap* b = txLoad(f.path.c_str());
        if (!b) {
            state.SkipWithError("txLoad failed");
            return;
        }
        benchmark::DoNotOptimize(b->image[0]);
        txFree(&b);
    }
}

void BM_libjpeg(benchmark::State& state)
{
    const Frame& f = frames()[static_cast<int>(state.range(0))];
    for (auto _ : state) {
        jpeg_decompress_struct c;
        jpeg_error_mgr e;
        c.err = jpeg_std_error(&e);
        jpeg_create_decompress(&c);
        jpeg_mem_src(&c, f.bytes.data(), static_cast<unsigned long>(f.bytes.size()));
        jpeg_read_header(&c, TRUE);
        jpeg_start_decompress(&c);
        const size_t stride = static_cast<size_t>(c.output_width) * static_cast<size_t>(c.output_components);
        auto* out = static_cast<uint8_t*>(std::calloc(stride, c.output_height));
        JSAMPROW rows[16];
        while (c.output_scanline < c.output_height) {
            JDIMENSION n = c.output_height - c.output_scanline;
            if (n > 16)
                n = 16;
            for (JDIMENSION i = 0; i < n; i++)
                rows[i] = out + (c.output_scanline + i) * stride;
            jpeg_read_scanlines(&c, rows, n);
        }
        jpeg_finish_decompress(&c);
        jpeg_destroy_decompress(&c);
        benchmark::DoNotOptimize(out);
        std::free(out);
    }
}

void BM_stbJpeg(benchmark::State& state)
{
    const Frame& f = frames()[static_cast<int>(state.range(0))];
    for (auto _ : state) {
        int w = 0, h = 0, n = 0;
        stbi_uc* out = stbi_load_from_memory(f.bytes.data(), static_cast<int>(f.bytes.size()), &w, &h, &n, 3);
        if (!out) {
            state.SkipWithError("stb_image failed");
            return;
        }
        benchmark::DoNotOptimize(out[0]);
        stbi_image_free(out);
    }
}

BENCHMARK(BM_txLoad)
    ->Arg(640)
    ->Arg(1280)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.3)
    ->Repetitions(12)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_libjpeg)
    ->Arg(640)
    ->Arg(1280)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.3)
    ->Repetitions(12)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_stbJpeg)
    ->Arg(640)
    ->Arg(1280)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.3)
    ->Repetitions(12)
    ->ReportAggregatesOnly(true);

// Keeps the median real time of every run for the ratio lines.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.aggregate_name == "median") {
                const std::string key = r.run_name.function_name + "/" + r.run_name.args;
                cpu[key] = r.GetAdjustedCPUTime();
                real[key] = r.GetAdjustedRealTime();
            }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> cpu, real;
};

} // namespace

int main(int argc, char** argv)
{
    prepare();
    // Repetitions of both sides are interleaved, so that a change in the machine's load
    // falls on both alike.
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    RatioReporter rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    std::fflush(stdout);
    std::printf("\n"); /* the table may end without a line end */
    // Processor time is the measure: these machines are shared, and wall time takes in
    // whatever else runs; the wall-time ratio is printed beside it.
    bool measured = true;
    for (int w : {640, 1280}) {
        const std::string o = "BM_txLoad/" + std::to_string(w), r = "BM_libjpeg/" + std::to_string(w);
        if (!rep.cpu.count(o) || !rep.cpu.count(r) || rep.cpu[r] <= 0 || rep.real[r] <= 0) {
            std::fprintf(stderr, "texture_bench: no figure for %dx%d\n", w, w * 9 / 16);
            measured = false;
            continue;
        }
        std::printf("ratio ours/reference %dx%d: %.3f (txLoad %.3f ms, libjpeg-turbo %.3f ms processor time; wall-time "
                    "ratio %.3f)\n",
                    w, w * 9 / 16, rep.cpu[o] / rep.cpu[r], rep.cpu[o], rep.cpu[r], rep.real[o] / rep.real[r]);
    }
    for (int w : {640, 1280}) {
        const std::string o = "BM_stbJpeg/" + std::to_string(w), r = "BM_libjpeg/" + std::to_string(w);
        if (!rep.cpu.count(o) || !rep.cpu.count(r) || rep.cpu[r] <= 0 || rep.real[r] <= 0) {
            std::fprintf(stderr, "texture_bench: no stb_image figure for %dx%d\n", w, w * 9 / 16);
            measured = false;
            continue;
        }
        std::printf("ratio stb_image/libjpeg-turbo %dx%d: %.3f (stb_image %.3f ms, libjpeg-turbo %.3f ms processor "
                    "time; wall-time ratio %.3f)\n",
                    w, w * 9 / 16, rep.cpu[o] / rep.cpu[r], rep.cpu[o], rep.cpu[r], rep.real[o] / rep.real[r]);
    }
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(gDir, ec);
    return measured ? 0 : 1;
}
