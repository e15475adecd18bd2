/* fss_music.cpp - streamed music: the handle, its player thread and the buffer fill.
 *
 * The player thread keeps four buffers queued on one source of the system's output
 * (fss_output-internal.h): it prefills them, then polls the source once per cycle (SYS_ThreadSelf waits 25 ms, then 1 ms of sleep) and refills
 * every processed buffer with the next 32768-byte block of the stream. A source that ran
 * dry before its refill is started again; at the end of the stream the blocks still
 * queued play out before the source is stopped. The main thread only posts seeks,
 * pauses, resumes and stops it.
 */
#include "sound/fss.h"

#include "base/sys_bail.h"
#include "base/sys_log.h"
#include "base/sys_mem.h"
#include "base/sys_thread.h"
#include "base/sys_time.h"

#include "sound/fss_output-internal.h"

#include <new>

/* Reads the output's error left by the group of calls just made and logs it with the
 * group's name at the caller's site; 0 when the group went through. */
static int outGroupError(const char* group, const char* file, int line, const char* function)
{
    const char* text = nullptr;
    const int error = fssOutError(&text);
    if (error == 0)
        return 0;
    SYS_DbgMessage(3, "[fss][music][%s:%d:%s()] %s: %s error 0x%04x (%s)\n", file, line, function, group, fssOutName(),
                   static_cast<unsigned>(error), text ? text : "");
    return error;
}
#define outGroupFailed(group) outGroupError((group), SYS_DBG_WHERE)

/* ---- where each queued block lies in the stream ---- */

/* The mirror of the source's queue is kept under the handle's mutex, changed together
 * with the queue itself, so that a position query sees the two agree. */
static FSS_MusicBlock_t* musicFilled(FSS_Music_t* music, uint32_t buffer)
{
    for (FSS_MusicBlock_t& b : music->filled)
        if (b.buffer == buffer)
            return &b;
    return nullptr;
}

static void musicQueue(FSS_Music_t* music, uint32_t buffer)
{
    fssOutQueue(music->source, 1, &buffer);
    const FSS_MusicBlock_t* b = musicFilled(music, buffer);
    if (b && music->queued < FSS_MUSIC_BUFFERS)
        music->queue[music->queued++] = *b;
}

static uint32_t musicUnqueue(FSS_Music_t* music)
{
    const uint32_t buffer = fssOutUnqueue(music->source);
    if (music->queued > 0) {
        for (int i = 1; i < music->queued; i++)
            music->queue[i - 1] = music->queue[i];
        music->queued--;
    }
    return buffer;
}

/* ---- buffer fill ---- */

int _FSS_MusicFill(FSS_Music_t* music, uint32_t buffer)
{
    if (!music || !music->stream)
        return 0;
    char block[FSS_MUSIC_BUFFER_SIZE];
    long used = 0;

    /* the decoder is shared with the position queries of the main thread */
    SYS_MutexLock(music->mutex);
    int32_t seekBytes = music->seekBytes.exchange(0);
    if (seekBytes)
        VorbisSeek(music->stream, seekBytes);
    int32_t seekMs = music->seekMs.exchange(0);
    if (seekMs)
        VorbisTimeSeek(music->stream, seekMs);

    const long frameBytes = music->stream->channels * 2L;
    long startBytes = VorbisTell(music->stream);
    bool rewound = false;
    while (used < FSS_MUSIC_BUFFER_SIZE) {
        long got = VorbisRead(music->stream, block + used, FSS_MUSIC_BUFFER_SIZE - used);
        if (got <= 0) {
            if (used > 0)
                break;
            /* one rewind per block: a looping stream that yields nothing even from its
             * start ends instead of spinning here for ever */
            if (music->loop.load() && !rewound) {
                VorbisSeek(music->stream, 0);
                startBytes = 0;
                rewound = true;
                continue;
            }
            SYS_MutexUnlock(music->mutex);
            return 0;
        }
        used += got;
    }
    const int rate = music->stream->rate;
    if (FSS_MusicBlock_t* b = musicFilled(music, buffer)) {
        b->start = startBytes / frameBytes;
        b->frames = static_cast<int32_t>(used / frameBytes);
    }
    SYS_MutexUnlock(music->mutex);

    fssOutBufferData(buffer, music->format, block, used, rate);
    /* a block the buffer did not take ends the stream rather than queueing silence */
    if (outGroupFailed("buffer fill"))
        return 0;
    return static_cast<int>(used);
}

