/* info.cpp - the system description written to the log at start-up: operating system,
 * distribution, kernel version and memory, and the description texts by kind.
 */
#include "base/sys_info.h"

#include <sys/utsname.h>

#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

#include "base/sys_bail.h"
#include "base/sys_log.h"
#include "base/sys_mem.h"

namespace {

char* osType = nullptr;
char* distrib = nullptr;
char* kernel = nullptr;
char speedText[64];
std::mutex infoLock;

/* Value of one "KEY=value" line of os-release, quotes and escapes removed. */
std::string osReleaseValue(const char* line, const char* key)
{
    size_t klen = std::strlen(key);
    if (std::strncmp(line, key, klen) != 0 || line[klen] != '=')
        return {};
    const char* v = line + klen + 1;
    std::string out;
    char quote = 0;
    if (*v == '"' || *v == '\'')
        quote = *v++;
    for (; *v && *v != '\n' && *v != '\r'; v++) {
        if (quote && *v == quote)
            break;
        if (quote == '"' && *v == '\\' && v[1])
            v++;
        out += *v;
    }
    return out;
}

std::string readDistribution()
{
    static const char* const files[] = {"/etc/os-release", "/usr/lib/os-release"};
    for (const char* name : files) {
        FILE* f = std::fopen(name, "r");
        if (!f)
            continue;
        std::string pretty, plain, version;
        char line[512];
        while (std::fgets(line, sizeof line, f)) {
            std::string v;
            if (!(v = osReleaseValue(line, "PRETTY_NAME")).empty())
                pretty = v;
            else if (!(v = osReleaseValue(line, "NAME")).empty())
                plain = v;
            else if (!(v = osReleaseValue(line, "VERSION")).empty())
                version = v;
        }
        std::fclose(f);
        if (!pretty.empty())
            return pretty;
        if (!plain.empty())
            return version.empty() ? plain : plain + " " + version;
    }
    return "unknown";
}

void freeTexts()
{
    SYS_MemFree(&osType);
    SYS_MemFree(&distrib);
    SYS_MemFree(&kernel);
}

/* Builds the three texts; the caller holds infoLock. */
void buildDescription()
{
    freeTexts();
    utsname u{};
    bool haveUname = ::uname(&u) == 0;
    osType = SYS_StrDup(haveUname ? u.sysname : "unknown");
    distrib = SYS_StrDup(readDistribution().c_str());
    kernel = SYS_StrDup(haveUname ? u.release : "unknown");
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
    return reinterpret_cast<char*>(cpu);
}

int SYS_InfoDone(void)
{
    std::lock_guard<std::mutex> lock(infoLock);
    freeTexts();
    return 0;
}
