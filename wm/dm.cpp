/* dm.cpp - display modes: the desktop mode, the mode list, the fullscreen mode switch and
 * the way back to the desktop. The display itself is the window system's
 * (wm/platform-internal.h).
 */
#include "base/sys.h"
#include "wm/platform-internal.h"
#include "wm/wm_internal.h"

namespace {
int32_t desktopWidth = 0, desktopHeight = 0, desktopBits = 0, desktopFreq = 0;
bool modeChanged = false;
} // namespace

int32_t dmDesktopWidth(void)
{
    return desktopWidth;
}
int32_t dmDesktopHeight(void)
{
    return desktopHeight;
}
int32_t dmDesktopBits(void)
{
    return desktopBits;
}
int32_t dmDesktopFrequency(void)
{
    return desktopFreq;
}
int32_t dmModeChanged(void)
{
    return modeChanged ? 1 : 0;
}

int32_t dmInit(void)
{
    wm_videomode_t m = {};
    wmPlatDesktopMode(&m);
    desktopWidth = m.width;
    desktopHeight = m.height;
    desktopBits = m.bits;
    desktopFreq = static_cast<int32_t>(m.frequency);
    DM_LOG("Screen size: %dx%d %.2fHz %dbits", desktopWidth, desktopHeight, static_cast<double>(desktopFreq),
           desktopBits);
    return 0;
}

void dmRestore(void)
{
    /* Also after a switch the program's own window made (wmKeepVideoMode); the flag
     * stays as it is. */
    wmPlatRestoreMode();
}

SYS_List_p wmGetVideoModes(void)
{
    SYS_List_p list = nullptr;
    wm_videomode_t m;
    for (int i = 0; wmPlatModeAt(i, &m); i++) {
        auto* mode = static_cast<wm_videomode_t*>(SYS_MemGet(sizeof(wm_videomode_t), "wmGetVideoModes"));
        if (!mode)
            break;
        *mode = m;
        SYS_List_p grown = SYS_ListAddFirst(list, mode);
        if (!grown) {
            SYS_MemFree(&mode);
            break;
        }
        list = grown;
    }
    return list;
}

int32_t wmSetVideoMode(int32_t width, int32_t height, int32_t bits, float frequency)
{
    errClear();
    if (width == desktopWidth && height == desktopHeight && bits == desktopBits &&
        frequency == static_cast<float>(desktopFreq))
        return 0;
    DM_LOG("switch to %dx%d (%.2fHz) %d bits", width, height, static_cast<double>(frequency), bits);
    SYS_BAIL_IF_DO(wmPlatSwitchMode(width, height, bits, frequency) != 0, WM_ERR_MODE, -1,
                   DM_LOG("  ! unable to switch to requested mode."));
    modeChanged = true;
    return 0;
}
