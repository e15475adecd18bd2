// Loader core: alpha-map merge, flip, quality reduction, the writers, settings, the
// bitmap lifecycle and the pixel converters.
#include <algorithm>
#include <csignal>
#include <filesystem>

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#endif

#include "tests/support/tx_fixtures.h"

using namespace txt;

namespace {

// Settings, file callbacks and the last error belong to the loader as a whole, not to a bitmap, so
// the reset runs before and after each test. Files go to the scratch directory of the fixture
// object, which GoogleTest creates anew per test.
class Loader : public ::testing::Test {
protected:
    void SetUp() override { resetLoader(); }
    void TearDown() override { resetLoader(); }
    ScratchDir dir;
};

// Reads a PNG with libpng (stb_image on Windows) into 8-bit RGB(A)/grey rows.
Bytes readPngPixels(const std::string& path, int* channels)
{
    Bytes file = readFile(path);
#ifdef _WIN32
    return tvltest::decodePng8(file, channels);
#else
    png_image img{};
    // The simplified libpng interface requires the version to be set and the rest of the structure
    // zeroed before reading begins.
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&img, file.data(), file.size()))
        return {};
    *channels = PNG_IMAGE_PIXEL_CHANNELS(img.format);
    // The begin call has filled in size and format from the header. The format is left as found,
    // so grey stays one channel and RGBA stays four, and *channels tells the caller which it was.
    Bytes out(PNG_IMAGE_SIZE(img));
    // A row stride of 0 means rows packed without padding. No background is needed because alpha
    // is not being removed.
    png_image_finish_read(&img, nullptr, out.data(), 0, nullptr);
    return out;
#endif
}

TEST_F(Loader, AlphaMapFromGreyJpeg)
{
    writeFile(dir / "base.png", makePng(2, 2, PNG_COLOR_TYPE_RGB, 8, flat(2, 2, {10, 20, 30})));
    // A name that merely starts like the alpha map's must not be taken for it.
    writeFile(dir / "base_a.png.unused", {});
    writeFile(dir / "base_a.png", makeJpeg(8, 8, 1, flat(8, 8, {128}))); // content decides
    txSetParam(TX_PARAM_ORDER, 1);
    txBitmap* b = txLoad((dir / "base.png").c_str());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(txAlphaMerged(), 1);
    EXPECT_EQ(b->bits, 32);
    EXPECT_EQ(b->subtype, TX_SUB_RGBA32);
    ASSERT_EQ(b->imagesize[0], 16u);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(b->image[0][i * 4 + 0], 10);
        EXPECT_EQ(b->image[0][i * 4 + 2], 30);
        // JPEG is lossy, so the grey value may come back one off. The map is 8 x 8 while the base
        // is 2 x 2, yet one alpha value arrives per base pixel.
        EXPECT_NEAR(b->image[0][i * 4 + 3], 128, 1);
    }
    txFree(&b);
}

TEST_F(Loader, AlphaMapFromPngAndNameRules)
{
    const Bytes alpha = {10, 20, 30, 40};
    struct Case {
        const char* base;
        const char* alpha;
    };
    // The suffix goes before the last extension, or at the end when there is none: "a.b.tga" looks
    // for "a.b_a.tga" and "sky" for "sky_a". The extension itself is kept, even though these maps
    // hold PNG data.
    for (Case c : {Case{"wall.tga", "wall_a.tga"}, Case{"sky", "sky_a"}, Case{"a.b.tga", "a.b_a.tga"}}) {
        writeFile(dir / c.base, makeTga(2, 2, 2, 24, 0x20, flat(2, 2, {1, 2, 3})));
        writeFile(dir / c.alpha, makePng(2, 2, PNG_COLOR_TYPE_GRAY, 8, alpha));
        txBitmap* b = txLoad((dir / c.base).c_str());
        ASSERT_NE(b, nullptr) << c.base;
        EXPECT_EQ(txAlphaMerged(), 1) << c.base;
        ASSERT_EQ(b->bits, 32);
        for (int i = 0; i < 4; i++) {
            // The four alpha values differ, so a map merged in the wrong pixel order would be
            // noticed.
            EXPECT_EQ(b->image[0][i * 4 + 3], alpha[static_cast<size_t>(i)]);
            EXPECT_EQ(b->image[0][i * 4 + 0], 1); // TGA is blue first, the order wanted (0)
        }
        txFree(&b);
    }
}

