// Display-mode chooser, the part every system shares: the choice, what each command does
// to it, the log lines around the dialog, and the remembered choice's start-up hooks. The
// dialog itself is each system's (sdl/chooser.cpp, win32/chooser.cpp).
#include "demo/shell/chooser.h"

#include <cstdio>
#include <string>

#include "base/sys.h"
#include "demo/core/exit.h"
#include "demo/shell/chooser-internal.h"
#include "demo/shell/settings.h"

namespace {
// The single choice shared with the dialogs: ChooserPreset fills it, ChooserCommand edits it and
// ChooserSettings copies it out.
ChooserChoice choice;
// Set only by a successful load, so that ChooserStoreSettings removes no file that was not
// accepted.
bool remembered = false; // the chooser's preset came from the file
} // namespace

ChooserChoice& chooserChoice(void)
{
    return choice;
}

int ChooserModeIndex(int32_t width, int32_t height)
{
    for (int i = 0; i < CHOOSER_MODES; i++) {
        int w = 0, h = 0;
        // Both numbers must scan, and text after the size is not compared. A label that does not
        // scan is passed over.
        if (std::sscanf(settingsModeLabels[i], "%dx%d ", &w, &h) == 2 && w == width && h == height)
            return i;
    }
    return -1;
}

ChooserOutcome ChooserCommand(int32_t id)
{
    if (id == CHOOSER_ID_RUN)
        return CHOOSER_RUN;
    if (id == CHOOSER_ID_EXIT)
        return CHOOSER_EXIT_0;
    // Relies on the three identifiers being consecutive and in the order of SettingsScreen: 112 -
    // 110 stores 2.
    if (id >= CHOOSER_ID_FULL && id <= CHOOSER_ID_WINDOW)
        choice.chosenScreen = id - CHOOSER_ID_FULL;
    if (id == CHOOSER_ID_VSYNC)
        choice.chosenVsync = !choice.chosenVsync;
    if (id == CHOOSER_ID_REMEMBER)
        choice.chosenRemember = !choice.chosenRemember;
    // With three displays the index goes 0, 1, 2, 0; with one it stays 0, which also avoids a
    // pointless cycle.
    if (id == CHOOSER_ID_DISPLAY)
        choice.chosenDisplay = choice.chooserDisplays > 1 ? (choice.chosenDisplay + 1) % choice.chooserDisplays : 0;
    // The identifier's offset is the label's index, so 10003 reads label 3; the upper bound keeps
    // it inside the array. Width and height change together or not at all.
    if (id >= CHOOSER_ID_MODE && id < CHOOSER_ID_MODE + CHOOSER_MODES) {
        int w = 0, h = 0;
        if (std::sscanf(settingsModeLabels[id - CHOOSER_ID_MODE], "%dx%d ", &w, &h) == 2) {
            choice.chosenWidth = w;
            choice.chosenHeight = h;
        }
    }
    return CHOOSER_CONTINUE;
}

ChooserOutcome ChooserChar(int32_t character)
{
    if (character == 13)
        return CHOOSER_RUN;
    if (character == 27)
        return CHOOSER_EXIT_0;
    return CHOOSER_CONTINUE;
}

ChooserOutcome ChooserClose(void)
{
    return CHOOSER_EXIT_1;
}

void ChooserPreset(const DemoSettings& s)
{
    choice.chosenWidth = s.width;
    choice.chosenHeight = s.height;
    choice.chosenScreen = s.screen;
    choice.chosenVsync = s.vsync;
    // Not checked against the displays present; ChooserSetDisplays does that, so it has to run
    // after the preset.
    choice.chosenDisplay = s.display;
    choice.chosenRemember = true;
}

void ChooserSettings(DemoSettings* s)
{
    s->width = choice.chosenWidth;
    s->height = choice.chosenHeight;
    // The cast holds because chosenScreen comes from the default, a loaded setting or the 0 to 2
    // range in ChooserCommand.
    s->screen = static_cast<SettingsScreen>(choice.chosenScreen);
    s->vsync = choice.chosenVsync;
    s->display = choice.chosenDisplay;
}

