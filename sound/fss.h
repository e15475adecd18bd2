/* fss.h - the sound system: OpenAL device set-up, the streaming music player and the
 * Ogg Vorbis stream layer underneath it.
 *
 * One Ogg Vorbis file is streamed through one OpenAL source by a player thread that keeps
 * four 32768-byte buffers queued. The file is read through the file layer, so the music
 * plays from a mounted pack as well as from disk. PCM is 16-bit signed little-endian,
 * channels interleaved.
 */
#ifndef TVL_SOUND_FSS_H
#define TVL_SOUND_FSS_H

#include <atomic>
#include <cstdint>

#include "base/sys_file.h"
#include "base/sys_thread.h"

/* FSS_Init mode: low byte the output rate, second byte the source mix. */
#define FSS_RATE_11025 1
#define FSS_RATE_22050 2
#define FSS_RATE_44100 3
#define FSS_RATE_48000 4
#define FSS_RATE_88200 5
#define FSS_RATE_96000 6
#define FSS_MIX_MONO   (1 << 8) /* one mono source */
#define FSS_MIX_STEREO (2 << 8) /* one stereo source */

/* Music states (FSS_GetMusicState). */
#define FSS_MUSIC_STOPPED  0 /* new, or after FSS_StopMusic */
#define FSS_MUSIC_STARTED  1 /* player thread started */
#define FSS_MUSIC_PAUSED   2 /* pause toggled */
#define FSS_MUSIC_FINISHED 3 /* player thread ended by itself */

/* Music kinds; only streamed music exists. */
#define FSS_MUSIC_STREAM 0

/* Streaming buffers: four of 32768 bytes each. */
#define FSS_MUSIC_BUFFERS     4
#define FSS_MUSIC_BUFFER_SIZE 32768

/* OpenAL sample formats the player uses. */
#define FSS_FORMAT_MONO16   0x1101
#define FSS_FORMAT_STEREO16 0x1103

struct OggVorbis_File;

/* An open Ogg Vorbis stream. */
typedef struct Vorbis_s {
    SYS_File_t* file;          /* read through the file layer */
    struct OggVorbis_File* vf; /* decoder state */
    long length;               /* decoded bytes: total samples x channels x 2 */
    int channels;
    int rate; /* samples per second */
} Vorbis_t;

typedef struct FSS_Music_s FSS_Music_t;

/* Where a buffer's block lies in the stream, in sample frames (a block never spans a
 * seek or a loop's rewind). */
typedef struct FSS_MusicBlock_s {
    uint32_t buffer;
    int64_t start;
    int32_t frames;
} FSS_MusicBlock_t;

/* Fills one OpenAL buffer with the next block of the stream; returns the bytes put in,
 * 0 at the end of a stream that does not loop. */
typedef int (*FSS_MusicFill_f)(FSS_Music_t* music, uint32_t buffer);

/* A streamed music handle. The player thread alone touches the queue and the decoder
 * while it runs; the fields the main thread writes are atomics, and the decoder is
 * used under the handle's mutex. */
struct FSS_Music_s {
    char* name;                          /* owned copy of the file name */
    uint32_t buffers[FSS_MUSIC_BUFFERS]; /* OpenAL buffer names */
    uint32_t source;                     /* OpenAL source name */
    std::atomic<int32_t> state;          /* FSS_MUSIC_* */
    int32_t kind;                        /* FSS_MUSIC_STREAM */
    int32_t format;                      /* FSS_FORMAT_MONO16 or FSS_FORMAT_STEREO16 */
    std::atomic<int32_t> loop;           /* non-zero: restart at the beginning at the end */
    FSS_MusicFill_f fill;                /* _FSS_MusicFill */
    Vorbis_t* stream;
    std::atomic<int32_t> seekBytes; /* pending seek to a byte position, 0 = none */
    std::atomic<int32_t> seekMs;    /* pending seek to a time in ms, 0 = none */
    SYS_Thread_p thread;            /* the player thread, none when not playing */
    SYS_Thread_Mutex_p mutex;       /* guards the pause toggle and the decoder */
    std::atomic<int32_t> restarts;  /* source restarts after it ran dry */
    /* under the mutex: each buffer's last fill, and the source's queue in order, so
     * that the position heard can be told from the source's offset */
    FSS_MusicBlock_t filled[FSS_MUSIC_BUFFERS];
    FSS_MusicBlock_t queue[FSS_MUSIC_BUFFERS];
    int32_t queued;
    std::atomic<int32_t> jumpMs{-1}; /* pending jump heard at once (ms), -1 = none */
};

