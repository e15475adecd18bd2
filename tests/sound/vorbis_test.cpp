/* vorbis_test.cpp - the Vorbis stream layer over the file layer: the same PCM from a disk
 * file, a plain pack entry and a compressed pack entry as from a direct vorbisfile
 * decode; positions, seeks, the log lines, and bad input.
 */
#include "base/sys_file.h"
#include "base/sys_log.h"
#include "base/sys_mem.h"
#include "base/sys_thread.h"
#include "sound/fss.h"

#include "sound_fixture.h"
#include "tests/support/tracked_memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

using namespace sndtest;

namespace {

SoundFolder folder;
const std::string& dir = folder.dir;
const std::string& logPath = folder.logPath;

class VorbisEnvironment : public ::testing::Environment {
public:
    void SetUp() override { startSoundFolder(folder, "sound_vorbis"); }
    void TearDown() override { stopSoundFolder(); }
};
const auto* const environment = ::testing::AddGlobalTestEnvironment(new VorbisEnvironment);

constexpr long kRate = 44100;
constexpr long kFrames = 2 * kRate + 123; /* 2 s and a bit: not a whole number of blocks */

/* One stereo sweep, on disk, as a plain pack entry and as a compressed one. */
struct Sources {
    std::string disk;
    std::string plainEntry = "music/plain.ogg";
    std::string packedEntry = "music/packed.ogg";
    Pcm reference;
};

const Sources& sources()
{
    static Sources s = [] {
        Sources made;
        made.disk = dir + "/sweep.ogg";
        Bytes ogg = encodeOgg(2, kRate, kFrames, sweep(kRate, kFrames));
        writeFile(made.disk, ogg);
        writePack(dir + "/music.pack", {{made.plainEntry, ogg, false, false}, {made.packedEntry, ogg, true, false}});
        EXPECT_EQ(SYS_FilePackOpen((dir + "/music.pack").c_str()), 0);
        made.reference = decodeOgg(made.disk);
        return made;
    }();
    return s;
}

std::vector<int16_t> readAll(Vorbis_t* stream, long block)
{
    std::vector<int16_t> out;
    std::vector<char> buffer(block);
    for (;;) {
        long got = VorbisRead(stream, buffer.data(), block);
        if (got <= 0)
            break;
        const size_t at = out.size();
        out.resize(at + got / 2);
        std::memcpy(out.data() + at, buffer.data(), got);
    }
    return out;
}

class VorbisSources : public ::testing::TestWithParam<int> {
protected:
    std::string name() const
    {
        const Sources& s = sources();
        return GetParam() == 0 ? s.disk : GetParam() == 1 ? s.plainEntry : s.packedEntry;
    }
};

TEST_P(VorbisSources, DecodesTheSamePcmAsVorbisfile)
{
    const Pcm& ref = sources().reference;
    ASSERT_EQ(ref.frames(), kFrames);
    Vorbis_t* stream = VorbisOpen(name().c_str());
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->channels, 2);
    EXPECT_EQ(stream->rate, kRate);
    EXPECT_EQ(stream->length, kFrames * 4);
    EXPECT_EQ(VorbisSize(stream), kFrames * 4);
    EXPECT_EQ(VorbisTell(stream), 0);

    std::vector<int16_t> pcm = readAll(stream, FSS_MUSIC_BUFFER_SIZE);
    EXPECT_TRUE(pcm == ref.samples);
    EXPECT_EQ(VorbisTell(stream), kFrames * 4);
    EXPECT_EQ(VorbisRead(stream, pcm.data(), 4096), 0);
    EXPECT_EQ(VorbisClose(stream), 0);
}

