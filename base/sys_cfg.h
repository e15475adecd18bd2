/* sys_cfg.h - the option store (the command line) and configuration files of
 * name = "value" lines read into and written from tables of typed variables.
 */
#ifndef TVL_BASE_SYS_CFG_H
#define TVL_BASE_SYS_CFG_H

#include <cstdint>

/* Kinds of SYS_CfgGet and of configuration variables. */
#define SYS_CFG_BOOL    0 /* int32_t, 0 or 1 ("yes", "true", "1") */
#define SYS_CFG_STRING  1 /* char*, a new tracked copy (the caller owns it) */
#define SYS_CFG_INT     2 /* int32_t */
#define SYS_CFG_FLOAT   3 /* float */
#define SYS_CFG_HANDLER 4 /* SYS_CfgHandler_t called with the value text */

typedef void (*SYS_CfgHandler_t)(const char* value);

/* One configuration variable; a table ends with a record whose name is none. */
typedef struct SYS_CFG_s {
    const char* name;
    void* value; /* where the value lives; for SYS_CFG_HANDLER the handler */
    int32_t kind;
    int32_t* save; /* none, or a switch: 0 keeps SYS_CfgSave from writing it */
} SYS_CFG_t;

/* Line buffer of the configuration reader. */
#define SYS_CFG_LINE_MAX 2048

int SYS_CfgAdd(const char* text);
intptr_t SYS_CfgGet(const char* name, int kind);
int SYS_CfgLoad(const char* name, SYS_CFG_t* table);
int SYS_CfgSave(const char* name, const SYS_CFG_t* table);
int SYS_CfgDone(void);

/* Number of entries in the option store (the program path counts), and entry i
 * (0 is the program path) or none. */
int SYS_CfgCount(void);
const char* SYS_CfgEntry(int index);

#endif
