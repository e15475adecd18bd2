/* fss_output-internal.h - the audio output the sound system plays through: a device, and
 * per music a source that plays a queue of buffers in order. One twin per system:
 * OpenAL on Linux (openal/output.cpp); the player above it (fss_music.cpp) and the
 * device set-up (fss.cpp) are written once. The calls follow OpenAL's model, which the
 * player was built on: a source is initial until first played, plays its queue, pauses,
 * and stops by itself when it has played every buffer queued ("ran dry"); queueing onto a
 * stopped source does not start it. Only the player thread queues and unqueues; states,
 * plays and pauses also come from the caller's thread.
 */
#ifndef TVL_SOUND_FSS_OUTPUT_INTERNAL_H
#define TVL_SOUND_FSS_OUTPUT_INTERNAL_H

#include <cstdint>
#include <string>
#include <vector>

/* Source states (OpenAL's values). */
#define FSS_OUT_INITIAL 0x1011
#define FSS_OUT_PLAYING 0x1012
#define FSS_OUT_PAUSED  0x1013
#define FSS_OUT_STOPPED 0x1014
/* The output's error for memory it could not get (others are its own codes). */
#define FSS_OUT_OUT_OF_MEMORY 0xA005

/* What opening the device has to say, written to the log by FSS_Init: whether the
 * device of the framework's name was refused and the default one asked for, why the
 * opening failed, and on success the lines that describe the device, in order. */
struct FssOutReport {
    bool namedRefused = false;
    const char* failure = nullptr;
    std::vector<std::string> lines;
};
/* Opens the output device at that rate with room for so many mono and stereo sources;
 * replaces an earlier device only once the new one works. 0, or -1 with the reason. */
int fssOutDeviceOpen(int rate, int monoSources, int stereoSources, FssOutReport* report);
/* Closes the device (sources and buffers made on it must be gone). */
void fssOutDeviceClose(void);

/* The output's name for the log ("OpenAL"). */
const char* fssOutName(void);
/* The error left by the calls since the last look, 0 for none; its text through *text. */
int fssOutError(const char** text);

/* A source for music of that many channels at that rate, and its buffers; a failure
 * shows in fssOutError. Deleting names never made (0) leaves only an error behind. */
void fssOutNewSource(uint32_t* source, int channels, int rate);
void fssOutDeleteSource(uint32_t* source);
void fssOutNewBuffers(int count, uint32_t* buffers);
void fssOutDeleteBuffers(int count, const uint32_t* buffers);

/* Copies 16-bit PCM into a buffer that is not queued (format FSS_FORMAT_*). */
void fssOutBufferData(uint32_t buffer, int32_t format, const void* data, long bytes, int rate);
/* Appends buffers to the source's queue; takes the first (played or not) off it. */
void fssOutQueue(uint32_t source, int count, const uint32_t* buffers);
uint32_t fssOutUnqueue(uint32_t source);
/* Buffers in the queue, those of them played, and the source's state. */
int fssOutQueued(uint32_t source);
int fssOutProcessed(uint32_t source);
int fssOutState(uint32_t source);

void fssOutPlay(uint32_t source);
void fssOutPause(uint32_t source);
/* Stops: every queued buffer counts as played. */
void fssOutStop(uint32_t source);
/* A stopped source lets go of its whole queue. */
void fssOutDetachAll(uint32_t source);
/* Back to initial. */
void fssOutRewind(uint32_t source);
/* Where the source is in its queue, in sample frames from the first buffer's start, and
 * the device's latency in seconds where the output knows it (else 0). */
void fssOutOffset(uint32_t source, int64_t* frames, double* latency);

#endif
