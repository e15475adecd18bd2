// Effect programs, overlays and boxes on a real GL context: program builds and their
// failure lines, the library program's uniforms read back, the effect gate, the state
// after a frame, drawing through the program, the overlay animations, the boxes as the
// camera sees them, and the vector helpers.
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "demo/core/loading.h"
#include "demo/core/options.h"
#include "demo/visuals/assets.h"
#include "demo/visuals/fx.h"
#include "demo/visuals/fxdreams.h"
#include "demo/visuals/fxvariant.h"
#include "demo/visuals/ife.h"
#include "demo/visuals/ifecells.h"
#include "demo/visuals/overlay.h"
#include "demo/visuals/vec3.h"
#include "demo/visuals/random.h"
#include "demo/visuals/stream.h"
#include "visuals_env.h"

namespace {

// A small library program declaring the uniforms that the effect setters write. Each one takes
// part in the final colour, because a GLSL linker may drop an unused uniform and a query by its
// name would then fail. The toggles are compared with 1, so a toggle at 0 skips its step and the
// value uniforms behind it have no influence.
const char* kLibShader =
    "uniform sampler2D tex;\n"
    "uniform sampler2D noise;\n"
    "uniform int toggle_distort_v, toggle_distort_h, toggle_dreams_filter, toggle_gamma, toggle_brsaco, toggle_move;\n"
    "uniform float time, amplitude, dreams, brightness, saturation, contrast, move_x, move_y;\n"
    "void main() {\n"
    "  vec2 uv = gl_TexCoord[0].st;\n"
    "  if (toggle_move == 1) uv += vec2(move_x, move_y);\n"
    "  float n = texture2D(noise, vec2(uv.y, time)).r - 0.5;\n"
    "  if (toggle_distort_h == 1) uv.x += amplitude * 0.01 * n;\n"
    "  if (toggle_distort_v == 1) uv.y += amplitude * 0.01 * n;\n"
    "  vec4 c = texture2D(tex, uv) * gl_Color;\n"
    "  if (toggle_dreams_filter == 1) c.rgb = mix(c.rgb, vec3(dot(c.rgb, vec3(0.3, 0.59, 0.11))), clamp(dreams / "
    "100.0, 0.0, 1.0));\n"
    "  if (toggle_brsaco == 1) {\n"
    "    c.rgb *= brightness;\n"
    "    c.rgb = mix(vec3(dot(c.rgb, vec3(0.3, 0.59, 0.11))), c.rgb, saturation);\n"
    "    c.rgb = (c.rgb - 0.5) * contrast + 0.5;\n"
    "  }\n"
    "  if (toggle_gamma == 1) c.rgb = pow(c.rgb, vec3(0.8));\n"
    "  gl_FragColor = c;\n"
    "}\n";
// Passes the texture through unchanged. It serves both distortion programs and is the body that
// the size-limit test pads, which is why that test derives its padding from this string's length.
const char* kPlainShader =
    "uniform sampler2D tex;\nvoid main() { gl_FragColor = texture2D(tex, gl_TexCoord[0].st); }\n";

// Incremented by countStep through the loading hook. SetUp zeroes it after its own possible shader
// load, so a test counts just the steps it causes itself.
int loadingSteps = 0;
void countStep(void)
{
    ++loadingSteps;
}

// Brings each test to a known start: shader files on disk, a library program, unit 0 active and a
// black frame. The programs live in fxState() and outlast a test, as SetUp builds them just when
// progLib is -1. A test that loads other shaders therefore has to write kLibShader back and load
// again before it ends.
class FxTest : public ::testing::Test {
protected:
    // The order matters. startGraphics makes the scratch directory current and the GL context
    // available, so the relative shader paths and the GL calls below depend on it having run.
    void SetUp() override
    {
        // In this style a death-test child runs the test binary afresh and goes through SetUp
        // itself, so it makes its own GL context instead of using a forked copy of the parent's.
        // startGraphics gives the child its own log and scratch directory, which keeps it from
        // wiping the parent's.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        vt::startGraphics("visuals_fx_test");
        // Written again for each test, because some tests remove or overwrite these files. This
        // restores the sources on disk; programs already built from other sources stay as they
        // are.
        vt::writeFile("Shaders/shaders_lib.fs", kLibShader);
        vt::writeFile("Shaders/horizontal_distort.fs", kPlainShader);
        vt::writeFile("Shaders/vertical_distort.fs", kPlainShader);
        LoadingSetHook(countStep);
        if (fxState().progLib == -1) {
            fxLoadShaders();
            // The uniform readers cast progLib straight to a GL handle, so going on with -1 would
            // query an object that does not exist.
            ASSERT_NE(fxState().progLib, -1);
        }
        loadingSteps = 0;
        // Tests lower maxTextureSize to 1024 to close the effect gate; TearDown puts this value
        // back.
        savedMax = maxTextureSize;
        glActiveTextureARB(GL_TEXTURE0_ARB);
        vt::clearBlack();
    }
    // gtest also runs this after an ASSERT has left the test body early, so a lowered
    // maxTextureSize or the step hook does not leak into the next test.
    void TearDown() override
    {
        maxTextureSize = savedMax;
        LoadingSetHook(nullptr);
        fxStopProgram();
    }

    // Reads a uniform by name from the library program, whichever program is current. If the name
    // has no location the GL query fails and leaves v alone, so -7, which no test expects, shows
    // up instead of a believable 0.
    static GLint uniformInt(const char* name)
    {
        GLint v = -7;
        glGetUniformivARB(static_cast<GLhandleARB>(fxState().progLib),
                          glGetUniformLocationARB(static_cast<GLhandleARB>(fxState().progLib), name), &v);
        return v;
    }
    // Float counterpart of uniformInt, with the same -7 showing a failed query.
    static GLfloat uniformFloat(const char* name)
    {
        GLfloat v = -7;
        glGetUniformfvARB(static_cast<GLhandleARB>(fxState().progLib),
                          glGetUniformLocationARB(static_cast<GLhandleARB>(fxState().progLib), name), &v);
        return v;
    }
    // Returns the GL enum, GL_TEXTURE0_ARB plus the unit's index, so callers compare with
    // GL_TEXTUREn_ARB and not with a plain number.
    static GLint activeUnit()
    {
        GLint unit = 0;
        glGetIntegerv(GL_ACTIVE_TEXTURE_ARB, &unit);
        return unit;
    }
    // Texture 0 (the stream frame) as a plain colour.
    static void fillTextureZero(uint8_t r, uint8_t g, uint8_t b)
    {
        unsigned char px[4 * 4 * 3];
        for (int i = 0; i < 16; ++i) {
            px[i * 3] = r;
            px[i * 3 + 1] = g;
            px[i * 3 + 2] = b;
        }
        glActiveTextureARB(GL_TEXTURE0_ARB);
        // Name 0 is the default texture object, which holds an image and parameters of its own;
        // binding it does not switch texturing off.
        glBindTexture(GL_TEXTURE_2D, 0);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 4, 4, 0, GL_RGB, GL_UNSIGNED_BYTE, px);
        // The default minifying filter wants mipmaps. With level 0 alone the texture would be
        // incomplete and would not give its colour, so a filter without mipmaps is set.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }

