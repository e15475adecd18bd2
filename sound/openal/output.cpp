/* openal/output.cpp - the sound system's output on Linux: OpenAL (OpenAL Soft).
 *
 * One output device and one context for the process. The device is asked for by the name
 * "DirectSound3D"; an implementation that does not know that name (OpenAL Soft on this
 * platform) gets asked for its default device instead. Starting again replaces the device
 * and context of the earlier start once the new ones work. A music's source and buffers
 * are OpenAL's own, so every call here is one OpenAL call.
 */
#include "sound/fss.h"
#include "sound/fss_output-internal.h"

#include <cstdio>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

static ALCdevice* fssDevice = nullptr;
static ALCcontext* fssContext = nullptr;

static const char* fssText(const char* text)
{
    return text ? text : "";
}

/* One line of the device's description. */
template <class... A>
static void describe(FssOutReport* report, const char* format, A... args)
{
    char line[4096];
    std::snprintf(line, sizeof line, format, args...);
    report->lines.push_back(line);
}

int fssOutDeviceOpen(int rate, int mono, int stereo, FssOutReport* report)
{
    ALCdevice* device = alcOpenDevice("DirectSound3D");
    if (!device) {
        report->namedRefused = true;
        device = alcOpenDevice(nullptr);
    }
    if (!device) {
        report->failure = "no audio device";
        return -1;
    }
    const ALCint attributes[] = {
        ALC_FREQUENCY, rate, ALC_MONO_SOURCES, mono, ALC_STEREO_SOURCES, stereo, ALC_SYNC, 0, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        report->failure = "no context on the device";
        alcCloseDevice(device);
        return -1;
    }
    if (!alcMakeContextCurrent(context)) {
        report->failure = "the context cannot be made current";
        alcDestroyContext(context);
        alcCloseDevice(device);
        return -1;
    }
    /* A second start replaces the first: the earlier context and device are released,
     * not lost (with their sources and buffers, so no music may outlive them). */
    if (fssContext)
        alcDestroyContext(fssContext);
    if (fssDevice)
        alcCloseDevice(fssDevice);
    fssDevice = device;
    fssContext = context;

    describe(report, " - default device: %s", fssText(alcGetString(nullptr, ALC_DEFAULT_DEVICE_SPECIFIER)));
    const char* specifier = alcGetString(nullptr, ALC_DEVICE_SPECIFIER);
    if (specifier && *specifier)
        describe(report, " - device specifier: %s", specifier);
    ALCint major = 0, minor = 0;
    alcGetIntegerv(device, ALC_MAJOR_VERSION, 1, &major);
    alcGetIntegerv(device, ALC_MINOR_VERSION, 1, &minor);
    describe(report, " - ALC version: %d.%d", major, minor);
    describe(report, " - ALC extensions: %s", fssText(alcGetString(device, ALC_EXTENSIONS)));
    describe(report, " - AL vendor: %s", fssText(alGetString(AL_VENDOR)));
    describe(report, " - AL version: %s", fssText(alGetString(AL_VERSION)));
    describe(report, " - AL renderer: %s", fssText(alGetString(AL_RENDERER)));
    describe(report, " - AL extensions: %s", fssText(alGetString(AL_EXTENSIONS)));
    describe(report, " - AL speed of sound: %.2f", static_cast<double>(alGetFloat(AL_SPEED_OF_SOUND)));
    return 0;
}

void fssOutDeviceClose(void)
{
    alcMakeContextCurrent(nullptr);
    if (fssContext)
        alcDestroyContext(fssContext);
    if (fssDevice)
        alcCloseDevice(fssDevice);
    fssContext = nullptr;
    fssDevice = nullptr;
}

const char* fssOutName(void)
{
    return "OpenAL";
}

int fssOutError(const char** text)
{
    const ALenum error = alGetError();
    if (text) {
        const char* t = error == AL_NO_ERROR ? nullptr : alGetString(error);
        *text = t ? t : "";
    }
    return error;
}

void fssOutNewSource(uint32_t* source, int channels, int rate)
{
    (void)channels; /* OpenAL takes the format with each buffer */
    (void)rate;
    alGenSources(1, source);
}

void fssOutDeleteSource(uint32_t* source)
{
    alDeleteSources(1, source);
}

void fssOutNewBuffers(int count, uint32_t* buffers)
{
    alGenBuffers(count, buffers);
}

void fssOutDeleteBuffers(int count, const uint32_t* buffers)
{
    alDeleteBuffers(count, buffers);
}

void fssOutBufferData(uint32_t buffer, int32_t format, const void* data, long bytes, int rate)
{
    alBufferData(buffer, format, data, static_cast<ALsizei>(bytes), rate);
}

void fssOutQueue(uint32_t source, int count, const uint32_t* buffers)
{
    alSourceQueueBuffers(source, count, buffers);
}

uint32_t fssOutUnqueue(uint32_t source)
{
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source, 1, &buffer);
    return buffer;
}

static ALint sourceInt(uint32_t source, ALenum what)
{
    ALint value = 0;
    alGetSourcei(source, what, &value);
    return value;
}

int fssOutQueued(uint32_t source)
{
    return sourceInt(source, AL_BUFFERS_QUEUED);
}

int fssOutProcessed(uint32_t source)
{
    return sourceInt(source, AL_BUFFERS_PROCESSED);
}

int fssOutState(uint32_t source)
{
    return sourceInt(source, AL_SOURCE_STATE);
}

void fssOutPlay(uint32_t source)
{
    alSourcePlay(source);
}

void fssOutPause(uint32_t source)
{
    alSourcePause(source);
}

void fssOutStop(uint32_t source)
{
    alSourceStop(source);
}

void fssOutDetachAll(uint32_t source)
{
    alSourcei(source, AL_BUFFER, 0);
}

void fssOutRewind(uint32_t source)
{
    alSourceRewind(source);
}

void fssOutOffset(uint32_t source, int64_t* frames, double* latency)
{
    /* Offset into the queue in sample frames and the latency in seconds; without the
     * latency extension only the offset, in whole frames. */
    static const LPALGETSOURCEI64VSOFT getI64v =
        alIsExtensionPresent("AL_SOFT_source_latency")
            ? reinterpret_cast<LPALGETSOURCEI64VSOFT>(alGetProcAddress("alGetSourcei64vSOFT"))
            : nullptr;
    if (getI64v) {
        ALint64SOFT v[2] = {0, 0}; /* frames in 32.32 fixed point, nanoseconds */
        getI64v(source, AL_SAMPLE_OFFSET_LATENCY_SOFT, v);
        *frames = v[0] >> 32;
        *latency = static_cast<double>(v[1]) / 1e9;
        return;
    }
    ALint offset = 0;
    alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
    *frames = offset;
    *latency = 0;
}
