// The remembered chooser settings: a line-based text file with a version line first, so
// that a file of another program or of a later version is recognised and left alone.
#include "demo/shell/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "base/sys.h"

const char* const settingsModeLabels[CHOOSER_MODES] = {
    "800x600 4:3",    "1024x768 4:3",  "1280x720 16:9 <-----", "1280x800 16:10", "1280x1024 5:4",
    "1440x900 16:10", "1600x1200 4:3", "1680x1050 16:10",      "1920x1080 16:9", "1920x1200 16:10",
};

namespace {

constexpr const char* kHeader = "ombrel settings ";
constexpr int kVersion = 1;
constexpr off_t kMaxSize = 4096; // the file holds a few short lines

const char* const screenWords[] = {"full", "desktop", "window"};

std::string sysError(const char* what, const std::string& path)
{
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}

// Makes `dir` and its missing parents (0700, as the XDG convention asks).
bool makeDirs(const std::string& dir, std::string* why)
{
    struct stat st {};
    if (stat(dir.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return true;
        errno = ENOTDIR;
        return *why = sysError("cannot make the directory", dir), false;
    }
    const size_t slash = dir.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !makeDirs(dir.substr(0, slash), why))
        return false;
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
        return *why = sysError("cannot make the directory", dir), false;
    return true;
}

bool writeAll(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}
} // namespace

std::string SettingsPath(void)
{
    // A relative XDG_CONFIG_HOME is invalid by the XDG convention and ignored.
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/')
        return std::string(xdg) + "/ombrel/settings.conf";
    const char* home = std::getenv("HOME");
    if (home && home[0])
        return std::string(home) + "/.config/ombrel/settings.conf";
    return "";
}

std::string SettingsFormat(const DemoSettings& s)
{
    char text[256];
    std::snprintf(text, sizeof text, "%s%d\nmode %dx%d\nscreen %s\nvsync %s\ndisplay %d\n", kHeader, kVersion, s.width,
                  s.height, screenWords[s.screen], s.vsync ? "on" : "off", s.display + 1);
    return text;
}

bool SettingsParse(const std::string& text, DemoSettings* out, std::string* why)
{
    if (text.empty())
        return *why = "the file is empty", false;
    if (text.find('\0') != std::string::npos || text.compare(0, std::strlen(kHeader), kHeader) != 0)
        return *why = "not an ombrel settings file", false;
    std::istringstream in(text);
    std::string line;
    std::getline(in, line);
    const std::string v = line.substr(std::strlen(kHeader));
    if (v.empty() || v.size() > 9 || v.find_first_not_of("0123456789") != std::string::npos || std::stoi(v) < 1)
        return *why = "not an ombrel settings file", false;
    const int version = std::stoi(v);
    if (version > kVersion)
        return *why = "written by a newer version of ombrel (settings version " + std::to_string(version) +
                      ", this one reads " + std::to_string(kVersion) + ")",
               false;
    DemoSettings s;
    bool haveMode = false, haveScreen = false, haveVsync = false, haveDisplay = false;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        const size_t space = line.find(' ');
        const std::string key = line.substr(0, space), value = space == std::string::npos ? "" : line.substr(space + 1);
        if (key == "mode") {
            // Compared as text with the chooser's modes: no number is scanned that could overflow.
            int w = 0, h = 0, i = 0;
            for (; i < CHOOSER_MODES; i++)
                if (std::sscanf(settingsModeLabels[i], "%dx%d ", &w, &h) == 2 &&
                    value == std::to_string(w) + "x" + std::to_string(h))
                    break;
            if (i == CHOOSER_MODES)
                return *why = "mode '" + value.substr(0, 40) + "' is not one of the chooser's", false;
            s.width = w, s.height = h;
            haveMode = true;
        } else if (key == "screen") {
            int i = 0;
            while (i < 3 && value != screenWords[i])
                i++;
            if (i == 3)
                return *why = "screen '" + value.substr(0, 40) + "' is not full, desktop or window", false;
            s.screen = static_cast<SettingsScreen>(i);
            haveScreen = true;
        } else if (key == "vsync") {
            if (value != "on" && value != "off")
                return *why = "vsync '" + value.substr(0, 40) + "' is not on or off", false;
            s.vsync = value == "on";
            haveVsync = true;
        } else if (key == "display") {
            const bool digits =
                !value.empty() && value.size() <= 2 && value.find_first_not_of("0123456789") == std::string::npos;
            const int d = digits ? std::stoi(value) : 0;
            if (d < 1 || d > 64)
                return *why = "display '" + value.substr(0, 40) + "' is not a number from 1 to 64", false;
            s.display = d - 1;
            haveDisplay = true;
        } else {
            return *why = "unknown line '" + line.substr(0, 40) + "'", false;
        }
    }
    if (!haveMode || !haveScreen || !haveVsync || !haveDisplay)
        return *why = std::string("no '") +
                      (!haveMode     ? "mode"
                       : !haveScreen ? "screen"
                       : !haveVsync  ? "vsync"
                                     : "display") +
                      "' line",
               false;
    *out = s;
    return true;
}

