/* zblock_bench.cpp - SYS_ZCompress / SYS_ZUncompress against plain zlib compress2 /
 * uncompress on the same 1 MiB of mixed text and binary data, both at level 9.
 *
 * Both sides allocate their output on every call (our blocks are tracked and
 * zero-filled; the reference uses malloc), since handing back a new buffer is part
 * of the job. Prints "ratio ours/reference" for each direction.
 */
#include "base/sys.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr size_t kSize = 1 << 20;

/* Runs of English-like text, little-endian integer tables, a ramp and noise. */
const std::vector<uint8_t>& input()
{
    static const std::vector<uint8_t> data = [] {
        std::vector<uint8_t> d(kSize);
        static const char* words[] = {"frame ", "texture ", "the ", "music ", "player ", "of ",
                                      "layer ", "stream ",  "box ", "noise ", "and ",    "\n"};
        uint32_t x = 2463534242u;
        auto next = [&] {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            return x;
        };
        size_t i = 0;
        while (i < kSize) {
            const uint32_t kind = next() % 4;
            const size_t run = 512 + next() % 4096;
            for (size_t k = 0; k < run && i < kSize;) {
                switch (kind) {
                case 0: { /* text */
                    const char* w = words[next() % 12];
                    for (; *w && i < kSize && k < run; w++, k++)
                        d[i++] = static_cast<uint8_t>(*w);
                    break;
                }
                case 1: /* small integers, little-endian */
                    d[i++] = static_cast<uint8_t>(next() % 200), k++;
                    for (int z = 0; z < 3 && i < kSize; z++, k++)
                        d[i++] = 0;
                    break;
                case 2: /* ramp */ d[i++] = static_cast<uint8_t>(k), k++; break;
                default: /* noise */ d[i++] = static_cast<uint8_t>(next() >> 24), k++; break;
                }
            }
        }
        return d;
    }();
    return data;
}

const std::vector<uint8_t>& oursBlock()
{
    static const std::vector<uint8_t> b = [] {
        uint8_t* block = nullptr;
        uint32_t len = 0;
        if (SYS_ZCompress(input().data(), kSize, &block, &len) != 0)
            abort();
        std::vector<uint8_t> v(block, block + len);
        SYS_MemFree(&block);
        return v;
    }();
    return b;
}

void BM_Compress_Ours(benchmark::State& state)
{
    SYS_ZSetCompLevel(9);
    for (auto _ : state) {
        uint8_t* block = nullptr;
        uint32_t len = 0;
        if (SYS_ZCompress(input().data(), kSize, &block, &len) != 0)
            state.SkipWithError("SYS_ZCompress failed");
        benchmark::DoNotOptimize(block);
        SYS_MemFree(&block);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kSize);
}

void BM_Compress_Zlib(benchmark::State& state)
{
    for (auto _ : state) {
        uLongf len = compressBound(kSize);
        auto* out = static_cast<Bytef*>(malloc(len));
        if (compress2(out, &len, input().data(), kSize, 9) != Z_OK)
            state.SkipWithError("compress2 failed");
        benchmark::DoNotOptimize(out);
        free(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kSize);
}

/* Plain deflate with the block's own parameters (memory level 9 rather than
 * compress2's 8): separates the cost of the parameters from the cost of our layer. */
void BM_Compress_ZlibMemLevel9(benchmark::State& state)
{
    for (auto _ : state) {
        z_stream zs{};
        if (deflateInit2(&zs, 9, Z_DEFLATED, 15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
            state.SkipWithError("deflateInit2 failed");
        const uLong bound = compressBound(kSize);
        auto* out = static_cast<Bytef*>(malloc(bound));
        zs.next_in = const_cast<Bytef*>(input().data());
        zs.avail_in = kSize;
        zs.next_out = out;
        zs.avail_out = static_cast<uInt>(bound);
        if (deflate(&zs, Z_FINISH) != Z_STREAM_END)
            state.SkipWithError("deflate failed");
        deflateEnd(&zs);
        benchmark::DoNotOptimize(out);
        free(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kSize);
}

void BM_Uncompress_Ours(benchmark::State& state)
{
    const std::vector<uint8_t>& b = oursBlock();
    for (auto _ : state) {
        uint8_t* out = nullptr;
        uint32_t len = 0;
        if (SYS_ZUncompress(b.data(), static_cast<uint32_t>(b.size()), &out, &len) != 0)
            state.SkipWithError("SYS_ZUncompress failed");
        benchmark::DoNotOptimize(out);
        SYS_MemFree(&out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kSize);
}

void BM_Uncompress_Zlib(benchmark::State& state)
{
    /* the same zlib stream, without our header */
    const std::vector<uint8_t>& b = oursBlock();
    for (auto _ : state) {
        uLongf len = kSize;
        auto* out = static_cast<Bytef*>(malloc(kSize));
        if (uncompress(out, &len, b.data() + 12, b.size() - 12) != Z_OK)
            state.SkipWithError("uncompress failed");
        benchmark::DoNotOptimize(out);
        free(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kSize);
}

/* The checksum our reader verifies before inflating: the one step plain uncompress
 * does not take. */
void BM_Crc32_Stream(benchmark::State& state)
{
    const std::vector<uint8_t>& b = oursBlock();
    for (auto _ : state)
        benchmark::DoNotOptimize(crc32(0, b.data() + 12, static_cast<uInt>(b.size() - 12)));
}

BENCHMARK(BM_Compress_Ours)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Compress_Zlib)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Compress_ZlibMemLevel9)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Uncompress_Ours)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Uncompress_Zlib)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Crc32_Stream)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(5)->ReportAggregatesOnly(true);

/* Keeps the median CPU time per iteration of each benchmark for the ratios. */
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> median;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.aggregate_name == "median")
                median[r.run_name.function_name] = r.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto& m = reporter.median;
    auto ratio = [&](const char* ours, const char* ref) {
        auto a = m.find(ours), b = m.find(ref);
        return a != m.end() && b != m.end() && b->second > 0 ? a->second / b->second : 0.0;
    };
    printf("compressed size: %zu of %zu bytes\n", oursBlock().size() - 12, kSize);
    printf("ratio ours/reference (compress): %.3f\n", ratio("BM_Compress_Ours", "BM_Compress_Zlib"));
    printf("  of which parameters (deflate at memory level 9 / compress2): %.3f\n",
           ratio("BM_Compress_ZlibMemLevel9", "BM_Compress_Zlib"));
    printf("  of which our layer (ours / deflate at memory level 9): %.3f\n",
           ratio("BM_Compress_Ours", "BM_Compress_ZlibMemLevel9"));
    printf("ratio ours/reference (uncompress): %.3f\n", ratio("BM_Uncompress_Ours", "BM_Uncompress_Zlib"));
    printf("  of which checksum (CRC-32 of the stream / uncompress): %.3f\n",
           ratio("BM_Crc32_Stream", "BM_Uncompress_Zlib"));
    benchmark::Shutdown();
    // A side that measured nothing prints a ratio of 0: that is a failure, not a result.
    const bool all =
        ratio("BM_Compress_Ours", "BM_Compress_Zlib") > 0 && ratio("BM_Uncompress_Ours", "BM_Uncompress_Zlib") > 0;
    return all ? 0 : 1;
}
