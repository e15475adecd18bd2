/* wm_gl_test.cpp - GL and GLU modules, the extension check against the real renderer,
 * the adapter report, screen power and display modes on the virtual screen (on Windows
 * through Wine's WGL, DirectX and display settings on it). */
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "wm_test_env.h"
#ifdef _WIN32
#include <d3d9.h>

#include "wm/wm_internal.h"
#endif

namespace {

class GlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        wmtest::startGraphics("wm_gl_test");
        ASSERT_NE(wmtest::mainWindow(), nullptr);
        ASSERT_EQ(wmMakeCurrent(wmtest::mainWindow()), 1);
    }
};

std::string realExtensions()
{
    const GLubyte* s = glGetString(GL_EXTENSIONS);
    return s ? reinterpret_cast<const char*>(s) : "";
}

TEST_F(GlTest, ModulesFillTheirVariablesByName)
{
    EXPECT_NE(glLibHandle, nullptr);
    EXPECT_NE(gluLibHandle, nullptr);
#ifdef _WIN32
    /* The system's library exports GL 1.1 and the WGL procedures, and nothing newer:
     * the newer core comes through the context's lookup. */
    EXPECT_NE(wglCopyContext, nullptr);
    EXPECT_NE(wglCreateLayerContext, nullptr);
    ASSERT_EQ(glInitExt(), 0);
#else
    EXPECT_EQ(wglCopyContext, nullptr);
    EXPECT_EQ(wglCreateLayerContext, nullptr);
#endif
    /* GL 1.1, 1.2-1.4, GLU and the WGL names. */
    EXPECT_NE(reinterpret_cast<void*>(glBegin), nullptr);
    EXPECT_NE(reinterpret_cast<void*>(glViewport), nullptr);
    EXPECT_NE(reinterpret_cast<void*>(glTexImage3D), nullptr);
    EXPECT_NE(reinterpret_cast<void*>(glWindowPos3sv), nullptr);
    EXPECT_NE(reinterpret_cast<void*>(gluOrtho2D), nullptr);
    EXPECT_NE(reinterpret_cast<void*>(gluBuild2DMipmaps), nullptr);
    EXPECT_NE(reinterpret_cast<void*>(gluGetString), nullptr);
    EXPECT_NE(wglGetProcAddress, nullptr);
    EXPECT_NE(wglMakeCurrent, nullptr);
    /* The program's own calls go through those variables, onto the real driver. */
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    ASSERT_NE(version, nullptr);
    EXPECT_GT(std::strlen(version), 0u);
    const char* gluVersion = reinterpret_cast<const char*>(gluGetString(GLU_VERSION));
    ASSERT_NE(gluVersion, nullptr);
}

TEST_F(GlTest, FrameworkTableIsLoaded)
{
    EXPECT_EQ(gl_stubCount(), 1191);
    EXPECT_NE(gl_stubLookup("glBegin"), nullptr);
    EXPECT_NE(gl_stubLookup("glAccum"), nullptr);
    EXPECT_EQ(gl_stubLookup("noSuchEntryPoint"), nullptr);
    EXPECT_TRUE(wmtest::logHasLineEnding("[gl_stub]  ! load GL module."));
}

