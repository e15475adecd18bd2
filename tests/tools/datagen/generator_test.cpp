// Tests of the data generator: two runs give the same bytes; the frames are baseline JFIF
// JPEGs at 16:9; the DDS and packed DDS files hold what the texture loader expects; the
// soundtrack is Ogg Vorbis at 44,100 Hz stereo; a write
// cut short leaves the old file.
#include "tools/datagen/gen.h"
#include "tools/datagen/textures.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>
#include <zlib.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Tests the generator at two levels: the suite setup runs the built program twice with equal
// arguments and the fixture's tests read the resulting trees, while the texture and write tests
// call the gen functions directly. The fixture keeps its directory and both exit codes in
// function-local statics shared by its tests, so a test must not change the trees. Program and
// data are found through environment variables, with the current directory standing in for an
// unset one.
std::string env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? v : ".";
}

std::vector<uint8_t> readBytes(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// The top byte is widened to unsigned before the shift, because a promoted int of 0x80 or more
// shifted by 24 would reach the sign bit. The caller must know that o + 3 is in range.
uint32_t le32(const std::vector<uint8_t>& b, size_t o)
{
    return b[o] | (b[o + 1] << 8) | (b[o + 2] << 16) | (static_cast<uint32_t>(b[o + 3]) << 24);
}
// The cast to int16_t extends the sign: bytes FF FF give -1, not 65535.
int le16(const std::vector<uint8_t>& b, size_t o)
{
    return static_cast<int16_t>(b[o] | (b[o + 1] << 8));
}

// Keys are paths relative to root with forward slashes, so trees under different roots can be
// matched entry by entry.
std::map<std::string, std::vector<uint8_t>> tree(const fs::path& root)
{
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file())
            files[fs::relative(e.path(), root).generic_string()] = readBytes(e.path());
    return files;
}

class Generator : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        base() = fs::temp_directory_path() / ("datagen_test_" + std::to_string(::getpid()));
        fs::remove_all(base());
        for (const char* run : {"a", "b"}) {
            // The single quotes keep paths with spaces in one piece for the shell.
            std::string cmd = "'" + env("TVL_BINARY_DIR") + "/bin/datagen' --data '" + env("TVL_SOURCE_DIR") +
                              "/data' --out '" + (base() / run).string() +
                              "' --threads 2 --frames 24 --music-seconds 3 > /dev/null";
            status()[run] = std::system(cmd.c_str());
        }
    }
    static void TearDownTestSuite() { fs::remove_all(base()); }
    static fs::path& base()
    {
        static fs::path p;
        return p;
    }
    static std::map<std::string, int>& status()
    {
        static std::map<std::string, int> s;
        return s;
    }
};

TEST_F(Generator, TwoRunsGiveTheSameBytes)
{
    ASSERT_EQ(status()["a"], 0);
    ASSERT_EQ(status()["b"], 0);
    auto a = tree(base() / "a"), b = tree(base() / "b");
    ASSERT_FALSE(a.empty());
    // The loop below only looks up names of the first tree in the second, so a file that exists in
    // the second alone is noticed by this count.
    EXPECT_EQ(a.size(), b.size());
    for (const auto& [name, bytes] : a) {
        ASSERT_TRUE(b.count(name)) << name;
        EXPECT_TRUE(bytes == b[name]) << name << " differs between runs";
    }
    for (const char* n :
         {"v01.ogg", "noise.png", "ZirAdav.jpg", "glow.dds", "flare.ftx", "tvframe.jpg", "tvframe_a.jpg",
          "background.bmp", "scratches.tga", "title.ife", "Shaders/shaders_lib.fs", "Stream/1/00000039.png.jpg"})
        EXPECT_TRUE(a.count(n)) << n;
}

