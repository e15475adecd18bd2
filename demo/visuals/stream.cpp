// Image-stream player: the playlist's frames are decoded one at a time, when the frame
// index for the demo time changes, and uploaded into GL's default texture (name 0). The
// fast path has the next frame decoded ahead on a worker (streamahead.cpp).
#include "demo/visuals/stream.h"
#include "demo/core/options.h"
#include "demo/core/trace.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "demo/core/exit.h"
#include "demo/core/playlist.h"
#include "demo/visuals/fxdreams.h"
#include "demo/visuals/fxvariant.h"
#include "demo/visuals/quad.h"
#include "demo/visuals/streamahead.h"
#include "texture/txm.h"
#include "wm/gl.h"

const int32_t streamFps = 17;

namespace {
StreamState state;

// 1000 / 17 rounded: every second holds exactly 17 frames, the last one shorter.
constexpr uint32_t kFrameMs = static_cast<uint32_t>((1000 + streamFps / 2) / streamFps);
} // namespace

StreamState& streamState(void)
{
    return state;
}

int32_t streamFrameIndex(uint32_t timeMs)
{
    const uint32_t seconds = timeMs / 1000;
    const uint64_t frame = (timeMs - 1000u * seconds) / kFrameMs + static_cast<uint64_t>(streamFps) * seconds;
    return frame > STREAM_FRAME_COUNT - 1 ? STREAM_FRAME_COUNT - 1 : static_cast<int32_t>(frame);
}

void streamUpdate(uint32_t timeMs)
{
    const DemoTraced traced("streamUpdate", nullptr, timeMs);
    if (streamTryUpdate(timeMs))
        return;
    const int32_t frame = streamFrameIndex(timeMs);
    std::printf("Fos textura: %s sec: %u frame: %d\n", streamFrames[frame], timeMs / 1000, frame);
    DemoExit(1);
}

bool streamTryUpdate(uint32_t timeMs)
{
    const int32_t frame = streamFrameIndex(timeMs);
    const int64_t previousMs = state.lastTimeMs;
    state.lastTimeMs = timeMs;
    if (frame == state.lastFrame)
        return true;
    if (state.currentBitmap)
        txFree(&state.currentBitmap);
    state.currentBitmap = nullptr;
    // The fast path decodes the next frame ahead on a worker; what it has not got (a
    // jump, a frame that failed there) is decoded here as before.
    const bool ahead = demoOptions().fastPath;
    if (ahead)
        state.currentBitmap = StreamAheadTake(frame);
    if (!state.currentBitmap)
        state.currentBitmap = txLoad(streamFrames[frame]);
    if (!state.currentBitmap)
        return false;
    state.lastFrame = frame;
    if (ahead) {
        // The frame the next update will want: one step of the caller's pace later (a
        // capture at 10 frames a second skips stream frames), at least the next frame.
        const int64_t step = previousMs >= 0 && timeMs > previousMs && timeMs - previousMs < 1000
                                 ? std::max<int64_t>(timeMs - previousMs, kFrameMs)
                                 : kFrameMs;
        StreamAheadRequest(std::max(streamFrameIndex(static_cast<uint32_t>(timeMs + step)), frame + 1));
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_MIRRORED_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_MIRRORED_REPEAT);
    txmUpload(state.currentBitmap, true);
    return true;
}

void streamDraw(void)
{
    const DemoTraced traced("streamDraw", nullptr);
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glBindTexture(GL_TEXTURE_2D, 0);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glColor4f(1, 1, 1, 1);
    fxDreamsDraw(); // with the dreams effect on, drawn at the frame's own resolution first
    DrawViewQuad(false);
}

void streamReset(void)
{
    StreamAheadDrop();
    state.lastTimeMs = -1;
    if (state.currentBitmap)
        txFree(&state.currentBitmap);
    state.currentBitmap = nullptr;
    state.lastFrame = -1;
}