bool SettingsLoad(const std::string& path, DemoSettings* s, std::string* why, bool* missing)
{
    *missing = false;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        *missing = errno == ENOENT || errno == ENOTDIR;
        return *why = sysError("cannot open", path), false;
    }
    struct stat st {};
    std::string text;
    bool ok = fstat(fd, &st) == 0;
    if (!ok)
        *why = sysError("cannot read", path);
    else if (!S_ISREG(st.st_mode))
        ok = false, *why = path + " is not a regular file";
    else if (st.st_size > kMaxSize)
        ok = false, *why = path + " is too large for a settings file (" + std::to_string(st.st_size) + " bytes)";
    if (ok) {
        // Read up to one byte past the limit: a file that grew since fstat is still caught.
        text.resize(static_cast<size_t>(kMaxSize) + 1);
        size_t got = 0;
        for (;;) {
            const ssize_t n = read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                ok = false, *why = sysError("cannot read", path);
                break;
            }
            if (n == 0 || (got += static_cast<size_t>(n)) == text.size())
                break;
        }
        text.resize(got);
        if (ok && got > static_cast<size_t>(kMaxSize))
            ok = false, *why = path + " is too large for a settings file";
    }
    close(fd);
    if (ok && !SettingsParse(text, s, why)) {
        *why = path + ": " + *why;
        ok = false;
    }
    return ok;
}

bool SettingsSave(const std::string& path, const DemoSettings& s, std::string* why)
{
    if (path.empty())
        return *why = "neither XDG_CONFIG_HOME nor HOME is set", false;
    const size_t slash = path.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !makeDirs(path.substr(0, slash), why))
        return false;
    // A file of our own beside the target, renamed over it once complete: a crash leaves
    // the old file or the new one, never half of one.
    const std::string temp = path + ".tmp." + std::to_string(getpid());
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return *why = sysError("cannot create", temp), false;
    const bool written = writeAll(fd, SettingsFormat(s)) && fsync(fd) == 0;
    const int writeErrno = errno;
    if (close(fd) != 0 || !written) {
        errno = written ? errno : writeErrno;
        *why = sysError("cannot write", temp);
        unlink(temp.c_str());
        return false;
    }
    if (rename(temp.c_str(), path.c_str()) != 0) {
        *why = sysError("cannot replace", path);
        unlink(temp.c_str());
        return false;
    }
    return true;
}

bool SettingsForget(const std::string& path, std::string* why)
{
    if (path.empty() || unlink(path.c_str()) == 0 || errno == ENOENT)
        return true;
    return *why = sysError("cannot remove", path), false;
}

std::string SettingsDescribe(const DemoSettings& s)
{
    static const char* const screens[] = {"full screen", "full screen at the desktop's size", "window"};
    return std::to_string(s.width) + "x" + std::to_string(s.height) + ", " + screens[s.screen] + ", vsync " +
           (s.vsync ? "on" : "off") + ", display " + std::to_string(s.display + 1);
}