    int32_t savedMax = 0;
};

// Names to read back after a reset. They stand in the same order as the bits of the toggle sets in
// SpecialisedBuildsDrawLikeTheGeneralProgram: distort_v is bit 1, distort_h 2, dreams 4, gamma 8,
// brsaco 16 and move 32.
const char* kToggles[] = {"toggle_distort_v", "toggle_distort_h", "toggle_dreams_filter",
                          "toggle_gamma",     "toggle_brsaco",    "toggle_move"};

TEST_F(FxTest, LoadShadersBuildsThreeProgramsInThreeSteps)
{
    // SetUp usually finds the programs already built. Clearing the handles first makes the checks
    // below prove that this load filled them.
    fxState().progHDistort = fxState().progVDistort = fxState().progLib = -1;
    fxLoadShaders();
    EXPECT_EQ(loadingSteps, 3);
    EXPECT_NE(fxState().progHDistort, -1);
    EXPECT_NE(fxState().progVDistort, -1);
    ASSERT_NE(fxState().progLib, -1);
    EXPECT_TRUE(glIsProgram(static_cast<GLuint>(fxState().progLib)));
}

// Calls each setter and reads its uniforms back from GL, so what is checked is the program's state
// and not a copy kept on the CPU side.
TEST_F(FxTest, ResetAndEffectSettersWriteTheUniforms)
{
    GLuint noise = 0;
    // Just a name to recognise in the binding query further down; it needs no image because
    // nothing is drawn with it.
    glGenTextures(1, &noise);
    fxResetToggles();
    for (const char* t : kToggles)
        EXPECT_EQ(uniformInt(t), 0) << t;
    // The picture's sampler is expected on unit 0 and the noise on unit 1. The setter leaves unit
    // 1 active with the noise bound, so whoever binds or draws the picture next has to select unit
    // 0 first.
    fxDistortH(0, noise, 1.5f, 2.0f);
    EXPECT_EQ(uniformInt("toggle_distort_h"), 1);
    EXPECT_FLOAT_EQ(uniformFloat("time"), 1.5f);
    EXPECT_FLOAT_EQ(uniformFloat("amplitude"), 2.0f);
    EXPECT_EQ(uniformInt("tex"), 0);
    EXPECT_EQ(uniformInt("noise"), 1);
    EXPECT_EQ(activeUnit(), GL_TEXTURE1_ARB);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), noise);
    // Both distortions write the same amplitude uniform, so the later call wins: 2.0 from
    // fxDistortH becomes 7.0 here.
    fxDistortV(0, noise, 4.0f, 7.0f);
    EXPECT_EQ(uniformInt("toggle_distort_v"), 1);
    EXPECT_FLOAT_EQ(uniformFloat("amplitude"), 7.0f);
    EXPECT_EQ(activeUnit(), GL_TEXTURE1_ARB);
    fxDreams(12.5f);
    EXPECT_EQ(uniformInt("toggle_dreams_filter"), 1);
    EXPECT_FLOAT_EQ(uniformFloat("dreams"), 12.5f);
    fxBrSaCo(1.1f, 0.9f, 201.0f);
    EXPECT_EQ(uniformInt("toggle_brsaco"), 1);
    EXPECT_FLOAT_EQ(uniformFloat("brightness"), 1.1f);
    EXPECT_FLOAT_EQ(uniformFloat("saturation"), 0.9f);
    EXPECT_FLOAT_EQ(uniformFloat("contrast"), 201.0f);
    fxMove(0.004f, 0.002f);
    EXPECT_EQ(uniformInt("toggle_move"), 1);
    EXPECT_FLOAT_EQ(uniformFloat("move_x"), 0.004f);
    EXPECT_FLOAT_EQ(uniformFloat("move_y"), 0.002f);
    // None of the setters called above touches gamma, so it must still be at 0; tests that need it
    // write the toggle with fxSetInt.
    EXPECT_EQ(uniformInt("toggle_gamma"), 0);
    fxResetToggles();
    for (const char* t : kToggles)
        EXPECT_EQ(uniformInt(t), 0) << t;
    EXPECT_FLOAT_EQ(uniformFloat("dreams"), 12.5f); // values persist, only toggles reset
    glDeleteTextures(1, &noise);
}

// With maxTextureSize at 1024 the distortion, dreams and colour setters must leave their toggles
// at 0, while fxMove still works.
TEST_F(FxTest, GateAtMaxTextureSize1024LeavesOnlyMove)
{
    maxTextureSize = 1024;
    fxResetToggles();
    fxDistortH(0, 0, 1.0f, 2.0f);
    fxDistortV(0, 0, 1.0f, 2.0f);
    fxDreams(5.0f);
    fxBrSaCo(2.0f, 1.0f, 1.0f);
    fxMove(0.25f, 0.5f);
    for (const char* t : {"toggle_distort_v", "toggle_distort_h", "toggle_dreams_filter", "toggle_brsaco"})
        EXPECT_EQ(uniformInt(t), 0) << t;
    EXPECT_EQ(uniformInt("toggle_move"), 1);
    EXPECT_FLOAT_EQ(uniformFloat("move_x"), 0.25f);
    EXPECT_EQ(activeUnit(), GL_TEXTURE0_ARB); // the gated distortions chose no unit
    // No program is reloaded in between, so this shows that the size is looked at on each setter
    // call. The test pins 1024 as closed and 2048 as open.
    maxTextureSize = 2048;
    fxDreams(5.0f);
    EXPECT_EQ(uniformInt("toggle_dreams_filter"), 1);
}

TEST_F(FxTest, EndFrameLeavesUnitZeroActiveAndLibCurrent)
{
    fxResetToggles();
    fxDistortV(0, 0, 1.0f, 1.0f);
    fxDisableUnit(0);
    // Leaves unit 3 active, as the ASSERT confirms, and texturing disabled on units 0 and 3, so
    // fxEndFrame has real changes to undo.
    fxDisableUnit(3);
    ASSERT_EQ(activeUnit(), GL_TEXTURE3_ARB);
    fxEndFrame();
    EXPECT_EQ(activeUnit(), GL_TEXTURE0_ARB);
    EXPECT_EQ(glGetHandleARB(GL_PROGRAM_OBJECT_ARB), static_cast<GLhandleARB>(fxState().progLib));
    for (const char* t : kToggles)
        EXPECT_EQ(uniformInt(t), 0) << t;
    GLint units = 0;
    glGetIntegerv(GL_MAX_TEXTURE_UNITS_ARB, &units);
    // Texturing is enabled per unit, so each has to be selected before it can be asked. The unit
    // enums are consecutive, which makes GL_TEXTURE0_ARB + u valid; the loop stops at the driver's
    // count or at 16, whichever is smaller.
    for (int u = 0; u < units && u < 16; ++u) {
        glActiveTextureARB(GL_TEXTURE0_ARB + u);
        EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D)) << u;
    }
    glActiveTextureARB(GL_TEXTURE0_ARB);
}

// Checks the effect in a drawn pixel and not just in the uniforms, with the gate open, with it
// closed and without the effect.
TEST_F(FxTest, DrawingThroughTheLibraryProgram)
{
    // The expected level holds for all three channels, since a white frame stays grey under
    // brightness.
    struct Case {
        int32_t maxSize;
        bool brsaco;
        int want;
    };
    // Brightness 0.5 halves a white frame, unless the gate keeps the effect off.
    glDisable(GL_LIGHTING);
    // Blending would mix the frame with the cleared background, and lighting would change the
    // gl_Color that the shader multiplies in; either would spoil the expected levels.
    glDisable(GL_BLEND);
    // With the gate open, 255 * 0.5 is 127.5, which may round either way and so is checked as 128
    // within 2. At size 1024 the same call leaves the toggle at 0 and white stays 255, as it does
    // when the setter is not called.
    for (const Case& c : {Case{4096, true, 128}, Case{1024, true, 255}, Case{4096, false, 255}}) {
        // Set before the setter below, which decides by this value whether to write its toggle.
        maxTextureSize = c.maxSize;
        fillTextureZero(255, 255, 255);
        vt::clearBlack();
        fxResetToggles();
        if (c.brsaco)
            fxBrSaCo(0.5f, 1.0f, 1.0f);
        streamDraw();
        EXPECT_TRUE(vt::near(vt::pixel(160, 120), {c.want, c.want, c.want}, 2)) << c.maxSize;
    }
}

TEST_F(FxTest, LinkWarningFailsTheBuild)
{
    // GLSL ES 1.00: a vertex shader that leaves gl_Position unwritten links with a warning.
    vt::writeFile("warn.vs", "#version 100\nvoid main() { }\n");
    vt::writeFile("warn.fs", "#version 100\nprecision mediump float;\nvoid main() { gl_FragColor = vec4(1.0); }\n");
    // fxBuildProgram treats any such link message as failure, although GL itself accepts the pair,
    // as the second half of the test shows.
    EXPECT_EQ(fxBuildProgram("warn.fs", "warn.vs"), -1);
    const std::string log = vt::readLog();
    // The later search for "warning" starts from this position, so the word has to come after the
    // link line and cannot be matched by something logged before it.
    const size_t at = log.find(" - unable to link shader program.");
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(log.find("warning", at), std::string::npos);

    // The same pair does link: only the message made the build fail.
    const int32_t fs = fxCompileShader("warn.fs", GL_FRAGMENT_SHADER_ARB);
    const int32_t vs = fxCompileShader("warn.vs", GL_VERTEX_SHADER_ARB);
    ASSERT_NE(fs, -1);
    ASSERT_NE(vs, -1);
    // Links the same two sources by hand, without fxBuildProgram's check of the messages, so GL's
    // own verdict can be read from the link status.
    GLhandleARB p = glCreateProgramObjectARB();
    glAttachObjectARB(p, static_cast<GLhandleARB>(fs));
    glAttachObjectARB(p, static_cast<GLhandleARB>(vs));
    glLinkProgramARB(p);
    GLint linked = 0;
    glGetObjectParameterivARB(p, GL_OBJECT_LINK_STATUS_ARB, &linked);
    EXPECT_EQ(linked, 1);
}

