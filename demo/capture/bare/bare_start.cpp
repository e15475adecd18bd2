// ombrel_bare: the bench's start-up reference. What any program showing these assets
// must do: start, open an SDL window with a GL context, present one frame, read and
// decode the assets. It prints its age at the end, measured as the demo measures its own.
// Usage: ombrel_bare PACK WIDTH HEIGHT [t:NAME | i:NAME]...  (t: read, i: read and decode)
#include <SDL.h>
#include <SDL_opengl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/sys.h"
#include "demo/capture/bare/read_assets.h"
#include "texture/tx.h"

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: ombrel_bare PACK WIDTH HEIGHT [t:NAME | i:NAME]...\n");
        return 2;
    }
    const int width = std::atoi(argv[2]), height = std::atoi(argv[3]);
    if (width <= 0 || height <= 0 || SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "ombrel_bare: no window: %s\n", width > 0 && height > 0 ? SDL_GetError() : "bad size");
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_BORDERLESS);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "ombrel_bare: no GL context: %s\n", SDL_GetError());
        return 1;
    }
    // GL through SDL's loader, as the demo takes it by name.
    using ClearColor = void (*)(GLfloat, GLfloat, GLfloat, GLfloat);
    using Clear = void (*)(GLbitfield);
    using Finish = void (*)(void);
    const auto clearColor = reinterpret_cast<ClearColor>(SDL_GL_GetProcAddress("glClearColor"));
    const auto clear = reinterpret_cast<Clear>(SDL_GL_GetProcAddress("glClear"));
    const auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"));
    if (!clearColor || !clear || !finish) {
        std::fprintf(stderr, "ombrel_bare: no GL entry points\n");
        return 1;
    }
    clearColor(0, 0, 0, 0);
    clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    finish();

    txInit(nullptr);
    txSetParam(TX_PARAM_ORDER, TX_TYPE_RGB);
    if (SYS_FilePackOpen(argv[1]) != 0) {
        std::fprintf(stderr, "ombrel_bare: cannot open %s\n", argv[1]);
        return 1;
    }
    std::vector<std::string> texts, images;
    for (int i = 4; i < argc; i++)
        (std::strncmp(argv[i], "i:", 2) == 0 ? images : texts).push_back(argv[i] + 2);
    const int missing = BenchReadAssets(texts, images);
    const double age = SYS_ProcessAgeMs();
    std::printf("bare start: %.1f ms, %d assets, %d missing\n", age, argc - 4, missing);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return missing ? 1 : 0;
}
