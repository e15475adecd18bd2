// Hostile and damaged files for every reader: each load fails with null and an error
// code, reads nothing outside the file and allocates nothing the file cannot back.
#include <gtest/gtest.h>
#include <zlib.h>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "tests/support/tracked_memory.h"
#include "tests/support/tx_fixtures.h"

using namespace txt;

namespace {

struct BadCase {
    std::string name;
    Bytes bytes;
    int code;
};

Bytes cut(Bytes b, size_t n)
{
    b.resize(n);
    return b;
}

Bytes set32At(Bytes b, size_t off, uint32_t v)
{
    for (int i = 0; i < 4; i++)
        b[off + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
    return b;
}

Bytes set16At(Bytes b, size_t off, uint32_t v)
{
    b[off] = static_cast<uint8_t>(v);
    b[off + 1] = static_cast<uint8_t>(v >> 8);
    return b;
}

void chunk(Bytes& out, const char* type, const Bytes& data)
{
    const uint32_t n = static_cast<uint32_t>(data.size());
    for (int i = 3; i >= 0; i--)
        out.push_back(static_cast<uint8_t>(n >> (8 * i)));
    Bytes td(type, type + 4);
    td.insert(td.end(), data.begin(), data.end());
    out.insert(out.end(), td.begin(), td.end());
    const uint32_t crc = static_cast<uint32_t>(crc32(0, td.data(), static_cast<uInt>(td.size())));
    for (int i = 3; i >= 0; i--)
        out.push_back(static_cast<uint8_t>(crc >> (8 * i)));
}

// A PNG whose header promises width x height with one tiny IDAT.
Bytes lyingPng(uint32_t w, uint32_t h, uint8_t colour)
{
    Bytes png = {137, 'P', 'N', 'G', 13, 10, 26, 10};
    Bytes ihdr;
    for (uint32_t v : {w, h})
        for (int i = 3; i >= 0; i--)
            ihdr.push_back(static_cast<uint8_t>(v >> (8 * i)));
    ihdr.insert(ihdr.end(), {8, colour, 0, 0, 0});
    chunk(png, "IHDR", ihdr);
    Bytes raw(64, 0);
    Bytes z(128);
    uLongf zn = z.size();
    compress(z.data(), &zn, raw.data(), raw.size());
    z.resize(zn);
    chunk(png, "IDAT", z);
    chunk(png, "IEND", {});
    return png;
}

size_t findMarker(const Bytes& j, uint8_t m)
{
    for (size_t i = 2; i + 1 < j.size(); i++)
        if (j[i] == 0xFF && j[i + 1] == m)
            return i;
    return 0;
}

// The same JPEG with the size its frame header says changed.
Bytes jpegSaying(Bytes j, uint16_t w, uint16_t h)
{
    const size_t sof = findMarker(j, 0xC0);
    j[sof + 5] = static_cast<uint8_t>(h >> 8);
    j[sof + 6] = static_cast<uint8_t>(h);
    j[sof + 7] = static_cast<uint8_t>(w >> 8);
    j[sof + 8] = static_cast<uint8_t>(w);
    return j;
}

std::vector<BadCase> cases()
{
    std::vector<BadCase> v;
    // BMP
    const Bytes bmp = makeBmp(3, 2, 24, Bytes(18, 9));
    v.push_back({"bmp shorter than header", cut(bmp, 40), TX_ERR_TOO_SHORT});
    v.push_back({"bmp 4-bit", set16At(bmp, 28, 4), TX_ERR_TOO_SHALLOW});
    v.push_back({"bmp 16-bit", set16At(bmp, 28, 16), TX_ERR_TOO_SHALLOW});
    v.push_back({"bmp pixels past end", cut(bmp, bmp.size() - 10), TX_ERR_TOO_SHORT});
    v.push_back({"bmp data offset past end", set32At(bmp, 10, 5000), TX_ERR_TOO_SHORT});
    v.push_back({"bmp data offset inside header", set32At(bmp, 10, 20), TX_ERR_TOO_SHORT});
    v.push_back({"bmp size overflows 32 bits", set32At(set32At(bmp, 18, 0x10000), 22, 0x10000), SYS_ERR_NO_MEMORY});
    v.push_back({"bmp huge but within 32 bits", set32At(set32At(bmp, 18, 0x2000), 22, 0x2000), TX_ERR_TOO_SHORT});
    v.push_back({"bmp top-down height of INT_MIN", set32At(bmp, 22, 0x80000000u), SYS_ERR_NO_MEMORY});
    v.push_back({"bmp top-down rows missing", set32At(bmp, 22, static_cast<uint32_t>(-3)), TX_ERR_TOO_SHORT});
    v.push_back({"bmp rle8 stored top-down", makeBmpWith(2, -1, 8, 1, {2, 5, 0, 1}), TX_ERR_UNKNOWN_FORMAT});
    {
        Bytes pal(1024, 1);
        Bytes p = makeBmp(2, 2, 8, Bytes(4, 0), pal);
        v.push_back({"bmp palette past end", cut(p, 54 + 500), TX_ERR_TOO_SHORT});
    }
    // BMP compressions: every run inside the image and the bytes present, and no
    // compression or mask set read as raw pixels.
    v.push_back({"bmp rle8 run past the row end", makeBmpWith(2, 1, 8, 1, {3, 5, 0, 1}), TX_ERR_UNKNOWN_FORMAT});
    v.push_back({"bmp rle8 without end mark", makeBmpWith(2, 1, 8, 1, {2, 5}), TX_ERR_TOO_SHORT});
    v.push_back({"bmp rle4 literal cut", makeBmpWith(4, 1, 4, 2, {0, 4, 0x12}), TX_ERR_TOO_SHORT});
    v.push_back({"bmp rle8 move past the top", makeBmpWith(2, 2, 8, 1, {0, 2, 0, 5, 0, 1}), TX_ERR_UNKNOWN_FORMAT});
    v.push_back(
        {"bmp rle8 lines past the top", makeBmpWith(1, 2, 8, 1, {0, 0, 0, 0, 0, 0, 0, 1}), TX_ERR_UNKNOWN_FORMAT});
    v.push_back({"bmp jpeg compression", makeBmpWith(2, 1, 24, 4, Bytes(8, 1)), SYS_ERR_NOT_SUPPORTED});
    v.push_back({"bmp rle8 on 24 bits", makeBmpWith(2, 1, 24, 1, Bytes(8, 1)), SYS_ERR_NOT_SUPPORTED});
    {
        Bytes masks;
        put32(masks, 0x000000FF); // red in the first byte: not the layout the bitmap holds
        put32(masks, 0x0000FF00);
        put32(masks, 0x00FF0000);
        v.push_back(
            {"bmp odd bit-field masks", makeBmpWith(2, 1, 32, 3, Bytes(8, 1), {}, masks), SYS_ERR_NOT_SUPPORTED});
    }
    // PNG
    const Bytes png = makePng(4, 4, PNG_COLOR_TYPE_RGB, 8, Bytes(48, 100));
    v.push_back({"png signature only", cut(png, 8), SYS_ERR_NO_MEMORY});
    v.push_back({"png cut in header", cut(png, 20), SYS_ERR_NO_MEMORY});
    v.push_back({"png cut in data", cut(png, png.size() - 20), SYS_ERR_NO_MEMORY});
    {
        Bytes bad = png;
        bad[16] ^= 0x01; // width byte inside IHDR: its CRC no longer matches
        v.push_back({"png bad crc", bad, SYS_ERR_NO_MEMORY});
    }
    v.push_back({"png size overflows 32 bits", lyingPng(60000, 60000, 6), SYS_ERR_NO_MEMORY});
    v.push_back({"png wider than the limit", lyingPng(20000, 20000, 0), SYS_ERR_NO_MEMORY});
    v.push_back({"png more pixels than data can hold", lyingPng(16000, 16000, 0), TX_ERR_TOO_SHORT});
    // TGA
    const Bytes tga = makeTga(2, 4, 4, 24, 0, Bytes(48, 1));
    v.push_back({"tga shorter than header", cut(tga, 12), TX_ERR_TOO_SHORT});
    v.push_back({"tga pixels past end", cut(tga, tga.size() - 1), TX_ERR_TOO_SHORT});
    v.push_back({"tga id past end",
                 [&] {
                     Bytes b = tga;
                     b[0] = 200;
                     return b;
                 }(),
                 TX_ERR_TOO_SHORT});
    v.push_back({"tga negative size", set16At(tga, 12, 0xFFFF), TX_ERR_UNKNOWN_FORMAT});
    v.push_back({"tga zero depth",
                 [&] {
                     Bytes b = tga;
                     b[16] = 0;
                     return b;
                 }(),
                 TX_ERR_UNKNOWN_FORMAT});
    {
        Bytes map(256 * 3, 5);
        Bytes m = makeTga(1, 2, 2, 8, 0x20, {1, 2}, map, 256);
        v.push_back({"tga colour map past end", cut(m, 18 + 400), TX_ERR_TOO_SHORT});
        v.push_back({"tga indices past end", cut(m, m.size() - 1), TX_ERR_TOO_SHORT});
        v.push_back({"tga colour map of 512 entries past end", set16At(m, 5, 512), TX_ERR_TOO_SHORT});
    }
    // JPEG
    const Bytes jpg = makeJpeg(64, 64, 3, flat(64, 64, {9, 99, 199}), 90);
    v.push_back({"jpeg cut mid-scan", cut(jpg, jpg.size() * 2 / 3), TX_ERR_TOO_SHORT});
    v.push_back({"jpeg cut after frame header", cut(jpg, findMarker(jpg, 0xDA) + 4), TX_ERR_TOO_SHORT});
    v.push_back({"jpeg cut in header", cut(jpg, 12), TX_ERR_TOO_SHORT});
    {
        Bytes junk = cut(jpg, 20);
        junk.insert(junk.end(), 200, 0x11);
        v.push_back({"jpeg junk after the header", junk, TX_ERR_TOO_SHORT});
        Bytes prec = jpg;
        prec[findMarker(prec, 0xC0) + 4] = 12; // 12-bit samples: a library error
        v.push_back({"jpeg unsupported precision", prec, SYS_ERR_NO_MEMORY});
        Bytes dht = jpg;
        dht[findMarker(dht, 0xC4) + 5] = 255; // more than 256 codes in the first table
        dht[findMarker(dht, 0xC4) + 6] = 255;
        v.push_back({"jpeg huffman table of too many codes", dht, SYS_ERR_NO_MEMORY});
        v.push_back({"jpeg frame larger than the limit", jpegSaying(jpg, 65000, 65000), SYS_ERR_NO_MEMORY});
        // within the limit, far beyond what the file holds
        v.push_back({"jpeg frame larger than the file can hold", jpegSaying(jpg, 16000, 16000), TX_ERR_TOO_SHORT});
    }
    // PNM
    auto pnm = [](const char* head, size_t data) {
        Bytes b;
        putStr(b, head);
        b.insert(b.end(), data, 7);
        return b;
    };
    v.push_back({"pnm magic only", pnm("P6\n", 0), TX_ERR_UNKNOWN_FORMAT});
    v.push_back({"pnm maximum on the size line", pnm("P6\n2 1 255\n", 6), TX_ERR_UNKNOWN_FORMAT});
    v.push_back({"pnm maximum not 255", pnm("P6\n2 1\n65535\n", 12), TX_ERR_UNKNOWN_FORMAT});
    v.push_back({"pnm no size", pnm("P5\nabc\n255\n", 6), TX_ERR_UNKNOWN_FORMAT});
    v.push_back({"pnm pixels past end", pnm("P6\n2 2\n255\n", 11), TX_ERR_TOO_SHORT});
    v.push_back({"pnm size overflows 32 bits", pnm("P6\n100000 100000\n255\n", 6), SYS_ERR_NO_MEMORY});
    v.push_back({"pnm negative size", pnm("P5\n-2 2\n255\n", 6), TX_ERR_UNKNOWN_FORMAT});
    v.push_back({"pnm header line too long", pnm(("P5\n# " + std::string(200, 'x') + "\n1 1\n255\n").c_str(), 1),
                 TX_ERR_UNKNOWN_FORMAT});
    // DICOM
    const Bytes dcm = makeDicom(2, 2, 1, {1, 2, 3, 4});
    v.push_back({"dicom element header cut", cut(dcm, 132 + 14 + 3), TX_ERR_TOO_SHORT});
    v.push_back({"dicom pixel length past end", makeDicom(2, 2, 1, {1, 2, 3, 4}, 100000), TX_ERR_TOO_SHORT});
    v.push_back({"dicom element length past end", set16At(dcm, 132 + 14 + 6, 0xFFFF), TX_ERR_TOO_SHORT});
    v.push_back({"dicom no pixel data", cut(dcm, 132 + 14 + 30), TX_ERR_UNKNOWN_FORMAT});
    v.push_back({"dicom fewer pixels than rows x columns", makeDicom(4, 4, 1, {1, 2, 3, 4}), TX_ERR_TOO_SHORT});
    // DDS
    const Bytes dds = makeDds(8, 8, 4, "DXT1", dxtChain(8, 8, 4, 8));
    v.push_back({"dds shorter than header", cut(dds, 100), TX_ERR_TOO_SHORT});
    v.push_back({"dds more levels than it holds", cut(dds, 128 + 32 + 8), TX_ERR_TOO_SHORT});
    v.push_back({"dds no level data", cut(dds, 128), TX_ERR_TOO_SHORT});
    v.push_back({"dds zero width", set32At(dds, 16, 0), TX_ERR_UNKNOWN_FORMAT});
    v.push_back({"dds size overflows 32 bits", set32At(set32At(dds, 16, 0x10000), 12, 0x10000), SYS_ERR_NO_MEMORY});
    v.push_back({"dds huge without data", set32At(set32At(dds, 16, 0x2000), 12, 0x2000), TX_ERR_TOO_SHORT});
    // packed DDS
    Bytes ftx;
    putStr(ftx, "FTX ");
    put16(ftx, 8);
    put16(ftx, 8);
    putStr(ftx, "DXT1");
    put16(ftx, 1);
    v.push_back({"ftx shorter than header", cut(ftx, 10), TX_ERR_TOO_SHORT});
    {
        Bytes f = ftx;
        put32(f, static_cast<uint32_t>(-1000));
        f.insert(f.end(), 32, 1);
        v.push_back({"ftx raw level past end", f, TX_ERR_TOO_SHORT});
        Bytes g = ftx;
        put32(g, 0x80000000u);
        v.push_back({"ftx most negative length", g, TX_ERR_TOO_SHORT});
        Bytes h = ftx;
        put32(h, 5000);
        h.insert(h.end(), 20, 1);
        v.push_back({"ftx packed level past end", h, TX_ERR_TOO_SHORT});
        Bytes n = set16At(ftx, 12, 0);
        v.push_back({"ftx no levels", n, TX_ERR_UNKNOWN_FORMAT});
        Bytes two = set16At(ftx, 12, 2);
        put32(two, static_cast<uint32_t>(-32));
        two.insert(two.end(), 32, 1);
        v.push_back({"ftx second record missing", two, TX_ERR_TOO_SHORT});
    }
    {
        // A Z block whose header claims far more than the level needs, and one with a
        // damaged checksum.
        Bytes level(32, 0);
        uint8_t* block = nullptr;
        uint32_t blockLen = 0;
        SYS_ZCompress(level.data(), 32, &block, &blockLen);
        Bytes z(block, block + blockLen);
        SYS_MemFree(&block);
        Bytes lie = ftx;
        put32(lie, static_cast<uint32_t>(z.size()));
        Bytes zl = set32At(z, 0, 1u << 30);
        lie.insert(lie.end(), zl.begin(), zl.end());
        v.push_back({"ftx z block larger than its level", lie, TX_ERR_TOO_SHORT});
        Bytes crc = ftx;
        put32(crc, static_cast<uint32_t>(z.size()));
        Bytes zc = z;
        zc.back() ^= 0xFF;
        crc.insert(crc.end(), zc.begin(), zc.end());
        v.push_back({"ftx z block damaged", crc, SYS_ERR_DAMAGED});
    }
    return v;
}

class BadInput : public ::testing::Test {
protected:
    void SetUp() override { resetLoader(); }
    void TearDown() override { resetLoader(); }
    ScratchDir dir;
};

TEST_F(BadInput, EveryReaderRefusesWithACode)
{
    for (const BadCase& c : cases()) {
        for (int keep : {0, 1}) {
            // Both the keeping and the decoding paths of the DXT readers.
            txSetParam(TX_GL_DXT1, keep);
            writeFile(dir / "bad.img", c.bytes);
            SCOPED_TRACE(c.name);
            const TrackedMemory tracked;
            txBitmap* b = txLoad((dir / "bad.img").c_str());
            EXPECT_EQ(b, nullptr) << c.name;
            EXPECT_EQ(errGetLastError(), c.code) << c.name << " keep " << keep;
            if (b)
                txFree(&b);
        }
    }
}

// Bytes of tracked memory still held, from the memory manager's report.
long trackedBytes(const std::string& report)
{
    if (SYS_MemInfo(report.c_str()) != 0)
        return -1;
    const Bytes r = readFile(report);
    const std::string text(r.begin(), r.end());
    const size_t at = text.find("Total: ");
    return at == std::string::npos ? -1 : std::atol(text.c_str() + at + 7);
}

TEST_F(BadInput, FailedAndSuccessfulLoadsLeaveNothingBehind)
{
    // One warm-up round, so that anything the libraries keep once is taken already.
    writeFile(dir / "ok.png", makePng(2, 2, PNG_COLOR_TYPE_PALETTE, 8, {0, 1, 1, 0}, {{1, 2, 3}, {4, 5, 6}}));
    txBitmap* b = txLoad((dir / "ok.png").c_str());
    ASSERT_NE(b, nullptr);
    txFree(&b);
    const long before = trackedBytes(dir / "before.txt");
    ASSERT_GE(before, 0);
    for (const BadCase& c : cases()) {
        writeFile(dir / "bad.img", c.bytes);
        b = txLoad((dir / "bad.img").c_str());
        EXPECT_EQ(b, nullptr) << c.name;
    }
    Bytes pal(1024, 3);
    writeFile(dir / "pal.bmp", makeBmp(2, 2, 8, {0, 1, 2, 3}, pal));
    writeFile(dir / "pal_a.bmp", makeBmp(2, 2, 8, {9, 9, 9, 9}));
    for (const char* ok : {"ok.png", "pal.bmp"}) {
        b = txLoad((dir / ok).c_str());
        ASSERT_NE(b, nullptr) << ok;
        txFree(&b);
    }
    EXPECT_EQ(trackedBytes(dir / "after.txt"), before);
}

// Headers that claim far more picture than their bytes hold, or more than the largest
// picture the loader takes (16384 on a side), one or two a reader.
std::vector<BadCase> hostileFiles()
{
    std::vector<BadCase> v;
    // What a short fuzz run found: 142 bytes of run-length data declaring 1,048,580 x 142.
    Bytes runs;
    for (int i = 0; i < 43; i++)
        runs.insert(runs.end(), {255, static_cast<uint8_t>(i)});
    runs.insert(runs.end(), {0, 1});
    const Bytes rle = makeBmpWith(1048580, 142, 8, 1, runs);
    EXPECT_EQ(rle.size(), 142u);
    v.push_back({"bmp rle8 of 142 bytes, 1048580 x 142", rle, SYS_ERR_NO_MEMORY});
    v.push_back({"bmp rle8 of 142 bytes, 16000 x 16000", makeBmpWith(16000, 16000, 8, 1, runs), TX_ERR_TOO_SHORT});
    v.push_back({"png 20000 x 1", makePng(20000, 1, PNG_COLOR_TYPE_GRAY, 8, Bytes(20000, 7)), SYS_ERR_NO_MEMORY});
    v.push_back({"tga 20000 x 1", makeTga(3, 20000, 1, 8, 0x20, Bytes(20000, 7)), SYS_ERR_NO_MEMORY});
    {
        // A small picture's file whose frame header says 6000 x 5000.
        const Bytes small = makeJpeg(64, 64, 3, flat(64, 64, {9, 99, 199}), 90);
        v.push_back({"jpeg of 64 x 64 saying 6000 x 5000", jpegSaying(small, 6000, 5000), TX_ERR_TOO_SHORT});
    }
    v.push_back({"dds 20000 x 4", makeDds(20000, 4, 1, "DXT1", Bytes(5000 * 8, 0x55)), SYS_ERR_NO_MEMORY});
    {
        Bytes ftx;
        putStr(ftx, "FTX ");
        put16(ftx, 8192);
        put16(ftx, 8192);
        putStr(ftx, "DXT1");
        put16(ftx, 1);
        put32(ftx, 0); // a level stored without blocks
        v.push_back({"ftx 8192 x 8192 without blocks", ftx, TX_ERR_TOO_SHORT});
    }
    {
        Bytes pnm;
        putStr(pnm, "P5\n20000 1\n255\n");
        pnm.insert(pnm.end(), 20000, 7);
        v.push_back({"pnm 20000 x 1", pnm, SYS_ERR_NO_MEMORY});
    }
    v.push_back({"dicom 20000 x 1", makeDicom(1, 20000, 1, Bytes(20000, 7)), SYS_ERR_NO_MEMORY});
    return v;
}

#ifndef _WIN32
// A value of /proc/self/status in KiB, -1 when missing.
long statusKb(const char* field)
{
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char line[256];
    long kb = -1;
    const size_t n = std::strlen(field);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, field, n) == 0 && line[n] == ':')
            kb = std::atol(line + n + 1);
    std::fclose(f);
    return kb;
}

