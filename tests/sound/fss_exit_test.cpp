/* fss_exit_test.cpp - leaving through SYS_Exit while the music plays, alone or beside a
 * framework thread of the caller's that stops when asked or never does. Each run is a
 * fresh process (fss_exit_child) on OpenAL Soft's null backend; the exit falls on a
 * different moment of the player's cycle each time. The runs must end with the code asked
 * for, without a sanitizer report, and their logs show who ended before the library.
 */
#include "sound_fixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

using namespace sndtest;

namespace {

struct ChildRun {
    int status = -1;
    std::string log;
    std::string errors;
};

std::string text(const std::string& path)
{
    Bytes b = readFile(path);
    return std::string(b.begin(), b.end());
}

ChildRun runChild(const std::string& dir, const std::string& ogg, int delay, const std::string& worker, int n)
{
    const char* bin = std::getenv("TVL_BINARY_DIR");
    const std::string child = std::string(bin ? bin : "..") + "/tests/fss_exit_child";
    const std::string log = dir + "/run" + std::to_string(n) + ".log";
    const std::string err = dir + "/run" + std::to_string(n) + ".err";
    const std::string wait = std::to_string(delay);
    std::vector<const char*> argv = {child.c_str(), ogg.c_str(), wait.c_str(), worker.c_str(), log.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ChildRun r;
    pid_t pid = -1;
    if (posix_spawn(&pid, child.c_str(), &actions, nullptr, const_cast<char**>(argv.data()), environ) == 0)
        waitpid(pid, &r.status, 0);
    posix_spawn_file_actions_destroy(&actions);
    r.log = text(log);
    r.errors = text(err);
    return r;
}

struct ExitCase {
    const char* worker;
    int runs;
};

class FssExit : public ::testing::TestWithParam<ExitCase> {
protected:
    static void SetUpTestSuite()
    {
        dir = (std::filesystem::current_path() / "sound_exit").string();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::ofstream(dir + "/alsoft.conf") << "[general]\n";
        setenv("ALSOFT_CONF", (dir + "/alsoft.conf").c_str(), 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        /* long enough that no run hears the end */
        ogg = dir + "/music.ogg";
        writeFile(ogg, encodeOgg(2, 44100, 10 * 44100, sweep(44100, 10 * 44100)));
    }
    static std::string dir, ogg;
};
std::string FssExit::dir, FssExit::ogg;

TEST_P(FssExit, EndsTheThreadsBeforeTheLibrary)
{
    const ExitCase& c = GetParam();
    static int serial = 0;
    for (int i = 0; i < c.runs; i++) {
        /* from before the prefill is done to well into the refills */
        const int delay = (i * 67) % 400;
        SCOPED_TRACE(std::string(c.worker) + ", exit after " + std::to_string(delay) + " ms");
        ChildRun r = runChild(dir, ogg, delay, c.worker, serial++);
        ASSERT_TRUE(WIFEXITED(r.status)) << r.errors;
        ASSERT_EQ(WEXITSTATUS(r.status), 7) << r.errors << r.log;
        EXPECT_EQ(r.errors.find("Sanitizer"), std::string::npos) << r.errors;
        EXPECT_EQ(r.errors.find("runtime error"), std::string::npos) << r.errors;

        const size_t exitAt = r.log.find("[exit] --- subsystems\n");
        const size_t musicEnd = r.log.find("[_FSS_MusicPlayer] stop playing...\n");
        const size_t end = r.log.find("--- End of log.");
        ASSERT_NE(exitAt, std::string::npos) << r.log;
        EXPECT_NE(musicEnd, std::string::npos) << "the player never ended\n" << r.log;
        EXPECT_GT(musicEnd, exitAt);
        if (std::string(c.worker) == "stubborn") {
            /* it outlived the wait: nothing it uses was released */
            EXPECT_NE(r.log.find("[err][thread]"), std::string::npos);
            EXPECT_NE(r.log.find("!!! thread did not stop: \"stubborn\"\n"), std::string::npos) << r.log;
            EXPECT_NE(r.log.find("threads still running: the library stays in place\n"), std::string::npos);
            EXPECT_EQ(end, std::string::npos);
            continue;
        }
        EXPECT_LT(musicEnd, end);
        EXPECT_NE(end, std::string::npos);
        if (std::string(c.worker) == "polite") {
            const size_t stopped = r.log.find("[worker] stopped on request\n");
            EXPECT_NE(stopped, std::string::npos) << r.log;
            EXPECT_LT(stopped, end);
        }
        EXPECT_EQ(r.log.find("did not stop"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Workers, FssExit,
                         ::testing::Values(ExitCase{"none", 12}, ExitCase{"polite", 6}, ExitCase{"stubborn", 2}),
                         [](const auto& info) { return std::string(info.param.worker); });

} // namespace
