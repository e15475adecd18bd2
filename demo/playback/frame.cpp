// A frame of the demo: cleared, the letterbox viewport and the matrices set, the timeline
// drawn, with the hooks the authoring tools hang around it.
#include "demo/playback/frame.h"

#include "demo/core/options.h"
#include "demo/playback/parts.h"
#include "demo/playback/timeline.h"
#include "demo/shell/window.h"
#include "demo/visuals/fxvariant.h"
#include "demo/visuals/overlay.h"
#include "demo/visuals/random.h"
#include "demo/visuals/stream.h"
#include "wm/gl.h"

namespace {
struct {
    void (*before)(void) = nullptr;
    void (*after)(void) = nullptr;
} hooks;

// The state every frame starts from, after the viewport.
void frameState()
{
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_CULL_FACE);
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluOrtho2D(0, 1280, 0, 720);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glColor3f(1, 1, 1);
    glEnable(GL_TEXTURE_2D);
}
} // namespace

bool DrawDemoFrame(uint32_t time)
{
    if (hooks.before)
        hooks.before();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SetLetterboxViewport();
    frameState();
    const bool over = TimelineRender(Timeline, TIMELINE_PARTS, time);
    if (hooks.after)
        hooks.after();
    return over;
}

void PrepareDemoDrawing(void)
{
    if (!demoOptions().fastPath)
        return;
    const uint32_t random = demoRandomState();
    // One stream frame stands for all: what matters is its format, not its picture. A
    // pack without it is reported when (and if) the frame is played.
    streamTryUpdate(0);
    streamState().partStreamHold = true;
    GLuint query = 0;
    if (demoScreen().demoCountSamples && glGenQueries && glBeginQuery) {
        glGenQueries(1, &query);
        glBeginQuery(GL_SAMPLES_PASSED, query);
    }
    const uint32_t end = Timeline[TIMELINE_PARTS - 1].endMs;
    // Half a second into every two: that meets every effect window of the parts.
    for (uint32_t t = 500; t < end; t += 2000) {
        glViewport(0, 0, 16, 9);
        frameState();
        TimelineRender(Timeline, TIMELINE_PARTS, t);
    }
    if (query) {
        glEndQuery(GL_SAMPLES_PASSED);
        glDeleteQueries(1, &query);
    }
    glFinish();
    streamState().partStreamHold = false;
    PartsReset();
    demoRandomSeed(random);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SetLetterboxViewport();
}

void DemoSetFrameHooks(void (*before)(void), void (*after)(void))
{
    hooks.before = before;
    hooks.after = after;
}
