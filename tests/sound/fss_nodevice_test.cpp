/* fss_nodevice_test.cpp - the sound system on a machine without any audio device: OpenAL
 * Soft is left with no backend at all, so no device opens.
 */
#include "base/sys_log.h"
#include "base/sys_thread.h"
#include "sound/fss.h"

#include "sound_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace sndtest;

namespace {

SoundFolder folder;
const std::string& logPath = folder.logPath;

class NoDeviceEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        startSoundFolder(folder, "sound_nodevice", [](const std::string& at) {
            /* an unknown backend name alone leaves OpenAL Soft without any backend */
            setenv("ALSOFT_DRIVERS", "no-such-backend", 1);
            setenv("ALSOFT_CONF", (at + "/none.conf").c_str(), 1);
        });
    }
    void TearDown() override { stopSoundFolder(); }
};
[[maybe_unused]] const auto* const environment = ::testing::AddGlobalTestEnvironment(new NoDeviceEnvironment);

TEST(FssNoDevice, InitFailsAndDoneIsHarmless)
{
    EXPECT_EQ(FSS_Init(515), -1);
    const std::string text = fileTail(logPath, 0);
    EXPECT_NE(text.find("FSS_Init()] initialize...\n"), std::string::npos) << text;
    EXPECT_NE(text.find("FSS_Init()] device \"DirectSound3D\" refused, opening the default device\n"),
              std::string::npos);
    EXPECT_NE(text.find("[err][fss][fss.cpp:"), std::string::npos);
    EXPECT_NE(text.find("FSS_Init()] no audio device\n"), std::string::npos);
    EXPECT_EQ(text.find(" - default device"), std::string::npos);
    EXPECT_EQ(FSS_Done(), 0);
    /* a bad mode is still refused first */
    EXPECT_EQ(FSS_Init(0x0305), -1);
    EXPECT_EQ(errGetLastError(), 10);
}

/* With no context every AL call of a new handle fails: the handle is refused with the
 * failing group named, not handed out without buffers or source. */
TEST(FssNoDevice, NewMusicWithoutContextIsRefused)
{
    ASSERT_EQ(FSS_Init(515), -1);
    const std::string path = folder.dir + "/quiet.ogg";
    writeFile(path, encodeOgg(2, 44100, 4410, sweep(44100, 4410)));
    const long from = static_cast<long>(std::filesystem::file_size(logPath));
    errClear();
    FSS_Music_t* music = FSS_NewMusic(FSS_MUSIC_STREAM, path.c_str(), 0);
    EXPECT_EQ(music, nullptr);
    EXPECT_EQ(errGetLastError(), SYS_ERR_NOT_SUPPORTED);
    const std::string text = fileTail(logPath, from);
    EXPECT_NE(text.find("[err][fss][music][fss_music.cpp:"), std::string::npos) << text;
    EXPECT_NE(text.find("FSS_NewMusic()] buffers and source: OpenAL error 0xa004"), std::string::npos) << text;
    if (music)
        FSS_FreeMusic(music);
}

} // namespace
