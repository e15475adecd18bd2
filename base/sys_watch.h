/* sys_watch.h - watching a folder tree for files written into it.
 *
 * A watch covers a folder and the subfolders it holds when it is opened (real folders,
 * not links to them); it is polled without blocking, so that a program reads the changes
 * between frames on its own thread. The record and its queue are kept once (watch.cpp);
 * each platform watches in its own way behind watch-internal.h (posix/watch.cpp: inotify;
 * win32/watch.cpp: ReadDirectoryChangesW).
 * Errors are errno values, for strerror.
 */
#ifndef TVL_BASE_SYS_WATCH_H
#define TVL_BASE_SYS_WATCH_H

#include <cstddef>

typedef struct SYS_Watch_s SYS_Watch_t;

/* What SYS_WatchNext reports. */
#define SYS_WATCH_WRITTEN   1 /* a file was written (and closed, where the system tells) or moved in */
#define SYS_WATCH_FOLDER    2 /* a folder was made or moved in: it is not watched */
#define SYS_WATCH_MISSED    3 /* more changes came at once than the system kept: some were lost */
#define SYS_WATCH_UNWATCHED 4 /* a subfolder that cannot be watched (its reason in *error) */

/* Starts watching dir and its subfolders. None on failure, with *error (when given) set;
 * a subfolder that cannot be watched is reported by SYS_WatchNext instead. */
SYS_Watch_t* SYS_WatchOpen(const char* dir, int* error);

/* How many folders the watch covers. */
size_t SYS_WatchFolders(const SYS_Watch_t* watch);

/* The next change, without waiting: its name relative to the watched folder with "/"
 * between folders ("" for SYS_WATCH_MISSED), held by the record until the next call;
 * none when nothing more has happened for now. *kind is SYS_WATCH_*; *error (when given)
 * is the reason of SYS_WATCH_UNWATCHED, else 0. The same file may be reported more than
 * once for one save. */
const char* SYS_WatchNext(SYS_Watch_t* watch, int* kind, int* error);

/* Ends the watch; *watch becomes null. */
void SYS_WatchClose(SYS_Watch_t** watch);

#endif
