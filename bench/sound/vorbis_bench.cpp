/* vorbis_bench.cpp - decoding a soundtrack-length stream (114 s, 44.1 kHz stereo) through
 * VorbisRead from a pack entry, against ov_read on the same bytes in a plain file. Prints
 * the decode CPU time per second of audio for both and their ratio.
 */
#include "base/sys_file.h"
#include "sound/fss.h"

#include "sound_fixture.h"

#include <benchmark/benchmark.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>

using namespace sndtest;

namespace {

constexpr long kRate = 44100;
constexpr long kSeconds = 114;
// 44100 * 114 gives 5,027,400 frames. prepare() checks the cached stream against this count, and
// both benchmarks check their decoded byte totals against it.
constexpr long kFrames = kRate * kSeconds;
const char* const kEntry = "music/v01.ogg";

// Set by prepare(), so it must run before BM_OvReadFromFile opens this path.
std::string plainPath;

/* Something like music: a slow chord progression with overtones, a beat and some air. */
float soundtrack(long i, int channel)
{
    const double t = static_cast<double>(i) / kRate;
    static const double roots[] = {110.0, 146.83, 130.81, 98.0};
    // Each root holds for two seconds and the cycle repeats after eight: t = 5 gives index 2,
    // 130.81 Hz.
    const double root = roots[static_cast<long>(t / 2.0) % 4];
    double v = 0;
    for (int n = 1; n <= 6; n++) {
        v += std::sin(2 * M_PI * root * n * t + channel * 0.3) / (n * 3.0);
        v += std::sin(2 * M_PI * root * 1.5 * n * t) / (n * 5.0);
    }
    // Restarts every half second; the decay leaves about 5% of the thump after 0.1 s.
    const double beat = std::fmod(t, 0.5);
    v += 0.4 * std::exp(-beat * 30) * std::sin(2 * M_PI * 60 * beat);
    // The noise is hashed from frame and channel instead of drawn from a running generator, so a
    // sample's value doesn't depend on call order. The low 16 bits map to -1 up to just under 1.
    uint32_t x = static_cast<uint32_t>(i * 2 + channel) * 2654435761u;
    x ^= x >> 15;
    x *= 2246822519u;
    x ^= x >> 13;
    v += 0.03 * (static_cast<double>(x & 0xffff) / 32768.0 - 1.0);
    // The partials, beat and noise can sum to about 1.74 at most, so this scale keeps the peak
    // near 0.52, clear of clipping.
    return static_cast<float>(0.3 * v);
}

/* The stream, made once and kept beside the benchmark between runs. */
void prepare()
{
    // Beside the program, not in the caller's directory (a run from a checkout left it there).
    std::error_code ec;
    // If the link can't be read, ec is set and the current directory is used instead.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::string dir = ((ec ? std::filesystem::current_path() : exe.parent_path()) / "sound_bench").string();
    std::filesystem::create_directories(dir);
    plainPath = dir + "/v01.ogg";
    // Only the length decides whether the cached file is reused; a change to soundtrack() or the
    // quality alone does not trigger a new encode.
    const Pcm existing = std::filesystem::exists(plainPath) ? decodeOgg(plainPath) : Pcm{};
    if (existing.frames() != kFrames) {
        std::printf("encoding a %ld s stream...\n", kSeconds);
        writeFile(plainPath, encodeOgg(2, kRate, kFrames, soundtrack, 0.5f));
    }
    const std::string pack = dir + "/music.pack";
    // Packed again on each run from the plain file, so both sides decode identical bytes.
    writePack(pack, {{kEntry, readFile(plainPath), false, false}});
    if (SYS_FilePackOpen(pack.c_str()) != 0)
        std::fprintf(stderr, "the pack does not mount\n");
}

void BM_VorbisReadFromPack(benchmark::State& state)
{
    static char block[FSS_MUSIC_BUFFER_SIZE];
    // Opening and closing are inside the timed loop, here and in the reference.
    for (auto _ : state) {
        Vorbis_t* stream = VorbisOpen(kEntry);
        if (!stream) {
            state.SkipWithError("VorbisOpen failed");
            return;
        }
        long total = 0, got;
        // Zero or a negative result ends the loop, so the total below is what tells a full decode
        // from an early stop.
        while ((got = VorbisRead(stream, block, sizeof block)) > 0)
            total += got;
        VorbisClose(stream);
        // Four bytes per frame, two channels of 16 bits: 20,109,600 in all.
        if (total != kFrames * 4)
            state.SkipWithError("short decode");
        benchmark::DoNotOptimize(total);
    }
}

void BM_OvReadFromFile(benchmark::State& state)
{
    static char block[FSS_MUSIC_BUFFER_SIZE];
    for (auto _ : state) {
        OggVorbis_File vf;
        if (ov_fopen(plainPath.c_str(), &vf) != 0) {
            state.SkipWithError("ov_fopen failed");
            return;
        }
        long total = 0, got;
        // Little-endian, two-byte, signed samples.
        while ((got = ov_read(&vf, block, sizeof block, 0, 2, 1, nullptr)) > 0)
            total += got;
        ov_clear(&vf);
        if (total != kFrames * 4)
            state.SkipWithError("short decode");
        benchmark::DoNotOptimize(total);
    }
}

BENCHMARK(BM_VorbisReadFromPack)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(5);
BENCHMARK(BM_OvReadFromFile)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(5);

/* Keeps the best CPU time per iteration of every benchmark. */
class BestOf : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // Aggregate rows such as the mean are left out, as are failed runs.
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0)
                continue;
            const double cpu = run.cpu_accumulated_time / static_cast<double>(run.iterations);
            // Repetitions share the function name as key; emplace keeps an earlier value, which is
            // then lowered if this run was faster.
            auto [it, fresh] = best.emplace(run.run_name.function_name, cpu);
            if (!fresh)
                it->second = std::min(it->second, cpu);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> best;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Encoding and mounting happen here, outside the timings.
    prepare();
    BestOf reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    auto ours = reporter.best.find("BM_VorbisReadFromPack");
    auto reference = reporter.best.find("BM_OvReadFromFile");
    // A side is also absent when a benchmark filter excludes it.
    if (ours == reporter.best.end() || reference == reporter.best.end()) {
        std::fprintf(stderr, "sound_vorbis_bench: a side measured nothing (see the errors above)\n");
        return 1;
    }
    std::printf("decode CPU time per second of audio: VorbisRead from the pack %.3f ms, ov_read from a file %.3f ms\n",
                ours->second * 1000.0 / kSeconds, reference->second * 1000.0 / kSeconds);
    // Above 1 means the pack side took more CPU time.
    std::printf("ratio ours/reference: %.3f\n", ours->second / reference->second);
    return 0;
}
