/* gl.cpp - GL and GLU modules: entry points filled by name, the extension check and the
 * framework's own GL table (gl_stub).
 *
 * Nothing links libGL or libGLU: the modules open them through the module loader and
 * fill one variable per name; glInitExt resolves the rest through the context's
 * procedure lookup once a context is current, each name only when an extension the
 * context lists or a core version it reaches provides it.
 */
#include "wm/gl.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "base/sys.h"
#include "wm/gl_internal.h"
#include "wm/gl_tables.h"

// Fills variables that hold GL, GLU and WGL procedures, and finds out what the current context can
// do. Control runs in two stages: glModuleInit and gluModuleInit open the libraries and fill the
// tables that need no context, then glInitExt, with a context current, sets the extension flags,
// texture limits and DXT flags and resolves the extension procedures. The second stage depends on
// the first, because it calls glGetString, glGetIntegerv and wglGetProcAddress through the
// variables filled there. gl_stub stands apart, with its own library handle and table, and shares
// only the library name.
PFNTVLWGLGETPROCADDRESS wglGetProcAddress = nullptr;
PFNTVLWGLCOPYCONTEXT wglCopyContext = nullptr;
PFNTVLWGLCREATECONTEXT wglCreateContext = nullptr;
PFNTVLWGLCREATELAYERCONTEXT wglCreateLayerContext = nullptr;
PFNTVLWGLDELETECONTEXT wglDeleteContext = nullptr;
PFNTVLWGLMAKECURRENT wglMakeCurrent = nullptr;
PFNTVLWGLSWAPINTERVALEXT wglSwapIntervalEXT = nullptr;
PFNTVLWGLGETSWAPINTERVALEXT wglGetSwapIntervalEXT = nullptr;

bool extCompiledVertexArray = false;
bool extTextureCubeMap = false;
bool extMultitexture = false;
bool extTexEnvCombine = false;
bool extTexEnvDot3 = false;
bool extTextureCompression = false;
bool extAnisotropic = false;
bool extMultisample = false;
bool extFragmentShader = false;
bool extVertexShader = false;

int32_t maxTextureSize = 0;
bool dxt1Supported = false, dxt3Supported = false, dxt5Supported = false;

void* glLibHandle = nullptr;
void* gluLibHandle = nullptr;