TEST_F(GlTest, ExtensionCheckMatchesTheRenderer)
{
    ASSERT_EQ(glInitExt(), 0);
    const std::string ext = realExtensions();
    auto has = [&](const char* n) { return ext.find(n) != std::string::npos; };
    struct Case {
        const char* name;
        bool flag;
    };
    const Case cases[] = {
        {"GL_EXT_compiled_vertex_array", extCompiledVertexArray},
        {"GL_EXT_texture_cube_map", extTextureCubeMap},
        {"GL_ARB_multitexture", extMultitexture},
        {"GL_ARB_texture_env_combine", extTexEnvCombine},
        {"GL_ARB_texture_env_dot3", extTexEnvDot3},
        {"GL_EXT_texture_filter_anisotropic", extAnisotropic},
        {"GL_ARB_multisample", extMultisample},
        {"GL_EXT_texture_compression_s3tc", extTextureCompression}, /* the later name decides */
        {"GL_ARB_fragment_shader", extFragmentShader},
        {"GL_ARB_vertex_shader", extVertexShader},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.flag, has(c.name)) << c.name;
        const std::string line =
            std::string("[gl] - ") + c.name + " : " + (has(c.name) ? "available" : "not available");
        EXPECT_TRUE(wmtest::logHasLineEnding(line)) << line;
    }
    EXPECT_TRUE(wmtest::logHasLineEnding("[gl] --- check extensions:"));

    const std::string renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    EXPECT_TRUE(wmtest::logHasLineEnding("[gl] - renderer: " + renderer));
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    EXPECT_EQ(maxTextureSize, size); /* no override for this renderer */
    EXPECT_TRUE(wmtest::logHasLineEnding("[gl] - Maximum texture size : " + std::to_string(size)));

    /* DXT flags against the formats the driver lists. */
    GLint n = 0;
    glGetIntegerv(GL_NUM_COMPRESSED_TEXTURE_FORMATS, &n);
    std::vector<GLint> formats(static_cast<size_t>(n) + 1);
    glGetIntegerv(GL_COMPRESSED_TEXTURE_FORMATS, formats.data());
    std::set<GLint> listed(formats.begin(), formats.begin() + n);
    if (extTextureCompression) {
        EXPECT_EQ(dxt1Supported, listed.count(GL_COMPRESSED_RGB_S3TC_DXT1_EXT) == 1);
        EXPECT_EQ(dxt3Supported, listed.count(GL_COMPRESSED_RGBA_S3TC_DXT3_EXT) == 1);
        EXPECT_EQ(dxt5Supported, listed.count(GL_COMPRESSED_RGBA_S3TC_DXT5_EXT) == 1);
        std::string line = "[gl]   - supported DXTC modes (" + std::to_string(n) + "):";
        for (GLint f : formats) {
            if (&f == &formats[static_cast<size_t>(n)])
                break;
            if (f == GL_COMPRESSED_RGB_S3TC_DXT1_EXT)
                line += " DXT1";
            if (f == GL_COMPRESSED_RGBA_S3TC_DXT3_EXT)
                line += " DXT3";
            if (f == GL_COMPRESSED_RGBA_S3TC_DXT5_EXT)
                line += " DXT5";
        }
        EXPECT_TRUE(wmtest::logHasLineEnding(line)) << line;
    } else {
        EXPECT_TRUE(wmtest::logHasLineEnding("[gl] DXTC : not available."));
    }

    /* Extension entry points through the context's lookup; swap control is SDL's on
     * Linux, the driver's extension on Windows. */
    EXPECT_NE(reinterpret_cast<void*>(glCreateShaderObjectARB), nullptr);
    EXPECT_NE(reinterpret_cast<void*>(glCompressedTexImage2DARB), nullptr);
    EXPECT_NE(reinterpret_cast<void*>(glActiveTextureARB), nullptr);
    EXPECT_NE(reinterpret_cast<void*>(glGenBuffersARB), nullptr);
    ASSERT_NE(wglSwapIntervalEXT, nullptr);
    ASSERT_NE(wglGetSwapIntervalEXT, nullptr);
    if (wglSwapIntervalEXT(1)) {
        EXPECT_EQ(wglGetSwapIntervalEXT(), 1);
    }
    wglSwapIntervalEXT(0);
}

/* Whole names of the extension string (a plain substring would take a prefix). */
bool listed(const std::string& ext, const std::string& name)
{
    std::istringstream in(ext);
    std::string w;
    while (in >> w)
        if (w == name)
            return true;
    return false;
}

int contextVersion()
{
    int major = 0, minor = 0;
    std::sscanf(reinterpret_cast<const char*>(glGetString(GL_VERSION)), "%d.%d", &major, &minor);
    return major * 100 + minor;
}

/* The context's lookup hands out a callable stub for any name; an entry point must be set
 * exactly when its extension is listed or its core version reached. */
