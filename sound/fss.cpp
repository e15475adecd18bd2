/* fss.cpp - the sound system's device and context set-up on OpenAL.
 *
 * One output device and one context for the process. The device is asked for by the name
 * "DirectSound3D"; an implementation that does not know that name (OpenAL Soft on this
 * platform) gets asked for its default device instead. Starting again replaces the device
 * and context of the earlier start once the new ones work.
 */
#include "sound/fss.h"

#include "base/sys_bail.h"
#include "base/sys_log.h"

#include <AL/al.h>
#include <AL/alc.h>

static ALCdevice* fssDevice = nullptr;
static ALCcontext* fssContext = nullptr;

static const char* fssText(const char* text)
{
    return text ? text : "";
}

int FSS_Init(uint32_t mode)
{
    errClear();
    SYS_LOG(2, "[fss]", "initialize...\n");

    static const ALCint rates[] = {0, 11025, 22050, 44100, 48000, 88200, 96000};
    const uint32_t rateSel = mode & 0xff;
    const uint32_t mixSel = (mode >> 8) & 0xff;
    SYS_BAIL_IF_DO(rateSel < 1 || rateSel > 6, SYS_ERR_ARGUMENT, -1,
                   SYS_LOG(2, "[fss]", "no output rate for selector %u\n", rateSel));
    ALCint mono, stereo;
    if (mixSel == 1) {
        mono = 1;
        stereo = 0;
    } else if (mixSel == 2) {
        mono = 0;
        stereo = 1;
    } else {
        SYS_LOG(2, "[fss]", "no source mix for selector %u\n", mixSel);
        SYS_BAIL(SYS_ERR_ARGUMENT, -1);
    }
    const ALCint rate = rates[rateSel];

    ALCdevice* device = alcOpenDevice("DirectSound3D");
    if (!device) {
        SYS_LOG(2, "[fss]", "device \"DirectSound3D\" refused, opening the default device\n");
        device = alcOpenDevice(nullptr);
    }
    if (!device) {
        SYS_LOG(3, "[fss]", "no audio device\n");
        return -1;
    }
    const ALCint attributes[] = {
        ALC_FREQUENCY, rate, ALC_MONO_SOURCES, mono, ALC_STEREO_SOURCES, stereo, ALC_SYNC, 0, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        SYS_LOG(3, "[fss]", "no context on the device\n");
        alcCloseDevice(device);
        return -1;
    }
    if (!alcMakeContextCurrent(context)) {
        SYS_LOG(3, "[fss]", "the context cannot be made current\n");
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

    SYS_LOG(2, "[fss]", " - default device: %s\n", fssText(alcGetString(nullptr, ALC_DEFAULT_DEVICE_SPECIFIER)));
    const char* specifier = alcGetString(nullptr, ALC_DEVICE_SPECIFIER);
    if (specifier && *specifier)
        SYS_LOG(2, "[fss]", " - device specifier: %s\n", specifier);
    ALCint major = 0, minor = 0;
    alcGetIntegerv(device, ALC_MAJOR_VERSION, 1, &major);
    alcGetIntegerv(device, ALC_MINOR_VERSION, 1, &minor);
    SYS_LOG(2, "[fss]", " - ALC version: %d.%d\n", major, minor);
    SYS_LOG(2, "[fss]", " - ALC extensions: %s\n", fssText(alcGetString(device, ALC_EXTENSIONS)));
    SYS_LOG(2, "[fss]", " - AL vendor: %s\n", fssText(alGetString(AL_VENDOR)));
    SYS_LOG(2, "[fss]", " - AL version: %s\n", fssText(alGetString(AL_VERSION)));
    SYS_LOG(2, "[fss]", " - AL renderer: %s\n", fssText(alGetString(AL_RENDERER)));
    SYS_LOG(2, "[fss]", " - AL extensions: %s\n", fssText(alGetString(AL_EXTENSIONS)));
    SYS_LOG(2, "[fss]", " - AL speed of sound: %.2f\n", static_cast<double>(alGetFloat(AL_SPEED_OF_SOUND)));
    return 0;
}

int FSS_Done(void)
{
    errClear();
    alcMakeContextCurrent(nullptr);
    if (fssContext)
        alcDestroyContext(fssContext);
    if (fssDevice)
        alcCloseDevice(fssDevice);
    fssContext = nullptr;
    fssDevice = nullptr;
    return 0;
}
