// The frame loop: the clock (slewed toward the music when asked), the playback controls
// hold or move it, and the timeline drawn and presented until it has run out.
#pragma once

// Runs until the timeline has run out or the window is closed.
void RunFrameLoop(void);
