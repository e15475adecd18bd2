/* vorbis_fuzz.cpp - bytes from the fuzzer go through a temporary file and the file layer
 * into the Vorbis layer: open, read, seek, tell and decode-all must hold on anything.
 */
#include "sound/fss.h"
#include "base/sys_mem.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string name = tempName();
    FILE* f = fopen(name.c_str(), "wb");
    if (!f) return 0;
    if (size) fwrite(data, 1, size, f);
    fclose(f);

    Vorbis_t* stream = VorbisOpen(name.c_str());
    if (!stream) return 0;

    /* a bounded amount of PCM: a tiny file can legitimately decode to a lot */
    static char block[FSS_MUSIC_BUFFER_SIZE];
    for (int i = 0; i < 64 && VorbisRead(stream, block, sizeof block) > 0; i++) {
    }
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
        if (all && bytes > length) abort(); /* never more than the stated length */
        SYS_MemFree(&all);
    }
    VorbisClose(stream);
    return 0;
}
