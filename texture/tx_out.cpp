/* tx_out.cpp - the writers' output file: written under a name of its own beside the
 * target and put in its place once complete (SYS_FileReplace), as tvlpack does with its
 * packs.
 */
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "texture/tx_int.h"

namespace {

std::atomic<uint32_t> gSerial{0};

} // namespace

bool txOutFile::open(const char* target)
{
    abandon();
    failed_ = false;
    if (!target || !*target) {
        errno = EINVAL;
        return false;
    }
    const size_t length = std::strlen(target) + 40;
    target_ = SYS_StrDup(target);
    temp_ = static_cast<char*>(SYS_MemGet(length, "txOutFile: temporary name"));
    if (!target_ || !temp_) {
        abandon();
        errno = ENOMEM;
        return false;
    }
    /* The target's name and a suffix of our own; a long name is cut so that the
     * temporary's still fits in a directory entry. It takes the target's permissions
     * when it replaces one. */
    const char* slash = std::strrchr(target, '/');
    const int dirLength = slash ? static_cast<int>(slash - target + 1) : 0;
    for (int attempt = 0; attempt < 100 && !file_; attempt++) {
        std::snprintf(temp_, length, "%.*s%.200s.tmp%ld-%u", dirLength, target, target + dirLength,
                      static_cast<long>(SYS_ProcessId()), gSerial.fetch_add(1));
        file_ = SYS_FileCreateNew(temp_, target);
        if (!file_ && errno != EEXIST)
            break;
    }
    if (!file_) {
        const int err = errno;
        SYS_MemFree(&temp_);
        abandon();
        errno = err;
        return false;
    }
    return true;
}

bool txOutFile::write(const void* data, size_t length)
{
    if (!file_ || failed_)
        return false;
    if (length > 0 && std::fwrite(data, length, 1, file_) != 1)
        failed_ = true;
    return !failed_;
}

bool txOutFile::close()
{
    if (!file_) {
        abandon();
        return false;
    }
    /* The last buffer reaches the disk only here: a full disk shows now or never. */
    const bool flushed = std::fflush(file_) == 0 && !std::ferror(file_);
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (failed_ || !flushed || !closed) {
        failed_ = true;
        abandon();
        return false;
    }
    return true;
}

bool txOutFile::commit()
{
    if (file_ || failed_ || !temp_ || !target_ || SYS_FileReplace(temp_, target_) != 0) {
        abandon();
        return false;
    }
    SYS_MemFree(&temp_); /* it is the target now */
    SYS_MemFree(&target_);
    return true;
}

void txOutFile::abandon()
{
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (temp_) {
        const int err = errno;
        std::remove(temp_);
        errno = err;
    }
    SYS_MemFree(&temp_);
    SYS_MemFree(&target_);
}
