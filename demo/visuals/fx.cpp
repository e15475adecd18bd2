// Post-processing shader programs: GLSL programs built from the data pack through the
// ARB shader-object entry points, the library program's effect toggles and parameters,
// and the loader of textures kept outside the texture manager.
#include "demo/visuals/fx.h"
#include "demo/core/trace.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/sys.h"
#include "demo/core/exit.h"
#include "demo/core/loading.h"
#include "demo/visuals/fxdreams.h"
#include "demo/visuals/fxvariant.h"
#include "demo/visuals/shader.h"
#include "texture/tx.h"
#include "texture/txm.h"
#include "wm/gl.h"

namespace {

// Scratch space reused for every compile.
char sourceBuffer[FX_SOURCE_MAX];

// Renderers that report exactly this texture size limit cannot run the heavy effects.
bool effectsGated(void)
{
    // The match is exact: a limit of 512 or 2048 still runs the effects.
    return maxTextureSize == 1024;
}

// Everything the programs and their setters call: without one of them no program is
// built, so nothing later reaches a missing entry point.
bool shaderEntryPoints(void)
{
    return ShaderSupported() && glUseProgramObjectARB && glGetUniformLocationARB && glUniform1fARB && glUniform1iARB &&
           glActiveTextureARB;
}

} // namespace

// Reads the whole file into the one shared sourceBuffer, ends it with a zero and compiles from
// there, so two compiles must not overlap. The three ways of failing, file, entry points and
// compiler, each log their own message and end in the same -1.
int32_t fxCompileShader(const char* fileName, uint32_t shaderType)
{
    const char* name = fileName ? fileName : "";
    SYS_File_t* file = SYS_FileOpen(name, SYS_FILE_READ);
    if (!file) {
        SYS_LOG(SYS_DBG_ERROR, "[fx]", "file not found: %s\n", name);
        return -1;
    }
    const long size = SYS_FileSize(name);
    if (size < 0 || size >= FX_SOURCE_MAX) {
        // The source and its terminating zero must fit the buffer: refused like a shader
        // that does not compile.
        SYS_FileClose(file);
        SYS_LOG(SYS_DBG_ERROR, "[fx]",
                "unable to compile shader: %s, error message: source of %ld bytes is too large\n", name, size);
        return -1;
    }
    // An empty file skips the read and goes on to the compiler as an empty string.
    long got = size > 0 ? SYS_FileRead(file, sourceBuffer, static_cast<size_t>(size)) : 0;
    SYS_FileClose(file);
    // A failed read would otherwise index sourceBuffer with a negative number below; it is treated
    // as an empty source.
    if (got < 0)
        got = 0;
    if (got > size)
        got = size;
    sourceBuffer[got] = 0;

    // fxBuildProgram has already asked this; the check here covers direct callers. Coming after
    // the read, it lets a missing file be reported as such even without shader support.
    if (!shaderEntryPoints()) {
        SYS_LOG(SYS_DBG_ERROR, "[fx]", "unable to compile shader: %s, error message: no shader support\n", name);
        return -1;
    }
    const char* text = sourceBuffer;
    std::string message;
    const uint32_t shader = ShaderCompile(shaderType, &text, 1, &message);
    // ShaderCompile signals failure with 0, while callers here test for -1.
    if (!shader) {
        SYS_LOG(SYS_DBG_ERROR, "[fx]", "unable to compile shader: %s, error message: %s\n", name, message.c_str());
        return -1;
    }
    return static_cast<int32_t>(shader);
}

int32_t fxBuildProgram(const char* fragmentFile, const char* vertexFile)
{
    if (!shaderEntryPoints()) {
        SYS_LOG(SYS_DBG_ERROR, "[fx]", " - unable to link shader program.no shader support\n");
        return -1;
    }
    uint32_t shaders[2];
    int count = 0;
    const struct {
        const char* file;
        uint32_t type;
    } stages[2] = {{fragmentFile, GL_FRAGMENT_SHADER_ARB}, {vertexFile, GL_VERTEX_SHADER_ARB}};
    for (const auto& stage : stages) {
        if (!stage.file || !stage.file[0])
            continue;
        const int32_t shader = fxCompileShader(stage.file, stage.type);
        if (shader == -1) {
            // Only the stages compiled before the failing one are dropped: if the vertex file
            // fails after a fragment shader, count is 1 and that shader goes; if the fragment file
            // fails, count is 0 and nothing does.
            for (int i = 0; i < count; ++i)
                ShaderDrop(shaders[i]);
            return -1;
        }
        shaders[count++] = static_cast<uint32_t>(shader);
    }
    std::string message;
    const uint32_t program = ShaderLink(shaders, count, &message);
    if (!program) {
        SYS_LOG(SYS_DBG_ERROR, "[fx]", " - unable to link shader program.%s\n", message.c_str());
        return -1;
    }
    return static_cast<int32_t>(program);
}

