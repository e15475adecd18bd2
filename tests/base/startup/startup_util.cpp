// startup_util.cpp - helpers of the start-up tests.
#include "startup_util.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

ScratchDir::ScratchDir(const std::string& name)
{
    const char* bin = std::getenv("TVL_BINARY_DIR");
    std::string base = bin ? std::string(bin) + "/tests" : std::filesystem::temp_directory_path().string();
    // No process number in the name: a death test's child, started afresh, must find it.
    path = base + "/scratch_" + name;
    // Clears what an earlier run, or the parent of a death test, left under the same name.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
}

ScratchDir::~ScratchDir()
{
    // The overload with an error code does not throw on a file system error, which a destructor
    // must not do.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

std::string readText(const std::string& path)
{
    // A missing file gives an empty string, so the caller's search for a text fails.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeText(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// argv points into the strings of args, so args must not change afterwards, and a copy of the
// object would still point at the original's strings.
CommandLine::CommandLine(std::vector<std::string> a) : args(std::move(a))
{
    for (auto& s : args)
        argv.push_back(s.data());
    // Ends the array as for main; argc does not count it.
    argv.push_back(nullptr);
}

CommandLine logCommandLine(const std::string& log, std::vector<std::string> extra)
{
    std::vector<std::string> a = {"prog", "-v", "-debug-log", log};
    a.insert(a.end(), extra.begin(), extra.end());
    return CommandLine(a);
}

size_t findFrom(const std::string& text, const std::string& needle, size_t from)
{
    if (from == std::string::npos)
        return std::string::npos;
    return text.find(needle, from);
}

void freshDeathTests()
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
}
