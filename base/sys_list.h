/* sys_list.h - doubly linked lists of untyped pointers (the list owns its nodes, never
 * the data) and phrase files of key = "phrase" lines built on them.
 */
#ifndef TVL_BASE_SYS_LIST_H
#define TVL_BASE_SYS_LIST_H

#include <cstdint>

typedef struct SYS_List_s {
    void* data; /* never none inside a list */
    struct SYS_List_s* prev;
    struct SYS_List_s* next;
} SYS_List_t, *SYS_List_p;

SYS_List_p SYS_ListAddFirst(SYS_List_p list, void* data);
SYS_List_p SYS_ListAddLast(SYS_List_p list, void* data);
SYS_List_p SYS_ListDelItem(SYS_List_p list, const void* data);
int SYS_ListRemove(SYS_List_p list);

/* One phrase of a phrase file. */
typedef struct SYS_LangItem_s {
    uint32_t hash; /* CRC-32 of the key */
    char* key;
    char* phrase;
} SYS_LangItem_t;

/* Line buffer of the phrase reader. */
#define SYS_LANG_LINE_MAX 4096

SYS_List_p SYS_LangSetFile(const char* name);
const char* SYS_LangGetPhrase(SYS_List_p list, const char* key);
int SYS_LangDestroy(SYS_List_p list);

#endif
