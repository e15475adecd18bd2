/* read.cpp - the texture loader's default file callbacks: whole files read through the
 * file layer, so images come from disk, mounted directories and packs alike.
 */
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "texture/tx_int.h"

namespace {

SYS_File_t* gFile = nullptr;
char* gOpenName = nullptr;
int32_t gSize = 0;

void txIClose(void)
{
    SYS_MemFree(&gOpenName);
    if (gFile)
        SYS_FileClose(gFile);
    gFile = nullptr;
    gSize = 0;
}

int32_t txIOpen(const char* name)
{
    if (gFile)
        txIClose();
    gFile = SYS_FileOpen(name, SYS_FILE_READ);
    SYS_BAIL_IF(!gFile, SYS_ERR_NOT_FOUND, -1);
    /* The open file knows its size; the name is asked only when it does not. */
    long size = gFile->size != UINT32_MAX ? static_cast<long>(gFile->size) : SYS_FileSize(name);
    SYS_BAIL_IF_DO(size < 0 || size > 0x7FFFFFFFL, SYS_ERR_NOT_FOUND, -1, SYS_FileClose(gFile); gFile = nullptr);
    gSize = static_cast<int32_t>(size);
    gOpenName = SYS_StrDup(name);
    return 0;
}

void* txIRead(void)
{
    SYS_BAIL_IF(!gFile || gSize <= 0, 3, nullptr);
    /* Twice the file size, as the filters have always been given. */
    void* buffer = SYS_MemGet(static_cast<size_t>(gSize) * 2, "txIRead");
    SYS_BAIL_IF(!buffer, SYS_ERR_NO_MEMORY, nullptr);
    errno = 0;
    const long got = SYS_FileRead(gFile, buffer, static_cast<size_t>(gSize));
    SYS_BAIL_IF_DO(got != gSize, 3, nullptr, std::printf("! %s\n", std::strerror(errno ? errno : EIO));
                   SYS_MemFree(&buffer));
    return buffer;
}

int32_t txIFSize(void)
{
    return gSize;
}

int32_t txIFExist(const char* name)
{
    const long size = SYS_FileSize(name);
    return size < 0 ? -1 : static_cast<int32_t>(size > 0x7FFFFFFFL ? 0x7FFFFFFFL : size);
}

} // namespace

extern const txFunctions txDefaultFunctions = {txIOpen, txIRead, txIFSize, txIClose, txIFExist};