TEST_F(Loader, NoAlphaMapLeavesBitmapAndCode1003)
{
    writeFile(dir / "plain.tga", makeTga(2, 2, 2, 24, 0x20, flat(2, 2, {1, 2, 3})));
    txBitmap* b = txLoad((dir / "plain.tga").c_str());
    ASSERT_NE(b, nullptr);
    // A successful load can leave this code behind, so callers must judge success by the returned
    // pointer and not by the last error.
    EXPECT_EQ(errGetLastError(), TX_ERR_NO_ALPHA);
    EXPECT_EQ(txAlphaMerged(), 0);
    EXPECT_EQ(b->bits, 24);
    EXPECT_EQ(b->subtype, TX_SUB_RGB24);
    txFree(&b);
}

TEST_F(Loader, MissingFileIsError1)
{
    EXPECT_EQ(txLoad((dir / "nothing.png").c_str()), nullptr);
    EXPECT_EQ(errGetLastError(), SYS_ERR_NOT_FOUND);
    // Opening works here but no format recognises the bytes, which gives a different code from a
    // file that is absent.
    writeFile(dir / "junk.bin", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    EXPECT_EQ(txLoad((dir / "junk.bin").c_str()), nullptr);
    EXPECT_EQ(errGetLastError(), TX_ERR_UNKNOWN_FORMAT);
}

TEST_F(Loader, FlipTurnsRows)
{
    // One pixel per row keeps the expectation plain: rows 7, 9 must come back as 9, 7.
    writeFile(dir / "f3.tga", makeTga(3, 1, 2, 8, 0x20, {7, 9}));
    txSetParam(TX_PARAM_FLIP, 1);
    txBitmap* b = txLoad((dir / "f3.tga").c_str());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(level0(b), (Bytes{9, 7}));
    txFree(&b);
}

TEST_F(Loader, QualityShrinksSingleLevelImages)
{
    // 256 x 128 grey with a value per 2 x 2 block whose average truncates.
    Bytes g(256 * 128);
    // Odd x + y gives 3 and even gives 0, so any 2 x 2 block aligned to even coordinates holds 0,
    // 3, 3, 0 and adds up to 6.
    for (int y = 0; y < 128; y++)
        for (int x = 0; x < 256; x++)
            g[static_cast<size_t>(y) * 256 + static_cast<size_t>(x)] = static_cast<uint8_t>((x + y) % 2 ? 3 : 0);
    writeFile(dir / "q.png", makePng(256, 128, PNG_COLOR_TYPE_GRAY, 8, g));
    txSetParam(TX_PARAM_QUALITY, 1);
    txBitmap* b = txLoad((dir / "q.png").c_str());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->width, 128);
    EXPECT_EQ(b->height, 64);
    EXPECT_EQ(b->imagesize[0], 128u * 64);
    for (uint32_t i = 0; i < b->imagesize[0]; i++)
        ASSERT_EQ(b->image[0][i], 1); // (0+3+3+0)/4 = 1.5 -> 1
    txFree(&b);
    // Value 3 takes a single-level image down to a quarter of each side, 256 x 128 to 64 x 32,
    // whereas a DDS mip chain ignores the same value.
    txSetParam(TX_PARAM_QUALITY, 3);
    b = txLoad((dir / "q.png").c_str());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->width, 64);
    EXPECT_EQ(b->height, 32);
    txFree(&b);
}