/* ---- player thread ---- */

/* The source ran dry: the buffer just queued is the first one it has not played, and
 * every other buffer in the queue has been played. Refill those behind it and start the
 * source again. Called under the handle's mutex, so that a pause cannot slip in between
 * the state test and the restart. false: the stream ended while refilling (what was
 * refilled still plays). */
static bool musicRestartDry(FSS_Music_t* music)
{
    const int queued = fssOutQueued(music->source);
    bool ended = false;
    for (int i = 1; i < queued; i++) {
        uint32_t buffer = musicUnqueue(music);
        /* past the end, played buffers only leave the queue */
        if (!ended && music->fill(music, buffer) != 0)
            musicQueue(music, buffer);
        else
            ended = true;
    }
    fssOutPlay(music->source);
    if (outGroupFailed("restart"))
        return false;
    int restarts = music->restarts.fetch_add(1) + 1;
    SYS_LOG(2, "[fss][music]", "[_FSS_MusicPlayer] source ran dry, restarted (%d)\n", restarts);
    return !ended;
}

/* A jump: the queued blocks are dropped, the decoder moves, the queue is refilled and the
 * source plays on from there, or stays paused when it was. Under the mutex, so that a
 * pause cannot fall between the state test and the restart. false: nothing is left to
 * play (the time lies past the end of the stream). */
static bool musicJump(FSS_Music_t* music)
{
    SYS_MutexLock(music->mutex);
    /* taken under the mutex, so that a position query never sees the old queue as the
     * jump's; a newer jump posted meanwhile stays for the next cycle */
    const int32_t milliseconds = music->jumpMs.exchange(-1);
    const int state = fssOutState(music->source);
    fssOutStop(music->source);
    fssOutDetachAll(music->source); /* a stopped source lets go of its whole queue */
    music->queued = 0;
    music->seekBytes.store(0);
    music->seekMs.store(0);
    int filled = 0;
    if (VorbisTimeSeek(music->stream, milliseconds) == 0)
        while (filled < FSS_MUSIC_BUFFERS && music->fill(music, music->buffers[filled]) != 0)
            filled++;
    if (filled > 0) {
        fssOutQueue(music->source, filled, music->buffers);
        for (int i = 0; i < filled; i++)
            music->queue[music->queued++] = music->filled[i];
        fssOutPlay(music->source);
        if (state == FSS_OUT_PAUSED)
            fssOutPause(music->source);
    }
    SYS_MutexUnlock(music->mutex);
    SYS_LOG(2, "[fss][music]", "[_FSS_MusicPlayer] jump to %d ms%s\n", milliseconds,
            filled > 0 ? "" : ": past the end of the stream");
    return filled > 0;
}

/* Refill loop: true when the stream has ended, false when the thread is asked to stop. */
static bool musicRefill(FSS_Music_t* music)
{
    for (;;) {
        SYS_Thread_p self = SYS_ThreadSelf(); /* waits 25 ms: the polling cycle */
        if (self->stop.load())
            return false;
        if (music->jumpMs.load() >= 0 && !musicJump(music))
            return true;

        int processed = fssOutProcessed(music->source);
        while (processed > 0) {
            SYS_MutexLock(music->mutex);
            uint32_t buffer = musicUnqueue(music);
            SYS_MutexUnlock(music->mutex);
            if (outGroupFailed("unqueue"))
                return true;
            if (music->fill(music, buffer) == 0)
                return true;

            SYS_MutexLock(music->mutex);
            musicQueue(music, buffer);
            const int state = fssOutState(music->source);
            bool more = outGroupFailed("requeue") == 0 && (state != FSS_OUT_STOPPED || musicRestartDry(music));
            SYS_MutexUnlock(music->mutex);
            if (!more)
                return true;

            processed = fssOutProcessed(music->source);
        }
        SYS_Sleep(1);
    }
}

/* At the end of the stream the buffers still queued hold its last blocks: let them play
 * out (a pause holds them) before the source is stopped. true: a jump brought the stream
 * back, the refill goes on. */
