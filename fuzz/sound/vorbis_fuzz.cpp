/* vorbis_fuzz.cpp - bytes from the fuzzer go through a temporary file and the file layer
 * into the Vorbis layer: open, read, seek, tell and decode-all must hold on anything.
 *
 * Ogg drops every page whose CRC does not match, so nearly every mutation would only
 * lose a page. The input's last byte is a control byte, not part of the file: bit 0
 * clear has the CRC of every page made to match, header pages included, so mutations
 * reach the identification, comment and setup headers and the audio packets alike; bit
 * 0 set leaves them all, and a file without one page whose CRC matches must be refused.
 * Nothing tracked may be left once the stream is closed.
 */
#include "base/sys_mem.h"
#include "fuzz/support/tracked.h"
#include "sound/fss.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

static std::string tempName()
{
    static std::string name;
    if (name.empty()) {
        const char* dir = getenv("TMPDIR");
        name = std::string(dir && *dir ? dir : "/tmp") + "/tvl_sound_fuzz_" + std::to_string(getpid()) + ".ogg";
        atexit([] { remove(name.c_str()); });
    }
    return name;
}

/* Ogg's page CRC: polynomial 0x04C11DB7, not reflected, starting at 0, over the page
 * with its CRC field taken as zero. */
uint32_t oggCrc(const uint8_t* page, size_t length)
{
    static uint32_t table[256];
    if (!table[1])
        for (uint32_t i = 0; i < 256; i++) {
            uint32_t r = i << 24;
            for (int k = 0; k < 8; k++)
                r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
            table[i] = r;
        }
    uint32_t crc = 0;
    for (size_t i = 0; i < length; i++) {
        const uint8_t byte = (i >= 22 && i < 26) ? 0 : page[i];
        crc = (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xFF];
    }
    return crc;
}

/* Length of the page at p if it lies whole in the n bytes there, else 0. */
size_t pageLength(const uint8_t* p, size_t n)
{
    if (n < 27 || std::memcmp(p, "OggS", 4) != 0 || n < 27u + p[26])
        return 0;
    size_t length = 27u + p[26];
    for (int i = 0; i < p[26]; i++)
        length += p[27 + i];
    return length <= n ? length : 0;
}

uint32_t storedCrc(const uint8_t* page)
{
    return page[22] | page[23] << 8 | page[24] << 16 | static_cast<uint32_t>(page[25]) << 24;
}

/* With fix, gives every page met in sequence its CRC. Either way, tells whether any page
 * anywhere (libogg resynchronises on every "OggS") carries a matching one. */
bool oggPages(std::vector<uint8_t>& b, bool fix)
{
    if (fix)
        for (size_t at = 0; at < b.size();) {
            const size_t length = pageLength(&b[at], b.size() - at);
            if (!length) {
                at++;
                continue;
            }
            const uint32_t crc = oggCrc(&b[at], length);
            for (int i = 0; i < 4; i++)
                b[at + 22 + i] = static_cast<uint8_t>(crc >> (8 * i));
            at += length;
        }
    for (size_t at = 0; at < b.size(); at++) {
        const size_t length = pageLength(&b[at], b.size() - at);
        if (length && oggCrc(&b[at], length) == storedCrc(&b[at]))
            return true;
    }
    return false;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string name = tempName();
    std::vector<uint8_t> bytes(data, data + size - 1);
    const bool anyPage = oggPages(bytes, (data[size - 1] & 1) == 0);
    FILE* f = fopen(name.c_str(), "wb");
    if (!f)
        return 0;
    if (!bytes.empty())
        fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);

    const FuzzTracked tracked;
    Vorbis_t* stream = VorbisOpen(name.c_str());
    if (stream && !anyPage)
        abort(); /* nothing but pages with a wrong CRC, yet opened */
    if (!stream) {
        tracked.expectBack("VorbisOpen");
        return 0;
    }

    /* a bounded amount of PCM: a tiny file can legitimately decode to a lot */
    static char block[FSS_MUSIC_BUFFER_SIZE];
    for (int i = 0; i < 64 && VorbisRead(stream, block, sizeof block) > 0; i++) {}
    const long length = VorbisSize(stream);
    VorbisTell(stream);
    VorbisTimeTell(stream);
    VorbisSeek(stream, length / 2);
    VorbisRead(stream, block, sizeof block);
    VorbisTimeSeek(stream, 250);
    VorbisRead(stream, block, sizeof block);
    VorbisSeek(stream, 0);
    if (length >= 0 && length <= (16L << 20)) {
        long bytes = 0;
        void* all = VorbisDecodeAll(stream, &bytes);
        if (all && bytes > length)
            abort(); /* never more than the stated length */
        SYS_MemFree(&all);
    }
    VorbisClose(stream);
    tracked.expectBack("Vorbis stream");
    return 0;
}
