// An X server of the test's own (Xvfb on a free display number), for tests that change
// what other tests on the shared display would see (screen size, screen saver), and for
// tests whose clicks land wherever the pointer is or that read the screen's pixels, which
// another test's window on the shared display would take or cover.
#pragma once

#include <csignal>
#include <cstdlib>
#include <string>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tvltest {

class OwnXvfb {
public:
    // Starts the server with one screen of WxHx24 and points DISPLAY at it.
    bool start(int width, int height)
    {
        int fds[2];
        if (pipe(fds) != 0)
            return false;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
            // -noreset: a program connecting just as the last one leaves would find no server
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                   "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (number.empty())
            return false;
        display_ = ":" + number;
        setenv("DISPLAY", display_.c_str(), 1);
        return true;
    }

    void stop()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }

    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

#ifdef GOOGLETEST_INCLUDE_GTEST_GTEST_H_
// The whole test program on a display of its own: register with
// ::testing::AddGlobalTestEnvironment(new tvltest::OwnDisplay(1920, 1080)).
class OwnDisplay : public ::testing::Environment {
public:
    OwnDisplay(int width, int height) : width_(width), height_(height) {}
    void SetUp() override { ASSERT_TRUE(server_.start(width_, height_)) << "Xvfb did not start"; }
    void TearDown() override { server_.stop(); }

private:
    int width_, height_;
    OwnXvfb server_;
};
#endif

} // namespace tvltest
