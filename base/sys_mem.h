/* sys_mem.h - tracked memory: every block records who asked for it, so that shutdown
 * can report what was never released and bad releases are caught.
 * Blocks are zero-filled; release them with SYS_MemFree, never with free().
 */
#ifndef TVL_BASE_SYS_MEM_H
#define TVL_BASE_SYS_MEM_H

#include <cstddef>
#include <cstdint>

/* Length of the allocator text in each block header, terminating zero included. */
#define SYS_MEM_INFO_LEN 32

/* What the start-up hands the memory manager (SYS_MemInit reads it from the options). */
typedef struct SYS_MemSettings_s {
    int logAlloc;           /* log every allocation */
    int leakReport;         /* write the unreleased-memory report at SYS_MemDone */
    int doubleFreeFatal;    /* a bad release ends the process */
    const char* reportName; /* that report's file; none: "debug.memleaks" */
} SYS_MemSettings_t;

int SYS_MemSetup(const SYS_MemSettings_t* settings);
int SYS_MemDone(void);

void* _SYS_MemGet(size_t size, const char* file, int line, const char* purpose);
void _SYS_MemFree(void** block, const char* file, int line);
void* _SYS_MemRealloc(void** block, size_t size, const char* file, int line, const char* purpose);
char* _SYS_StrDup(const char* text, const char* file, int line);

int SYS_MemSize(const void* block);
int SYS_MemInfo(const char* name);
int SYS_MemDump(const void* block);
uint64_t SYS_MemTotal(void);
/* Tracked blocks not yet released and their bytes (either place may be none): the same
 * list as the unreleased-memory report, for checks that run after every call. */
void SYS_MemInUse(uint64_t* blocks, uint64_t* bytes);
uint64_t SYS_MemAvail(void);

/* Allocator text of a live block (the header's info), or none. */
const char* SYS_MemGetInfo(const void* block);

/* Reference to a block pointer of any type; the template keeps "SYS_MemFree(p)" (the
 * block instead of its reference) from compiling. */
template <class T>
inline void** SYS_MemRef(T** ref)
{
    return reinterpret_cast<void**>(ref);
}
inline void** SYS_MemRef(std::nullptr_t)
{
    return nullptr;
}

#define SYS_MemGet(size, purpose)          _SYS_MemGet((size), __FILE__, __LINE__, (purpose))
#define SYS_MemFree(ref)                   _SYS_MemFree(SYS_MemRef(ref), __FILE__, __LINE__)
#define SYS_MemRealloc(ref, size, purpose) _SYS_MemRealloc(SYS_MemRef(ref), (size), __FILE__, __LINE__, (purpose))
#define SYS_StrDup(text)                   _SYS_StrDup((text), __FILE__, __LINE__)

#endif