TEST_F(FxTest, CompileFailuresAndSizeLimit)
{
    vt::writeFile("bad.fs", "void main() { this is not glsl }\n");
    // A failed compile returns -1 and logs the file's name; the same -1 must then come out of
    // fxBuildProgram, which compiles the stage itself.
    EXPECT_EQ(fxCompileShader("bad.fs", GL_FRAGMENT_SHADER_ARB), -1);
    EXPECT_NE(vt::readLog().find("unable to compile shader: bad.fs, error message: "), std::string::npos);
    EXPECT_EQ(fxBuildProgram("bad.fs", nullptr), -1);

    EXPECT_EQ(fxCompileShader("missing.fs", GL_FRAGMENT_SHADER_ARB), -1);
    EXPECT_NE(vt::readLog().find("file not found: missing.fs\n"), std::string::npos);
    // Either stage may be null. Here there is just a vertex stage, and its missing file alone
    // makes the build fail.
    EXPECT_EQ(fxBuildProgram(nullptr, "missing.vs"), -1);

    // A source that fills the buffer leaves no room for its end: refused. One byte less builds.
    std::string body = kPlainShader;
    // The padding is a GLSL comment, so the source stays valid at this length. The sizes add up as
    // body + 2 for the slashes + (FX_SOURCE_MAX - body - 4) + 1 for the newline = FX_SOURCE_MAX -
    // 1.
    std::string big = body + "//" + std::string(FX_SOURCE_MAX - body.size() - 4, 'x') + "\n";
    ASSERT_EQ(big.size(), static_cast<size_t>(FX_SOURCE_MAX - 1));
    vt::writeFile("fits.fs", big);
    EXPECT_NE(fxBuildProgram("fits.fs", nullptr), -1);
    // One added space brings the file to exactly FX_SOURCE_MAX bytes, the first size that is
    // refused. The space is harmless to GLSL, so the length is the sole reason for the failure.
    vt::writeFile("big.fs", big + " ");
    EXPECT_EQ(fxCompileShader("big.fs", GL_FRAGMENT_SHADER_ARB), -1);
    EXPECT_NE(vt::readLog().find("unable to compile shader: big.fs"), std::string::npos);
}

// GL names of every shader and program object alive, looked up to a little past the
// newest name (a fresh object's), so a name handed out again is seen too.
std::set<GLuint> liveShaderObjects()
{
    // A throwaway object whose name shows how far GL's numbering has got. It is left out of the
    // set and deleted before returning, so two calls with nothing built in between give equal
    // sets.
    const GLhandleARB probe = glCreateShaderObjectARB(GL_FRAGMENT_SHADER_ARB);
    std::set<GLuint> live;
    // Name 0 is not an object, hence the start at 1. A shader already marked for deletion but
    // still attached to a program continues to count as a shader here, so it is seen until its
    // program goes.
    for (GLuint name = 1; name < probe + 64; ++name)
        if (name != probe && (glIsShader(name) || glIsProgram(name)))
            live.insert(name);
    glDeleteObjectARB(probe);
    return live;
}

// A build that fails at any step takes back every object it made: the stages compiled
// before the one that failed, the failed one and the program.
TEST_F(FxTest, FailedBuildsLeaveNoObjectBehind)
{
    vt::writeFile("good.fs", kPlainShader);
    vt::writeFile("good.vs", "void main() { gl_Position = ftransform(); }\n");
    vt::writeFile("bad.fs", "void main() { this is not glsl }\n");
    vt::writeFile("bad.vs", "void main() { gl_Position = nothing; }\n");
    // GLSL ES 1.00: a vertex shader that leaves gl_Position unwritten links with a warning.
    vt::writeFile("warn.vs", "#version 100\nvoid main() { }\n");
    vt::writeFile("warn.fs", "#version 100\nprecision mediump float;\nvoid main() { gl_FragColor = vec4(1.0); }\n");
    // The rows fail at different points: the fragment compile, the vertex compile, a missing
    // vertex file and the link. In the last three the fragment source itself is valid, so there
    // can be a compiled stage to take back.
    const struct {
        const char* fragment;
        const char* vertex;
        const char* line;
    } cases[] = {
        {"bad.fs", nullptr, "unable to compile shader: bad.fs, error message: "},
        {"good.fs", "bad.vs", "unable to compile shader: bad.vs, error message: "},
        {"good.fs", "missing.vs", "file not found: missing.vs"},
        {"warn.fs", "warn.vs", " - unable to link shader program."},
    };
    for (const auto& c : cases) {
        const std::set<GLuint> before = liveShaderObjects();
        EXPECT_EQ(fxBuildProgram(c.fragment, c.vertex), -1) << c.fragment << " " << c.vertex;
        // Names are compared, not counts, so one object lost and another left behind would not
        // cancel out.
        EXPECT_EQ(liveShaderObjects(), before) << c.fragment << " " << c.vertex;
        EXPECT_NE(vt::readLog().find(c.line), std::string::npos) << c.line;
    }
    // A build that works leaves its program, and its shaders only as long as the program.
    const std::set<GLuint> before = liveShaderObjects();
    const int32_t program = fxBuildProgram("good.fs", "good.vs");
    ASSERT_NE(program, -1);
    EXPECT_TRUE(liveShaderObjects().count(static_cast<GLuint>(program)));
    // Just the program is deleted here. The sets match afterwards only if its shaders were already
    // released or marked for deletion, so that they go with it.
    glDeleteObjectARB(static_cast<GLhandleARB>(program));
    EXPECT_EQ(liveShaderObjects(), before);
}

// A distortion program may be missing: its handle is -1, the reason is in the log and the library
// program is still built. Contrast this with the next test, where a library failure ends the
// process.
TEST_F(FxTest, MissingDistortionShaderOnlyLogs)
{
    // The next SetUp writes this file again but does not reload while progLib is valid, so
    // progVDistort stays -1 until some later test loads the shaders.
    std::remove("Shaders/vertical_distort.fs");
    fxLoadShaders();
    EXPECT_EQ(fxState().progVDistort, -1);
    EXPECT_NE(fxState().progLib, -1);
    EXPECT_NE(vt::readLog().find("file not found: Shaders/vertical_distort.fs"), std::string::npos);
}

TEST_F(FxTest, LibraryFailureEndsWithTheLine)
{
    // Clears output left by an earlier run; otherwise the final comparison could pass on an old
    // file without the child having written anything.
    std::remove(vt::stdoutFile("fx").c_str());
    // EXPECT_EXIT matches its pattern against standard error, so the line on standard output goes
    // through a file in the base directory that parent and child share. The broken shader is
    // written in the child's own scratch directory and leaves the parent's copy intact.
    EXPECT_EXIT(
        {
            vt::captureStdout("fx");
            vt::writeFile("Shaders/shaders_lib.fs", "broken");
            fxLoadShaders();
        },
        ::testing::ExitedWithCode(1), "");
    EXPECT_EQ(vt::readFile(vt::stdoutFile("fx")), "shader_lib: -1\n");
}

// The programs' setters switch texture units: a GL with shader objects but without
// multitexture builds no program rather than one whose first frame calls a null entry point.
TEST_F(FxTest, NoProgramWithoutAnEntryPointTheSettersCall)
{
    // Each extension is hidden in turn, so either one missing must be enough to refuse the build.
    // The variable is set just around glInitExt, which looks the extensions up again.
    for (const char* hidden : {"GL_ARB_shader_objects", "GL_ARB_multitexture"}) {
        setenv("TVL_GL_HIDE_EXTENSIONS", hidden, 1);
        ASSERT_EQ(glInitExt(), 0);
        unsetenv("TVL_GL_HIDE_EXTENSIONS");
        const int32_t program = fxBuildProgram("Shaders/horizontal_distort.fs", nullptr);
        // The full set of entry points is brought back before the result is checked, so the tests
        // that follow do not run with an extension still hidden.
        ASSERT_EQ(glInitExt(), 0);
        EXPECT_EQ(program, -1) << hidden;
    }
    EXPECT_NE(vt::readLog().find("unable to link shader program.no shader support"), std::string::npos);
}

