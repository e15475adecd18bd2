/* winmm/output.cpp - the sound system's output on Windows: WinMM's waveOut.
 *
 * Why WinMM: every Windows has it (winmm.dll, nothing to ship beside the program), and Wine
 * maps it onto ALSA, so the same calls are tested here under Wine. Each source is a waveOut
 * device of its own on the default device, opened paused in the music's format; its
 * buffers are wave headers written to that device. WinMM has no source states: they are
 * kept here as OpenAL has them (the player above was built on those), play, pause and stop
 * being waveOutRestart, waveOutPause and waveOutReset. A playing source whose every written
 * buffer is done has run dry, and is stopped. Where the source is in its queue comes from
 * waveOutGetPosition, which counts the frames played since the last reset, less the frames
 * of the buffers taken off the queue since then.
 */
#include "sound/fss.h"
#include "sound/fss_output-internal.h"

#include <windows.h>

#include <mmsystem.h> /* after windows.h, which it needs */

#include <atomic>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>

namespace {

struct Buffer {
    WAVEHDR header{};
    std::vector<char> data;
    bool prepared = false;
    HWAVEOUT device = nullptr; /* the device it was prepared on */
    long frames = 0;
};

struct Entry {
    Buffer* buffer;
    bool written; /* handed to the device since its last reset */
};

struct Source {
    HWAVEOUT device = nullptr;
    int channels = 0;
    int state = FSS_OUT_INITIAL;
    std::deque<Entry> queue;
    int64_t dequeued = 0; /* frames of written buffers taken off since the last reset */
    std::mutex lock;
};

std::mutex tables; /* the name tables; a source's own state is under its lock */
std::map<uint32_t, std::unique_ptr<Source>> sources;
std::map<uint32_t, std::unique_ptr<Buffer>> buffers;
uint32_t nextName = 1;
std::atomic<int> lastError{0}; /* the first error since the last look, as alGetError */

void fail(int code)
{
    int none = 0;
    lastError.compare_exchange_strong(none, code);
}

Source* sourceOf(uint32_t name)
{
    std::lock_guard<std::mutex> hold(tables);
    auto it = sources.find(name);
    if (it == sources.end()) {
        fail(MMSYSERR_INVALHANDLE);
        return nullptr;
    }
    return it->second.get();
}

Buffer* bufferOf(uint32_t name)
{
    std::lock_guard<std::mutex> hold(tables);
    auto it = buffers.find(name);
    if (it == buffers.end()) {
        fail(MMSYSERR_INVALHANDLE);
        return nullptr;
    }
    return it->second.get();
}

void check(MMRESULT result)
{
    if (result != MMSYSERR_NOERROR)
        fail(static_cast<int>(result));
}

bool done(const Buffer* b)
{
    return (reinterpret_cast<const volatile DWORD&>(b->header.dwFlags) & WHDR_DONE) != 0;
}

void unprepare(Buffer* b)
{
    if (b->prepared) {
        check(waveOutUnprepareHeader(b->device, &b->header, sizeof b->header));
        b->prepared = false;
    }
}

void write(Source* s, Entry& e)
{
    Buffer* b = e.buffer;
    unprepare(b);
    b->header = WAVEHDR{};
    b->header.lpData = b->data.data();
    b->header.dwBufferLength = static_cast<DWORD>(b->data.size());
    b->device = s->device;
    MMRESULT r = waveOutPrepareHeader(s->device, &b->header, sizeof b->header);
    if (r == MMSYSERR_NOERROR) {
        b->prepared = true;
        r = waveOutWrite(s->device, &b->header, sizeof b->header);
    }
    check(r);
    e.written = r == MMSYSERR_NOERROR;
}

/* Back to position 0 with nothing on the device: every written buffer comes back done. */
void reset(Source* s)
{
    check(waveOutReset(s->device));
    for (Entry& e : s->queue)
        e.written = false;
    s->dequeued = 0;
}

/* A playing source with nothing left to play has run dry. */
void settle(Source* s)
{
    if (s->state != FSS_OUT_PLAYING)
        return;
    for (const Entry& e : s->queue)
        if (!e.written || !done(e.buffer))
            return;
    s->state = FSS_OUT_STOPPED;
}

WAVEFORMATEX formatOf(int channels, int rate)
{
    WAVEFORMATEX f{};
    f.wFormatTag = WAVE_FORMAT_PCM;
    f.nChannels = static_cast<WORD>(channels);
    f.nSamplesPerSec = static_cast<DWORD>(rate);
    f.wBitsPerSample = 16;
    f.nBlockAlign = static_cast<WORD>(channels * 2);
    f.nAvgBytesPerSec = f.nSamplesPerSec * f.nBlockAlign;
    return f;
}

/* One line of the device's description. */
template <class... A>
void describe(FssOutReport* report, const char* format, A... args)
{
    char line[512];
    std::snprintf(line, sizeof line, format, args...);
    report->lines.push_back(line);
}

} // namespace

