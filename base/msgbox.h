/* msgbox.h - modal message box for fatal reports: an SDL message box, or a line on
 * standard error when no display is available or TVL_NONINTERACTIVE is set, so that no
 * test ever waits for a click.
 */
#ifndef TVL_BASE_MSGBOX_H
#define TVL_BASE_MSGBOX_H

#define SYS_MB_ICONERROR   0
#define SYS_MB_ICONWARNING 1
#define SYS_MB_ICONINFO    2

/* Shows the box with one OK button and returns once it is closed; 0 when shown, 1
 * when written to standard error instead. */
int SYS_MessageBox(const char* caption, const char* text, int icon);

#endif