TEST_F(FxTest, LoadTextureOutsideTheManager)
{
    // Three different channel values make a swapped red and blue show up in the exact comparison
    // below.
    vt::writeTga("plain.tga", 2, 2, 10, 200, 30);
    const uint32_t t = fxLoadTexture("plain.tga");
    ASSERT_NE(t, 0u);
    glBindTexture(GL_TEXTURE_2D, t);
    GLint v = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &v);
    EXPECT_EQ(v, GL_REPEAT);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &v);
    EXPECT_EQ(v, GL_LINEAR);
    unsigned char px[2 * 2 * 4];
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    EXPECT_TRUE(vt::near({px[0], px[1], px[2]}, {10, 200, 30}, 0));
    // The texture must not appear in any node of the texture manager, so the manager does not keep
    // track of it and its lifetime is the caller's matter.
    for (int i = 0; i < TXM_NODES; ++i)
        EXPECT_NE(txmNode(i)->glRef, static_cast<int32_t>(t));

    // A missing file still yields a usable name. glIsTexture is true just for names that have been
    // bound at least once, so a name that was merely generated would not pass.
    const uint32_t missing = fxLoadTexture("nope.png");
    EXPECT_TRUE(glIsTexture(missing));
    EXPECT_NE(vt::readLog().find("Texture nope.png not found"), std::string::npos);
}

// The production's library program built once as it is and once specialised per toggle
// set: the parts' sets and a few others (gamma, all on), with the effects' values and
// under the gate, draw the same picture both ways (2 levels per channel at most), and
// the handle and state rules hold.
TEST_F(FxTest, SpecialisedBuildsDrawLikeTheGeneralProgram)
{
    // The tests run inside the scratch directory, so the production shader has to be found through
    // this variable.
    const char* src = std::getenv("TVL_SOURCE_DIR");
    ASSERT_NE(src, nullptr);
    const std::string lib = vt::readFile(std::string(src) + "/data/Shaders/shaders_lib.fs");
    // readFile returns an empty string for a file it cannot open, so a wrong directory is caught
    // here instead of as a puzzling shader failure.
    ASSERT_FALSE(lib.empty());
    vt::writeFile("Shaders/shaders_lib.fs", lib);

    // A picture with detail everywhere on unit 0 (texture 0, as the stream) and noise.
    std::vector<unsigned char> image(64 * 64 * 3), grain(64 * 64);
    // Red rises with the column and green with the row, both in steps of 4 up to 252, while blue
    // and the grain jump about. A sample taken at a slightly wrong place therefore changes the
    // colour.
    for (int i = 0; i < 64 * 64; ++i) {
        image[i * 3] = static_cast<unsigned char>((i % 64) * 4);
        image[i * 3 + 1] = static_cast<unsigned char>((i / 64) * 4);
        image[i * 3 + 2] = static_cast<unsigned char>((i * 37) & 255);
        grain[i] = static_cast<unsigned char>((i * 101 + (i >> 3) * 59) & 255);
    }
    GLuint noise = 0;
    glGenTextures(1, &noise);
    glBindTexture(GL_TEXTURE_2D, noise);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE, 64, 64, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE, grain.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 64, 64, 0, GL_RGB, GL_UNSIGNED_BYTE, image.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Distortions and moves push samples past the picture's edge, so the wrap mode is part of what
    // both builds must reproduce.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_MIRRORED_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_MIRRORED_REPEAT);

    // Bits in the toggles' order: distort_v, distort_h, dreams, gamma, brsaco, move; 64:
    // brsaco with saturation and contrast at 1 (a build of its own).
    const std::vector<uint32_t> sets = {0, 16, 18, 17, 20, 21, 48, 32, 8, 63, 3, 44, 80, 82, 81, 84, 112, 127};
    // Checked with maxTextureSize at 1024. Set 63 keeps gamma and move, because gamma is written
    // directly and fxMove passes the gate; set 48 keeps just move.
    const std::vector<uint32_t> gatedSets = {63, 48};
    // Each set through the setters (gamma has none), values changing per set.
    auto frames = [&](int32_t maxSize, const std::vector<uint32_t>& which) {
        // Draws each set once and returns the read-backs in the order of the sets, so the general
        // and the specialised runs can be compared index by index.
        maxTextureSize = maxSize;
        std::vector<std::vector<unsigned char>> out;
        for (uint32_t set : which) {
            vt::clearBlack();
            glDisable(GL_BLEND);
            fxResetToggles();
            // Varies the effect values per set but ignores bit 64, so 16 and 80 share k = 0.25 and
            // the same brightness of 1.35. They differ in saturation and contrast: 0.7 and 1.45
            // for 16, 1 and 1 for 80.
            const float k = static_cast<float>(set & 63u) / 64.0f;
            if (set & 1u)
                fxDistortV(0, noise, 3.7f + k, 2.0f + k);
            if (set & 2u)
                fxDistortH(0, noise, 1.3f + k, 1.5f);
            if (set & 4u)
                fxDreams(4.0f + 20.0f * k);
            if (set & 8u)
                fxSetInt(fxState().progLib, "toggle_gamma", 1);
            if (set & 16u)
                fxBrSaCo(1.1f + k, set & 64u ? 1.0f : 0.7f, set & 64u ? 1.0f : 1.2f + k);
            if (set & 32u)
                fxMove(0.01f + k * 0.1f, 0.02f);
            // The distortion setters may have left unit 1 active, while the picture lies on unit
            // 0.
            glActiveTextureARB(GL_TEXTURE0_ARB);
            streamDraw();
            std::vector<unsigned char> px(static_cast<size_t>(vt::kWidth) * vt::kHeight * 4);
            glReadPixels(0, 0, vt::kWidth, vt::kHeight, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
            out.push_back(std::move(px));
            fxEndFrame();
            // Even after a specialised build has drawn the frame, the handle that is current must
            // be progLib, since the setters and the uniform readers work through it.
            EXPECT_EQ(glGetHandleARB(GL_PROGRAM_OBJECT_ARB), static_cast<GLhandleARB>(fxState().progLib)) << set;
            EXPECT_EQ(activeUnit(), GL_TEXTURE0_ARB) << set;
        }
        return out;
    };

    // The option is set before fxLoadShaders, which builds according to it. The reference pictures
    // come from this load, and the second load below provides the specialised ones.
    demoOptions().fastPath = false;
    fxLoadShaders();
    const int32_t general = fxState().progLib;
    const auto want = frames(4096, sets), wantGated = frames(1024, gatedSets);
    demoOptions().fastPath = true;
    fxState().fxDreamsAtPictureSize = false; // the builds alone; the taps' mean has its own test
    fxLoadShaders();
    EXPECT_NE(fxState().progLib, general) << "the production's program was not specialised";
    EXPECT_GE(fxVariantsBuilt(), 8);
    const auto got = frames(4096, sets), gotGated = frames(1024, gatedSets);

    int worst = 0;
    std::string worstCase;
    // Keeps the largest channel difference over all frames together with the set that caused it.
    // The suffix tells set 63 with the gate closed from set 63 with it open.
    auto compare = [&](const auto& a, const auto& b, const std::vector<uint32_t>& which, const char* how) {
        for (size_t f = 0; f < which.size(); ++f)
            for (size_t i = 0; i < a[f].size(); ++i) {
                const int d = std::abs(static_cast<int>(a[f][i]) - static_cast<int>(b[f][i]));
                if (d > worst) {
                    worst = d;
                    worstCase = std::to_string(which[f]) + how;
                }
            }
    };
    compare(got, want, sets, "");
    compare(gotGated, wantGated, gatedSets, " gated");
    EXPECT_LE(worst, 2) << "toggle set " << worstCase;
    std::printf("specialised against general: largest difference %d levels\n", worst);
    fxState().fxDreamsAtPictureSize = true;

    // The other tests expect their own general program back.
    glDeleteTextures(1, &noise);
    // Writing the file is not enough, as SetUp does not reload while progLib is valid; the load
    // after it is what replaces the program.
    vt::writeFile("Shaders/shaders_lib.fs", kLibShader);
    fxLoadShaders();
}

// PSNR of two RGBA read-backs over their colour channels (dB; 99 when equal).
double psnr(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b)
{
    double squares = 0;
    size_t n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        // Alpha, the fourth byte of each pixel, is left out so that equal alpha values do not
        // raise the result.
        if (i % 4 == 3)
            continue;
        const double d = static_cast<double>(a[i]) - b[i];
        squares += d * d;
        ++n;
    }
    // This is 10 * log10(255² / mean squared error). An error of 1 level in each channel gives
    // about 48.1 dB, and 40 dB corresponds to a root mean square error of 2.55 levels. Equal
    // pictures have no error to divide by, hence the fixed 99.
    return squares > 0 ? 10.0 * std::log10(255.0 * 255.0 * static_cast<double>(n) / squares) : 99.0;
}