TEST_P(VorbisSources, SeeksByBytesAndByTime)
{
    const Pcm& ref = sources().reference;
    Vorbis_t* stream = VorbisOpen(name().c_str());
    ASSERT_NE(stream, nullptr);
    struct Case {
        bool time;
        long where; /* bytes, or ms */
        long frame; /* where the next read starts */
    } cases[] = {
        {false, 40000 * 4, 40000}, {false, 4, 1}, {true, 1500, kRate * 3 / 2}, {false, 0, 0}, {true, 250, kRate / 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        ASSERT_EQ(c.time ? VorbisTimeSeek(stream, c.where) : VorbisSeek(stream, c.where), 0);
        EXPECT_EQ(VorbisTell(stream), c.frame * 4);
        EXPECT_NEAR(VorbisTimeTell(stream), static_cast<double>(c.frame) / kRate, 1e-6);
        int16_t block[2048];
        long got = VorbisRead(stream, block, sizeof block);
        ASSERT_GT(got, 0);
        EXPECT_EQ(0, std::memcmp(block, ref.samples.data() + c.frame * 2, got));
    }
    /* beyond the end: refused, the position stays where it was */
    long before = VorbisTell(stream);
    EXPECT_EQ(VorbisSeek(stream, (kFrames + 10) * 4), -1);
    EXPECT_EQ(VorbisTell(stream), before);
    VorbisClose(stream);
}

TEST_P(VorbisSources, DecodesAllAtOnce)
{
    const Pcm& ref = sources().reference;
    Vorbis_t* stream = VorbisOpen(name().c_str());
    ASSERT_NE(stream, nullptr);
    long bytes = 0;
    void* all = VorbisDecodeAll(stream, &bytes);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(bytes, kFrames * 4);
    EXPECT_EQ(SYS_MemSize(all), kFrames * 4);
    EXPECT_EQ(0, std::memcmp(all, ref.samples.data(), ref.samples.size() * 2));
    SYS_MemFree(&all);
    VorbisClose(stream);
}

INSTANTIATE_TEST_SUITE_P(DiskPlainAndPacked, VorbisSources, ::testing::Values(0, 1, 2));

TEST(Vorbis, LogsTheStream)
{
    sources();
    const long mark = fileLength(logPath);
    Vorbis_t* stream = VorbisOpen(sources().plainEntry.c_str());
    ASSERT_NE(stream, nullptr);
    VorbisClose(stream);
    const std::string expected = "[vorbis] stream: music/plain.ogg\n"
                                 "[vorbis]  - channels: 2\n"
                                 "[vorbis]  - rate: 44100Hz\n"
                                 "[vorbis]  - size: " +
                                 std::to_string(kFrames * 4) + " bytes\n";
    EXPECT_NE(fileTail(logPath, mark).find(expected), std::string::npos) << fileTail(logPath, mark);
}

TEST(Vorbis, RefusesBadInput)
{
    const Sources& s = sources();
    Bytes ogg = readFile(s.disk);
    Bytes text(600, 'x');
    Bytes headOnly(ogg.begin(), ogg.begin() + 200);
    writeFile(dir + "/text.ogg", text);
    writeFile(dir + "/empty.ogg", {});
    writeFile(dir + "/head.ogg", headOnly);
    writePack(dir + "/bad.pack", {{"bad/damaged.ogg", ogg, true, true},
                                  {"bad/text.ogg", text, false, false},
                                  {"bad/empty.ogg", {}, false, false},
                                  {"bad/head.ogg", headOnly, true, false}});
    ASSERT_EQ(SYS_FilePackOpen((dir + "/bad.pack").c_str()), 0);

    const std::string names[] = {dir + "/text.ogg", dir + "/empty.ogg", dir + "/head.ogg", dir + "/missing.ogg",
                                 "bad/damaged.ogg", "bad/text.ogg",     "bad/empty.ogg",   "bad/head.ogg"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(VorbisOpen(name.c_str()), nullptr);
        EXPECT_EQ(errGetLastError(), 1);
        /* the second time the pack holds the entry already: a refusal gives back all it took */
        const TrackedMemory tracked;
        EXPECT_EQ(VorbisOpen(name.c_str()), nullptr);
    }
    EXPECT_EQ(VorbisOpen(nullptr), nullptr);
    EXPECT_EQ(errGetLastError(), 10);
}

TEST(Vorbis, TruncatedStreamDecodesWhatIsThere)
{
    Bytes ogg = readFile(sources().disk);
    Bytes cut(ogg.begin(), ogg.begin() + ogg.size() * 6 / 10);
    const std::string path = dir + "/cut.ogg";
    writeFile(path, cut);
    Pcm ref = decodeOgg(path);
    ASSERT_GT(ref.frames(), 0);
    ASSERT_LT(ref.frames(), kFrames);

    Vorbis_t* stream = VorbisOpen(path.c_str());
    ASSERT_NE(stream, nullptr);
    long bytes = 0;
    void* all = VorbisDecodeAll(stream, &bytes);
    ASSERT_NE(all, nullptr);
    EXPECT_LE(bytes, VorbisSize(stream));
    ASSERT_EQ(bytes, static_cast<long>(ref.samples.size() * 2));
    EXPECT_EQ(0, std::memcmp(all, ref.samples.data(), bytes));
    SYS_MemFree(&all);
    VorbisClose(stream);
}

TEST(Vorbis, MissingStreamIsAnError)
{
    char buffer[16];
    long bytes = 7;
    EXPECT_EQ(VorbisRead(nullptr, buffer, sizeof buffer), -1);
    EXPECT_EQ(errGetLastError(), 10);
    EXPECT_EQ(VorbisDecodeAll(nullptr, &bytes), nullptr);
    EXPECT_EQ(bytes, 0);
    EXPECT_EQ(errGetLastError(), 10);
    EXPECT_EQ(VorbisTell(nullptr), -1);
    EXPECT_EQ(VorbisSize(nullptr), -1);
    EXPECT_EQ(VorbisSeek(nullptr, 0), -1);
    EXPECT_EQ(VorbisTimeSeek(nullptr, 0), -1);
    EXPECT_EQ(VorbisTimeTell(nullptr), -1);
    EXPECT_EQ(VorbisClose(nullptr), -1);
    EXPECT_EQ(errGetLastError(), 10);
}

} // namespace