TEST_F(Loader, ShrinkAveragesEveryChannel)
{
    // Kind 2 has four bytes per pixel, so 4 x 2 pixels are 32 bytes and the largest value stored
    // is 31 * 4 = 124, which fits a byte.
    txBitmap* b = txCreateDummy(2, 4, 2);
    ASSERT_NE(b, nullptr);
    for (uint32_t i = 0; i < b->imagesize[0]; i++)
        b->image[0][i] = static_cast<uint8_t>(i * 4);
    EXPECT_EQ(txScale(b, 2, 1), 0);
    EXPECT_EQ(b->width, 2);
    EXPECT_EQ(b->height, 1);
    ASSERT_EQ(b->imagesize[0], 8u);
    // Source pixel p holds 16 p + 4 c in channel c; target 0 averages pixels 0, 1, 4, 5
    // and target 1 pixels 2, 3, 6, 7.
    for (int c = 0; c < 4; c++) {
        // The mean pixel number for target 0 is (0 + 1 + 4 + 5) / 4 = 2.5, which gives 2.5 * 16 =
        // 40. For target 1 it is 4.5, which gives 72. The channel adds 4 * c to both.
        EXPECT_EQ(b->image[0][c], 40 + 4 * c) << c;
        EXPECT_EQ(b->image[0][4 + c], 72 + 4 * c) << c;
    }
    txFree(&b);
}

TEST_F(Loader, ScaleUpOrMixedChangesNothing)
{
    txBitmap* b = txCreateDummy(0, 4, 4);
    ASSERT_NE(b, nullptr);
    // Asking for a larger size is not an error: the call returns 0 and leaves the bitmap alone, so
    // a caller that needs the size has to read it back. One larger side is enough to have the same
    // effect.
    EXPECT_EQ(txScale(b, 8, 8), 0);
    EXPECT_EQ(b->width, 4);
    EXPECT_EQ(txScale(b, 2, 8), 0);
    EXPECT_EQ(b->width, 4);
    EXPECT_EQ(b->height, 4);
    EXPECT_EQ(_Shrink(b, 0, 2), -1); // an empty target is refused, the bitmap stays
    EXPECT_EQ(b->width, 4);
    txFree(&b);
}

TEST_F(Loader, JpegWriterSplitsAlphaAndLoaderMergesIt)
{
    txBitmap* b = txCreateDummy(2, 8, 8);
    ASSERT_NE(b, nullptr);
    for (uint32_t i = 0; i < b->imagesize[0]; i += 4) {
        b->image[0][i + 0] = 40;  // blue
        b->image[0][i + 1] = 120; // green
        b->image[0][i + 2] = 200; // red
        b->image[0][i + 3] = 90;  // alpha
    }
    // The type tells the writer which channel comes first in memory. With the wrong one, red and
    // blue would trade places in the file.
    b->type = TX_TYPE_BGR;
    // Top quality on a flat colour keeps the loss small enough for the tolerances used below.
    txSetParam(TX_PARAM_JPEG_QUALITY, 100);
    ASSERT_EQ(txSave(TX_FILTER_JPEG, (dir / "x.jpg").c_str(), b), 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "x.jpg"));
    EXPECT_TRUE(std::filesystem::exists(dir / "x_a.jpg"));
    txFree(&b);
    // Order 0 returns blue first, matching how the pixels were filled, so channel 0 is compared
    // with 40. Loading x.jpg finds x_a.jpg by the same suffix rule as a hand-made map.
    txSetParam(TX_PARAM_ORDER, 0);
    b = txLoad((dir / "x.jpg").c_str());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(txAlphaMerged(), 1);
    EXPECT_EQ(b->bits, 32);
    EXPECT_EQ(b->subtype, TX_SUB_RGBA32);
    for (uint32_t i = 0; i < b->imagesize[0]; i += 4) {
        EXPECT_NEAR(b->image[0][i + 0], 40, 4);
        EXPECT_NEAR(b->image[0][i + 1], 120, 4);
        EXPECT_NEAR(b->image[0][i + 2], 200, 4);
        EXPECT_NEAR(b->image[0][i + 3], 90, 2);
    }
    txFree(&b);
}

