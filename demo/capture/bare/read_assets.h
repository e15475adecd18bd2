// Reading and decoding a list of assets from the mounted data: what the bench times alone
// and what the bare start-up reference does, the same way in both.
#pragma once

#include <string>
#include <vector>

#include "base/sys.h"
#include "texture/tx.h"

// Reads each text whole and reads and decodes each image; returns how many were missing.
inline int BenchReadAssets(const std::vector<std::string>& texts, const std::vector<std::string>& images)
{
    std::vector<char> buffer;
    int missing = 0;
    for (const std::string& name : texts) {
        const long size = SYS_FileSize(name.c_str());
        SYS_File_t* f = SYS_FileOpen(name.c_str(), SYS_FILE_READ);
        if (!f) {
            missing++;
            continue;
        }
        buffer.resize(size > 0 ? static_cast<size_t>(size) : 1);
        SYS_FileRead(f, buffer.data(), buffer.size());
        SYS_FileClose(f);
    }
    for (const std::string& name : images) {
        txBitmap* b = txLoad(name.c_str());
        missing += b ? 0 : 1;
        if (b)
            txFree(&b);
    }
    return missing;
}
