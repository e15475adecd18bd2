// Display-mode chooser: a small window "choose!" offering ten screen modes, "[run]" and
// "[exit]"; the chosen mode becomes the demo's full-screen size. Below the buttons: how
// the screen is taken, vertical sync, the display, and "remember" (demo/settings.h).
#pragma once

#include <cstdint>

#include "demo/shell/settings.h" // the ten modes, DemoSettings

// What the viewer chose.
struct ChooserChoice {
    int32_t chosenWidth = 1280; // 1280 until a mode is clicked
    int32_t chosenHeight = 720; // 720
    // The choices below the buttons (their defaults are the demo's behaviour without them).
    int32_t chosenScreen = SCREEN_FULL; // SettingsScreen: full screen, at the desktop's size, window
    bool chosenVsync = true;            // vertical sync on
    int32_t chosenDisplay = 0;          // display index, 0 the first
    bool chosenRemember = false;        // store the choice for the next start
    int32_t chooserDisplays = 1;        // displays the choice cycles through (at least 1)
};
ChooserChoice& chooserChoice(void);

// Control identifiers of the dialog.
#define CHOOSER_ID_RUN      100
#define CHOOSER_ID_EXIT     101
#define CHOOSER_ID_FULL     110
#define CHOOSER_ID_DESKTOP  111
#define CHOOSER_ID_WINDOW   112
#define CHOOSER_ID_VSYNC    113
#define CHOOSER_ID_DISPLAY  114
#define CHOOSER_ID_REMEMBER 115
#define CHOOSER_ID_MODE     10000

// Index of the mode entry of that size, -1 when none has it.
int ChooserModeIndex(int32_t width, int32_t height);

// What a command does to the dialog: go on, run the demo, or end with an exit code.
enum ChooserOutcome { CHOOSER_CONTINUE = 0, CHOOSER_RUN = 1, CHOOSER_EXIT_0 = 2, CHOOSER_EXIT_1 = 3 };
// A command of a control (a click): a mode entry scans its label into the chosen size;
// the screen entries set chosenScreen, the boxes toggle, the display button cycles.
ChooserOutcome ChooserCommand(int32_t id);
// A typed character: 13 runs, 27 leaves with 0, others do nothing.
ChooserOutcome ChooserChar(int32_t character);
// Closing the window: leaves with 1.
ChooserOutcome ChooserClose(void);

struct DemoSettings;
// A remembered choice as the dialog's preset ("remember" ticked), and the choice made.
void ChooserPreset(const DemoSettings& s);
void ChooserSettings(DemoSettings* s);

// Shows the dialog until the viewer runs the demo; leaving or closing ends the process.
void ChooseDisplayMode(void);

// Start-up hooks around the chooser: the remembered choice becomes its preset (a file
// that cannot serve is reported and left alone); after "[run]" the choice is stored when
// "remember" is ticked, and a remembered one is dropped when the viewer unticked it.
// Failures are reported and the demo goes on.
void ChooserLoadSettings(void);
void ChooserStoreSettings(void);