TEST_F(Loader, PngAndTgaWritersKeepColours)
{
    struct Case {
        int kind;    // txCreateDummy kind = subtype
        Bytes pixel; // in memory
        Bytes rgb;   // what the file must hold, red first
    };
    const Case cases[] = {
        {0, {1, 2, 3}, {3, 2, 1}},       // blue first
        {1, {1, 2, 3}, {1, 2, 3}},       // red first
        {2, {1, 2, 3, 4}, {3, 2, 1, 4}}, // blue, green, red, alpha
        {3, {77}, {77}},
    };
    for (const Case& c : cases) {
        txBitmap* b = txCreateDummy(c.kind, 2, 1);
        ASSERT_NE(b, nullptr);
        b->type = c.kind == 1 ? TX_TYPE_RGB : TX_TYPE_BGR;
        for (uint32_t i = 0; i < b->imagesize[0]; i++)
            b->image[0][i] = c.pixel[i % c.pixel.size()];
        // A writer may reorder channels in the bitmap's own buffer, so a copy is kept to check
        // that both saves hand it back as it was.
        const Bytes before = level0(b);
        ASSERT_EQ(txSave(TX_FILTER_PNG, (dir / "w.png").c_str(), b), 0);
        int ch = 0;
        Bytes got = readPngPixels(dir / "w.png", &ch);
        ASSERT_EQ(ch, static_cast<int>(c.rgb.size()));
        // Both pixels were filled alike, so comparing the first is enough.
        EXPECT_EQ(Bytes(got.begin(), got.begin() + ch), c.rgb) << c.kind;
        ASSERT_EQ(txSave(TX_FILTER_TGA, (dir / "w.tga").c_str(), b), 0);
        EXPECT_EQ(level0(b), before); // swapped back after writing
        Bytes tga = readFile(dir / "w.tga");
        ASSERT_GT(tga.size(), 18u + 45);
        // Byte 0 of a TGA header is the length of the identification text, which sits between the
        // 18-byte header and the pixels. Pixel data therefore starts at 18 + 45 = 63. Byte 17 set
        // to 0x20 means the top row comes first.
        EXPECT_EQ(tga[0], 45);
        EXPECT_EQ(tga[17], 0x20);
        EXPECT_EQ(std::string(tga.begin() + 18, tga.begin() + 18 + 45),
                  "Created by Tarvolin's TGA output filter. v0.3");
        const Bytes tpx(tga.begin() + 18 + 45, tga.begin() + 18 + 45 + static_cast<long>(c.rgb.size()));
        Bytes want = c.rgb;
        if (want.size() >= 3)
            std::swap(want[0], want[2]); // TGA stores blue first
        EXPECT_EQ(tpx, want) << c.kind;
        txFree(&b);
    }
}

TEST_F(Loader, WriterErrors)
{
    txBitmap* b = txCreateDummy(0, 2, 2);
    ASSERT_NE(b, nullptr);
    // The parent directories do not exist, so the output file cannot be created. The TGA writer
    // reports another code than the other three.
    const std::string nowhere = dir / "no/such/dir/x";
    struct Case {
        int filter;
        int code;
    };
    for (Case c : {Case{TX_FILTER_PNG, 9}, Case{TX_FILTER_TGA, 2}, Case{TX_FILTER_JPEG, 9}, Case{TX_FILTER_PNM, 9}}) {
        EXPECT_EQ(txSave(c.filter, nowhere.c_str(), b), -1) << c.filter;
        EXPECT_EQ(errGetLastError(), c.code) << c.filter;
    }
    // DDS can be loaded but not saved, and asking for it fails just like the filter number 42,
    // which stands for nothing.
    EXPECT_EQ(txSave(TX_FILTER_DDS, (dir / "x.dds").c_str(), b), -1);
    EXPECT_EQ(errGetLastError(), TX_ERR_UNKNOWN_FORMAT);
    EXPECT_EQ(txSave(42, (dir / "x").c_str(), b), -1);
    EXPECT_EQ(errGetLastError(), TX_ERR_UNKNOWN_FORMAT);
    // Relabels the 24-bit dummy as palette data. PNG and TGA answer that they cannot store it,
    // while PNM calls the format unknown.
    b->subtype = TX_SUB_PAL8;
    b->bits = 8;
    EXPECT_EQ(txSave(TX_FILTER_PNG, (dir / "x.png").c_str(), b), -1);
    EXPECT_EQ(errGetLastError(), TX_ERR_CANNOT_STORE);
    EXPECT_EQ(txSave(TX_FILTER_TGA, (dir / "x.tga").c_str(), b), -1);
    EXPECT_EQ(errGetLastError(), TX_ERR_CANNOT_STORE);
    EXPECT_EQ(txSave(TX_FILTER_PNM, (dir / "x.pnm").c_str(), b), -1);
    EXPECT_EQ(errGetLastError(), TX_ERR_UNKNOWN_FORMAT);
    b->type = TX_TYPE_S3TC;
    EXPECT_EQ(txSave(TX_FILTER_JPEG, (dir / "x.jpg").c_str(), b), -1);
    EXPECT_EQ(errGetLastError(), TX_ERR_CANNOT_STORE);
    txFree(&b);
}

