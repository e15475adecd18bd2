// The production's fragment shaders compile and link on Mesa with empty info logs (the
// demo treats any log text, warnings included, as failure), the library program exposes
// its whole uniform interface, with every toggle off it draws texture times colour, and
// each multi-sample effect changes the picture only while it is switched on.
#include <SDL.h>
#include <SDL_opengl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

// Checks the fragment shaders by their logs, their uniform locations and the pixels they draw into
// a hidden 64 x 64 window. For each test the fixture makes a fresh window and context, then fills
// two tables of function pointers through which the helpers and tests make their GL calls. build()
// turns a shader file into a linked program, quad() covers the viewport with it, and the drawing
// tests read the result back. The programs hold no vertex shader, so positions, colour and texture
// coordinates go through the fixed-function pipeline. Uniforms are written to the program in use,
// so use() must come before them.
typedef GLhandleARB(APIENTRY* CreateShader)(GLenum);
typedef void(APIENTRY* ShaderSource)(GLhandleARB, GLsizei, const GLcharARB**, const GLint*);
typedef void(APIENTRY* CompileShader)(GLhandleARB);
typedef GLhandleARB(APIENTRY* CreateProgram)();
typedef void(APIENTRY* AttachObject)(GLhandleARB, GLhandleARB);
typedef void(APIENTRY* LinkProgram)(GLhandleARB);
typedef void(APIENTRY* GetInfoLog)(GLhandleARB, GLsizei, GLsizei*, GLcharARB*);
typedef void(APIENTRY* GetParam)(GLhandleARB, GLenum, GLint*);
typedef void(APIENTRY* UseProgram)(GLhandleARB);
typedef GLint(APIENTRY* GetUniformLocation)(GLhandleARB, const GLcharARB*);
typedef void(APIENTRY* Uniform1i)(GLint, GLint);
typedef void(APIENTRY* Uniform1f)(GLint, GLfloat);
typedef void(APIENTRY* ActiveTexture)(GLenum);

// The ARB object calls share one handle type between shaders and programs, so a single infoLog and
// a single param serve both kinds in build(). SetUp asserts that no pointer here is null before a
// test body runs.
struct Gl {
    CreateShader createShader;
    ShaderSource shaderSource;
    CompileShader compileShader;
    CreateProgram createProgram;
    AttachObject attach;
    LinkProgram link;
    GetInfoLog infoLog;
    GetParam param;
    UseProgram use;
    GetUniformLocation location;
    Uniform1i uniform1i;
    Uniform1f uniform1f;
    ActiveTexture activeTexture;
};

// Fixed-function entry points, resolved by name like every GL call of the project.
struct Fixed {
    // decltype takes the exact type, calling convention included, from the GL header. Its operand
    // is never evaluated, so naming ::glGenTextures here does not make the test link against the
    // GL library.
    decltype(&::glGenTextures) GenTextures = nullptr;
    decltype(&::glBindTexture) BindTexture = nullptr;
    decltype(&::glTexImage2D) TexImage2D = nullptr;
    decltype(&::glTexParameteri) TexParameteri = nullptr;
    decltype(&::glEnable) Enable = nullptr;
    decltype(&::glViewport) Viewport = nullptr;
    decltype(&::glClearColor) ClearColor = nullptr;
    decltype(&::glClear) Clear = nullptr;
    decltype(&::glMatrixMode) MatrixMode = nullptr;
    decltype(&::glLoadIdentity) LoadIdentity = nullptr;
    decltype(&::glColor4f) Color4f = nullptr;
    decltype(&::glBegin) Begin = nullptr;
    decltype(&::glTexCoord2f) TexCoord2f = nullptr;
    decltype(&::glVertex2f) Vertex2f = nullptr;
    decltype(&::glEnd) End = nullptr;
    decltype(&::glReadPixels) ReadPixels = nullptr;
    decltype(&::glDeleteTextures) DeleteTextures = nullptr;
};

