/* win32/dm.cpp - display modes through EnumDisplaySettings and ChangeDisplaySettings.
 *
 * A CDS_FULLSCREEN switch is the process's own and the system undoes it when the process
 * ends; the way back is taken on every exit all the same, as on Linux.
 */
#include <windows.h>

#include "base/sys.h"
#include "wm/platform-internal.h"
#include "wm/wm_internal.h"

namespace {
bool switched = false; /* by wmSetVideoMode, or by a window of the program's own */
} // namespace

void wmPlatDesktopMode(wm_videomode_t* mode)
{
    HDC screen = GetDC(nullptr);
    if (!screen)
        return;
    mode->width = GetDeviceCaps(screen, HORZRES);
    mode->height = GetDeviceCaps(screen, VERTRES);
    mode->bits = GetDeviceCaps(screen, BITSPIXEL);
    mode->frequency = static_cast<float>(GetDeviceCaps(screen, VREFRESH));
    ReleaseDC(nullptr, screen);
}

bool wmPlatModeAt(int index, wm_videomode_t* mode)
{
    DEVMODEA dm = {};
    dm.dmSize = sizeof dm;
    if (!EnumDisplaySettingsA(nullptr, static_cast<DWORD>(index), &dm))
        return false;
    mode->width = static_cast<int32_t>(dm.dmPelsWidth);
    mode->height = static_cast<int32_t>(dm.dmPelsHeight);
    mode->bits = static_cast<int32_t>(dm.dmBitsPerPel);
    mode->frequency = static_cast<float>(dm.dmDisplayFrequency);
    return true;
}

int wmPlatSwitchMode(int32_t width, int32_t height, int32_t bits, float frequency)
{
    DEVMODEA dm = {};
    dm.dmSize = sizeof dm;
    dm.dmPelsWidth = static_cast<DWORD>(width);
    dm.dmPelsHeight = static_cast<DWORD>(height);
    dm.dmBitsPerPel = static_cast<DWORD>(bits);
    dm.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
    if (frequency != 0.0f) {
        dm.dmDisplayFrequency = static_cast<DWORD>(frequency);
        dm.dmFields |= DM_DISPLAYFREQUENCY;
    }
    switch (ChangeDisplaySettingsA(&dm, CDS_FULLSCREEN)) {
    case DISP_CHANGE_BADPARAM:
    case DISP_CHANGE_BADMODE:
    case DISP_CHANGE_FAILED:
    case DISP_CHANGE_RESTART: return -1;
    default: break;
    }
    switched = true;
    return 0;
}

void wmPlatRestoreMode(void)
{
    /* Back to the mode the registry holds for the desktop. */
    if (switched)
        ChangeDisplaySettingsA(nullptr, 0);
}

int32_t wmKeepVideoMode(void* window)
{
    errClear();
    SYS_BAIL_IF(!window, SYS_ERR_ARGUMENT, -1);
    switched = true;
    return 0;
}

int32_t wmApplyVideoMode(void* window)
{
    /* The display itself switched: every window already shows the mode. */
    errClear();
    SYS_BAIL_IF(!window, SYS_ERR_ARGUMENT, -1);
    return 0;
}
