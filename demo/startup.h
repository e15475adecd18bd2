// Start-up sequence and loading: the demo's main procedure around the frame loop, the
// loading bar, the command-line check and the assets the main procedure loads itself.
#pragma once

#include <cstdint>

#include "demo/ife.h"
#include "sound/fss.h"

extern int32_t demoDebug;          // the "debug" option
extern int32_t loadingSteps;       // LoadingStep calls so far
extern FSS_Music_t* demoMusic;
extern ifeAnim loadingBarAnim;     // "loadingbar.ife"
extern ifeAnim backgroundAnim;     // "background.ife" (loaded, not drawn)
extern ifeAnim creditsAnim;        // "credits.ife" (loaded, not drawn)
extern ifeAnim whiteFlashAnim;     // "whiteflash.ife"
// The current directory when the program was started (it then moves to its own).
extern char demoLaunchDir[4096];

// The loading bar: one step further, drawn over the back buffer, window kept responsive;
// a closed window ends the program with exit code 1.
void DemoLoadingStep(void);

// Checks the command line against the options the program knows. Returns -1 when the
// program may go on, otherwise the exit code (0 after the help text, 1 after a message).
int DemoCheckOptions(int argc, char** argv);
void DemoPrintHelp(void);

// Window, GL set-up and every asset loaded with the loading bar (steps 7 to 16 of the
// start-up); ends the program itself on failure. The two halves: the window with its
// GL set-up and both buffers black, then the assets.
void DemoLoad(void);
void DemoOpenWindow(void);
void DemoLoadAssets(void);

// The whole program: start-up, chooser, loading, music, frame loop, shutdown.
int DemoMain(int argc, char** argv);