// Reads a shader as raw bytes, without line-end conversion. With TVL_SOURCE_DIR unset,
// "shaders_lib.fs" is looked up as ./data/Shaders/shaders_lib.fs. A file that can't be opened
// gives an empty string, which build() reports by file name.
std::string source(const char* name)
{
    const char* src = std::getenv("TVL_SOURCE_DIR");
    std::ifstream f(std::string(src ? src : ".") + "/data/Shaders/" + name, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// googletest makes a new fixture object for each test, so programs, textures and uniform values
// never carry over from one test to the next.
class Shaders : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // The version must be requested before the window is created, because SDL picks the
        // window's pixel format from these attributes. Version 2.1 still has glBegin and the
        // matrix stacks, which the drawing tests need beside the shaders.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        window = SDL_CreateWindow("shaders", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        context = SDL_GL_CreateContext(window);
        ASSERT_NE(context, nullptr) << SDL_GetError();
        // Lookups have to wait until here: SDL resolves GL functions for the current context, and
        // SDL_GL_CreateContext has just made this one current.
        auto get = [](const char* n) { return SDL_GL_GetProcAddress(n); };
        gl.createShader = reinterpret_cast<CreateShader>(get("glCreateShaderObjectARB"));
        gl.shaderSource = reinterpret_cast<ShaderSource>(get("glShaderSourceARB"));
        gl.compileShader = reinterpret_cast<CompileShader>(get("glCompileShaderARB"));
        gl.createProgram = reinterpret_cast<CreateProgram>(get("glCreateProgramObjectARB"));
        gl.attach = reinterpret_cast<AttachObject>(get("glAttachObjectARB"));
        gl.link = reinterpret_cast<LinkProgram>(get("glLinkProgramARB"));
        gl.infoLog = reinterpret_cast<GetInfoLog>(get("glGetInfoLogARB"));
        gl.param = reinterpret_cast<GetParam>(get("glGetObjectParameterivARB"));
        gl.use = reinterpret_cast<UseProgram>(get("glUseProgramObjectARB"));
        gl.location = reinterpret_cast<GetUniformLocation>(get("glGetUniformLocationARB"));
        gl.uniform1i = reinterpret_cast<Uniform1i>(get("glUniform1iARB"));
        gl.uniform1f = reinterpret_cast<Uniform1f>(get("glUniform1fARB"));
        gl.activeTexture = reinterpret_cast<ActiveTexture>(get("glActiveTextureARB"));
        // Casting to the field's own type keeps the pointer and its declaration in step; a wrong
        // name in the string would still compile, so each name has to match its field.
        fx.GenTextures = reinterpret_cast<decltype(fx.GenTextures)>(get("glGenTextures"));
        fx.BindTexture = reinterpret_cast<decltype(fx.BindTexture)>(get("glBindTexture"));
        fx.TexImage2D = reinterpret_cast<decltype(fx.TexImage2D)>(get("glTexImage2D"));
        fx.TexParameteri = reinterpret_cast<decltype(fx.TexParameteri)>(get("glTexParameteri"));
        fx.Enable = reinterpret_cast<decltype(fx.Enable)>(get("glEnable"));
        fx.Viewport = reinterpret_cast<decltype(fx.Viewport)>(get("glViewport"));
        fx.ClearColor = reinterpret_cast<decltype(fx.ClearColor)>(get("glClearColor"));
        fx.Clear = reinterpret_cast<decltype(fx.Clear)>(get("glClear"));
        fx.MatrixMode = reinterpret_cast<decltype(fx.MatrixMode)>(get("glMatrixMode"));
        fx.LoadIdentity = reinterpret_cast<decltype(fx.LoadIdentity)>(get("glLoadIdentity"));
        fx.Color4f = reinterpret_cast<decltype(fx.Color4f)>(get("glColor4f"));
        fx.Begin = reinterpret_cast<decltype(fx.Begin)>(get("glBegin"));
        fx.TexCoord2f = reinterpret_cast<decltype(fx.TexCoord2f)>(get("glTexCoord2f"));
        fx.Vertex2f = reinterpret_cast<decltype(fx.Vertex2f)>(get("glVertex2f"));
        fx.End = reinterpret_cast<decltype(fx.End)>(get("glEnd"));
        fx.ReadPixels = reinterpret_cast<decltype(fx.ReadPixels)>(get("glReadPixels"));
        fx.DeleteTextures = reinterpret_cast<decltype(fx.DeleteTextures)>(get("glDeleteTextures"));
        // A missing entry point ends SetUp here, and googletest then skips the test body instead
        // of letting it call through a null pointer.
        ASSERT_TRUE(fx.GenTextures && fx.BindTexture && fx.TexImage2D && fx.TexParameteri && fx.Enable && fx.Viewport &&
                    fx.ClearColor && fx.Clear && fx.MatrixMode && fx.LoadIdentity && fx.Color4f && fx.Begin &&
                    fx.TexCoord2f && fx.Vertex2f && fx.End && fx.ReadPixels && fx.DeleteTextures);
        ASSERT_TRUE(gl.createShader && gl.shaderSource && gl.compileShader && gl.createProgram && gl.attach &&
                    gl.link && gl.infoLog && gl.param && gl.use && gl.location && gl.uniform1i && gl.uniform1f &&
                    gl.activeTexture);
    }
    void TearDown() override
    {
        // TearDown also runs after a failed SetUp, so either handle may still be null. The context
        // goes before its window, and both go before SDL shuts down.
        if (context)
            SDL_GL_DeleteContext(context);
        if (window)
            SDL_DestroyWindow(window);
        SDL_Quit();
    }
    // Works for a shader or a program handle. GL sets len to the characters written without the
    // terminating zero, so an empty log gives an empty string; a log longer than the buffer is cut
    // to 2047 characters.
    std::string log(GLhandleARB h)
    {
        char buf[2048] = {};
        GLsizei len = 0;
        gl.infoLog(h, sizeof buf, &len, buf);
        return std::string(buf, static_cast<size_t>(std::max(0, len)));
    }
    // Builds a program from one fragment shader, as the demo does; 0 on any log text.
    GLhandleARB build(const char* file)
    {
        std::string text = source(file);
        // These are EXPECTs because googletest's ASSERT macros return without a value and can't be
        // used in a function that returns a handle. The build therefore carries on after a
        // failure, and callers must check for 0.
        EXPECT_FALSE(text.empty()) << file;
        EXPECT_LT(text.size(), 65536u) << file;
        // p points into text, which has to stay alive and unchanged until shaderSource has copied
        // it. The null length array in that call tells GL that the string ends at its zero byte.
        const GLcharARB* p = text.c_str();
        GLhandleARB sh = gl.createShader(GL_FRAGMENT_SHADER_ARB);
        gl.shaderSource(sh, 1, &p, nullptr);
        gl.compileShader(sh);
        GLint ok = 0;
        gl.param(sh, GL_OBJECT_COMPILE_STATUS_ARB, &ok);
        std::string l = log(sh);
        EXPECT_TRUE(ok) << file << ": " << l;
        // Checked apart from the status, since a shader can compile successfully and still leave
        // warnings in its log.
        EXPECT_EQ(l, "") << file << " compile log";
        GLhandleARB prog = gl.createProgram();
        gl.attach(prog, sh);
        gl.link(prog);
        gl.param(prog, GL_OBJECT_LINK_STATUS_ARB, &ok);
        l = log(prog);
        EXPECT_TRUE(ok) << file << ": " << l;
        EXPECT_EQ(l, "") << file << " link log";
        // ok and l have been overwritten with the link results by now, so the returned handle
        // depends on those; the compile results were reported by the expectations above.
        return ok && l.empty() ? prog : 0;
    }

    // A quad over the whole viewport; `bottomT` is the texture row at its lower edge.
    void quad(float bottomT)
    {
        // The upper edge gets the opposite row: quad(0) puts texture row 0 at the bottom, quad(1)
        // turns the picture upside down. Corners run counter-clockwise from the lower left, and
        // with identity matrices -1 to 1 spans the whole viewport.
        const float topT = 1.0f - bottomT;
        fx.Begin(GL_QUADS);
        fx.TexCoord2f(0, bottomT);
        fx.Vertex2f(-1, -1);
        fx.TexCoord2f(1, bottomT);
        fx.Vertex2f(1, -1);
        fx.TexCoord2f(1, topT);
        fx.Vertex2f(1, 1);
        fx.TexCoord2f(0, topT);
        fx.Vertex2f(-1, 1);
        fx.End();
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    Gl gl{};
    Fixed fx{};
};

TEST_F(Shaders, CompileAndLinkWithEmptyLogs)
{
    for (const char* f : {"horizontal_distort.fs", "vertical_distort.fs", "shaders_lib.fs"})
        EXPECT_NE(build(f), 0u) << f;
}

TEST_F(Shaders, DistortionProgramsTakeTheirUniforms)
{
    for (const char* f : {"horizontal_distort.fs", "vertical_distort.fs"}) {
        GLhandleARB p = build(f);
        ASSERT_NE(p, 0u);
        // A location of -1 means the linked program has no active uniform of that name. A uniform
        // that is declared but doesn't affect the output may be dropped by the linker, so this
        // also requires that the shader really uses each one.
        for (const char* u : {"tex", "noise", "time", "amplitude"})
            EXPECT_GE(gl.location(p, u), 0) << f << ": " << u;
    }
}

TEST_F(Shaders, LibraryUniformInterface)
{
    GLhandleARB p = build("shaders_lib.fs");
    ASSERT_NE(p, 0u);
    // A name renamed or dropped in the shader fails here by name. Without this check a write to it
    // would go unnoticed, because GL silently ignores glUniform calls on location -1.
    for (const char* u : {"toggle_distort_v", "toggle_distort_h", "toggle_dreams_filter", "toggle_gamma",
                          "toggle_brsaco", "toggle_move", "time", "amplitude", "tex", "noise", "dreams", "brightness",
                          "saturation", "contrast", "move_x", "move_y"})
        EXPECT_GE(gl.location(p, u), 0) << u;
}

// Draws a full-window quad of a flat texture through the library program.
TEST_F(Shaders, LibraryWithTogglesOffIsTextureTimesColour)
{
    GLhandleARB p = build("shaders_lib.fs");
    ASSERT_NE(p, 0u);
    GLuint tex = 0;
    fx.GenTextures(1, &tex);
    fx.BindTexture(GL_TEXTURE_2D, tex);
    // Four equal texels, so the result depends neither on which texel is sampled nor on which way
    // up the quad is drawn.
    const unsigned char px[4 * 4] = {200, 100, 50, 255, 200, 100, 50, 255, 200, 100, 50, 255, 200, 100, 50, 255};
    fx.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    // The default minifying filter expects mipmaps. With only level 0 uploaded the texture would
    // be incomplete and would not sample as its texels.
    fx.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    fx.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    fx.Enable(GL_TEXTURE_2D);
    fx.Viewport(0, 0, 64, 64);
    fx.ClearColor(0, 0, 0, 0);
    fx.Clear(GL_COLOR_BUFFER_BIT);
    // The samplers are not set in this test: uniforms start at 0 after linking, so tex reads
    // texture unit 0, which is where the texture was bound.
    gl.use(p);
    for (const char* t : {"toggle_distort_v", "toggle_distort_h", "toggle_dreams_filter", "toggle_gamma",
                          "toggle_brsaco", "toggle_move"})
        gl.uniform1i(gl.location(p, t), 0);
    fx.MatrixMode(GL_PROJECTION);
    fx.LoadIdentity();
    fx.MatrixMode(GL_MODELVIEW);
    fx.LoadIdentity();
    // Only green is halved, so the expected pixel is 200 x 1, 100 x 0.5 and 50 x 1, that is 200,
    // 50, 50. The tolerance of 2 allows for rounding on the way through the shader and
    // framebuffer.
    fx.Color4f(1.0f, 0.5f, 1.0f, 1.0f);
    quad(1.0f);
    unsigned char out[4] = {};
    fx.ReadPixels(32, 32, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, out);
    EXPECT_NEAR(out[0], 200, 2);
    EXPECT_NEAR(out[1], 50, 2);
    EXPECT_NEAR(out[2], 50, 2);
    // Brightness up by a fifth, contrast and saturation neutral.
    gl.uniform1i(gl.location(p, "toggle_brsaco"), 1);
    // Colour and texture are unchanged, so the previous result is scaled by 1.2: 200 becomes 240
    // and 50 becomes 60. The other five toggles keep the 0 they were given above.
    gl.uniform1f(gl.location(p, "brightness"), 1.2f);
    gl.uniform1f(gl.location(p, "saturation"), 1.0f);
    gl.uniform1f(gl.location(p, "contrast"), 1.0f);
    fx.Clear(GL_COLOR_BUFFER_BIT);
    quad(1.0f);
    fx.ReadPixels(32, 32, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, out);
    EXPECT_NEAR(out[0], 240, 2);
    EXPECT_NEAR(out[1], 60, 2);
    EXPECT_NEAR(out[2], 60, 2);
    gl.use(0);
    fx.DeleteTextures(1, &tex);
}

// A 64 x 64 picture, white in one quadrant and black elsewhere, drawn 1:1 through the
// library program over a white noise image: the effects that sample around the pixel
// (dreams) or push the picture by noise (both distortions) move the quadrant's edges
// while they are on, and leave them exactly in place once they are off again.
TEST_F(Shaders, LibraryEffectsMoveTheEdgesOnlyWhileOn)
{
    GLhandleARB p = build("shaders_lib.fs");
    ASSERT_NE(p, 0u);
    // Row 0 is the first row in memory, so white covers x 32 to 63 and y 0 to 31. A row through it
    // and a column through it each cross 32 white pixels and one edge in the middle.
    std::vector<unsigned char> quadrant(64 * 64 * 4, 0);
    for (int y = 0; y < 32; y++)
        for (int x = 32; x < 64; x++)
            for (int c = 0; c < 4; c++)
                quadrant[(y * 64 + x) * 4 + c] = 255;
    const std::vector<unsigned char> white(16 * 16, 255);
    GLuint tex[2] = {};
    fx.GenTextures(2, tex);
    // The noise goes on unit 1 first, and unit 0 is made active again afterwards, so that the
    // picture is bound there and the later texture calls act on it.
    gl.activeTexture(GL_TEXTURE1_ARB);
    fx.BindTexture(GL_TEXTURE_2D, tex[1]);
    fx.TexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE, 16, 16, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE, white.data());
    fx.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    fx.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl.activeTexture(GL_TEXTURE0_ARB);
    fx.BindTexture(GL_TEXTURE_2D, tex[0]);
    fx.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 64, 64, 0, GL_RGBA, GL_UNSIGNED_BYTE, quadrant.data());
    fx.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    fx.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Clamped: a picture pushed sideways must not bring its other side round again.
    fx.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    fx.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    fx.Enable(GL_TEXTURE_2D);
    fx.Viewport(0, 0, 64, 64);
    fx.MatrixMode(GL_PROJECTION);
    fx.LoadIdentity();
    fx.MatrixMode(GL_MODELVIEW);
    fx.LoadIdentity();
    fx.Color4f(1, 1, 1, 1);
    gl.use(p);
    gl.uniform1i(gl.location(p, "tex"), 0);
    gl.uniform1i(gl.location(p, "noise"), 1);
    // Time stands still for the whole test, so two draws can differ only through the toggles and
    // the effect's amount.
    gl.uniform1f(gl.location(p, "time"), 0.0f);

    // One row of the table below: toggle is the switch that lit() turns on, and value is the float
    // uniform that receives amount before the three draws.
    struct Effect {
        const char* toggle;
        const char* value;
        float amount;
        bool alongRow; // the edge it moves is crossed by a row (else by a column)
    };
    const char* toggles[] = {"toggle_distort_v", "toggle_distort_h", "toggle_dreams_filter",
                             "toggle_gamma",     "toggle_brsaco",    "toggle_move"};
    // Pixels of the row or column through the white quadrant that come out brighter
    // than black, after drawing with only `on` switched on (none for nullptr).
    auto lit = [&](const char* on, bool alongRow) {
        // All six switches are written on every call, so none stays on from an earlier draw. The
        // test of on comes first because strcmp must not be given a null pointer.
        for (const char* t : toggles)
            gl.uniform1i(gl.location(p, t), on && !std::strcmp(t, on) ? 1 : 0);
        fx.ClearColor(0, 0, 0, 0);
        fx.Clear(GL_COLOR_BUFFER_BIT);
        // Row 0 of the picture lands at the bottom, and glReadPixels also returns the bottom row
        // first, so a pixel has the same index in out as in quadrant.
        quad(0.0f);
        std::vector<unsigned char> out(64 * 64 * 4);
        fx.ReadPixels(0, 0, 64, 64, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
        int count = 0;
        for (int i = 0; i < 64; i++) {
            // Row 16 and column 48 both run through the middle of the white quadrant, 16 pixels
            // from its nearest borders. Row 16 is lit for x 32 to 63, column 48 for y 0 to 31.
            const int x = alongRow ? i : 48, y = alongRow ? 16 : i;
            // Only the red byte is looked at, which is enough for a black and white picture.
            // Values up to 8 still count as black.
            count += out[(y * 64 + x) * 4] > 8;
        }
        return count;
    };
    for (const Effect& e :
         {Effect{"toggle_dreams_filter", "dreams", 20.0f, true}, Effect{"toggle_distort_h", "amplitude", 1.0f, true},
          Effect{"toggle_distort_v", "amplitude", 4.0f, false}}) {
        // Set before the first draw on purpose: that draw then shows that the amount alone, with
        // its toggle off, changes nothing. Both distortions share amplitude, so each needs its own
        // value written before its draws.
        gl.uniform1f(gl.location(p, e.value), e.amount);
        EXPECT_EQ(lit(nullptr, e.alongRow), 32) << e.toggle;
        // Any count but 32 passes, so the edge may move either way; the test does not fix the
        // distance.
        EXPECT_NE(lit(e.toggle, e.alongRow), 32) << e.toggle;
        EXPECT_EQ(lit(nullptr, e.alongRow), 32) << e.toggle << " switched off again";
    }
    gl.use(0);
    fx.DeleteTextures(2, tex);
}

} // namespace
