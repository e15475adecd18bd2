/* fss_test.cpp - the sound system on the real OpenAL Soft, recording through its wave
 * backend: device set-up and its modes, the music handle and its errors, and the player
 * thread (what is heard, short streams, looping, pause, seeks, underrun restarts, stop).
 */
#include "base/sys_file.h"
#include "base/sys_log.h"
#include "base/sys_mem.h"
#include "base/sys_thread.h"
#include "base/sys_time.h"
#include "sound/fss.h"

#include "sound_fixture.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

using namespace sndtest;

namespace {

SoundFolder folder;
const std::string& dir = folder.dir;
const std::string& logPath = folder.logPath;
std::string wavePath;

class FssEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        startSoundFolder(folder, "sound_fss", [](const std::string& at) {
            wavePath = at + "/out.wav";
            /* OpenAL Soft reads its configuration once, at the first call */
            const std::string conf = at + "/alsoft.conf";
            std::ofstream(conf) << "[general]\n"
                                   "channels = stereo\n"
                                   "sample-type = int16\n"
                                   "stereo-mode = speakers\n"
                                   "stereo-encoding = panpot\n"
                                   "hrtf = false\n"
                                   "dither = false\n"
                                   "output-limiter = false\n"
                                   "[wave]\n"
                                   "file = "
                                << wavePath << "\n";
            setenv("ALSOFT_CONF", conf.c_str(), 1);
            setenv("ALSOFT_DRIVERS", "wave", 1);
        });
    }
    void TearDown() override { stopSoundFolder(); }
};
[[maybe_unused]] const auto* const environment = ::testing::AddGlobalTestEnvironment(new FssEnvironment);

constexpr long kRate = 44100;
constexpr long kFrameBytes = 4; /* 16-bit stereo */
constexpr long kWindow = 2048;

/* A stereo sweep of `seconds`, written to disk and into a pack; its entry name is returned
 * and its decoded PCM kept. */
struct Stream {
    std::string entry;
    std::string disk;
    long frames = 0;
    Pcm pcm;
};

const Stream& stream(const std::string& name, double seconds)
{
    static std::map<std::string, Stream> made;
    auto it = made.find(name);
    if (it != made.end())
        return it->second;
    Stream s;
    s.entry = name;
    s.frames = static_cast<long>(seconds * kRate);
    s.disk = dir + "/" + name;
    Bytes ogg = encodeOgg(2, kRate, s.frames, sweep(kRate, s.frames));
    writeFile(s.disk, ogg);
    const std::string pack = dir + "/" + name + ".pack";
    writePack(pack, {{name, ogg, false, false}});
    EXPECT_EQ(SYS_FilePackOpen(pack.c_str()), 0);
    s.pcm = decodeOgg(s.disk);
    EXPECT_EQ(s.pcm.frames(), s.frames);
    return made.emplace(name, std::move(s)).first->second;
}

bool waitFor(const std::function<bool()>& done, uint32_t ms = 60000)
{
    for (uint32_t waited = 0; waited < ms; waited += 10) {
        if (done())
            return true;
        SYS_Sleep(10);
    }
    return done();
}

bool waitState(FSS_Music_t* music, int state)
{
    return waitFor([&] { return FSS_GetMusicState(music) == state; });
}

ALint sourceState(FSS_Music_t* music)
{
    ALint state = 0;
    alGetSourcei(music->source, AL_SOURCE_STATE, &state);
    return state;
}

size_t occurrences(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        n++;
    return n;
}

/* Where the recording holds the stream's frame `frame` (a window from there on). */
Match heardAt(const std::vector<double>& out, const Stream& s, long frame)
{
    return locate(out, slice(channelOf(s.pcm.samples, 2, 0), frame, kWindow));
}

/* Which frame of the stream the recording holds at `at`. */
Match sourceOf(const std::vector<double>& out, const Stream& s, long at)
{
    return locate(channelOf(s.pcm.samples, 2, 0), slice(out, at, kWindow));
}

/* The first and last non-zero samples of a recording. */
std::pair<long, long> soundSpan(const std::vector<double>& out)
{
    long first = -1, last = -1;
    for (long i = 0; i < static_cast<long>(out.size()); i++)
        if (out[i] != 0) {
            if (first < 0)
                first = i;
            last = i;
        }
    return {first, last};
}

/* ---- device set-up ---- */

class FssLog : public ::testing::Test {
protected:
    void SetUp() override { mark = fileLength(logPath); }
    std::string log() const { return fileTail(logPath, mark); }
    long mark = 0;
};

struct ModeCase {
    uint32_t mode;
    int result;
    int error;
    long rate;
};

class FssInitModes : public FssLog, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(FssInitModes, DecodeRateAndSourceMix)
{
    const ModeCase& c = GetParam();
    std::filesystem::remove(wavePath);
    EXPECT_EQ(FSS_Init(c.mode), c.result);
    EXPECT_EQ(errGetLastError(), c.error);
    EXPECT_NE(log().find("initialize...\n"), std::string::npos);
    if (c.result != 0) {
        EXPECT_FALSE(std::filesystem::exists(wavePath)); /* no device was opened */
        return;
    }
    /* the context takes the one source of the mix */
    ALuint source = 0;
    alGenSources(1, &source);
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
    alDeleteSources(1, &source);
    EXPECT_EQ(FSS_Done(), 0);
    Wave wave;
    ASSERT_TRUE(readWave(wavePath, wave));
    EXPECT_EQ(wave.rate, c.rate);
}

