// The dreams effect's taps at the resolution of its picture. Taken per pixel drawn, its
// eight bilinear taps were most of the dream parts' frame on a software renderer (the
// picture is 640 x 360, the screen 1280 x 720): a pass writes their mean at each texel
// centre into a texture of the picture's size, through a framebuffer object, and the
// library program's build for it samples that once per pixel, bilinearly, as it samples
// the picture.
#include "demo/visuals/fxdreams.h"

#include "demo/core/options.h"
#include "demo/visuals/fxvariant.h"
#include "demo/visuals/quad.h"
#include "wm/gl.h"

namespace {

GLuint target = 0;      // the means of the taps, the picture's size
GLuint framebuffer = 0; // renders into target
GLint targetWidth = 0, targetHeight = 0;
bool unusable = false; // the framebuffer was refused once: the taps stay per pixel
bool bound = false;    // target is on FX_DREAMS_UNIT

bool entryPoints()
{
    return glGenFramebuffersEXT && glBindFramebufferEXT && glFramebufferTexture2DEXT && glCheckFramebufferStatusEXT &&
           glDeleteFramebuffersEXT && glActiveTextureARB;
}

// A target of w x h; false when the framebuffer cannot render into it. Clamped to its
// edge: the library program folds the places it samples back into it (see the shader).
bool makeTarget(GLint w, GLint h)
{
    if (!target) {
        glGenTextures(1, &target);
        glBindTexture(GL_TEXTURE_2D, target);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D, target);
    if (w != targetWidth || h != targetHeight) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        if (!framebuffer)
            glGenFramebuffersEXT(1, &framebuffer);
        glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, framebuffer);
        glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, target, 0);
        if (glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT) != GL_FRAMEBUFFER_COMPLETE_EXT)
            return false;
        targetWidth = w;
        targetHeight = h;
    }
    return true;
}

} // namespace

bool fxDreamsDraw(void)
{
    int32_t unit = 0;
    if (!demoOptions().fastPath || !fxState().fxDreamsAtPictureSize || unusable || !entryPoints() ||
        !fxVariantsDreamsWanted(&unit))
        return false;
    GLint active = GL_TEXTURE0_ARB, w = 0, h = 0, wrapS = GL_REPEAT, wrapT = GL_REPEAT, drawn = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE_ARB, &active);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &drawn);
    glActiveTextureARB(GL_TEXTURE0_ARB + unit);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrapS);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrapT);
    // The program folds the places back as this wrap does (the stream frame has it).
    if (w <= 0 || h <= 0 || wrapS != GL_MIRRORED_REPEAT || wrapT != GL_MIRRORED_REPEAT) {
        glActiveTextureARB(static_cast<GLenum>(active));
        return false;
    }

    // The target is made on its own unit, so the picture stays bound where it is.
    glActiveTextureARB(GL_TEXTURE0_ARB + FX_DREAMS_UNIT);
    if (!makeTarget(w, h)) {
        unusable = true;
        glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, static_cast<GLuint>(drawn));
        glBindTexture(GL_TEXTURE_2D, 0);
        glActiveTextureARB(static_cast<GLenum>(active));
        return false;
    }
    glBindTexture(GL_TEXTURE_2D, 0); // not sampled while it is drawn into
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, framebuffer);

    glPushAttrib(GL_ENABLE_BIT | GL_VIEWPORT_BIT | GL_COLOR_BUFFER_BIT | GL_POLYGON_BIT);
    glViewport(0, 0, w, h);
    glDisable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_SMOOTH);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Texture coordinates 0..1 over the whole target: each pixel's centre is the centre
    // of the picture's texel at the same place.
    glActiveTextureARB(GL_TEXTURE0_ARB);
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    GLint mode = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    const GLenum matrices[3] = {GL_TEXTURE, GL_PROJECTION, GL_MODELVIEW};
    for (GLenum m : matrices) {
        glMatrixMode(m);
        glPushMatrix();
        glLoadIdentity();
    }
    fxVariantsDreamsPassSize(w, h);
    fxVariantsUseDreamsPass();
    // The pass folds its places back itself and reads texels, interpolating where it
    // needs to: clamped and unfiltered, the picture is read fastest.
    glActiveTextureARB(GL_TEXTURE0_ARB + unit);
    GLint minFilter = GL_LINEAR, magFilter = GL_LINEAR;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    DrawViewQuad(true);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapS);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glActiveTextureARB(GL_TEXTURE0_ARB);
    for (GLenum m : matrices) {
        glMatrixMode(m);
        glPopMatrix();
    }
    glMatrixMode(static_cast<GLenum>(mode));
    glPopAttrib();
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, static_cast<GLuint>(drawn));

    glActiveTextureARB(GL_TEXTURE0_ARB + FX_DREAMS_UNIT);
    glBindTexture(GL_TEXTURE_2D, target);
    glActiveTextureARB(static_cast<GLenum>(active));
    bound = true;
    fxVariantsDreamsImageOn(FX_DREAMS_UNIT);
    return true;
}

void fxDreamsRelease(void)
{
    if (!bound)
        return;
    bound = false;
    GLint active = GL_TEXTURE0_ARB;
    glGetIntegerv(GL_ACTIVE_TEXTURE_ARB, &active);
    glActiveTextureARB(GL_TEXTURE0_ARB + FX_DREAMS_UNIT);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTextureARB(static_cast<GLenum>(active));
}

uint32_t fxDreamsTarget(int32_t* width, int32_t* height)
{
    *width = targetWidth;
    *height = targetHeight;
    return target;
}

void fxDreamsFree(void)
{
    if (framebuffer && glDeleteFramebuffersEXT)
        glDeleteFramebuffersEXT(1, &framebuffer);
    if (target)
        glDeleteTextures(1, &target);
    framebuffer = target = 0;
    targetWidth = targetHeight = 0;
    unusable = bound = false;
}