// The dreams taps' mean written once per texel of the picture (fast path) against the
// taps per pixel: a picture a viewer cannot tell apart (40 dB PSNR or more) at the
// parts' strengths, through the same builds; the cases that keep the taps per pixel; and
// the GL state the pass leaves as it found it.
TEST_F(FxTest, DreamsTapsAtThePictureSize)
{
    const char* src = std::getenv("TVL_SOURCE_DIR");
    ASSERT_NE(src, nullptr);
    vt::writeFile("Shaders/shaders_lib.fs", vt::readFile(std::string(src) + "/data/Shaders/shaders_lib.fs"));
    // Set before the load so that the specialised builds exist; the comparison then differs just
    // in where the taps are averaged.
    demoOptions().fastPath = true;
    fxLoadShaders();

    // Like a dream frame: a stream frame's size, dark gradients with bright windows.
    constexpr int W = 640, H = 360;
    std::vector<unsigned char> image(W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            unsigned char* p = &image[(y * W + x) * 3];
            // Blocks of 12 x 10 texels, with every third column and every second row as
            // candidates, thinned by the modulus. Block (1, 1) gives 10 % 11 = 10 and is bright;
            // block (22, 1) gives 157 % 11 = 3 and stays dark. The hard edges are where a
            // misplaced mean would show most.
            const bool window = (x / 12) % 3 == 1 && (y / 10) % 2 == 1 && (x / 12 * 7 + y / 10 * 3) % 11 > 3;
            // The gradients stay within a byte: at the far corner they reach 129, 69 and 99.
            p[0] = window ? 240 : static_cast<unsigned char>(40 + y / 4);
            p[1] = window ? 220 : static_cast<unsigned char>(30 + x / 16);
            p[2] = window ? 160 : static_cast<unsigned char>(50 + (x + y) / 20);
        }
    // Takes the wrap mode as a parameter so that one of the cases below can switch to plain repeat
    // and the loop can switch back. It selects unit 0 itself, because a setter may have left
    // another unit active.
    auto upload = [&](GLint wrap) {
        glActiveTextureARB(GL_TEXTURE0_ARB);
        glBindTexture(GL_TEXTURE_2D, 0);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, W, H, 0, GL_RGB, GL_UNSIGNED_BYTE, image.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    };
    upload(GL_MIRRORED_REPEAT);
    // Draws one frame either way and returns its pixels. A strength of -100 or less means that
    // fxDreams is not called at all, which gives the picture without the effect.
    auto draw = [&](bool atPictureSize, float strength) {
        vt::clearBlack();
        glDisable(GL_BLEND);
        fxState().fxDreamsAtPictureSize = atPictureSize;
        fxResetToggles();
        fxBrSaCo(1.1f, 1.0f, 1.0f);
        if (strength > -100.0f)
            fxDreams(strength);
        glActiveTextureARB(GL_TEXTURE0_ARB);
        streamDraw();
        std::vector<unsigned char> px(static_cast<size_t>(vt::kWidth) * vt::kHeight * 4);
        glReadPixels(0, 0, vt::kWidth, vt::kHeight, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        fxEndFrame();
        return px;
    };
    const auto off = draw(true, -1000.0f);
    for (float strength : {0.0f, 12.0f, 16.0f, 20.0f}) { // the parts' strengths run 0 to 1 (20)
        // Both pictures use the same strength and the same colour settings. The one at picture
        // size is drawn last, so the target queried next belongs to it.
        const auto perPixel = draw(false, strength), atSize = draw(true, strength);
        int32_t w = 0, h = 0;
        EXPECT_NE(fxDreamsTarget(&w, &h), 0u);
        // The target follows the picture's 640 x 360 and not the 320 x 240 window.
        EXPECT_EQ(w, W);
        EXPECT_EQ(h, H);
        // Guards the comparison below: if the effect hardly changed the frame, the two ways of
        // drawing it would agree without proving anything.
        EXPECT_LT(psnr(perPixel, off), 30.0) << strength << ": the effect is hardly there, the test proves nothing";
        EXPECT_GE(psnr(atSize, perPixel), 40.0) << strength;
        std::printf("dreams %.0f: taps' mean at the picture size against the taps per pixel: %.2f dB\n", strength,
                    psnr(atSize, perPixel));
    }

    // The cases that keep the taps per pixel.
    struct Case {
        const char* name;
        std::function<void()> set;
    };
    const Case cases[] = {
        {"opening contrast", [] { fxBrSaCo(1.0f, 1.0f, 201.0f); }},
        {"gamma", [] { fxSetInt(fxState().progLib, "toggle_gamma", 1); }},
        {"no dreams", [] { fxSetInt(fxState().progLib, "toggle_dreams_filter", 0); }},
        {"straightforward drawing", [] { demoOptions().fastPath = false; }},
        {"switched off", [] { fxState().fxDreamsAtPictureSize = false; }},
        {"picture repeated", [&] { upload(GL_REPEAT); }},
    };
    for (const Case& c : cases) {
        // The usual toggles are set again before each case, so a refusal by fxDreamsDraw can be
        // put down to the one thing that c.set() changes.
        fxResetToggles();
        fxBrSaCo(1.0f, 1.0f, 1.0f);
        fxDreams(16.0f);
        c.set();
        glActiveTextureARB(GL_TEXTURE0_ARB);
        EXPECT_FALSE(fxDreamsDraw()) << c.name;
        // Undoes whatever the case changed, whichever it was, so the cases do not depend on their
        // order.
        demoOptions().fastPath = fxState().fxDreamsAtPictureSize = true;
        upload(GL_MIRRORED_REPEAT);
        fxEndFrame();
    }

    // The pass leaves the state as it found it; the mean leaves its unit at the reset.
    fxResetToggles();
    fxBrSaCo(1.0f, 1.0f, 1.0f);
    fxDreams(16.0f);
    // Viewport, blending, active unit and matrix mode are all moved away from their usual values.
    // A pass that simply set defaults at its end, instead of restoring what it found, would be
    // noticed.
    glViewport(5, 6, 200, 100);
    glEnable(GL_BLEND);
    glActiveTextureARB(GL_TEXTURE1_ARB);
    glMatrixMode(GL_PROJECTION);
    // An ASSERT, because had the pass declined to draw, the state would be untouched and the
    // checks after it would pass for nothing.
    ASSERT_TRUE(fxDreamsDraw());
    // The framebuffer and binding start at -1, so a query that writes nothing cannot be mistaken
    // for the expected 0.
    GLint viewport[4] = {}, framebuffer = -1, mode = 0, wrap = 0, filter = 0, bound = -1;
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[0], 5);
    EXPECT_EQ(viewport[3], 100);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &framebuffer);
    EXPECT_EQ(framebuffer, 0);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(activeUnit(), GL_TEXTURE1_ARB);
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_PROJECTION);
    glActiveTextureARB(GL_TEXTURE0_ARB);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrap);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
    EXPECT_EQ(wrap, GL_MIRRORED_REPEAT);
    EXPECT_EQ(filter, GL_LINEAR);
    glActiveTextureARB(GL_TEXTURE0_ARB + FX_DREAMS_UNIT);
    int32_t w = 0, h = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<uint32_t>(bound), fxDreamsTarget(&w, &h));
    // The pass kept the projection mode chosen above, so it has to be put back by hand for the
    // drawing that follows.
    glMatrixMode(GL_MODELVIEW);
    fxEndFrame();
    glActiveTextureARB(GL_TEXTURE0_ARB + FX_DREAMS_UNIT);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, 0);
    glActiveTextureARB(GL_TEXTURE0_ARB);
    glDisable(GL_BLEND);

    // The other tests expect their own general program back.
    vt::writeFile("Shaders/shaders_lib.fs", kLibShader);
    fxLoadShaders();
}