INSTANTIATE_TEST_SUITE_P(Modes, FssInitModes,
                         ::testing::Values(ModeCase{0x0305, -1, 10, 0}, ModeCase{0x0300, -1, 10, 0},
                                           ModeCase{0x0207, -1, 10, 0}, ModeCase{0x02ff, -1, 10, 0},
                                           ModeCase{0x0003, -1, 10, 0}, ModeCase{0x0103, 0, 0, 44100},
                                           ModeCase{0x0203, 0, 0, 44100}, ModeCase{0x0201, 0, 0, 11025},
                                           ModeCase{0x0202, 0, 0, 22050}, ModeCase{0x0204, 0, 0, 48000},
                                           ModeCase{0x0205, 0, 0, 88200}, ModeCase{0x0106, 0, 0, 96000},
                                           ModeCase{515, 0, 0, 44100}));

TEST_F(FssLog, InitLogsTheSetUp)
{
    ASSERT_EQ(FSS_Init(515), 0);
    EXPECT_EQ(FSS_Done(), 0);
    const std::string text = log();
    const char* lines[] = {"[fss][fss.cpp:",
                           "FSS_Init()] initialize...\n",
                           "FSS_Init()] device \"DirectSound3D\" refused, opening the default device\n",
                           "FSS_Init()]  - default device: ",
                           "FSS_Init()]  - ALC version: 1.1\n",
                           "FSS_Init()]  - ALC extensions: ",
                           "FSS_Init()]  - AL vendor: OpenAL Community\n",
                           "FSS_Init()]  - AL version: ",
                           "FSS_Init()]  - AL renderer: ",
                           "FSS_Init()]  - AL extensions: ",
                           "FSS_Init()]  - AL speed of sound: 343.30\n"};
    for (const char* line : lines)
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    /* the set-up lines come in this order */
    EXPECT_LT(text.find("initialize..."), text.find(" - default device"));
    EXPECT_LT(text.find(" - ALC version"), text.find(" - AL vendor"));
    EXPECT_LT(text.find(" - AL extensions"), text.find(" - AL speed of sound"));
}

TEST(Fss, DoneWithoutInit)
{
    EXPECT_EQ(FSS_Done(), 0);
}

/* What an open device holds in this process: its mixer thread and its output file. */
std::pair<int, int> threadsAndFiles()
{
    auto count = [](const char* dir) {
        int n = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir))
            n++;
        return n;
    };
    return {count("/proc/self/task"), count("/proc/self/fd")};
}

ALCint currentRate()
{
    ALCint rate = 0;
    alcGetIntegerv(alcGetContextsDevice(alcGetCurrentContext()), ALC_FREQUENCY, 1, &rate);
    return rate;
}

TEST(Fss, SecondInitReplacesTheFirst)
{
    /* ThreadSanitizer's runtime starts a helper thread of its own at the first thread a
     * process creates: let that be before counting (this case may run first). */
    std::thread([] {}).join();
    const auto before = threadsAndFiles();
    ASSERT_EQ(FSS_Init(515), 0);
    const auto one = threadsAndFiles();
    EXPECT_NE(one, before);
    ASSERT_EQ(FSS_Init(0x0204), 0);
    EXPECT_EQ(threadsAndFiles(), one); /* the first device is closed, not left behind */
    EXPECT_EQ(currentRate(), 48000);
    /* a start that fails keeps the one that works */
    EXPECT_EQ(FSS_Init(0x0305), -1);
    EXPECT_EQ(currentRate(), 48000);
    EXPECT_EQ(FSS_Done(), 0);
    EXPECT_EQ(threadsAndFiles(), before);
}

/* ---- music handles ---- */

class FssMusic : public FssLog {
protected:
    void SetUp() override
    {
        FssLog::SetUp();
        std::filesystem::remove(wavePath);
        ASSERT_EQ(FSS_Init(515), 0);
        initialised = true;
    }
    void TearDown() override
    {
        if (initialised)
            FSS_Done();
    }
    /* Ends the device and returns the left channel of what it played. */
    std::vector<double> recording()
    {
        FSS_Done();
        initialised = false;
        Wave wave;
        EXPECT_TRUE(readWave(wavePath, wave));
        EXPECT_EQ(wave.rate, kRate);
        EXPECT_EQ(wave.channels, 2);
        EXPECT_EQ(wave.bits, 16);
        return channelOf(wave.samples, wave.channels, 0);
    }
    bool initialised = false;
};

