/* mem.cpp - tracked memory manager: every block carries a header with a guard word, its
 * size and who asked for it; live blocks form one list (newest first) for the
 * unreleased-memory report, the detection of bad releases and the release at shutdown.
 */
#include "base/msgbox.h"
#include "base/platform-internal.h"
#include "base/sys_log.h"
#include "base/sys_mem.h"
#include "base/sys_stamp.h"

#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>

#define MEM_GUARD          0x5EA1ED42u
#define MEM_REPORT_DEFAULT "debug.memleaks"

/* Header in front of every block; 16-byte aligned so the caller's bytes are too. */
struct alignas(16) MemHeader {
    uint32_t guard;
    int32_t size;
    MemHeader* newer;
    MemHeader* older;
    char info[SYS_MEM_INFO_LEN];
};

static MemHeader* memHead = nullptr;
/* What the list holds, kept beside it so that a check after every call costs nothing. */
static uint64_t memBlocks = 0;
static uint64_t memBytes = 0;
/* A plain lock: tracked mutexes are themselves allocated here. */
static std::mutex memLock;

static std::atomic<int> memLogAlloc{0};
static std::atomic<int> memLeakReport{0};
static std::atomic<int> memDoubleFreeFatal{0};
static char* memReportName = nullptr; /* not tracked, so it never lists itself */

/* The log allocates its time stamps; an allocation logged from inside the log would
 * log again without end. */
static thread_local int memInLog = 0;

static inline MemHeader* memHeaderOf(const void* block)
{
    return (MemHeader*)((char*)block - sizeof(MemHeader));
}

/* A header handed to a release may belong to a freed block or to memory that never
 * came from here: it is read as raw bytes, outside the address checker's view. */
__attribute__((no_sanitize("address", "hwaddress", "thread"), noinline)) static void
memPeek(const MemHeader* h, uint32_t* guard, char* info)
{
    const volatile unsigned char* src = (const volatile unsigned char*)h;
    unsigned char word[4];
    for (int i = 0; i < 4; i++)
        word[i] = src[offsetof(MemHeader, guard) + i];
    memcpy(guard, word, 4);
    if (info) {
        for (int i = 0; i < SYS_MEM_INFO_LEN - 1; i++)
            info[i] = (char)src[offsetof(MemHeader, info) + i];
        info[SYS_MEM_INFO_LEN - 1] = 0;
    }
}

int SYS_MemSetup(const SYS_MemSettings_t* settings)
{
    memLogAlloc.store(settings->logAlloc ? 1 : 0);
    memLeakReport.store(settings->leakReport ? 1 : 0);
    memDoubleFreeFatal.store(settings->doubleFreeFatal ? 1 : 0);
    free(memReportName);
    memReportName = settings->reportName ? strdup(settings->reportName) : nullptr;
    errClear();
    return 0;
}

void* _SYS_MemGet(size_t size, const char* file, int line, const char* purpose)
{
    if (size == 0 || size > (size_t)INT32_MAX)
        return nullptr;
    MemHeader* h = (MemHeader*)calloc(1, sizeof(MemHeader) + size);
    if (!h)
        return nullptr;
    h->guard = MEM_GUARD;
    h->size = (int32_t)size;
    snprintf(h->info, sizeof(h->info), "[%s:%d] %s", file ? SYS_DbgBaseName(file) : "", line, purpose ? purpose : "");

    if (memLogAlloc.load() && !memInLog) {
        memInLog++;
        SYS_LOG(2, "[mem]", " - allocated: 0x%" PRIxPTR " '%s'\n", (uintptr_t)h, purpose ? purpose : "");
        memInLog--;
    }

    std::lock_guard<std::mutex> hold(memLock);
    h->older = memHead;
    if (memHead)
        memHead->newer = h;
    memHead = h;
    memBlocks++;
    memBytes += size;
    return h + 1;
}

/* Reports a release whose header does not hold the guard word; may end the process. */
static void memBadRelease(const MemHeader* h, uint32_t found, const char* info, const char* file, int line)
{
    SYS_DbgPrintf(0,
                  "\n!!! Already released or corrupted memory area: 0x%" PRIxPTR "\n!!!  - data: 0x%08x\n"
                  "!!!  - SYS_MemFree position: [%s:%d]\n!!!  - SYS_MemGet info: '%s'\n\n",
                  (uintptr_t)h, found, file ? SYS_DbgBaseName(file) : "", line, info);
    if (memDoubleFreeFatal.load()) {
        SYS_MessageBox("error...", "Memory handler already released, or corrupted.", SYS_MB_ICONERROR);
        exit(1);
    }
}

void _SYS_MemFree(void** block, const char* file, int line)
{
    if (!block || !*block)
        return;
    MemHeader* h = memHeaderOf(*block);
    uint32_t found;
    char info[SYS_MEM_INFO_LEN];
    {
        std::lock_guard<std::mutex> hold(memLock);
        memPeek(h, &found, info);
        if (found == MEM_GUARD) {
            h->guard = 0;
            if (h->newer)
                h->newer->older = h->older;
            if (h->older)
                h->older->newer = h->newer;
            if (memHead == h)
                memHead = h->older;
            memBlocks--;
            memBytes -= (uint64_t)h->size;
        }
    }
    if (found != MEM_GUARD) {
        memBadRelease(h, found, info, file, line);
        return;
    }
    free(h);
    *block = nullptr;
}

