// plugin_sky.cpp - a small plug-in module for the module loader's tests: it keeps the
// lookup its dllInit receives and uses it to reach base-library operations.
#include <cstring>

extern "C" {

typedef void* (*Lookup)(const char* name);

static int initCalls = 0;
static Lookup lookup = nullptr;

__attribute__((visibility("default"))) void dllInit(Lookup l)
{
    initCalls++;
    lookup = l;
}

__attribute__((visibility("default"))) int skyInitCalls(void)
{
    return initCalls;
}

// 1 when the lookup reaches the real error operations and refuses an unknown name.
__attribute__((visibility("default"))) int skyCheckLookup(void)
{
    if (!lookup)
        return 0;
    auto set = reinterpret_cast<void (*)(int)>(lookup("errSetLastError"));
    auto get = reinterpret_cast<int (*)(void)>(lookup("errGetLastError"));
    if (!set || !get)
        return 0;
    if (lookup("noSuchOperation") != nullptr)
        return 0;
    set(4242);
    int first = get();
    int second = get();
    return first == 4242 && second == 0 ? 1 : 0;
}

// Duplicates a text through the base library's tracked memory and releases it again.
__attribute__((visibility("default"))) int skyCheckMemory(void)
{
    auto dup = reinterpret_cast<char* (*)(const char*, const char*, int)>(lookup("_SYS_StrDup"));
    auto release = reinterpret_cast<void (*)(void**, const char*, int)>(lookup("_SYS_MemFree"));
    if (!dup || !release)
        return 0;
    char* s = dup("sky", "plugin_sky.cpp", __LINE__);
    int ok = s && std::strcmp(s, "sky") == 0;
    release(reinterpret_cast<void**>(&s), "plugin_sky.cpp", __LINE__);
    return ok && s == nullptr;
}
}
