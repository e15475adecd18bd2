/* posix/system.cpp - the machine as Linux describes it (uname, os-release, sysconf). */
#include "base/platform-internal.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

/* Value of one "KEY=value" line of os-release, quotes and escapes removed. */
std::string osReleaseValue(const char* line, const char* key)
{
    size_t klen = std::strlen(key);
    // The equals sign must follow the key directly: "VERSION" does not match a VERSION_ID line,
    // whose eighth character is an underscore.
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
        // Only double quotes know escapes: \" inside them adds a plain quote instead of ending the
        // value. The v[1] test keeps a backslash at the very end from stepping past the closing
        // zero.
        if (quote == '"' && *v == '\\' && v[1])
            v++;
        out += *v;
    }
    return out;
}

std::string readDistribution()
{
    static const char* const files[] = {"/etc/os-release", "/usr/lib/os-release"};
    // The second file is read when the first cannot be opened or names no distribution.
    for (const char* name : files) {
        FILE* f = std::fopen(name, "r");
        if (!f)
            continue;
        std::string pretty, plain, version;
        char line[512];
        while (std::fgets(line, sizeof line, f)) {
            std::string v;
            // An empty result means another key or an empty value, so neither overwrites what an
            // earlier line gave.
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
        // Without a pretty name the two parts are joined: NAME "Foo" and VERSION "12" give "Foo
        // 12".
        if (!plain.empty())
            return version.empty() ? plain : plain + " " + version;
    }
    return "unknown";
}

} // namespace

void sysPlatSystemDescription(std::string* osType, std::string* distribution, std::string* kernel)
{
    utsname u{};
    bool haveUname = ::uname(&u) == 0;
    *osType = haveUname ? u.sysname : "unknown";
    *distribution = readDistribution();
    *kernel = haveUname ? u.release : "unknown";
}

uint64_t sysPlatMemTotal(void)
{
    long pages = sysconf(_SC_PHYS_PAGES), size = sysconf(_SC_PAGESIZE);
    // sysconf() returns -1 for what it cannot tell, which becomes 0 here. Both factors are widened
    // before multiplying, since the product may not fit a 32-bit long: 4194304 pages of 4096 bytes
    // are 17179869184 bytes.
    return pages > 0 && size > 0 ? (uint64_t)pages * (uint64_t)size : 0;
}

uint64_t sysPlatMemAvail(void)
{
    long pages = sysconf(_SC_AVPHYS_PAGES), size = sysconf(_SC_PAGESIZE);
    return pages > 0 && size > 0 ? (uint64_t)pages * (uint64_t)size : 0;
}

void sysPlatStandardStreams(void)
{
    // A process always starts with the streams its parent gave it.
}