TEST_F(GlTest, EntryPointsOnlyForWhatTheContextProvides)
{
    ASSERT_EQ(glInitExt(), 0);
    const std::string ext = realExtensions();
    struct Case {
        const char* name;
        void* proc;
        const char* extension; /* or null for core */
        int version;           /* core version as major * 100 + minor */
    };
    const Case cases[] = {
        {"glGenFencesNV", reinterpret_cast<void*>(glGenFencesNV), "GL_NV_fence", 0},
        {"glCombinerParameterfNV", reinterpret_cast<void*>(glCombinerParameterfNV), "GL_NV_register_combiners", 0},
        {"glPrimitiveRestartNV", reinterpret_cast<void*>(glPrimitiveRestartNV), "GL_NV_primitive_restart", 0},
        {"glNewObjectBufferATI", reinterpret_cast<void*>(glNewObjectBufferATI), "GL_ATI_vertex_array_object", 0},
        {"glElementPointerATI", reinterpret_cast<void*>(glElementPointerATI), "GL_ATI_element_array", 0},
        {"glGenFragmentShadersATI", reinterpret_cast<void*>(glGenFragmentShadersATI), "GL_ATI_fragment_shader", 0},
        {"glFrameZoomSGIX", reinterpret_cast<void*>(glFrameZoomSGIX), "GL_SGIX_framezoom", 0},
        {"glFlushRasterSGIX", reinterpret_cast<void*>(glFlushRasterSGIX), "GL_SGIX_flush_raster", 0},
        {"glTagSampleBufferSGIX", reinterpret_cast<void*>(glTagSampleBufferSGIX), "GL_SGIX_tag_sample_buffer", 0},
        {"glActiveTextureARB", reinterpret_cast<void*>(glActiveTextureARB), "GL_ARB_multitexture", 0},
        {"glCreateShaderObjectARB", reinterpret_cast<void*>(glCreateShaderObjectARB), "GL_ARB_shader_objects", 0},
        {"glCompressedTexImage2DARB", reinterpret_cast<void*>(glCompressedTexImage2DARB), "GL_ARB_texture_compression",
         0},
        {"glGenBuffersARB", reinterpret_cast<void*>(glGenBuffersARB), "GL_ARB_vertex_buffer_object", 0},
        /* shared with GL_ARB_fragment_program, under which the header declares it */
        {"glProgramStringARB", reinterpret_cast<void*>(glProgramStringARB), "GL_ARB_vertex_program", 0},
        {"glBlendColor", reinterpret_cast<void*>(glBlendColor), nullptr, 104},
        {"glGenBuffers", reinterpret_cast<void*>(glGenBuffers), nullptr, 105},
        {"glCreateShader", reinterpret_cast<void*>(glCreateShader), nullptr, 200},
    };
    const int version = contextVersion();
    for (const Case& c : cases) {
        const bool there = c.extension ? listed(ext, c.extension) : version >= c.version;
        EXPECT_EQ(c.proc != nullptr, there) << c.name;
    }
}

/* Driver overrides (read once per process) and the layer's own switch, each in a fresh
 * process: what the override takes away reads null, the rest stays. */
std::map<std::string, bool> readProbe(FILE* p)
{
    std::map<std::string, bool> out;
    char name[128];
    int set = 0;
    while (std::fscanf(p, "%127s %d", name, &set) == 2)
        out[name] = set != 0;
    return out;
}

#ifdef _WIN32
/* The environment NAME='value' given to the probe beside this program. */
std::map<std::string, bool> probeWith(const std::string& env)
{
    const size_t eq = env.find('=');
    const std::string name = env.substr(0, eq);
    std::string value = env.substr(eq + 1);
    if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'')
        value = value.substr(1, value.size() - 2);
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string probe = self;
    probe = probe.substr(0, probe.find_last_of("\\/") + 1) + "wm_gl_probe.exe";
    _putenv_s(name.c_str(), value.c_str());
    FILE* p = _popen(("\"" + probe + "\" 2>NUL").c_str(), "r");
    _putenv_s(name.c_str(), "");
    if (!p)
        return {};
    std::map<std::string, bool> out = readProbe(p);
    _pclose(p);
    return out;
}
#else
std::map<std::string, bool> probeWith(const std::string& env)
{
    const std::string cmd = env + " ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" '" WM_GL_PROBE "' 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p)
        return {};
    std::map<std::string, bool> out = readProbe(p);
    pclose(p);
    return out;
}
#endif

