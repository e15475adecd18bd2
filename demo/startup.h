// Start-up sequence: the demo's main procedure around the frame loop. Its command line,
// its assets and their loading have headers of their own, included here.
#pragma once

#include "demo/assets.h"
#include "demo/load.h"
#include "demo/options.h"

// The whole program: start-up, chooser, loading, music, frame loop, shutdown.
int DemoMain(int argc, char** argv);