int fssOutDeviceOpen(int rate, int mono, int stereo, FssOutReport* report)
{
    /* WinMM has no device of the framework's name: the default one is asked for at once */
    report->namedRefused = true;
    const UINT devices = waveOutGetNumDevs();
    /* the default device must take the music's kind of output, tried once here so that a
     * missing or refusing device shows at start-up as it does with OpenAL */
    HWAVEOUT probe = nullptr;
    const WAVEFORMATEX format = formatOf(stereo > 0 ? 2 : 1, rate);
    if (devices == 0 || waveOutOpen(&probe, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
        report->failure = "no audio device";
        return -1;
    }
    waveOutClose(probe);
    (void)mono;
    WAVEOUTCAPSW caps{};
    char name[3 * MAXPNAMELEN + 1] = "";
    if (waveOutGetDevCapsW(WAVE_MAPPER, &caps, sizeof caps) == MMSYSERR_NOERROR)
        WideCharToMultiByte(CP_UTF8, 0, caps.szPname, -1, name, sizeof name, nullptr, nullptr);
    describe(report, " - default device: %s", name);
    describe(report, " - devices: %u", devices);
    describe(report, " - driver version: %u.%u", (caps.vDriverVersion >> 8) & 0xff, caps.vDriverVersion & 0xff);
    describe(report, " - output: %d Hz, 16-bit, %s", rate, stereo > 0 ? "stereo" : "mono");
    return 0;
}

void fssOutDeviceClose(void)
{
    /* each source holds its own device, closed with it */
}

const char* fssOutName(void)
{
    return "WinMM";
}

int fssOutError(const char** text)
{
    const int error = lastError.exchange(0);
    if (text) {
        static thread_local char message[MAXERRORLENGTH] = "";
        message[0] = 0;
        if (error == FSS_OUT_OUT_OF_MEMORY)
            std::snprintf(message, sizeof message, "out of memory");
        else if (error != 0)
            waveOutGetErrorTextA(static_cast<MMRESULT>(error), message, sizeof message);
        *text = message;
    }
    return error;
}

void fssOutNewSource(uint32_t* source, int channels, int rate)
{
    auto s = std::make_unique<Source>();
    s->channels = channels;
    const WAVEFORMATEX format = formatOf(channels, rate);
    MMRESULT r = waveOutOpen(&s->device, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL);
    if (r != MMSYSERR_NOERROR) {
        check(r);
        *source = 0;
        return;
    }
    /* opened paused: nothing plays before the source is played */
    check(waveOutPause(s->device));
    std::lock_guard<std::mutex> hold(tables);
    *source = nextName++;
    sources[*source] = std::move(s);
}

void fssOutDeleteSource(uint32_t* source)
{
    std::unique_ptr<Source> s;
    {
        std::lock_guard<std::mutex> hold(tables);
        auto it = sources.find(*source);
        if (it == sources.end()) {
            fail(MMSYSERR_INVALHANDLE);
            return;
        }
        s = std::move(it->second);
        sources.erase(it);
    }
    reset(s.get());
    for (Entry& e : s->queue)
        unprepare(e.buffer);
    check(waveOutClose(s->device));
    *source = 0;
}

void fssOutNewBuffers(int count, uint32_t* names)
{
    std::lock_guard<std::mutex> hold(tables);
    for (int i = 0; i < count; i++) {
        names[i] = nextName++;
        buffers[names[i]] = std::make_unique<Buffer>();
    }
}

void fssOutDeleteBuffers(int count, const uint32_t* names)
{
    std::lock_guard<std::mutex> hold(tables);
    for (int i = 0; i < count; i++) {
        auto it = buffers.find(names[i]);
        if (it == buffers.end()) {
            fail(MMSYSERR_INVALHANDLE);
            continue;
        }
        unprepare(it->second.get());
        buffers.erase(it);
    }
}

void fssOutBufferData(uint32_t name, int32_t format, const void* data, long bytes, int rate)
{
    (void)rate; /* the source's device has the rate */
    Buffer* b = bufferOf(name);
    if (!b)
        return;
    if (b->prepared && !done(b)) {
        fail(MMSYSERR_INVALPARAM); /* still on a device */
        return;
    }
    try {
        b->data.assign(static_cast<const char*>(data), static_cast<const char*>(data) + bytes);
    } catch (const std::bad_alloc&) {
        fail(FSS_OUT_OUT_OF_MEMORY);
        return;
    }
    b->frames = bytes / (format == FSS_FORMAT_STEREO16 ? 4 : 2);
}

void fssOutQueue(uint32_t source, int count, const uint32_t* names)
{
    Source* s = sourceOf(source);
    if (!s)
        return;
    std::lock_guard<std::mutex> hold(s->lock);
    for (int i = 0; i < count; i++) {
        Buffer* b = bufferOf(names[i]);
        if (!b)
            return;
        s->queue.push_back(Entry{b, false});
        /* a playing or paused device takes it now; a stopped or new source waits for play */
        if (s->state == FSS_OUT_PLAYING || s->state == FSS_OUT_PAUSED)
            write(s, s->queue.back());
    }
}

uint32_t fssOutUnqueue(uint32_t source)
{
    Source* s = sourceOf(source);
    if (!s)
        return 0;
    std::lock_guard<std::mutex> hold(s->lock);
    if (s->queue.empty()) {
        fail(MMSYSERR_INVALPARAM);
        return 0;
    }
    Entry e = s->queue.front();
    if (e.written) {
        if (!done(e.buffer)) {
            fail(MMSYSERR_INVALPARAM); /* not played yet */
            return 0;
        }
        s->dequeued += e.buffer->frames;
    }
    s->queue.pop_front();
    unprepare(e.buffer);
    std::lock_guard<std::mutex> hold2(tables);
    for (const auto& [name, b] : buffers)
        if (b.get() == e.buffer)
            return name;
    return 0;
}

int fssOutQueued(uint32_t source)
{
    Source* s = sourceOf(source);
    if (!s)
        return 0;
    std::lock_guard<std::mutex> hold(s->lock);
    return static_cast<int>(s->queue.size());
}

int fssOutProcessed(uint32_t source)
{
    Source* s = sourceOf(source);
    if (!s)
        return 0;
    std::lock_guard<std::mutex> hold(s->lock);
    settle(s);
    if (s->state == FSS_OUT_INITIAL)
        return 0;
    /* a stopped source has played its whole queue */
    if (s->state == FSS_OUT_STOPPED)
        return static_cast<int>(s->queue.size());
    int count = 0;
    for (const Entry& e : s->queue) {
        if (!e.written || !done(e.buffer))
            break;
        count++;
    }
    return count;
}

int fssOutState(uint32_t source)
{
    Source* s = sourceOf(source);
    if (!s)
        return 0;
    std::lock_guard<std::mutex> hold(s->lock);
    settle(s);
    return s->state;
}

void fssOutPlay(uint32_t source)
{
    Source* s = sourceOf(source);
    if (!s)
        return;
    std::lock_guard<std::mutex> hold(s->lock);
    settle(s);
    if (s->state == FSS_OUT_PAUSED) {
        check(waveOutRestart(s->device));
        s->state = FSS_OUT_PLAYING;
        return;
    }
    /* from the start of the queue: anything left on the device goes first (as played),
     * and every queued buffer is written again, the device held paused meanwhile so
     * that they start together */
    check(waveOutPause(s->device));
    reset(s);
    for (Entry& e : s->queue)
        write(s, e);
    check(waveOutRestart(s->device));
    s->state = FSS_OUT_PLAYING;
}

void fssOutPause(uint32_t source)
{
    Source* s = sourceOf(source);
    if (!s)
        return;
    std::lock_guard<std::mutex> hold(s->lock);
    settle(s);
    if (s->state != FSS_OUT_PLAYING)
        return;
    check(waveOutPause(s->device));
    s->state = FSS_OUT_PAUSED;
}

void fssOutStop(uint32_t source)
{
    Source* s = sourceOf(source);
    if (!s)
        return;
    std::lock_guard<std::mutex> hold(s->lock);
    if (s->state == FSS_OUT_INITIAL)
        return;
    check(waveOutPause(s->device));
    reset(s);
    s->state = FSS_OUT_STOPPED;
}

void fssOutDetachAll(uint32_t source)
{
    Source* s = sourceOf(source);
    if (!s)
        return;
    std::lock_guard<std::mutex> hold(s->lock);
    if (s->state == FSS_OUT_PLAYING || s->state == FSS_OUT_PAUSED) {
        fail(MMSYSERR_INVALPARAM);
        return;
    }
    for (Entry& e : s->queue)
        unprepare(e.buffer);
    s->queue.clear();
}

void fssOutRewind(uint32_t source)
{
    Source* s = sourceOf(source);
    if (!s)
        return;
    std::lock_guard<std::mutex> hold(s->lock);
    check(waveOutPause(s->device));
    reset(s);
    s->state = FSS_OUT_INITIAL;
}

void fssOutOffset(uint32_t source, int64_t* frames, double* latency)
{
    *frames = 0;
    *latency = 0; /* WinMM does not tell */
    Source* s = sourceOf(source);
    if (!s)
        return;
    std::lock_guard<std::mutex> hold(s->lock);
    settle(s);
    if (s->state != FSS_OUT_PLAYING && s->state != FSS_OUT_PAUSED)
        return;
    MMTIME time{};
    time.wType = TIME_SAMPLES;
    check(waveOutGetPosition(s->device, &time, sizeof time));
    int64_t played = 0;
    if (time.wType == TIME_SAMPLES)
        played = time.u.sample;
    else if (time.wType == TIME_BYTES)
        played = time.u.cb / (s->channels * 2);
    int64_t queued = 0;
    for (const Entry& e : s->queue)
        queued += e.buffer->frames;
    const int64_t into = played - s->dequeued;
    *frames = into < 0 ? 0 : into > queued ? queued : into;
}