/* Device and context. mode: see FSS_RATE_* | FSS_MIX_*; 0 or -1 (bad mode: error 10). A
 * second call replaces the first device and context once the new ones are current (music
 * made on the first must be freed before); when it fails, the first stay. */
int FSS_Init(uint32_t mode);
int FSS_Done(void);

/* Streamed music (kind 0); the third argument is ignored. None on failure with error
 * 5 (memory), 10 (kind, channel count) or 1 (not an Ogg Vorbis file). */
FSS_Music_t* FSS_NewMusic(int kind, const char* name, int reserved);
int FSS_FreeMusic(FSS_Music_t* music);
int FSS_PlayMusic(FSS_Music_t* music);
int FSS_StopMusic(FSS_Music_t* music);
int FSS_PauseMusic(FSS_Music_t* music);
/* The decoder's position, ahead of what is heard by the queued buffers; -1 for none. */
long FSS_GetMusicPos(FSS_Music_t* music);
long FSS_GetMusicTime(FSS_Music_t* music);
/* Pending seeks, carried out at the next buffer fill; 0 is no request. */
int FSS_SeekMusic(FSS_Music_t* music, int32_t bytes);
int FSS_SeekMusicTime(FSS_Music_t* music, int32_t milliseconds);
/* A seek heard at once: the player drops the queued buffers and refills them from
 * `milliseconds` (0 included) at its next polling cycle, keeping the source paused when
 * it was. A jump past the end of the stream ends the player as the end does; a jump of a
 * player that has ended starts it again. Negative times: error 10, -1. */
int FSS_JumpMusicTime(FSS_Music_t* music, int32_t milliseconds);
int FSS_GetMusicState(FSS_Music_t* music);
int FSS_SetMusicLoop(FSS_Music_t* music, int flag);
int FSS_GetMusicLoop(FSS_Music_t* music);
/* What the listener hears now, in seconds of the stream: the source's offset into its
 * queue, less the device's latency where OpenAL gives it (AL_SOFT_source_latency; else
 * 0), which goes to *latency when given. Unlike FSS_GetMusicTime it does not run ahead
 * by the queued buffers, and it follows seeks, rewinds and a source that ran dry. -1
 * with error 10 for no handle, -1 with error 6 while nothing is queued or a jump is
 * still to be carried out. */
int FSS_GetMusicHeard(FSS_Music_t* music, double* seconds, double* latency);
/* How often the player restarted a source that had run dry. */
int FSS_GetMusicRestarts(FSS_Music_t* music);

/* The buffer-fill procedure installed in every new handle. */
int _FSS_MusicFill(FSS_Music_t* music, uint32_t buffer);

/* Vorbis stream layer. None or -1 for a missing stream (error 10). */
Vorbis_t* VorbisOpen(const char* name); /* none with error 1 */
int VorbisClose(Vorbis_t* stream);
long VorbisRead(Vorbis_t* stream, void* buffer, long length); /* bytes, 0 at the end */
/* The whole stream decoded into one tracked buffer; *bytes (when given) gets its size,
 * which is VorbisSize for an intact file. */
void* VorbisDecodeAll(Vorbis_t* stream, long* bytes = nullptr);
long VorbisTell(Vorbis_t* stream);
double VorbisTimeTell(Vorbis_t* stream);
long VorbisSize(Vorbis_t* stream);
int VorbisSeek(Vorbis_t* stream, long bytes);
int VorbisTimeSeek(Vorbis_t* stream, long milliseconds);

#endif