static bool musicDrain(FSS_Music_t* music)
{
    for (;;) {
        SYS_Thread_p self = SYS_ThreadSelf();
        if (self->stop.load())
            return false;
        if (music->jumpMs.load() >= 0 && musicJump(music))
            return true;
        const int state = fssOutState(music->source);
        if (state != FSS_OUT_PLAYING && state != FSS_OUT_PAUSED)
            return false;
        SYS_Sleep(1);
    }
}

/* The player may end: true unless a jump came in meanwhile. The state changes under the
 * mutex, so that FSS_JumpMusicTime either sees the player ended or leaves it a jump. */
static bool musicMayEnd(FSS_Music_t* music)
{
    SYS_MutexLock(music->mutex);
    bool end = music->jumpMs.load() < 0;
    if (end)
        music->state.store(FSS_MUSIC_FINISHED);
    SYS_MutexUnlock(music->mutex);
    return end;
}

static int _FSS_MusicPlayer(void* data)
{
    FSS_Music_t* music = static_cast<FSS_Music_t*>(data);
    SYS_LOG(2, "[fss][music]", "[_FSS_MusicPlayer] start playing...\n");

    int filled = 0;
    while (filled < FSS_MUSIC_BUFFERS && music->fill(music, music->buffers[filled]) != 0)
        filled++;
    if (filled == FSS_MUSIC_BUFFERS) {
        SYS_LOG(2, "[fss][music]", "[_FSS_MusicPlayer] prefilled buffers: %d\n", filled);
        SYS_MutexLock(music->mutex);
        fssOutQueue(music->source, FSS_MUSIC_BUFFERS, music->buffers);
        /* a new player starts on an empty queue, also after an earlier player ran out */
        music->queued = 0;
        for (const FSS_MusicBlock_t& block : music->filled)
            music->queue[music->queued++] = block;
        fssOutPlay(music->source);
        SYS_MutexUnlock(music->mutex);
        if (!outGroupFailed("start"))
            while (musicRefill(music) && (musicDrain(music) || !musicMayEnd(music))) {}
    }

    fssOutStop(music->source);
    music->state.store(FSS_MUSIC_FINISHED);
    SYS_LOG(2, "[fss][music]", "[_FSS_MusicPlayer] stop playing...\n");
    int restarts = music->restarts.load();
    if (restarts)
        SYS_LOG(2, "[fss][music]", "[_FSS_MusicPlayer] restarts after running dry: %d\n", restarts);
    SYS_ThreadExit(nullptr);
    return 0;
}

/* ---- handle ---- */

static void musicRelease(FSS_Music_t** music)
{
    SYS_MemFree(&(*music)->name);
    (*music)->~FSS_Music_t();
    SYS_MemFree(music);
}

FSS_Music_t* FSS_NewMusic(int kind, const char* name, int reserved)
{
    (void)reserved;
    errClear();
    SYS_BAIL_IF(!name, SYS_ERR_ARGUMENT, nullptr);
    void* block = SYS_MemGet(sizeof(FSS_Music_t), "new handle");
    SYS_BAIL_IF(!block, SYS_ERR_NO_MEMORY, nullptr);
    FSS_Music_t* music = new (block) FSS_Music_t();
    music->name = SYS_StrDup(name);
    SYS_BAIL_IF_DO(!music->name, SYS_ERR_NO_MEMORY, nullptr, musicRelease(&music));
    SYS_BAIL_IF_DO(kind != FSS_MUSIC_STREAM, SYS_ERR_ARGUMENT, nullptr, musicRelease(&music));
    music->kind = kind;

    music->stream = VorbisOpen(name);
    if (!music->stream) {
        int code = errGetLastError();
        SYS_LOG(2, "[fss][music]", "  ! error when tried to loading vorbis file: %s -> %d\n", name, code);
        musicRelease(&music);
        SYS_BAIL(code, nullptr);
    }
    switch (music->stream->channels) {
    case 1: music->format = FSS_FORMAT_MONO16; break;
    case 2: music->format = FSS_FORMAT_STEREO16; break;
    default:
        SYS_LOG(2, "[fss][music]", "[FSS_NewMusic] too many channels (%d)...\n", music->stream->channels);
        VorbisClose(music->stream);
        musicRelease(&music);
        SYS_BAIL(SYS_ERR_ARGUMENT, nullptr);
    }
    music->fill = _FSS_MusicFill;

    fssOutNewBuffers(FSS_MUSIC_BUFFERS, music->buffers);
    for (int i = 0; i < FSS_MUSIC_BUFFERS; i++)
        music->filled[i].buffer = music->buffers[i];
    fssOutNewSource(&music->source, music->stream->channels, music->stream->rate);
    if (const int error = outGroupFailed("buffers and source")) {
        /* whichever was made goes again; deleting the name 0 only leaves an error behind */
        fssOutDeleteSource(&music->source);
        fssOutDeleteBuffers(FSS_MUSIC_BUFFERS, music->buffers);
        fssOutError(nullptr);
        VorbisClose(music->stream);
        musicRelease(&music);
        SYS_BAIL(error == FSS_OUT_OUT_OF_MEMORY ? SYS_ERR_NO_MEMORY : SYS_ERR_NOT_SUPPORTED, nullptr);
    }
    music->mutex = SYS_MutexCreate();
    return music;
}