TEST(GlOverrides, SwitchedOffExtensionsLeaveTheirEntryPointsNull)
{
    struct Case {
        const char* env;
        std::vector<std::pair<const char*, bool>> expect;
    };
    const Case cases[] = {
        {"MESA_EXTENSION_OVERRIDE='-GL_ATI_fragment_shader -GL_NV_primitive_restart -GL_EXT_texture_compression_s3tc'",
         {{"glGenFragmentShadersATI", false},
          {"glPrimitiveRestartNV", false},
          {"extTextureCompression", false},
          {"dxt1Supported", false},
          {"dxt5Supported", false},
          {"glCompressedTexImage2DARB", true},
          {"glCreateShaderObjectARB", true},
          {"glActiveTextureARB", true}}},
        {"MESA_GL_VERSION_OVERRIDE=1.4",
         {{"glBlendColor", true}, {"glWindowPos2i", true}, {"glGenBuffers", false}, {"glCreateShader", false}}},
        {"TVL_GL_HIDE_EXTENSIONS='GL_ARB_shader_objects, GL_ARB_multitexture'",
         {{"glCreateShaderObjectARB", false},
          {"glUseProgramObjectARB", false},
          {"glActiveTextureARB", false},
          {"extMultitexture", false},
          {"glCreateShader", true},
          {"glCompressedTexImage2DARB", true},
          {"dxt1Supported", true}}},
    };
    for (const Case& c : cases) {
#ifdef _WIN32
        /* Mesa runs on Wine's Linux side, whose environment a Windows program does not
         * set: its overrides are tried on Linux; the layer's own switch here too. */
        if (std::strncmp(c.env, "MESA_", 5) == 0)
            continue;
#endif
        const std::map<std::string, bool> got = probeWith(c.env);
        ASSERT_FALSE(got.empty()) << c.env << ": the probe did not start GL";
        for (const auto& [name, set] : c.expect) {
            ASSERT_EQ(got.count(name), 1u) << name;
            EXPECT_EQ(got.at(name), set) << c.env << ": " << name;
        }
    }
}

TEST_F(GlTest, StartUpLogLines)
{
    const char* lines[] = {
        "]  - initialize WGL subsystem...",
        "]  ...done.",
        "]  - initialize DirectX subsystem...",
        "]loading OpenGL32.dll ...",
        "]... loaded.",
        "]ScreenSaver: 1 (1)",
        "]DPMS: 1 (1)",
        "]ScreenSaver & DPMS disabled.",
    };
    for (const char* l : lines)
        EXPECT_TRUE(wmtest::logHasLineEnding(l)) << l;
    EXPECT_TRUE(wmtest::logHas("[wm][wm.cpp:"));
    EXPECT_TRUE(wmtest::logHas("[wm][gl][wgl.cpp:"));
    EXPECT_TRUE(wmtest::logHas("[wm][dpms][dpms.cpp:"));
#ifdef _WIN32
    for (const char* l : {"]lib: d3d9.dll ...", "]lib: DDraw.dll ...", "]...loaded."})
        EXPECT_TRUE(wmtest::logHasLineEnding(l)) << l;
    EXPECT_TRUE(wmtest::logHas("[wm][ddraw][ddraw.cpp:"));
#endif
    const std::string size = "]Screen size: " + std::to_string(wmOptions(nullptr, WM_OPT_DESKTOP_WIDTH, 0)) + "x" +
                             std::to_string(wmOptions(nullptr, WM_OPT_DESKTOP_HEIGHT, 0));
    EXPECT_TRUE(wmtest::logHas("[wm][dm][dm.cpp:")) << "dm prefix";
    EXPECT_TRUE(wmtest::logHas(size)) << size;
    /* The window's GL strings and limits. */
    EXPECT_TRUE(
        wmtest::logHas("]  - GL_RENDERER: " + std::string(reinterpret_cast<const char*>(glGetString(GL_RENDERER)))));
    EXPECT_TRUE(wmtest::logHas("]  - GL_MAX_TEXTURE_IMAGE_UNITS_ARB: "));
    EXPECT_TRUE(wmtest::logHas("]  - GL_MAX_FRAGMENT_UNIFORM_COMPONENTS_ARB: "));
}

TEST_F(GlTest, ScreenSaverIsOffWhileRunningAndRestored)
{
    EXPECT_FALSE(wmtest::screenSaverOn());
    dpmsRestore();
    EXPECT_TRUE(wmtest::screenSaverOn());
    dpmsEnable(0);
    EXPECT_FALSE(wmtest::screenSaverOn());
}

#ifdef _WIN32
/* Each setting is saved and restored on its own: power-off was found off here, so it
 * stays off at the end while the screen saver comes back on. */