TEST_F(FssMusic, NewMusicFromAPackEntry)
{
    const Stream& s = stream("new.ogg", 0.5);
    FSS_Music_t* music = FSS_NewMusic(0, s.entry.c_str(), 12345);
    ASSERT_NE(music, nullptr);
    EXPECT_STREQ(music->name, "new.ogg");
    EXPECT_EQ(music->format, FSS_FORMAT_STEREO16);
    EXPECT_EQ(music->kind, 0);
    EXPECT_EQ(FSS_GetMusicState(music), FSS_MUSIC_STOPPED);
    EXPECT_EQ(FSS_GetMusicLoop(music), 0);
    EXPECT_EQ(music->fill, &_FSS_MusicFill);
    EXPECT_EQ(music->thread, nullptr);
    EXPECT_EQ(sourceState(music), AL_INITIAL);
    for (uint32_t b : music->buffers)
        EXPECT_TRUE(alIsBuffer(b));
    EXPECT_TRUE(alIsSource(music->source));
    EXPECT_EQ(FSS_GetMusicPos(music), 0);
    EXPECT_EQ(FSS_GetMusicTime(music), 0);
    EXPECT_EQ(FSS_SetMusicLoop(music, 1), 0);
    EXPECT_EQ(FSS_GetMusicLoop(music), 1);
    EXPECT_EQ(FSS_FreeMusic(music), 0);
    EXPECT_NE(log().find("[FSS_FreeMusic] freeing: new.ogg\n"), std::string::npos);
}

TEST_F(FssMusic, MonoStream)
{
    const std::string path = dir + "/mono.ogg";
    writeFile(path, encodeOgg(1, 22050, 22050, sweep(22050, 22050)));
    FSS_Music_t* music = FSS_NewMusic(0, path.c_str(), 0);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->format, FSS_FORMAT_MONO16);
    EXPECT_EQ(FSS_FreeMusic(music), 0);
}

TEST_F(FssMusic, RefusesBadFiles)
{
    const Stream& s = stream("good.ogg", 0.5);
    Bytes ogg = readFile(s.disk);
    const std::string text = dir + "/text.ogg", empty = dir + "/empty.ogg", head = dir + "/head.ogg";
    writeFile(text, Bytes(1000, 'a'));
    writeFile(empty, {});
    writeFile(head, Bytes(ogg.begin(), ogg.begin() + 300));
    writePack(dir + "/damaged.pack", {{"damaged.ogg", ogg, true, true}});
    ASSERT_EQ(SYS_FilePackOpen((dir + "/damaged.pack").c_str()), 0);

    const std::string names[] = {text, empty, head, dir + "/missing.ogg", "damaged.ogg"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const long mark = fileLength(logPath);
        EXPECT_EQ(FSS_NewMusic(0, name.c_str(), 0), nullptr);
        EXPECT_EQ(errGetLastError(), 1);
        EXPECT_NE(fileTail(logPath, mark)
                      .find("FSS_NewMusic()]   ! error when tried to loading vorbis file: " + name + " -> 1\n"),
                  std::string::npos);
    }
}

TEST_F(FssMusic, RefusesSixChannels)
{
    const std::string path = dir + "/six.ogg";
    writeFile(path, encodeOgg(6, kRate, kRate / 2,
                              [](long i, int c) { return static_cast<float>(0.3 * std::sin(i * 0.01 * (c + 1))); }));
    EXPECT_EQ(FSS_NewMusic(0, path.c_str(), 0), nullptr);
    EXPECT_EQ(errGetLastError(), 10);
    EXPECT_NE(log().find("[fss][music][fss_music.cpp:"), std::string::npos);
    EXPECT_NE(log().find("FSS_NewMusic()] [FSS_NewMusic] too many channels (6)...\n"), std::string::npos) << log();
}

TEST_F(FssMusic, RefusesOtherKinds)
{
    const Stream& s = stream("good.ogg", 0.5);
    EXPECT_EQ(FSS_NewMusic(1, s.entry.c_str(), 0), nullptr);
    EXPECT_EQ(errGetLastError(), 10);
    EXPECT_EQ(FSS_NewMusic(0, nullptr, 0), nullptr);
    EXPECT_EQ(errGetLastError(), 10);
}

TEST(Fss, MissingHandleIsAnError)
{
    EXPECT_EQ(FSS_FreeMusic(nullptr), -1);
    EXPECT_EQ(errGetLastError(), 10);
    int (*calls[])(FSS_Music_t*) = {FSS_PlayMusic,     FSS_StopMusic,    FSS_PauseMusic,
                                    FSS_GetMusicState, FSS_GetMusicLoop, FSS_GetMusicRestarts};
    for (auto call : calls) {
        EXPECT_EQ(call(nullptr), -1);
        EXPECT_EQ(errGetLastError(), 10);
    }
    EXPECT_EQ(FSS_GetMusicPos(nullptr), -1);
    EXPECT_EQ(errGetLastError(), 10);
    EXPECT_EQ(FSS_GetMusicTime(nullptr), -1);
    EXPECT_EQ(errGetLastError(), 10);
    EXPECT_EQ(FSS_SeekMusic(nullptr, 100), -1);
    EXPECT_EQ(errGetLastError(), 10);
    EXPECT_EQ(FSS_SeekMusicTime(nullptr, 100), -1);
    EXPECT_EQ(errGetLastError(), 10);
    EXPECT_EQ(FSS_SetMusicLoop(nullptr, 1), -1);
    EXPECT_EQ(errGetLastError(), 10);
}

/* ---- the player ---- */

