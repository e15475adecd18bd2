// Decode-ahead of the image stream: one worker, one request, one result, under one lock.
#include "demo/visuals/streamahead.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "base/sys.h"
#include "demo/core/playlist.h"

namespace {

struct Ahead {
    std::mutex lock;
    std::condition_variable changed;
    SYS_Thread_p thread = nullptr;
    bool tried = false;        // the worker was started (or failed to start) once
    bool ended = false;        // the worker stopped (the library's shutdown asked it to)
    int32_t wanted = -1;       // next frame to decode
    int32_t busy = -1;         // frame being decoded
    int32_t readyFrame = -1;   // frame of `ready`
    txBitmap* ready = nullptr; // decoded, not yet taken
};
Ahead ahead;

int worker(void*)
{
    SYS_Thread_p self = SYS_ThreadSelf();
    std::unique_lock<std::mutex> hold(ahead.lock);
    while (!self->stop.load()) {
        if (ahead.wanted < 0) {
            // The stop request comes without a notification: look at it now and then.
            ahead.changed.wait_for(hold, std::chrono::milliseconds(50));
            continue;
        }
        const int32_t frame = ahead.wanted;
        ahead.wanted = -1;
        ahead.busy = frame;
        hold.unlock();
        txBitmap* bitmap = txLoad(streamFrames[frame]);
        hold.lock();
        ahead.busy = -1;
        if (ahead.ready)
            txFree(&ahead.ready); // never taken: the player went elsewhere
        ahead.ready = bitmap;
        ahead.readyFrame = bitmap ? frame : -1;
        ahead.changed.notify_all();
    }
    ahead.ended = true;
    ahead.changed.notify_all();
    hold.unlock();
    SYS_ThreadExit(nullptr);
    return 0;
}

} // namespace

void StreamAheadRequest(int32_t frame)
{
    if (frame < 0 || frame >= STREAM_FRAME_COUNT)
        return;
    std::lock_guard<std::mutex> hold(ahead.lock);
    if (!ahead.tried) {
        ahead.tried = true;
        ahead.thread = SYS_ThreadCreate(worker, nullptr, SYS_THREAD_PRIO_NORMAL, "Stream decode-ahead");
    }
    if (!ahead.thread || ahead.ended || frame == ahead.busy || frame == ahead.readyFrame)
        return;
    ahead.wanted = frame;
    ahead.changed.notify_all();
}

txBitmap* StreamAheadTake(int32_t frame)
{
    std::unique_lock<std::mutex> hold(ahead.lock);
    if (!ahead.thread)
        return nullptr;
    ahead.changed.wait(hold, [frame] { return ahead.ended || (ahead.wanted != frame && ahead.busy != frame); });
    if (ahead.readyFrame != frame)
        return nullptr;
    txBitmap* bitmap = ahead.ready;
    ahead.ready = nullptr;
    ahead.readyFrame = -1;
    return bitmap;
}

void StreamAheadDrop(void)
{
    std::unique_lock<std::mutex> hold(ahead.lock);
    ahead.wanted = -1;
    ahead.changed.wait(hold, [] { return ahead.ended || ahead.busy < 0; });
    if (ahead.ready)
        txFree(&ahead.ready);
    ahead.ready = nullptr;
    ahead.readyFrame = -1;
}
