/* lang.cpp - phrase files: key = "phrase" lines from the program's directory loaded into
 * a list, and phrases looked up by the CRC-32 of their key.
 */
#include "base/sys_list.h"
#include "base/sys_file.h"
#include "base/sys_log.h"
#include "base/sys_mem.h"
#include "base/sys_str.h"

#include <cstring>

static uint32_t langHash(const char* key)
{
    return SYS_ZCrc32(key, (uint32_t)strlen(key));
}

static void langItemFree(SYS_LangItem_t* item)
{
    SYS_MemFree(&item->key);
    SYS_MemFree(&item->phrase);
    SYS_MemFree(&item);
}

/* One phrase from a line already cut at "#" and stripped of leading blanks. */
static SYS_LangItem_t* langItem(char* text)
{
    char* rest = nullptr;
    char* equals = strchr(text, '=');
    if (equals) {
        *equals = 0;
        rest = equals + 1;
    }
    char* blank = strchr(text, ' ');
    if (blank) *blank = 0;

    const char* phrase = "";
    if (rest) {
        char* open = strchr(rest, '"');
        if (open) {
            char* close = strchr(open + 1, '"');
            if (close) *close = 0;
            phrase = open + 1;
        }
    }

    SYS_LangItem_t* item = (SYS_LangItem_t*)SYS_MemGet(sizeof(SYS_LangItem_t), "SYS_LangSetFile: new item");
    if (!item) return nullptr;
    item->key = SYS_StrDup(text);
    item->phrase = SYS_StrDup(phrase);
    if (!item->key || !item->phrase) {
        langItemFree(item);
        return nullptr;
    }
    item->hash = langHash(item->key);
    return item;
}

SYS_List_p SYS_LangSetFile(const char* name)
{
    errClear();
    if (!name) {
        errSetLastError(SYS_ERR_ARGUMENT);
        return nullptr;
    }
    char* path = SYS_PathGet(SYS_PATH_SYSTEM_DIR, name);
    if (!path) return nullptr;
    SYS_DbgMessage(2, "[lang][%s:%d:%s()] language file: %s...\n", SYS_DBG_WHERE, path);
    if (SYS_FileExist(path) != 0) {
        SYS_DbgMessage(2, "[lang][%s:%d:%s()] ...not found.\n", SYS_DBG_WHERE);
        SYS_MemFree(&path);
        errSetLastError(SYS_ERR_NOT_FOUND);
        return nullptr;
    }
    SYS_File_t* file = SYS_FileOpen(path, SYS_FILE_TEXT);
    SYS_MemFree(&path);
    if (!file) {
        SYS_DbgMessage(2, "[lang][%s:%d:%s()] ...open error.\n", SYS_DBG_WHERE);
        errSetLastError(SYS_ERR_OPEN);
        return nullptr;
    }
    char* line = (char*)SYS_MemGet(SYS_LANG_LINE_MAX, "SYS_LangSetFile: temp buffer");
    if (!line) {
        SYS_FileClose(file);
        errSetLastError(SYS_ERR_NO_MEMORY);
        return nullptr;
    }

    SYS_List_p list = nullptr;
    SYS_List_p last = nullptr;
    int count = 0;
    while (SYS_FileGetStr(file, line, SYS_LANG_LINE_MAX)) {
        line[SYS_LANG_LINE_MAX - 1] = 0;
        line[strcspn(line, "\r\n")] = 0;
        if (!line[0]) continue;
        char* text = line;
        while (*text == ' ') text++;
        char* hash = strchr(text, '#');
        if (hash) *hash = 0;
        if (!*text) continue;
        SYS_LangItem_t* item = langItem(text);
        if (!item) continue;
        /* Appending at the tail node keeps a long file linear; the result is the list
         * SYS_ListAddLast builds. */
        SYS_List_p tail = SYS_ListAddLast(last, item);
        if (!tail) {
            langItemFree(item);
            continue;
        }
        if (last) tail = last->next;
        if (!list) list = tail;
        last = tail;
        count++;
    }
    SYS_DbgMessage(2, "[lang][%s:%d:%s()] ...added %d items.\n", SYS_DBG_WHERE, count);
    SYS_FileClose(file);
    SYS_MemFree(&line);
    errClear();
    return list;
}

const char* SYS_LangGetPhrase(SYS_List_p list, const char* key)
{
    errClear();
    if (!list || !key) {
        errSetLastError(SYS_ERR_ARGUMENT);
        return nullptr;
    }
    uint32_t hash = langHash(key);
    for (SYS_List_p node = list; node; node = node->next) {
        const SYS_LangItem_t* item = (const SYS_LangItem_t*)node->data;
        if (item->hash == hash) return item->phrase;
    }
    SYS_DbgMessage(2, "[lang][%s:%d:%s()] unknown phrase: '%s'\n", SYS_DBG_WHERE, key);
    return key;
}

int SYS_LangDestroy(SYS_List_p list)
{
    errClear();
    if (!list) {
        errSetLastError(SYS_ERR_ARGUMENT);
        return -1;
    }
    for (SYS_List_p node = list; node; node = node->next)
        langItemFree((SYS_LangItem_t*)node->data);
    return SYS_ListRemove(list);
}
