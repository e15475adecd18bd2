// Fuzz target: the bytes become a file that is read both as a configuration file (every
// kind of variable) and as a phrase file; neither may crash, overrun or leak.
#include "base/sys_cfg.h"
#include "base/sys_file.h"
#include "base/sys_list.h"
#include "base/sys_log.h"
#include "base/sys_mem.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

static std::string fuzzName;
static std::string fuzzPath;

static void fuzzCleanup()
{
    if (!fuzzPath.empty()) remove(fuzzPath.c_str());
}

static size_t handledBytes = 0;
static void fuzzHandler(const char* value) { handledBytes += strlen(value); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (fuzzPath.empty()) {
        // Phrase files are looked up in the program's directory.
        fuzzName = "core_a_fuzz_" + std::to_string(getpid()) + ".txt";
        char* p = SYS_PathGet(SYS_PATH_SYSTEM_DIR, fuzzName.c_str());
        if (!p) abort();
        fuzzPath = p;
        SYS_MemFree(&p);
        atexit(fuzzCleanup);
    }
    FILE* f = fopen(fuzzPath.c_str(), "wb");
    if (!f) abort();
    if (size) fwrite(data, 1, size, f);
    fclose(f);

    int32_t flag = 0, number = 0;
    float ratio = 0;
    char* text = nullptr;
    char* other = nullptr;
    int32_t saveOff = 0;
    SYS_CFG_t table[] = {
        {"a", &flag, SYS_CFG_BOOL, nullptr},
        {"b", &text, SYS_CFG_STRING, nullptr},
        {"c", &number, SYS_CFG_INT, nullptr},
        {"d", &ratio, SYS_CFG_FLOAT, nullptr},
        {"e", (void*)fuzzHandler, SYS_CFG_HANDLER, nullptr},
        {"", &other, SYS_CFG_STRING, &saveOff},
        {"a", &number, SYS_CFG_INT, nullptr},
        {nullptr, nullptr, 0, nullptr},
    };
    SYS_CfgLoad(fuzzPath.c_str(), table);

    SYS_List_p list = SYS_LangSetFile(fuzzName.c_str());
    for (SYS_List_p n = list; n; n = n->next) {
        const SYS_LangItem_t* item = (const SYS_LangItem_t*)n->data;
        if (!SYS_LangGetPhrase(list, item->key)) abort();
    }
    if (list) SYS_LangDestroy(list);

    // Texts of repeated lines belong to the caller and are not tracked by it here: hand
    // every tracked block back so that nothing piles up between inputs.
    SYS_MemDone();
    return 0;
}