TEST_F(FssMusic, PlaysTheDecodedPcmFromThePack)
{
    const Stream& s = stream("sweep.ogg", 3.0);
    FSS_Music_t* music = FSS_NewMusic(0, s.entry.c_str(), 0);
    ASSERT_NE(music, nullptr);
    ASSERT_EQ(FSS_PlayMusic(music), 0);
    EXPECT_NE(music->thread, nullptr);
    ASSERT_TRUE(waitState(music, FSS_MUSIC_FINISHED));
    EXPECT_EQ(sourceState(music), AL_STOPPED);
    EXPECT_EQ(FSS_GetMusicPos(music), s.frames * kFrameBytes);
    /* the end of the stream leaves fewer than four buffers queued: all go with the handle */
    std::vector<ALuint> buffers(std::begin(music->buffers), std::end(music->buffers));
    const ALuint source = music->source;
    EXPECT_EQ(FSS_FreeMusic(music), 0);
    for (ALuint b : buffers)
        EXPECT_FALSE(alIsBuffer(b)) << b;
    EXPECT_FALSE(alIsSource(source));

    const std::string text = log();
    EXPECT_EQ(text.find("OpenAL error"), std::string::npos) << text;
    const char* lines[] = {"[thread]",
                           "create thread: \"FSS Music Player\"\n",
                           "thread created: \"FSS Music Player\" (priority: 2)\n",
                           "[fss][music][fss_music.cpp:",
                           "_FSS_MusicPlayer()] [_FSS_MusicPlayer] start playing...\n",
                           "_FSS_MusicPlayer()] [_FSS_MusicPlayer] prefilled buffers: 4\n",
                           "_FSS_MusicPlayer()] [_FSS_MusicPlayer] stop playing...\n"};
    for (const char* line : lines)
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_EQ(text.find("source ran dry"), std::string::npos);

    std::vector<double> out = recording();
    /* every window of the stream is in the recording, one fixed delay after its place in
     * the stream, the last one included */
    const long windows[] = {0, kRate / 2, kRate, 2 * kRate, s.frames - kWindow};
    long delay = -1;
    for (long frame : windows) {
        SCOPED_TRACE(frame);
        Match m = heardAt(out, s, frame);
        EXPECT_GT(m.score, 0.995);
        if (delay < 0)
            delay = m.lag - frame;
        EXPECT_EQ(m.lag - frame, delay);
    }
    /* up to a gain, sample for sample */
    const std::vector<double> ref = channelOf(s.pcm.samples, 2, 0);
    double cross = 0, energy = 0;
    for (long i = kRate; i < 2 * kRate; i++) {
        cross += out[i + delay] * ref[i];
        energy += ref[i] * ref[i];
    }
    const double gain = cross / energy;
    double residual = 0;
    for (long i = kRate; i < 2 * kRate; i++)
        residual += std::pow(out[i + delay] - gain * ref[i], 2);
    EXPECT_LT(std::sqrt(residual / energy), 0.01);
    EXPECT_GT(gain, 0.3);
}

struct ShortCase {
    long frames;
    bool plays;
};

class FssShortStreams : public FssMusic, public ::testing::WithParamInterface<ShortCase> {};

/* The prefill needs four buffers: three full ones and at least one byte more. */
TEST_P(FssShortStreams, PlayOnlyWhenThePrefillFillsFourBuffers)
{
    const ShortCase& c = GetParam();
    const std::string path = dir + "/short" + std::to_string(c.frames) + ".ogg";
    writeFile(path, encodeOgg(2, kRate, c.frames, sweep(kRate, c.frames)));
    FSS_Music_t* music = FSS_NewMusic(0, path.c_str(), 0);
    ASSERT_NE(music, nullptr);
    ASSERT_EQ(VorbisSize(music->stream), c.frames * kFrameBytes);
    ASSERT_EQ(FSS_PlayMusic(music), 0);
    ASSERT_TRUE(waitState(music, FSS_MUSIC_FINISHED));
    if (!c.plays) {
        ALint queued = -1;
        alGetSourcei(music->source, AL_BUFFERS_QUEUED, &queued);
        EXPECT_EQ(queued, 0);
    }
    EXPECT_EQ(FSS_StopMusic(music), 0);
    EXPECT_EQ(FSS_GetMusicState(music), FSS_MUSIC_STOPPED);
    EXPECT_EQ(FSS_FreeMusic(music), 0);
    EXPECT_EQ(log().find("prefilled buffers") != std::string::npos, c.plays);
    EXPECT_NE(log().find("[_FSS_MusicPlayer] stop playing...\n"), std::string::npos);

    std::vector<double> out = recording();
    auto [first, last] = soundSpan(out);
    if (!c.plays) {
        EXPECT_EQ(first, -1) << "the recording is not silent";
        return;
    }
    /* all of it is heard, its last frames included */
    Pcm pcm = decodeOgg(path);
    const std::vector<double> ref = channelOf(pcm.samples, 2, 0);
    Match head = locate(out, slice(ref, 0, kWindow));
    Match tail = locate(out, slice(ref, c.frames - kWindow, kWindow));
    EXPECT_GT(head.score, 0.995);
    EXPECT_GT(tail.score, 0.995);
    EXPECT_EQ(tail.lag - head.lag, c.frames - kWindow);
}