void ChooserEnd(int code)
{
    DemoExit(code); // at once: no shutdown procedures run
}

void ChooserDisplayLabel(char* text, size_t size)
{
    // The index counts from 0, the label from 1.
    std::snprintf(text, size, "display %d of %d  >", choice.chosenDisplay + 1, choice.chooserDisplays);
}

void ChooserSetDisplays(int count)
{
    // A count below 1 is raised to 1, so display 0 always passes the check below. With two
    // displays a remembered index 2 falls back to 0.
    choice.chooserDisplays = count > 1 ? count : 1;
    if (choice.chosenDisplay >= choice.chooserDisplays) {
        SYS_LOG(2, "[ombrl]", "display %d is not there (%d displays): display 1 instead\n", choice.chosenDisplay + 1,
                choice.chooserDisplays);
        choice.chosenDisplay = 0;
    }
}

void ChooserLogShown(void)
{
    DemoSettings shown;
    ChooserSettings(&shown);
    SYS_LOG(2, "[ombrl]", "chooser preset: %s%s\n", SettingsDescribe(shown).c_str(),
            choice.chosenRemember ? ", remember" : "");
    SYS_LOG(2, "[ombrl]", "chooser shown\n");
}

void ChooserFinish(ChooserOutcome outcome)
{
    SYS_LOG(2, "[ombrl]", "chooser: %s, %dx%d\n", outcome == CHOOSER_RUN ? "run" : "leave", choice.chosenWidth,
            choice.chosenHeight);
    DemoSettings chosen;
    ChooserSettings(&chosen);
    SYS_LOG(2, "[ombrl]", "chooser options: %s%s\n", SettingsDescribe(chosen).c_str(),
            choice.chosenRemember ? ", remember" : "");
    // Stays after the log lines, since ChooserEnd does not return. For CHOOSER_RUN control goes
    // back to the caller.
    if (outcome == CHOOSER_EXIT_0)
        ChooserEnd(0);
    if (outcome == CHOOSER_EXIT_1)
        ChooserEnd(1);
}

void ChooserLoadSettings(void)
{
    const std::string path = SettingsPath();
    if (path.empty()) {
        SYS_LOG(2, "[ombrl]", "no settings: neither XDG_CONFIG_HOME nor HOME is set\n");
        return;
    }
    DemoSettings s;
    std::string why;
    bool missing = false;
    // Loads into a local first, so a file that fails leaves the preset untouched. A missing file
    // is only logged, whereas a rejected one is also reported on stderr.
    if (SettingsLoad(path, &s, &why, &missing)) {
        ChooserPreset(s);
        remembered = true;
        SYS_LOG(2, "[ombrl]", "settings from %s: %s\n", path.c_str(), SettingsDescribe(s).c_str());
    } else if (missing) {
        SYS_LOG(2, "[ombrl]", "no settings at %s\n", path.c_str());
    } else {
        // Someone else's file or a damaged one: the chooser starts from its defaults.
        SYS_LOG(2, "[ombrl]", "settings ignored: %s\n", why.c_str());
        std::fprintf(stderr, "ombrel: settings ignored: %s\n", why.c_str());
    }
}

void ChooserStoreSettings(void)
{
    const std::string path = SettingsPath();
    std::string why;
    // Ticked saves the choice, whether or not a file was loaded. Unticked removes the file only if
    // this run loaded it; a file rejected at start-up therefore stays in place.
    if (choice.chosenRemember) {
        DemoSettings s;
        ChooserSettings(&s);
        if (SettingsSave(path, s, &why)) {
            SYS_LOG(2, "[ombrl]", "settings saved to %s: %s\n", path.c_str(), SettingsDescribe(s).c_str());
        } else {
            SYS_LOG(2, "[ombrl]", "settings not saved: %s\n", why.c_str());
            std::fprintf(stderr, "ombrel: settings not saved: %s\n", why.c_str());
        }
    } else if (remembered) {
        if (SettingsForget(path, &why))
            SYS_LOG(2, "[ombrl]", "settings forgotten: %s removed\n", path.c_str());
        else
            SYS_LOG(2, "[ombrl]", "settings not forgotten: %s\n", why.c_str());
    }
}
