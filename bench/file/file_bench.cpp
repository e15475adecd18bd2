/* file_bench.cpp - reading a whole pack through the file layer against reading the
 * same files from a page-cached directory with plain read() (and uncompress() for the
 * entries the pack keeps compressed); and the cost of probing a name no pack has.
 *
 * The pack: 1,500 files, about 40 MB, mostly incompressible JPEG-like data plus text,
 * made by tvlpack. The reference directory holds each entry's stored bytes as its own
 * file (the zlib stream for compressed entries), so both sides read and inflate the
 * same bytes.
 */
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include "base/file-internal.h"
#include "base/sys_file.h"
#include "base/sys_log.h"

extern char** environ;
namespace fs = std::filesystem;

namespace {

struct RefFile {
    std::string path;
    uint32_t size;   /* content size */
    bool compressed; /* the file holds a zlib stream */
};

struct Fixture {
    fs::path root;
    std::string pack;
    std::vector<std::string> names;
    std::vector<RefFile> ref;
    size_t largest = 0;
    uint64_t bytes = 0;
    std::vector<uint8_t> buffer, scratch;
};

Fixture* fx = nullptr;

bool writeFile(const fs::path& p, const void* data, size_t n)
{
    fs::create_directories(p.parent_path());
    FILE* f = std::fopen(p.c_str(), "wb");
    if (!f)
        return false;
    bool ok = n == 0 || std::fwrite(data, 1, n, f) == n;
    return std::fclose(f) == 0 && ok;
}

/* Builds the tree, the pack and the reference directory once. */
bool setUp()
{
    fx = new Fixture;
    char tmpl[] = "/tmp/tvl-file-bench-XXXXXX";
    const char* tmp = getenv("TMPDIR");
    std::string base = std::string(tmp && *tmp ? tmp : "/tmp") + "/tvl-file-bench-XXXXXX";
    std::vector<char> t(base.begin(), base.end());
    t.push_back(0);
    if (!mkdtemp(t.data()) && !mkdtemp(tmpl))
        return false;
    fx->root = t.data();

    std::mt19937 rng(1931);
    std::vector<std::string> words = {"frame ", "stream ", "layer ", "key ", "alpha ", "shader ", "texture ", "\n"};
    for (int i = 0; i < 1500; i++) {
        char name[64];
        std::vector<uint8_t> data;
        if (i % 10 == 9) { /* text: interface-layer files, shaders */
            std::snprintf(name, sizeof(name), "Anims/anim%04d.ife", i);
            size_t n = 12000 + rng() % 20000;
            std::string s;
            while (s.size() < n)
                s += words[rng() % words.size()] + std::to_string(rng() % 1000) + " ";
            data.assign(s.begin(), s.end());
        } else { /* JPEG-like: markers around incompressible bytes */
            std::snprintf(name, sizeof(name), "Stream/%04d.jpg", i);
            size_t n = 18000 + rng() % 22000;
            data.resize(n);
            for (auto& b : data)
                b = static_cast<uint8_t>(rng());
            const uint8_t soi[] = {0xff, 0xd8, 0xff, 0xe0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0};
            std::memcpy(data.data(), soi, sizeof(soi));
            data[n - 2] = 0xff;
            data[n - 1] = 0xd9;
        }
        if (!writeFile(fx->root / "tree" / name, data.data(), data.size()))
            return false;
        fx->names.emplace_back(name);
        fx->bytes += data.size();
        fx->largest = std::max(fx->largest, data.size());
    }

    fx->pack = (fx->root / "bench.dat").string();
    std::string tree = (fx->root / "tree").string();
    const char* argv[] = {TVLPACK_PATH, "create", fx->pack.c_str(), tree.c_str(), nullptr};
    pid_t pid;
    if (posix_spawn(&pid, TVLPACK_PATH, nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
        return false;
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;

    /* the reference directory: each entry's stored bytes, as the pack has them */
    if (SYS_FilePackOpen_pack(fx->pack.c_str()) != 0)
        return false;
    void* pack = SYS_FilePackFind(fx->pack.c_str());
    SYS_FilePackInfo_t info;
    SYS_FilePackInfo(pack, &info);
    std::vector<uint8_t> whole(info.fileSize);
    FILE* f = std::fopen(fx->pack.c_str(), "rb");
    if (!f || std::fread(whole.data(), 1, whole.size(), f) != whole.size())
        return false;
    std::fclose(f);
    for (uint32_t i = 0; i < info.count; i++) {
        SYS_FilePackEntryInfo_t e;
        SYS_FilePackEntry(pack, i, &e);
        bool z = e.flags & SYS_PACK_FLAG_Z;
        const uint8_t* from = whole.data() + e.offset + (z ? 12 : 0);
        size_t n = e.stored - (z ? 12 : 0);
        std::string path = (fx->root / "ref" / e.name).string() + (z ? ".z" : "");
        if (!writeFile(path, from, n))
            return false;
        fx->ref.push_back({path, e.size, z});
    }
    SYS_FileUnmountAll();
    fx->buffer.resize(fx->largest);
    fx->scratch.resize(fx->largest + 65536);

    /* the benchmark's names must not exist in the current directory */
    if (chdir(fx->root.c_str()) != 0)
        return false;
    return true;
}

void tearDown()
{
    if (!fx)
        return;
    fs::remove_all(fx->root);
    delete fx;
    fx = nullptr;
}

/* Reads every entry through the layer; the pack stays mounted or is mounted each time. */
void readPack(benchmark::State& state, bool mountEachTime)
{
    if (!mountEachTime && SYS_FilePackOpen(fx->pack.c_str()) != 0) {
        state.SkipWithError("mount failed");
        return;
    }
    uint64_t reads0 = sysFileRegReadCalls();
    for (auto _ : state) {
        if (mountEachTime && SYS_FilePackOpen(fx->pack.c_str()) != 0) {
            state.SkipWithError("mount failed");
            break;
        }
        uint64_t sum = 0;
        for (const std::string& name : fx->names) {
            SYS_File_t* f = SYS_FileOpen(name.c_str(), SYS_FILE_READ);
            if (!f) {
                state.SkipWithError("open failed");
                return;
            }
            long n = SYS_FileRead(f, fx->buffer.data(), f->size);
            if (n != static_cast<long>(f->size)) {
                state.SkipWithError("short read");
                return;
            }
            sum += fx->buffer[n / 2];
            SYS_FileClose(f);
        }
        benchmark::DoNotOptimize(sum);
        if (mountEachTime)
            SYS_FileUnmountAll();
    }
    if (!mountEachTime)
        SYS_FileUnmountAll();
    state.counters["read_calls"] =
        benchmark::Counter(static_cast<double>(sysFileRegReadCalls() - reads0), benchmark::Counter::kAvgIterations);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fx->bytes));
}

void BM_PackMountAndReadAll(benchmark::State& state)
{
    readPack(state, true);
}
void BM_PackReadAll(benchmark::State& state)
{
    readPack(state, false);
}

/* open, fstat, read() to the end, close; uncompress() where the pack has a Z block. */
void BM_DirectoryReadAll(benchmark::State& state)
{
    uint64_t calls = 0;
    for (auto _ : state) {
        uint64_t sum = 0;
        for (const RefFile& r : fx->ref) {
            int fd = open(r.path.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) {
                state.SkipWithError("open failed");
                return;
            }
            struct stat st;
            fstat(fd, &st);
            uint8_t* into = r.compressed ? fx->scratch.data() : fx->buffer.data();
            size_t got = 0;
            for (;;) {
                ssize_t n = read(fd, into + got, st.st_size + 1 - got);
                calls++;
                if (n <= 0)
                    break;
                got += static_cast<size_t>(n);
            }
            close(fd);
            if (r.compressed) {
                uLongf out = r.size;
                if (uncompress(fx->buffer.data(), &out, fx->scratch.data(), got) != Z_OK || out != r.size) {
                    state.SkipWithError("uncompress failed");
                    return;
                }
            }
            sum += fx->buffer[r.size / 2];
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["read_calls"] = benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kAvgIterations);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fx->bytes));
}