TEST_F(GlTest, ScreenSaverAndPowerOffAreRestoredEachAsFound)
{
    SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, TRUE, nullptr, 0);
    SystemParametersInfoA(SPI_SETPOWEROFFACTIVE, FALSE, nullptr, 0);
    dpmsInit();
    EXPECT_TRUE(wmtest::logHasLineEnding("]ScreenSaver: 1 (1)"));
    EXPECT_TRUE(wmtest::logHasLineEnding("]DPMS: 1 (0)"));
    dpmsEnable(0);
    EXPECT_FALSE(wmtest::screenSaverOn());
    EXPECT_FALSE(wmtest::powerOffOn());
    dpmsRestore();
    EXPECT_TRUE(wmtest::screenSaverOn());
    EXPECT_FALSE(wmtest::powerOffOn());
    /* As the other tests found them: both on, then switched off while running. */
    SystemParametersInfoA(SPI_SETPOWEROFFACTIVE, TRUE, nullptr, 0);
    dpmsInit();
    dpmsEnable(0);
    EXPECT_FALSE(wmtest::powerOffOn());
}
#endif

#ifdef _WIN32
/* The adapter's name is Direct3D 9's first adapter, its memory DirectDraw's. */
TEST_F(GlTest, AdapterNameAndMemoryComeFromDirectX)
{
    const char* name = reinterpret_cast<const char*>(wmOptions(nullptr, WM_OPT_ADAPTER, 0));
    ASSERT_NE(name, nullptr);
    HMODULE d3dLib = LoadLibraryW(L"d3d9.dll");
    ASSERT_NE(d3dLib, nullptr);
    auto create = reinterpret_cast<IDirect3D9*(WINAPI*)(UINT)>(
        reinterpret_cast<void*>(GetProcAddress(d3dLib, "Direct3DCreate9")));
    ASSERT_NE(create, nullptr);
    IDirect3D9* d3d = create(D3D_SDK_VERSION);
    ASSERT_NE(d3d, nullptr);
    D3DADAPTER_IDENTIFIER9 id = {};
    ASSERT_EQ(d3d->GetAdapterIdentifier(0, 0, &id), D3D_OK);
    d3d->Release();
    FreeLibrary(d3dLib);
    EXPECT_STREQ(name, id.Description);
    EXPECT_STRNE(name, "Unknown");
    EXPECT_TRUE(wmtest::logHasLineEnding(std::string("] - 0: ") + id.Description + " (" + id.Driver + ")"));
    const intptr_t mb = wmOptions(nullptr, WM_OPT_VIDEOMEM, 0);
    EXPECT_GT(mb, 0);
    EXPECT_TRUE(wmtest::logHasLineEnding("]Total video memory: " + std::to_string(mb) + " MB"));
}

/* Without Direct3D 9 the name is "Unknown" and the memory still DirectDraw's; without
 * DirectDraw the report fails, not the program. */
TEST_F(GlTest, AdapterReportWithoutTheLibraries)
{
    const int32_t memory = static_cast<int32_t>(wmOptions(nullptr, WM_OPT_VIDEOMEM, 0));
    ddDone();
    ddSetLibraryNames("no_such_d3d9.dll", nullptr);
    ASSERT_EQ(ddInit(), 0);
    char* name = ddGetDriverName();
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name, "Unknown");
    SYS_MemFree(&name);
    EXPECT_EQ(ddCheckVideoMemory(), memory);
    ddDone();
    ddSetLibraryNames(nullptr, "no_such_ddraw.dll");
    EXPECT_EQ(ddInit(), 1);
    EXPECT_TRUE(wmtest::logHasLineEnding("]...failed"));
    EXPECT_EQ(ddCheckVideoMemory(), 0);
    ddDone();
    ddSetLibraryNames("d3d9.dll", "ddraw.dll");
    ASSERT_EQ(ddInit(), 0);
}
#else
TEST_F(GlTest, AdapterNameAndMemoryComeFromTheRenderer)
{
    const char* name = reinterpret_cast<const char*>(wmOptions(nullptr, WM_OPT_ADAPTER, 0));
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name, reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    const intptr_t mb = wmOptions(nullptr, WM_OPT_VIDEOMEM, 0);
    if (mb > 0) {
        EXPECT_TRUE(wmtest::logHasLineEnding("]Total video memory: " + std::to_string(mb) + " MB"));
    } else {
        EXPECT_TRUE(wmtest::logHas("]Could not get caps ("));
    }
    char* again = ddGetDriverName();
    ASSERT_NE(again, nullptr);
    EXPECT_STREQ(again, name);
    SYS_MemFree(&again);
}
#endif

