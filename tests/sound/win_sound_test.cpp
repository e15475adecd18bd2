/* win_sound_test.cpp - the sound system of the Windows build under Wine: stb_vorbis held to
 * vorbisfile's decode of the same files (made on the build machine, make_ogg_fixtures.cpp),
 * and the player on WinMM, which Wine hands to ALSA's null output (the tests' ALSA
 * configuration). TVL_SOUND_FIXTURES names the fixtures' folder; with TVL_SOUND_NO_DEVICE
 * set the ALSA configuration has no device that opens, and only the start-up is tried.
 */
#include "base/sys_file.h"
#include "base/sys_log.h"
#include "base/sys_mem.h"
#include "base/sys_thread.h"
#include "base/sys_time.h"
#include "sound/fss.h"
#include "sound/fss_output-internal.h"
#include "sound_fixture.h"
#include "tests/support/tracked_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string fixture(const std::string& name)
{
    const char* dir = std::getenv("TVL_SOUND_FIXTURES");
    return std::string(dir ? dir : ".") + "/" + name;
}

std::vector<int16_t> reference(const std::string& name)
{
    std::ifstream in(fixture(name + ".pcm"), std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    std::vector<int16_t> pcm(bytes.size() / 2);
    std::memcpy(pcm.data(), bytes.data(), pcm.size() * 2);
    return pcm;
}

std::string logPath()
{
    return (std::filesystem::current_path() / "win_sound.log").string();
}

std::string logText()
{
    std::ifstream in(logPath(), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

class Environment : public ::testing::Environment {
public:
    void SetUp() override
    {
        std::filesystem::remove(logPath());
        SYS_ThreadInit();
        SYS_DbgLogFile(logPath().c_str());
        SYS_DbgSetFlag(SYS_DBG_LOG);
    }
    void TearDown() override
    {
        SYS_DbgSetFlag(0);
        SYS_ThreadDone();
    }
};
[[maybe_unused]] const auto* const environment = ::testing::AddGlobalTestEnvironment(new Environment);

bool noDevice()
{
    return std::getenv("TVL_SOUND_NO_DEVICE") != nullptr;
}

/* Largest difference between two decodes of one sample: stb_vorbis and libvorbis compute
 * in floating point their own ways. */
constexpr int kTolerance = 4;

int maxDifference(const int16_t* a, const int16_t* b, size_t count)
{
    int worst = 0;
    for (size_t i = 0; i < count; i++)
        worst = std::max(worst, std::abs(a[i] - b[i]));
    return worst;
}

struct Case {
    const char* name;
    int channels;
    int rate;
};
const Case kCases[] = {{"stereo", 2, 44100}, {"mono", 1, 22050}, {"chain", 2, 44100}, {"cut", 2, 44100}};

TEST(WinVorbis, DecodesAsVorbisfileDoes)
{
    if (noDevice())
        GTEST_SKIP() << "decoding is tried with the null output";
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::vector<int16_t> ref = reference(c.name);
        ASSERT_FALSE(ref.empty());
        const TrackedMemory tracked;
        uint64_t blocksBefore = 0, bytesBefore = 0, blocks = 0, bytes = 0;
        SYS_MemInUse(&blocksBefore, &bytesBefore);
        Vorbis_t* stream = VorbisOpen(fixture(std::string(c.name) + ".ogg").c_str());
        ASSERT_NE(stream, nullptr);
        /* the decoder's own memory is tracked: more than the handle, its state and the
         * file's bytes (three blocks) */
        SYS_MemInUse(&blocks, &bytes);
        EXPECT_GT(blocks, blocksBefore + 3);
        EXPECT_EQ(stream->channels, c.channels);
        EXPECT_EQ(stream->rate, c.rate);
        EXPECT_EQ(VorbisSize(stream), static_cast<long>(ref.size() * 2));
        std::vector<int16_t> got;
        int16_t block[2048];
        for (long n; (n = VorbisRead(stream, block, sizeof block)) > 0;)
            got.insert(got.end(), block, block + n / 2);
        ASSERT_EQ(got.size(), ref.size());
        EXPECT_LE(maxDifference(got.data(), ref.data(), ref.size()), kTolerance);
        EXPECT_EQ(VorbisTell(stream), static_cast<long>(ref.size() * 2));
        EXPECT_DOUBLE_EQ(VorbisTimeTell(stream), static_cast<double>(ref.size() / c.channels) / c.rate);

        /* the whole at once: the same bytes as read piece by piece */
        ASSERT_EQ(VorbisSeek(stream, 0), 0);
        long allBytes = 0;
        void* all = VorbisDecodeAll(stream, &allBytes);
        ASSERT_NE(all, nullptr);
        EXPECT_EQ(allBytes, static_cast<long>(got.size() * 2));
        EXPECT_EQ(std::memcmp(all, got.data(), static_cast<size_t>(allBytes)), 0);
        SYS_MemFree(&all);
        EXPECT_EQ(VorbisClose(stream), 0);
    }
}

/* The music read from a pack, stored plain and as a Z block: the same PCM as from disk. */
TEST(WinVorbis, ReadsFromAPack)
{
    if (noDevice())
        GTEST_SKIP() << "decoding is tried with the null output";
    const std::string pack = (std::filesystem::current_path() / "win_music.pack").string();
    const sndtest::Bytes ogg = sndtest::readFile(fixture("stereo.ogg"));
    ASSERT_FALSE(ogg.empty());
    sndtest::writePack(pack, {{"music/plain.ogg", ogg, false, false}, {"music/packed.ogg", ogg, true, false}});
    ASSERT_EQ(SYS_FilePackOpen(pack.c_str()), 0);
    const std::vector<int16_t> ref = reference("stereo");
    for (const char* name : {"music/plain.ogg", "music/packed.ogg"}) {
        SCOPED_TRACE(name);
        Vorbis_t* stream = VorbisOpen(name);
        ASSERT_NE(stream, nullptr);
        long bytes = 0;
        void* all = VorbisDecodeAll(stream, &bytes);
        ASSERT_EQ(bytes, static_cast<long>(ref.size() * 2));
        EXPECT_LE(maxDifference(static_cast<int16_t*>(all), ref.data(), ref.size()), kTolerance);
        SYS_MemFree(&all);
        VorbisClose(stream);
    }
}

TEST(WinVorbis, SeeksByBytesAndTime)
{
    if (noDevice())
        GTEST_SKIP() << "decoding is tried with the null output";
    for (const char* name : {"stereo", "chain"}) {
        SCOPED_TRACE(name);
        const std::vector<int16_t> ref = reference(name);
        const long frames = static_cast<long>(ref.size() / 2);
        Vorbis_t* stream = VorbisOpen(fixture(std::string(name) + ".ogg").c_str());
        ASSERT_NE(stream, nullptr);
        /* in the middle, past the first link of the chain, near the end */
        for (long frame : {12345L, 66150L + 1000, frames / 2, frames - 300}) {
            if (frame >= frames)
                continue;
            SCOPED_TRACE(frame);
            ASSERT_EQ(VorbisSeek(stream, frame * 4), 0);
            EXPECT_EQ(VorbisTell(stream), frame * 4);
            int16_t block[512];
            const long n = VorbisRead(stream, block, sizeof block);
            const long want = std::min<long>(256, frames - frame) * 4;
            ASSERT_EQ(n, want);
            EXPECT_LE(maxDifference(block, ref.data() + frame * 2, static_cast<size_t>(n / 2)), kTolerance);
        }
        ASSERT_EQ(VorbisTimeSeek(stream, 1000), 0);
        EXPECT_EQ(VorbisTell(stream), 44100L * 4);
        EXPECT_DOUBLE_EQ(VorbisTimeTell(stream), 1.0);
        /* outside the stream: refused, the position kept */
        EXPECT_EQ(VorbisSeek(stream, (frames + 1) * 4), -1);
        EXPECT_EQ(VorbisTimeSeek(stream, 100000), -1);
        EXPECT_EQ(VorbisTell(stream), 44100L * 4);
        /* the very end: nothing more */
        ASSERT_EQ(VorbisSeek(stream, frames * 4), 0);
        int16_t block[64];
        EXPECT_EQ(VorbisRead(stream, block, sizeof block), 0);
        VorbisClose(stream);
    }
}

TEST(WinVorbis, RefusesBadInput)
{
    if (noDevice())
        GTEST_SKIP() << "decoding is tried with the null output";
    const std::string dir = std::filesystem::current_path().string();
    std::ofstream(dir + "/text.ogg") << std::string(600, 'x');
    std::ofstream(dir + "/empty.ogg");
    for (const std::string& name : {dir + "/text.ogg", dir + "/empty.ogg", fixture("head.ogg"), dir + "/missing.ogg"}) {
        SCOPED_TRACE(name);
        const TrackedMemory tracked;
        EXPECT_EQ(VorbisOpen(name.c_str()), nullptr);
        EXPECT_EQ(errGetLastError(), 1);
    }
    EXPECT_EQ(VorbisOpen(nullptr), nullptr);
    EXPECT_EQ(errGetLastError(), 10);
    EXPECT_EQ(VorbisRead(nullptr, nullptr, 4), -1);
}

/* Headers stb_vorbis would have read unchecked (it reads the pages after a first page
 * whatever their CRC; the check takes a first page of any number): refused, as on Linux,
 * with the log line of a damaged file, those libvorbisfile plays on Linux included. */
TEST(WinVorbis, RefusesHeadersItWouldReadUnchecked)
{
    if (noDevice())
        GTEST_SKIP() << "decoding is tried with the null output";
    for (const sndtest::DamagedHeaders& d : sndtest::kDamagedHeaders) {
        SCOPED_TRACE(d.what);
        const std::string name = fixture(std::string(d.name) + ".ogg");
        ASSERT_TRUE(std::filesystem::exists(name));
        const TrackedMemory tracked;
        EXPECT_EQ(VorbisOpen(name.c_str()), nullptr);
        EXPECT_EQ(errGetLastError(), 1);
        EXPECT_NE(logText().find("[vorbis] refused: " + name + " (headers damaged or cut short)\n"), std::string::npos);
    }
}

/* Waits up to `ms` for a condition, polling. */
template <class F>
bool waitFor(long ms, F&& condition)
{
    for (long waited = 0; waited < ms; waited += 10) {
        if (condition())
            return true;
        SYS_Sleep(10);
    }
    return condition();
}

double heard(FSS_Music_t* music)
{
    double seconds = -1, latency = 0;
    return FSS_GetMusicHeard(music, &seconds, &latency) == 0 ? seconds : -1;
}

TEST(WinFss, PlaysPausesJumpsAndEnds)
{
    if (noDevice())
        GTEST_SKIP() << "the device-less start is the other case";
    ASSERT_EQ(FSS_Init(FSS_RATE_44100 | FSS_MIX_STEREO), 0) << logText();
    EXPECT_NE(logText().find(" - default device: "), std::string::npos) << logText();
    {
        const TrackedMemory tracked;
        FSS_Music_t* music = FSS_NewMusic(FSS_MUSIC_STREAM, fixture("stereo.ogg").c_str(), 0);
        ASSERT_NE(music, nullptr) << logText();
        EXPECT_EQ(FSS_GetMusicState(music), FSS_MUSIC_STOPPED);
        ASSERT_EQ(FSS_PlayMusic(music), 0);
        EXPECT_EQ(FSS_GetMusicState(music), FSS_MUSIC_STARTED);
        /* what is heard moves on */
        ASSERT_TRUE(waitFor(3000, [&] { return heard(music) > 0.1; })) << heard(music);
        /* paused: it stays */
        ASSERT_EQ(FSS_PauseMusic(music), 0);
        EXPECT_EQ(FSS_GetMusicState(music), FSS_MUSIC_PAUSED);
        SYS_Sleep(100);
        const double held = heard(music);
        SYS_Sleep(300);
        EXPECT_NEAR(heard(music), held, 0.001);
        /* a jump is heard at once, paused or not */
        ASSERT_EQ(FSS_JumpMusicTime(music, 1000), 0);
        ASSERT_TRUE(waitFor(2000, [&] { return heard(music) >= 1.0; })) << heard(music);
        /* the refill starts the device before pausing it again: what the device took meanwhile
         * (ALSA's null output takes a whole buffer at once) counts as heard */
        EXPECT_LT(heard(music), 1.25);
        const double from = heard(music);
        ASSERT_EQ(FSS_PauseMusic(music), 0); /* toggled back: plays on */
        /* heard as it plays, while the player takes played buffers off and refills them:
         * never back, never past what was decoded. (ALSA's null output does not play in
         * real time under Wine: the pace itself cannot be checked here.) */
        const auto start = std::chrono::steady_clock::now();
        double last = from;
        int samples = 0;
        while (FSS_GetMusicState(music) != FSS_MUSIC_FINISHED &&
               std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
            const double now = heard(music);
            const long decoded = FSS_GetMusicTime(music);
            if (now >= 0) {
                EXPECT_GE(now, last);
                EXPECT_LE(now, decoded / 1000.0 + 0.001);
                last = now;
                samples++;
            }
            SYS_Sleep(5);
        }
        EXPECT_GT(samples, 0);
        EXPECT_GE(last, from);
        /* 1.5 s long: it ends by itself */
        EXPECT_EQ(FSS_GetMusicState(music), FSS_MUSIC_FINISHED);
        EXPECT_EQ(FSS_StopMusic(music), 0);
        EXPECT_EQ(FSS_FreeMusic(music), 0);
    }
    EXPECT_EQ(FSS_Done(), 0);
}

/* The WinMM output itself: where a paused source is in its queue, before and after a
 * played buffer is taken off (waveOutGetPosition counts from the device's reset, the
 * queue from its first buffer). */
TEST(WinFss, OutputOffsetFollowsTheQueue)
{
    if (noDevice())
        GTEST_SKIP() << "the device-less start is the other case";
    ASSERT_EQ(FSS_Init(FSS_RATE_44100 | FSS_MIX_STEREO), 0);
    constexpr int kBuffers = 8;
    constexpr long kFrames = 44100;
    const std::vector<int16_t> silence(kFrames * 2);
    uint32_t source = 0, buffers[kBuffers];
    fssOutNewSource(&source, 2, 44100);
    fssOutNewBuffers(kBuffers, buffers);
    ASSERT_EQ(fssOutError(nullptr), 0);
    for (uint32_t b : buffers)
        fssOutBufferData(b, FSS_FORMAT_STEREO16, silence.data(), kFrames * 4, 44100);
    fssOutQueue(source, kBuffers, buffers);
    EXPECT_EQ(fssOutState(source), FSS_OUT_INITIAL);
    EXPECT_EQ(fssOutProcessed(source), 0);
    fssOutPlay(source);
    EXPECT_EQ(fssOutState(source), FSS_OUT_PLAYING);
    ASSERT_TRUE(waitFor(5000, [&] { return fssOutProcessed(source) >= 1; }));
    fssOutPause(source);
    ASSERT_EQ(fssOutState(source), FSS_OUT_PAUSED);
    int64_t before = 0, after = 0;
    double latency = 0;
    fssOutOffset(source, &before, &latency);
    const int played = fssOutProcessed(source);
    ASSERT_GE(played, 1);
    ASSERT_LT(played, kBuffers) << "the whole queue played before the pause";
    EXPECT_GE(before, played * kFrames);
    EXPECT_EQ(fssOutUnqueue(source), buffers[0]);
    fssOutOffset(source, &after, &latency);
    EXPECT_EQ(after, before - kFrames);
    EXPECT_EQ(fssOutQueued(source), kBuffers - 1);
    /* stopped: every buffer counts as played, the offset is back at 0 */
    fssOutStop(source);
    EXPECT_EQ(fssOutState(source), FSS_OUT_STOPPED);
    EXPECT_EQ(fssOutProcessed(source), kBuffers - 1);
    fssOutOffset(source, &after, &latency);
    EXPECT_EQ(after, 0);
    fssOutDetachAll(source);
    EXPECT_EQ(fssOutQueued(source), 0);
    EXPECT_EQ(fssOutError(nullptr), 0);
    fssOutDeleteSource(&source);
    fssOutDeleteBuffers(kBuffers, buffers);
    EXPECT_EQ(fssOutError(nullptr), 0);
    EXPECT_EQ(FSS_Done(), 0);
}

TEST(WinFss, NoDeviceFailsTheStart)
{
    if (!noDevice())
        GTEST_SKIP() << "run with an ALSA configuration without devices";
    EXPECT_EQ(FSS_Init(FSS_RATE_44100 | FSS_MIX_STEREO), -1);
    const std::string text = logText();
    EXPECT_NE(text.find("FSS_Init()] no audio device\n"), std::string::npos) << text;
    EXPECT_EQ(text.find(" - default device"), std::string::npos) << text;
    EXPECT_EQ(FSS_Done(), 0);
}

} // namespace
