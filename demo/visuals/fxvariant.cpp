// Specialised builds of the library program. A software rasteriser runs the whole
// fragment program for every pixel, effects switched off included; the same source built
// with the toggles as constants loses every stage that is off, so each layer costs what
// its own effects cost. The values callers set are kept here and handed to whichever
// build is current, so the choice stays invisible behind progLib.
#include "demo/visuals/fxvariant.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "base/sys.h"
#include "demo/core/options.h"
#include "demo/visuals/shader.h"
#include "wm/gl.h"

namespace {

FxState state;

constexpr int kToggles = 6;
// Two more bits of a build's set, not toggles: brightness/saturation/contrast with
// saturation and contrast at 1, where the stage is a plain scale of the colour; the
// dreams taps' mean read from a texture written beforehand at the picture's resolution
// (fxdreams).
constexpr int kSetBits = kToggles + 2;
constexpr int kVariants = 1 << kSetBits;
// Places in kNames.
constexpr int kBrightness = 9, kSaturation = 10, kContrast = 11, kDreamsWidth = 14, kTex = 16, kDreamsImage = 18;
constexpr int kFirstSampler = 16;
constexpr int kUniforms = 19;
// The steepest colour stage after the dreams effect that still reads the taps' mean
// written beforehand: up to 5 the dream frames stay above 41 dB PSNR against the taps
// per pixel (part 16's opening frames, contrast falling from 201, came to 40.1 dB at 6.4).
constexpr float kDreamsImageGain = 5.0f;
// The uniform interface: the six toggles in their order (bit i of a toggle set), the
// float parameters, then the three samplers.
const char* const kNames[kUniforms] = {
    "toggle_distort_v",
    "toggle_distort_h",
    "toggle_dreams_filter",
    "toggle_gamma",
    "toggle_brsaco",
    "toggle_move",
    "time",
    "amplitude",
    "dreams",
    "brightness",
    "saturation",
    "contrast",
    "move_x",
    "move_y",
    "dreams_width",
    "dreams_height",
    "tex",
    "noise",
    "dreams_image",
};
const char* const kDefines[kSetBits] = {"FX_DISTORT_V", "FX_DISTORT_H", "FX_DREAMS",       "FX_GAMMA",
                                        "FX_BRSACO",    "FX_MOVE",      "FX_BRSACO_PLAIN", "FX_DREAMS_IMAGE"};

constexpr uint32_t V = 1u << 0, H = 1u << 1, D = 1u << 2, G = 1u << 3, B = 1u << 4, M = 1u << 5, P = 1u << 6,
                   S = 1u << 7;
// The toggle sets the parts use (with the effect gate only move remains, a subset); the
// dreams sets also reading the taps' mean written beforehand.
const uint32_t kDemoSets[] = {
    0, B,         B | P,     B | H,     B | H | P,     B | V,         B | V | P,     B | M,
    M, B | M | P, B | D | P, B | V | D, B | V | D | P, B | D | P | S, B | V | D | S, B | V | D | P | S};

struct Value {
    float f;
    int32_t i;
    bool set;
};

struct Build {
    GLhandleARB program;
    bool tried;
    GLint location[kUniforms];
    Value sent[kUniforms];
};

// The specialised builds' state.
struct {
    bool active = false;
    std::string source;     // the library source as read
    size_t versionEnd = 0;  // where the defines go: after a "#version" line, if any
    int32_t libHandle = -1; // what callers hold as progLib
    Build generic{};        // toggles as uniforms: stands in for a set that does not build
    Build variants[kVariants];
    Build dreamsPass{}; // writes the dreams taps' mean per texel (program 0: none)
    bool dreamsImageBuilt = false;
    bool dreamsImageOn = false; // until the toggles are reset, the dreams sets read that
    Value values[kUniforms];
    uint32_t toggles = 0;
} var;

int indexOf(const char* name)
{
    for (int i = 0; i < kUniforms; ++i)
        if (std::strcmp(kNames[i], name) == 0)
            return i;
    return -1;
}

void locate(Build& b)
{
    for (int i = 0; i < kUniforms; ++i) {
        b.location[i] = glGetUniformLocationARB(b.program, kNames[i]);
        b.sent[i] = Value{0.0f, 0, false};
    }
}

GLhandleARB compile(uint32_t set, const char* more = "")
{
    std::string defines = "#define FX_VARIANT 1\n";
    for (int t = 0; t < kSetBits; ++t)
        defines += std::string("#define ") + kDefines[t] + ((set >> t) & 1u ? " 1\n" : " 0\n");
    defines += more;
    const std::string head = var.source.substr(0, var.versionEnd);
    const std::string rest = var.source.substr(var.versionEnd);
    const char* parts[3] = {head.c_str(), defines.c_str(), rest.c_str()};
    std::string message;
    const GLhandleARB program = ShaderBuild(GL_FRAGMENT_SHADER_ARB, parts, 3, &message);
    if (!program)
        SYS_DbgMessage(SYS_DBG_ERROR, "[fx] specialised library program not built: %s\n", message.c_str());
    return program;
}

Build* buildFor(uint32_t set)
{
    Build& b = var.variants[set];
    if (!b.tried) {
        b.tried = true;
        b.program = compile(set);
        if (b.program)
            locate(b);
    }
    return b.program ? &b : &var.generic;
}

// Hands every kept value the build has not seen yet to it; `b` is current.
void sendAll(Build& b)
{
    for (int i = 0; i < kUniforms; ++i) {
        const Value& v = var.values[i];
        Value& s = b.sent[i];
        if (b.location[i] == -1 || !v.set || (s.set && s.f == v.f && s.i == v.i))
            continue;
        if (i >= kToggles && i < kFirstSampler)
            glUniform1fARB(b.location[i], v.f);
        else
            glUniform1iARB(b.location[i], v.i);
        s = v;
    }
}

// The build the values set so far call for.
uint32_t currentSet()
{
    const Value& saturation = var.values[kSaturation];
    const Value& contrast = var.values[kContrast];
    const bool plain =
        (var.toggles & B) && saturation.set && saturation.f == 1.0f && contrast.set && contrast.f == 1.0f;
    return var.toggles | (plain ? P : 0) | (var.dreamsImageOn && (var.toggles & D) ? S : 0);
}

void use(Build& b)
{
    // Asked of GL each time: a caller may have switched programs without telling us.
    if (glGetHandleARB(GL_PROGRAM_OBJECT_ARB) != b.program)
        glUseProgramObjectARB(b.program);
    sendAll(b);
}

void set(const char* name, Value v, bool isFloat)
{
    const int i = indexOf(name);
    if (i < 0) {
        // Not part of the interface: straight to the current build, as GL would take it.
        const GLint location = glGetUniformLocationARB(glGetHandleARB(GL_PROGRAM_OBJECT_ARB), name);
        if (isFloat)
            glUniform1fARB(location, v.f);
        else
            glUniform1iARB(location, v.i);
        return;
    }
    var.values[i] = v;
    if (i < kToggles) {
        // The shader tests a toggle against 0.
        if (v.i != 0)
            var.toggles |= 1u << i;
        else
            var.toggles &= ~(1u << i);
    }
    fxVariantsUse();
}

} // namespace

