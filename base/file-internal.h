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

/* Unmounting, which the layer never does on its own: packs and directories whose files
 * are all closed are released. Returns the number of mounts still held. */
int sysFileDirUnmountAll(void);
int sysFilePackUnmountAll(void);

#endif
