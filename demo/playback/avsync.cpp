// Picture clock against the music heard. The picture runs on the timer and the music on
// the sound device's clock; they meet where the music starts (at the start, after a seek,
// a resume or a loop): the picture holds its first frame until that point of the music
// is heard, the player's prefill and the output's latency included. The log records both
// once a second; the slew, when on, nudges the picture clock toward the music so slowly
// (at most 0.5 % faster or slower) that no frame ever jumps.
#include "demo/playback/avsync.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <string>

#include "base/sys.h"
#include "demo/core/options.h"
#include "demo/visuals/assets.h"

namespace {
constexpr double kMaxRate = 0.005;      // the largest speed change: 5 ms per second
constexpr double kDeadBandMs = 10;      // below this the picture clock is left alone
constexpr double kFullRateMs = 50;      // drift at which the whole speed change applies
constexpr uint32_t kAlignWaitMs = 1000; // longest hold for music that is not heard
constexpr uint32_t kSettleMs = 2000;    // after the hold, the alignment may still move on
constexpr uint32_t kWindowMs = 1000;    // readings that make the estimate of the heard point

// One reading of the music heard: the timer's demo time and how far the music heard was
// ahead of it. OpenAL moves a source's offset once per mixing period (about 20 ms), so a
// reading is late by up to that; the latest of the last second's, carried forward by the
// timer, is the point heard.
struct Reading {
    uint32_t timerMs;
    double leadMs;
};

struct AvSyncState {
    FILE* log = nullptr;
    bool slewOn = false;
    double correctionMs = 0; // the slew's, added to the timer's time
    uint32_t lastTimerMs = 0;
    bool started = false;
    int64_t loggedSecond = -1;
    // The alignment: the picture holds at alignTarget until the music is heard there,
    // then runs alignOffsetMs from the timer's time; while it settles the offset follows
    // later readings forward (a reading late by a mixing period made it short).
    bool aligning = false;
    bool settling = false;
    uint32_t alignTarget = 0;
    uint32_t alignSince = 0; // the timer's raw reading when the hold began
    uint32_t settledAt = 0;  // the timer's demo time where the settling ends
    double alignOffsetMs = 0;
    std::deque<Reading> readings;
};
AvSyncState av;

FSS_Music_t* music()
{
    return demoAssets().demoMusic;
}

bool musicOver()
{
    return !music() || FSS_GetMusicState(music()) == FSS_MUSIC_FINISHED;
}

// The point of the music the listener hears, in ms, as OpenAL last told it; false when
// there is none to hear (no music, ended, nothing queued yet, a jump not yet carried out).
bool readHeard(double* ms, double* latency)
{
    double seconds = 0;
    if (musicOver() || FSS_GetMusicHeard(music(), &seconds, latency) != 0)
        return false;
    *ms = seconds * 1000.0;
    return true;
}

// Takes a reading into the window; the estimate of the heard point at timerMs back.
double estimateHeard(uint32_t timerMs, double heardMs)
{
    while (!av.readings.empty() && timerMs - av.readings.front().timerMs > kWindowMs)
        av.readings.pop_front();
    av.readings.push_back({timerMs, heardMs - timerMs});
    double lead = av.readings.back().leadMs;
    for (const Reading& r : av.readings)
        lead = std::max(lead, r.leadMs);
    return timerMs + lead;
}

// While the hold lasts the picture stays at its target; it ends when the music is heard
// at the target (the picture then runs with the music heard) or after a second without.
void alignStep(uint32_t timerMs)
{
    double heard = 0, latency = 0;
    const uint32_t held = SYS_TimerGet() - av.alignSince;
    if (readHeard(&heard, &latency) && heard >= av.alignTarget) {
        av.aligning = false;
        av.settling = true;
        av.settledAt = timerMs + kSettleMs;
        av.alignOffsetMs = heard - timerMs;
        av.readings.clear();
        estimateHeard(timerMs, heard);
        SYS_LOG(2, "[ombrl]", "picture held %u ms at %u ms until the music was heard there (output latency %.1f ms)\n",
                held, av.alignTarget, latency * 1000.0);
    } else if (held >= kAlignWaitMs || musicOver()) {
        av.aligning = false;
        av.alignOffsetMs = static_cast<double>(av.alignTarget) - timerMs;
        if (!musicOver())
            SYS_LOG(2, "[ombrl]", "the music was not heard within %u ms of %u ms: the picture runs on the timer\n",
                    held, av.alignTarget);
    }
}
} // namespace

bool AvSyncOpenLog(const char* path)
{
    std::string file = path ? path : "";
    file = DemoLaunchPath(file);
    if (av.log)
        std::fclose(av.log);
    av.log = file.empty() ? nullptr : std::fopen(file.c_str(), "w");
    return av.log != nullptr;
}

void AvSyncEnable(bool on)
{
    av.slewOn = on;
}

void AvSyncAlign(uint32_t demoMs)
{
    av.aligning = true;
    av.settling = false;
    av.alignTarget = demoMs;
    av.alignSince = SYS_TimerGet();
    av.alignOffsetMs = 0;
    av.correctionMs = 0;
    av.readings.clear();
}

bool AvSyncAligning(void)
{
    return av.aligning;
}

double AvSyncSlewRate(double driftMs)
{
    if (!std::isfinite(driftMs) || std::fabs(driftMs) < kDeadBandMs)
        return 0;
    return std::clamp(-driftMs / kFullRateMs * kMaxRate, -kMaxRate, kMaxRate);
}

double AvSyncSlewStep(double correction, double driftMs, double elapsedMs)
{
    if (!(elapsedMs > 0))
        return correction; // a timer that stood still or went back moves nothing
    return correction + AvSyncSlewRate(driftMs) * elapsedMs;
}

uint32_t AvSyncFrame(uint32_t timerMs)
{
    if (av.aligning) {
        alignStep(timerMs);
        if (av.aligning)
            return av.alignTarget;
        av.started = false; // the slew counts from here
    }
    double heard = 0, latency = 0;
    // Once the music has ended its last point stays "heard": nothing to compare with.
    const bool audible = (av.settling || av.log || av.slewOn) && readHeard(&heard, &latency);
    if (audible)
        heard = estimateHeard(timerMs, heard);
    if (av.settling) {
        // forward only, and by no more than the reading's lateness
        if (audible)
            av.alignOffsetMs = std::max(av.alignOffsetMs, heard - timerMs);
        if (static_cast<int32_t>(timerMs - av.settledAt) >= 0 || musicOver())
            av.settling = false;
    }
    const double timerPicture = timerMs + av.alignOffsetMs;
    if (!av.log && !av.slewOn)
        return static_cast<uint32_t>(static_cast<int64_t>(std::llround(timerPicture)));
    const uint32_t elapsed = av.started ? timerMs - av.lastTimerMs : 0;
    av.started = true;
    av.lastTimerMs = timerMs;
    const double picture = timerPicture + av.correctionMs;
    if (av.slewOn && audible && elapsed < 0x80000000u)
        av.correctionMs = AvSyncSlewStep(av.correctionMs, picture - heard, elapsed);
    const uint32_t pictureMs =
        static_cast<uint32_t>(static_cast<int64_t>(std::llround(timerPicture + av.correctionMs)));
    const int64_t second = pictureMs / 1000;
    if (av.log && audible && second != av.loggedSecond) {
        av.loggedSecond = second;
        std::fprintf(av.log, "%.3f %.3f\n", pictureMs / 1000.0, heard / 1000.0);
        std::fflush(av.log);
    }
    return pictureMs;
}
