// Helpers shared by the base core tests.
#include "core_a_util.h"

#include "base/sys_cfg.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

// Gives the core tests scratch directories, whole-file reads and writes, line splitting and a
// fresh option store. Directories made by coreScratchDir are listed under scratchLock and removed
// by an exit handler that the first of them registers. The list lives on the heap, so no static
// destructor can take it away before that handler runs.
static std::vector<std::string>* scratchDirs = nullptr;
static std::mutex scratchLock;

// Scratch directories go when the test program ends normally.
static void scratchCleanup()
{
    std::lock_guard<std::mutex> hold(scratchLock);
    // Removal errors land here and are ignored; the throwing overload could end the program inside
    // an exit handler.
    std::error_code ec;
    if (scratchDirs)
        for (const auto& d : *scratchDirs)
            std::filesystem::remove_all(d, ec);
}

std::string coreScratchDir(const char* tag)
{
    const char* tmp = getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/core_a_" + tag + "_XXXXXX";
    // mkdtemp writes the chosen name over the X's, so it needs a writable, terminated buffer.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back(0);
    if (!mkdtemp(buf.data()))
        abort();
    std::lock_guard<std::mutex> hold(scratchLock);
    if (!scratchDirs) {
        scratchDirs = new std::vector<std::string>;
        atexit(scratchCleanup);
    }
    scratchDirs->push_back(buf.data());
    return std::string(buf.data());
}

std::string coreReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void coreWriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), (std::streamsize)bytes.size());
}

bool coreFileExists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

std::vector<std::string> coreLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    // A final newline adds no empty line: "a\nb\n" gives two entries.
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

void coreSetCommandLine(const std::vector<std::string>& entries)
{
    // Empties the store first, so options from an earlier test do not remain beside the new ones.
    SYS_CfgDone();
    for (const auto& e : entries)
        SYS_CfgAdd(e.c_str());
}

void coreSetCommandLine(std::initializer_list<std::string> entries)
{
    // The explicit vector picks the other overload; passing entries itself would call this one
    // again without end.
    coreSetCommandLine(std::vector<std::string>(entries));
}
