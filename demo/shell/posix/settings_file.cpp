// The settings file on POSIX: read with a size limit, replaced whole through a temporary
// file and a rename.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "demo/shell/settings.h"

namespace {

constexpr off_t kMaxSize = 4096; // the file holds a few short lines

std::string sysError(const char* what, const std::string& path)
{
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}

// Makes `dir` and its missing parents (0700, as the XDG convention asks).
bool makeDirs(const std::string& dir, std::string* why)
{
    struct stat st {};
    if (stat(dir.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return true;
        errno = ENOTDIR;
        return *why = sysError("cannot make the directory", dir), false;
    }
    const size_t slash = dir.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !makeDirs(dir.substr(0, slash), why))
        return false;
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
        return *why = sysError("cannot make the directory", dir), false;
    return true;
}

bool writeAll(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}
} // namespace

bool SettingsLoad(const std::string& path, DemoSettings* s, std::string* why, bool* missing)
{
    *missing = false;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        *missing = errno == ENOENT || errno == ENOTDIR;
        return *why = sysError("cannot open", path), false;
    }
    struct stat st {};
    std::string text;
    bool ok = fstat(fd, &st) == 0;
    if (!ok)
        *why = sysError("cannot read", path);
    else if (!S_ISREG(st.st_mode))
        ok = false, *why = path + " is not a regular file";
    else if (st.st_size > kMaxSize)
        ok = false, *why = path + " is too large for a settings file (" + std::to_string(st.st_size) + " bytes)";
    if (ok) {
        // Read up to one byte past the limit: a file that grew since fstat is still caught.
        text.resize(static_cast<size_t>(kMaxSize) + 1);
        size_t got = 0;
        for (;;) {
            const ssize_t n = read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                ok = false, *why = sysError("cannot read", path);
                break;
            }
            if (n == 0 || (got += static_cast<size_t>(n)) == text.size())
                break;
        }
        text.resize(got);
        if (ok && got > static_cast<size_t>(kMaxSize))
            ok = false, *why = path + " is too large for a settings file";
    }
    close(fd);
    if (ok && !SettingsParse(text, s, why)) {
        *why = path + ": " + *why;
        ok = false;
    }
    return ok;
}

bool SettingsSave(const std::string& path, const DemoSettings& s, std::string* why)
{
    if (path.empty())
        return *why = "neither XDG_CONFIG_HOME nor HOME is set", false;
    const size_t slash = path.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !makeDirs(path.substr(0, slash), why))
        return false;
    // A file of our own beside the target, renamed over it once complete: a crash leaves
    // the old file or the new one, never half of one.
    const std::string temp = path + ".tmp." + std::to_string(getpid());
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return *why = sysError("cannot create", temp), false;
    const bool written = writeAll(fd, SettingsFormat(s)) && fsync(fd) == 0;
    const int writeErrno = errno;
    if (close(fd) != 0 || !written) {
        errno = written ? errno : writeErrno;
        *why = sysError("cannot write", temp);
        unlink(temp.c_str());
        return false;
    }
    if (rename(temp.c_str(), path.c_str()) != 0) {
        *why = sysError("cannot replace", path);
        unlink(temp.c_str());
        return false;
    }
    return true;
}

bool SettingsForget(const std::string& path, std::string* why)
{
    if (path.empty() || unlink(path.c_str()) == 0 || errno == ENOENT)
        return true;
    return *why = sysError("cannot remove", path), false;
}