/* Every public call starts the same way: clear the last error, refuse a missing handle. */
static bool musicArgument(const FSS_Music_t* music)
{
    errClear();
    if (music)
        return true;
    SYS_BAIL(SYS_ERR_ARGUMENT, false);
}

int FSS_FreeMusic(FSS_Music_t* music)
{
    if (!musicArgument(music))
        return -1;
    SYS_LOG(2, "[fss][music]", "[FSS_FreeMusic] freeing: %s\n", music->name);
    FSS_StopMusic(music);
    /* the source goes first: that lets go of every buffer still queued on it, however
     * many the player left there (unqueueing all four fails when fewer are queued, and
     * the buffers then stayed behind) */
    fssOutDeleteSource(&music->source);
    fssOutDeleteBuffers(FSS_MUSIC_BUFFERS, music->buffers);
    outGroupFailed("release"); /* the handle goes all the same */
    SYS_BAIL_IF(music->kind != FSS_MUSIC_STREAM, SYS_ERR_ARGUMENT, -1);
    VorbisClose(music->stream);
    SYS_MutexDestroy(music->mutex);
    musicRelease(&music);
    return 0;
}

int FSS_PlayMusic(FSS_Music_t* music)
{
    if (!musicArgument(music))
        return -1;
    const int state = fssOutState(music->source);
    if (outGroupFailed("play"))
        return -1;
    if (state == FSS_OUT_INITIAL) {
        /* the source stays initial until the prefill is done: one player per handle */
        if (music->thread)
            return 0;
        music->state.store(FSS_MUSIC_STARTED);
        music->thread = SYS_ThreadCreate(_FSS_MusicPlayer, music, SYS_THREAD_PRIO_HIGHEST, "FSS Music Player");
        if (!music->thread) {
            music->state.store(FSS_MUSIC_STOPPED);
            return -1;
        }
    } else if (state != FSS_OUT_PLAYING) {
        fssOutPlay(music->source);
        if (outGroupFailed("resume"))
            return -1;
    }
    return 0;
}

int FSS_StopMusic(FSS_Music_t* music)
{
    if (!musicArgument(music))
        return -1;
    if (music->thread) {
        SYS_ThreadKill(music->thread);
        music->thread = nullptr;
    }
    music->state.store(FSS_MUSIC_STOPPED);
    return 0;
}

int FSS_PauseMusic(FSS_Music_t* music)
{
    if (!musicArgument(music))
        return -1;
    SYS_MutexLock(music->mutex);
    music->state.store(FSS_MUSIC_PAUSED);
    const int state = fssOutState(music->source);
    if (state == FSS_OUT_PLAYING)
        fssOutPause(music->source);
    else
        fssOutPlay(music->source);
    const bool failed = outGroupFailed("pause") != 0;
    SYS_MutexUnlock(music->mutex);
    return failed ? -1 : 0;
}

long FSS_GetMusicPos(FSS_Music_t* music)
{
    if (!musicArgument(music))
        return -1;
    if (music->kind != FSS_MUSIC_STREAM)
        return -1;
    SYS_MutexLock(music->mutex);
    long bytes = VorbisTell(music->stream);
    SYS_MutexUnlock(music->mutex);
    return bytes;
}

