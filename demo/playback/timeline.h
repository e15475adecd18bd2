// Timeline of parts: the production's fixed schedule of nineteen half-open spans of demo
// time, each with a procedure that prepares it once and one that draws a frame of it.
#pragma once

#include <cstdint>

struct TimelinePart {
    uint32_t startMs;             // inclusive
    uint32_t endMs;               // exclusive
    void (*prepare)(void);        // may be none
    void (*render)(uint32_t now); // absolute demo time in ms
};

#define TIMELINE_PARTS 19
extern const TimelinePart Timeline[TIMELINE_PARTS];

// Whether `part`'s span holds `now`.
inline bool TimelineHolds(const TimelinePart& part, uint32_t now)
{
    return part.startMs <= now && now < part.endMs;
}
// The first part of the production's schedule whose span holds `now` (0 the first), or
// -1 when none does.
int32_t TimelinePartAt(uint32_t now);
// Calls every present prepare procedure once, in table order.
void TimelinePrepare(const TimelinePart* parts, int32_t count);
// Draws every part whose span holds `now`; true when none did (the demo is over).
bool TimelineRender(const TimelinePart* parts, int32_t count, uint32_t now);
// A seek to `now`: every part's first frame is forgotten, except that the part holding
// `now` counts from its own start, so its animations stand where a run from the
// beginning would have them.
void TimelineSeek(uint32_t now);