void* _SYS_MemRealloc(void** block, size_t size, const char* file, int line, const char* purpose)
{
    if (!block)
        return nullptr;
    if (size == 0) {
        _SYS_MemFree(block, file, line);
        return nullptr;
    }
    if (!*block) {
        *block = _SYS_MemGet(size, file, line, purpose);
        return *block;
    }
    /* The old size steers the copy, so a block without its guard is reported as a bad
     * release instead of being read. */
    MemHeader* old = memHeaderOf(*block);
    uint32_t found;
    char info[SYS_MEM_INFO_LEN];
    {
        std::lock_guard<std::mutex> hold(memLock);
        memPeek(old, &found, info);
    }
    if (found != MEM_GUARD) {
        memBadRelease(old, found, info, file, line);
        return nullptr;
    }
    void* fresh = _SYS_MemGet(size, file, line, purpose);
    if (!fresh)
        return nullptr;
    size_t keep = (size_t)old->size < size ? (size_t)old->size : size;
    memcpy(fresh, *block, keep);
    _SYS_MemFree(block, file, line);
    *block = fresh;
    return fresh;
}

char* _SYS_StrDup(const char* text, const char* file, int line)
{
    if (!text)
        return nullptr;
    char purpose[SYS_MEM_INFO_LEN + 16];
    snprintf(purpose, sizeof(purpose), "StrDup: %s", text);
    size_t length = strlen(text);
    char* copy = (char*)_SYS_MemGet(length + 1, file, line, purpose);
    if (copy)
        memcpy(copy, text, length + 1);
    return copy;
}

int SYS_MemSize(const void* block)
{
    errClear();
    SYS_BAIL_IF(!block, SYS_ERR_ARGUMENT, -1);
    return memHeaderOf(block)->size;
}

const char* SYS_MemGetInfo(const void* block)
{
    if (!block)
        return nullptr;
    const MemHeader* h = memHeaderOf(block);
    return h->guard == MEM_GUARD ? h->info : nullptr;
}

int SYS_MemInfo(const char* name)
{
    errClear();
    if (!name)
        name = MEM_REPORT_DEFAULT;
    SYS_LOG(2, "[mem]", "dump allocation list to '%s'.\n", name);
    FILE* f = sysPlatFileOpen(name, "w");
    SYS_BAIL_IF(!f, SYS_ERR_REPORT_FILE, -1);
    char started[SYS_STAMP_MAX];
    SYS_StampFormat(time(nullptr), started, sizeof(started));
    fprintf(f, "\n--- Tarvolin memory manager\n");
    fprintf(f, "--- started : %s\n", started);
    fprintf(f, "\n");

    uint32_t total = 0;
    {
        std::lock_guard<std::mutex> hold(memLock);
        if (!memHead) {
            fprintf(f, "No memory allocated.\n");
        } else {
            fprintf(f, "Unreleased memory:\n\n");
            for (const MemHeader* h = memHead; h; h = h->older) {
                fprintf(f, "%s -> %d bytes\n", h->info, h->size);
                total += (uint32_t)h->size;
            }
        }
    }
    fprintf(f, "\n\nTotal: %u bytes\n---\n", total);
    fclose(f);
    return 0;
}

int SYS_MemDump(const void* block)
{
    errClear();
    const char* info = SYS_MemGetInfo(block);
    SYS_BAIL_IF(!info, SYS_ERR_ARGUMENT, -1);
    char name[256];
    snprintf(name, sizeof(name), "%s.memdump", info);
    /* The allocator text may hold a path taken from a duplicated string; the dump goes
     * to the current directory whatever it says. */
    for (char* p = name; *p; p++)
        if (*p == '/' || *p == '\\')
            *p = '_';
    FILE* f = sysPlatFileOpen(name, "wb");
    SYS_BAIL_IF(!f, SYS_ERR_REPORT_FILE, -1);
    fwrite(block, 1, (size_t)memHeaderOf(block)->size, f);
    fclose(f);
    return 0;
}

void SYS_MemInUse(uint64_t* blocks, uint64_t* bytes)
{
    std::lock_guard<std::mutex> hold(memLock);
    if (blocks)
        *blocks = memBlocks;
    if (bytes)
        *bytes = memBytes;
}

uint64_t SYS_MemTotal(void)
{
    return sysPlatMemTotal();
}

uint64_t SYS_MemAvail(void)
{
    return sysPlatMemAvail();
}

int SYS_MemDone(void)
{
    if (memLeakReport.load())
        SYS_MemInfo(memReportName);
    free(memReportName);
    memReportName = nullptr;
    errClear();
    std::lock_guard<std::mutex> hold(memLock);
    MemHeader* h = memHead;
    memHead = nullptr;
    memBlocks = memBytes = 0;
    while (h) {
        MemHeader* older = h->older;
        h->guard = 0;
        free(h);
        h = older;
    }
    return 0;
}
