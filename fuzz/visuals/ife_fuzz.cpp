// Interface-layer loader fuzz target: arbitrary bytes are parsed as an .ife file, with
// the texture manager replaced by a recorder, so no GL context is needed. The file layer
// has two line-end rules and the loader meets both: pack entries keep a line's end, disk
// files drop it. Bit 1 of the first byte picks the disk: the bytes become a real file
// read through the layer in text mode; otherwise they are served line by line as a pack
// entry would (512-byte line buffer). A malformed file comes back as an error instead of
// the fatal report; nothing tracked may be left behind either way.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "base/sys.h"
#include "demo/visuals/ife.h"
#include "fuzz/support/tracked.h"

namespace {

struct MemFile {
    const uint8_t* data;
    size_t size;
    size_t pos;
};

// Like fgets on a text file: up to size - 1 bytes, through the first line feed.
char* memGets(void* source, char* buffer, size_t size)
{
    MemFile* f = static_cast<MemFile*>(source);
    if (f->pos >= f->size || size == 0)
        return nullptr;
    size_t n = 0;
    while (f->pos < f->size && n + 1 < size) {
        const char c = static_cast<char>(f->data[f->pos++]);
        buffer[n++] = c;
        if (c == '\n')
            break;
    }
    buffer[n] = 0;
    return buffer;
}

int32_t requested = 0;
int32_t released = 0;

int32_t recordLoad(const char* name, int32_t type)
{
    if (!name || std::strlen(name) > 4096 || type != 1)
        std::abort();
    return ++requested; // a texture name per request
}

void recordClamp(void) {}

char* fileGets(void* source, char* buffer, size_t size)
{
    return SYS_FileGetStr(static_cast<SYS_File_t*>(source), buffer, size);
}

const std::string& diskPath()
{
    static const std::string path = [] {
        const char* dir = std::getenv("TMPDIR");
        std::string p = std::string(dir && *dir ? dir : "/tmp") + "/tvl-fuzz-ife-" + std::to_string(getpid()) + ".ife";
        std::atexit([] { std::remove(diskPath().c_str()); });
        return p;
    }();
    return path;
}

void recordRelease(int32_t texture)
{
    if (texture != 0)
        ++released;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ifeState().ifeTextures.load = recordLoad;
    ifeState().ifeTextures.clamp = recordClamp;
    ifeState().ifeTextures.release = recordRelease;
    requested = released = 0;

    const bool onDisk = size > 0 && (data[0] & 2);
    if (onDisk) {
        FILE* f = std::fopen(diskPath().c_str(), "wb");
        if (!f)
            return 0;
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    const FuzzTracked tracked;
    MemFile memory{data, size, 0};
    SYS_File_t* file = nullptr;
    if (onDisk && !(file = SYS_FileOpen(diskPath().c_str(), SYS_FILE_TEXT)))
        std::abort();
    ifeAnim anim{};
    char error[1024];
    const bool dir = size > 0 && (data[0] & 1);
    const int32_t parsed =
        onDisk ? ifeParse(&anim, "fuzz.ife", dir ? "textures" : "", fileGets, file, file->size, error, sizeof error)
               : ifeParse(&anim, "fuzz.ife", dir ? "textures" : "", memGets, &memory, size, error, sizeof error);
    if (parsed == 0) {
        for (int32_t i = 0; i < anim.layerCount; ++i) {
            const ifeLayer& l = anim.layers[i];
            if (std::strlen(l.texName) > IFE_TEXT_MAX || l.keyCount < 0 || (l.keyCount > 0 && !l.keys))
                std::abort();
            // Every key is readable (the sanitizers see any overrun).
            volatile float sink = 0;
            for (int32_t k = 0; k < l.keyCount; ++k)
                sink = sink + l.keys[k].x + l.keys[k].alpha + static_cast<float>(l.keys[k].time);
        }
        ifeFree(&anim);
    } else if (anim.layers || anim.layerCount != 0 || error[0] == 0) {
        std::abort();
    }
    if (file)
        SYS_FileClose(file);
    if (released != requested)
        std::abort();
    tracked.expectBack("ifeParse");
    return 0;
}
