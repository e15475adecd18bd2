// Loading: the window with its GL set-up, then every asset with the loading bar drawn
// after each.
#include "demo/playback/load.h"

#include <chrono>

#include "base/sys.h"
#include "demo/core/exit.h"
#include "demo/core/loading.h"
#include "demo/playback/frame.h"
#include "demo/playback/timeline.h"
#include "demo/shell/window.h"
#include "demo/visuals/assets.h"
#include "demo/visuals/fx.h"
#include "demo/visuals/overlay.h"
#include "texture/tx.h"
#include "texture/txm.h"
#include "wm/gl.h"

namespace {
void (*loadedHook)(void) = nullptr;

[[noreturn]] void endProgram(int code)
{
    DemoExit(code); // at once: the subsystem shutdown does not run on these paths
}

// ---- loading ------------------------------------------------------------------------------

void loadAnim(const char* name)
{
    DemoLoadAnim(name);
    LoadingStep();
}
} // namespace

void DemoLoadingStep(void)
{
    demoAssets().loadingSteps++;
    SYS_LOG(2, "[ombrl]", "loading step %d\n", demoAssets().loadingSteps);
    SetLetterboxViewport();
    // The bar's backdrop covers the whole frame, so a drawing that would be replaced
    // before the display could show it is left out: the bar is drawn and presented at
    // most once per refresh (a swap with the retrace wait would stall every step for
    // up to a refresh), while the messages are handled at every step.
    using Clock = std::chrono::steady_clock;
    static Clock::time_point lastShown;
    const Clock::time_point t = Clock::now();
    if (demoAssets().loadingSteps > 1 && t - lastShown < std::chrono::microseconds(1000000 / 60)) {
        if (PollMessages())
            endProgram(1);
        return;
    }
    lastShown = t;
    // Positions past 999 (more than 23 steps) are passed on as they are.
    const long double position = static_cast<long double>(demoAssets().loadingSteps) / 23.0L * 999.0L;
    ifeDraw(&demoAssets().loadingBarAnim, static_cast<float>(position));
    if (PumpMessages())
        endProgram(1);
}

void DemoLoad(void)
{
    DemoOpenWindow();
    DemoLoadAssets();
}

void DemoOpenWindow(void)
{
    if (!CreateDemoWindow())
        endProgram(1);
    glInitExt();
    if (wglSwapIntervalEXT)
        wglSwapIntervalEXT(demoScreen().demoVsync ? 1 : 0);
    if (!demoScreen().demoVsync)
        SYS_LOG(2, "[ombrl]", "vertical sync off\n");
    glClearColor(0, 0, 0, 0);
    for (int i = 0; i < 3; i++) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        PumpMessages();
    }
}

void DemoLoadAssets(void)
{
    txSetParam(TX_PARAM_ORDER, TX_TYPE_RGB);
    txmInit();
    LoadingSetHook(DemoLoadingStep);

    fxState().noiseTexture = fxLoadTexture("noise.png");
    LoadingStep(); // the bar is not loaded yet: draws nothing
    loadAnim("loadingbar.ife");
    loadAnim("background.ife");
    loadAnim("credits.ife");
    loadAnim("h_blur.ife");
    loadAnim("v_blur.ife");
    loadAnim("whiteflash.ife");

    glEnable(GL_NORMALIZE);
    glEnable(GL_TEXTURE_2D);
    glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glHint(GL_POINT_SMOOTH_HINT, GL_NICEST);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);

    fxLoadShaders();
    LoadingStep();
    fxNoiseInit();
    fxScreenTexInit();
    fxBlurInit();
    fxBlackFadeLoad();
    fxOldTvLoad();

    TimelinePrepare(Timeline, TIMELINE_PARTS);
    PrepareDemoDrawing();
    SYS_LOG(2, "[ombrl]", "loading done: %d steps\n", demoAssets().loadingSteps);
    if (loadedHook)
        loadedHook();
}

void DemoSetLoadedHook(void (*hook)(void))
{
    loadedHook = hook;
}