TEST_F(Generator, FramesAreBaselineJfifAt16By9)
{
    int frames = 0;
    for (const auto& e : fs::recursive_directory_iterator(base() / "a" / "Stream")) {
        if (!e.is_regular_file())
            continue;
        auto b = readBytes(e.path());
        SCOPED_TRACE(e.path().string());
        ASSERT_GT(b.size(), 200u);
        EXPECT_EQ(b[0], 0xFF);
        EXPECT_EQ(b[1], 0xD8);
        EXPECT_EQ(std::string(b.begin() + 6, b.begin() + 10), "JFIF");
        // Walk the markers to the frame header: SOF0 (baseline), never progressive.
        size_t o = 2;
        bool sof0 = false;
        // A segment's length counts its own two bytes but not the two of the marker, hence the
        // step of 2 + len: a segment of length 16 at offset 2 puts the next marker at 20. The
        // bound keeps b[o + 8], the last byte read for the width, inside the file.
        while (o + 9 < b.size() && b[o] == 0xFF) {
            uint8_t m = b[o + 1];
            size_t len = (b[o + 2] << 8) | b[o + 3];
            EXPECT_NE(m, 0xC2);
            if (m == 0xC0) {
                sof0 = true;
                int h = (b[o + 5] << 8) | b[o + 6], w = (b[o + 7] << 8) | b[o + 8];
                EXPECT_GE(w, 640);
                EXPECT_GE(h, 360);
                // Multiplying across avoids a rounded division: 640 * 9 and 360 * 16 are both
                // 5760.
                EXPECT_EQ(w * 9, h * 16);
                break;
            }
            o += 2 + len;
        }
        EXPECT_TRUE(sof0);
        ++frames;
    }
    EXPECT_EQ(frames, 24);
}

TEST(Textures, DdsHeaderAndLevels)
{
    gen::Rgba img{64, 32, std::vector<uint8_t>(64 * 32 * 4, 128)};
    auto b = gen::ddsBytes(img);
    ASSERT_GE(b.size(), 128u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "DDS ");
    EXPECT_EQ(le32(b, 12), 32u);
    EXPECT_EQ(le32(b, 16), 64u);
    EXPECT_EQ(le32(b, 28), 7u); // 64x32 down to 1x1
    EXPECT_EQ(std::string(b.begin() + 84, b.begin() + 88), "DXT5");
    size_t expect = 128;
    // A level is stored in 4x4 blocks of 16 bytes, rounded up, so 64x32 takes 16 * 8 * 16 = 2048
    // bytes and 2x1 still takes 16. The seven levels add up to 2768, or 2896 with the 128-byte
    // header.
    for (int w = 64, h = 32, l = 0; l < 7; ++l, w = std::max(1, w / 2), h = std::max(1, h / 2))
        expect += ((w + 3) / 4) * ((h + 3) / 4) * 16;
    EXPECT_EQ(b.size(), expect);
}

