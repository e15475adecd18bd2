/* wm_gl_probe.cpp - helper of wm_gl_test: starts GL on the display with the environment
 * it was given (driver overrides are read once per process, at the first context), runs
 * the extension check and prints "name 0|1" for each of a fixed set of entry points and
 * flags: 1 when the entry point is set or the flag is true. Exit code 0 when it got that
 * far, 2 when GL could not be started. */
#include <cstdio>

#include "base/sys.h"
#include "wm/gl.h"
#include "wm/wm.h"

#define PROBE(name) \
    { \
#name, reinterpret_cast < void*>(name) != nullptr \
    }

int main(int argc, char** argv)
{
    SYS_BaseInit(nullptr, argc, argv, nullptr);
    glModuleInit();
    gluModuleInit();
    if (wmInit() != 0)
        return 2;
    wm_window_t* w = wmNewWindow(0, 0, 64, 64);
    if (!w || wmShowWindow(w) != 0 || wmMakeCurrent(w) != 1)
        return 2;
    if (glInitExt() != 0)
        return 2;
    const struct {
        const char* name;
        bool set;
    } probes[] = {
        PROBE(glActiveTextureARB),
        PROBE(glCreateShaderObjectARB),
        PROBE(glUseProgramObjectARB),
        PROBE(glCompressedTexImage2DARB),
        PROBE(glGenFragmentShadersATI),
        PROBE(glPrimitiveRestartNV),
        PROBE(glBlendColor),
        PROBE(glWindowPos2i),
        PROBE(glGenBuffers),
        PROBE(glCreateShader),
        {"extMultitexture", extMultitexture},
        {"extTextureCompression", extTextureCompression},
        {"dxt1Supported", dxt1Supported},
        {"dxt5Supported", dxt5Supported},
    };
    for (const auto& p : probes)
        std::printf("%s %d\n", p.name, p.set ? 1 : 0);
    std::fflush(stdout);
    return 0;
}
