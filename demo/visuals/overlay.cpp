// Overlay effects: film noise, old TV and black fade (interface animations), the three
// lit rotating boxes that show the stream frame, their start-up resources, the demo's
// pseudo-random generator and the vector helpers of the boxes' view matrix.
#include "demo/visuals/overlay.h"
#include "demo/core/trace.h"
#include "demo/visuals/random.h"
#include "demo/visuals/vec3.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "base/sys.h"
#include "demo/core/loading.h"
#include "demo/visuals/assets.h"
#include "demo/visuals/fxvariant.h"
#include "wm/gl.h"

namespace {

// Builds the textures and loads the animations of the overlay effects at start-up, then draws them
// frame by frame. The start-up functions leave their texture names in fxState(); fxNoiseDraw takes
// one of them for each draw, so fxNoiseInit has to run first. The animated effects turn their
// arguments into one float for ifeDraw, while fxBoxes sets up its own camera, light and blending
// and sends geometry through fxOpenBox. All of it needs a current GL context, and random numbers
// come from the shared demoRandom sequence.
constexpr size_t SCRATCH_BYTES = 1048576;

// A 512 x 512 RGBA texture with linear filtering; its content is not defined.
uint32_t createScratchTexture(void)
{
    // The vector starts zeroed, and its size is exactly what the upload below reads: 512 * 512 * 4
    // = 1048576 bytes.
    std::vector<unsigned char> buffer(SCRATCH_BYTES);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, 4, 512, 512, 0, GL_RGBA, GL_UNSIGNED_BYTE, buffer.data());
    // Only level 0 is uploaded, so the minifying filter must be one without mipmaps; GL's default
    // would leave the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return texture;
}

} // namespace

