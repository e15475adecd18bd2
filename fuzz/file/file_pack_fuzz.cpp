/* file_pack_fuzz.cpp - pack bytes in: mount them, then open and read every entry
 * (whole, by lines, after seeks) through the pack handler, and unmount again.
 */
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "base/file-internal.h"
#include "base/sys_file.h"
#include "base/sys_log.h"

static std::string packPath()
{
    const char* tmp = getenv("TMPDIR");
    return std::string(tmp && *tmp ? tmp : "/tmp") + "/tvl-fuzz-pack-" + std::to_string(getpid()) + ".dat";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = packPath();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);

    if (SYS_FilePackOpen_pack(path.c_str()) == 0) {
        void* pack = sysFilePackFind(path.c_str());
        SYS_FilePackInfo_t info;
        sysFilePackInfo(pack, &info);
        std::vector<uint8_t> buffer;
        char line[64];
        for (uint32_t i = 0; i < info.count; i++) {
            SYS_FilePackEntryInfo_t e;
            sysFilePackEntry(pack, i, &e);
            /* by name, as the layer would find it; never through the disk handler */
            SYS_FileHandlerPack.exists(e.name);
            SYS_FileHandlerPack.size(e.name);
            SYS_File_t* a = sysFilePackOpenEntry(pack, i);
            if (!a) continue;
            SYS_File_t* b = sysFilePackOpenEntry(pack, i); /* shares the entry */
            buffer.resize(4096);
            while (SYS_FileRead(a, buffer.data(), buffer.size()) > 0) {
            }
            SYS_FileSeek(a, a->size / 2);
            while (SYS_FileGetStr(a, line, sizeof(line))) {
            }
            SYS_FileSeek(a, static_cast<long>(a->size) + 5);
            SYS_FileRead(a, buffer.data(), buffer.size());
            SYS_FileWrite(a, "x", 1);
            if (b) SYS_FileClose(b);
            SYS_FileTell(a);
            SYS_FileClose(a);
        }
    }
    errGetLastError();
    SYS_FileUnmountAll();
    std::remove(path.c_str());
    return 0;
}
