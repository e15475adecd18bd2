// Timeline of parts: the table of the production and the two procedures that walk it.
#include "demo/playback/timeline.h"

#include "demo/playback/parts.h"

// Lays the production out as adjoining spans, each end being the next start, so exactly one part
// holds any time below 114000 and none does after. TimelinePrepare runs once while loading;
// TimelineRender then picks by time and reports the end. Entry i must stay part i + 1, because
// TimelineSeek derives the clock number from the index.
const TimelinePart Timeline[TIMELINE_PARTS] = {
    {0, 15000, Part1Prepare, Part1Render},
    {15000, 20000, PartEmptyPrepare, Part2Render},
    {20000, 23000, PartEmptyPrepare, Part3Render},
    {23000, 30000, PartEmptyPrepare, Part4Render},
    {30000, 43000, PartEmptyPrepare, Part5Render},
    {43000, 54000, PartEmptyPrepare, Part6Render},
    {54000, 58000, PartEmptyPrepare, Part7Render},
    {58000, 74000, PartEmptyPrepare, Part8Render},
    {74000, 78000, PartEmptyPrepare, Part9Render},
    {78000, 82000, PartEmptyPrepare, Part10Render},
    {82000, 86000, PartEmptyPrepare, Part11Render},
    {86000, 90000, PartEmptyPrepare, Part12Render},
    {90000, 92000, PartEmptyPrepare, Part13Render},
    {92000, 94000, PartEmptyPrepare, Part14Render},
    {94000, 96000, PartEmptyPrepare, Part15Render},
    {96000, 100000, PartEmptyPrepare, Part16Render},
    {100000, 102000, PartEmptyPrepare, Part17Render},
    {102000, 104000, Part18Prepare, Part18Render},
    {104000, 114000, Part19Prepare, Part19Render},
};

void TimelinePrepare(const TimelinePart* parts, int32_t count)
{
    for (int32_t i = 0; i < count; i++)
        if (parts[i].prepare)
            parts[i].prepare();
}

bool TimelineRender(const TimelinePart* parts, int32_t count, uint32_t now)
{
    bool finished = true;
    for (int32_t i = 0; i < count; i++) {
        // The loop does not stop at a match: overlapping spans in a table would all be drawn,
        // later entries on top.
        if (TimelineHolds(parts[i], now)) {
            parts[i].render(now);
            finished = false;
        }
    }
    return finished;
}

void TimelineSeek(uint32_t now)
{
    // Must come first, or it would wipe the clock set below. Seeking to 60000 starts part 8 at
    // 58000, so its local time is 2000.
    PartsReset();
    for (int32_t i = 1; i < TIMELINE_PARTS; i++) // part 1 counts in demo time
        if (TimelineHolds(Timeline[i], now))
            PartsStartClock(i + 1, Timeline[i].startMs);
}

int32_t TimelinePartAt(uint32_t now)
{
    for (int32_t i = 0; i < TIMELINE_PARTS; i++)
        if (TimelineHolds(Timeline[i], now))
            return i;
    return -1;
}
