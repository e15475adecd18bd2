// Helpers shared by the base core tests: scratch directories, whole-file reads and a
// fresh command line in the option store.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/support/portable.h"

// A new empty directory under the build's scratch space; removed by the caller if wanted.
std::string coreScratchDir(const char* tag);
std::string coreReadFile(const std::string& path);
void coreWriteFile(const std::string& path, const std::string& bytes);
bool coreFileExists(const std::string& path);
std::vector<std::string> coreLines(const std::string& text);
// Replaces the option store with these entries (the first is the program path).
void coreSetCommandLine(std::initializer_list<std::string> entries);
void coreSetCommandLine(const std::vector<std::string>& entries);
