// tracked_memory.h - tracked blocks stay reachable through the memory manager's list, so
// the leak sanitizer never reports them. A reader's error paths are checked instead by
// the manager's own count: take a TrackedMemory before, and the test fails when the
// count is not back where it was at the end of the scope (or at expectBack()).
#ifndef TVL_TESTS_SUPPORT_TRACKED_MEMORY_H
#define TVL_TESTS_SUPPORT_TRACKED_MEMORY_H

#include <cstdint>

#include <gtest/gtest.h>

#include "base/sys_mem.h"

class TrackedMemory {
public:
    TrackedMemory() { SYS_MemInUse(&blocks_, &bytes_); }
    TrackedMemory(const TrackedMemory&) = delete;
    TrackedMemory& operator=(const TrackedMemory&) = delete;
    ~TrackedMemory() { expectBack(); }

    void expectBack() const
    {
        uint64_t blocks = 0, bytes = 0;
        SYS_MemInUse(&blocks, &bytes);
        EXPECT_EQ(blocks, blocks_) << "tracked blocks left behind (or released twice)";
        EXPECT_EQ(bytes, bytes_) << "tracked bytes left behind (or released twice)";
    }

private:
    uint64_t blocks_ = 0, bytes_ = 0;
};

#endif