INSTANTIATE_TEST_SUITE_P(Lengths, FssShortStreams,
                         ::testing::Values(ShortCase{3 * 8192, false}, ShortCase{1000, false},
                                           ShortCase{3 * 8192 + 1, true}));

TEST_F(FssMusic, LoopContinuesAtTheStreamStart)
{
    const Stream& s = stream("loop.ogg", 1.3);
    FSS_Music_t* music = FSS_NewMusic(0, s.entry.c_str(), 0);
    ASSERT_NE(music, nullptr);
    FSS_SetMusicLoop(music, 1);
    ASSERT_EQ(FSS_PlayMusic(music), 0);
    /* the decoder wraps twice: the stream has been queued three times */
    int wraps = 0;
    long last = 0;
    ASSERT_TRUE(waitFor([&] {
        long pos = FSS_GetMusicPos(music);
        if (pos < last)
            wraps++;
        last = pos;
        return wraps >= 2;
    }));
    SYS_Sleep(1000);
    EXPECT_EQ(FSS_GetMusicState(music), FSS_MUSIC_STARTED); /* never ends by itself */
    EXPECT_EQ(FSS_StopMusic(music), 0);
    EXPECT_EQ(FSS_GetMusicState(music), FSS_MUSIC_STOPPED);
    EXPECT_EQ(FSS_FreeMusic(music), 0);

    std::vector<double> out = recording();
    const std::vector<double> ref = channelOf(s.pcm.samples, 2, 0);
    const std::vector<double> head = slice(ref, 0, kWindow);
    /* the stream repeats: look for each start within one stream length */
    Match first = locate(slice(out, 0, s.frames), head);
    ASSERT_GT(first.score, 0.995);
    Match second = locate(slice(out, first.lag + s.frames / 2, s.frames), head);
    EXPECT_GT(second.score, 0.995);
    EXPECT_EQ(second.lag + s.frames / 2, s.frames);
    /* and the end runs straight into the start */
    std::vector<double> seam = slice(ref, s.frames - kWindow / 2, kWindow / 2);
    seam.insert(seam.end(), head.begin(), head.begin() + kWindow / 2);
    Match joined = locate(slice(out, first.lag, s.frames + kWindow), seam);
    EXPECT_GT(joined.score, 0.995);
    EXPECT_EQ(joined.lag, s.frames - kWindow / 2);
}

TEST_F(FssMusic, PauseHoldsThePosition)
{
    const Stream& s = stream("pause.ogg", 3.0);
    FSS_Music_t* music = FSS_NewMusic(0, s.entry.c_str(), 0);
    ASSERT_NE(music, nullptr);
    ASSERT_EQ(FSS_PlayMusic(music), 0);
    ASSERT_TRUE(waitFor([&] { return FSS_GetMusicTime(music) >= 1500; }));
    ASSERT_EQ(FSS_PauseMusic(music), 0);
    EXPECT_EQ(FSS_GetMusicState(music), FSS_MUSIC_PAUSED);
    EXPECT_EQ(sourceState(music), AL_PAUSED);
    SYS_Sleep(300); /* a fill under way when the pause came ends */
    const long held = FSS_GetMusicPos(music);
    SYS_Sleep(700);
    EXPECT_EQ(FSS_GetMusicPos(music), held);
    EXPECT_EQ(sourceState(music), AL_PAUSED);
    /* seeks to 0 are no requests: the music goes on from where it was */
    EXPECT_EQ(FSS_SeekMusic(music, 0), 0);
    EXPECT_EQ(FSS_SeekMusicTime(music, 0), 0);
    ASSERT_EQ(FSS_PauseMusic(music), 0); /* toggles back */
    EXPECT_EQ(sourceState(music), AL_PLAYING);
    ASSERT_TRUE(waitState(music, FSS_MUSIC_FINISHED));
    EXPECT_EQ(FSS_FreeMusic(music), 0);

    std::vector<double> out = recording();
    auto [first, last] = soundSpan(out);
    Silence gap = longestSilence(out, first, last);
    EXPECT_GT(gap.length, kRate * 8 / 10);
    /* what follows the gap is what preceded it, continued */
    Match before = sourceOf(out, s, gap.start - kWindow);
    Match after = sourceOf(out, s, gap.start + gap.length);
    EXPECT_GT(before.score, 0.995);
    EXPECT_GT(after.score, 0.995);
    EXPECT_EQ(after.lag, before.lag + kWindow);
    /* and runs on to its end without a jump */
    Match end = heardAt(out, s, s.frames - kWindow);
    EXPECT_GT(end.score, 0.995);
    EXPECT_EQ(end.lag - (gap.start + gap.length), s.frames - kWindow - after.lag);
}