namespace {

std::string glLibName = "OpenGL32.dll";
std::string gluLibName = "glu32.dll";

// Non-null once gl_stub has opened the library; gl_stubLookup takes that as the sign that
// stubTable may be read.
void* stubLib = nullptr;
void* stubTable[2048];
// gl_stub writes glStubNameCount entries without a bound check of its own, so the name list must
// never outgrow this array.
static_assert(sizeof(stubTable) / sizeof(stubTable[0]) >= 1191);

// Each variable has its own function pointer type, so the address is copied as bytes instead of
// being written through a mismatched pointer type. This relies on function and object pointers
// having the same size.
void setSlot(void* slot, void* proc)
{
    std::memcpy(slot, &proc, sizeof proc);
}

// With a null library every slot is set to null, so no variable keeps an address from an earlier
// load.
void fillTable(void* lib, const wmProcEntry* table, int count)
{
    for (int i = 0; i < count; i++)
        setSlot(table[i].slot, lib ? SYS_DlGetProc(lib, table[i].name) : nullptr);
}

void clearTable(const wmProcEntry* table, int count)
{
    for (int i = 0; i < count; i++)
        setSlot(table[i].slot, nullptr);
}

// Ties a name in the extension string to the flag it sets; two entries may point to the same flag.
struct ExtCheck {
    const char* name;
    bool* flag;
};

/* Shared flags: the later name of a pair decides. */
const ExtCheck extChecks[] = {
    {"GL_EXT_compiled_vertex_array", &extCompiledVertexArray},
    {"GL_EXT_texture_cube_map", &extTextureCubeMap},
    {"GL_ARB_multitexture", &extMultitexture},
    {"GL_ARB_texture_env_combine", &extTexEnvCombine},
    {"GL_ARB_texture_env_dot3", &extTexEnvDot3},
    {"GL_ARB_texture_compression", &extTextureCompression},
    {"GL_EXT_texture_filter_anisotropic", &extAnisotropic},
    {"GL_ARB_multisample", &extMultisample},
    {"GL_EXT_texture_compression_s3tc", &extTextureCompression},
    {"GL_ARB_shading_language_100", &extFragmentShader},
    {"GL_ARB_fragment_shader", &extFragmentShader},
    {"GL_ARB_vertex_shader", &extVertexShader},
};

// A piece of text to find in the renderer string, and the log line written when the 1024 limit is
// applied for it.
struct RendererOverride {
    const char* match;
    const char* line;
};

const RendererOverride rendererOverrides[] = {
    {"Intel GMA 950", "[gl]   - Intel GMA950 detected. Maximum texture size overridden to 1024."},
    {"Intel 965/963", "[gl]   - Intel GMA950 detected. Maximum texture size overridden to 1024."},
    {"Intel GMA X3100", "[gl]   - Intel GMA X3100 detected. Maximum texture size overridden to 1024."},
    {"ATI Radeon 9200", "[gl]   - ATI Radeon 9200 detected. Maximum texture size overridden to 1024."},
};

/* The extension string; a core-profile context lists them one by one instead. */
std::string extensionString()
{
    // A core profile refuses this query and returns null, which is what leads on to the indexed
    // listing below.
    const GLubyte* s = glGetString(GL_EXTENSIONS);
    if (s)
        return reinterpret_cast<const char*>(s);
    std::string all;
    // Looked up here and not taken from a variable, because glInitExt resolves the extension table
    // only after it has this string.
    auto getStringi =
        wglGetProcAddress ? reinterpret_cast<PFNGLGETSTRINGIPROC>(wglGetProcAddress("glGetStringi")) : nullptr;
    if (!getStringi || !glGetIntegerv)
        return all;
    // Stays 0 if the query writes nothing; the loop is then skipped and the result is an empty
    // string.
    GLint n = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &n);
    for (GLint i = 0; i < n; i++) {
        const GLubyte* e = getStringi(GL_EXTENSIONS, static_cast<GLuint>(i));
        if (!e)
            continue;
        all += reinterpret_cast<const char*>(e);
        // The trailing space keeps neighbouring names apart, for wordsOf splits on it.
        all += ' ';
    }
    return all;
}

/* Words of a list separated by spaces or commas. */
std::set<std::string> wordsOf(const char* list)
{
    std::set<std::string> out;
    std::string word;
    // The loop has no end condition because the terminator must also pass through the separator
    // branch, or the last word would be lost. For "a, b" the comma stores "a", the space finds an
    // empty word and stores nothing, and the terminator stores "b" and returns.
    for (const char* p = list ? list : "";; p++) {
        if (*p && *p != ' ' && *p != ',' && *p != '\t' && *p != '\n') {
            word += *p;
            continue;
        }
        if (!word.empty())
            out.insert(word);
        word.clear();
        if (!*p)
            return out;
    }
}

/* Extensions to treat as absent although the driver lists them, so that the paths for
 * drivers without them can be tried on any machine. */
std::set<std::string> hiddenExtensions()
{
    // An unset variable gives a null pointer, which wordsOf turns into an empty set, so nothing is
    // hidden.
    return wordsOf(std::getenv("TVL_GL_HIDE_EXTENSIONS"));
}

std::string withoutHidden(const std::string& listed, const std::set<std::string>& hidden)
{
    // With nothing to hide the driver's string passes through untouched; otherwise it is rebuilt
    // from a set, so the names come out sorted and without duplicates.
    if (hidden.empty())
        return listed;
    std::string out;
    for (const std::string& w : wordsOf(listed.c_str())) {
        if (hidden.count(w))
            continue;
        out += w;
        out += ' ';
    }
    return out;
}

/* The context's version as major * 100 + minor; 0 when it cannot be read. */
int contextVersion()
{
    const GLubyte* v = glGetString(GL_VERSION);
    int major = 0, minor = 0;
    // Text after the numbers is ignored: "4.6.0 Vendor" gives 406. A string that does not begin
    // with a number, such as "OpenGL ES 3.0", gives 0, and then no core version counts as reached.
    if (!v || std::sscanf(reinterpret_cast<const char*>(v), "%d.%d", &major, &minor) != 2)
        return 0;
    return major * 100 + minor;
}

/* Whether one of the providers is there: a listed extension or a core version the
 * context reaches. The procedure lookup hands out a callable stub for any name, so
 * only this tells whether the function behind a name really exists. */
