/* sys_file.h - file layer of the Tarvolin base runtime.
 *
 * One virtual file layer in front of three handlers, asked in this order: files on disk,
 * files under mounted directories ("directory packs") and entries of mounted pack
 * archives. Also the standard paths of the system, directory creation and globbing.
 * "/" is the path separator on this platform.
 */
#ifndef TVL_BASE_SYS_FILE_H
#define TVL_BASE_SYS_FILE_H

#include "base/sys_printf.h"

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Mode flags of SYS_FileOpen; 0 reads raw bytes. Write wins over append. */
#define SYS_FILE_READ   0u
#define SYS_FILE_TEXT   8u  /* text mode instead of raw bytes */
#define SYS_FILE_WRITE  16u /* create or truncate; reading allowed too */
#define SYS_FILE_APPEND 32u

/* Path kinds of SYS_PathGet. */
#define SYS_PATH_SYSTEM_DIR  1 /* the directory of the running program's file */
#define SYS_PATH_HOME_DIR    2
#define SYS_PATH_HOME_CFGDIR 3 /* home / home base / config */
#define SYS_PATH_DESKTOP     4 /* the XDG desktop directory */
#define SYS_PATH_TMP         5 /* $TMPDIR, else /tmp */
/* The user's settings folder: $XDG_CONFIG_HOME when absolute, else ~/.config; the roaming
 * application data (%APPDATA%) on Windows. None (SYS_ERR_NOT_FOUND) when the environment
 * names none. */
#define SYS_PATH_USER_CONFIG 6

/* Path separator of every name this layer builds. */
#define SYS_PATH_SEP '/'

typedef struct SYS_File_s SYS_File_t;
typedef SYS_File_t* SYS_File_p;

/* Operations of a handler, in table order. Positions and sizes are bytes. */
typedef int (*SYS_FileMount_f)(const char* name);               /* 0: mounted */
typedef int (*SYS_FileOpen_f)(SYS_File_t* file);                /* 0: opened */
typedef int (*SYS_FileSeek_f)(SYS_File_t* file, long position); /* 0: done */
typedef long (*SYS_FileRead_f)(SYS_File_t* file, void* buffer, size_t length);
typedef char* (*SYS_FileGets_f)(SYS_File_t* file, char* buffer, size_t size);
typedef int (*SYS_FilePuts_f)(SYS_File_t* file, const char* text); /* 0: done */
typedef int (*SYS_FileWrite_f)(SYS_File_t* file, const void* data, size_t length);
typedef long (*SYS_FileTell_f)(SYS_File_t* file);
typedef void (*SYS_FileClose_f)(SYS_File_t* file);
typedef int (*SYS_FileExists_f)(const char* name);  /* 0: has it */
typedef long (*SYS_FileSizeOf_f)(const char* name); /* size or -1 */

/* One handler record: a description and its operations in this order. */
typedef struct SYS_FileHandler_s {
    const char* description;
    SYS_FileMount_f mount;
    SYS_FileOpen_f open;
    SYS_FileSeek_f seek;
    SYS_FileRead_f read;
    SYS_FileGets_f gets;
    SYS_FilePuts_f puts;
    SYS_FileWrite_f write;
    SYS_FileTell_f tell;
    SYS_FileClose_f close;
    SYS_FileExists_f exists;
    SYS_FileSizeOf_f size;
} SYS_FileHandler_t;

/* One open file. The operations are copied from the handler at open. */
struct SYS_File_s {
    char* name;                       /* owned copy of the name as opened */
    uint32_t mode;                    /* SYS_FILE_* flags */
    void* stream;                     /* disk files: FILE*; pack entries: the pack's SYS_File_t* */
    uint32_t size;                    /* bytes */
    const SYS_FileHandler_t* handler; /* the handler that serves the file */
    SYS_FileSeek_f seek;
    SYS_FileRead_f read;
    SYS_FileGets_f gets;
    SYS_FilePuts_f puts;
    SYS_FileWrite_f write;
    SYS_FileTell_f tell;
    SYS_FileClose_f close;
    SYS_FileExists_f exists;
    SYS_FileSizeOf_f sizeof_name;
    void* data; /* handler data: for pack entries the catalog entry */
};

/* Result of SYS_Glob: count owned names. */
typedef struct SYS_Glob_s {
    uint32_t count;
    char** names;
} SYS_Glob_t;
typedef SYS_Glob_t* SYS_Glob_p;

/* Mounts a directory or a pack archive (first handler that accepts it); 0 or -1 (error 11). */
int SYS_FilePackOpen(const char* name);

