/* tracked.h - tracked blocks stay reachable through the memory manager's list, so the
 * leak sanitizer never reports them: a harness takes the manager's count before an
 * input and aborts, with the manager's report on stderr, when it is not back after.
 */
#ifndef TVL_FUZZ_TRACKED_H
#define TVL_FUZZ_TRACKED_H

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "base/sys_mem.h"

struct FuzzTracked {
    uint64_t blocks = 0, bytes = 0;
    FuzzTracked() { SYS_MemInUse(&blocks, &bytes); }

    /* Aborts when the input left tracked blocks behind (or released some it did not take);
     * extra is what the caller knows it has lost on purpose. */
    void expectBack(const char* what, uint64_t extraBlocks = 0, uint64_t extraBytes = 0) const
    {
        uint64_t nowBlocks = 0, nowBytes = 0;
        SYS_MemInUse(&nowBlocks, &nowBytes);
        if (nowBlocks == blocks + extraBlocks && nowBytes == bytes + extraBytes)
            return;
        std::fprintf(stderr, "%s: tracked memory went from %llu blocks (%llu bytes) to %llu blocks (%llu bytes)\n",
                     what, (unsigned long long)blocks, (unsigned long long)bytes, (unsigned long long)nowBlocks,
                     (unsigned long long)nowBytes);
        const char* dir = std::getenv("TMPDIR");
        const std::string report =
            std::string(dir && *dir ? dir : "/tmp") + "/tvl-fuzz-" + std::to_string(getpid()) + ".memleaks";
        if (SYS_MemInfo(report.c_str()) == 0) {
            if (FILE* f = std::fopen(report.c_str(), "r")) {
                char line[256];
                while (std::fgets(line, sizeof line, f))
                    std::fputs(line, stderr);
                std::fclose(f);
            }
            std::remove(report.c_str());
        }
        std::abort();
    }
};

#endif