// Run in a process of its own by HostileFilesAreRefusedInBoundedMemory: loads
// TX_PROBE_FILE and writes to TX_PROBE_OUT whether a bitmap came back, the error code
// and how far (KiB) the load took the process's peak address space above its size before.
// (Disabled: it is run only that way.)
TEST(BadInputProbe, DISABLED_LoadOne)
{
    const char* file = std::getenv("TX_PROBE_FILE");
    const char* out = std::getenv("TX_PROBE_OUT");
    ASSERT_TRUE(file && out) << "run by BadInput.HostileFilesAreRefusedInBoundedMemory";
    resetLoader();
    const long before = statusKb("VmSize");
    txBitmap* b = txLoad(file);
    const int code = errGetLastError();
    const long peak = statusKb("VmPeak");
    FILE* f = std::fopen(out, "w");
    ASSERT_NE(f, nullptr);
    std::fprintf(f, "%d %d %ld\n", b != nullptr, code, before < 0 || peak < 0 ? -1 : peak - before);
    std::fclose(f);
    if (b)
        txFree(&b);
}

struct ProbeResult {
    int loaded = -1;
    int code = -1;
    long growthKb = -1;
};

// Loads the file in a new process (this program, running only the probe above), so that
// its peak address space is the load's own and a runaway allocation cannot hurt this one.
ProbeResult probeLoad(const std::string& file, const std::string& out)
{
    ProbeResult r;
    std::remove(out.c_str());
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("TX_PROBE_FILE", file.c_str(), 1);
        setenv("TX_PROBE_OUT", out.c_str(), 1);
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0)
            dup2(quiet, 1);
        execl("/proc/self/exe", "tx_probe", "--gtest_filter=BadInputProbe.DISABLED_LoadOne",
              "--gtest_also_run_disabled_tests", static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid < 0)
        return r;
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return r;
    FILE* f = std::fopen(out.c_str(), "r");
    if (!f)
        return r;
    if (std::fscanf(f, "%d %d %ld", &r.loaded, &r.code, &r.growthKb) != 3)
        r = ProbeResult{};
    std::fclose(f);
    return r;
}