/* Opens a name through the first handler that has it; none on failure (error 11, 5 ...). */
SYS_File_t* SYS_FileOpen(const char* name, uint32_t mode);
/* Absolute position; 0, or -1 (no file or stream: error 10). */
int SYS_FileSeek(SYS_File_t* file, long position);
/* Bytes delivered (pack entries without content: -1, error 1). */
long SYS_FileRead(SYS_File_t* file, void* buffer, size_t length);
/* 0 when all was written, -1 on a short write (pack entries: error 11). */
int SYS_FileWrite(SYS_File_t* file, const void* data, size_t length);
/* One line: disk files drop the line end, pack entries keep it. None at the end. */
char* SYS_FileGetStr(SYS_File_t* file, char* buffer, size_t size);
/* Formats at most 2047 characters and writes them; 0 or -1. */
int SYS_FilePutStr(SYS_File_t* file, const char* format, ...)
#if defined(__GNUC__)
    SYS_PRINTF_LIKE(2, 3)
#endif
    ;
long SYS_FileTell(SYS_File_t* file);
/* Closes and releases the record; 0, or -1 (no file: error 10). */
int SYS_FileClose(SYS_File_t* file);
/* 0 when some handler has the name, else -1 (error 1). */
int SYS_FileExist(const char* name);
/* Size from the first handler that has the name, else -1 (error 1). */
long SYS_FileSize(const char* name);

/* Handler mounts, also reached through SYS_FilePackOpen. */
int SYS_FilePackOpen_dir(const char* name);  /* directory pack; -1 when not a directory */
int SYS_FilePackOpen_pack(const char* name); /* pack archive; -1 with 1, 5, 7, 8, 10, 12 */

/* The pack format's fixed values (the pack tool writes what the handler reads). */
#define SYS_PACK_MAGIC  "TVLP"
#define SYS_PACK_HEADER 12u
#define SYS_PACK_RECORD 11u   /* catalog record without its name */
#define SYS_PACK_FLAG_Z 0x01u /* stored bytes are a Z block */

/* Looking into mounted packs (the pack tool, the start-up's diagnosis of a pack that
 * does not mount). */
/* Why the last pack mount failed, in words (empty after a mount that worked). */
const char* SYS_FilePackLastFault(void);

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
void* SYS_FilePackFind(const char* name);
int SYS_FilePackInfo(void* pack, SYS_FilePackInfo_t* info);
int SYS_FilePackEntry(void* pack, uint32_t index, SYS_FilePackEntryInfo_t* info);
/* Opens entry number index of that pack through the pack handler (no name lookup, so
 * a file on disk or a repeated name does not hide it). */
SYS_File_t* SYS_FilePackOpenEntry(void* pack, uint32_t index);

/* Releases every mounted pack and directory whose files are all closed (the layer never
 * unmounts on its own); the number of mounts still held. */
int SYS_FileUnmountAll(void);

/* Home base under the home directory (".tarvolin"); the pointer is kept, not copied. */
void SYS_PathSetHomeBase(const char* name);
/* A new tracked text, "/"-separated; the caller releases it. None on failure. */
char* SYS_PathGet(int kind, const char* name);
/* Creates the directory and missing parents; 0, or 1 (for example: it exists). */
int SYS_MkDir(const char* path);
/* Writing a file in one piece: the bytes go to a new file beside the target (a name of
 * the caller's, created here and never one that exists: 0, or -1 with errno EEXIST or the
 * system's reason; with modeOf an existing file, the new one takes its permissions), and
 * once all of them are out, SYS_FileReplace puts it in the target's place, replacing a
 * file there in one step (0, or -1 with errno set). Real file names, not the layer's. */
FILE* SYS_FileCreateNew(const char* path, const char* modeOf);
int SYS_FileReplace(const char* temp, const char* target);
/* This process's number, for such names. */
unsigned long SYS_ProcessId(void);
/* Whether the stream goes to a terminal (a console on Windows): progress lines are for
 * people, not for logs and pipes. */
bool SYS_FileIsTerminal(FILE* stream);
/* Names matching the pattern ("dir/ *.png"), base included; 0 or -1. */
int SYS_Glob(const char* pattern, SYS_Glob_t** result);
int SYS_GlobFree(SYS_Glob_t** result);

/* Shutdown of the file layer (part of SYS_BaseDone): closes the files still open and
 * releases every mount, since the memory they use is handed back right after. */
void SYS_FileDone(void);

#ifdef __cplusplus
}
#endif

#endif