/* The alpha-map probe of the stream: a name that neither the disk nor any pack has. */
void BM_ProbeMissingName(benchmark::State& state)
{
    SYS_FilePackOpen(fx->pack.c_str());
    for (auto _ : state)
        benchmark::DoNotOptimize(SYS_FileExist("Stream/0001_a.jpg"));
    SYS_FileUnmountAll();
}

/* The same probe asked of the pack handler alone (no disk lookup). */
void BM_ProbeMissingNamePackOnly(benchmark::State& state)
{
    SYS_FilePackOpen(fx->pack.c_str());
    for (auto _ : state)
        benchmark::DoNotOptimize(SYS_FileHandlerPack.exists("Stream/0001_a.jpg"));
    SYS_FileUnmountAll();
}

/* What a walk over the catalog would cost for the same miss. */
void BM_ProbeMissingNameLinearScan(benchmark::State& state)
{
    for (auto _ : state) {
        bool found = false;
        for (const std::string& n : fx->names)
            found |= std::strcmp(n.c_str(), "Stream/0001_a.jpg") == 0;
        benchmark::DoNotOptimize(found);
    }
}

BENCHMARK(BM_PackMountAndReadAll)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();
BENCHMARK(BM_DirectoryReadAll)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();
BENCHMARK(BM_PackReadAll)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();
BENCHMARK(BM_ProbeMissingName);
BENCHMARK(BM_ProbeMissingNamePackOnly);
BENCHMARK(BM_ProbeMissingNameLinearScan);

/* Keeps the median times so that the ratio can be printed at the end. */
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.aggregate_name == "median" || r.run_type == Run::RT_Iteration) {
                real[r.run_name.function_name] = r.GetAdjustedRealTime();
                cpu[r.run_name.function_name] = r.GetAdjustedCPUTime();
            }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> real, cpu;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (!setUp()) {
        std::fprintf(stderr, "file_bench: cannot build the test pack\n");
        tearDown();
        return 1;
    }
    std::printf("pack: %zu files, %.1f MB of content\n", fx->names.size(), fx->bytes / 1048576.0);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    /* CPU time (user and system) is the headline: on a shared machine the wall clock
     * mostly measures the neighbours. Medians of five repetitions. */
    bool measured = true;
    auto ratio = [&](const char* what, const char* ours, const char* ref) {
        auto& c = reporter.cpu;
        auto& r = reporter.real;
        if (!c.count(ours) || !c.count(ref) || c[ref] <= 0) {
            std::fprintf(stderr, "file_bench: no figure for %s\n", what);
            measured = false;
            return;
        }
        std::printf("%s: %.2f (cpu %.1f / %.1f ms; wall clock %.2f)\n", what, c[ours] / c[ref], c[ours], c[ref],
                    r[ours] / r[ref]);
    };
    ratio("ratio ours/reference", "BM_PackMountAndReadAll", "BM_DirectoryReadAll");
    ratio("ratio ours (pack mounted once)/reference", "BM_PackReadAll", "BM_DirectoryReadAll");
    benchmark::Shutdown();
    tearDown();
    return measured ? 0 : 1;
}