#endif

TEST_F(BadInput, HostileFilesAreRefusedInBoundedMemory)
{
    // Each file is a few bytes to a few ten thousand; refusing it may cost the loader a
    // copy of it and the libraries' own records, never the picture its header claims.
    constexpr long kBoundKb = 64 * 1024;
    for (const BadCase& c : hostileFiles()) {
        SCOPED_TRACE(c.name);
#ifdef _WIN32
        // The peak address space is read from /proc in a forked probe on Linux only; here
        // the refusal and its code.
        (void)kBoundKb;
        writeFile(dir / "hostile.img", c.bytes);
        const TrackedMemory tracked;
        txBitmap* b = txLoad((dir / "hostile.img").c_str());
        EXPECT_EQ(b, nullptr);
        EXPECT_EQ(errGetLastError(), c.code);
        if (b)
            txFree(&b);
#else
        writeFile(dir / "hostile.img", c.bytes);
        const ProbeResult r = probeLoad(dir / "hostile.img", dir / "probe.txt");
        EXPECT_EQ(r.loaded, 0);
        EXPECT_EQ(r.code, c.code);
        EXPECT_GE(r.growthKb, 0);
        EXPECT_LT(r.growthKb, kBoundKb);
#endif
    }
}

TEST_F(BadInput, EmptyFileIsAReadError)
{
    writeFile(dir / "empty.png", {});
    const TrackedMemory tracked;
    EXPECT_EQ(txLoad((dir / "empty.png").c_str()), nullptr);
    EXPECT_EQ(errGetLastError(), 3);
}

} // namespace
