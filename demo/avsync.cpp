// Picture clock against the music heard. The picture runs on the timer and the music on
// the sound device's clock; they meet only at the start. The log records both once a
// second; the slew, when on, nudges the picture clock toward the music so slowly (at
// most 0.5 % faster or slower) that no frame ever jumps.
#include "demo/avsync.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "base/sys.h"
#include "demo/assets.h"
#include "demo/options.h"

namespace {
constexpr double kMaxRate = 0.005; // the largest speed change: 5 ms per second
constexpr double kDeadBandMs = 10; // below this the picture clock is left alone
constexpr double kFullRateMs = 50; // drift at which the whole speed change applies

FILE* syncLog = nullptr;
bool slewOn = false;
double correctionMs = 0; // added to the timer's time
uint32_t lastTimerMs = 0;
bool started = false;
int64_t loggedSecond = -1;
} // namespace

bool AvSyncOpenLog(const char* path)
{
    std::string file = path ? path : "";
    if (!file.empty() && file[0] != '/' && demoOptions().demoLaunchDir[0])
        file = std::string(demoOptions().demoLaunchDir) + "/" + file;
    if (syncLog)
        std::fclose(syncLog);
    syncLog = file.empty() ? nullptr : std::fopen(file.c_str(), "w");
    return syncLog != nullptr;
}

void AvSyncEnable(bool on)
{
    slewOn = on;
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
    if (!syncLog && !slewOn)
        return timerMs;
    const uint32_t elapsed = started ? timerMs - lastTimerMs : 0;
    started = true;
    lastTimerMs = timerMs;
    // Once the music has ended its last point stays "heard": nothing to compare with.
    double heard = 0;
    const bool audible = demoAssets().demoMusic && FSS_GetMusicState(demoAssets().demoMusic) != FSS_MUSIC_FINISHED &&
                         FSS_GetMusicHeard(demoAssets().demoMusic, &heard, nullptr) == 0;
    const double picture = timerMs + correctionMs;
    if (slewOn && audible && elapsed < 0x80000000u)
        correctionMs = AvSyncSlewStep(correctionMs, picture - heard * 1000.0, elapsed);
    const uint32_t pictureMs = static_cast<uint32_t>(static_cast<int64_t>(std::llround(timerMs + correctionMs)));
    const int64_t second = pictureMs / 1000;
    if (syncLog && audible && second != loggedSecond) {
        loggedSecond = second;
        std::fprintf(syncLog, "%.3f %.3f\n", pictureMs / 1000.0, heard);
        std::fflush(syncLog);
    }
    return pictureMs;
}