// Window position of an object-space point under the current matrices.
std::pair<int, int> project(double x, double y, double z)
{
    // Runs the point through GL's current modelview, projection and viewport with gluProject, so
    // the test sees the camera that the drawing code really set. The result is rounded to whole
    // pixels from the lower left corner, as vt::pixel expects.
    GLdouble mv[16], pr[16];
    GLint vp[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    glGetDoublev(GL_PROJECTION_MATRIX, pr);
    glGetIntegerv(GL_VIEWPORT, vp);
    GLdouble wx = 0, wy = 0, wz = 0;
    gluProject(x, y, z, mv, pr, vp, &wx, &wy, &wz);
    return {static_cast<int>(std::lround(wx)), static_cast<int>(std::lround(wy))};
}

TEST_F(FxTest, BoxesAtTimeZeroWhereTheCameraPutsThem)
{
    fxStopProgram();
    fillTextureZero(255, 255, 255);
    vt::clearBlack();
    fxBoxes(0, 0.0f, 1.0f);
    glFinish();

    // Camera at z = 7, 54 degrees, aspect height / width (0.75 here): the centre of each box's
    // back face (z = -0.2) seen through its open front. Worked out by hand:
    //   x = 160 + 160 * (1.9626 / 0.75) * X / 7.2,  y = 120 + 120 * 1.9626 * Y / 7.2
    struct Box {
        double x, y;
        bool red;
    };
    // The centre of the second box lies 0.4 to the left of the first, and that of the third 0.4
    // below the second; the second is the red one.
    const Box boxes[] = {{1.25, -2.3, false}, {0.85, -2.3, true}, {0.85, -2.7, false}};
    for (const Box& b : boxes) {
        // The factor 1.96261 is the cotangent of 27 degrees, half the opening angle, and 7.2 is
        // the distance from the camera at 7 to the back face at -0.2. The first box thus lands on
        // 160 + 72.7 = 233 across and 120 - 75.2 = 45 up.
        const int px = static_cast<int>(std::lround(160 + 160 * (1.96261 / 0.75) * b.x / 7.2));
        const int py = static_cast<int>(std::lround(120 + 120 * 1.96261 * b.y / 7.2));
        const vt::Rgb c = vt::pixel(px, py);
        // Lighting sets the exact brightness, so just a clear difference from the black background
        // is asked for. Green then tells the red box from the others.
        EXPECT_GT(c.r, 20) << px << "," << py;
        if (b.red) {
            EXPECT_LT(c.g, 5) << px << "," << py;
        } else {
            EXPECT_GT(c.g, 20) << px << "," << py;
        }
    }
    // The matrices agree with that camera.
    GLdouble mv[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    // GL stores matrices by column, so element 14 is the translation along z; -7 means the camera
    // stands 7 units in front of the origin.
    EXPECT_NEAR(mv[14], -7.0, 1e-6);
    std::pair<int, int> centre = project(0, 0, 0);
    EXPECT_EQ(centre, std::make_pair(160, 120));
    // Nothing around the screen's centre, above the boxes or left of them.
    for (auto [x, y] : {std::pair{160, 120}, std::pair{300, 200}, std::pair{20, 20}, std::pair{160, 60}})
        EXPECT_TRUE(vt::near(vt::pixel(x, y), {0, 0, 0}, 0)) << x << "," << y;
    // The state the boxes leave on.
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(glIsEnabled(GL_COLOR_MATERIAL));
}

TEST_F(FxTest, SlowdownZeroMeansNoRotation)
{
    fxStopProgram();
    fillTextureZero(255, 255, 255);
    // Returns the whole window, so a box that moved anywhere changes the result. The frames can be
    // compared for exact equality because they come from the same GL state.
    auto frame = [](int32_t time, float slowdown) {
        vt::clearBlack();
        fxBoxes(time, 0.0f, slowdown);
        std::vector<unsigned char> px(static_cast<size_t>(vt::kWidth) * vt::kHeight * 4);
        glReadPixels(0, 0, vt::kWidth, vt::kHeight, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        return px;
    };
    const auto still = frame(0, 1.0f);
    // Slowdown acts as a divisor of the time, as the last check shows, so 0 needs a rule of its
    // own: the boxes stand still, as they do at time 0.
    EXPECT_EQ(frame(5000, 0.0f), still);
    // Shows that time 5000 does turn the boxes visibly; without this the other comparisons could
    // hold for boxes that never move.
    EXPECT_NE(frame(5000, 1.0f), still);
    EXPECT_EQ(frame(10000, 2.0f), frame(5000, 1.0f)); // slowdown 2 halves the speed
}

TEST_F(FxTest, LookAtMatchesGluLookAt)
{
    struct Case {
        float e[3], c[3], u[3];
    };
    // The first and third cases look level along z and are compared with gluLookAt. The third uses
    // an up vector of length 3, so it also checks that the length does not scale the matrix. The
    // second is tilted, and for it just the eye's position is checked.
    const Case cases[] = {
        {{0, 0, 7}, {0, 0, 0}, {0, 1, 0}}, {{1, 2, 3}, {-2, 0.5f, 1}, {0, 1, 0}}, {{0, 0, 5}, {0, 0, 0}, {0, 3, 0}}};
    for (const Case& k : cases) {
        GLfloat ours[16], theirs[16];
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        fxLookAt(k.e[0], k.e[1], k.e[2], k.c[0], k.c[1], k.c[2], k.u[0], k.u[1], k.u[2]);
        glGetFloatv(GL_MODELVIEW_MATRIX, ours);
        glLoadIdentity();
        gluLookAt(k.e[0], k.e[1], k.e[2], k.c[0], k.c[1], k.c[2], k.u[0], k.u[1], k.u[2]);
        glGetFloatv(GL_MODELVIEW_MATRIX, theirs);
        // With an up vector orthogonal to the view direction both build the same matrix.
        if (k.e[1] == 0 && k.c[1] == 0) {
            for (int i = 0; i < 16; ++i)
                EXPECT_NEAR(ours[i], theirs[i], 1e-5) << i;
        }
        // The eye always lands on the origin.
        for (int row = 0; row < 3; ++row) {
            // One row of the column-major matrix applied to the eye with w = 1. The result has to
            // be 0 on each axis, because a view matrix moves the eye to the origin.
            const GLfloat at = ours[row] * k.e[0] + ours[4 + row] * k.e[1] + ours[8 + row] * k.e[2] + ours[12 + row];
            EXPECT_NEAR(at, 0.0f, 1e-5) << row;
        }
    }
}

TEST_F(FxTest, SetLightWritesLightZero)
{
    glMatrixMode(GL_MODELVIEW);
    // GL transforms a light's position by the modelview matrix at the moment it is set. With the
    // identity the values read back at the end are the ones passed in.
    glLoadIdentity();
    fxSetLight(1, 2, 3, 0.1f, 0.8f);
    GLfloat v[4];
    glGetLightfv(GL_LIGHT0, GL_AMBIENT, v);
    EXPECT_FLOAT_EQ(v[0], 0.1f);
    EXPECT_FLOAT_EQ(v[3], 1.0f);
    glGetLightfv(GL_LIGHT0, GL_DIFFUSE, v);
    EXPECT_FLOAT_EQ(v[1], 0.8f);
    glGetLightfv(GL_LIGHT0, GL_SPECULAR, v);
    EXPECT_FLOAT_EQ(v[2], 0.0f);
    glGetLightfv(GL_LIGHT0, GL_POSITION, v);
    EXPECT_FLOAT_EQ(v[0], 1.0f);
    EXPECT_FLOAT_EQ(v[2], 3.0f);
    // w = 1 makes this a light at a place; with 0 it would be a direction.
    EXPECT_FLOAT_EQ(v[3], 1.0f);
}

TEST_F(FxTest, VectorHelpers)
{
    const vec3 a{1, 2, 3}, b{4, 5, 6};
    // By components: 2*6 - 3*5 = -3, 3*4 - 1*6 = 6 and 1*5 - 2*4 = -3.
    const vec3 c = vec3Cross(a, b);
    EXPECT_FLOAT_EQ(c.x, -3);
    EXPECT_FLOAT_EQ(c.y, 6);
    EXPECT_FLOAT_EQ(c.z, -3);
    EXPECT_FLOAT_EQ(vec3Length(vec3{3, 4, 0}), 5);
    const vec3 n = vec3Normalize(vec3{0, 0, -2});
    EXPECT_FLOAT_EQ(n.z, -1);
    // A zero vector has no direction, and dividing by its length would give NaN. The helper has to
    // return zeros instead.
    const vec3 z = vec3Normalize(vec3Zero());
    EXPECT_EQ(z.x + z.y + z.z, 0.0f);
    EXPECT_FALSE(std::isnan(z.x));
    const vec3 d = vec3Sub(b, a), s = vec3Add(a, b), k = vec3Scale(a, -2);
    EXPECT_FLOAT_EQ(d.x, 3);
    EXPECT_FLOAT_EQ(s.z, 9);
    EXPECT_FLOAT_EQ(k.y, -4);
}

// Overlay animations: two keys, red at 0 and green at 1000, over the whole plane.
void writeOverlayFiles()
{
    vt::writeTga("grain.tga", 2, 2, 255, 255, 255);
    // Two keys that cover the whole plane, so the centre pixel shows the animation's colour at the
    // time asked for. Between them the colour is mixed: time 500 gives half red and half green,
    // about 128 each.
    const std::string keys = "2\n0\n0 640 360 0 0 1280 720 255 0 0 255\n1000 640 360 0 0 1280 720 0 255 0 255\n";
    vt::writeFile("noise.ife", "1\n0\ngrain.tga\n\n\n" + keys);
    for (const char* f : {"oldtv.ife", "blackfade.ife", "h_blur.ife", "v_blur.ife"})
        vt::writeFile(f, std::string("1\n0\nwhite.tga\n\n\n") + keys);
}

TEST_F(FxTest, OverlayResourcesAndLoadingSteps)
{
    writeOverlayFiles();
    struct Step {
        void (*init)(void);
        int steps;
    };
    for (const Step& s : {Step{fxNoiseInit, 11}, Step{fxScreenTexInit, 1}, Step{fxBlurInit, 3},
                          Step{fxBlackFadeLoad, 1}, Step{fxOldTvLoad, 1}}) {
        // Reset for each entry, so the counts do not add up from one init function to the next.
        loadingSteps = 0;
        s.init();
        EXPECT_EQ(loadingSteps, s.steps);
    }
    // A set drops duplicates, so its size equals the number of textures only if each has a name of
    // its own.
    std::set<uint32_t> names(std::begin(fxState().noiseTextures), std::end(fxState().noiseTextures));
    EXPECT_EQ(names.size(), static_cast<size_t>(FX_NOISE_TEXTURES));
    for (uint32_t t : fxState().noiseTextures) {
        glBindTexture(GL_TEXTURE_2D, t);
        GLint w = 0, format = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
        EXPECT_EQ(w, 1024);
        // Drivers may report a one-channel texture by its unsized or its sized format, or by the
        // old component count 1; each of these is accepted.
        EXPECT_TRUE(format == GL_LUMINANCE || format == 1 || format == GL_LUMINANCE8) << format;
    }
    for (uint32_t t : {fxState().screenTexture, fxState().blurTexture}) {
        glBindTexture(GL_TEXTURE_2D, t);
        GLint w = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
        EXPECT_EQ(w, 512);
    }
    EXPECT_EQ(demoAssets().hBlurAnim.layerCount, 1);
    EXPECT_EQ(demoAssets().vBlurAnim.layerCount, 1);
}

TEST_F(FxTest, OverlayDrawPositions)
{
    writeOverlayFiles();
    // The animations stay in demoAssets() after an earlier test. Loading them here when they are
    // absent lets this test run alone as well as after the resources test.
    if (demoAssets().oldTvAnim.layerCount == 0) {
        fxOldTvLoad();
        fxBlackFadeLoad();
        fxNoiseInit();
    }
    fxStopProgram();
    struct Case {
        void (*draw)(void);
        vt::Rgb want;
    };
    // The second argument of fxOldTvDraw also moves the animation: 2π alone gets from the red key
    // to the green one. For time 999 the mix is 255 * 0.999, about 254.7 green and 0.3 red, which
    // the tolerance of 2 covers.
    const Case cases[] = {
        {[] { fxOldTvDraw(0, 0.0f); }, {255, 0, 0}},
        {[] { fxOldTvDraw(0, static_cast<float>(2 * M_PI)); }, {0, 255, 0}},
        {[] { fxOldTvDraw(500, 0.0f); }, {128, 128, 0}},
        {[] { fxBlackFadeDraw(0); }, {255, 0, 0}},
        {[] { fxBlackFadeDraw(999); }, {0, 254, 0}},
    };
    for (const Case& c : cases) {
        vt::clearBlack();
        c.draw();
        EXPECT_TRUE(vt::near(vt::pixel(160, 120), c.want, 2));
    }
}

TEST_F(FxTest, NoisePicksAmongTheTenTexturesRepeatably)
{
    writeOverlayFiles();
    if (demoAssets().noiseAnim.layerCount == 0)
        fxNoiseInit();
    fxStopProgram();
    // Draws 200 frames and notes which texture each one left in the animation's first layer; that
    // sequence is what the random generator decides.
    auto run = [] {
        std::vector<uint32_t> picks;
        for (int i = 0; i < 200; ++i) {
            fxNoiseDraw(i * 40, 0);
            picks.push_back(demoAssets().noiseAnim.layers[0].texture);
        }
        return picks;
    };
    demoRandomSeed(7);
    const std::vector<uint32_t> first = run();
    // The same seed must give the same sequence again, so a run of the demo can be repeated
    // exactly.
    demoRandomSeed(7);
    EXPECT_EQ(run(), first);
    std::set<uint32_t> seen(first.begin(), first.end());
    const std::set<uint32_t> all(std::begin(fxState().noiseTextures), std::end(fxState().noiseTextures));
    // Both sides are sets of texture names, so this fails if a texture is never chosen and also if
    // a name from outside the list turns up.
    EXPECT_EQ(seen, all);
    for (int n : {1, 7, 128})
        for (int i = 0; i < 100; ++i) {
            const int32_t r = demoRandom(n);
            EXPECT_TRUE(r >= 0 && r < n) << r;
        }
    // An empty range has no valid result to pick and must not lead to a division by zero; the
    // answer is 0.
    EXPECT_EQ(demoRandom(0), 0);
}

} // namespace

namespace {
// The live cells of `texture` for a blend, as "cx,cy" strings; "whole" when the layer would
// be drawn whole.
std::set<std::string> liveCells(GLuint texture, uint8_t blend)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    ifeCells cells{};
    // A false result means that the layer cannot be split for this blend and state. It gets a word
    // of its own, so it is not confused with an empty set, which would mean that no cell is live.
    if (!ifeCellsFor(texture, blend, &cells))
        return {"whole"};
    std::set<std::string> live;
    if (cells.mipmapped)
        live.insert("mipmapped");
    // The grid is cells.n by cells.n and stored row by row, so cell (cx, cy) is at cy * n + cx.
    for (int32_t cy = 0; cy < cells.n; cy++)
        for (int32_t cx = 0; cx < cells.n; cx++)
            if (cells.live[cy * cells.n + cx])
                live.insert(std::to_string(cx) + "," + std::to_string(cy));
    return live;
}
} // namespace

TEST_F(FxTest, LayerCellsHoldEveryTexelASampleCanReach)
{
    const char* src = std::getenv("TVL_SOURCE_DIR");
    ASSERT_NE(src, nullptr);
    vt::writeFile("Shaders/shaders_lib.fs", vt::readFile(std::string(src) + "/data/Shaders/shaders_lib.fs"));
    demoOptions().fastPath = true;
    fxLoadShaders();
    // Cell data from earlier textures is dropped first, because GL may hand out a deleted
    // texture's name again for other texels.
    ifeCellsForget();
    // 64 x 64 texels, cells of 8: one opaque texel in the corner (its bilinear reach wraps
    // to the far cells) and one coloured but transparent texel inside.
    std::vector<unsigned char> texels(64 * 64 * 4, 0);
    auto at = [&](int x, int y) { return &texels[(static_cast<size_t>(y) * 64 + x) * 4]; };
    std::fill(at(0, 0), at(0, 0) + 4, 255);
    // Red 9 with alpha 0: this texel counts for a blend that looks at every channel but not for
    // one weighted by the source alpha.
    at(40, 20)[0] = 9;
    GLuint layer = 0, mipmapped = 0;
    for (GLuint* t : {&layer, &mipmapped}) {
        glGenTextures(1, t);
        glBindTexture(GL_TEXTURE_2D, *t);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 64, 64, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // The two textures hold the same texels and differ just in this filter, so a difference in
        // the answer comes from the mipmapping alone.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, *t == layer ? GL_LINEAR : GL_LINEAR_MIPMAP_LINEAR);
    }
    // 64 texels in cells of 8 make cells 0 to 7 each way. Texel 0 reaches one texel back, which
    // wraps to texel 63 in cell 7, so the opaque corner keeps all four corner cells alive.
    const std::set<std::string> corner = {"0,0", "7,0", "0,7", "7,7"};
    std::set<std::string> cornerAndInside = corner;
    // The texel at x = 40 is the first of cell 5 (40 / 8), and its reach to 39 brings in cell 4.
    // In y, 19 to 21 stays within cell 2, so no other row is added.
    cornerAndInside.insert({"4,2", "5,2"});
    const std::set<std::string> whole = {"whole"};
    std::set<std::string> cornerMipmapped = corner;
    cornerMipmapped.insert("mipmapped");

    struct Case {
        const char* what;
        std::function<void()> effects;
        GLuint texture;
        uint8_t blend;
        std::set<std::string> want;
    };
    // A cell may be left out just when drawing it would not change the frame. Zero alpha is enough
    // for blends weighted by source alpha, while the others listed with cells need zero in every
    // channel. Without blending, black itself overwrites the frame. A distortion or a move makes a
    // pixel sample outside its own cell, so the layer has to stay whole.
    const std::vector<Case> cases = {
        {"source alpha", [] {}, layer, 2, corner},
        {"source alpha, additive", [] {}, layer, 5, corner},
        {"additive: every channel", [] {}, layer, 1, cornerAndInside},
        {"source colour: every channel", [] {}, layer, 4, cornerAndInside},
        {"no blending", [] {}, layer, 0, whole},
        {"one minus source alpha", [] {}, layer, 3, whole},
        {"brightness with contrast 1", [] { fxBrSaCo(1.3f, 0.5f, 1.0f); }, layer, 1, cornerAndInside},
        {"contrast lifts black", [] { fxBrSaCo(1.0f, 1.0f, 2.0f); }, layer, 1, whole},
        {"contrast keeps alpha", [] { fxBrSaCo(1.0f, 1.0f, 2.0f); }, layer, 2, corner},
        {"a distortion samples elsewhere", [] { fxDistortH(0, 0, 1.0f, 1.0f); }, layer, 2, whole},
        {"moved", [] { fxMove(0.1f, 0.0f); }, layer, 2, whole},
        {"mipmaps: only where magnified", [] {}, mipmapped, 2, cornerMipmapped},
    };
    for (const Case& c : cases) {
        fxResetToggles();
        c.effects();
        EXPECT_EQ(liveCells(c.texture, c.blend), c.want) << c.what;
    }
    fxResetToggles();
    // With the fast path off the general program is loaded, and the same texture and blend that
    // gave the corner cells must now be drawn whole.
    demoOptions().fastPath = false;
    fxLoadShaders();
    EXPECT_EQ(liveCells(layer, 2), whole) << "the general program";

    glDeleteTextures(1, &layer);
    glDeleteTextures(1, &mipmapped);
    // The two names have just been freed, so what was found out about them must not be applied to
    // a later texture.
    ifeCellsForget();
    demoOptions().fastPath = true;
    vt::writeFile("Shaders/shaders_lib.fs", kLibShader);
    fxLoadShaders();
}

// A mipmapped layer is split around its empty cells only where it is magnified (a smaller
// one samples coarser levels that spread the live texels), and a compressed texture is
// drawn from its decoded texels: both give the picture of one whole draw.
TEST_F(FxTest, LayerSplitOnlyWhereMagnifiedAndSameAsWhole)
{
    const char* src = std::getenv("TVL_SOURCE_DIR");
    ASSERT_NE(src, nullptr);
    vt::writeFile("Shaders/shaders_lib.fs", vt::readFile(std::string(src) + "/data/Shaders/shaders_lib.fs"));
    // Exists so that ifeLoad finds a texture for the layer; its 4 x 4 image is replaced below by
    // the 128 x 128 one.
    vt::writeTga("cells.tga", 4, 4, 0, 0, 0);
    // 128 x 128, one opaque texel in a corner, the rest empty; every level of it.
    std::vector<unsigned char> texels(128 * 128 * 4, 0);
    // The first four bytes are texel (0, 0), which becomes opaque white.
    std::fill(texels.begin(), texels.begin() + 4, 255);
    auto readAll = [] {
        std::vector<unsigned char> rgba(static_cast<size_t>(vt::kWidth) * vt::kHeight * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, vt::kWidth, vt::kHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return rgba;
    };
    struct Case {
        const char* what;
        const char* key; // the layer's place and size on the 1280 x 720 plane
        bool compressed;
        bool split;
    };
    // The 1280 x 720 plane fills the 320 x 240 window. The full-size layer thus spreads 128 texels
    // over 320 x 240 pixels and is magnified both ways, whereas the 160 x 160 one shrinks to 40 x
    // about 53 pixels and is minified.
    const Case cases[] = {
        {"magnified", "0 640 360 0 0 1280 720 255 255 255 255\n", false, true},
        {"minified", "0 100 100 0 0 160 160 255 255 255 255\n", false, false},
        {"compressed, magnified", "0 640 360 0 0 1280 720 255 255 255 255\n", true, true},
    };
    for (const Case& c : cases) {
        vt::writeFile("cells.ife", std::string("1\n0\ncells.tga\n\n\n1\n2\n") + c.key);
        ifeAnim anim{};
        ifeLoad(&anim, "cells.ife", "");
        ASSERT_EQ(anim.layerCount, 1);
        glBindTexture(GL_TEXTURE_2D, anim.layers[0].texture);
        // Fills the whole chain from 128 down to 1, eight levels, since a mipmapping filter needs
        // a complete set. The temporary vector lives until the call ends, by which time GL has
        // taken its copy.
        for (int level = 0, size = 128; size >= 1; level++, size /= 2)
            glTexImage2D(GL_TEXTURE_2D, level, c.compressed ? GL_COMPRESSED_RGBA_S3TC_DXT5_EXT : GL_RGBA, size, size, 0,
                         GL_RGBA, GL_UNSIGNED_BYTE,
                         level == 0 ? texels.data() : std::vector<unsigned char>(size * size * 4, 0).data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        std::vector<unsigned char> pictures[2];
        uint64_t skipped[2] = {0, 0};
        // The plain drawing comes first as the reference, and the flag doubles as the index: 0 for
        // the whole draw, 1 for the fast path.
        for (const bool fast : {false, true}) {
            demoOptions().fastPath = fast;
            fxLoadShaders();
            ifeCellsForget();
            vt::clearBlack();
            fxResetToggles();
            // The counter runs on over the process, so the number skipped by this draw is the
            // difference before and after.
            const uint64_t before = ifeCellsSkipped();
            ifeDraw(&anim, 0.0f);
            skipped[fast] = ifeCellsSkipped() - before;
            pictures[fast] = readAll();
        }
        EXPECT_EQ(skipped[0], 0u) << c.what;
        // Also fails when cells are skipped for the minified layer, even if the picture should
        // happen to be right.
        EXPECT_EQ(skipped[1] > 0, c.split) << c.what;
        int worst = 0;
        // Not even one level of difference is accepted, because leaving out cells that add nothing
        // must not alter a pixel.
        for (size_t k = 0; k < pictures[0].size(); k++)
            worst = std::max(worst, std::abs(pictures[0][k] - pictures[1][k]));
        EXPECT_EQ(worst, 0) << c.what;
        ifeFree(&anim);
    }
    fxStopProgram();
    demoOptions().fastPath = true;
    vt::writeFile("Shaders/shaders_lib.fs", kLibShader);
    fxLoadShaders();
}
