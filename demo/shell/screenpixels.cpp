// Drawing in pixels over the finished frame, the frame's GL state kept aside meanwhile.
#include "demo/shell/screenpixels.h"

#include "wm/gl.h"

namespace {
// The program in use when ScreenPixelsBegin ran, bound again by ScreenPixelsEnd because
// glPushAttrib does not save it. There is one slot, so Begin and End pairs must not nest.
GLint savedProgram = 0;
} // namespace

void ScreenPixelsBegin(int32_t x, int32_t y, int32_t width, int32_t height)
{
    glGetIntegerv(GL_CURRENT_PROGRAM, &savedProgram);
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    if (glUseProgramObjectARB)
        glUseProgramObjectARB(0);
    // Without a program every enabled unit would texture the quads.
    for (int unit = 15; unit >= 0; unit--) {
        // Counting down leaves unit 0 active, the unit that the texture matrix, the glTexEnvi
        // below and ScreenQuad's binding then apply to.
        if (glActiveTextureARB)
            glActiveTextureARB(GL_TEXTURE0_ARB + unit);
        glDisable(GL_TEXTURE_2D);
        // With no way to select a unit, one pass reaches the only one there is.
        if (!glActiveTextureARB)
            break;
    }
    // The attribute stack holds no matrices, so each of the three has its own push here and its
    // own pop in ScreenPixelsEnd.
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, width, 0, height, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glViewport(x, y, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glDisable(GL_ALPHA_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE); // texture times colour
}

void ScreenPixelsEnd(void)
{
    // Matrices go first: glPopAttrib also restores the active unit and the matrix mode, and the
    // texture matrix must be popped on unit 0, where it was pushed.
    glMatrixMode(GL_TEXTURE);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
    if (glUseProgramObjectARB)
        glUseProgramObjectARB(static_cast<GLhandleARB>(savedProgram));
}

void ScreenQuad(float x0, float y0, float x1, float y1, uint32_t texture)
{
    if (texture) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, texture);
    }
    glBegin(GL_QUADS);
    glTexCoord2f(0, 1);
    glVertex2f(x0, y0);
    glTexCoord2f(1, 1);
    glVertex2f(x1, y0);
    glTexCoord2f(1, 0);
    glVertex2f(x1, y1);
    glTexCoord2f(0, 0);
    glVertex2f(x0, y1);
    glEnd();
    if (texture) {
        glBindTexture(GL_TEXTURE_2D, 0); // name 0 is the stream frame: leave it bound
        glDisable(GL_TEXTURE_2D);
    }
}
