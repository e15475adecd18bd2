// Capture mode: the production rendered at a fixed step of demo time into numbered PNG
// images plus the soundtrack as a WAV file, for making a video; with "bench", the same
// run timed instead.
#pragma once

#include <cstdint>
#include <vector>

// Demo time of frame `index` at `fps` frames per second from `startMs`; false past 32 bits.
bool CaptureFrameTime(uint32_t startMs, uint32_t fps, uint64_t index, uint32_t* time);
// Writes rows of RGBA pixels (bottom row first, as GL reads them) as an RGB PNG.
bool CaptureWritePng(const char* fileName, const uint8_t* rgba, int32_t width, int32_t height);
// 16-bit PCM WAV file.
bool CaptureWriteWav(const char* fileName, const int16_t* samples, uint64_t frames, int channels, int rate);
// Median and 99th percentile of the values (sorted copy); 0 for none.
double CapturePercentile(std::vector<double> values, double fraction);

// Runs the capture with the options of the command line; returns the exit code.
int CaptureMain(void);
