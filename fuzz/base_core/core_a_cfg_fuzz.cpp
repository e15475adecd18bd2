// Fuzz target: the bytes become a file that is read both as a configuration file (every
// kind of variable) and as a phrase file; neither may crash, overrun or leak. A text
// variable set twice loses its earlier copy to the caller by design: handlers under the
// same names count those copies, so that anything else left tracked is a finding.
#include "base/sys_cfg.h"
#include "base/sys_file.h"
#include "base/sys_list.h"
#include "base/sys_log.h"
#include "base/sys_mem.h"
#include "fuzz/support/tracked.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

static std::string fuzzName;
static std::string fuzzPath;

static void fuzzCleanup()
{
    if (!fuzzPath.empty())
        remove(fuzzPath.c_str());
}

static size_t handledBytes = 0;
static void fuzzHandler(const char* value)
{
    handledBytes += strlen(value);
}

// Copies a text variable received; all but the last are the caller's loss.
struct TextCopies {
    uint64_t count = 0, bytes = 0, lastBytes = 0;
    void add(const char* value)
    {
        count++;
        lastBytes = strlen(value) + 1;
        bytes += lastBytes;
    }
    uint64_t lostBlocks() const { return count ? count - 1 : 0; }
    uint64_t lostBytes() const { return bytes - lastBytes; }
};
static TextCopies copiesB, copiesOther;
static void countB(const char* value)
{
    copiesB.add(value);
}
static void countOther(const char* value)
{
    copiesOther.add(value);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (fuzzPath.empty()) {
        // Phrase files are looked up in the program's directory.
        fuzzName = "core_a_fuzz_" + std::to_string(getpid()) + ".txt";
        char* p = SYS_PathGet(SYS_PATH_SYSTEM_DIR, fuzzName.c_str());
        if (!p)
            abort();
        fuzzPath = p;
        SYS_MemFree(&p);
        atexit(fuzzCleanup);
    }
    FILE* f = fopen(fuzzPath.c_str(), "wb");
    if (!f)
        abort();
    if (size)
        fwrite(data, 1, size, f);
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
        {"b", (void*)countB, SYS_CFG_HANDLER, nullptr},
        {"", (void*)countOther, SYS_CFG_HANDLER, nullptr},
        {nullptr, nullptr, 0, nullptr},
    };
    copiesB = copiesOther = TextCopies();
    const FuzzTracked beforeConfig;
    SYS_CfgLoad(fuzzPath.c_str(), table);
    SYS_MemFree(&text);
    SYS_MemFree(&other);
    beforeConfig.expectBack("SYS_CfgLoad", copiesB.lostBlocks() + copiesOther.lostBlocks(),
                            copiesB.lostBytes() + copiesOther.lostBytes());

    const FuzzTracked beforePhrases;

    SYS_List_p list = SYS_LangSetFile(fuzzName.c_str());
    for (SYS_List_p n = list; n; n = n->next) {
        const SYS_LangItem_t* item = (const SYS_LangItem_t*)n->data;
        if (!SYS_LangGetPhrase(list, item->key))
            abort();
    }
    if (list)
        SYS_LangDestroy(list);
    beforePhrases.expectBack("SYS_LangSetFile");

    // The texts lost by repeated lines, counted above, must not pile up between inputs.
    SYS_MemDone();
    return 0;
}