bool provided(const char* providers, const std::set<std::string>& listed, int version)
{
    for (const std::string& p : wordsOf(providers)) {
        int major = 0, minor = 0;
        // A name of this form is compared as a number, any other is looked up as an extension.
        // "GL_VERSION_1_4" needs 104, so a 3.1 context (301) provides it and a 1.3 context (103)
        // does not.
        if (std::sscanf(p.c_str(), "GL_VERSION_%d_%d", &major, &minor) == 2) {
            if (version >= major * 100 + minor)
                return true;
        } else if (listed.count(p)) {
            return true;
        }
    }
    return false;
}

} // namespace

// The given name is tried first, so a library really present under it wins. Only the two described
// names, compared without regard to case, have a fallback; any other name that fails returns null.
void* wmOpenLibrary(const char* name)
{
    void* h = SYS_DlOpen(name);
    if (h)
        return h;
    const char* platform = nullptr;
    if (strcasecmp(name, "OpenGL32.dll") == 0)
        platform = "libGL.so.1";
    else if (strcasecmp(name, "glu32.dll") == 0)
        platform = "libGLU.so.1";
    return platform ? SYS_DlOpen(platform) : nullptr;
}

// The pointer refers to the stored string, so it must not be kept across a call of
// glSetLibraryNames.
const char* wmGLLibraryName(void)
{
    return glLibName.c_str();
}

// The names are copied, and are read only when a library is opened, so a change has no effect on
// one that is already open.
void glSetLibraryNames(const char* gl, const char* glu)
{
    if (gl)
        glLibName = gl;
    if (glu)
        gluLibName = glu;
}

void glModuleInit(void)
{
    glLibHandle = wmOpenLibrary(glLibName.c_str());
    if (!glLibHandle)
        SYS_ErrorBox("OpenGL lib not found.");
    fillTable(glLibHandle, glCoreProcs, glCoreProcsCount);
    // Supplies wglGetProcAddress, without which glInitExt leaves every extension procedure null.
    wmPlatGlInstallWgl(glLibHandle);
}

void glModuleDone(void)
{
    if (glLibHandle)
        SYS_DlClose(glLibHandle);
    glLibHandle = nullptr;
    /* The library may be gone now: no variable may point into it. */
    clearTable(glCoreProcs, glCoreProcsCount);
    wmPlatGlInstallWgl(nullptr);
}

void gluModuleInit(void)
{
    gluLibHandle = wmOpenLibrary(gluLibName.c_str());
    if (!gluLibHandle)
        SYS_ErrorBox("Sorry, OpenGL Utils lib not loaded. Please check your configuraion.");
    fillTable(gluLibHandle, gluProcs, gluProcsCount);
}

void gluModuleDone(void)
{
    if (gluLibHandle)
        SYS_DlClose(gluLibHandle);
    gluLibHandle = nullptr;
    clearTable(gluProcs, gluProcsCount);
}

void glRegisterModule(void)
{
    SYS_RegisterInit("GL unit ...", 2, glModuleInit);
    SYS_RegisterExit("Uninit GL unit ...", 2, glModuleDone);
}

void gluRegisterModule(void)
{
    SYS_RegisterInit("GLU unit ...", 3, gluModuleInit);
    SYS_RegisterExit("Uninit GLU unit ...", 3, gluModuleDone);
}

