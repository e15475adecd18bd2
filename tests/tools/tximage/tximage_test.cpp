// The tximage tool run as a program: conversions read back with libpng, libjpeg and by
// hand must show the colours of the input, whatever reader produced them.
#include <algorithm>
#include <csignal>
#include <filesystem>

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "tests/support/run_tool.h"
#include "tests/support/tx_fixtures.h"

using namespace txt;

namespace {

// The tool is looked for under TVL_BINARY_DIR, or under the working directory when that variable
// is not set, so run by hand without it the tests must start from the build directory.
std::string tool()
{
    const char* bin = std::getenv("TVL_BINARY_DIR");
#ifdef _WIN32
    return std::string(bin ? bin : ".") + "/bin/tximage.exe";
#else
    return std::string(bin ? bin : ".") + "/bin/tximage";
#endif
}

// The result of one run. `out` holds standard output and standard error together, so a test can
// look for a message without knowing which stream it went to.
struct ToolRun {
    int code;
    std::string out;
};

// Runs the tool to its end and collects its exit code and text. `args` is one string cut at
// spaces, so an argument that itself contains a space cannot be passed.
ToolRun run(const std::string& args)
{
#ifdef _WIN32
    // the arguments split at spaces, as the shell does with these (no path has one)
    std::vector<std::string> argv;
    for (size_t at = 0; at < args.size();) {
        // After the last word find returns npos, the largest size_t, and min turns it into the
        // string's length. For "info a" the words end at 4 and 6, `at` becomes 5 and then 7, and
        // the loop stops.
        const size_t end = std::min(args.find(' ', at), args.size());
        // Skips the empty pieces that leading or doubled spaces give; an empty `args` leaves argv
        // empty, which is how the call without a command is tested.
        if (end > at)
            argv.push_back(args.substr(at, end - at));
        at = end + 1;
    }
    const std::string out = std::filesystem::temp_directory_path().generic_string() + "/tximage_test.out",
                      err = out + ".err";
    ToolRun r{tvltest::runTool(tool(), argv, ".", out, err), {}};
    const Bytes o = readFile(out), e = readFile(err);
    r.out.assign(o.begin(), o.end());
    r.out.append(e.begin(), e.end());
    std::remove(out.c_str());
    std::remove(err.c_str());
    return r;
#else
    const std::string cmd = tool() + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ToolRun r{-1, {}};
    if (!p)
        return r;
    char buf[4096];
    size_t n;
    // Reads to end of file before pclose: the tool would block on a full pipe if nobody emptied
    // it.
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        r.out.append(buf, n);
    const int st = pclose(p);
    // pclose gives a wait status, not an exit code, so the code has to be taken out of it. A run
    // that did not exit normally counts as -1, which no test accepts.
    r.code = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
#endif
}

// RGBA pixels of a PNG as another program sees them.
Bytes pngRgba(const std::string& path, int* w, int* h)
{
    Bytes file = readFile(path);
#ifdef _WIN32
    return tvltest::decodeImage(file, 4, w, h);
#else
    png_image img{};
    // libpng's simplified reader refuses an image structure whose version field is not set before
    // the first call.
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&img, file.data(), file.size()))
        return {};
    // The first call fills in the file's own format; replacing it here makes libpng convert while
    // reading, with alpha 255 where the file has none. It must come before PNG_IMAGE_SIZE, which
    // depends on it: 2 x 2 in RGBA is 16 bytes.
    img.format = PNG_FORMAT_RGBA;
    Bytes out(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, out.data(), 0, nullptr))
        return {};
    *w = static_cast<int>(img.width);
    *h = static_cast<int>(img.height);
    return out;
#endif
}