long FSS_GetMusicTime(FSS_Music_t* music)
{
    if (!musicArgument(music))
        return -1;
    if (music->kind != FSS_MUSIC_STREAM)
        return -1;
    SYS_MutexLock(music->mutex);
    double seconds = VorbisTimeTell(music->stream);
    SYS_MutexUnlock(music->mutex);
    return static_cast<long>(seconds * 1000.0);
}

int FSS_GetMusicHeard(FSS_Music_t* music, double* seconds, double* latency)
{
    if (!musicArgument(music))
        return -1;
    SYS_BAIL_IF(music->kind != FSS_MUSIC_STREAM || !seconds, SYS_ERR_ARGUMENT, -1);
    SYS_MutexLock(music->mutex);
    /* a jump not yet carried out: what is queued is about to be dropped */
    SYS_BAIL_IF_DO(music->queued == 0 || music->jumpMs.load() >= 0, SYS_ERR_RANGE, -1, SYS_MutexUnlock(music->mutex));
    const int state = fssOutState(music->source);
    int64_t into = 0;
    double late = 0;
    fssOutOffset(music->source, &into, &late);
    /* a stopped source has played its whole queue (its offset reads 0) */
    const FSS_MusicBlock_t& last = music->queue[music->queued - 1];
    int64_t frame = last.start + last.frames;
    if (state != FSS_OUT_STOPPED) {
        for (int i = 0; i < music->queued; i++) {
            const FSS_MusicBlock_t& b = music->queue[i];
            if (into < b.frames) {
                frame = b.start + into;
                break;
            }
            into -= b.frames;
        }
    }
    const int rate = music->stream->rate;
    SYS_MutexUnlock(music->mutex);
    *seconds = static_cast<double>(frame) / rate - late;
    if (latency)
        *latency = late;
    return 0;
}

int FSS_SeekMusic(FSS_Music_t* music, int32_t bytes)
{
    if (!musicArgument(music))
        return -1;
    music->seekBytes.store(bytes);
    return 0;
}

int FSS_SeekMusicTime(FSS_Music_t* music, int32_t milliseconds)
{
    if (!musicArgument(music))
        return -1;
    music->seekMs.store(milliseconds);
    return 0;
}

int FSS_JumpMusicTime(FSS_Music_t* music, int32_t milliseconds)
{
    if (!musicArgument(music))
        return -1;
    SYS_BAIL_IF(milliseconds < 0, SYS_ERR_ARGUMENT, -1);
    SYS_MutexLock(music->mutex);
    bool running = music->thread && music->state.load() != FSS_MUSIC_FINISHED;
    if (running)
        music->jumpMs.store(milliseconds);
    SYS_MutexUnlock(music->mutex);
    if (running)
        return 0;

    bool ended = music->thread != nullptr;
    if (ended) {
        /* the player has run out: join it, and start a new one from the new time */
        SYS_ThreadKill(music->thread);
        music->thread = nullptr;
        fssOutStop(music->source);
        fssOutDetachAll(music->source);
        fssOutRewind(music->source);
        SYS_MutexLock(music->mutex);
        music->queued = 0; /* the source let go of its whole queue */
        SYS_MutexUnlock(music->mutex);
    }
    SYS_MutexLock(music->mutex);
    music->seekBytes.store(0);
    music->seekMs.store(0);
    bool inside = VorbisTimeSeek(music->stream, milliseconds) == 0;
    SYS_MutexUnlock(music->mutex);
    if (!inside)
        SYS_DbgMessage(2, "[fss][music][%s:%d:%s()] [FSS_JumpMusicTime] %d ms: past the end of the stream\n",
                       SYS_DBG_WHERE, milliseconds);
    if (ended && inside)
        FSS_PlayMusic(music);
    return 0;
}

int FSS_GetMusicState(FSS_Music_t* music)
{
    if (!musicArgument(music))
        return -1;
    return music->state.load();
}

int FSS_SetMusicLoop(FSS_Music_t* music, int flag)
{
    if (!musicArgument(music))
        return -1;
    music->loop.store(flag);
    return 0;
}

int FSS_GetMusicLoop(FSS_Music_t* music)
{
    if (!musicArgument(music))
        return -1;
    return music->loop.load();
}

int FSS_GetMusicRestarts(FSS_Music_t* music)
{
    if (!musicArgument(music))
        return -1;
    return music->restarts.load();
}