void fxLoadShaders(void)
{
    fxState().progHDistort = fxBuildProgram("Shaders/horizontal_distort.fs", nullptr);
    LoadingStep();
    fxState().progVDistort = fxBuildProgram("Shaders/vertical_distort.fs", nullptr);
    LoadingStep();
    // The plain program is built first and handed to fxVariantsInit, which returns either that
    // same handle, -1 included, or the handle of the build with all toggles off. In the second
    // case progLib stands for the whole family of builds, so it should be used through the setters
    // here and not given to GL directly.
    fxState().progLib = fxVariantsInit(fxBuildProgram("Shaders/shaders_lib.fs", nullptr), "Shaders/shaders_lib.fs");
    LoadingStep();
    // Only the library program is required: a distortion program that fails stays -1 and loading
    // goes on.
    if (fxState().progLib == -1) {
        std::printf("shader_lib: %d\n", fxState().progLib);
        DemoExit(1);
    }
}

void fxUseProgram(int32_t program)
{
    // For the specialised library, the program made current is the build matching the toggles set
    // so far, which need not be the handle passed in.
    if (fxVariantsOwn(program))
        return fxVariantsUse();
    glUseProgramObjectARB(static_cast<GLhandleARB>(program));
}

void fxStopProgram(void)
{
    glUseProgramObjectARB(0);
}

void fxSetFloat(int32_t program, const char* name, float value)
{
    // The specialised path keeps the value and makes the right build current itself. The path
    // below it writes to whichever program is current, so `program` must already be in use there.
    if (fxVariantsOwn(program))
        return fxVariantsSetFloat(name, value);
    // A name the linked program lacks gives location -1, which GL silently ignores.
    const GLint location = glGetUniformLocationARB(static_cast<GLhandleARB>(program), name);
    glUniform1fARB(location, value);
}

void fxSetInt(int32_t program, const char* name, int32_t value)
{
    if (fxVariantsOwn(program))
        return fxVariantsSetInt(name, value);
    const GLint location = glGetUniformLocationARB(static_cast<GLhandleARB>(program), name);
    glUniform1iARB(location, value);
}

void fxSetSampler(int32_t program, const char* name, int32_t unit, uint32_t texture)
{
    const bool variants = fxVariantsOwn(program);
    const GLint location = variants ? -1 : glGetUniformLocationARB(static_cast<GLhandleARB>(program), name);
    // The texture is bound before the sampler value is handed over, and the unit stays active on
    // both paths.
    glActiveTextureARB(GL_TEXTURE0_ARB + unit);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    if (variants)
        return fxVariantsSetInt(name, unit);
    glUniform1iARB(location, unit);
}

void fxDisableUnit(int32_t unit)
{
    // This unit also stays active, so a later bind lands on it until another is chosen.
    glActiveTextureARB(GL_TEXTURE0_ARB + unit);
    glDisable(GL_TEXTURE_2D);
}

void fxResetToggles(void)
{
    const DemoTraced traced("fxResetToggles", nullptr);
    // Takes the dreams means off their unit before the toggles that had them read are cleared.
    fxDreamsRelease();
    // Only toggles are cleared; kept parameters such as "time" survive to the next effect.
    if (fxVariantsOwn(fxState().progLib))
        return fxVariantsResetToggles();
    // The uniform calls below act on the current program, so it has to be selected first.
    fxUseProgram(fxState().progLib);
    fxSetInt(fxState().progLib, "toggle_distort_v", 0);
    fxSetInt(fxState().progLib, "toggle_distort_h", 0);
    fxSetInt(fxState().progLib, "toggle_dreams_filter", 0);
    fxSetInt(fxState().progLib, "toggle_gamma", 0);
    fxSetInt(fxState().progLib, "toggle_brsaco", 0);
    fxSetInt(fxState().progLib, "toggle_move", 0);
}

