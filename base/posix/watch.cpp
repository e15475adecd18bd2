/* watch.cpp - folder watching on Linux: one inotify descriptor, a watch per folder, read
 * without blocking. A file counts once it is closed after writing or moved in, so that a
 * save is reported when it is complete. */
#include "base/sys_watch.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <map>
#include <string>

namespace {

struct Change {
    int kind;
    std::string name;
    int error;
};

} // namespace

struct SYS_Watch_s {
    int fd = -1;
    std::map<int, std::string> prefix; /* watch descriptor -> folder relative to the root, "" or "a/b/" */
    std::deque<Change> changes;
    std::string current;
};

namespace {

void addWatches(SYS_Watch_t* w, const std::string& dir, const std::string& prefix)
{
    const int wd = inotify_add_watch(w->fd, dir.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE | IN_ONLYDIR);
    if (wd < 0) {
        w->changes.push_back({SYS_WATCH_UNWATCHED, dir, errno});
        return;
    }
    w->prefix[wd] = prefix;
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

void readEvents(SYS_Watch_t* w)
{
    alignas(inotify_event) char buffer[16384];
    for (;;) {
        const ssize_t got = read(w->fd, buffer, sizeof buffer);
        if (got <= 0)
            return; /* EAGAIN: nothing more for now */
        for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= got;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            if (e->mask & IN_Q_OVERFLOW)
                w->changes.push_back({SYS_WATCH_MISSED, "", 0});
            const auto prefix = w->prefix.find(e->wd);
            if (prefix == w->prefix.end() || e->len == 0)
                continue;
            const std::string name = prefix->second + e->name;
            if (e->mask & IN_ISDIR) {
                if (e->mask & (IN_CREATE | IN_MOVED_TO))
                    w->changes.push_back({SYS_WATCH_FOLDER, name, 0});
            } else if (e->mask & (IN_CLOSE_WRITE | IN_MOVED_TO)) {
                w->changes.push_back({SYS_WATCH_WRITTEN, name, 0});
            }
        }
    }
}

} // namespace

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
    w->fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (w->fd < 0) {
        err = errno;
        delete w;
        return nullptr;
    }
    addWatches(w, dir, "");
    if (w->prefix.empty()) {
        err = w->changes.empty() ? ENOENT : w->changes.front().error;
        SYS_WatchClose(&w);
        return nullptr;
    }
    return w;
}

size_t SYS_WatchFolders(const SYS_Watch_t* watch)
{
    return watch ? watch->prefix.size() : 0;
}

const char* SYS_WatchNext(SYS_Watch_t* watch, int* kind, int* error)
{
    if (!watch)
        return nullptr;
    if (watch->changes.empty())
        readEvents(watch);
    if (watch->changes.empty())
        return nullptr;
    const Change c = std::move(watch->changes.front());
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
    if ((*watch)->fd >= 0)
        close((*watch)->fd); /* its watches go with it */
    delete *watch;
    *watch = nullptr;
}