// Decodes a JPEG to packed rows of three bytes a pixel, top row first, and gives its size through
// `w` and `h`.
Bytes jpegRgb(const std::string& path, int* w, int* h)
{
    Bytes file = readFile(path);
#ifdef _WIN32
    return tvltest::decodeImage(file, 3, w, h);
#else
    jpeg_decompress_struct c;
    jpeg_error_mgr e;
    // The error handler has to be in place before jpeg_create_decompress, which already reports
    // through it.
    c.err = jpeg_std_error(&e);
    jpeg_create_decompress(&c);
    jpeg_mem_src(&c, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&c, TRUE);
    // Set after the header, which chooses a default output space, and before decompression starts,
    // which fixes it. A grey file then also comes out as three equal bytes a pixel.
    c.out_color_space = JCS_RGB;
    jpeg_start_decompress(&c);
    *w = static_cast<int>(c.output_width);
    *h = static_cast<int>(c.output_height);
    Bytes out(static_cast<size_t>(*w) * static_cast<size_t>(*h) * 3);
    while (c.output_scanline < c.output_height) {
        // libjpeg advances output_scanline by the rows it has delivered, so it serves as both loop
        // counter and row offset: in a picture 16 wide, row 2 starts at byte 2 * 16 * 3 = 96.
        JSAMPROW row = out.data() + c.output_scanline * static_cast<size_t>(*w) * 3;
        jpeg_read_scanlines(&c, &row, 1);
    }
    jpeg_finish_decompress(&c);
    jpeg_destroy_decompress(&c);
    return out;
#endif
}

// The picture every input below holds: 2 x 2, top row red and green, bottom row blue
// and a grey, as red-green-blue-alpha.
const Bytes kRgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 90, 90, 90, 255};

// Drops the alpha and, with `bgr`, swaps red and blue: the pixel 255, 0, 0, 255 becomes 0, 0, 255.
// The input must be whole pixels of four bytes.
Bytes rgbOf(const Bytes& rgba, bool bgr)
{
    Bytes out;
    for (size_t i = 0; i < rgba.size(); i += 4) {
        if (bgr)
            out.insert(out.end(), {rgba[i + 2], rgba[i + 1], rgba[i]});
        else
            out.insert(out.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
    }
    return out;
}

class Tximage : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so each has its own ScratchDir and the
    // same file names can be used again.
    ScratchDir dir;
    std::string p(const std::string& n) { return dir / n; }
};

// Writes the same picture through each input format and expects the identical RGBA bytes from all
// of them. Sources without alpha must therefore come out fully opaque.
TEST_F(Tximage, EveryReaderConvertsToPngWithItsColours)
{
    const Bytes bgr = rgbOf(kRgba, true), rgb = rgbOf(kRgba, false);
    writeFile(p("in.bmp"), makeBmp(2, 2, 24, bgr));
    // Descriptor 0x00 puts a TGA's origin at the bottom left, so the bottom row goes first: bytes
    // 6 to 11 (blue, grey), then 0 to 5 (red, green). The colour-mapped file below has 0x20,
    // top-left, and keeps the order.
    Bytes buBgr(bgr.begin() + 6, bgr.end());
    buBgr.insert(buBgr.end(), bgr.begin(), bgr.begin() + 6);
    writeFile(p("in.tga"), makeTga(2, 2, 2, 24, 0x00, buBgr));
    // The map has 256 entries of blue, green, red; only the first four are filled, and the pixels
    // use just these.
    Bytes map(256 * 3, 0), idx = {0, 1, 2, 3};
    for (int i = 0; i < 4; i++)
        for (int c = 0; c < 3; c++)
            map[static_cast<size_t>(i) * 3 + static_cast<size_t>(c)] =
                bgr[static_cast<size_t>(i) * 3 + static_cast<size_t>(c)];
    writeFile(p("map.tga"), makeTga(1, 2, 2, 8, 0x20, idx, map, 256));
    writeFile(p("in.png"), makePng(2, 2, PNG_COLOR_TYPE_RGB, 8, rgb));
    writeFile(p("a.png"), makePng(2, 2, PNG_COLOR_TYPE_RGB_ALPHA, 8, kRgba));
    // 16-bit PNG samples are stored high byte first, so 255 becomes 0xFF7F and 0 becomes 0x007F.
    // The low byte is there to show that it does not disturb the 8-bit result.
    Bytes rgb16;
    for (uint8_t v : rgb)
        rgb16.insert(rgb16.end(), {v, 0x7F});
    writeFile(p("deep.png"), makePng(2, 2, PNG_COLOR_TYPE_RGB, 16, rgb16));
    std::vector<png_color> plte = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {90, 90, 90}};
    writeFile(p("pal.png"), makePng(2, 2, PNG_COLOR_TYPE_PALETTE, 8, idx, plte));
    // Two bits a pixel, leftmost pixel in the highest bits, each row starting on a new byte: 0x10
    // is 00 01, indexes 0 and 1, and 0xB0 is 10 11, indexes 2 and 3.
    writeFile(p("pal2.png"), makePng(2, 2, PNG_COLOR_TYPE_PALETTE, 2, {0x10, 0xB0}, plte));
    Bytes ppm;
    putStr(ppm, "P6\n2 2\n255\n");
    ppm.insert(ppm.end(), rgb.begin(), rgb.end());
    writeFile(p("in.ppm"), ppm);
    writeFile(p("in.dcm"), makeDicom(2, 2, 3, rgb));
    // BMP palette entries take four bytes, blue, green, red and a zero; the resize fills the table
    // up to 256 entries, 1024 bytes.
    Bytes palBmp;
    for (int i = 0; i < 4; i++)
        palBmp.insert(palBmp.end(), {bgr[static_cast<size_t>(i) * 3], bgr[static_cast<size_t>(i) * 3 + 1],
                                     bgr[static_cast<size_t>(i) * 3 + 2], 0});
    palBmp.resize(1024, 0);
    writeFile(p("pal.bmp"), makeBmp(2, 2, 8, idx, palBmp));

    for (const char* in : {"in.bmp", "in.tga", "map.tga", "in.png", "a.png", "deep.png", "pal.png", "pal2.png",
                           "in.ppm", "in.dcm", "pal.bmp"}) {
        const ToolRun c = run("convert " + p(in) + " " + p("out.png"));
        // All inputs share one output file, so a failed run ends the test here before an earlier
        // input's output could be compared.
        ASSERT_EQ(c.code, 0) << in << ": " << c.out;
        int w = 0, h = 0;
        const Bytes got = pngRgba(p("out.png"), &w, &h);
        EXPECT_EQ(w, 2) << in;
        EXPECT_EQ(h, 2) << in;
        EXPECT_EQ(got, kRgba) << in;
    }
}