TEST_F(GlTest, DesktopModeAndModeList)
{
    const wmtest::Mode desk = wmtest::desktopMode();
    EXPECT_EQ(wmOptions(nullptr, WM_OPT_DESKTOP_WIDTH, 0), desk.width);
    EXPECT_EQ(wmOptions(nullptr, WM_OPT_DESKTOP_HEIGHT, 0), desk.height);
#ifdef _WIN32
    /* The device reports the hardware's default rate as 0 or 1, the mode list as 0. */
    const intptr_t freq = wmOptions(nullptr, WM_OPT_DESKTOP_FREQ, 0);
    EXPECT_EQ(freq <= 1 ? 0 : freq, desk.rate <= 1 ? 0 : desk.rate);
#else
    EXPECT_EQ(wmOptions(nullptr, WM_OPT_DESKTOP_FREQ, 0), desk.rate);
#endif
    const intptr_t bits = wmOptions(nullptr, WM_OPT_DESKTOP_BITS, 0);
    EXPECT_TRUE(bits == 16 || bits == 24 || bits == 32) << bits;

    SYS_List_p modes = wmGetVideoModes();
    ASSERT_NE(modes, nullptr);
    /* Reverse enumeration order: the last node is the system's mode 0. */
    SYS_List_p last = modes;
    int count = 0;
    bool desktopListed = false;
    for (SYS_List_p n = modes; n; n = n->next) {
        auto* m = static_cast<wm_videomode_t*>(n->data);
        if (m->width == desk.width && m->height == desk.height)
            desktopListed = true;
        last = n;
        count++;
    }
    EXPECT_EQ(count, wmtest::modeCount());
    EXPECT_TRUE(desktopListed);
    const wmtest::Mode first = wmtest::modeAt(0);
    auto* lm = static_cast<wm_videomode_t*>(last->data);
    EXPECT_EQ(lm->width, first.width);
    EXPECT_EQ(lm->height, first.height);
    EXPECT_EQ(lm->bits, first.bits);
    EXPECT_EQ(lm->frequency, static_cast<float>(first.rate));
    for (SYS_List_p n = modes; n; n = n->next)
        SYS_MemFree(&n->data);
    SYS_ListRemove(modes);
}

TEST_F(GlTest, ModeSwitch)
{
    const int32_t w = static_cast<int32_t>(wmOptions(nullptr, WM_OPT_DESKTOP_WIDTH, 0));
    const int32_t h = static_cast<int32_t>(wmOptions(nullptr, WM_OPT_DESKTOP_HEIGHT, 0));
    const int32_t bits = static_cast<int32_t>(wmOptions(nullptr, WM_OPT_DESKTOP_BITS, 0));
    const int32_t freq = static_cast<int32_t>(wmOptions(nullptr, WM_OPT_DESKTOP_FREQ, 0));

    /* Exactly the desktop mode: nothing happens. */
    EXPECT_EQ(wmSetVideoMode(w, h, bits, static_cast<float>(freq)), 0);
    EXPECT_EQ(dmModeChanged(), 0);

    /* A mode the display does not list fails. */
    EXPECT_EQ(wmSetVideoMode(123, 45, bits, 0.0f), -1);
    EXPECT_EQ(errGetLastError(), WM_ERR_MODE);
    EXPECT_TRUE(wmtest::logHasLineEnding("]switch to 123x45 (0.00Hz) " + std::to_string(bits) + " bits"));
    EXPECT_TRUE(wmtest::logHasLineEnding("]  ! unable to switch to requested mode."));
    EXPECT_EQ(dmModeChanged(), 0);

    /* A listed mode (the virtual screen may offer only its own size): a fractional rate
     * is not the desktop's, so the switch happens, and the rate is truncated. */
    const wmtest::Mode m = wmtest::modeAt(0);
    const float rate = static_cast<float>(m.rate) + 0.94f;
    ASSERT_EQ(wmSetVideoMode(m.width, m.height, bits, rate), 0);
    EXPECT_EQ(dmModeChanged(), 1);
#ifdef _WIN32
    /* The display itself shows the mode, at the truncated rate. */
    const wmtest::Mode now = wmtest::currentMode();
    EXPECT_EQ(now.width, m.width);
    EXPECT_EQ(now.height, m.height);
    EXPECT_EQ(now.rate, m.rate);
    dmRestore();
    EXPECT_EQ(dmModeChanged(), 1); /* the flag is never cleared */
    const wmtest::Mode back = wmtest::currentMode();
    EXPECT_EQ(back.width, w);
    EXPECT_EQ(back.height, h);
    /* A listed mode unlike the desktop's (another depth where the size is the only one):
     * the display shows it, and dmRestore brings the desktop's back. */
    for (int i = 0; i < wmtest::modeCount(); i++) {
        const wmtest::Mode other = wmtest::modeAt(i);
        if (other.width == w && other.height == h && other.bits == bits)
            continue;
        ASSERT_EQ(wmSetVideoMode(other.width, other.height, other.bits, 0.0f), 0);
        EXPECT_EQ(wmtest::currentMode().width, other.width);
        EXPECT_EQ(wmtest::currentMode().height, other.height);
        EXPECT_EQ(wmtest::currentMode().bits, other.bits);
        dmRestore();
        EXPECT_EQ(wmtest::currentMode().width, w);
        EXPECT_EQ(wmtest::currentMode().height, h);
        EXPECT_EQ(wmtest::currentMode().bits, bits);
        break;
    }
#else
    SDL_Window* win = static_cast<SDL_Window*>(wmtest::mainWindow()->handle);
    EXPECT_TRUE(SDL_GetWindowFlags(win) & SDL_WINDOW_FULLSCREEN);
    /* Let the fullscreen window settle, then its drawable is the mode's size. */
    for (int i = 0; i < 50; i++) {
        wmPumpMessages();
        int dw = 0, dh = 0;
        SDL_GL_GetDrawableSize(win, &dw, &dh);
        if (dw == m.width && dh == m.height)
            break;
        SDL_Delay(20);
    }
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(win, &dw, &dh);
    EXPECT_EQ(dw, m.width);
    EXPECT_EQ(dh, m.height);

    dmRestore();
    EXPECT_FALSE(SDL_GetWindowFlags(win) & SDL_WINDOW_FULLSCREEN);
    EXPECT_EQ(dmModeChanged(), 1); /* the flag is never cleared */
#endif
    wm_conf_t geo = {0, 100, 100, 320, 240};
    wmOptions(wmtest::mainWindow(), WM_OPT_GEOMETRY, reinterpret_cast<intptr_t>(&geo));
}

