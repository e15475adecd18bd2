// The full-view quad, one place for the corner order every caller relies on.
#include "demo/visuals/quad.h"

#include "wm/gl.h"

void DrawViewQuad(bool upright, float top)
{
    const float t0 = upright ? 0.0f : 1.0f, t1 = upright ? 1.0f : 0.0f;
    glBegin(GL_QUADS);
    glTexCoord2f(0, t0);
    glVertex2f(-1, -1);
    glTexCoord2f(1, t0);
    glVertex2f(1, -1);
    glTexCoord2f(1, t1);
    glVertex2f(1, top);
    glTexCoord2f(0, t1);
    glVertex2f(-1, top);
    glEnd();
}
