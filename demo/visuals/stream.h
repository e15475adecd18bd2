// Image-stream player: the playlist's JPEG frames shown at 17 frames per second,
// decoded on demand into GL texture name 0.
#pragma once

#include <cstdint>

#include "texture/tx.h"

extern const int32_t streamFps; // 17

// The player's position, and how the parts drive it.
struct StreamState {
    int32_t lastFrame = -1;            // frame now in texture 0; -1 at start
    txBitmap* currentBitmap = nullptr; // decoded bitmap of that frame, or none
    // While set, the parts draw the stream frame already uploaded instead of updating it.
    bool partStreamHold = false;
    // Time spent in the decode and upload, summed while timing is on.
    bool partStreamTiming = false;
    uint64_t partStreamNs = 0;
    int64_t lastTimeMs = -1; // time of the last update: the caller's pace, for the decode-ahead
};
StreamState& streamState(void);

// Frame index for a demo time in ms (17 frames per second, clamped to 1930).
int32_t streamFrameIndex(uint32_t timeMs);
// Brings the frame for `timeMs` into texture 0; a frame that cannot be loaded ends the
// program with "Fos textura: ..." on standard output and exit code 1.
void streamUpdate(uint32_t timeMs);
// The same, except that a frame that cannot be loaded only returns false.
bool streamTryUpdate(uint32_t timeMs);
// Draws texture 0 over the whole viewport (image row 0 at the top).
void streamDraw(void);
// Forgets the current frame (tests: start from -1 again).
void streamReset(void);
