// Start-up sequence: the demo's main procedure around the frame loop. Its command line,
// its assets and their loading have headers of their own, included here.
#pragma once

#include "demo/core/options.h"
#include "demo/playback/load.h"
#include "demo/visuals/assets.h"

// The whole program: start-up, chooser, loading, music, frame loop, shutdown.
int DemoMain(int argc, char** argv);
