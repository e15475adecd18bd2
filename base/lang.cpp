/* lang.cpp - phrase files: key = "phrase" lines from the program's directory loaded into
 * a list, and phrases looked up by the CRC-32 of their key.
 */
#include "base/sys_bail.h"
#include "base/sys_file.h"
#include "base/sys_list.h"
#include "base/sys_log.h"
#include "base/sys_mem.h"
#include "base/sys_str.h"

#include <cstring>

// Loads phrase files and answers lookups from them. SYS_LangSetFile reads a file line by line,
// cuts comments and blanks and has langItem turn the rest into an item with key, phrase and hash,
// kept in file order. SYS_LangGetPhrase hashes the wanted key in the same way and walks the list.
// The list belongs to the caller, who ends it with SYS_LangDestroy.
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
    // The line title = "Main menu" is split in place into the key "title" and the phrase "Main
    // menu". Without "=" the key gets an empty phrase.
    char* equals = strchr(text, '=');
    if (equals) {
        *equals = 0;
        rest = equals + 1;
    }
    // Done after the cut at "=", so it drops the blanks before the sign. A key thus ends at its
    // first space.
    char* blank = strchr(text, ' ');
    if (blank)
        *blank = 0;

    const char* phrase = "";
    if (rest) {
        char* open = strchr(rest, '"');
        if (open) {
            // Without a closing quote the phrase runs to the end of the line.
            char* close = strchr(open + 1, '"');
            if (close)
                *close = 0;
            phrase = open + 1;
        }
    }

    SYS_LangItem_t* item = (SYS_LangItem_t*)SYS_MemGet(sizeof(SYS_LangItem_t), "SYS_LangSetFile: new item");
    if (!item)
        return nullptr;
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
    SYS_BAIL_IF(!name, SYS_ERR_ARGUMENT, nullptr);
    char* path = SYS_PathGet(SYS_PATH_SYSTEM_DIR, name);
    if (!path)
        return nullptr;
    SYS_LOG(2, "[lang]", "language file: %s...\n", path);
    SYS_BAIL_IF_DO(SYS_FileExist(path) != 0, SYS_ERR_NOT_FOUND, nullptr, SYS_LOG(2, "[lang]", "...not found.\n");
                   SYS_MemFree(&path));
    SYS_File_t* file = SYS_FileOpen(path, SYS_FILE_TEXT);
    SYS_MemFree(&path);
    SYS_BAIL_IF_DO(!file, SYS_ERR_OPEN, nullptr, SYS_LOG(2, "[lang]", "...open error.\n"));
    char* line = (char*)SYS_MemGet(SYS_LANG_LINE_MAX, "SYS_LangSetFile: temp buffer");
    SYS_BAIL_IF_DO(!line, SYS_ERR_NO_MEMORY, nullptr, SYS_FileClose(file));

    SYS_List_p list = nullptr;
    SYS_List_p last = nullptr;
    int count = 0;
    while (SYS_FileGetStr(file, line, SYS_LANG_LINE_MAX)) {
        line[SYS_LANG_LINE_MAX - 1] = 0;
        line[strcspn(line, "\r\n")] = 0;
        if (!line[0])
            continue;
        char* text = line;
        while (*text == ' ')
            text++;
        // The cut comes before quotes are looked at, so a "#" inside a phrase ends the line too.
        char* hash = strchr(text, '#');
        if (hash)
            *hash = 0;
        if (!*text)
            continue;
        SYS_LangItem_t* item = langItem(text);
        if (!item)
            continue;
        /* Appending at the tail node keeps a long file linear; the result is the list
         * SYS_ListAddLast builds. */
        SYS_List_p tail = SYS_ListAddLast(last, item);
        // The first call passes null and gets the new node back. Later calls get last itself back,
        // so the new node is then last->next.
        if (!tail) {
            langItemFree(item);
            continue;
        }
        if (last)
            tail = last->next;
        if (!list)
            list = tail;
        last = tail;
        count++;
    }
    SYS_LOG(2, "[lang]", "...added %d items.\n", count);
    SYS_FileClose(file);
    SYS_MemFree(&line);
    errClear();
    // Null with no error set means that the file was read but gave no items.
    return list;
}

const char* SYS_LangGetPhrase(SYS_List_p list, const char* key)
{
    errClear();
    SYS_BAIL_IF(!list || !key, SYS_ERR_ARGUMENT, nullptr);
    uint32_t hash = langHash(key);
    for (SYS_List_p node = list; node; node = node->next) {
        const SYS_LangItem_t* item = (const SYS_LangItem_t*)node->data;
        // Hashes alone are compared, and the first match wins, so of two lines with the same key
        // the earlier one counts.
        if (item->hash == hash)
            return item->phrase;
    }
    SYS_LOG(2, "[lang]", "unknown phrase: '%s'\n", key);
    // An unknown key is returned as its own phrase: the caller's pointer, not a copy.
    return key;
}

int SYS_LangDestroy(SYS_List_p list)
{
    errClear();
    SYS_BAIL_IF(!list, SYS_ERR_ARGUMENT, -1);
    // Items go before the nodes, because SYS_ListRemove frees nodes alone and would leave the
    // items unreachable.
    for (SYS_List_p node = list; node; node = node->next)
        langItemFree((SYS_LangItem_t*)node->data);
    return SYS_ListRemove(list);
}
