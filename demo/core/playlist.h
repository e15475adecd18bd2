// Image-stream playlist: the file names of the 1,931 frames shown at 17 frames per
// second, in playback order. One table serves the demo's stream player and the data
// generator that renders the frames.
#pragma once

// Number of entries in the playlist (frame indices 0 .. 1930).
constexpr int STREAM_FRAME_COUNT = 1931;
// Room for one name with its terminating zero byte.
constexpr int STREAM_NAME_SIZE = 48;

// The playlist: streamFrames[i] is the pack name of frame i, "Stream/<folder>/<file>".
// Built at compile time, so it is valid before any code runs.
extern const char (&streamFrames)[STREAM_FRAME_COUNT][STREAM_NAME_SIZE];

// Name of frame `index`, or null when the index lies outside 0 .. 1930.
const char* streamFrameName(int index);