TEST_F(FssMusic, PlayOnAPlayingMusicDoesNothingAndResumesAPausedOne)
{
    const Stream& s = stream("sweep.ogg", 3.0);
    FSS_Music_t* music = FSS_NewMusic(0, s.entry.c_str(), 0);
    ASSERT_NE(music, nullptr);
    ASSERT_EQ(FSS_PlayMusic(music), 0);
    ASSERT_EQ(FSS_PlayMusic(music), 0); /* still prefilling */
    ASSERT_TRUE(waitFor([&] { return sourceState(music) == AL_PLAYING; }));
    SYS_Thread_p player = music->thread;
    ASSERT_EQ(FSS_PlayMusic(music), 0);
    EXPECT_EQ(music->thread, player);
    EXPECT_EQ(sourceState(music), AL_PLAYING);
    EXPECT_EQ(FSS_GetMusicState(music), FSS_MUSIC_STARTED);
    FSS_PauseMusic(music);
    EXPECT_EQ(sourceState(music), AL_PAUSED);
    ASSERT_EQ(FSS_PlayMusic(music), 0);
    EXPECT_EQ(sourceState(music), AL_PLAYING);
    EXPECT_EQ(FSS_StopMusic(music), 0);
    EXPECT_EQ(music->thread, nullptr);
    EXPECT_EQ(FSS_FreeMusic(music), 0);
    EXPECT_EQ(occurrences(log(), "create thread: \"FSS Music Player\""), 1u);
}

struct SeekCase {
    bool time;
    int32_t where; /* ms or bytes */
    long frame;    /* where it lands */
};

class FssSeeks : public FssMusic, public ::testing::WithParamInterface<SeekCase> {};

TEST_P(FssSeeks, HeardAfterTheQueuedBuffers)
{
    const SeekCase& c = GetParam();
    const Stream& s = stream("seek.ogg", 5.0);
    FSS_Music_t* music = FSS_NewMusic(0, s.entry.c_str(), 0);
    ASSERT_NE(music, nullptr);
    ASSERT_EQ(FSS_PlayMusic(music), 0);
    ASSERT_TRUE(waitFor([&] { return FSS_GetMusicTime(music) >= 1200; }));
    const long decoded = FSS_GetMusicPos(music);
    ASSERT_EQ(c.time ? FSS_SeekMusicTime(music, c.where) : FSS_SeekMusic(music, c.where), 0);
    ASSERT_TRUE(waitState(music, FSS_MUSIC_FINISHED));
    EXPECT_EQ(FSS_FreeMusic(music), 0);

    std::vector<double> out = recording();
    Match landed = heardAt(out, s, c.frame);
    ASSERT_GT(landed.score, 0.995);
    /* right before it: the end of the last block decoded before the request */
    Match before = sourceOf(out, s, landed.lag - kWindow);
    ASSERT_GT(before.score, 0.995);
    const long jumpedAt = (before.lag + kWindow) * kFrameBytes;
    EXPECT_EQ(jumpedAt % FSS_MUSIC_BUFFER_SIZE, 0);
    EXPECT_GE(jumpedAt, decoded);
    EXPECT_LE(jumpedAt, decoded + FSS_MUSIC_BUFFER_SIZE);
    /* and the stream's start was heard before the seek */
    EXPECT_GT(heardAt(out, s, 0).score, 0.995);
}

INSTANTIATE_TEST_SUITE_P(TimeAndBytes, FssSeeks,
                         ::testing::Values(SeekCase{true, 3500, kRate * 7 / 2}, SeekCase{false, 150000 * 4, 150000}));

/* A fill that stalls once, long enough for the source to play every queued buffer. */
std::atomic<int> fillCalls{0};
std::atomic<int> stallAt{0};

int stallingFill(FSS_Music_t* music, uint32_t buffer)
{
    if (++fillCalls == stallAt.load())
        SYS_Sleep(1500);
    return _FSS_MusicFill(music, buffer);
}

TEST_F(FssMusic, RestartsTheSourceAfterItRanDry)
{
    const Stream& s = stream("dry.ogg", 4.0);
    FSS_Music_t* music = FSS_NewMusic(0, s.entry.c_str(), 0);
    ASSERT_NE(music, nullptr);
    fillCalls = 0;
    stallAt = 7; /* the third refill */
    music->fill = stallingFill;
    ASSERT_EQ(FSS_PlayMusic(music), 0);
    ASSERT_TRUE(waitState(music, FSS_MUSIC_FINISHED));
    EXPECT_EQ(FSS_GetMusicRestarts(music), 1);
    EXPECT_EQ(FSS_FreeMusic(music), 0);
    EXPECT_NE(log().find("[_FSS_MusicPlayer] source ran dry, restarted (1)\n"), std::string::npos);
    EXPECT_NE(log().find("[_FSS_MusicPlayer] restarts after running dry: 1\n"), std::string::npos);

    std::vector<double> out = recording();
    auto [first, last] = soundSpan(out);
    Silence gap = longestSilence(out, first, last);
    EXPECT_GT(gap.length, kRate / 2);
    /* the music goes on after the gap where it stopped, and reaches the end */
    Match before = sourceOf(out, s, gap.start - kWindow);
    Match after = sourceOf(out, s, gap.start + gap.length);
    EXPECT_GT(before.score, 0.995);
    EXPECT_GT(after.score, 0.995);
    EXPECT_EQ(after.lag, before.lag + kWindow);
    EXPECT_EQ(before.lag + kWindow, 6 * 8192); /* the six blocks queued before the stall */
    EXPECT_GT(heardAt(out, s, s.frames - kWindow).score, 0.995);
}

