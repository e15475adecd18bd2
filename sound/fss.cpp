/* fss.cpp - the sound system's device set-up: the mode's rate and source mix, and the
 * output device of this system (fss_output-internal.h).
 */
#include "sound/fss.h"
#include "sound/fss_output-internal.h"

#include "base/sys_bail.h"
#include "base/sys_log.h"

// Splits the mode into a rate and a source mix and opens the output device with them. Both
// selectors are checked before the device layer is called, so a bad mode leaves a device opened
// earlier as it was.
int FSS_Init(uint32_t mode)
{
    errClear();
    SYS_LOG(2, "[fss]", "initialize...\n");

    // Slot 0 only fills the unused selector: mode 0x203 has low byte 3, so 44100 Hz, and second
    // byte 2, so stereo.
    static const int rates[] = {0, 11025, 22050, 44100, 48000, 88200, 96000};
    const uint32_t rateSel = mode & 0xff;
    const uint32_t mixSel = (mode >> 8) & 0xff;
    SYS_BAIL_IF_DO(rateSel < 1 || rateSel > 6, SYS_ERR_ARGUMENT, -1,
                   SYS_LOG(2, "[fss]", "no output rate for selector %u\n", rateSel));
    int mono, stereo;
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
    FssOutReport report;
    const int opened = fssOutDeviceOpen(rates[rateSel], mono, stereo, &report);
    // Tested ahead of the result, so the refusal is logged even when the open fails as a whole.
    if (report.namedRefused)
        SYS_LOG(2, "[fss]", "device \"DirectSound3D\" refused, opening the default device\n");
    if (opened != 0) {
        SYS_LOG(3, "[fss]", "%s\n", report.failure);
        return -1;
    }
    for (const std::string& line : report.lines)
        SYS_LOG(2, "[fss]", "%s\n", line.c_str());
    return 0;
}

int FSS_Done(void)
{
    errClear();
    // No result is taken from the close, so the caller gets 0 in every case.
    fssOutDeviceClose();
    return 0;
}