/* Renderer overrides and the DXT query for drivers this machine does not have: their
 * strings and format lists go in through the entry-point variables glInitExt reads. */
struct DriverCase {
    const char* renderer;
    const char* extensions;
    std::vector<GLint> formats;
    int32_t maxSize;          /* expected */
    const char* overrideLine; /* expected, or null */
    bool compression, dxt1, dxt3, dxt5;
    const char* dxtLine;
};
const DriverCase* currentDriver = nullptr;

const GLubyte* APIENTRY driverString(GLenum name)
{
    if (name == GL_RENDERER)
        return reinterpret_cast<const GLubyte*>(currentDriver->renderer);
    if (name == GL_EXTENSIONS)
        return reinterpret_cast<const GLubyte*>(currentDriver->extensions);
    return reinterpret_cast<const GLubyte*>("");
}

void APIENTRY driverInteger(GLenum name, GLint* v)
{
    if (name == GL_MAX_TEXTURE_SIZE)
        *v = 4096;
    else if (name == GL_NUM_COMPRESSED_TEXTURE_FORMATS)
        *v = static_cast<GLint>(currentDriver->formats.size());
    else if (name == GL_COMPRESSED_TEXTURE_FORMATS)
        for (size_t i = 0; i < currentDriver->formats.size(); i++)
            v[i] = currentDriver->formats[i];
    else
        *v = 0;
}

