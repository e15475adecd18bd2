/* ddraw.cpp - graphics adapter report: its name and its video memory.
 *
 * Read from GL itself: a hidden probe window with a context gives the renderer string,
 * and GLX_MESA_query_renderer (where the driver offers it) the video memory. Without
 * them the name is "Unknown" and the memory 0; nothing here is fatal.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstring>
#include <string>

#include "base/sys.h"
#include "wm/sdl/sdl-internal.h"
#include "wm/wm_internal.h"

namespace {

// Finds the adapter's name and video memory by asking GL through a short-lived probe context, and
// keeps the answers in variables shared by the functions here. ddInit does all the querying and
// must run first, with SDL video started and wglProcs.getString filled; ddGetDriverName and
// ddCheckVideoMemory only report what it stored. ddDone drops the flags, after which both give
// their fallback answers again.
constexpr unsigned GL_VENDOR_ = 0x1F00, GL_RENDERER_ = 0x1F01;
constexpr int GLX_RENDERER_VIDEO_MEMORY_MESA_ = 0x8187;
constexpr unsigned GL_GPU_MEMORY_INFO_CURRENT_AVAILABLE_VIDMEM_NVX_ = 0x9049;

bool probed = false;      /* a probe context could be made */
bool memoryKnown = false; /* the driver reported its memory */
std::string renderer, vendor;
// Free memory starts at -1 for "not reported", so that a real 0 can still be logged.
int totalMB = 0, freeMB = -1;

typedef const char* (*QueryExtensionsString_t)(Display*, int);
typedef Display* (*GetCurrentDisplay_t)(void);
typedef int (*QueryCurrentRendererInteger_t)(int attribute, unsigned int* value);

// The driver's list has to be asked as well, because a GLX lookup may return an address for a
// function that is not supported. Where SDL does not run on X11 there is no Display to ask, and
// the answer is false.
bool glxHasExtension(SDL_Window* w, const char* name)
{
    SDL_SysWMinfo info;
    // SDL reads this version to know the layout of the structure, so it must be set before the
    // call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(w, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    auto query = reinterpret_cast<QueryExtensionsString_t>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    Display* dpy = info.info.x11.display;
    if (!query || !dpy)
        return false;
    const char* list = query(dpy, DefaultScreen(dpy));
    if (!list)
        return false;
    const size_t len = std::strlen(name);
    // Accepts whole words only: a hit followed by "_" belongs to a longer name, and the search
    // goes on one character later. Testing p == list first keeps p[-1] from reading before the
    // string.
    for (const char* p = std::strstr(list, name); p; p = std::strstr(p + 1, name))
        if ((p == list || p[-1] == ' ') && (p[len] == ' ' || p[len] == '\0'))
            return true;
    return false;
}

} // namespace

int32_t ddInit(void)
{
    // Everything is reset first, so a failed call leaves no results from an earlier one.
    probed = memoryKnown = false;
    renderer.clear();
    vendor.clear();
    totalMB = 0;
    freeMB = -1;
    DD_LOG("lib: GL renderer ...");
    if (!wglProcs.getString || !SDL_WasInit(SDL_INIT_VIDEO)) {
        DD_LOG("...failed.");
        return 1;
    }
    // Creating a context in SDL also makes it current, so the caller's pair is noted here and put
    // back at the end.
    SDL_Window* oldWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext oldContext = SDL_GL_GetCurrentContext();
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext ctx = probe ? SDL_GL_CreateContext(probe) : nullptr;
    // Covers both failures: without a window no context is tried, and a window without a context
    // is destroyed before leaving.
    if (!ctx) {
        if (probe)
            SDL_DestroyWindow(probe);
        DD_LOG("...failed.");
        return 1;
    }
    DD_LOG("...loaded.");
    probed = true;
    const unsigned char* r = wglProcs.getString(GL_RENDERER_);
    const unsigned char* v = wglProcs.getString(GL_VENDOR_);
    // Copied because the driver's string must not be relied on once the probe context is gone.
    if (r)
        renderer = reinterpret_cast<const char*>(r);
    if (v)
        vendor = reinterpret_cast<const char*>(v);

    DD_LOG("lib: GLX_MESA_query_renderer ...");
    auto query =
        reinterpret_cast<QueryCurrentRendererInteger_t>(SDL_GL_GetProcAddress("glXQueryCurrentRendererIntegerMESA"));
    if (glxHasExtension(probe, "GLX_MESA_query_renderer") && query) {
        DD_LOG("...loaded.");
        unsigned int mb = 0;
        // A zero result means the query failed; memoryKnown then stays false and the total is
        // reported as unknown.
        if (query(GLX_RENDERER_VIDEO_MEMORY_MESA_, &mb)) {
            memoryKnown = true;
            totalMB = static_cast<int>(mb);
        }
    } else {
        DD_LOG("...failed");
        DD_LOG("glXQueryCurrentRendererIntegerMESA function not found.");
    }
    const char* ext = reinterpret_cast<const char*>(wglProcs.getString(0x1F03));
    if (ext && std::strstr(ext, "GL_NVX_gpu_memory_info") && wglProcs.getIntegerv) {
        int kb = 0;
        wglProcs.getIntegerv(GL_GPU_MEMORY_INFO_CURRENT_AVAILABLE_VIDMEM_NVX_, &kb);
        // The driver gives kilobytes: 2097152 becomes 2048 MB.
        freeMB = kb >> 10;
    }

    SDL_GL_DeleteContext(ctx);
    SDL_DestroyWindow(probe);
    // Restored only if both existed; otherwise nothing is left current.
    if (oldWindow && oldContext)
        SDL_GL_MakeCurrent(oldWindow, oldContext);
    return 0;
}

int32_t ddDone(void)
{
    DD_LOG("%s: %d", "probe", probed ? 1 : 0);
    // The strings keep their contents, but with probed false ddGetDriverName no longer uses them.
    probed = memoryKnown = false;
    return 0;
}

// Both paths return a SYS_StrDup copy, so the caller can treat the result the same way in either
// case.
char* ddGetDriverName(void)
{
    if (!probed || renderer.empty())
        return SYS_StrDup("Unknown");
    DD_LOG("GL adapters: %d", 1);
    DD_LOG(" - %d: %s (%s)", 0, renderer.c_str(), vendor.c_str());
    return SYS_StrDup(renderer.c_str());
}

int32_t ddCheckVideoMemory(void)
{
    if (!memoryKnown) {
        // Logs 0 when the probe worked but gave no memory figure, and -1 when there was no probe.
        DD_LOG("Could not get caps (%d)", probed ? 0 : -1);
        return 0;
    }
    DD_LOG("Total video memory: %d MB", totalMB);
    if (freeMB >= 0)
        DD_LOG("Free video memory: %d MB", freeMB);
    return totalMB;
}
