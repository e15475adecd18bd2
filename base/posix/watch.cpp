/* watch.cpp - folder watching on Linux: one inotify descriptor, a watch per folder, read
 * without blocking. A file counts once it is closed after writing or moved in, so that a
 * save is reported when it is complete. The queue is watch.cpp's (watch-internal.h). */
#include "base/watch-internal.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <string>

struct SysPlatWatch {
    int fd = -1;
    std::map<int, std::string> prefix; /* watch descriptor -> folder relative to the root, "" or "a/b/" */
};

namespace {

void addWatches(SYS_Watch_t* w, const std::string& dir, const std::string& prefix)
{
    const int wd = inotify_add_watch(w->sys->fd, dir.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE | IN_ONLYDIR);
    if (wd < 0) {
        w->changes.push_back({SYS_WATCH_UNWATCHED, dir, errno});
        return;
    }
    w->sys->prefix[wd] = prefix;
    DIR* d = opendir(dir.c_str());
    if (!d)
        return;
    /* Real folders only: a link back up cannot loop. */
    while (dirent* e = readdir(d)) {
        if (!std::strcmp(e->d_name, ".") || !std::strcmp(e->d_name, ".."))
            continue;
        const std::string path = dir + "/" + e->d_name;
        struct stat st {};
        if (lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            addWatches(w, path, prefix + e->d_name + "/");
    }
    closedir(d);
}

} // namespace

int sysPlatWatchStart(SYS_Watch_t* watch, const char* dir)
{
    watch->sys = new SysPlatWatch;
    watch->sys->fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch->sys->fd < 0)
        return errno;
    addWatches(watch, dir, "");
    if (watch->sys->prefix.empty())
        return watch->changes.empty() ? ENOENT : watch->changes.front().error;
    return 0;
}

void sysPlatWatchRead(SYS_Watch_t* watch)
{
    const SysPlatWatch* w = watch->sys;
    alignas(inotify_event) char buffer[16384];
    for (;;) {
        const ssize_t got = read(w->fd, buffer, sizeof buffer);
        if (got <= 0)
            return; /* EAGAIN: nothing more for now */
        for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= got;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            if (e->mask & IN_Q_OVERFLOW)
                watch->changes.push_back({SYS_WATCH_MISSED, "", 0});
            const auto prefix = w->prefix.find(e->wd);
            if (prefix == w->prefix.end() || e->len == 0)
                continue;
            const std::string name = prefix->second + e->name;
            if (e->mask & IN_ISDIR) {
                if (e->mask & (IN_CREATE | IN_MOVED_TO))
                    watch->changes.push_back({SYS_WATCH_FOLDER, name, 0});
            } else if (e->mask & (IN_CLOSE_WRITE | IN_MOVED_TO)) {
                watch->changes.push_back({SYS_WATCH_WRITTEN, name, 0});
            }
        }
    }
}

size_t sysPlatWatchFolders(const SYS_Watch_t* watch)
{
    return watch->sys ? watch->sys->prefix.size() : 0;
}

void sysPlatWatchStop(SYS_Watch_t* watch)
{
    if (!watch->sys)
        return;
    if (watch->sys->fd >= 0)
        close(watch->sys->fd); /* its watches go with it */
    delete watch->sys;
    watch->sys = nullptr;
}