// Images as other programs write them: PNG transparency from a tRNS chunk (palette
// alphas, a 16-bit colour key) reaches the output, and a run-length BMP converts.
TEST_F(Tximage, OtherProgramsTransparencyAndRunLengthBmp)
{
    const std::vector<png_color> plte = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {90, 90, 90}};
    // One alpha fewer than the palette has colours: PNG treats entries beyond the tRNS chunk as
    // opaque, so the grey must keep 255.
    const std::vector<png_byte> alphas = {255, 0, 128};
    writeFile(p("trns.png"),
              makePng(2, 2, PNG_COLOR_TYPE_PALETTE, 8, {0, 1, 2, 3}, plte,
                      [&](png_structp png, png_infop info) { png_set_tRNS(png, info, alphas.data(), 3, nullptr); }));
    Bytes rgb16;
    for (uint8_t v : rgbOf(kRgba, false))
        rgb16.insert(rgb16.end(), {v, 0x7F});
    // The colour key is compared with the full 16-bit samples, so it has to be the blue pixel
    // exactly as stored above, low bytes included.
    writeFile(p("key16.png"), makePng(2, 2, PNG_COLOR_TYPE_RGB, 16, rgb16, {}, [](png_structp png, png_infop info) {
                  png_color_16 blue{0, 0x007F, 0x007F, 0xFF7F, 0};
                  png_set_tRNS(png, info, nullptr, 0, &blue);
              }));
    Bytes pal;
    for (const png_color& c : plte)
        pal.insert(pal.end(), {c.blue, c.green, c.red, 0});
    // Runs of one index each: bottom row blue and grey, top row red and green.
    writeFile(p("rle.bmp"), makeBmpWith(2, 2, 8, 1, {1, 2, 1, 3, 0, 0, 1, 0, 1, 1, 0, 1}, pal));

    // The alpha of pixel n is byte 4n + 3, so 7 belongs to the green pixel and 11 to the blue one.
    Bytes palAlpha = kRgba, keyAlpha = kRgba;
    palAlpha[7] = 0;
    palAlpha[11] = 128;
    keyAlpha[11] = 0;
    const struct {
        const char* in;
        Bytes want;
    } cases[] = {{"trns.png", palAlpha}, {"key16.png", keyAlpha}, {"rle.bmp", kRgba}};
    for (const auto& c : cases) {
        const ToolRun r = run("convert " + p(c.in) + " " + p("out.png"));
        ASSERT_EQ(r.code, 0) << c.in << ": " << r.out;
        int w = 0, h = 0;
        EXPECT_EQ(pngRgba(p("out.png"), &w, &h), c.want) << c.in;
    }
    // A format without alpha says what it leaves out.
    const ToolRun r = run("convert " + p("trns.png") + " " + p("out.ppm"));
    // Losing the alpha is only a notice: the conversion still succeeds.
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("PNM has no alpha channel; it is left out"), std::string::npos) << r.out;
}

