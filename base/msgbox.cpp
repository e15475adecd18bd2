/* msgbox.cpp - modal message box of fatal reports. Without a display, or when
 * TVL_NONINTERACTIVE is set, the text goes to standard error so nothing waits for a click.
 */
#include "base/msgbox.h"

#include <cstdio>
#include <cstdlib>

#include "base/platform-internal.h"

int SYS_MessageBox(const char* caption, const char* text, int icon)
{
    if (!caption)
        caption = "";
    if (!text)
        text = "";
    const char* quiet = getenv("TVL_NONINTERACTIVE");
    if ((!quiet || !*quiet) && sysPlatMessageBox(caption, text, icon) == 0)
        return 0;
    fprintf(stderr, "%s: %s\n", caption, text);
    fflush(stderr);
    return 1;
}
