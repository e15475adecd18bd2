/* zuncompress_fuzz.cpp - Z block bytes straight into SYS_ZUncompress.
 *
 * The input is copied to a buffer of exactly its size, so any read past the block is
 * seen by the address sanitizer. A block that decodes is compressed again and must
 * come back the same.
 */
#include "base/sys.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 0xFFFFFFFFu)
        return 0;
    std::vector<uint8_t> block(data, data + size);
    uint8_t *out = nullptr;
    uint32_t outLen = 0;
    if (SYS_ZUncompress(block.empty() ? nullptr : block.data(), static_cast<uint32_t>(size), &out, &outLen) != 0) {
        if (out)
            abort(); /* a failure must hand nothing back */
        return 0;
    }
    uint8_t *again = nullptr;
    uint32_t againLen = 0;
    if (SYS_ZCompress(out, outLen, &again, &againLen) != 0)
        abort();
    uint8_t *back = nullptr;
    uint32_t backLen = 0;
    if (SYS_ZUncompress(again, againLen, &back, &backLen) != 0 || backLen != outLen ||
        memcmp(back, out, outLen) != 0)
        abort();
    SYS_MemFree(&back);
    SYS_MemFree(&again);
    SYS_MemFree(&out);
    return 0;
}
