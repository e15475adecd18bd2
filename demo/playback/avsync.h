// Picture clock against the music the listener hears: the sync log ("-avlog") and the
// bounded slew that holds the picture clock to the music ("-avsync").
#pragma once

#include <cstdint>

// Opens the sync log (a relative path is taken from where the program was started);
// false when it cannot be written. Without it AvSyncFrame logs nothing.
bool AvSyncOpenLog(const char* path);
// The picture clock was just set to show demoMs and the music asked to play from there:
// the picture holds at demoMs until the music is heard at that point (at most a second,
// then it runs on the timer and the log says so).
void AvSyncAlign(uint32_t demoMs);
// True while the picture holds for the music.
bool AvSyncAligning(void);
// Turns the slew on (off by default: the picture clock is the timer alone).
void AvSyncEnable(bool on);
// The picture time of a frame from the timer's demo time: the held time while an
// alignment waits, else the timer's time moved to the music heard at the alignment plus
// the correction the slew has built up (none when off). Also writes the sync log's line
// when the picture time entered a new second: "t_picture t_audio" in seconds.
uint32_t AvSyncFrame(uint32_t timerMs);
// Speed change of the picture clock for a drift of `driftMs` (picture minus heard):
// 0 inside the dead band, else proportional and against the drift, at most 0.5 %.
double AvSyncSlewRate(double driftMs);
// One step of the slew: the correction `correctionMs` after `elapsedMs` of timer time
// at the rate of `driftMs`. It changes by at most 0.5 % of the elapsed time.
double AvSyncSlewStep(double correctionMs, double driftMs, double elapsedMs);
