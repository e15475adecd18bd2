/* fss_nodevice_test.cpp - the sound system on a machine without any audio device: OpenAL
 * Soft is left with no backend at all, so no device opens.
 */
#include "sound/fss.h"
#include "base/sys_log.h"
#include "base/sys_thread.h"

#include "sound_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace sndtest;

namespace {

std::string logPath;

class NoDeviceEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        const std::string dir = (std::filesystem::current_path() / "sound_nodevice").string();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        logPath = dir + "/sound.log";
        /* an unknown backend name alone leaves OpenAL Soft without any backend */
        setenv("ALSOFT_DRIVERS", "no-such-backend", 1);
        setenv("ALSOFT_CONF", (dir + "/none.conf").c_str(), 1);
        SYS_ThreadInit();
        SYS_DbgLogFile(logPath.c_str());
        SYS_DbgSetFlag(SYS_DBG_LOG);
    }
    void TearDown() override
    {
        SYS_DbgSetFlag(0);
        SYS_ThreadDone();
    }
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

} // namespace
