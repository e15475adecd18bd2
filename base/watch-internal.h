/* watch-internal.h - what each system provides to the folder watch.
 *
 * The record, its queue of changes and the way they are handed out are written once, in
 * watch.cpp. Each system fills in the calls below (posix/watch.cpp: inotify;
 * win32/watch.cpp: ReadDirectoryChangesW): it starts its own watch, puts what it reports
 * on the record's queue, and ends the watch.
 */
#ifndef TVL_BASE_WATCH_INTERNAL_H
#define TVL_BASE_WATCH_INTERNAL_H

#include <cstddef>
#include <deque>
#include <string>

#include "base/sys_watch.h"

struct SysPlatWatch; /* the system's side of a watch, laid out by each system */

/* One change as SYS_WatchNext hands it out. */
struct SysWatchChange {
    int kind; /* SYS_WATCH_* */
    std::string name;
    int error;
};

struct SYS_Watch_s {
    SysPlatWatch* sys = nullptr;
    std::deque<SysWatchChange> changes; /* reported and not yet handed out, oldest first */
    std::string current;                /* the name handed out last */
};

/* Starts the system's watch of dir (a name, not empty) and the subfolders it holds, and
 * sets watch->sys; a subfolder that cannot be watched goes on the queue as
 * SYS_WATCH_UNWATCHED. 0, or the errno value of why there is no watch (the caller then
 * stops it). */
int sysPlatWatchStart(SYS_Watch_t* watch, const char* dir);
/* Puts on the queue what the system has reported since the last call, without waiting. */
void sysPlatWatchRead(SYS_Watch_t* watch);
/* How many folders the system's watch covers. */
size_t sysPlatWatchFolders(const SYS_Watch_t* watch);
/* Ends the system's watch, started or not, and releases watch->sys. */
void sysPlatWatchStop(SYS_Watch_t* watch);

#endif