TEST_F(FssMusic, StopEndsThePlayerAtOnce)
{
    const Stream& s = stream("sweep.ogg", 3.0);
    FSS_Music_t* music = FSS_NewMusic(0, s.entry.c_str(), 0);
    ASSERT_NE(music, nullptr);
    ASSERT_EQ(FSS_PlayMusic(music), 0);
    ASSERT_TRUE(waitFor([&] { return FSS_GetMusicTime(music) >= 1000; }));
    EXPECT_EQ(FSS_StopMusic(music), 0);
    EXPECT_EQ(music->thread, nullptr);
    EXPECT_EQ(FSS_GetMusicState(music), FSS_MUSIC_STOPPED);
    EXPECT_EQ(sourceState(music), AL_STOPPED);
    const long held = FSS_GetMusicPos(music);
    EXPECT_LT(held, s.frames * kFrameBytes);
    SYS_Sleep(200);
    EXPECT_EQ(FSS_GetMusicPos(music), held); /* nothing decodes any more */
    EXPECT_EQ(FSS_StopMusic(music), 0);      /* twice is harmless */
    EXPECT_EQ(FSS_FreeMusic(music), 0);
    EXPECT_NE(log().find("[SYS_ThreadKill] terminate thread: \"FSS Music Player\""), std::string::npos);
    EXPECT_NE(log().find("[_FSS_MusicPlayer] stop playing...\n"), std::string::npos);
}

TEST_F(FssMusic, FreeWithoutPlaying)
{
    const Stream& s = stream("new.ogg", 0.5);
    FSS_Music_t* music = FSS_NewMusic(0, s.entry.c_str(), 0);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(FSS_FreeMusic(music), 0);
    EXPECT_EQ(errGetLastError(), 0);
}

/* ---- the position heard ---- */

struct HeardCase {
    const char* name;
    int32_t seekMs; /* posted once the decoder passed 1.2 s; 0: none */
    int stallAt;    /* the fill call that stalls until the source ran dry; 0: none */
};

class FssHeard : public FssMusic, public ::testing::WithParamInterface<HeardCase> {};

/* Polled while the music plays: the heard position trails the decoder by the queued
 * blocks, never goes back, holds while the source has run dry, jumps to a seek's target
 * only once the blocks queued before it were heard, and ends at the stream's end. */
TEST_P(FssHeard, FollowsWhatTheSourcePlays)
{
    const HeardCase& c = GetParam();
    const Stream& s = stream("heard.ogg", 5.0);
    FSS_Music_t* music = FSS_NewMusic(0, s.entry.c_str(), 0);
    ASSERT_NE(music, nullptr);
    double heard = 0, latency = 0;
    EXPECT_EQ(FSS_GetMusicHeard(music, &heard, &latency), -1); /* nothing queued yet */
    EXPECT_EQ(errGetLastError(), 6);
    fillCalls = 0;
    stallAt = c.stallAt;
    if (c.stallAt)
        music->fill = stallingFill;
    ASSERT_EQ(FSS_PlayMusic(music), 0);

    struct Sample {
        double wall, heard, latency, decoded;
    };
    std::vector<Sample> samples;
    long decodedAtSeek = -1;
    const auto t0 = std::chrono::steady_clock::now();
    while (FSS_GetMusicState(music) != FSS_MUSIC_FINISHED) {
        if (FSS_GetMusicHeard(music, &heard, &latency) == 0) {
            const double decoded = FSS_GetMusicTime(music) / 1000.0;
            const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            samples.push_back({wall, heard, latency, decoded});
        }
        if (c.seekMs && decodedAtSeek < 0 && FSS_GetMusicTime(music) >= 1200) {
            decodedAtSeek = FSS_GetMusicPos(music);
            FSS_SeekMusicTime(music, c.seekMs);
        }
        SYS_Sleep(5);
        ASSERT_LT(samples.size(), 20000u) << "the music does not end";
    }
    ASSERT_EQ(FSS_GetMusicHeard(music, &heard, &latency), 0);
    EXPECT_DOUBLE_EQ(heard + latency, static_cast<double>(s.frames) / kRate); /* all of it */
    EXPECT_GE(latency, 0);
    EXPECT_LT(latency, 0.2);
    EXPECT_EQ(FSS_FreeMusic(music), 0);
    ASSERT_GT(samples.size(), 100u);

    const double block = 8192.0 / kRate;
    std::vector<double> lead;
    size_t jump = samples.size();
    for (size_t i = 1; i < samples.size(); i++) {
        const double step = samples[i].heard - samples[i - 1].heard;
        if (c.seekMs && jump == samples.size() && samples[i].heard + samples[i].latency >= c.seekMs / 1000.0) {
            jump = i;
            continue;
        }
        EXPECT_GT(step, -0.01) << "back at " << samples[i].wall << " s";
        EXPECT_LT(step, 0.5) << "jumped at " << samples[i].wall << " s";
        if (!c.seekMs && !c.stallAt)
            lead.push_back(samples[i].decoded - samples[i].heard);
    }
    if (!lead.empty()) {
        std::sort(lead.begin(), lead.end());
        EXPECT_GT(lead[lead.size() / 2], 2 * block); /* what is queued is not heard yet */
        EXPECT_LT(lead.back(), 4 * block + 0.2);
    }
    if (c.seekMs) {
        ASSERT_GT(decodedAtSeek, 0);
        ASSERT_LT(jump, samples.size()) << "never reached the seek's target";
        /* heard up to the block boundary where the decoder was, then the target */
        const double boundary = static_cast<double>(decodedAtSeek) / kFrameBytes / kRate;
        const Sample& before = samples[jump - 1];
        EXPECT_GT(before.heard + before.latency, boundary - 0.1);
        EXPECT_LT(before.heard + before.latency, boundary + block);
        EXPECT_LT(samples[jump].heard + samples[jump].latency, c.seekMs / 1000.0 + 0.1);
    }
    if (c.stallAt) {
        /* the six blocks queued before the stall were heard, then nothing for a while */
        const double dry = 6 * block;
        double first = -1, last = -1;
        for (const Sample& x : samples)
            if (std::fabs(x.heard + x.latency - dry) < 1e-9) {
                if (first < 0)
                    first = x.wall;
                last = x.wall;
            }
        EXPECT_GT(last - first, 0.5) << "no hold at " << dry << " s";
        EXPECT_GT(samples.back().heard, dry + 1.0); /* and it went on */
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FssHeard,
                         ::testing::Values(HeardCase{"plain", 0, 0}, HeardCase{"seek", 3500, 0},
                                           HeardCase{"dry", 0, 7}),
                         [](const ::testing::TestParamInfo<HeardCase>& i) { return std::string(i.param.name); });

} // namespace

