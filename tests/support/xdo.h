// Real X input for the end-to-end tests through xdotool: a child's window found by its
// title, clicks at a point of it, keys to it, its geometry, and a description of a
// process's windows for a test that could not reach one.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>

#include "tests/support/test_util.h"

namespace xdo {

// The command's first output line, without its line end.
inline std::string firstLine(const std::string& cmd)
{
    std::string s = tvltest::shell(cmd);
    s = s.substr(0, s.find('\n'));
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// The mapped window of that title belonging to the process ("" when there is none yet):
// other test programs may show demo windows on the same display at the same time, and a
// window that is not mapped (or no longer there) takes no input.
inline std::string window(const std::string& title, pid_t pid)
{
    return firstLine("xdotool search --all --onlyvisible --pid " + std::to_string(pid) + " --name '^" + title +
                     "$' 2>/dev/null");
}

inline bool waitWindow(const std::string& title, pid_t pid, std::string* id, int seconds = 60)
{
    return tvltest::waitUntil([&] { return !(*id = window(title, pid)).empty(); }, seconds);
}

// True when the pointer is over the window (a window manager-less display: the
// top-level window under the pointer is the client's own).
inline bool pointerOver(const std::string& id)
{
    return tvltest::shell("xdotool getmouselocation --shell 2>/dev/null").find("WINDOW=" + id + "\n") !=
           std::string::npos;
}

// A click lands on whatever lies under the pointer: it is sent only once the pointer is
// seen over the window (on a busy machine the window may not be there yet). False, and
// no click, when the pointer did not get there in time.
inline bool clickAt(const std::string& id, int x, int y, int seconds = 30)
{
    const std::string move =
        "xdotool mousemove --window " + id + " " + std::to_string(x) + " " + std::to_string(y) + " 2>/dev/null";
    if (!tvltest::waitUntil(
            [&] {
                tvltest::shell(move);
                return pointerOver(id);
            },
            seconds))
        return false;
    tvltest::shell("xdotool click 1 2>/dev/null");
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    return true;
}

// The key through the input focus, given to the window first (XTEST, as a keyboard does).
inline void key(const std::string& id, const std::string& name)
{
    tvltest::shell("xdotool windowfocus " + id + " key " + name + " 2>/dev/null");
}

// The key as an event sent straight to the window (XSendEvent): it does not depend on
// the focus or the pointer.
inline void sendKey(const std::string& id, const std::string& name)
{
    tvltest::shell("xdotool key --window " + id + " " + name + " 2>/dev/null");
}

// xdotool's "Window N / Position X,Y / Geometry WxH" lines.
inline std::string geometry(const std::string& id)
{
    return tvltest::shell("xdotool getwindowgeometry " + id + " 2>/dev/null");
}

// Every window of the process, mapped or not, with its name, map state and place, and
// where the pointer is: what a test prints when it could not reach a window.
inline std::string describe(pid_t pid)
{
    std::string text = "windows of process " + std::to_string(pid) + ":\n";
    std::istringstream ids(tvltest::shell("xdotool search --pid " + std::to_string(pid) + " 2>/dev/null"));
    std::string id;
    while (std::getline(ids, id)) {
        text += "  " + id + " '" + firstLine("xdotool getwindowname " + id + " 2>/dev/null") + "'";
        std::istringstream info(tvltest::shell("xwininfo -id " + id + " 2>&1"));
        std::string line;
        while (std::getline(info, line))
            for (const char* field :
                 {"Map State:", "Absolute upper-left X:", "Absolute upper-left Y:", "Width:", "Height:", "error"})
                if (line.find(field) != std::string::npos)
                    text += ";" + line.substr(line.find_first_not_of(' '));
        text += "\n";
    }
    return text + "pointer: " + firstLine("xdotool getmouselocation 2>&1") + "\n";
}

} // namespace xdo