TEST_F(Loader, TgaWriterRefusesDepthsItsLayoutCannotHold)
{
    struct Case {
        int kind; // txCreateDummy: 0 blue-green-red, 1 red-green-blue, 2 with alpha, 3 grey
        int bits;
        uint32_t imageBytes; // 0: as made
    };
    const Case cases[] = {
        {0, 32, 0}, {1, 8, 0},   {2, 24, 0}, {2, 16, 0}, {3, 24, 0}, {3, 32, 0}, // header depth not the layout's
        {0, 24, 5}, {2, 32, 15}, {3, 8, 3},                                      // fewer bytes than the picture
    };
    const Bytes old = {'o', 'l', 'd'};
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + ", " + std::to_string(c.bits) + " bits");
        txBitmap* b = txCreateDummy(c.kind, 2, 2);
        ASSERT_NE(b, nullptr);
        // With an order the writer accepts, the refusal has to come from the depth or the byte
        // count under test.
        b->type = c.kind == 1 ? TX_TYPE_RGB : TX_TYPE_BGR; // a channel order the writer takes
        b->bits = c.bits;
        // For 2 x 2 pixels the layouts need 12, 16 and 4 bytes, so 5, 15 and 3 fall short. The
        // value is lowered in the bitmap alone and its buffer keeps its size.
        if (c.imageBytes)
            b->imagesize[0] = c.imageBytes;
        // Something must already be at the target: the refusal has to come before the file is
        // opened for writing, or these bytes would be lost.
        writeFile(dir / "x.tga", old);
        EXPECT_EQ(txSave(TX_FILTER_TGA, (dir / "x.tga").c_str(), b), -1);
        EXPECT_EQ(errGetLastError(), TX_ERR_CANNOT_STORE);
        EXPECT_EQ(readFile(dir / "x.tga"), old);
        txFree(&b);
    }
}

// Names in the scratch directory, sorted.
std::vector<std::string> listDir(const std::string& path)
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(path))
        names.push_back(e.path().filename().string());
    // Directory iteration has no defined order, so names are sorted to make comparisons with a
    // fixed list repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

#ifndef _WIN32
// Runs fn with every write past `limit` bytes of a file failing (EFBIG, as on a full disk)
// instead of ending the process.
template <class F>
void withFileSizeLimit(rlim_t limit, F fn)
{
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write call return an error that the code under test can handle.
    void (*oldSignal)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lower = old;
    // Lowering the soft limit and leaving the hard one alone is what allows an ordinary process to
    // raise it again afterwards.
    lower.rlim_cur = limit;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lower), 0);
    fn();
    // The limit goes back up before the signal handler is restored, so there is no moment when a
    // long write could end the process.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
}
#endif