TEST(Textures, PackedDdsLevelsUnpackToTheDdsBlocks)
{
    // A picture with structure, so some levels compress and the smallest stay raw.
    gen::Rgba img{128, 64, std::vector<uint8_t>(128 * 64 * 4)};
    // i / 4 is the pixel and its remainder by 128 the column, so the left half is 30 and the right
    // half 220 in all four channels.
    for (size_t i = 0; i < img.p.size(); ++i)
        img.p[i] = static_cast<uint8_t>((i / 4) % 128 < 64 ? 30 : 220);
    auto dds = gen::ddsBytes(img), ftx = gen::ftxBytes(img);
    EXPECT_EQ(std::string(ftx.begin(), ftx.begin() + 4), "FTX ");
    EXPECT_EQ(le16(ftx, 4), 128);
    EXPECT_EQ(le16(ftx, 6), 64);
    EXPECT_EQ(std::string(ftx.begin() + 8, ftx.begin() + 12), "DXT5");
    const int levels = le16(ftx, 12);
    EXPECT_EQ(levels, 8);
    // The first level follows 4 + 2 + 2 + 4 + 2 = 14 header bytes in the packed file, and 128 in
    // the DDS file.
    size_t o = 14, d = 128;
    bool packed = false, raw = false;
    for (int l = 0, w = 128, h = 64; l < levels; ++l, w = std::max(1, w / 2), h = std::max(1, h / 2)) {
        const size_t size = ((w + 3) / 4) * ((h + 3) / 4) * 16;
        ASSERT_LE(o + 4, ftx.size());
        int32_t len = static_cast<int32_t>(le32(ftx, o));
        o += 4;
        std::vector<uint8_t> level;
        // The sign of the length tells the form. Zero or less means -len raw bytes; a positive
        // length covers 12 bytes of unpacked size, packed size and checksum, then the zlib data.
        // The checksum is taken over the packed bytes.
        if (len <= 0) {
            raw = true;
            ASSERT_LE(o + static_cast<size_t>(-len), ftx.size());
            level.assign(ftx.begin() + o, ftx.begin() + o - len);
            o += -len;
        } else {
            packed = true;
            ASSERT_LE(o + len, ftx.size());
            uint32_t usize = le32(ftx, o), csize = le32(ftx, o + 4), crc = le32(ftx, o + 8);
            ASSERT_EQ(csize + 12, static_cast<uint32_t>(len));
            EXPECT_EQ(crc, crc32(0, ftx.data() + o + 12, csize));
            level.resize(usize);
            uLongf out = usize;
            ASSERT_EQ(uncompress(level.data(), &out, ftx.data() + o + 12, csize), Z_OK);
            EXPECT_EQ(out, usize);
            o += len;
        }
        ASSERT_EQ(level.size(), size) << "level " << l;
        EXPECT_TRUE(std::equal(level.begin(), level.end(), dds.begin() + d)) << "level " << l;
        d += size;
    }
    // The levels must use up the file exactly, with no bytes left over.
    EXPECT_EQ(o, ftx.size());
    EXPECT_TRUE(packed);
    EXPECT_TRUE(raw);
}

TEST_F(Generator, SoundtrackIsOggVorbisStereo44100)
{
    const std::string path = (base() / "a" / "v01.ogg").string();
    OggVorbis_File vf;
    ASSERT_EQ(ov_fopen(path.c_str(), &vf), 0);
    vorbis_info* vi = ov_info(&vf, -1);
    EXPECT_EQ(vi->channels, 2);
    EXPECT_EQ(vi->rate, 44100);
    EXPECT_NEAR(ov_time_total(&vf, -1), 3.0, 0.01);
    float peak = 0;
    double energy = 0;
    long samples = 0;
    for (;;) {
        float** pcm;
        int section;
        long n = ov_read_float(&vf, &pcm, 4096, &section);
        // The count is per channel; zero means the end of the stream and a negative value an
        // error, and both end the loop.
        if (n <= 0)
            break;
        for (int c = 0; c < 2; ++c)
            for (long i = 0; i < n; ++i) {
                peak = std::max(peak, std::fabs(pcm[c][i]));
                energy += pcm[c][i] * pcm[c][i];
            }
        samples += n;
    }
    ov_clear(&vf);
    EXPECT_LT(peak, 0.891f);                         // below -1 dBFS
    EXPECT_GT(energy / std::max(1L, samples), 1e-4); // not silence
}

} // namespace

// A write cut short (here by the file-size limit) leaves the old file as it was and no
// partial one under the real name: a watching demo or a later pack never takes it.
TEST(WriteFile, AWriteCutShortKeepsTheOldFile)
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("datagen_write_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "Shaders" / "shaders_lib.fs").string();
    ASSERT_TRUE(gen::writeFile(path, std::vector<uint8_t>(100, 'a')));
    // The file-size limit cannot be raised again by an ordinary process, so it is set in a child
    // and the test process keeps its own.
    const pid_t child = fork();
    if (child == 0) {
        // By default this signal kills the process; ignored, it lets the write fail with an error
        // that writeFile can return.
        signal(SIGXFSZ, SIG_IGN);
        // 4096 bytes lie between the old file's 100 and the new one's 100000, so the write starts
        // and then fails partway.
        rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(gen::writeFile(path, std::vector<uint8_t>(100000, 'b')) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << "the cut write was reported as done";
    std::ifstream in(path, std::ios::binary);
    const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(kept == std::string(100, 'a')) << "left " << kept.size() << " bytes under the real name";
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    std::filesystem::remove_all(dir);
}