TEST_F(Tximage, WritesEveryOutputFormatWithItsColours)
{
    writeFile(p("in.png"), makePng(2, 2, PNG_COLOR_TYPE_RGB, 8, rgbOf(kRgba, false)));
    ASSERT_EQ(run("convert " + p("in.png") + " " + p("o.tga")).code, 0);
    const Bytes tga = readFile(p("o.tga"));
    // 18 bytes of TGA header, 45 more before the pixels, and 2 x 2 pixels of three bytes. The
    // exact size also shows that no alpha was written.
    ASSERT_EQ(tga.size(), 18u + 45 + 12);
    EXPECT_EQ(Bytes(tga.end() - 12, tga.end()), rgbOf(kRgba, true)); // TGA: blue first, top-left origin
    EXPECT_EQ(tga[17], 0x20);

    ASSERT_EQ(run("convert " + p("in.png") + " " + p("o.ppm")).code, 0);
    const Bytes ppm = readFile(p("o.ppm"));
    // Compared from the end, so the length of the text header does not matter.
    EXPECT_EQ(Bytes(ppm.end() - 12, ppm.end()), rgbOf(kRgba, false));

    // JPEG: a flat picture, so the colour survives the compression closely.
    writeFile(p("flat.png"), makePng(16, 16, PNG_COLOR_TYPE_RGB, 8, flat(16, 16, {200, 60, 20})));
    ASSERT_EQ(run("convert " + p("flat.png") + " " + p("o.jpg") + " --quality 95").code, 0);
    int w = 0, h = 0;
    const Bytes j = jpegRgb(p("o.jpg"), &w, &h);
    ASSERT_EQ(j.size(), 16u * 16 * 3);
    for (size_t i = 0; i < j.size(); i += 3) {
        EXPECT_NEAR(j[i], 200, 4);
        EXPECT_NEAR(j[i + 1], 60, 4);
        EXPECT_NEAR(j[i + 2], 20, 4);
    }
}