TEST_F(Loader, FailedWritesLeaveTheTargetAsItWas)
{
    // 96 x 96 pixels of noise: well over 4 KiB in every format.
    const Bytes noise = txt::noise(96 * 96 * 4, 12345);
    // DXT1 uses half a byte per pixel, so this is 4608 bytes, just above the 4096-byte limit. A
    // smaller picture would let the packed write succeed and defeat the test.
    Bytes blocks(96 * 96 / 2);
    std::copy_n(noise.begin(), blocks.size(), blocks.begin());
    writeFile(dir / "src.dds", makeDds(96, 96, 1, "DXT1", blocks));
    // Keeping is switched on for this one load, since the packed writer needs the compressed
    // blocks.
    txSetParam(TX_GL_DXT1, 1);
    txBitmap* dds = txLoad((dir / "src.dds").c_str());
    txSetParam(TX_GL_DXT1, 0);
    ASSERT_NE(dds, nullptr);
    // The source has to go because the directory listing is compared with the exact files of each
    // case.
    std::filesystem::remove(dir / "src.dds");

    struct Case {
        int filter;
        int kind; // txCreateDummy's, -1: the DDS blocks
        std::vector<std::string> files;
    };
    const Case cases[] = {
        {TX_FILTER_PNG, 0, {"x.png"}},
        {TX_FILTER_PNG, 2, {"x.png"}},
        {TX_FILTER_TGA, 2, {"x.tga"}},
        {TX_FILTER_JPEG, 0, {"x.jpg"}},
        {TX_FILTER_JPEG, 2, {"x.jpg", "x_a.jpg"}}, // colour and alpha: both kept or both new
        {TX_FILTER_PNM, 3, {"x.pgm"}},
        {TX_FILTER_FTX, -1, {"x.ftx"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.files[0] + " from kind " + std::to_string(c.kind));
        txBitmap* b = c.kind < 0 ? dds : txCreateDummy(c.kind, 96, 96);
        ASSERT_NE(b, nullptr);
        if (c.kind >= 0) {
            b->type = TX_TYPE_BGR;
            std::copy_n(noise.begin(), b->imagesize[0], b->image[0]);
        }
        // Each target starts out holding its own name as text, so the old content is known and
        // differs between the colour and the alpha file.
        for (const std::string& f : c.files)
            writeFile(dir / f, Bytes(f.begin(), f.end()));
        const std::string target = dir / c.files[0];
#ifndef _WIN32 // no file size limit to make a write fail there; the replacing below holds
        int rc = 0, code = 0;
        // The result and error code are captured inside the callback, before restoring the limit
        // or reading files can touch them.
        withFileSizeLimit(4096, [&] {
            rc = txSave(c.filter, target.c_str(), b);
            code = errGetLastError();
        });
        EXPECT_EQ(rc, -1);
        EXPECT_NE(code, 0);
        for (const std::string& f : c.files)
            EXPECT_EQ(readFile(dir / f), Bytes(f.begin(), f.end())) << f;
        // listDir returns sorted names, so the lists in the table must be sorted too: "x.jpg"
        // precedes "x_a.jpg" because '.' orders before '_'.
        EXPECT_EQ(listDir(dir.path()), c.files); // and no temporary left behind
#endif
        // Without the limit the same write replaces them.
        ASSERT_EQ(txSave(c.filter, target.c_str(), b), 0) << errGetLastError();
        for (const std::string& f : c.files) {
            // A size above the limit shows that the earlier failure was caused by the limit and
            // that the short old content is gone.
            EXPECT_GT(readFile(dir / f).size(), 4096u) << f;
            std::filesystem::remove(dir / f);
        }
        EXPECT_TRUE(listDir(dir.path()).empty());
        // The DDS bitmap is shared by the table and freed after the loop. The dummies belong to a
        // single pass.
        if (b != dds)
            txFree(&b);
    }
    txFree(&dds);
}

TEST_F(Loader, SettingsAndLifecycle)
{
    EXPECT_EQ(txSetParam(10, 1), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    EXPECT_EQ(txSetParam(TX_PARAM_ORDER, 1), 0);
    // This key turns the call into a query: it returns the current order, 1, where other keys
    // return a status.
    EXPECT_EQ(txSetParam(TX_PARAM_GET_ORDER, 0), 1);
    // Whatever a key currently holds must be accepted when written back. Key 10 is absent because
    // it was refused above.
    for (int key : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, int(TX_GL_DXT1), int(TX_GL_DXT3), int(TX_GL_DXT5)})
        EXPECT_EQ(txSetParam(key, txGetParam(key)), 0) << key;

    // txFree takes the address of the caller's pointer, so there are two null cases, a null
    // pointer behind a valid address and a null address.
    txBitmap* none = nullptr;
    EXPECT_EQ(txFree(&none), -1);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
    EXPECT_EQ(txFree(nullptr), -1);
    EXPECT_EQ(txDup(nullptr), nullptr);
    EXPECT_EQ(errGetLastError(), TX_ERR_NULL_BITMAP);
    EXPECT_EQ(txGetBits(nullptr), 0);

    struct Kind {
        int kind, bits;
    };
    for (Kind k : {Kind{0, 24}, Kind{1, 24}, Kind{2, 32}, Kind{3, 8}}) {
        txBitmap* b = txCreateDummy(k.kind, 3, 2);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->bits, k.bits);
        EXPECT_EQ(b->type, k.kind);
        EXPECT_EQ(b->subtype, k.kind);
        // For 3 x 2 pixels this gives 18, 24 and 6 bytes at 24, 32 and 8 bits. Sizes this small
        // are not raised to 64 as decoded DDS levels are.
        EXPECT_EQ(b->imagesize[0], static_cast<uint32_t>(3 * 2 * k.bits / 8));
        EXPECT_EQ(txGetBits(b), k.bits);
        EXPECT_EQ(txGetImage(b, 0), b->image[0]);
        EXPECT_EQ(txGetImageSize(b, 0), b->imagesize[0]);
        txFree(&b);
        // The caller's pointer is cleared by the call, which is what lets tests reuse one variable
        // for several loads.
        EXPECT_EQ(b, nullptr);
    }
    EXPECT_EQ(txCreateDummy(4, 3, 2), nullptr);
    EXPECT_EQ(errGetLastError(), SYS_ERR_ARGUMENT);
}