// The order matters: the filtered extension string decides the flags, the compression flag decides
// whether formats are queried, and the same string later decides which procedures are resolved.
int32_t glInitExt(void)
{
    // Both are null when the GL module has not been started or the library lacks them. This does
    // not tell whether a context is current; the caller must see to that.
    if (!glGetString || !glGetIntegerv)
        return -1;
    SYS_LogLine("[gl] --- check extensions:");
    const std::set<std::string> hidden = hiddenExtensions();
    for (const std::string& h : hidden)
        SYS_LogLine(("[gl] - treated as absent: " + h).c_str());
    // Flags and procedure lookup both work from this filtered string, so a hidden extension
    // disappears from both alike.
    const std::string ext = withoutHidden(extensionString(), hidden);
    // Table order counts where a flag is shared. If GL_ARB_texture_compression is listed but
    // GL_EXT_texture_compression_s3tc is not, extTextureCompression becomes true and then false
    // again, and the DXT query below is skipped.
    for (const ExtCheck& c : extChecks) {
        SYS_LogText("[gl] - ");
        SYS_LogText(c.name);
        SYS_LogText(" : ");
        *c.flag = std::strstr(ext.c_str(), c.name) != nullptr;
        if (!*c.flag)
            SYS_LogText("not ");
        SYS_LogLine("available");
    }

    const GLubyte* r = glGetString(GL_RENDERER);
    // A null renderer becomes an empty string, which matches none of the overrides.
    const std::string renderer = r ? reinterpret_cast<const char*>(r) : "";
    SYS_LogLine(("[gl] - renderer: " + renderer).c_str());

    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    maxTextureSize = size;
    SYS_LogLine(("[gl] - Maximum texture size : " + std::to_string(maxTextureSize)).c_str());
    for (const RendererOverride& o : rendererOverrides) {
        // A substring is enough, since drivers surround the model name with other text.
        if (renderer.find(o.match) == std::string::npos)
            continue;
        // Replaces what the driver reported, so a reported 2048 becomes 1024; the earlier log line
        // still shows the driver's own figure.
        maxTextureSize = 1024;
        SYS_LogLine(o.line);
    }

    if (extTextureCompression) {
        GLint n = 0;
        glGetIntegerv(GL_NUM_COMPRESSED_TEXTURE_FORMATS, &n);
        if (n < 0)
            n = 0;
        // The driver writes n integers here. The size is more than that needs, and is not zero
        // even when n is 0: three formats take 12 bytes and get 64.
        GLint* formats = static_cast<GLint*>(SYS_MemGet(static_cast<size_t>(n) * 16 + 16, "glInitExt: DDS Support"));
        SYS_LogText(("[gl]   - supported DXTC modes (" + std::to_string(n) + "):").c_str());
        if (formats) {
            glGetIntegerv(GL_COMPRESSED_TEXTURE_FORMATS, formats);
            for (GLint i = 0; i < n; i++) {
                // Only these three formats set a flag; others in the list are passed over,
                // including the DXT1 variant with alpha.
                switch (formats[i]) {
                case GL_COMPRESSED_RGB_S3TC_DXT1_EXT:
                    SYS_LogText(" DXT1");
                    dxt1Supported = true;
                    break;
                case GL_COMPRESSED_RGBA_S3TC_DXT3_EXT:
                    SYS_LogText(" DXT3");
                    dxt3Supported = true;
                    break;
                case GL_COMPRESSED_RGBA_S3TC_DXT5_EXT:
                    SYS_LogText(" DXT5");
                    dxt5Supported = true;
                    break;
                default: break;
                }
            }
        }
        SYS_LogLine("");
        SYS_MemFree(&formats);
    } else {
        SYS_LogLine("[gl] DXTC : not available.");
    }

    // A set makes the provider check match whole names, so a name that merely begins like another
    // is not taken for it.
    const std::set<std::string> listed = wordsOf(ext.c_str());
    const int version = contextVersion();
    for (int i = 0; i < glExtProcsCount; i++) {
        const wmExtProcEntry& e = glExtProcs[i];
        // The version or extension is tested before the lookup because a non-null address alone
        // does not prove that the function exists.
        const bool there = wglGetProcAddress && provided(e.providers, listed, version);
        // The slot is written either way, so a repeated call for a lesser context clears what an
        // earlier one had filled.
        setSlot(e.slot, there ? wglGetProcAddress(e.name) : nullptr);
    }
    wmPlatGlInstallSwapControl();
    return 0;
}

// Needs no context, as it asks only the library itself. Names the library does not export leave
// null entries and do not make the call fail.
int32_t gl_stub(void)
{
    SYS_DbgPrintf(1, "[gl_stub]  ! load GL module.\n");
    stubLib = wmOpenLibrary(glLibName.c_str());
    if (!stubLib)
        return -1;
    for (int i = 0; i < glStubNameCount; i++)
        stubTable[i] = SYS_DlGetProc(stubLib, glStubNames[i]);
    return 0;
}

void* gl_stubLookup(const char* name)
{
    if (!name || !stubLib)
        return nullptr;
    // A linear search by exact, case-sensitive name. Null can mean an unknown name as well as a
    // known one that did not resolve.
    for (int i = 0; i < glStubNameCount; i++)
        if (std::strcmp(glStubNames[i], name) == 0)
            return stubTable[i];
    return nullptr;
}

int32_t gl_stubCount(void)
{
    return glStubNameCount;
}
