// Loading: the window with its GL set-up, then the assets with the loading bar.
#pragma once

// The loading bar: one step further, drawn over the back buffer, window kept responsive;
// a closed window ends the program with exit code 1.
void DemoLoadingStep(void);

// Window, GL set-up and every asset loaded with the loading bar (steps 7 to 16 of the
// start-up); ends the program itself on failure. The two halves: the window with its
// GL set-up and both buffers black, then the assets.
void DemoLoad(void);
void DemoOpenWindow(void);
void DemoLoadAssets(void);
// Called once every asset is loaded (the live reload starts watching); none by default.
void DemoSetLoadedHook(void (*hook)(void));