/* A jump is heard at once: what was queued is dropped, the target plays next, and the
 * heard position follows it; past the end the player ends; after the end it plays again. */
struct JumpCase {
    const char* name;
    int32_t firstMs; /* jump while playing (the decoder past 1.2 s) */
    bool ends;       /* the first jump lies past the end */
    int32_t againMs; /* then, once finished, a jump that plays again; -1: none */
};

class FssJumps : public FssMusic, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(FssJumps, HeardAtOnce)
{
    const JumpCase& c = GetParam();
    const Stream& s = stream("jump.ogg", 5.0);
    FSS_Music_t* music = FSS_NewMusic(0, s.entry.c_str(), 0);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(FSS_JumpMusicTime(music, -1), -1);
    EXPECT_EQ(errGetLastError(), 10);
    ASSERT_EQ(FSS_PlayMusic(music), 0);
    ASSERT_TRUE(waitFor([&] { return FSS_GetMusicTime(music) >= 1200; }));
    if (c.firstMs < 0) {
        ASSERT_TRUE(waitState(music, FSS_MUSIC_FINISHED)); /* played out: its blocks stay queued */
    } else {
        ASSERT_EQ(FSS_JumpMusicTime(music, c.firstMs), 0);
    }
    if (c.firstMs >= 0 && c.ends) {
        ASSERT_TRUE(waitFor([&] { return FSS_GetMusicState(music) == FSS_MUSIC_FINISHED; }, 2000));
    } else if (c.firstMs >= 0) {
        /* within a few polling cycles the position heard is the target's, not the blocks
         * queued before the jump (at most 1.2 s plus four blocks) */
        double heard = 0, latency = 0;
        ASSERT_TRUE(waitFor(
            [&] { return FSS_GetMusicHeard(music, &heard, &latency) == 0 && heard + latency >= c.firstMs / 1000.0; },
            1000));
        EXPECT_LT(heard + latency, c.firstMs / 1000.0 + 0.5);
        ASSERT_TRUE(waitState(music, FSS_MUSIC_FINISHED));
    }
    if (c.againMs >= 0) {
        ASSERT_EQ(FSS_JumpMusicTime(music, c.againMs), 0);
        ASSERT_TRUE(waitFor([&] { return FSS_GetMusicState(music) != FSS_MUSIC_FINISHED; }, 2000));
        /* the new player's queue is what the position heard reads, not the old one's */
        double heard = 0, latency = 0;
        ASSERT_TRUE(waitFor(
            [&] { return FSS_GetMusicHeard(music, &heard, &latency) == 0 && heard + latency >= c.againMs / 1000.0; },
            1000));
        EXPECT_LT(heard + latency, c.againMs / 1000.0 + 0.5);
        ASSERT_TRUE(waitState(music, FSS_MUSIC_FINISHED));
    }
    EXPECT_EQ(FSS_FreeMusic(music), 0);

    const std::vector<double> out = recording();
    const long frame = kRate * (c.againMs >= 0 ? c.againMs : c.firstMs) / 1000;
    if ((!c.ends && c.firstMs >= 0) || c.againMs >= 0) {
        EXPECT_GT(heardAt(out, s, frame).score, 0.995) << "the target was not heard";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FssJumps,
                         ::testing::Values(JumpCase{"forward", 3500, false, -1}, JumpCase{"back", 200, false, -1},
                                           JumpCase{"past_the_end", 9000, true, -1},
                                           JumpCase{"after_the_end", 9000, true, 2500},
                                           JumpCase{"after_playing_out", -1, false, 2500}),
                         [](const ::testing::TestParamInfo<JumpCase>& i) { return std::string(i.param.name); });
