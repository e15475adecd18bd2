/* info.cpp - the system description written to the log at start-up: operating system,
 * distribution, kernel version and memory, and the description texts by kind.
 */
#include "base/sys_info.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

#include "base/platform-internal.h"
#include "base/sys_bail.h"
#include "base/sys_log.h"
#include "base/sys_mem.h"

namespace {

// These three texts are owned here, guarded by infoLock and null until first built. SYS_GetString
// hands out the pointers themselves, so callers must not free them.
char* osType = nullptr;
char* distrib = nullptr;
char* kernel = nullptr;
// One shared buffer: each request for the CPU speed overwrites the text returned before.
char speedText[64];
std::mutex infoLock;

void freeTexts()
{
    // The caller holds infoLock. Texts handed out earlier become invalid here, on a new
    // SYS_DetectSystem as well as in SYS_InfoDone.
    SYS_MemFree(&osType);
    SYS_MemFree(&distrib);
    SYS_MemFree(&kernel);
}

/* Builds the three texts; the caller holds infoLock. */
void buildDescription()
{
    freeTexts();
    std::string type, distribution, version;
    sysPlatSystemDescription(&type, &distribution, &version);
    // A failed copy leaves a null, which the log shows as empty text and which makes the next
    // SYS_GetString build the description again.
    osType = SYS_StrDup(type.c_str());
    distrib = SYS_StrDup(distribution.c_str());
    kernel = SYS_StrDup(version.c_str());
}

} // namespace

int SYS_DetectSystem(void)
{
    {
        std::lock_guard<std::mutex> lock(infoLock);
        buildDescription();
        int sev = SYS_DbgFlagInfo * 2;
        SYS_LOG(sev, "[info]", "OS type: %s\n", osType ? osType : "");
        SYS_LOG(sev, "[info]", "Distrib: %s\n", distrib ? distrib : "");
        SYS_LOG(sev, "[info]", "Kernel version: %s\n", kernel ? kernel : "");
        SYS_LOG(sev, "[info]", "Total memory: %u KB\n", static_cast<unsigned>(SYS_MemTotal() / 1024));
        SYS_LOG(sev, "[info]", "Free memory: %u KB\n", static_cast<unsigned>(SYS_MemAvail() / 1024));
    }
    SYS_GetCPU();
    return 0;
}

char* SYS_GetString(int kind)
{
    errClear();
    // The range tests rely on the order of the kinds: the description texts up to
    // SYS_STRING_KERNEL come first and SYS_STRING_CPU is last.
    SYS_BAIL_IF(kind < SYS_STRING_OSTYPE || kind > SYS_STRING_CPU, SYS_ERR_ARGUMENT, nullptr);
    if (kind <= SYS_STRING_KERNEL) {
        std::lock_guard<std::mutex> lock(infoLock);
        /* Without logging the description was never built at start-up. */
        if (!osType || !distrib || !kernel)
            buildDescription();
        return kind == SYS_STRING_OSTYPE ? osType : kind == SYS_STRING_DISTRIB ? distrib : kernel;
    }
    SYS_PCPU_t cpu = SYS_GetCPU();
    if (!cpu)
        return nullptr;
    if (kind == SYS_STRING_CPUNAME)
        return cpu->name;
    if (kind == SYS_STRING_CPUSPEED) {
        std::snprintf(speedText, sizeof speedText, "%.2f MHz", cpu->SYS_CpuSpeed);
        return speedText;
    }
    // For SYS_STRING_CPU the result is the CPU record itself, not text; the caller has to cast it
    // back.
    return reinterpret_cast<char*>(cpu);
}

int SYS_InfoDone(void)
{
    std::lock_guard<std::mutex> lock(infoLock);
    freeTexts();
    return 0;
}
