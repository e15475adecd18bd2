/* posix/dl.cpp - dynamic libraries over dlopen/dlsym; the framework's Windows library
 * names map to this system's files.
 */
#include "base/platform-internal.h"

#include <dlfcn.h>
#include <strings.h>

#include <cerrno>
#include <cstring>

const char* sysPlatDlSystemName(const char* name)
{
    static const struct {
        const char* asked;
        const char* file;
    } names[] = {
        {"OpenGL32.dll", "libGL.so.1"},
        {"glu32.dll", "libGLU.so.1"},
    };
    for (const auto& n : names)
        if (strcasecmp(name, n.asked) == 0)
            return n.file;
    return name;
}

void* sysPlatDlOpen(const char* file, bool* notFound, int* sysError)
{
    errno = 0;
    void* handle = ::dlopen(file, RTLD_NOW);
    *sysError = errno;
    /* read even on success: a stale message must not stick to the next failure */
    const char* why = ::dlerror();
    *notFound = !handle && why && std::strstr(why, "No such file or directory") != nullptr;
    return handle;
}

void* sysPlatDlSym(void* library, const char* symbol, int* sysError)
{
    ::dlerror();
    errno = 0;
    void* address = ::dlsym(library, symbol);
    *sysError = errno;
    return address;
}

int sysPlatDlClose(void* library)
{
    return ::dlclose(library) == 0 ? 0 : -1;
}