TEST_F(Loader, DupCopiesLevelZeroAndPaletteOnly)
{
    txBitmap* b = txCreateDummy(3, 2, 2);
    ASSERT_NE(b, nullptr);
    b->image[0][0] = 5;
    b->palette = static_cast<uint8_t*>(SYS_MemGet(1024, "test palette"));
    b->palette[0] = 9;
    txBitmap* d = txDup(b);
    ASSERT_NE(d, nullptr);
    EXPECT_NE(d->image[0], b->image[0]);
    EXPECT_NE(d->palette, b->palette);
    EXPECT_EQ(level0(d), level0(b));
    EXPECT_EQ(d->palette[0], 9);
    // Freeing the source before reading the copy shows that the pixels are not shared.
    txFree(&b);
    EXPECT_EQ(d->image[0][0], 5);
    txFree(&d);
}

TEST_F(Loader, SwapAndDepthConverters)
{
    txBitmap* b = txCreateDummy(0, 2, 1);
    ASSERT_NE(b, nullptr);
    const Bytes px = {1, 2, 3, 4, 5, 6};
    std::memcpy(b->image[0], px.data(), 6);
    // Swapping exchanges bytes 0 and 2 of each pixel in place, so doing it twice restores the
    // original.
    EXPECT_EQ(txSwapRB(b), 0);
    EXPECT_EQ(level0(b), (Bytes{3, 2, 1, 6, 5, 4}));
    EXPECT_EQ(txSwapRB(b), 0);
    EXPECT_EQ(level0(b), px);

    // The added alpha is 255, opaque. The buffer grows from 6 to 8 bytes, and bits changes while
    // subtype does not, so the two can disagree after this call.
    EXPECT_EQ(tx24to32(b), 0);
    EXPECT_EQ(b->bits, 32);
    EXPECT_EQ(b->subtype, 0); // unchanged
    EXPECT_EQ(level0(b), (Bytes{1, 2, 3, 255, 4, 5, 6, 255}));
    // A bitmap that is not 24 bits deep is left alone and still reported as success.
    EXPECT_EQ(tx24to32(b), 0); // not 24 bits: nothing
    EXPECT_EQ(b->imagesize[0], 8u);
    EXPECT_EQ(tx32to24(b), 0);
    EXPECT_EQ(b->bits, 24);
    EXPECT_EQ(b->subtype, TX_SUB_RGB24);
    EXPECT_EQ(level0(b), px);

    txBitmap* g = txIntensity(b, 0);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->bits, 8);
    EXPECT_EQ(g->levels, 1);
    EXPECT_EQ(level0(g), (Bytes{2, 5}));
    txFree(&g);
    g = txIntensity(b, 1);
    ASSERT_NE(g, nullptr);
    // The weights 77, 150 and 29 sum to 256, so shifting by 8 replaces a division. The pixels give
    // 464 >> 8 = 1 and 1232 >> 8 = 4, truncated.
    EXPECT_EQ(level0(g), (Bytes{static_cast<uint8_t>((77 * 1 + 150 * 2 + 29 * 3) >> 8),
                                static_cast<uint8_t>((77 * 4 + 150 * 5 + 29 * 6) >> 8)}));
    EXPECT_EQ(level0(b), px); // the source is unchanged
    // g is already 8 bits deep, so there are no channels to combine, and the result is null with
    // an error set.
    EXPECT_EQ(txIntensity(g, 0), nullptr);
    EXPECT_EQ(errGetLastError(), TX_ERR_TOO_SHALLOW);
    EXPECT_EQ(txIntensity(nullptr, 0), nullptr);
    EXPECT_EQ(errGetLastError(), TX_ERR_UNKNOWN_FORMAT);

    // The second argument picks the byte of each pixel to keep, here byte 2, giving 3 and 6. The
    // bitmap itself is converted, unlike with txIntensity, so the calls below see 8 bits.
    EXPECT_EQ(tx24to8(b, 2), 0);
    EXPECT_EQ(b->bits, 8);
    EXPECT_EQ(b->subtype, TX_SUB_GREY8);
    EXPECT_EQ(level0(b), (Bytes{3, 6}));
    EXPECT_EQ(txSwapRB(b), -1);
    EXPECT_EQ(errGetLastError(), TX_ERR_UNKNOWN_FORMAT);
    EXPECT_EQ(tx24to8(b, 0), -1);
    EXPECT_EQ(errGetLastError(), TX_ERR_TOO_SHALLOW);
    txFree(&b);
    txFree(&g);
}