FxState& fxState(void)
{
    return state;
}

int32_t fxVariantsInit(int32_t program, const char* fileName)
{
    fxVariantsClear();
    if (program == -1 || !demoOptions().fastPath || !glGetObjectParameterivARB || !glGetHandleARB || !glDeleteObjectARB)
        return program;
    const char* name = fileName ? fileName : "";
    const long size = SYS_FileSize(name);
    SYS_File_t* file = SYS_FileOpen(name, SYS_FILE_READ);
    if (!file)
        return program;
    var.source.assign(size > 0 && size < FX_SOURCE_MAX ? static_cast<size_t>(size) : 0, '\0');
    long got = var.source.empty() ? 0 : SYS_FileRead(file, var.source.data(), var.source.size());
    SYS_FileClose(file);
    var.source.resize(got > 0 ? static_cast<size_t>(got) : 0);
    if (var.source.find("FX_VARIANT") == std::string::npos)
        return program; // a source that cannot be specialised keeps the one program
    const size_t version = var.source.find("#version");
    var.versionEnd = 0;
    if (version != std::string::npos) {
        const size_t eol = var.source.find('\n', version);
        var.versionEnd = eol == std::string::npos ? var.source.size() : eol + 1;
    }
    var.generic.program = static_cast<GLhandleARB>(program);
    var.generic.tried = true;
    locate(var.generic);
    for (uint32_t set : kDemoSets)
        if (!(set & S))
            buildFor(set);
    if (!var.variants[0].program) {
        fxVariantsClear();
        return program;
    }
    // The taps' mean written beforehand needs the pass and its builds; a source without
    // them keeps the taps per pixel.
    if (var.source.find("FX_DREAMS_IMAGE") != std::string::npos &&
        var.source.find("FX_DREAMS_PASS") != std::string::npos) {
        var.dreamsPass.program = compile(0, "#define FX_DREAMS_PASS 1\n");
        var.dreamsPass.tried = true;
        if (var.dreamsPass.program)
            locate(var.dreamsPass);
        var.dreamsImageBuilt = var.dreamsPass.program != 0;
        for (uint32_t set : kDemoSets)
            if (set & S)
                var.dreamsImageBuilt = buildFor(set) != &var.generic && var.dreamsImageBuilt;
    }
    var.active = true;
    SYS_DbgMessage(SYS_DBG_INFO, "[fx] %d specialised builds of the library program\n", fxVariantsBuilt());
    var.libHandle = static_cast<int32_t>(var.variants[0].program);
    return var.libHandle;
}

