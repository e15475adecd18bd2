/* posix/system.cpp - the pack tool on Linux: files read through descriptors, fnmatch()
 * for the patterns, extraction through openat() and O_NOFOLLOW below an open folder.
 */
#include "tools/tvlpack/tvlpack-internal.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

// Gives the pack tool its system calls on Linux: whole-file reads, pattern matching, the output
// file and writing below an extraction folder. The extraction calls share a TvlpackRoot, which
// tvlpackOpenRoot creates, tvlpackWriteUnder uses for each entry and tvlpackCloseRoot ends.
// Failures come back as false or null, with the reason in a string or in errno.
struct TvlpackRoot {
    // Owned by the struct; tvlpackWriteUnder works on a duplicate, so this one stays open between
    // entries.
    int fd;
};

bool tvlpackReadWhole(const fs::path& path, std::vector<uint8_t>& out, std::string& error)
{
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    struct stat st;
    if (fstat(fd, &st) != 0) {
        error = std::strerror(errno);
        close(fd);
        return false;
    }
    // The size from fstat() is only a first guess; a read of 0 ends the loop. For a 10-byte file
    // the first read fills the buffer, it grows to 65546, the next read returns 0 and the last
    // resize cuts it back to 10.
    out.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    for (;;) {
        if (got == out.size())
            out.resize(out.size() + 65536); /* the file grew */
        ssize_t n = read(fd, out.data() + got, out.size() - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = std::strerror(errno);
            close(fd);
            return false;
        }
        if (n == 0)
            break;
        got += static_cast<size_t>(n);
    }
    close(fd);
    out.resize(got);
    return true;
}

bool tvlpackMatch(const char* pattern, const char* name)
{
    return fnmatch(pattern, name, 0) == 0;
}

FILE* tvlpackOpenWrite(const std::string& path)
{
    return std::fopen(path.c_str(), "wb");
}

void tvlpackRemove(const std::string& path)
{
    std::remove(path.c_str());
}

void tvlpackPlainOutput(void) {}

bool tvlpackErrorIsTerminal(void)
{
    return isatty(STDERR_FILENO) == 1;
}

TvlpackRoot* tvlpackOpenRoot(const std::string& folder)
{
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return fd < 0 ? nullptr : new TvlpackRoot{fd};
}

void tvlpackCloseRoot(TvlpackRoot* root)
{
    close(root->fd);
    delete root;
}

/* Writes data to root/name without following any link, so nothing lands outside root. */
bool tvlpackWriteUnder(TvlpackRoot* root, const std::string& name, const std::vector<uint8_t>& data, std::string& why)
{
    // dirFd steps down one folder per "/" and is closed at each step, so the walk starts from a
    // duplicate to keep root->fd usable. For "a/b/c.txt" it enters "a", then "b", and the leaf is
    // "c.txt".
    int dirFd = dup(root->fd);
    size_t start = 0;
    for (;;) {
        size_t slash = name.find('/', start);
        if (slash == std::string::npos)
            break;
        std::string part = name.substr(start, slash - start);
        if (mkdirat(dirFd, part.c_str(), 0777) != 0 && errno != EEXIST) {
            why = std::string("cannot make directory: ") + std::strerror(errno);
            close(dirFd);
            return false;
        }
        // O_NOFOLLOW covers only the last part of a path, which is why each part is opened on its
        // own. An existing link passes mkdirat() as EEXIST and is stopped here.
        int next = openat(dirFd, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        close(dirFd);
        if (next < 0) {
            why = std::string("cannot enter directory: ") + std::strerror(errno);
            return false;
        }
        dirFd = next;
        start = slash + 1;
    }
    std::string leaf = name.substr(start);
    int fd = openat(dirFd, leaf.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    close(dirFd);
    if (fd < 0) {
        why = std::string("cannot write: ") + std::strerror(errno);
        return false;
    }
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            why = std::string("write failed: ") + std::strerror(errno);
            close(fd);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    // Some file systems report a failed write only at close, so its result counts too.
    if (close(fd) != 0) {
        why = std::string("write failed: ") + std::strerror(errno);
        return false;
    }
    return true;
}