TEST_F(Tximage, JpegWithAlphaWritesTheAlphaFile)
{
    Bytes rgba = flat(8, 8, {10, 200, 30, 128});
    writeFile(p("a.png"), makePng(8, 8, PNG_COLOR_TYPE_RGB_ALPHA, 8, rgba));
    ASSERT_EQ(run("convert " + p("a.png") + " " + p("x.jpg") + " --quality 100").code, 0);
    int w = 0, h = 0;
    const Bytes colour = jpegRgb(p("x.jpg"), &w, &h);
    ASSERT_EQ(colour.size(), 8u * 8 * 3);
    EXPECT_NEAR(colour[0], 10, 4);
    EXPECT_NEAR(colour[1], 200, 4);
    EXPECT_NEAR(colour[2], 30, 4);
    // The alpha goes to a second JPEG, named after the output with "_a" before the extension. The
    // picture is flat, so its first pixel is enough.
    const Bytes alpha = jpegRgb(p("x_a.jpg"), &w, &h);
    ASSERT_FALSE(alpha.empty());
    EXPECT_NEAR(alpha[0], 128, 2);
    // Given only the colour file, the tool has to find the alpha file beside it: 24 bits of colour
    // and 8 of alpha make the 32 it reports.
    const ToolRun info = run("info " + p("x.jpg"));
    EXPECT_EQ(info.code, 0);
    EXPECT_NE(info.out.find("alpha map: merged"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("JPEG format (JPG)"), std::string::npos);
    EXPECT_NE(info.out.find("bits:      32"), std::string::npos);
}

TEST_F(Tximage, FlipHalfAndPack)
{
    Bytes g(4 * 4);
    // Rows are four pixels wide, so indexes 0 to 7 are the top two rows.
    for (size_t i = 0; i < g.size(); i++)
        g[i] = static_cast<uint8_t>(i < 8 ? 10 : 200); // top half dark
    std::filesystem::create_directories(p("pack/sub"));
    writeFile(p("pack/sub/g.png"), makePng(4, 4, PNG_COLOR_TYPE_GRAY, 8, g));
    // Here --pack names a directory and the input is given relative to it. Halving makes 2 x 2 out
    // of 4 x 4, each result pixel from an area of one value, so 10 and 200 survive exactly and the
    // flip puts 200 on top.
    ASSERT_EQ(run("convert sub/g.png " + p("o.pgm") + " --flip --half --pack " + p("pack")).code, 0);
    const Bytes pgm = readFile(p("o.pgm"));
    const std::string head = "P5\n# Created by Tarvolin's PNM output filter\n2 2\n255\n";
    ASSERT_EQ(pgm.size(), head.size() + 4);
    EXPECT_EQ(std::string(pgm.begin(), pgm.begin() + static_cast<long>(head.size())), head);
    EXPECT_EQ(Bytes(pgm.end() - 4, pgm.end()), (Bytes{200, 200, 10, 10}));
}

TEST_F(Tximage, ReadsFromAPackArchive)
{
    const char* bin = std::getenv("TVL_BINARY_DIR");
#ifdef _WIN32
    const std::string tvlpack = std::string(bin ? bin : ".") + "/bin/tvlpack.exe";
#else
    const std::string tvlpack = std::string(bin ? bin : ".") + "/bin/tvlpack";
#endif
    if (!std::filesystem::exists(tvlpack))
        GTEST_SKIP() << "tvlpack not built";
    std::filesystem::create_directories(p("tree/img"));
    writeFile(p("tree/img/frame.bmp"), makeBmp(2, 2, 24, rgbOf(kRgba, true)));
#ifdef _WIN32
    ASSERT_EQ(tvltest::runTool(tvlpack, {"create", p("p.dat"), p("tree")}, ".", p("pack.out"), p("pack.err")), 0);
#else
    ASSERT_EQ(std::system((tvlpack + " create " + p("p.dat") + " " + p("tree") + " >/dev/null").c_str()), 0);
#endif
    // The archive was made from `tree`, so the name inside it starts below that directory.
    const ToolRun r = run("convert img/frame.bmp " + p("o.png") + " --pack " + p("p.dat"));
    ASSERT_EQ(r.code, 0) << r.out;
    int w = 0, h = 0;
    EXPECT_EQ(pngRgba(p("o.png"), &w, &h), kRgba);
    EXPECT_EQ(run("convert img/frame.bmp " + p("o.png") + " --pack " + p("nothing.dat")).code, 1);
}

TEST_F(Tximage, DdsToFtxStaysCompressedAndToPngIsDecoded)
{
    // One DXT1 block, red to blue; a 4 x 4 level plus its 2 x 2 and 1 x 1 levels.
    Bytes chain;
    // DXT1 stores blocks of 4 x 4 pixels in 8 bytes, and the 2 x 2 and 1 x 1 levels still take a
    // whole block each: 24 bytes in all.
    for (int l = 0; l < 3; l++) {
        put16(chain, 0xF800);
        put16(chain, 0x001F);
        // Two index bits a pixel: all zero selects the first colour, 0x55555555 the second. Level
        // 0 is thus all red and the smaller ones all blue, so a mix-up of levels would show.
        put32(chain, 0x55555555u * static_cast<uint32_t>(l == 0 ? 0 : 1));
    }
    writeFile(p("t.dds"), makeDds(4, 4, 3, "DXT1", chain));
    ASSERT_EQ(run("convert " + p("t.dds") + " " + p("t.ftx")).code, 0);
    resetLoader();
    txSetParam(TX_GL_DXT1, 1);
    txBitmap* b = txLoad(p("t.ftx").c_str());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->type, TX_TYPE_S3TC);
    EXPECT_EQ(b->levels, 3);
    // The first 8 bytes come back unchanged, which shows that the block was copied and not decoded
    // and compressed again.
    EXPECT_EQ(level0(b), Bytes(chain.begin(), chain.begin() + 8));
    txFree(&b);
    resetLoader();

    ASSERT_EQ(run("convert " + p("t.dds") + " " + p("t.png")).code, 0);
    int w = 0, h = 0;
    const Bytes got = pngRgba(p("t.png"), &w, &h);
    ASSERT_EQ(w, 4);
    ASSERT_EQ(got.size(), 64u);
    // Red in 5:6:5 has five bits, and the full value 31 is expected as 31 * 8 = 248, not widened
    // to 255.
    EXPECT_EQ(Bytes(got.begin(), got.begin() + 4), (Bytes{248, 0, 0, 255}));
}

