// portable.h - the few POSIX calls the base tests use that the Windows C library spells
// otherwise or lacks (environment, scratch folders), so that each test is written once.
// On Linux it adds nothing.
#pragma once

#ifdef _WIN32
#include <direct.h>
#include <io.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>

// _putenv_s with an empty value removes the variable, as unsetenv does.
inline int setenv(const char* name, const char* value, int overwrite)
{
    if (!overwrite && getenv(name))
        return 0;
    return _putenv_s(name, value) == 0 ? 0 : -1;
}
inline int unsetenv(const char* name)
{
    return _putenv_s(name, "") == 0 ? 0 : -1;
}

// The template's closing XXXXXX replaced until a new folder of that name could be made.
inline char* mkdtemp(char* pattern)
{
    const size_t n = std::strlen(pattern);
    if (n < 6 || std::strcmp(pattern + n - 6, "XXXXXX") != 0) {
        errno = EINVAL;
        return nullptr;
    }
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device seed;
    std::mt19937 pick(seed());
    for (int attempt = 0; attempt < 100; attempt++) {
        for (size_t i = n - 6; i < n; i++)
            pattern[i] = letters[pick() % (sizeof letters - 1)];
        if (_mkdir(pattern) == 0)
            return pattern;
        if (errno != EEXIST)
            return nullptr;
    }
    return nullptr;
}

// The mode has no meaning for Windows folders.
inline int mkdir(const char* path, int /*mode*/)
{
    return _mkdir(path);
}
#endif
