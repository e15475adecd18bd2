/* win32/dpms.cpp - the screen saver and power-off settings through SystemParametersInfo,
 * for this session only (not written to the user's profile, not broadcast).
 */
#include <windows.h>

#include "wm/platform-internal.h"

bool wmPlatScreenPowerGet(int which, int32_t* on)
{
    BOOL value = FALSE;
    const UINT action = which == WM_SAVER ? SPI_GETSCREENSAVEACTIVE : SPI_GETPOWEROFFACTIVE;
    if (!SystemParametersInfoA(action, 0, &value, 0))
        return false;
    *on = value ? 1 : 0;
    return true;
}

void wmPlatScreenPowerSet(int which, int32_t on)
{
    const UINT action = which == WM_SAVER ? SPI_SETSCREENSAVEACTIVE : SPI_SETPOWEROFFACTIVE;
    SystemParametersInfoA(action, on ? TRUE : FALSE, nullptr, 0);
}
