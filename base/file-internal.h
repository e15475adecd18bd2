/* file-internal.h - what the file layer's handlers share among themselves.
 *
 * Not part of the public interface: the handler records, the regular handler's
 * operations that the directory handler reuses, the name index of mounted directories
 * and packs, and the unmount used at shutdown and by the fuzz target.
 */
#ifndef TVL_BASE_FILE_INTERNAL_H
#define TVL_BASE_FILE_INTERNAL_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/sys_file.h"

/* The three handlers, asked in this order. */
extern const SYS_FileHandler_t SYS_FileHandlerRegular;
extern const SYS_FileHandler_t SYS_FileHandlerDir;
extern const SYS_FileHandler_t SYS_FileHandlerPack;

/* The second half of SYS_FileOpen once the handler is chosen: takes the record, calls
 * the handler's open with data preset (none: the handler finds the name itself) and
 * puts the record on the open-file list. */
SYS_File_t* sysFileOpenWith(const SYS_FileHandler_t* handler, const char* name, uint32_t mode, void* data);

/* The program's directory, without a closing "/": the directory of the file that the
 * link selfLink names (the running program's own file); where that cannot be read, the
 * first command-line entry up to its last "/" ("." when it has none). */
std::string sysFileProgramDir(const char* selfLink);

/* Severity of the layer's detail lines: 2 with "debug-file", else 0. */
int sysFileSeverity(void);

/* The one place where system error numbers become the library's codes. */
int sysFileErrnoCode(int err);

/* Regular handler: opens path (which may differ from file->name) with file->mode. */
int sysFileRegOpenPath(SYS_File_t* file, const char* path);
long sysFileRegSizeOf(const char* path);
int sysFileRegSeek(SYS_File_t* file, long position);
long sysFileRegRead(SYS_File_t* file, void* buffer, size_t length);
char* sysFileRegGets(SYS_File_t* file, char* buffer, size_t size);
int sysFileRegPuts(SYS_File_t* file, const char* text);
int sysFileRegWrite(SYS_File_t* file, const void* data, size_t length);
long sysFileRegTell(SYS_File_t* file);
void sysFileRegClose(SYS_File_t* file);
/* Calls of the regular handler's read operation since start (for measurements). */
uint64_t sysFileRegReadCalls(void);

/* Name index of a mounted directory or pack: an open-addressing hash table from a name
 * to the first position that holds it, so a miss costs one hash and a probe or two. */
struct SYS_FileIndex_t {
    uint32_t capacity; /* power of two, 0 for an empty index */
    uint32_t* slots;   /* position + 1, 0 when free */
    uint32_t* hashes;  /* hash of each position's name */
};
uint32_t sysFileNameHash(const char* name);
/* names(i) gives the i-th name; a name seen again keeps its first position. */
int sysFileIndexBuild(SYS_FileIndex_t* index, uint32_t count, const char* (*names)(void* ctx, uint32_t i), void* ctx);
/* Position of the name, or -1. */
long sysFileIndexFind(const SYS_FileIndex_t* index, const char* name, uint32_t hash,
                      const char* (*names)(void* ctx, uint32_t i), void* ctx);
void sysFileIndexFree(SYS_FileIndex_t* index);

/* Inspection of mounted packs (tvlpack and the tests look at packs through the same
 * handler that serves them). */
#define SYS_PACK_MAGIC  "TVLP"
#define SYS_PACK_HEADER 12u
#define SYS_PACK_RECORD 11u   /* catalog record without its name */
#define SYS_PACK_FLAG_Z 0x01u /* stored bytes are a Z block */

/* Why the last pack mount failed, in words (empty after a mount that worked). */
const char* sysFilePackLastFault(void);

struct SYS_FilePackInfo_t {
    const char* name; /* as mounted */
    uint32_t fileSize;
    uint32_t count; /* entries */
    uint32_t catalogOffset;
    uint32_t catalogSize; /* uncompressed */
    uint32_t catalogUsed; /* bytes the records took; the rest is left over */
};
struct SYS_FilePackEntryInfo_t {
    const char* name;
    uint32_t stored; /* bytes in the data area */
    uint32_t size;   /* content size */
    uint32_t offset;
    uint8_t flags;
    const char* fault; /* none, or what is wrong with the entry's place or block */
};
/* The newest mounted pack of that name, or none. */
void* sysFilePackFind(const char* name);
int sysFilePackInfo(void* pack, SYS_FilePackInfo_t* info);
int sysFilePackEntry(void* pack, uint32_t index, SYS_FilePackEntryInfo_t* info);
/* Opens entry number index of that pack through the pack handler (no name lookup, so
 * a file on disk or a repeated name does not hide it). */
SYS_File_t* sysFilePackOpenEntry(void* pack, uint32_t index);

/* Unmounting, which the layer never does on its own: packs and directories whose files
 * are all closed are released. Returns the number of mounts still held. */
int sysFileDirUnmountAll(void);
int sysFilePackUnmountAll(void);
int SYS_FileUnmountAll(void);

#endif
