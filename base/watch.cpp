/* watch.cpp - folder watching: the record and its queue of changes, handed out one at a
 * time. How a folder tree is watched is the system's (watch-internal.h).
 */
#include "base/sys_watch.h"

#include <cerrno>
#include <utility>

#include "base/watch-internal.h"

SYS_Watch_t* SYS_WatchOpen(const char* dir, int* error)
{
    int unused = 0;
    int& err = error ? *error : unused;
    err = 0;
    if (!dir || !*dir) {
        err = EINVAL;
        return nullptr;
    }
    SYS_Watch_t* w = new SYS_Watch_t;
    err = sysPlatWatchStart(w, dir);
    if (err != 0) {
        SYS_WatchClose(&w);
        return nullptr;
    }
    return w;
}

size_t SYS_WatchFolders(const SYS_Watch_t* watch)
{
    return watch ? sysPlatWatchFolders(watch) : 0;
}

const char* SYS_WatchNext(SYS_Watch_t* watch, int* kind, int* error)
{
    if (!watch)
        return nullptr;
    if (watch->changes.empty())
        sysPlatWatchRead(watch);
    if (watch->changes.empty())
        return nullptr;
    const SysWatchChange c = std::move(watch->changes.front());
    watch->changes.pop_front();
    watch->current = c.name;
    if (kind)
        *kind = c.kind;
    if (error)
        *error = c.error;
    return watch->current.c_str();
}

void SYS_WatchClose(SYS_Watch_t** watch)
{
    if (!watch || !*watch)
        return;
    sysPlatWatchStop(*watch);
    delete *watch;
    *watch = nullptr;
}
