/* dpms.cpp - screen saver and display power-off: switched off while the program runs,
 * each setting back as it was found at the end. A setting that could not be read is
 * never written. The settings themselves are the window system's
 * (wm/platform-internal.h).
 */
#include "wm/platform-internal.h"
#include "wm/wm_internal.h"

namespace {
int32_t saved[2] = {0, 0};
bool read[2] = {false, false};
} // namespace

int32_t dpmsInit(void)
{
    for (int which : {WM_SAVER, WM_POWEROFF}) {
        int32_t on = 0;
        read[which] = wmPlatScreenPowerGet(which, &on);
        saved[which] = read[which] ? on : 0;
    }
    DPMS_LOG("ScreenSaver: %d (%d)", read[WM_SAVER] ? 1 : 0, saved[WM_SAVER]);
    DPMS_LOG("DPMS: %d (%d)", read[WM_POWEROFF] ? 1 : 0, saved[WM_POWEROFF]);
    return 0;
}

int32_t dpmsEnable(int32_t on)
{
    DPMS_LOG("ScreenSaver & DPMS %s.", on ? "enabled" : "disabled");
    for (int which : {WM_SAVER, WM_POWEROFF})
        if (read[which])
            wmPlatScreenPowerSet(which, on ? 1 : 0);
    return 0;
}

int32_t dpmsRestore(void)
{
    for (int which : {WM_SAVER, WM_POWEROFF})
        if (read[which])
            wmPlatScreenPowerSet(which, saved[which]);
    return 0;
}
