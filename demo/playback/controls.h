// Playback controls for viewers: pause, seek, part jumps, part and whole-run loops and a
// status line. The frame loop and the message pump call in through the hooks below; with
// the controls off (the default) every hook leaves the run exactly as it was.
#pragma once

#include <cstdint>

#define CONTROLS_SEEK_MS 5000 // Left / Right

// Switches the keys on (-debug, -controls) and the whole-run loop (-loop). Called once
// before the window opens; keys pressed before ControlsStart are refused with a message.
void ControlsSetup(bool keys, bool loopAll);
// The frame loop begins: from here on the keys act.
void ControlsStart(void);
// A key went down (SDL key code; repeat: held down). True when the controls took it.
bool ControlsKey(int32_t key, bool repeat);
// Start of a frame: the demo time to draw for the clock's `clockTime` (held while paused,
// moved by seeks and loops).
uint32_t ControlsFrameTime(uint32_t clockTime);
// No part holds `time`: true when the run goes on (-loop) at the time ControlsFrameTime
// gives next, false when it ends as the timeline's end does.
bool ControlsAtEnd(uint32_t time);
// After the frame for `time` was drawn, before it is presented: the status line and the
// log line of a seek that has just landed.
void ControlsAfterFrame(uint32_t time);

// ---- Decisions, kept apart so that they can be checked alone ---------------------------

// Where a seek by `deltaMs` from `time` lands: clamped at 0; past the end stays past it.
uint32_t ControlsSeekTarget(uint32_t time, int32_t deltaMs);
// Start of the part before / after the one holding `time`; the first part gives its own
// start, the last gives the end of the timeline.
uint32_t ControlsPreviousPart(uint32_t time);
uint32_t ControlsNextPart(uint32_t time);