TEST_F(GlTest, RendererOverridesAndDxtQuery)
{
    const DriverCase cases[] = {
        {"Intel(R) GMA 950",
         "GL_ARB_texture_compression",
         {},
         4096,
         nullptr,
         false,
         false,
         false,
         false,
         "[gl] DXTC : not available."},
        {"Mobile Intel 965/963 Express",
         "GL_EXT_texture_compression_s3tc",
         {33776, 33779, 0x1234},
         1024,
         "[gl]   - Intel GMA950 detected. Maximum texture size overridden to 1024.",
         true,
         true,
         false,
         true,
         "[gl]   - supported DXTC modes (3): DXT1 DXT5"},
        {"Intel GMA 950",
         "GL_EXT_texture_compression_s3tc",
         {33778},
         1024,
         "[gl]   - Intel GMA950 detected. Maximum texture size overridden to 1024.",
         true,
         false,
         true,
         false,
         "[gl]   - supported DXTC modes (1): DXT3"},
        {"Intel GMA X3100",
         "",
         {},
         1024,
         "[gl]   - Intel GMA X3100 detected. Maximum texture size overridden to 1024.",
         false,
         false,
         false,
         false,
         "[gl] DXTC : not available."},
        {"ATI Radeon 9200 DDR",
         "GL_ARB_multitexture_plus",
         {},
         1024,
         "[gl]   - ATI Radeon 9200 detected. Maximum texture size overridden to 1024.",
         false,
         false,
         false,
         false,
         "[gl] DXTC : not available."},
    };
    const auto realString = glGetString;
    const auto realInteger = glGetIntegerv;
    for (const DriverCase& c : cases) {
        currentDriver = &c;
        dxt1Supported = dxt3Supported = dxt5Supported = false;
        std::remove(wmtest::logPath().c_str());
        glGetString = driverString;
        glGetIntegerv = driverInteger;
        const int32_t r = glInitExt();
        glGetString = realString;
        glGetIntegerv = realInteger;
        ASSERT_EQ(r, 0);
        EXPECT_EQ(maxTextureSize, c.maxSize) << c.renderer;
        if (c.overrideLine) {
            EXPECT_TRUE(wmtest::logHasLineEnding(c.overrideLine)) << c.renderer;
        } else {
            EXPECT_FALSE(wmtest::logHas("detected. Maximum texture size overridden")) << c.renderer;
        }
        EXPECT_EQ(extTextureCompression, c.compression) << c.renderer;
        EXPECT_EQ(dxt1Supported, c.dxt1) << c.renderer;
        EXPECT_EQ(dxt3Supported, c.dxt3) << c.renderer;
        EXPECT_EQ(dxt5Supported, c.dxt5) << c.renderer;
        EXPECT_TRUE(wmtest::logHasLineEnding(c.dxtLine)) << c.renderer;
    }
    /* A name that is the prefix of a listed one counts as available. */
    EXPECT_TRUE(extMultitexture);
    ASSERT_EQ(glInitExt(), 0);
}

TEST_F(GlTest, DoneRestoresTheScreenSaverAndLeavesGLLoaded)
{
    EXPECT_FALSE(wmtest::screenSaverOn());
    EXPECT_EQ(wmDone(), 0);
    EXPECT_TRUE(wmtest::screenSaverOn());
    /* The GL module still holds the library: its entry points keep working. */
    EXPECT_NE(glGetString(GL_VERSION), nullptr);
    ASSERT_EQ(wmInit(), 0);
    EXPECT_FALSE(wmtest::screenSaverOn());
}

/* ---- failures that end the program ---- */

TEST_F(GlTest, MissingGLLibraryEndsThroughTheErrorBox)
{
    EXPECT_EXIT(
        {
            glSetLibraryNames("noSuchGL.dll", nullptr);
            glModuleInit();
        },
        ::testing::ExitedWithCode(1), "OpenGL lib not found\\.");
}

TEST_F(GlTest, MissingGLULibraryEndsThroughTheErrorBox)
{
    EXPECT_EXIT(
        {
            glSetLibraryNames(nullptr, "noSuchGLU.dll");
            gluModuleInit();
        },
        ::testing::ExitedWithCode(1), "Sorry, OpenGL Utils lib not loaded\\. Please check your configuraion\\.");
}

TEST_F(GlTest, ModulesRegisterTheirSlots)
{
    /* Run through the registry in a child: slot 1-3 start in order, nothing fails. */
    EXPECT_EXIT(
        {
            wmRegisterModules();
            SYS_RunInits();
            const bool ok = wmtest::logHas("[init] call : Window manager ...") &&
                            wmtest::logHas("[init] call : GL unit ...") &&
                            wmtest::logHas("[init] call : GLU unit ...") && glLibHandle && gluLibHandle;
            std::exit(ok ? 7 : 8);
        },
        ::testing::ExitedWithCode(7), "");
}

} // namespace

#ifndef _WIN32
/* Without any display: a clear message and a failure code, not a crash. Runs in a
 * child process that has never opened the display. (Linux only: under Wine the display
 * is Wine's, chosen before the program starts.) */
TEST(NoDisplay, WmInitFailsWithAClearMessage)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            wmtest::startBase("wm_gl_nodisplay");
            const int r = wmInit();
            std::exit(r == -1 && errGetLastError() == WM_ERR_GL ? 7 : 8);
        },
        ::testing::ExitedWithCode(7), "No display available");
    EXPECT_EXIT(
        {
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            wmtest::startBase("wm_gl_nodisplay");
            wmRegisterModule();
            SYS_RunInits();
        },
        ::testing::ExitedWithCode(1), "WM initialization error\\.");
}
#endif
