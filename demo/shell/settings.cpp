// The remembered chooser settings: a line-based text file with a version line first, so
// that a file of another program or of a later version is recognised and left alone.
// Its reading and replacing are each system's own (posix/, win32/settings_file.cpp).
#include "demo/shell/settings.h"

#include <cstdio>
#include <cstring>
#include <sstream>

#include "base/sys.h"

// Shown in the chooser and also scanned by SettingsParse, so each label must begin with width, x,
// height and a space. The position in the list is the mode's index.
const char* const settingsModeLabels[CHOOSER_MODES] = {
    "800x600 4:3",    "1024x768 4:3",  "1280x720 16:9 <-----", "1280x800 16:10", "1280x1024 5:4",
    "1440x900 16:10", "1600x1200 4:3", "1680x1050 16:10",      "1920x1080 16:9", "1920x1200 16:10",
};

namespace {

// The closing space is part of the header: the version digits follow it directly.
constexpr const char* kHeader = "ombrel settings ";
constexpr int kVersion = 1;

// Indexed by the SettingsScreen value for writing and searched for reading, so the order must
// match that enum, as must the list in SettingsDescribe.
const char* const screenWords[] = {"full", "desktop", "window"};

} // namespace

// Gives "" when there is no path; SettingsSave reports that as an error and SettingsForget takes
// it as nothing to remove.
std::string SettingsPath(void)
{
    char* path = SYS_PathGet(SYS_PATH_USER_CONFIG, "ombrel/settings.conf");
    const std::string text = path ? path : "";
    SYS_MemFree(&path);
    return text;
}

// Writes the form that SettingsParse reads back: the header line, then for example "mode
// 1280x720", "screen full", "vsync on" and "display 1". Displays count from 0 in memory and from 1
// in the file.
std::string SettingsFormat(const DemoSettings& s)
{
    char text[256];
    std::snprintf(text, sizeof text, "%s%d\nmode %dx%d\nscreen %s\nvsync %s\ndisplay %d\n", kHeader, kVersion, s.width,
                  s.height, screenWords[s.screen], s.vsync ? "on" : "off", s.display + 1);
    return text;
}

// Collects the values in a local copy and assigns *out only at the end, so a refused file leaves
// it untouched and *why says what was wrong. The four lines may come in any order and all are
// required; a repeated one overrides the earlier.
bool SettingsParse(const std::string& text, DemoSettings* out, std::string* why)
{
    if (text.empty())
        return *why = "the file is empty", false;
    if (text.find('\0') != std::string::npos || text.compare(0, std::strlen(kHeader), kHeader) != 0)
        return *why = "not an ombrel settings file", false;
    std::istringstream in(text);
    std::string line;
    std::getline(in, line);
    // The check above found the whole header at the start, and it holds no line break, so this
    // offset is within the line.
    const std::string v = line.substr(std::strlen(kHeader));
    // At most nine digits keeps std::stoi in range, as 999999999 fits an int. Signs, spaces and a
    // trailing carriage return are refused too.
    if (v.empty() || v.size() > 9 || v.find_first_not_of("0123456789") != std::string::npos || std::stoi(v) < 1)
        return *why = "not an ombrel settings file", false;
    const int version = std::stoi(v);
    // Decided before any other line is read, since a later version may use keys that would fail
    // below.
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
        // "mode 1280x720" splits into "mode" and "1280x720". Without a space the whole line is the
        // key and the value is empty.
        const std::string key = line.substr(0, space), value = space == std::string::npos ? "" : line.substr(space + 1);
        if (key == "mode") {
            // Compared as text with the chooser's modes: no number is scanned that could overflow.
            int w = 0, h = 0, i = 0;
            // The break leaves w and h at the matching label's numbers. The third label yields
            // 1280 and 720, rebuilt as "1280x720", so a value such as "01280x720" does not match.
            for (; i < CHOOSER_MODES; i++)
                if (std::sscanf(settingsModeLabels[i], "%dx%d ", &w, &h) == 2 &&
                    value == std::to_string(w) + "x" + std::to_string(h))
                    break;
            // Values quoted in messages are cut to 40 characters, which keeps a damaged line from
            // flooding them.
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
            // Anything but one or two digits becomes 0 and fails the range test below, so
            // std::stoi never sees text it would throw on.
            const int d = digits ? std::stoi(value) : 0;
            if (d < 1 || d > 64)
                return *why = "display '" + value.substr(0, 40) + "' is not a number from 1 to 64", false;
            s.display = d - 1;
            haveDisplay = true;
        } else {
            return *why = "unknown line '" + line.substr(0, 40) + "'", false;
        }
    }
    // Names the first missing key in the order that SettingsFormat writes them.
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

// One line for people, such as "1280x720, window, vsync on, display 1"; SettingsParse does not
// read this form.
std::string SettingsDescribe(const DemoSettings& s)
{
    static const char* const screens[] = {"full screen", "full screen at the desktop's size", "window"};
    return std::to_string(s.width) + "x" + std::to_string(s.height) + ", " + screens[s.screen] + ", vsync " +
           (s.vsync ? "on" : "off") + ", display " + std::to_string(s.display + 1);
}