#ifndef _WIN32
// Runs the tool with every write past `limit` bytes of a file failing (EFBIG, as on a
// full disk); its exit code, or -1.
int runWithFileSizeLimit(const std::vector<std::string>& args, rlim_t limit)
{
    const pid_t pid = fork();
    if (pid == 0) {
        // By default SIGXFSZ would kill the tool at the limit. An ignored signal stays ignored
        // across execv, so the write returns an error the tool can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit lim{};
        getrlimit(RLIMIT_FSIZE, &lim);
        // Only the soft limit is lowered, the hard one stays as read; the limit applies to this
        // child and carries over to the tool.
        lim.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &lim);
        const std::string bin = tool();
        std::vector<char*> argv{const_cast<char*>(bin.c_str())};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(bin.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and buffered output that
        // the child copied from the test program.
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
#endif

TEST_F(Tximage, FailedConvertLeavesTheOutputAsItWas)
{
    // 64 x 64 of noise: its PNG is well over the 4 KiB a file may grow to below.
    const Bytes rgb = txt::noise(64 * 64 * 3, 99);
    writeFile(p("in.png"), makePng(64, 64, PNG_COLOR_TYPE_RGB, 8, rgb));
    const Bytes old = makePng(2, 2, PNG_COLOR_TYPE_RGB_ALPHA, 8, kRgba);
    writeFile(p("out.png"), old);
#ifndef _WIN32 // no file size limit to make the write fail there; the replacing below holds
    EXPECT_EQ(runWithFileSizeLimit({"convert", p("in.png"), p("out.png")}, 4096), 1);
    EXPECT_EQ(readFile(p("out.png")), old);
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        names.push_back(e.path().filename().string());
    // directory_iterator promises no order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"in.png", "out.png"})); // no temporary behind
#endif
    // Without the limit the output is replaced.
    EXPECT_EQ(run("convert " + p("in.png") + " " + p("out.png")).code, 0);
    int w = 0, h = 0;
    EXPECT_EQ(pngRgba(p("out.png"), &w, &h).size(), 64u * 64u * 4u);
}

// Exit code 2 stands for a command line the tool does not accept, 1 for a conversion or query that
// failed. The files named in the first group do not exist, so getting 2 there shows that the
// arguments are judged first.
TEST_F(Tximage, UsageAndFailures)
{
    EXPECT_EQ(run("--help").code, 0);
    EXPECT_NE(run("--help").out.find("tximage convert IN OUT"), std::string::npos);
    EXPECT_EQ(run("").code, 2);
    EXPECT_EQ(run("frobnicate").code, 2);
    EXPECT_EQ(run("info").code, 2);
    EXPECT_EQ(run("convert onlyone").code, 2);
    EXPECT_EQ(run("convert a.png b.bmp").code, 2);
    EXPECT_EQ(run("convert a.png b.png --quality 101").code, 2);
    EXPECT_EQ(run("convert a.png b.png --half --quarter").code, 2);
    EXPECT_EQ(run("convert a.png b.png --bogus").code, 2);

    ToolRun r = run("convert " + p("missing.png") + " " + p("o.png"));
    EXPECT_EQ(r.code, 1);
    // The space after the 1 matters: without it the text would also match error 1000, which is
    // expected below for a file that exists but is no PNG.
    EXPECT_NE(r.out.find("loader error 1 "), std::string::npos) << r.out;
    writeFile(p("junk.png"), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    r = run("convert " + p("junk.png") + " " + p("o.png"));
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("loader error 1000"), std::string::npos) << r.out;
    r = run("info " + p("junk.png"));
    EXPECT_EQ(r.code, 1);
}

} // namespace
