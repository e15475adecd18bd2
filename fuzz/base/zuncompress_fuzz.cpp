/* zuncompress_fuzz.cpp - Z block bytes straight into SYS_ZUncompress.
 *
 * The input is copied to a buffer of exactly its size, so any read past the block is
 * seen by the address sanitizer. Each input is tried twice: as it is, and with its
 * checksum field made to match, so that damaged streams and lying sizes get past the
 * checksum to the inflater; a block left with a wrong checksum must be refused. A
 * block that decodes is compressed again and must come back the same. Tracked blocks
 * stay reachable through the memory manager's list, so the leak sanitizer cannot see
 * them; after every input the manager's count must be back where it was.
 */
#include "base/sys.h"
#include "fuzz/support/tracked.h"

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

static void tryBlock(std::vector<uint8_t>& block, bool badChecksum)
{
    const size_t size = block.size();
    uint8_t* out = nullptr;
    uint32_t outLen = 0;
    if (SYS_ZUncompress(block.empty() ? nullptr : block.data(), static_cast<uint32_t>(size), &out, &outLen) != 0) {
        if (out)
            abort(); /* a failure must hand nothing back */
        return;
    }
    if (badChecksum)
        abort(); /* a stream whose checksum does not match was taken */
    uint8_t* again = nullptr;
    uint32_t againLen = 0;
    if (SYS_ZCompress(out, outLen, &again, &againLen) != 0)
        abort();
    uint8_t* back = nullptr;
    uint32_t backLen = 0;
    if (SYS_ZUncompress(again, againLen, &back, &backLen) != 0 || backLen != outLen || memcmp(back, out, outLen) != 0)
        abort();
    SYS_MemFree(&back);
    SYS_MemFree(&again);
    SYS_MemFree(&out);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 0xFFFFFFFFu)
        return 0;
    const FuzzTracked tracked;
    std::vector<uint8_t> block(data, data + size);
    if (size < 12) {
        tryBlock(block, false);
    } else {
        const uint32_t clen = block[4] | block[5] << 8 | block[6] << 16 | static_cast<uint32_t>(block[7]) << 24;
        const uint32_t n = clen < size - 12 ? clen : static_cast<uint32_t>(size - 12);
        const uint32_t crc = static_cast<uint32_t>(crc32(0, block.data() + 12, n));
        const uint32_t stored = block[8] | block[9] << 8 | block[10] << 16 | static_cast<uint32_t>(block[11]) << 24;
        tryBlock(block, clen <= size - 12 && stored != crc);
        for (int i = 0; i < 4; i++)
            block[8 + i] = static_cast<uint8_t>(crc >> (8 * i));
        tryBlock(block, false);
    }
    tracked.expectBack("Z block round trip");
    return 0;
}
