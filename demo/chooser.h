// Display-mode chooser: a small window "choose!" offering ten screen modes, "[run]" and
// "[exit]"; the chosen mode becomes the demo's full-screen size.
#pragma once

#include <cstdint>

#define CHOOSER_MODES 10
extern const char* const chooserLabels[CHOOSER_MODES];
extern int32_t chosenWidth;   // 1280 until a mode is clicked
extern int32_t chosenHeight;  // 720

// Control identifiers of the dialog.
#define CHOOSER_ID_RUN 100
#define CHOOSER_ID_EXIT 101
#define CHOOSER_ID_MODE 10000

// What a command does to the dialog: go on, run the demo, or end with an exit code.
enum ChooserOutcome { CHOOSER_CONTINUE = 0, CHOOSER_RUN = 1, CHOOSER_EXIT_0 = 2, CHOOSER_EXIT_1 = 3 };
// A command of a control (a click): a mode entry scans its label into the chosen size.
ChooserOutcome ChooserCommand(int32_t id);
// A typed character: 13 runs, 27 leaves with 0, others do nothing.
ChooserOutcome ChooserChar(int32_t character);
// Closing the window: leaves with 1.
ChooserOutcome ChooserClose(void);

// Shows the dialog until the viewer runs the demo; leaving or closing ends the process.
void ChooseDisplayMode(void);