void fxNoiseInit(void)
{
    GLuint names[FX_NOISE_TEXTURES] = {};
    glGenTextures(FX_NOISE_TEXTURES, names);
    std::vector<unsigned char> buffer(SCRATCH_BYTES);
    for (int i = 0; i < FX_NOISE_TEXTURES; ++i) {
        fxState().noiseTextures[i] = names[i];
        glBindTexture(GL_TEXTURE_2D, names[i]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        // Each texture takes 1048576 draws from the shared sequence, so changing the size or
        // number of textures shifts every later random value of a run.
        for (unsigned char& b : buffer)
            b = static_cast<unsigned char>(demoRandom(256));
        // One byte per texel makes 1024 * 1024 = 1048576, the whole buffer. GL copies it during
        // the call, so the next pass can refill the same memory.
        glTexImage2D(GL_TEXTURE_2D, 0, 1, 1024, 1024, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE, buffer.data());
        LoadingStep();
    }
    DemoLoadAnim("noise.ife");
    LoadingStep();
}

void fxScreenTexInit(void)
{
    fxState().screenTexture = createScratchTexture();
    LoadingStep();
}

// Each resource is followed by its own loading step, three in all; adding or removing one changes
// the count listed in the header.
void fxBlurInit(void)
{
    fxState().blurTexture = createScratchTexture();
    LoadingStep();
    DemoLoadAnim("h_blur.ife");
    LoadingStep();
    DemoLoadAnim("v_blur.ife");
    LoadingStep();
}

void fxBlackFadeLoad(void)
{
    DemoLoadAnim("blackfade.ife");
    LoadingStep();
}

void fxOldTvLoad(void)
{
    DemoLoadAnim("oldtv.ife");
    LoadingStep();
}

void fxNoiseDraw(int32_t phase, int32_t base)
{
    const DemoTraced traced("fxNoiseDraw", nullptr, phase, base);
    // Drawn before the layer check, so the random sequence advances by one per call even when the
    // animation has no layer to retexture.
    const int32_t pick = demoRandom(FX_NOISE_TEXTURES);
    if (demoAssets().noiseAnim.layerCount > 0 && demoAssets().noiseAnim.layers)
        demoAssets().noiseAnim.layers[0].texture = fxState().noiseTextures[pick];
    // The phase is in radians and swings the value within 200 of base: phase 1 with base 1000
    // gives about 1168.3.
    ifeDraw(&demoAssets().noiseAnim, static_cast<float>(200.0 * std::sin(static_cast<double>(phase)) + base));
}

void fxOldTvDraw(int32_t base, float x)
{
    const DemoTraced traced("fxOldTvDraw", nullptr, base, x);
    // Swings within 1000 of base, one full cycle per 8 pi (about 25.1) of x; x = 2 gives base +
    // 479.4.
    ifeDraw(&demoAssets().oldTvAnim, static_cast<float>(base + 1000.0 * std::sin(static_cast<double>(x) / 4.0)));
}

void fxBlackFadeDraw(int32_t time)
{
    const DemoTraced traced("fxBlackFadeDraw", nullptr, time);
    ifeDraw(&demoAssets().blackFadeAnim, static_cast<float>(time));
}

void fxOpenBox(void)
{
    struct Face {
        float nx, ny, nz;
        float v[4][3];
    };
    // The corner order does not follow the normals on every face (the -Y and +X faces run
    // counter-clockwise seen from outside, the others clockwise), so back-face culling would
    // remove faces unevenly.
    static const Face faces[5] = {
        {0, 0, -1, {{1, 1, -1}, {-1, 1, -1}, {-1, -1, -1}, {1, -1, -1}}},
        {0, 1, 0, {{1, 1, 1}, {-1, 1, 1}, {-1, 1, -1}, {1, 1, -1}}},
        {0, -1, 0, {{1, -1, 1}, {-1, -1, 1}, {-1, -1, -1}, {1, -1, -1}}},
        {1, 0, 0, {{1, 1, 1}, {1, -1, 1}, {1, -1, -1}, {1, 1, -1}}},
        {-1, 0, 0, {{-1, 1, 1}, {-1, -1, 1}, {-1, -1, -1}, {-1, 1, -1}}},
    };
    // Paired with the corners by index, so each face shows the whole texture once.
    static const float tex[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    glBegin(GL_QUADS);
    for (const Face& face : faces) {
        glNormal3f(face.nx, face.ny, face.nz);
        for (int i = 0; i < 4; ++i) {
            glTexCoord2f(tex[i][0], tex[i][1]);
            glVertex3f(face.v[i][0], face.v[i][1], face.v[i][2]);
        }
    }
    glEnd();
}

void fxLookAt(float eyeX, float eyeY, float eyeZ, float centreX, float centreY, float centreZ, float upX, float upY,
              float upZ)
{
    const vec3 eye{eyeX, eyeY, eyeZ};
    const vec3 f = vec3Normalize(vec3Sub(vec3{centreX, centreY, centreZ}, eye));
    const vec3 u = vec3Normalize(vec3{upX, upY, upZ});
    const vec3 s = vec3Cross(f, u);
    const vec3 t = vec3Cross(s, f);
    // Rows s, t, -f; GL takes the matrix column by column.
    const GLfloat m[16] = {
        s.x, t.x, -f.x, 0, s.y, t.y, -f.y, 0, s.z, t.z, -f.z, 0, 0, 0, 0, 1,
    };
    glMultMatrixf(m);
    // GL multiplies on the right, so points are first moved by -eye and then turned by the matrix
    // above; swapping the two calls would rotate about the wrong point.
    glTranslatef(-eyeX, -eyeY, -eyeZ);
}

void fxSetLight(float x, float y, float z, float ambient, float diffuse)
{
    const GLfloat amb[4] = {ambient, ambient, ambient, 1.0f};
    const GLfloat dif[4] = {diffuse, diffuse, diffuse, 1.0f};
    const GLfloat specular[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    const GLfloat pos[4] = {x, y, z, 1.0f};
    glLightfv(GL_LIGHT0, GL_AMBIENT, amb);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, dif);
    glLightfv(GL_LIGHT0, GL_SPECULAR, specular);
    // With w = 1 this is a point light, and GL transforms it by the modelview matrix current at
    // this call. Set the view first if x, y, z are meant as world coordinates.
    glLightfv(GL_LIGHT0, GL_POSITION, pos);
}

void fxBoxes(int32_t time, float zoom, float slowdown)
{
    const DemoTraced traced("fxBoxes", nullptr, time, zoom, slowdown);
    // The letterboxed frame viewport set by the frame loop.
    GLint viewport[4] = {0, 0, 1280, 720};
    glGetIntegerv(GL_VIEWPORT, viewport);
    // An empty viewport counts as 1 here, which keeps the aspect ratio below finite and above
    // zero.
    const double width = viewport[2] > 0 ? viewport[2] : 1;
    const double height = viewport[3] > 0 ? viewport[3] : 1;

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(54.0, height / width, 1.0, 150.0); // height over width, as the production has it
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Zoom moves the eye towards the origin: 2 puts it at z = 5. At 7 it would meet the point it
    // looks at, leaving no view direction.
    const float eyeZ = 7.0f - zoom;
    fxLookAt(0, 0, eyeZ, 0, 0, 0, 0, 1, 0);

    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glShadeModel(GL_SMOOTH);
    // Called after fxLookAt so that the light sits at the eye.
    fxSetLight(0, 0, eyeZ, 0.1f, 0.8f);

    glEnable(GL_BLEND);
    // Source colour times alpha is added to the frame, so the boxes can only brighten what is
    // behind them.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_SMOOTH);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0); // the image-stream frame
    glEnable(GL_COLOR_MATERIAL);
    // From here on glColor4f sets the lit ambient and diffuse colour of each box.
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    const GLfloat specular[4] = {0.8f, 0.8f, 0.8f, 1.0f};
    glMaterialfv(GL_FRONT, GL_SPECULAR, specular);
    glMateriali(GL_FRONT, GL_SHININESS, 96);

    // A slowdown of 0 would divide by zero: the boxes then stand still.
    auto angle = [&](double divisor) -> float {
        if (slowdown == 0.0f)
            return 0.0f;
        // In degrees, as glRotatef expects: time 1000, divisor 50 and slowdown 2 give 10.
        return static_cast<float>(static_cast<double>(time) / divisor / slowdown);
    };
    const GLfloat material1[4] = {1.0f, 1.0f, 1.0f, 0.75f};
    const GLfloat material2[4] = {1.0f, 0.0f, 0.0f, 0.8f};
    const GLfloat material3[4] = {1.0f, 1.0f, 1.0f, 0.75f};

    glPushMatrix();
    glTranslatef(1.25f, -2.3f, 0.0f);
    glRotatef(angle(50.0), 1.0f, 0.0f, 1.0f);
    glScalef(0.2f, 0.2f, 0.2f);
    glColor4f(0.9f, 0.9f, 0.9f, 0.9f);
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, material1);
    fxOpenBox();

    // There is no pop between boxes, so this offset lies in the first box's turned and scaled
    // frame: 2 units are 0.4 in the world, and the second box swings round with the first.
    glTranslatef(-2.0f, 0.0f, 0.0f);
    glRotatef(angle(40.0), 0.0f, 1.0f, 1.0f);
    glColor4f(1.0f, 0.0f, 0.0f, 0.9f);
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, material2);
    fxOpenBox();

    // Likewise relative to the second box, whose rotation adds to the first's; changing either one
    // moves this box too.
    glTranslatef(0.0f, -2.0f, 0.0f);
    glRotatef(angle(55.0), 1.0f, 1.0f, 1.0f);
    glColor4f(0.7f, 0.7f, 0.7f, 0.9f);
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, material3);
    fxOpenBox();
    glPopMatrix();
}