void fxVariantsClear(void)
{
    for (Build& b : var.variants) {
        if (b.program && glDeleteObjectARB)
            glDeleteObjectARB(b.program);
        b = Build{};
    }
    var.generic = Build{};
    if (var.dreamsPass.program && glDeleteObjectARB)
        glDeleteObjectARB(var.dreamsPass.program);
    var.dreamsPass = Build{};
    var.dreamsImageBuilt = var.dreamsImageOn = false;
    for (Value& v : var.values)
        v = Value{0.0f, 0, false};
    var.toggles = 0;
    var.active = false;
    var.libHandle = -1;
    var.source.clear();
}

bool fxVariantsOwn(int32_t program)
{
    return var.active && program == var.libHandle;
}

int32_t fxVariantsGeneric(void)
{
    return var.active ? static_cast<int32_t>(var.generic.program) : -1;
}

void fxVariantsUse(void)
{
    use(*buildFor(currentSet()));
}

void fxVariantsResetToggles(void)
{
    for (int t = 0; t < kToggles; ++t)
        var.values[t] = Value{0.0f, 0, true};
    var.toggles = 0;
    var.dreamsImageOn = false;
    fxVariantsUse();
}

void fxVariantsSetInt(const char* name, int32_t value)
{
    set(name, Value{0.0f, value, true}, false);
}

void fxVariantsSetFloat(const char* name, float value)
{
    set(name, Value{value, 0, true}, true);
}

bool fxVariantsDreamsWanted(int32_t* texUnit)
{
    if (!var.active || !var.dreamsImageBuilt || !(var.toggles & D) || (var.toggles & G))
        return false;
    // The mean at the picture's resolution is a level or two off near edges; a steep
    // colour stage after it (the dream's opening contrast of 201) would turn that into
    // whole bands of changed pixels, so there the taps stay per pixel. Gamma is steep
    // near black.
    if (var.toggles & B) {
        const float gain = std::fabs(var.values[kBrightness].f * var.values[kContrast].f) *
                           std::max(1.0f, std::fabs(var.values[kSaturation].f));
        if (!(gain <= kDreamsImageGain))
            return false;
    }
    *texUnit = var.values[kTex].set ? var.values[kTex].i : 0;
    return true;
}

bool fxVariantsUseDreamsPass(void)
{
    if (!var.active || !var.dreamsImageBuilt)
        return false;
    use(var.dreamsPass);
    return true;
}

void fxVariantsDreamsPassSize(int32_t width, int32_t height)
{
    fxVariantsSetFloat(kNames[kDreamsWidth], static_cast<float>(width));
    fxVariantsSetFloat(kNames[kDreamsWidth + 1], static_cast<float>(height));
}

void fxVariantsDreamsImageOn(int32_t unit)
{
    var.dreamsImageOn = true;
    fxVariantsSetInt(kNames[kDreamsImage], unit);
}

int32_t fxVariantsBuilt(void)
{
    int32_t n = 0;
    for (const Build& b : var.variants)
        n += b.program ? 1 : 0;
    return n;
}

bool fxVariantsKeepZero(bool alphaOnly)
{
    if (!var.active || glGetHandleARB(GL_PROGRAM_OBJECT_ARB) != buildFor(currentSet())->program)
        return false;
    // Gamma and brightness/saturation leave 0 at 0 and never touch alpha; contrast
    // other than 1 lifts black; the distortions, dreams and move sample elsewhere.
    if (var.toggles & ~(G | B))
        return false;
    if (alphaOnly || !(var.toggles & B))
        return true;
    return var.values[kContrast].set && var.values[kContrast].f == 1.0f;
}
