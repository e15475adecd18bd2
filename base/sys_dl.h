/* sys_dl.h - module loader.
 *
 * Loads dynamic libraries by name: first as a framework plug-in "Modules/<name>-linux.so"
 * ("Modules/<name>-win32.dll" on Windows) whose "dllInit" entry receives the base
 * library's symbol lookup, then as a plain system library. Every loaded library is kept in a list under the name it was asked for, so
 * that asking again returns the same handle.
 */
#ifndef TVL_BASE_SYS_DL_H
#define TVL_BASE_SYS_DL_H

#ifdef __cplusplus
extern "C" {
#endif

/* One record of the module list, newest first. */
typedef struct SYS_DlList_s {
    char* name;   /* owned copy of the name asked for */
    void* handle; /* the system's library handle */
    struct SYS_DlList_s* next;
} SYS_DlList_t, *SYS_DlList_p;

/* Symbol lookup handed to plug-ins: operation name -> operation, or none. */
typedef void* (*SYS_LookupProc)(const char* name);
/* The plug-in entry "dllInit". */
typedef void (*SYS_DllInitProc)(SYS_LookupProc lookup);

/* One entry of the module symbol table. */
typedef struct SYS_Symbol_s {
    const char* name;
    void* proc;
} SYS_Symbol_t;

/* The module symbol table (97 entries and a closing empty one). */
extern const SYS_Symbol_t SYS_BaseSymbols[];
/* Operation of that name from the symbol table, or none; what dllInit receives. */
void* SYS_BaseLookup(const char* name);

/* Plug-in file pattern and the marker by which a name is taken as a file name as it is. */
#ifdef _WIN32
#define SYS_DL_MODULE_PATTERN "Modules/%s-win32.dll"
#define SYS_DL_MODULE_SUFFIX  "-win32.dll"
#else
#define SYS_DL_MODULE_PATTERN "Modules/%s-linux.so"
#define SYS_DL_MODULE_SUFFIX  "-linux.so"
#endif

/* Registers a handle under a name without loading anything. 0; -1 with error 10 (missing
 * handle or name) or 5 (out of memory). */
int SYS_DlAddLib(void* handle, const char* name);

/* Loads (or finds already loaded) the library of this name. Handle, or none with error
 * 10 (no name), 200 (file not found) or 201 (other loading failure). */
void* SYS_DlOpen(const char* name);

/* Address of a symbol, or none. No handle: error 202; no symbol name: error 10; a missing
 * symbol sets no code. */
void* SYS_DlGetProc(void* handle, const char* symbol);

/* Unlinks the handle's record (if listed) and releases the library. 0; -1 with error 202
 * (no handle) or 203 (the system refused the release). */
int SYS_DlClose(void* handle);

/* The module list. */
SYS_DlList_p SYS_DlGetList(void);

#ifdef __cplusplus
}
#endif

#endif