namespace {
// Both distortions: their toggle, then phase, strength, picture on unit 0, noise on unit 1.
void distort(const char* toggle, uint32_t image, uint32_t noise, float time, float amplitude)
{
    if (effectsGated())
        return;
    // Both distortions share these uniforms. With vertical set at amplitude 0.1 and then
    // horizontal at 0.3, both run at 0.3. The noise sampler comes last, so unit 1 is left active.
    fxSetInt(fxState().progLib, toggle, 1);
    fxSetFloat(fxState().progLib, "time", time);
    fxSetFloat(fxState().progLib, "amplitude", amplitude);
    fxSetSampler(fxState().progLib, "tex", 0, image);
    fxSetSampler(fxState().progLib, "noise", 1, noise);
}
} // namespace

void fxDistortV(uint32_t image, uint32_t noise, float time, float amplitude)
{
    const DemoTraced traced("fxDistortV", nullptr, image, noise, time, amplitude);
    distort("toggle_distort_v", image, noise, time, amplitude);
}

void fxDistortH(uint32_t image, uint32_t noise, float time, float amplitude)
{
    const DemoTraced traced("fxDistortH", nullptr, image, noise, time, amplitude);
    distort("toggle_distort_h", image, noise, time, amplitude);
}

void fxDreams(float strength)
{
    const DemoTraced traced("fxDreams", nullptr, strength);
    if (effectsGated())
        return;
    fxSetInt(fxState().progLib, "toggle_dreams_filter", 1);
    fxSetFloat(fxState().progLib, "dreams", strength);
}

void fxBrSaCo(float brightness, float saturation, float contrast)
{
    const DemoTraced traced("fxBrSaCo", nullptr, brightness, saturation, contrast);
    if (effectsGated())
        return;
    // With specialised builds each call may switch program, and the last one settles it:
    // brightness 0.5 with saturation and contrast 1 ends, with no other toggle on, in set 16 + 64
    // = 80, the plain colour scale.
    fxSetInt(fxState().progLib, "toggle_brsaco", 1);
    fxSetFloat(fxState().progLib, "brightness", brightness);
    fxSetFloat(fxState().progLib, "saturation", saturation);
    fxSetFloat(fxState().progLib, "contrast", contrast);
}

void fxMove(float x, float y)
{
    const DemoTraced traced("fxMove", nullptr, x, y);
    fxSetInt(fxState().progLib, "toggle_move", 1);
    fxSetFloat(fxState().progLib, "move_x", x);
    fxSetFloat(fxState().progLib, "move_y", y);
}

void fxEndFrame(void)
{
    const DemoTraced traced("fxEndFrame", nullptr);
    fxResetToggles();
    // Undoes any fxDisableUnit of the frame on these units.
    for (int unit = 1; unit <= 15; ++unit) {
        glActiveTextureARB(GL_TEXTURE0_ARB + unit);
        glEnable(GL_TEXTURE_2D);
    }
    // The loop leaves unit 15 active; without this, later texture binds would go there instead of
    // unit 0.
    glActiveTextureARB(GL_TEXTURE0_ARB);
    glEnable(GL_TEXTURE_2D);
}

uint32_t fxLoadTexture(const char* fileName)
{
    const char* name = fileName ? fileName : "";
    GLuint texture = 0;
    glGenTextures(1, &texture);
    // The upload below is given no texture name, so the new texture must be bound first. It stays
    // bound on the active unit after the return.
    glBindTexture(GL_TEXTURE_2D, texture);
    // GL's default minifying filter expects mipmaps; linear lets a texture with a single level be
    // sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    txBitmap* bitmap = txLoad(name);
    if (!bitmap) {
        // The empty texture is still a valid name: drawing with it shows nothing harmful.
        SYS_LOG(SYS_DBG_ERROR, "[fx]", "Texture %s not found\n", name);
        return texture;
    }
    txmUpload(bitmap, true);
    txFree(&bitmap);
    return texture;
}
