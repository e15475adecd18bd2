// The chooser's remembered choice: one small text file under the user's configuration
// directory ($XDG_CONFIG_HOME/ombrel/settings.conf, ~/.config when that is unset;
// %APPDATA%\ombrel\settings.conf on Windows), read
// before the chooser opens and replaced as a whole (temporary file and rename) when the
// viewer runs the demo with "remember" ticked.
#pragma once

#include <cstdint>
#include <string>

// The ten display modes the chooser offers (its labels); a settings file may name only these.
#define CHOOSER_MODES 10
extern const char* const settingsModeLabels[CHOOSER_MODES];

// How the demo takes the screen.
enum SettingsScreen { SCREEN_FULL = 0, SCREEN_DESKTOP = 1, SCREEN_WINDOW = 2 };

struct DemoSettings {
    int32_t width = 1280; // one of the chooser's ten modes
    int32_t height = 720;
    SettingsScreen screen = SCREEN_FULL;
    bool vsync = true;
    int32_t display = 0; // index of the display, 0 the first
};

// The settings file's path (base's SYS_PATH_USER_CONFIG), or "" when neither
// XDG_CONFIG_HOME (absolute) nor HOME is set.
std::string SettingsPath(void);
// The file's text for these settings.
std::string SettingsFormat(const DemoSettings& s);
// Reads settings from a file's text; false with the reason when the text is not a
// settings file this version can take (then `s` is left as it was).
bool SettingsParse(const std::string& text, DemoSettings* s, std::string* why);
// Reads the file at `path`. false with the reason when there is none or it is unusable;
// `missing` tells the first case apart.
bool SettingsLoad(const std::string& path, DemoSettings* s, std::string* why, bool* missing);
// Writes the file atomically, making its directory when needed; false with the reason.
bool SettingsSave(const std::string& path, const DemoSettings& s, std::string* why);
// Removes the file; false with the reason (a missing file is no failure).
bool SettingsForget(const std::string& path, std::string* why);
// Words for the log: "1280x720, full screen, vsync on, display 1".
std::string SettingsDescribe(const DemoSettings& s);
