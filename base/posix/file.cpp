/* posix/file.cpp - files, folders and the user's places on Linux: stat, fopen, mkdir,
 * opendir with fnmatch, /proc/self for the program, the XDG desktop and $TMPDIR.
 */
#include "base/platform-internal.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "base/file-internal.h"

int sysPlatStat(const char* path, bool followLinks, SysPlatStat* out)
{
    // The mode bits tell the kind. When links are followed, a dangling link makes stat() fail and
    // the result is -1; lstat() still reports the same name as a link.
    struct stat st;
    if ((followLinks ? stat(path, &st) : lstat(path, &st)) != 0)
        return -1;
    // After stat() the link test cannot match, because the mode is then that of the target.
    // Devices, pipes and sockets end up as SYS_PLAT_OTHER.
    out->kind = S_ISREG(st.st_mode)   ? SYS_PLAT_FILE
                : S_ISDIR(st.st_mode) ? SYS_PLAT_DIR
                : S_ISLNK(st.st_mode) ? SYS_PLAT_LINK
                                      : SYS_PLAT_OTHER;
    out->size = st.st_size < 0 ? 0 : static_cast<uint64_t>(st.st_size);
    return 0;
}

FILE* sysPlatFileOpen(const char* path, const char* mode)
{
    return fopen(path, mode);
}

int64_t sysPlatStreamSize(FILE* stream)
{
    struct stat st;
    // fstat() asks the system, so bytes still waiting in the stream's own write buffer are not
    // counted until they are flushed.
    return fstat(fileno(stream), &st) == 0 ? static_cast<int64_t>(st.st_size) : -1;
}

int sysPlatMkDir(const char* path)
{
    // The process umask is taken off 0777: with 022 the folder gets 0755.
    if (mkdir(path, 0777) == 0)
        return 0;
    return errno == ENOENT ? 1 : -1;
}

int sysPlatChDir(const char* path)
{
    return ::chdir(path) == 0 ? 0 : -1;
}

void sysPlatGlob(const std::string& dir, const std::string& pattern, std::vector<std::string>& names)
{
    DIR* d = opendir(dir.c_str());
    if (!d)
        return;
    // With flags 0 a leading dot is nothing special to fnmatch(), so "*" also matches "." , ".."
    // and hidden names. Matches are added behind whatever names already holds.
    while (struct dirent* e = readdir(d))
        if (fnmatch(pattern.c_str(), e->d_name, 0) == 0)
            names.emplace_back(e->d_name);
    closedir(d);
}

std::string sysPlatCommandLineProgram(void)
{
    std::string path;
    int fd = open("/proc/self/cmdline", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return path;
    char buf[4096];
    ssize_t n = read(fd, buf, sizeof(buf) - 1);
    close(fd);
    // The arguments in cmdline are separated by zero bytes. One byte of buf was kept free for the
    // closing zero, so the assignment below stops after the first argument, or after 4095 bytes if
    // that is longer.
    if (n > 0) {
        buf[n] = 0;
        path = buf; /* up to the first zero */
    }
    return path;
}

bool sysPlatReadLink(const char* link, std::string* target)
{
    char buf[4096];
    const ssize_t n = link ? readlink(link, buf, sizeof(buf)) : -1;
    // readlink() cuts a long target silently and writes no closing zero. A completely filled
    // buffer may therefore be a cut path and counts as failure, and the length has to come from n.
    if (n <= 0 || n >= static_cast<ssize_t>(sizeof(buf)))
        return false;
    target->assign(buf, static_cast<size_t>(n));
    return true;
}

std::string sysPlatProgramDir(void)
{
    return sysFileProgramDir("/proc/self/exe");
}

/* The XDG desktop directory: user-dirs.dirs, else $XDG_DESKTOP_DIR, else ~/Desktop. */
std::string sysPlatDesktopDir(const std::string& home)
{
    std::string cfg;
    const char* xdg = getenv("XDG_CONFIG_HOME");
    // A variable that is set but empty counts as unset.
    cfg = (xdg && *xdg) ? std::string(xdg) : home + "/.config";
    cfg += "/user-dirs.dirs";
    std::string found;
    if (FILE* f = fopen(cfg.c_str(), "r")) {
        char line[4096];
        while (fgets(line, sizeof(line), f)) {
            const char* p = line;
            while (*p == ' ' || *p == '\t')
                p++;
            static const char key[] = "XDG_DESKTOP_DIR=";
            // Comment lines and other keys fail this comparison, as the key includes its equals
            // sign.
            if (std::strncmp(p, key, sizeof(key) - 1) != 0)
                continue;
            p += sizeof(key) - 1;
            std::string value(p);
            while (!value.empty() && (value.back() == '\n' || value.back() == '\r' || value.back() == ' '))
                value.pop_back();
            // Quotes go before the $HOME test, which looks at the first character. With home
            // "/home/u", the value "$HOME/Desk" in quotes loses them, then its first five
            // characters, and becomes /home/u/Desk.
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            if (value.rfind("$HOME", 0) == 0)
                value = home + value.substr(5);
            else if (value.empty() || value[0] != '/')
                continue; /* only absolute or $HOME-relative paths are valid there */
            // The loop goes on, so the last valid line wins, as it would if a shell read the file.
            found = value;
        }
        fclose(f);
    }
    if (!found.empty())
        return found;
    const char* env = getenv("XDG_DESKTOP_DIR");
    if (env && *env)
        return env;
    return home + "/Desktop";
}

std::string sysPlatTempDir(void)
{
    const char* tmp = getenv("TMPDIR");
    return (tmp && *tmp) ? tmp : "/tmp";
}

FILE* sysPlatFileCreateNew(const char* path, const char* modeOf)
{
    struct stat st;
    // Looked up before the new file exists. A modeOf that is null, missing or not a regular file
    // leaves the default permissions.
    const bool like = modeOf && ::stat(modeOf, &st) == 0 && S_ISREG(st.st_mode);
    // O_EXCL makes the test for the name and its creation one step; a symbolic link under that
    // name also counts as taken, even a dangling one.
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return nullptr;
    // open() would have the umask cut the mode, fchmod() does not: with umask 022 a 0664 file is
    // matched as 0664, not 0644. A refusal is ignored and the file keeps its default mode.
    if (like)
        (void)fchmod(fd, st.st_mode & 07777);
    FILE* stream = fdopen(fd, "wb");
    if (!stream) {
        // close() and unlink() may change errno, so the reason is kept across them. The new file
        // is removed because otherwise a second try would fail with EEXIST.
        const int err = errno;
        ::close(fd);
        ::unlink(path);
        errno = err;
    }
    return stream;
}

int sysPlatFileReplace(const char* temp, const char* target)
{
    /* rename() replaces the target atomically */
    return std::rename(temp, target) == 0 ? 0 : -1;
}

unsigned long sysPlatProcessId(void)
{
    return static_cast<unsigned long>(getpid());
}

bool sysPlatIsTerminal(FILE* stream)
{
    return isatty(fileno(stream)) == 1;
}

std::string sysPlatUserConfigDir(void)
{
    /* A relative XDG_CONFIG_HOME is invalid by the XDG convention and ignored. */
    const char* xdg = getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/')
        return xdg;
    const char* home = getenv("HOME");
    // A missing or empty HOME gives "", so no path is built from the root by accident.
    return home && home[0] ? std::string(home) + "/.config" : std::string();
}
