/* win32/version-internal.h - the distribution text of the log's system description, from
 * what the Windows version query (and, where it says too little, the registry) tells.
 */
#ifndef TVL_BASE_WIN32_VERSION_INTERNAL_H
#define TVL_BASE_WIN32_VERSION_INTERNAL_H

#include <cstdint>
#include <string>

struct SysWinVersion {
    bool extended = false;     /* the extended query answered (edition fields valid) */
    uint32_t platform = 0;     /* 1 the Windows 9x family, 2 NT */
    uint32_t major = 0, minor = 0, build = 0;
    std::string service;       /* the service text ("Service Pack 6", "A", ...) */
    uint8_t productType = 0;   /* 1 workstation, 2 domain controller, 3 server */
    uint16_t suite = 0;        /* the suite flags (VER_SUITE_...) */
    std::string registryType;  /* "ProductType" of the registry, read when not extended */
    bool hotfixQ246009 = false; /* NT 4's Service Pack 6a is installed */
};

/* "Windows XP Professional Service Pack 2 (Build 2600)" and the like. */
std::string sysWinDistribution(const SysWinVersion& v);

#endif