// File callbacks over one buffer in memory, as a program with its own storage installs.
Bytes gMem;
int32_t memOpen(const char* name)
{
    // The comma expression records the error before yielding -1, so a failed open leaves a code
    // for the caller to read.
    return std::strcmp(name, "mem:image") == 0 ? 0 : (errSetLastError(1), -1);
}
// Hands out a new block from SYS_MemGet holding a copy, so gMem stays intact whatever happens to
// the returned memory.
void* memRead(void)
{
    void* p = SYS_MemGet(gMem.size(), "test read");
    std::memcpy(p, gMem.data(), gMem.size());
    return p;
}
int32_t memSize(void)
{
    return static_cast<int32_t>(gMem.size());
}
void memClose(void) {}
// Returns the size for the known name and -1 otherwise. The search for an alpha map, "mem:image_a"
// by the naming rule, therefore finds nothing.
int32_t memExist(const char* name)
{
    return std::strcmp(name, "mem:image") == 0 ? memSize() : -1;
}

TEST_F(Loader, CustomFileCallbacks)
{
    gMem = makeTga(3, 1, 1, 8, 0x20, {42});
    // The members are filled by position: open, read, size, close, exist.
    const txFunctions fn = {memOpen, memRead, memSize, memClose, memExist};
    txInit(&fn);
    txBitmap* b = txLoad("mem:image");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(level0(b), (Bytes{42}));
    txFree(&b);
    EXPECT_EQ(txLoad("mem:other"), nullptr);
    // Drops the table while fn is still in scope, as fn and the callbacks serve this test alone.
    txInit(nullptr);
}

TEST_F(Loader, ReadsThroughAMountedDirectory)
{
    std::filesystem::create_directories(dir / "pack/img");
    writeFile(dir / "pack/img/p.tga", makeTga(3, 1, 1, 8, 0x20, {17}));
    // A plain directory can be mounted like a pack. The name loaded next is relative to it, so
    // "img/p.tga" resolves to pack/img/p.tga in the scratch directory.
    ASSERT_EQ(SYS_FilePackOpen((dir / "pack").c_str()), 0);
    txBitmap* b = txLoad("img/p.tga");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(level0(b), (Bytes{17}));
    txFree(&b);
}

} // namespace
